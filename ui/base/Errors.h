#pragma once
// The standard error report.
#include <functional>
#include <string>

// Shows the text (UTF-8) of an error that escaped a handler. A bare message box
// until the application object installs its own; tests replace it.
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
