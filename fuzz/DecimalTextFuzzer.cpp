// The decimal text reader against an independent reference, under both decimal separators.
// The first byte picks the separator; the rest is the text.

#include "DecimalText.h"
#include "Errors.h"
#include "NumberFormat.h"
#include "ReferenceReading.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The length goes to %.*s, so text with NUL bytes or no terminator prints in full; the abort makes
// the fuzzer keep the input as a crash.
[[noreturn]] void Fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// Compares bit patterns, so 0.0 and -0.0 differ, which == would not catch.
bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The throwing conversion must raise EConvertError with the exact message; a normal return fails,
// and any other exception type leaves the fuzzer.
void CheckRejected(std::string_view text, char separator)
{
    try {
        DecimalTextToDouble(text, separator);
    } catch (const EConvertError& error) {
        // Message(), not what(): the text may hold NUL bytes.
        if (error.Message() != "'" + std::string(text) + "' ist kein gültiger Gleitkommawert")
            Fail("wrong conversion message", text);
        return;
    }
    Fail("rejected text did not raise the conversion error", text);
}

void CheckFormats(double value, char separator, std::string_view text)
{
    // The thousands separator is always the mark that is not the decimal separator.
    const std::string amount = FormatAmount(value, {separator, separator == ',' ? '.' : ','});
    const std::string full = FormatFull(value, separator);
    if (amount.empty() || full.empty())
        Fail("empty format", text);
    // 17 significant digits name every double exactly, so the general format reads back as itself.
    const std::string exact = FormatGeneral(value, 17, separator);
    const TDecimalTextReading again = ReadDecimalText(exact, separator);
    if (again.Status != TDecimalTextStatus::Number || again.Value != value)
        Fail("the 17-digit general format does not read back", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Only the lowest bit counts: odd picks a full stop, even a comma.
    const char separator = (data[0] & 1) ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const TDecimalTextReading reading = ReadDecimalText(text, separator);
    const TDecimalTextReading expected = ReferenceReading(text, separator);
    if (reading.Status != expected.Status)
        Fail("status differs from the reference", text);
    // Each status from the reader must match the throwing conversion: a number is checked through
    // the formats, rejected text must raise the conversion error, and too large a value must raise
    // EOverflow.
    switch (reading.Status) {
    case TDecimalTextStatus::Number:
        if (!SameDouble(reading.Value, expected.Value))
            Fail("value differs from the reference", text);
        CheckFormats(reading.Value, separator, text);
        break;
    case TDecimalTextStatus::NotDecimalText:
        CheckRejected(text, separator);
        break;
    case TDecimalTextStatus::TooLargeForDouble:
        try {
            DecimalTextToDouble(text, separator);
            Fail("too large a value did not overflow", text);
        } catch (const EOverflow&) {
        }
        break;
    }
    return 0;
}
