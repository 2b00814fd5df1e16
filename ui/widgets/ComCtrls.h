#pragma once
// The tool bar and its buttons.
#include "ui/commands/ActnList.h"
#include "ui/widgets/Buttons.h"

// A strip without edge lines; its buttons show pictures, no captions.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* AOwner);

    TImageList* Images = nullptr;
    // The buttons have a frame only under the mouse.
    bool Flat = false;

protected:
    void CreateParams(TCreateParams& Params) override;
};

// 23 by 22 pixels. It shows its own picture, not its action's, and its
// action's hint only when it has none of its own.
class TToolButton : public TSpeedButton {
public:
    explicit TToolButton(TComponent* AOwner);

    TAction* Action = nullptr;
    int ImageIndex = -1;

    void Click() override;

protected:
    void Paint() override;
    const std::string& OwnHint() const override { return Hint.empty() && Action ? Action->Hint : Hint; }
};
