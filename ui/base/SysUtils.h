#pragma once
// The class library's own error types, the program's path, and text conversions.
// Paths and the texts of errors are UTF-8; every other text is in the ANSI code page.
#include <windows.h>

#include <stdexcept>
#include <string>
#include <string_view>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& Msg) : std::runtime_error(Msg) {}
};

// An operation that the object's current state does not allow, such as
// drawing on a control that has no parent window.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// The full path of the running executable.
std::string ExecutablePath();

// To and from the texts of the system's wide functions.
std::wstring Widen(std::string_view Text, UINT CodePage = CP_UTF8);
std::string Narrow(std::wstring_view Text, UINT CodePage = CP_UTF8);
