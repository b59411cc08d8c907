// The framework's exception classes. Everything the layer raises derives from RuntimeException.
#pragma once

#include <exception>
#include <string>

namespace platform {

// Carries a message and an error number, and is the base from which the macro below generates the
// other exception classes. A handler that catches RuntimeException by reference receives those
// too, and the virtual ClassName still tells which one was thrown.
class RuntimeException : public std::exception {
public:
    explicit RuntimeException(std::string message = {}, int errorNumber = 0)
        : message_(std::move(message)), errorNumber_(errorNumber) {}

    const std::string& Message() const noexcept { return message_; }
    int ErrorNumber() const noexcept { return errorNumber_; }
    void SetMessage(std::string m) { message_ = std::move(m); }
    void SetErrorNumber(int n) { errorNumber_ = n; }

    // The class name as the framework names it, for logs ("NilObjectException").
    virtual const char* ClassName() const noexcept { return "RuntimeException"; }
    // The pointer belongs to message_, so it holds only until SetMessage is called or the
    // exception is destroyed.
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    int errorNumber_;
};

// Inheriting the base's constructors gives each class the same optional message and error number.
// #Name turns the class's own name into the text that ClassName returns, so the two cannot drift
// apart.
#define PLATFORM_EXCEPTION(Name, Base)                                      \
    class Name : public Base {                                              \
    public:                                                                 \
        using Base::Base;                                                   \
        const char* ClassName() const noexcept override { return #Name; } \
    };

// Each class here derives directly from RuntimeException, so catching one of them does not catch
// another.
PLATFORM_EXCEPTION(NilObjectException, RuntimeException)
PLATFORM_EXCEPTION(OutOfBoundsException, RuntimeException)
PLATFORM_EXCEPTION(TypeMismatchException, RuntimeException)
PLATFORM_EXCEPTION(IllegalCastException, RuntimeException)
PLATFORM_EXCEPTION(IOException, RuntimeException)
PLATFORM_EXCEPTION(JSONException, RuntimeException)
PLATFORM_EXCEPTION(XmlException, RuntimeException)
PLATFORM_EXCEPTION(ThreadAccessingUIException, RuntimeException)
PLATFORM_EXCEPTION(UnsupportedOperationException, RuntimeException)
PLATFORM_EXCEPTION(InvalidArgumentException, RuntimeException)
PLATFORM_EXCEPTION(KeyNotFoundException, RuntimeException)
PLATFORM_EXCEPTION(ThreadAlreadyRunningException, RuntimeException)

#undef PLATFORM_EXCEPTION

}  // namespace platform
