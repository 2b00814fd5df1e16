#pragma once
// The standard error report and the colour dialog.
#include <windows.h>

#include <commdlg.h>

#include <functional>
#include <string>

#include "ui/Classes.h"
#include "ui/Graphics.h"

// Shows the text of an error that escaped a handler. By default a message box
// with the application's title; tests replace it.
extern std::function<void(const std::string& Text)> ErrorReport;

// For a catch block: hands the exception being handled to ErrorReport.
void ReportException() noexcept;

// Runs a handler so that no exception leaves it, least of all into user32.
template <class F>
void RunReporting(F&& Handler) noexcept {
    try {
        Handler();
    } catch (...) {
        ReportException();
    }
}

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
