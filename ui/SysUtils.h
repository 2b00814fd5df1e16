#pragma once
// The class library's own error types, and the program's path.
#include <stdexcept>
#include <string>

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
