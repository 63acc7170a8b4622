#pragma once
// The command-line program's own errors, beside the component's (Errors.h). Each carries its
// German message; the exit code follows from the type.

#include "Errors.h"

/// A command line that cannot be run: unknown option or currency, a bad value. Exit code 2.
class EUsageError : public EMonveraError {
public:
    using EMonveraError::EMonveraError;
};

/// A currency code that a host program took from its own data (a database, a JavaScript caller)
/// and the table does not know.
class EUnknownCurrency : public EUsageError {
public:
    using EUsageError::EUsageError;
};

/// Reading the input or writing the output failed. Exit code 3.
class EInputOutputError : public EMonveraError {
public:
    using EMonveraError::EMonveraError;
};
