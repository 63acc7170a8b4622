#pragma once
// What the main window makes of the typed amount before it reaches the converter. Standard C++
// only, so the same steps run without a window (in the fuzzer and the benchmark) as in it.

#include <optional>
#include <string>
#include <string_view>

/// A copy of the typed text with every full stop turned into a comma: a full stop always
/// means the decimal mark, whatever the number settings say.
std::string AmountTextForReading(std::string_view typed);

/// The amount the typed text stands for, read under the process-wide number settings: the
/// copy with full stops made commas, tested for blanks (IsBlankText: nothing, and the previous
/// amount stays in force) and read as it is, untrimmed. Throws what DecimalTextToDouble throws, naming the
/// rewritten copy.
std::optional<double> TypedAmount(std::string_view typed);
