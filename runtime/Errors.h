#pragma once
// The errors of the run-time layer. Every failure is raised as one of these; what() returns the
// exact user-facing message in UTF-8.

#include <exception>
#include <string>
#include <string_view>

/// Base of every error the run-time layer, the component and the demo raise.
class EMonveraError : public std::exception {
public:
    explicit EMonveraError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

/// A text is not a number in the form the current number settings accept.
class EConvertError : public EMonveraError {
public:
    using EMonveraError::EMonveraError;
};

/// A finite non-zero value was divided by zero.
class EZeroDivide : public EMonveraError {
public:
    EZeroDivide() : EMonveraError("Gleitkommadivision durch Null") {}
};

/// An operation without a meaningful result: 0 / 0, inf / inf, 0 × inf.
class EInvalidOp : public EMonveraError {
public:
    EInvalidOp() : EMonveraError("Ungültige Gleitkommaoperation") {}
};

/// A result too large for a double.
class EOverflow : public EMonveraError {
public:
    EOverflow() : EMonveraError("Gleitkommaüberlauf") {}
};

/// A stored window description could not be applied.
class EReadError : public EMonveraError {
public:
    using EMonveraError::EMonveraError;
};

/// A stored value that its property cannot take.
inline EReadError InvalidPropertyValueError() { return EReadError("Ungültiger Eigenschaftswert"); }

/// A stored value for a property that the component does not publish.
inline EReadError NoSuchPropertyError(std::string_view name)
{
    return EReadError("Eigenschaft " + std::string(name) + " existiert nicht");
}
