#pragma once
// The colour dialog.
#include <windows.h>

#include <commdlg.h>

#include <functional>

#include "ui/base/Classes.h"
#include "ui/drawing/Graphics.h"

// The system's colour dialog; tests replace it.
extern std::function<BOOL(CHOOSECOLORA*)> ChooseColorDialog;

class TColorDialog : public TComponent {
public:
    using TComponent::TComponent;

    TColor Color = clBlack;
    // Modal, starting from Color. True when the user confirms: Color is then the choice.
    bool Execute();

private:
    COLORREF FCustomColors[16] = {};
};
