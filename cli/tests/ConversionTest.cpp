/*
 * Tests the converter made by MakeConverter against a table of cases, each a currency pair, an
 * amount text and the expected result text or message. Converted turns a case into
 * TConversionRules, looking the codes up in a default or given currency table, and returns either
 * the converted text or the message for the amount's problem. Further tests cover the limits of
 * exact arithmetic, amounts neither arithmetic can read, and rates replaced in the table.
 */
#include "Conversion.h"
#include "CliErrors.h"
#include "ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One case. The fields after Expected default to exact arithmetic, amount format, two decimals, no
// euro decimals and half-up rounding, so a row lists only what it changes.
struct TConversionCase {
    const char* From;
    const char* To;
    const char* Amount;
    const char* Expected;
    TArithmetic Arithmetic = TArithmetic::Exact;
    TResultFormat Format = TResultFormat::Amount;
    int Decimals = 2;
    // Rounds the euro amount in between. For example, 8,40 FRF / 6,55957 = 1,28057… euros gives
    // 2,50 DEM, but rounded first to 1,281 it gives 1,281 × 1,95583 = 2,5054… and so 2,51.
    std::optional<int> EuroDecimals = std::nullopt;
    TRounding Rounding = TRounding::HalfUp;
};

// Lets gtest name a failing row readably, for example "500 EUR → DEM = 977,92".
void PrintTo(const TConversionCase& row, std::ostream* os)
{
    *os << row.Amount << " " << row.From << " → " << row.To << " = " << row.Expected;
}

// The result text, or the message for the amount.
std::string Converted(const TConversionCase& row, const TCurrencyTable& table = TCurrencyTable())
{
    // Codes are looked up as the row writes them, so a lowercase row such as "luf" relies on Find
    // accepting that form. Passing a table lets tests use replaced rates.
    TConversionRules rules;
    rules.From = table.Find(row.From);
    rules.To = table.Find(row.To);
    rules.Arithmetic = row.Arithmetic;
    rules.Format = row.Format;
    rules.Decimals = row.Decimals;
    rules.EuroDecimals = row.EuroDecimals;
    rules.Rounding = row.Rounding;
    // Rows write grouped amounts with dots, such as "1.234.567,891", so the dot is read as the
    // thousand separator.
    rules.ReadThousandSeparator = '.';
    std::string result;
    // Convert writes into result and reports a TAmountProblem. When there is a problem, its
    // message naming the amount takes the place of the text, so a row can expect either one.
    const TAmountProblem problem = MakeConverter(rules)->Convert(row.Amount, result);
    return problem == TAmountProblem::None ? result : AmountProblemMessage(problem, row.Amount);
}

class Conversions : public testing::TestWithParam<TConversionCase> {};

TEST_P(Conversions, GiveTheResultTextOfTheirArithmetic) { EXPECT_EQ(Converted(GetParam()), GetParam().Expected); }

// A tie traced through both arithmetics: 500 × 1,95583 is exactly 977,915, which exact arithmetic
// rounds half up to 977,92. The double nearest 1,95583 makes the product land just below the tie,
// so double mode gives 977,91.
constexpr auto kExact = TArithmetic::Exact;
constexpr auto kDouble = TArithmetic::Double;
constexpr auto kAmount = TResultFormat::Amount;
constexpr auto kPlain = TResultFormat::Plain;
constexpr auto kFull = TResultFormat::Full;
// The recipient's rule looks only at the digit after the last kept one: for 2,001 that digit is 1,
// so the result is 2,01. For 2,00099 it is 0, so the result is 2,00 and the later nines are
// ignored.
constexpr auto kRecipient = TRounding::Recipient;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, Conversions, testing::Values(
    //              from   to     amount          result             arithmetic format decimals euro decimals
    // Ties the law rounds away from zero and binary doubles cannot see.
    TConversionCase{"EUR", "DEM", "500",          "977,92"},
    TConversionCase{"EUR", "DEM", "500",          "977,91",          kDouble},
    TConversionCase{"EUR", "DEM", "-500",         "-977,92"},
    TConversionCase{"FRF", "DEM", "8,40",         "2,50"},
    TConversionCase{"FRF", "DEM", "8,40",         "2,51",            kExact,  kAmount, 2,       3},
    TConversionCase{"ITL", "DEM", "1084",         "1,09"},
    TConversionCase{"ITL", "DEM", "1084",         "1,10",            kExact,  kAmount, 2,       3},
    // The window's own results, in both arithmetics.
    TConversionCase{"DEM", "EUR", "100",          "51,13"},
    TConversionCase{"DEM", "EUR", "100",          "51,1291881196218", kExact, kFull}, // 51,12918811962184…
    TConversionCase{"DEM", "EUR", "100",          "51,1291881196219", kDouble, kFull},
    TConversionCase{"EUR", "ITL", "1",            "1.936,27",        kDouble},
    TConversionCase{"EUR", "ITL", "1",            "1936,27",         kExact,  kPlain},
    TConversionCase{"DEM", "DEM", "100",          "100,00",          kDouble},
    TConversionCase{"EUR", "EUR", "1e15",         "1E15",            kExact,  kFull},
    TConversionCase{"EUR", "EUR", "1e15",         "1.000.000.000.000.000,00"},
    TConversionCase{"EUR", "EUR", "0,00001",      "1E-5",            kExact,  kFull},
    TConversionCase{"EUR", "EUR", "-0,001",       "0,00"},           // rounds to zero: no sign
    TConversionCase{"EUR", "EUR", "-0,001",       "0,00",            kDouble},
    TConversionCase{"EUR", "EUR", "1.234.567,891", "1.234.567,89"},
    // Decimals, grouping, and every digit of results past 18 integer digits.
    TConversionCase{"EUR", "EUR", "2,5",          "3",               kExact,  kAmount, 0},
    TConversionCase{"EUR", "EUR", "-2,5",         "-3",              kExact,  kAmount, 0},
    TConversionCase{"DEM", "EUR", "1",            "0,511292",        kExact,  kAmount, 6},
    TConversionCase{"DEM", "EUR", "1",            "0,511292",        kDouble, kAmount, 6},
    TConversionCase{"EUR", "ITL", "1e18",         "1.936.270.000.000.000.000.000,00"},
    TConversionCase{"EUR", "ITL", "999999999999999999", "1.936.269.999.999.999.998.063,73"},
    // The euro amount at 18 decimals, for amounts of 18 digits up to the top of the range.
    TConversionCase{"DEM", "ITL", "999999999999999999", "989.999.130.803.801.965.438,58", kExact, kAmount, 2, 18},
    TConversionCase{"IEP", "ITL", "9,99999999999999999e18", "24.585.557.491.200.715.091.900,21", kExact, kAmount, 2, 18},
    TConversionCase{"DEM", "FRF", "0,000000000000000001", "0,00",   kExact,  kAmount, 2,       18},
    TConversionCase{"EUR", "EUR", "999999999999999,995", "1.000.000.000.000.000,00"},
    TConversionCase{"EUR", "EUR", "0,000000000000000000123456789012345678", "1,23456789012346E-19", kExact, kFull},
    TConversionCase{"EUR", "EUR", "0",            "0",               kExact,  kFull},
    TConversionCase{"EUR", "EUR", "-0",           "0,00"},
    // Later members: the free currency of the component, two of them chained.
    TConversionCase{"SIT", "HRK", "1000",         "31,44"},
    TConversionCase{"SIT", "HRK", "1000",         "31,44",           kDouble},
    TConversionCase{"luf", "BEF", "100",          "100,00"},
    TConversionCase{"BGN", "DEM", "1",            "1,00"},
    // The recipient's rule: the last digit up when the next one is not zero, later ones ignored.
    TConversionCase{"BGN", "EUR", "1000",         "511,29"},
    TConversionCase{"BGN", "EUR", "1000",         "511,30",          kExact,  kAmount, 2, std::nullopt, kRecipient},
    TConversionCase{"BGN", "EUR", "-1000",        "-511,30",         kExact,  kAmount, 2, std::nullopt, kRecipient},
    TConversionCase{"EUR", "EUR", "2,0049",       "2,01",            kExact,  kAmount, 2, std::nullopt, kRecipient},
    TConversionCase{"EUR", "EUR", "2,0050",       "2,01",            kExact,  kAmount, 2, std::nullopt, kRecipient},
    TConversionCase{"EUR", "EUR", "2,00099",      "2,00",            kExact,  kAmount, 2, std::nullopt, kRecipient},
    TConversionCase{"EUR", "EUR", "2,001",        "2,01",            kExact,  kAmount, 2, std::nullopt, kRecipient},
    TConversionCase{"EUR", "EUR", "0,001",        "0,01",            kExact,  kAmount, 2, std::nullopt, kRecipient},
    TConversionCase{"EUR", "EUR", "999,991",      "1.000,00",        kExact,  kAmount, 2, std::nullopt, kRecipient},
    TConversionCase{"BGN", "EUR", "1",            "0,511291881196219", kExact, kFull,  2, std::nullopt, kRecipient},
    TConversionCase{"DEM", "EUR", "100",          "51,13",           kExact,  kAmount, 2, 18,           kRecipient}
));
// clang-format on

TEST(ExactArithmetic, RefusesAmountsBeyondWhatItHoldsByName)
{
    // Each amount breaks one limit: 19 significant digits, 1E19, a digit at 1E-37, 19 significant
    // decimals, and an exponent far outside the range.
    const std::string limits = "' liegt außerhalb der exakten Rechnung (höchstens 18 gültige Ziffern, Beträge unter "
                               "1E19, keine Stelle unter 1E-36)";
    for (const char* amount : {"1234567890123456789", "1e19", "1e-37", "0,1234567890123456789", "1e400"})
        EXPECT_EQ(Converted({"EUR", "DEM", amount, ""}), "'" + std::string(amount) + limits);
    // At the edges of what it holds.
    EXPECT_EQ(Converted({"EUR", "EUR", "999999999999999999", "", kExact, kPlain}), "999999999999999999,00");
    // Eighteen significant digits just below 1E19, the largest kind of amount still accepted.
    EXPECT_EQ(Converted({"EUR", "EUR", "9,99999999999999999e18", "", kExact, kPlain}), "9999999999999999990,00");
    EXPECT_EQ(Converted({"EUR", "EUR", "1e-36", "", kExact, kFull}), "1E-36");
    EXPECT_EQ(Converted({"EUR", "EUR", "0e-400", "", kExact, kFull}), "0"); // zero at any scale
    // Every digit up to 32 integer digits; beyond, the result is refused by name.
    TCurrencyTable tiny;
    // A DEM rate of 1E-18 makes DEM → EUR multiply by 1E18. So 1e13 DEM is 1E31 euros, which is 32
    // integer digits and the most that is written. 1e14 gives 1E32, which has 33 digits and is
    // refused.
    tiny.ReplaceRate("DEM", "0,000000000000000001");
    tiny.ReplaceRate("ITL", "1000000000000000000");
    EXPECT_EQ(Converted({"DEM", "EUR", "1e13", "", kExact, kPlain}, tiny), "10000000000000000000000000000000,00");
    EXPECT_EQ(Converted({"DEM", "EUR", "1e14", "", kExact, kPlain}, tiny),
              "'1e14' ergibt mehr, als die exakte Rechnung schreibt (höchstens 32 Stellen vor dem Komma)");
    // 1 DEM → ITL is 1 × 1E18 × 1E18. The full format writes it as 1E36, so the 32-digit refusal
    // seen above with plain does not stop it.
    EXPECT_EQ(Converted({"DEM", "ITL", "1", "", kExact, kFull}, tiny), "1E36");
}

TEST(BothArithmetics, ReportUnreadableAmountsAsTheComponentDoes)
{
    // Exact and double refuse each text with the same message: grouping that breaks the rule with
    // the dot as thousand separator, a stray second separator, a doubled or lone sign, an inner
    // space, a lone comma, and empty text.
    for (TArithmetic arithmetic : {kExact, kDouble}) {
        for (const char* amount : {"abc", "1.23,4", "1,5.0", "--1", "1 000", ",", "-,", ",e5", ""})
            EXPECT_EQ(Converted({"DEM", "EUR", amount, "", arithmetic}),
                      "'" + std::string(amount) + "' ist kein gültiger Gleitkommawert");
    }
    // Only double mode reports 1e400 as an overflow; exact arithmetic gives its range message
    // instead, as tested above.
    EXPECT_EQ(Converted({"DEM", "EUR", "1e400", "", kDouble}), "Gleitkommaüberlauf");
}

TEST(ReplacedRates, AreUsedByBothArithmetics)
{
    // The code "dem" is accepted in lowercase. Traced: 1 DEM / 2 = 0,50 EUR, and 1 DEM / 2 × 4 =
    // 2,00 SIT.
    TCurrencyTable table;
    table.ReplaceRate("dem", "2");
    table.ReplaceRate("SIT", "4");
    for (TArithmetic arithmetic : {kExact, kDouble}) {
        EXPECT_EQ(Converted({"DEM", "EUR", "1", "", arithmetic}, table), "0,50");
        EXPECT_EQ(Converted({"DEM", "SIT", "1", "", arithmetic}, table), "2,00");
    }
}

TEST(ReplacedRates, MustBePositiveDecimalTextWithAComma)
{
    TCurrencyTable table;
    // The euro's rate is fixed and unknown codes are refused. A rate with a dot, zero, a negative
    // rate, letters and empty text are each refused with the same message.
    EXPECT_THROW_MSG(table.ReplaceRate("EUR", "2"), EUsageError, "der Kurs des Euro ist 1 und lässt sich nicht ändern");
    EXPECT_THROW_MSG(table.ReplaceRate("XYZ", "2"), EUsageError, "unbekannte Währung 'XYZ'");
    for (const char* rate : {"1.5", "0", "-2", "abc", ""})
        EXPECT_THROW_MSG(table.ReplaceRate("DEM", rate), EUsageError,
                         "'" + std::string(rate) +
                             "' ist kein gültiger Kurs für DEM (eine positive Zahl mit Dezimalkomma, höchstens 18 "
                             "gültige Ziffern)");
    // Every replacement above threw, and DEM still has its built-in rate text, so a refused rate
    // leaves the table unchanged.
    EXPECT_EQ(table.Find("DEM")->RateText, "1,95583");
}

} // namespace
