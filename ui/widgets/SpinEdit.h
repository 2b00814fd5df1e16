#pragma once
// A field for a whole number, with up and down buttons.
#include "ui/controls/Controls.h"

// The buttons and the arrow keys step by 1. Whatever is typed or pasted, the
// value stays within 0 to MaxValue, and the text shows it again when the focus leaves.
class TRxSpinEdit : public TWinControl {
public:
    static constexpr int MaxValue = 99;

    explicit TRxSpinEdit(TComponent* AOwner);

    int Value() const { return FValue; }
    void SetValue(int AValue);

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateHandle() override;
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    bool ChildNotify(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    void PlaceButtons();
    void Step(int Delta);
    int FValue = 0;
    HWND FButtons = nullptr;
};
