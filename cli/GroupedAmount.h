#pragma once
// Amounts written with thousands separators ("1.234.567,89"). A separator is accepted only
// between groups of three digits of the integer part; the reading itself is the component's.

#include <string>
#include <string_view>

enum class TGrouping {
    None,    ///< no separator in the integer part: read the text as it is
    Removed, ///< valid groups: read the text written to `ungrouped`
    Invalid  ///< a separator out of place ("1.23,4", "1..234", ".123"): not decimal text
};

/// Takes the thousands separators out of the integer part of `text` (after leading spaces and
/// a sign). A separator elsewhere is left for the reader to reject.
TGrouping RemoveThousandSeparators(std::string_view text, char thousandSeparator, std::string& ungrouped);
