/*
 * Runs the system's colour dialog through a replaceable function, keeping the thread's other forms
 * disabled meanwhile, and changes the stored colour only if the user confirms.
 */
#include "ui/forms/Dialogs.h"

#include "ui/forms/Forms.h"

std::function<BOOL(CHOOSECOLORA*)> ChooseColorDialog = ChooseColorA;

bool TColorDialog::Execute() {
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = Application ? Application->DialogOwner() : GetActiveWindow();
    dialog.rgbResult = ColorToRGB(Color);
    dialog.lpCustColors = FCustomColors;
    dialog.Flags = CC_RGBINIT;
    TModalScope modal(dialog.hwndOwner);
    if (!ChooseColorDialog(&dialog))
        return false;
    Color = dialog.rgbResult;
    return true;
}
