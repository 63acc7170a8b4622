#pragma once
// The command-line program's own errors, beside the component's (Errors.h). Each carries its
// German message; the exit code follows from the type.

#include "Errors.h"

/// A command line that cannot be run: unknown option or currency, a bad value. Exit code 2.
class EUsageError : public EMonveraError {
public:
    using EMonveraError::EMonveraError;
};

/// Reading the input or writing the output failed. Exit code 3.
class EInputOutputError : public EMonveraError {
public:
    using EMonveraError::EMonveraError;
};
