// Double mode is the component's arithmetic, bit for bit: the same value that TMonvera computes
// for the window, formatted by the window's formats.
#include "Conversion.h"
#include "NumberFormat.h"
#include "NumberSettingsScope.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The amount goes through FormatGeneral with 17 significant digits and a comma, which is enough to
// carry any double. The converter therefore reads back the value the component was given. Decimals
// and rounding keep the defaults of TConversionRules.
std::string ConvertedInDoubleMode(const TCurrency& from, const TCurrency& to, double amount, TResultFormat format)
{
    TConversionRules rules;
    rules.From = &from;
    rules.To = &to;
    rules.Arithmetic = TArithmetic::Double;
    rules.Format = format;
    std::string result;
    MakeConverter(rules)->Convert(FormatGeneral(amount, 17, ','), result);
    return result;
}

// The amounts typed into the window: a few decimals, any size.
std::vector<double> SampleAmounts()
{
    // A fixed seed gives the same amounts on every run. Each amount is below 1E11 cents, every
    // other one is negative, and every third is divided by 1000 instead of 100, so there are two
    // or three decimals.
    std::mt19937_64 random(20261216);
    std::vector<double> amounts = {0.0, 1.0, 100.0, 500.0, -8.4, 1e15};
    for (int i = 0; i < 40; ++i) {
        const double cents = static_cast<double>(random() % 100'000'000'000ULL);
        amounts.push_back((i % 2 == 0 ? cents : -cents) / (i % 3 == 0 ? 1000.0 : 100.0));
    }
    return amounts;
}

TEST(DoubleMode, GivesTheComponentsResultForEveryPairOfItsCurrencies)
{
    // The comma and dot used by the built-in rate texts and the window formats, for as long as
    // this scope lives.
    const TNumberSettingsScope builtFor(',', '.');
    const TCurrencyTable table;
    TMonvera component(nullptr);
    for (const TCurrency& from : table.All()) {
        for (const TCurrency& to : table.All()) {
            // Only currencies with an enumerator on both sides can be set on the component; the
            // others are skipped.
            if (!from.Input || !to.Output)
                continue;
            component.SetInputCurrency(*from.Input);
            component.SetOutputCurrency(*to.Output);
            for (double amount : SampleAmounts()) {
                component.SetInputValue(amount);
                // Each setter recalculates the output, so after SetInputValue this is the result
                // for that amount.
                const double value = component.OutputValue();
                ASSERT_EQ(ConvertedInDoubleMode(from, to, amount, TResultFormat::Amount), FormatAmount(value))
                    << amount << " " << from.Code << " → " << to.Code;
                ASSERT_EQ(ConvertedInDoubleMode(from, to, amount, TResultFormat::Full), FormatFull(value))
                    << amount << " " << from.Code << " → " << to.Code;
            }
        }
    }
}

TEST(DoubleMode, ConvertsLaterMembersThroughTheFreeCurrencyAsOneConversion)
{
    const TNumberSettingsScope builtFor(',', '.');
    const TCurrencyTable table;
    const TCurrency& euro = *table.Find("EUR");
    // The plain double rates, so the expected result is a single division and multiplication
    // without rounding the euro amount in between.
    const double sit = 239.640;
    const double hrk = 7.53450;
    const double dem = 1.95583;
    for (double amount : SampleAmounts()) {
        const auto full = [&](const char* from, const char* to) {
            return ConvertedInDoubleMode(*table.Find(from), *table.Find(to), amount, TResultFormat::Full);
        };
        EXPECT_EQ(full("SIT", "HRK"), FormatFull(amount / sit * hrk)) << amount;
        EXPECT_EQ(full("SIT", "DEM"), FormatFull(amount / sit * dem)) << amount;
        EXPECT_EQ(full("DEM", "HRK"), FormatFull(amount / dem * hrk)) << amount;
        // The euro's rate is 1, so euro → SIT is just a multiplication.
        EXPECT_EQ(ConvertedInDoubleMode(euro, *table.Find("SIT"), amount, TResultFormat::Full),
                  FormatFull(amount * sit))
            << amount;
    }
}

} // namespace
