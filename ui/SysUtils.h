#pragma once
// The class library's own error types. Everything it raises derives from
// Exception, so a window procedure or the error report can show Message().
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& Msg) : std::runtime_error(Msg) {}
    std::string Message() const { return what(); }
};

// An operation that the object's current state does not allow, such as
// drawing on a control that has no parent window.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};
