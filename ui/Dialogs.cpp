/*
 * Shows errors and the colour dialog as modal windows over the owner that DialogOwner picks, with
 * a TModalScope alive for as long as each is up.
 */
#include "ui/Dialogs.h"

#include "ui/Forms.h"
#include "ui/SysUtils.h"

static HWND DialogOwner() {
    return Application ? Application->DialogOwner() : GetActiveWindow();
}

std::function<void(const std::string&)> ErrorReport = [](const std::string& Text) {
    HWND owner = DialogOwner();
    TModalScope modal(owner);
    std::wstring title = Widen(Application ? Application->Title() : "Error", CP_ACP);
    MessageBoxW(owner, Widen(Text).c_str(), title.c_str(), MB_OK | MB_ICONERROR);
};

void ReportException() noexcept {
    try {
        try {
            // Throws the exception being handled once more, so that its type can be sorted out
            // here.
            throw;
        } catch (const std::exception& e) {
            ErrorReport(e.what());
        } catch (...) {
            ErrorReport("Unknown error");
        }
    } catch (...) {
        // The report itself failed: nobody is left to tell.
    }
}

std::function<BOOL(CHOOSECOLORA*)> ChooseColorDialog = ChooseColorA;

bool TColorDialog::Execute() {
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = DialogOwner();
    dialog.rgbResult = ColorToRGB(Color);
    // The dialog writes the user's custom colours back here, so they last from one Execute to the
    // next.
    dialog.lpCustColors = FCustomColors;
    dialog.Flags = CC_RGBINIT;
    TModalScope modal(dialog.hwndOwner);
    if (!ChooseColorDialog(&dialog))
        return false;
    Color = dialog.rgbResult;
    return true;
}
