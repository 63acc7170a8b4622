#include "AmountText.h"

#include "DecimalText.h"

#include <algorithm>

std::string AmountTextForReading(std::string_view typed)
{
    std::string copy(typed);
    std::replace(copy.begin(), copy.end(), '.', ',');
    return copy;
}

bool IsBlankAmount(std::string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::optional<double> TypedAmount(std::string_view typed)
{
    const std::string amount = AmountTextForReading(typed);
    if (IsBlankAmount(amount))
        return std::nullopt;
    return DecimalTextToDouble(amount);
}
