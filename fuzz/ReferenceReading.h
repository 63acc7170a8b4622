#pragma once
// An independent reading of decimal text for the fuzzers to compare against: the syntax by a
// regular expression, the value by the C library's strtod and strtold under the "C" locale.

#include "DecimalText.h"

#include <string_view>

/// What ReadDecimalText must say of `text`. Meant for texts of a few thousand characters:
/// std::regex recurses for every character.
TDecimalTextReading ReferenceReading(std::string_view text, char decimalSeparator);
