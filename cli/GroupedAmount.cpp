#include "GroupedAmount.h"

namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

} // namespace

TGrouping RemoveThousandSeparators(std::string_view text, char thousandSeparator, std::string& ungrouped)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t integerStart = i;
    std::size_t groupLength = 0;
    bool grouped = false;
    // A separator belongs to the integer part only when a digit follows it; one that ends the
    // part (a trailing blank, say) is the reader's to judge.
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            ++groupLength;
        } else if (text[i] == thousandSeparator && i + 1 < text.size() && IsDigit(text[i + 1])) {
            if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3))
                return TGrouping::Invalid;
            grouped = true;
            groupLength = 0;
        } else {
            break;
        }
        ++i;
    }
    if (!grouped)
        return TGrouping::None;
    if (groupLength != 3)
        return TGrouping::Invalid;
    ungrouped.assign(text.substr(0, integerStart));
    for (char c : text.substr(integerStart, i - integerStart)) {
        if (c != thousandSeparator)
            ungrouped += c;
    }
    ungrouped.append(text.substr(i));
    return TGrouping::Removed;
}
