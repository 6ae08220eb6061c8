#pragma once

#include <stdexcept>
#include <string>

namespace framework {

// Base of the errors the framework reports through its throw policy.
class FrameworkException : public std::runtime_error {
public:
    explicit FrameworkException(const std::string& message)
        : std::runtime_error(message), message_(message) {}

    const std::string& Message() const { return message_; }

protected:
    FrameworkException(const std::string& what, const std::string& message)
        : std::runtime_error(what), message_(message) {}

private:
    std::string message_;
};

// A caller passed a bad value; names the argument when it is known.
class ArgumentException : public FrameworkException {
public:
    explicit ArgumentException(const std::string& message, const std::string& paramName = {})
        : FrameworkException(
              paramName.empty() ? message : message + " (Parameter '" + paramName + "')", message),
          paramName_(paramName) {}

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName,
                                   const std::string& message = "Value cannot be null.")
        : ArgumentException(message, paramName) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
        : ArgumentException(message, paramName) {}
};

class InvalidOperationException : public FrameworkException {
public:
    using FrameworkException::FrameworkException;
};

// A composite format string or a format specifier that cannot be read.
class FormatException : public FrameworkException {
public:
    using FrameworkException::FrameworkException;
};

}  // namespace framework
