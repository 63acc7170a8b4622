#pragma once
// What the main window makes of the typed amount before reading it. Standard C++ only, so the
// same steps run without a window (in the fuzzer) as in it.

#include <string>
#include <string_view>

/// A copy of the typed text with every full stop turned into a comma: a full stop always
/// means the decimal mark, whatever the number settings say.
std::string AmountTextForReading(std::string_view typed);

/// True when nothing but blanks and control characters (every character up to and including
/// the space) is left: then the previous amount stays in force.
bool IsBlankAmount(std::string_view text) noexcept;
