/*
 * Tests TMonvera under number settings with a comma as the decimal separator, so the built-in rate
 * texts can be read. The tests cover the starting state, conversions through the euro and the
 * recalculation that each write triggers. They also check that unreadable texts and arithmetic
 * faults surface from the write while the old result stays. The last tests cover the settings used
 * to read rates, the published order and stored-property texts.
 */
#include "Monvera.h"
#include "Errors.h"
#include "NumberSettingsScope.h"
#include "ThrowsWithMessage.h"

#include <memory>
#include <string>

namespace {

// Every test runs under the settings the program is built for, whatever the machine's locale.
class MonveraTest : public testing::Test {
protected:
    // The first character is the decimal separator, as the tests under a full stop show.
    TNumberSettingsScope settings_{',', '.'};
    TMonvera monvera_{nullptr};
};

TEST_F(MonveraTest, StartsWithTheBuiltInRatesAndNoResult)
{
    EXPECT_EQ(monvera_.About(), nullptr);
    EXPECT_EQ(monvera_.InputCurrency(), icDEM);
    EXPECT_EQ(monvera_.OutputCurrency(), ocEUR);
    // Listed in the order of the rate slots; sides pairs each slot with the input currency that
    // uses it, so the Other slot goes with icOther.
    const std::string rates[] = {
        monvera_.Rate_DEM(), monvera_.Rate_BEF(), monvera_.Rate_ESP(), monvera_.Rate_FRF(),
        monvera_.Rate_IEP(), monvera_.Rate_ITL(), monvera_.Rate_LXG(), monvera_.Rate_NLG(),
        monvera_.Rate_ATS(), monvera_.Rate_PTE(), monvera_.Rate_FIM(), monvera_.Rate_Other(),
    };
    const std::string builtIn[] = {"1,95583", "40,3399", "166,386", "6,55957", "0,787564", "1936,27",
                                   "40,3399", "2,20371", "13,7603", "200,482", "5,94573",  "0,00"};
    const TInputCurrency sides[] = {icDEM, icBEF, icESP, icFRF, icIEP, icITL,
                                    icLXG, icNLG, icATS, icPTE, icFIM, icOther};
    for (std::size_t i = 0; i < std::size(rates); ++i) {
        EXPECT_EQ(rates[i], builtIn[i]) << i;
        EXPECT_EQ(TMonvera::BuiltInRate(sides[i]), builtIn[i]) << i;
    }
    // The euro is the base and has no rate text, so the lookup gives null.
    EXPECT_EQ(TMonvera::BuiltInRate(icEUR), nullptr);
    EXPECT_EQ(monvera_.OutputValue(), 0.0);
    EXPECT_EQ(monvera_.InputValue(), 0.0);
}

TEST(Monvera, ConstructionDoesNotRecalculate)
{
    // Under a decimal point every recalculation with DEM would fail.
    TNumberSettingsScope point('.', ',');
    // Under a full stop the DEM text "1,95583" cannot be read, so a constructor that recalculated
    // would throw here.
    TMonvera monvera(nullptr);
    EXPECT_EQ(monvera.OutputValue(), 0.0);
}

struct TConversion {
    TInputCurrency Input;
    TOutputCurrency Output;
    double Amount;
    double Expected;
};

// Lets gtest name a failing row by its amount and the ordinals of its currencies.
void PrintTo(const TConversion& row, std::ostream* os)
{
    *os << row.Amount << " from " << int(row.Input) << " to " << int(row.Output);
}

class Conversion : public testing::TestWithParam<TConversion> {
protected:
    TNumberSettingsScope settings_{',', '.'};
};

TEST_P(Conversion, GoesThroughTheEuro)
{
    const TConversion& row = GetParam();
    TMonvera monvera(nullptr);
    monvera.SetInputCurrency(row.Input);
    monvera.SetOutputCurrency(row.Output);
    monvera.SetInputValue(row.Amount);
    // Compared exactly, so each expected value repeats the component's double steps: DEM to DEM
    // gives 100 / 1.95583 × 1.95583 rather than 100, EUR to Other gives 50 / 1 × 0 = 0 from the
    // built-in "0,00", and ordinals outside the enumerations use rate 1 on both sides, so 3 stays
    // 3.
    EXPECT_EQ(monvera.OutputValue(), row.Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Monvera, Conversion, testing::Values(
    //          input    output   amount    result
    TConversion{icDEM,   ocEUR,   100.0,    51.12918811962185},
    TConversion{icDEM,   ocEUR,   1.95583,  1.0},
    TConversion{icEUR,   ocDEM,   100.0,    195.583},
    TConversion{icEUR,   ocITL,   1.0,      1936.27},
    TConversion{icDEM,   ocDEM,   100.0,    100.0 / 1.95583 * 1.95583},
    TConversion{icEUR,   ocEUR,   0.1,      0.1},
    TConversion{icBEF,   ocLXG,   1234.5,   1234.5},
    TConversion{icDEM,   ocFRF,   100.0,    100.0 / 1.95583 * 6.55957},
    TConversion{icIEP,   ocFIM,   -7.0,     -7.0 / 0.787564 * 5.94573},
    TConversion{icEUR,   ocOther, 50.0,     0.0},
    TConversion{static_cast<TInputCurrency>(200), static_cast<TOutputCurrency>(200), 3.0, 3.0}
));
// clang-format on

TEST_F(MonveraTest, EveryWriteRecalculatesAtOnce)
{
    // DEM to EUR: 100 / 1.95583 × 1 = 51.12918811962185.
    monvera_.SetInputValue(100);
    EXPECT_EQ(monvera_.OutputValue(), 51.12918811962185);
    monvera_.SetOutputCurrency(ocDEM);
    EXPECT_EQ(monvera_.OutputValue(), 100.0 / 1.95583 * 1.95583);
    // With DEM at 2 the round trip is 100 / 2 × 2 = 100 exactly.
    monvera_.SetRate_DEM("2");
    EXPECT_EQ(monvera_.OutputValue(), 100.0);
    // Euro in, DEM out: 100 / 1 × 2 = 200.
    monvera_.SetInputCurrency(icEUR);
    EXPECT_EQ(monvera_.OutputValue(), 200.0);
}

TEST_F(MonveraTest, OutputValueIgnoresWritesFromOutside)
{
    monvera_.SetInputCurrency(icEUR);
    monvera_.SetInputValue(7);
    // The write is dropped, so the result stays 7 / 1 × 1.
    monvera_.SetOutputValue(5);
    EXPECT_EQ(monvera_.OutputValue(), 7.0);
}

TEST_F(MonveraTest, AboutOnlyStoresTheReference)
{
    TAboutProperty editor(&monvera_, "About");
    monvera_.SetAbout(&editor);
    EXPECT_EQ(monvera_.About(), &editor);
    // Storing the reference does not recalculate, so the result keeps its starting 0.
    EXPECT_EQ(monvera_.OutputValue(), 0.0);
}

TEST_F(MonveraTest, AnUnreadableRateKeepsTheNewTextAndTheOldResult)
{
    monvera_.SetInputValue(100);
    // The failed write keeps "abc" as the DEM text, while the result keeps its value from before.
    EXPECT_THROW_MSG(monvera_.SetRate_DEM("abc"), EConvertError, "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(monvera_.Rate_DEM(), "abc");
    EXPECT_EQ(monvera_.OutputValue(), 51.12918811962185);
    // With DEM off both sides its text is no longer read, so the recalculation succeeds again: 100
    // euros give 100 euros.
    monvera_.SetInputCurrency(icEUR);
    EXPECT_EQ(monvera_.OutputValue(), 100.0);
}

TEST_F(MonveraTest, OnlyTheRatesInUseAreRead)
{
    // NLG is on neither side yet, so its bad text is stored without being read.
    EXPECT_NO_THROW(monvera_.SetRate_NLG("abc"));
    EXPECT_THROW_MSG(monvera_.SetOutputCurrency(ocNLG), EConvertError, "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(monvera_.OutputCurrency(), ocNLG);
}

TEST_F(MonveraTest, TheInputRateIsReadFirst)
{
    monvera_.SetOutputCurrency(ocFRF);
    EXPECT_THROW(monvera_.SetRate_FRF("x"), EConvertError);
    // Both texts in use are now unreadable; the error names 'y', the DEM text, so the input rate
    // is read before the output rate.
    EXPECT_THROW_MSG(monvera_.SetRate_DEM("y"), EConvertError, "'y' ist kein gültiger Gleitkommawert");
}

TEST_F(MonveraTest, RateTextsAreStoredUnchangedAndReadBySyntax)
{
    // Surrounding spaces are accepted: 5 / 2.5 = 2.
    monvera_.SetRate_Other(" 2,5 ");
    monvera_.SetInputCurrency(icOther);
    EXPECT_EQ(monvera_.Rate_Other(), " 2,5 ");
    monvera_.SetInputValue(5);
    EXPECT_EQ(monvera_.OutputValue(), 2.0);
    // An exponent is accepted: 2,5e1 is 25, so 5 / 25 = 0.2.
    monvera_.SetRate_Other("2,5e1");
    EXPECT_EQ(monvera_.OutputValue(), 0.2);
    EXPECT_THROW(monvera_.SetRate_Other("2.5"), EConvertError);
    EXPECT_THROW(monvera_.SetRate_Other("-"), EConvertError);
    // A lone comma reads as zero instead of failing, so the fault comes from dividing by it.
    EXPECT_THROW_MSG(monvera_.SetRate_Other(","), EZeroDivide, "Gleitkommadivision durch Null");
}

TEST_F(MonveraTest, ArithmeticFaultsKeepThePreviousResult)
{
    monvera_.SetInputValue(100);
    const double previous = monvera_.OutputValue();
    // The built-in Other text "0,00" makes this 100 / 0.
    EXPECT_THROW_MSG(monvera_.SetInputCurrency(icOther), EZeroDivide, "Gleitkommadivision durch Null");
    // Still at the zero rate, 0 / 0 is invalid, yet the new input value is kept.
    EXPECT_THROW_MSG(monvera_.SetInputValue(0), EInvalidOp, "Ungültige Gleitkommaoperation");
    EXPECT_EQ(monvera_.InputValue(), 0.0);
    // A text beyond the double range fails as an overflow when it is read, not as a conversion
    // error.
    EXPECT_THROW_MSG(monvera_.SetRate_Other("1e400"), EOverflow, "Gleitkommaüberlauf");
    EXPECT_EQ(monvera_.OutputValue(), previous);
    EXPECT_THROW(monvera_.SetInputValue(1e300), EOverflow); // the rate text still says 1e400
    // InputValue kept the 1e300 written above, so 1e300 / 1e-300 overflows.
    EXPECT_THROW_MSG(monvera_.SetRate_Other("1e-300"), EOverflow, "Gleitkommaüberlauf");
    EXPECT_EQ(monvera_.OutputValue(), previous);

    monvera_.SetInputCurrency(icEUR);
    // Other is on neither side here, so the text is stored without a fault and the result stays
    // 1e300 / 1 × 1.
    monvera_.SetRate_Other("1e300");
    // 1e300 × 1e300 overflows, and the result keeps 1e300.
    EXPECT_THROW_MSG(monvera_.SetOutputCurrency(ocOther), EOverflow, "Gleitkommaüberlauf");
    EXPECT_EQ(monvera_.OutputValue(), 1e300);
}

TEST_F(MonveraTest, TinyResultsQuietlyBecomeZero)
{
    monvera_.SetRate_Other("1e300");
    monvera_.SetInputCurrency(icOther);
    // 1e-300 / 1e300 underflows to 0 with no error, unlike an overflow.
    monvera_.SetInputValue(1e-300);
    EXPECT_EQ(monvera_.OutputValue(), 0.0);
}

TEST_F(MonveraTest, UnderADecimalPointEveryNationalRateFails)
{
    TNumberSettingsScope point('.', ',');
    // The input side needs the DEM rate, and its built-in text uses a comma.
    EXPECT_THROW_MSG(monvera_.SetInputCurrency(icDEM), EConvertError, "'1,95583' ist kein gültiger Gleitkommawert");
    monvera_.SetInputCurrency(icEUR);
    // With the euro on both sides no rate text is read, so 3 comes through.
    monvera_.SetInputValue(3);
    EXPECT_EQ(monvera_.OutputValue(), 3.0);
}

TEST_F(MonveraTest, SettingsOfItsOwnOutweighTheProcessWideOnes)
{
    TNumberSettingsScope point('.', ',');
    // The component reads with these settings instead of the full stop set for the whole process.
    monvera_.SetNumberSettings(BuiltForNumberSettings());
    monvera_.SetInputValue(100);
    EXPECT_EQ(monvera_.OutputValue(), 100 / 1.95583);
    monvera_.SetNumberSettings(TNumberSettings{'.', ','});
    EXPECT_THROW_MSG(monvera_.SetInputValue(1), EConvertError, "'1,95583' ist kein gültiger Gleitkommawert");
    monvera_.SetNumberSettings(std::nullopt); // the process-wide ones again: still a full stop
    EXPECT_THROW_MSG(monvera_.SetInputValue(1), EConvertError, "'1,95583' ist kein gültiger Gleitkommawert");
    monvera_.SetRate_DEM("2.5");
    // The failed writes left the input value at 1, so the result is 1 / 2.5 × 1.
    EXPECT_EQ(monvera_.OutputValue(), 1 / 2.5);
}

TEST_F(MonveraTest, PublishesItsPropertiesInStoredOrder)
{
    std::string names;
    for (const TPublishedProperty& property : monvera_.PublishedProperties())
        names += std::string(property.Name) + " ";
    EXPECT_EQ(names, "About InputCurrency OutputCurrency Rate_DEM Rate_BEF Rate_ESP Rate_FRF Rate_IEP Rate_ITL "
                     "Rate_LXG Rate_NLG Rate_ATS Rate_PTE Rate_FIM Rate_Other OutputValue InputValue ");
}

TEST_F(MonveraTest, StoredTextsWriteThePropertiesAndRecalculate)
{
    // Stored texts name enumerators with their side's prefix and give values with a full stop,
    // whatever the number settings are.
    monvera_.WriteStoredProperty("InputCurrency", "icEUR");
    monvera_.WriteStoredProperty("OutputCurrency", "ocITL");
    monvera_.WriteStoredProperty("Rate_ITL", "2000");
    // Ignored like any outside write; the result is 1.5 / 1 × 2000 = 3000.
    monvera_.WriteStoredProperty("OutputValue", "123.5");
    monvera_.WriteStoredProperty("InputValue", "1.5");
    EXPECT_EQ(monvera_.InputCurrency(), icEUR);
    EXPECT_EQ(monvera_.OutputCurrency(), ocITL);
    EXPECT_EQ(monvera_.Rate_ITL(), "2000");
    EXPECT_EQ(monvera_.InputValue(), 1.5);
    EXPECT_EQ(monvera_.OutputValue(), 3000.0);
}

TEST_F(MonveraTest, BadStoredTextsAreReported)
{
    // Each side needs its own prefix, so a valid name from the other enumeration is refused.
    EXPECT_THROW_MSG(monvera_.WriteStoredProperty("InputCurrency", "ocEUR"), EReadError, "Ungültiger Eigenschaftswert");
    EXPECT_THROW_MSG(monvera_.WriteStoredProperty("OutputCurrency", "icDEM"), EReadError,
                     "Ungültiger Eigenschaftswert");
    EXPECT_THROW_MSG(monvera_.WriteStoredProperty("InputValue", "1,5"), EConvertError,
                     "'1,5' ist kein gültiger Gleitkommawert");
    EXPECT_THROW_MSG(monvera_.WriteStoredProperty("Rate_XYZ", "1"), EReadError, "Eigenschaft Rate_XYZ existiert nicht");
}

TEST(Monvera, IsDestroyedByItsOwner)
{
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* monvera = new TMonvera(owner.get());
    monvera->SetName("Monvera1");
    EXPECT_EQ(owner->FindComponent("Monvera1"), monvera);
    // There is no delete of monvera, because the owner destroys the components it owns.
    owner.reset(); // leak checkers see the component go with its owner
}

} // namespace
