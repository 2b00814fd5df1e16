#include "ui/Dialogs.h"

#include "ui/Forms.h"

// The active form, so that the dialog lies above it also when it stays on top.
static HWND DialogOwner() {
    if (HWND active = GetActiveWindow())
        return active;
    if (!Application)
        return nullptr;
    TForm* main = Application->MainForm();
    return main && main->Visible() ? main->Handle() : Application->Handle();
}

std::function<void(const std::string&)> ErrorReport = [](const std::string& Text) {
    HWND owner = DialogOwner();
    TModalScope modal(owner);
    MessageBoxA(owner, Text.c_str(), Application ? Application->Title().c_str() : nullptr, MB_OK | MB_ICONERROR);
};

void ReportException() noexcept {
    try {
        try {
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
    dialog.lpCustColors = FCustomColors;
    dialog.Flags = CC_RGBINIT;
    TModalScope modal(dialog.hwndOwner);
    if (!ChooseColorDialog(&dialog))
        return false;
    Color = dialog.rgbResult;
    return true;
}
