/*
 * Turns typed amount text into an optional number, rewriting full stops first.
 */
#include "AmountText.h"

#include "DecimalText.h"

#include <algorithm>

std::string AmountTextForReading(std::string_view typed)
{
    std::string copy(typed);
    std::replace(copy.begin(), copy.end(), '.', ',');
    return copy;
}

std::optional<double> TypedAmount(std::string_view typed)
{
    const std::string amount = AmountTextForReading(typed);
    // Blank text gives none rather than reaching DecimalTextToDouble.
    if (IsBlankText(amount))
        return std::nullopt;
    return DecimalTextToDouble(amount);
}
