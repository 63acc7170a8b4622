// The main window's keystroke path without a window: the typed text made ready for reading,
// read, written to the converter, and the result in both formats. The first two bytes pick
// the input and output currency (the free currency included); the rest is the typed text.

#include "AmountText.h"
#include "DecimalText.h"
#include "Errors.h"
#include "Monvera.h"
#include "NumberFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

bool IsAmountText(const std::string& shown)
{
    static const std::regex grouped("^-?[0-9]{1,3}(\\.[0-9]{3})*,[0-9]{2}$");
    static const std::regex general("^-?[0-9](,[0-9]+)?E-?[0-9]+$");
    return shown == "INF" || shown == "-INF" || shown == "NAN" || std::regex_match(shown, grouped) ||
           std::regex_match(shown, general);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    NumberSettings() = BuiltForNumberSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto input = static_cast<TInputCurrency>(data[0] % 13);
    const auto output = static_cast<TOutputCurrency>(data[1] % 13);
    const std::string_view typed(reinterpret_cast<const char*>(data + 2), size - 2);

    TMonvera monvera(nullptr);
    monvera.SetRate_Other("3,5");
    monvera.SetInputCurrency(input);
    monvera.SetOutputCurrency(output);

    const std::string amount = AmountTextForReading(typed);
    if (amount.find('.') != std::string::npos)
        Fail("a full stop survived", typed);
    try {
        if (const auto value = TypedAmount(typed))
            monvera.SetInputValue(*value);
    } catch (const EConvertError& error) {
        if (error.Message() != "'" + amount + "' ist kein gültiger Gleitkommawert")
            Fail("wrong conversion message", typed);
        return 0;
    } catch (const EOverflow&) {
        return 0; // beyond the double range, or a result beyond it
    }
    const std::string shown = FormatAmount(monvera.OutputValue());
    const std::string hint = FormatFull(monvera.OutputValue());
    if (!IsAmountText(shown) || hint.empty())
        Fail("badly formed result", typed);
    return 0;
}
