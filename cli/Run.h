#pragma once
// The whole program behind main(): options in, records converted, exit code out.

#include <cstdio>
#include <span>
#include <string_view>

struct TStandardStreams {
    std::FILE* Input;
    std::FILE* Output;
    std::FILE* Error;
};

/// Exit codes: 0 every amount converted; 1 some amount was not; 2 the command line cannot be
/// run; 3 reading or writing failed.
enum TExitCode : int { kExitConverted = 0, kExitAmountFailed = 1, kExitUsage = 2, kExitInputOutput = 3 };

/// Runs monvera with the arguments after the program's name.
int RunMonvera(std::span<const std::string_view> arguments, const TStandardStreams& streams);
