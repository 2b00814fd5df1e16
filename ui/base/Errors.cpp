/*
 * Reports errors by rethrowing the exception in hand to learn its type, then passing its text, or
 * a fixed one, to the replaceable ErrorReport.
 */
#include "ui/base/Errors.h"

#include "ui/base/SysUtils.h"

std::function<void(const std::string&)> ErrorReport = [](const std::string& Text) {
    MessageBoxW(nullptr, Widen(Text).c_str(), nullptr, MB_OK | MB_ICONERROR);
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
