/*
 * Rewrites and tests typed amount text.
 */
#include "AmountText.h"

#include <algorithm>

std::string AmountTextForReading(std::string_view typed)
{
    std::string copy(typed);
    std::replace(copy.begin(), copy.end(), '.', ',');
    return copy;
}

bool IsBlankAmount(std::string_view text) noexcept
{
    // Empty text counts as blank, and bytes above 127 count as non-blank.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}
