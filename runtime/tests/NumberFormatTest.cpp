/*
 * Checks the number formatting functions against expected texts and against a reference that
 * rounds each value's exact decimal expansion by hand. Parameterised suites pair a double with the
 * text each function must produce. The `PrintTo` overloads make gtest label a row by its expected
 * text. Tests that pass no separators read the process-wide ones, which `TNumberSettingsScope`
 * sets for its lifetime. The random test draws 200,000 values from three families and requires
 * `FormatFixed` to agree with `ReferenceFixed`, which is built on `WriteDoubleChars` at 1100 fixed
 * places.
 */
#include "NumberFormat.h"
#include "DoubleChars.h"
#include "NumberSettingsScope.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

namespace {

// One row: a double, its `FormatAmount` text with a decimal comma and full-stop grouping, and its
// `FormatFull` text with a comma.
struct TFormatCase {
    double Value;
    const char* Amount;
    const char* Full;
};

// gtest finds this overload by argument-dependent lookup, so a failing row is named by its amount
// text rather than by the struct's bytes.
void PrintTo(const TFormatCase& row, std::ostream* os) { *os << row.Amount; }

class NumberFormats : public testing::TestWithParam<TFormatCase> {};

TEST_P(NumberFormats, CutTheExactExpansionAndRoundHalfAwayFromZero)
{
    const TFormatCase& row = GetParam();
    // The braces give the decimal separator first and the thousands separator second, which is why
    // 1936.27 reads "1.936,27".
    EXPECT_EQ(FormatAmount(row.Value, {',', '.'}), row.Amount) << row.Value;
    EXPECT_EQ(FormatFull(row.Value, ','), row.Full) << row.Value;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(NumberFormat, NumberFormats, testing::Values(
    //          value                     amount                          full
    TFormatCase{0.0,                      "0,00",                         "0"},
    TFormatCase{-0.0,                     "0,00",                         "0"},
    TFormatCase{1936.27,                  "1.936,27",                     "1936,27"},
    TFormatCase{51.12918811962185,        "51,13",                        "51,1291881196219"},
    TFormatCase{195.583,                  "195,58",                       "195,583"},
    TFormatCase{-51.12918811962185,       "-51,13",                       "-51,1291881196219"},
    TFormatCase{1.0,                      "1,00",                         "1"},
    TFormatCase{1e15,                     "1.000.000.000.000.000,00",     "1E15"},
    TFormatCase{123456789012345.0,        "123.456.789.012.345,00",       "123456789012345"},
    TFormatCase{999999999999999.9,        "999.999.999.999.999,88",       "1E15"},
    TFormatCase{1e-5,                     "0,00",                         "1E-5"},
    TFormatCase{0.0001,                   "0,00",                         "0,0001"},
    TFormatCase{0.00012345,               "0,00",                         "0,00012345"},
    TFormatCase{-0.001,                   "0,00",                         "-0,001"},
    TFormatCase{0.125,                    "0,13",                         "0,125"},  // exact tie
    TFormatCase{-0.125,                   "-0,13",                        "-0,125"},
    TFormatCase{0.625,                    "0,63",                         "0,625"},  // tie below an even digit
    TFormatCase{2.675,                    "2,67",                         "2,675"},  // just below the tie
    TFormatCase{999.995,                  "1.000,00",                     "999,995"}, // just above, carrying
    TFormatCase{0.005,                    "0,01",                         "0,005"},
    TFormatCase{1234567890123445.0,       "1.234.567.890.123.445,00",     "1,23456789012345E15"}, // tie
    TFormatCase{0x1p-22,                  "0,00",                         "2,38418579101563E-7"},  // tie
    TFormatCase{999999999999999872.0,     "999.999.999.999.999.872,00",   "1E18"},
    TFormatCase{1e18,                     "1E18",                         "1E18"},
    TFormatCase{-1.5e18,                  "-1,5E18",                      "-1,5E18"},
    TFormatCase{123456789012345678901234.0, "1,23456789012345686E23",     "1,23456789012346E23"},
    TFormatCase{1.7976931348623157e308,   "1,79769313486231571E308",      "1,79769313486232E308"},
    TFormatCase{4.9406564584124654e-324,  "0,00",                         "4,94065645841247E-324"},
    TFormatCase{kInf,                     "INF",                          "INF"},
    TFormatCase{-kInf,                    "-INF",                         "-INF"},
    TFormatCase{std::nan(""),             "NAN",                          "NAN"}
));
// clang-format on

TEST(NumberFormat, UsesTheSeparatorsItIsGiven)
{
    // Arbitrary characters such as '?' and '~' work as separators. In E notation, as with 2.5e20,
    // only the decimal separator appears and no grouping is written.
    EXPECT_EQ(FormatAmount(1234567.891, {'.', ','}), "1,234,567.89");
    EXPECT_EQ(FormatAmount(-1234567.891, {'?', '~'}), "-1~234~567?89");
    EXPECT_EQ(FormatAmount(2.5e20, {'?', '~'}), "2?5E20");
    EXPECT_EQ(FormatFull(1234567.891, '?'), "1234567?891");
    EXPECT_EQ(FormatFull(1.5e-7, '?'), "1?5E-7");
}

TEST(NumberFormat, FollowsTheProcessWideSettings)
{
    // For the scope's lifetime, calls without separators use '.' as the decimal and ' ' as the
    // thousands separator.
    TNumberSettingsScope scope('.', ' ');
    EXPECT_EQ(FormatAmount(1936.27), "1 936.27");
    EXPECT_EQ(FormatFull(1936.27), "1936.27");
}

TEST(NumberFormat, GeneralFormatTakesTheDigitCount)
{
    // The second argument is the count of significant digits. At 1 digit, 2/3 gives 0,7, and 95
    // carries to 1E2. At 6 digits, 1234567 has more integer digits than that and switches to
    // 1,23457E6.
    EXPECT_EQ(FormatGeneral(2.0 / 3.0, 1, ','), "0,7");
    EXPECT_EQ(FormatGeneral(95.0, 1, ','), "1E2");
    EXPECT_EQ(FormatGeneral(123456.0, 6, ','), "123456");
    EXPECT_EQ(FormatGeneral(1234567.0, 6, ','), "1,23457E6");
}

} // namespace

namespace {

struct TFixedCase {
    double Value;
    int Decimals;
    bool Grouped;
    const char* Expected;
};

void PrintTo(const TFixedCase& row, std::ostream* os) { *os << row.Expected; }

class FixedFormats : public testing::TestWithParam<TFixedCase> {};

TEST_P(FixedFormats, FollowTheAmountRulesAtAnyNumberOfDecimals)
{
    const TFixedCase& row = GetParam();
    // An empty optional means no thousands separator is written.
    const std::optional<char> grouping = row.Grouped ? std::optional<char>('.') : std::nullopt;
    EXPECT_EQ(FormatFixed(row.Value, row.Decimals, ',', grouping), row.Expected) << row.Value;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NumberFormat, FixedFormats, testing::Values(
    //         value         decimals grouped  text
    TFixedCase{1936.27,      2,       true,    "1.936,27"},
    TFixedCase{1936.27,      2,       false,   "1936,27"},
    TFixedCase{1936.5,       0,       true,    "1.937"},      // exact tie, away from zero
    TFixedCase{-0.4,         0,       true,    "0"},          // rounds to zero: no sign
    TFixedCase{0.0000005,    6,       false,   "0,000000"},   // just below the tie in binary
    TFixedCase{0.0000015,    6,       false,   "0,000002"},   // just above it
    TFixedCase{1234567.125,  6,       true,    "1.234.567,125000"},
    TFixedCase{-0.0625,      3,       false,   "-0,063"},     // exact tie
    TFixedCase{2e18,         4,       false,   "2E18"}        // general notation beyond 18 digits
));
// clang-format on

} // namespace

namespace {

// The value's exact decimal expansion, cut at `decimals` places and rounded half away from zero
// by hand: the reference for FormatFixed.
std::string ReferenceFixed(double value, int decimals)
{
    // The largest double has 309 integer digits, so 309 digits, a point and 1100 places fit in
    // 1500 chars.
    std::array<char, 1500> buffer;
    const auto end =
        WriteDoubleChars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed, 1100)
            .ptr; // exact for every double
    // A double's binary fraction ends no lower than 2^-1074, whose expansion has 1074 decimal
    // places, so this text is the value's exact decimal expansion with trailing zeros.
    std::string exact(buffer.data(), end);
    const std::size_t point = exact.find('.');
    // Keeps the integer digits and the first `decimals` fraction digits, with no point. The digit
    // after them decides the rounding. Because the expansion is exact, a '5' there with any tail
    // means the value is at least half a unit, so it rounds away from zero. For example, 0.625 at
    // 2 places keeps "062", sees '5', and becomes "063", read as "0,63".
    std::string kept = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
    if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        // Each trailing '9' becomes '0' while the carry moves left. If every digit was a '9', a
        // leading '1' is added, so "99999" becomes "100000".
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(0, 1, '1');
        else
            ++kept[i - 1];
    }
    // A carry can add an integer digit, so the count of integer digits is taken from the length
    // after rounding.
    const std::size_t integerCount = kept.size() - static_cast<std::size_t>(decimals);
    std::string text = kept.substr(0, integerCount);
    if (decimals > 0)
        text += ',' + kept.substr(integerCount);
    // A value that rounds to all zeros gets no minus sign, matching -0.4 at 0 places giving "0".
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    return (std::signbit(value) && !zero ? "-" : "") + text;
}

TEST(FixedFormat, MatchesTheExactExpansionRoundedByHand)
{
    // A fixed seed makes every run draw the same values.
    std::mt19937_64 random(1999);
    for (int i = 0; i < 200'000; ++i) {
        const int decimals = static_cast<int>(random() % 7);
        double value = 0;
        switch (i % 3) {
        case 0: // cents and the like, as typed
            // An integer below 10^11 divided by 10^0 to 10^8 gives values like typed amounts.
            // Their binary value lies just off a decimal tie.
            value =
                static_cast<double>(random() % 100'000'000'000ULL) / std::pow(10.0, static_cast<double>(random() % 9));
            break;
        case 1: // binary fractions, where ties are exact
            // An integer of up to 40 bits scaled by 2^0 down to 2^-49 is held exactly, so exact
            // ties at the cut do occur.
            value = std::ldexp(static_cast<double>(random() % (1ULL << 40)), -static_cast<int>(random() % 50));
            break;
        default: // any bit pattern of a finite double below 10^12
            do {
                // Masking off the top bit clears the sign. The loop condition also rejects NaN,
                // because `!(NaN < 1e12)` is true, and it rejects infinity.
                const std::uint64_t bits = random() & 0x7FFF'FFFF'FFFF'FFFFULL;
                std::memcpy(&value, &bits, sizeof value);
            } while (!(value < 1e12));
        }
        if (random() % 2 != 0)
            value = -value;
        // `ASSERT` stops at the first mismatch instead of reporting thousands of them, and
        // hexfloat prints the failing value exactly.
        ASSERT_EQ(FormatFixed(value, decimals, ',', std::nullopt), ReferenceFixed(value, decimals))
            << std::hexfloat << value << " " << decimals;
    }
}

} // namespace
