/*
 * Checks how number separators are chosen: the environment variable order that picks a numeric
 * locale, the fallback to a comma and full stop for neutral or unknown locales, and how platform
 * separator strings become single bytes. It also checks that a `TNumberSettingsScope` changes what
 * both reading and formatting use. The environment is passed in as a lookup function, so no real
 * variable is touched.
 */
#include "NumberSettings.h"
#include "DecimalText.h"
#include "Errors.h"
#include "NumberFormat.h"
#include "NumberSettingsScope.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

#ifndef _WIN32 // the C library's locale choice; Windows asks the user's regional settings

// The lambda owns the map. A name that is not in it yields null, as for an unset variable.
TEnvironmentLookup Environment(std::map<std::string, const char*> variables)
{
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second;
    };
}

TEST(NumberSettings, LocaleIsChosenByLcAllThenLcNumericThenLang)
{
    EXPECT_EQ(ChosenNumericLocale(Environment({{"LC_ALL", "fr_FR"}, {"LC_NUMERIC", "de_DE"}, {"LANG", "it_IT"}})),
              "fr_FR");
    // An empty `LC_ALL` is passed over like an unset one. With nothing set, the chosen name is
    // empty.
    EXPECT_EQ(ChosenNumericLocale(Environment({{"LC_ALL", ""}, {"LC_NUMERIC", "de_DE"}, {"LANG", "it_IT"}})), "de_DE");
    EXPECT_EQ(ChosenNumericLocale(Environment({{"LANG", "it_IT"}})), "it_IT");
    EXPECT_EQ(ChosenNumericLocale(Environment({})), "");
}

TEST(NumberSettings, NeutralOrUnknownLocalesGiveTheBuiltForSettings)
{
    for (const char* name : {"", "C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
        const TNumberSettings settings = NumberSettingsOfLocale(name);
        EXPECT_EQ(settings.DecimalSeparator, ',') << name;
        EXPECT_EQ(settings.ThousandSeparator, '.') << name;
    }
}

#endif

TEST(NumberSettings, OneRuleMakesOneByteSettingsOfAnyPlatformsSeparators)
{
    struct TCase {
        const char* Decimal;
        const char* Thousands;
        char ExpectedDecimal;
        char ExpectedThousands;
    };
    for (const TCase& row : {
             TCase{",", ".", ',', '.'},
             TCase{".", ",", '.', ','},
             TCase{"?", "~", '?', '~'},           // any single ASCII character is kept
             TCase{",", "\u202F", ',', ' '},      // narrow no-break space (fr_FR)
             TCase{",", "\u00A0", ',', ' '},      // no-break space (CLDR's de_AT)
             TCase{",", "\xA0", ',', ' '},        // the same in an 8-bit code page
             TCase{".", "\u2019", '.', ','},      // de_CH's apostrophe: the fallback
             TCase{"\u066B", "\u066C", ',', '.'}, // Arabic separators: the built-for ones
             TCase{"", "", ',', '.'},
         }) {
        // A single ASCII byte is kept. A no-break space, in UTF-8 or as byte 0xA0, becomes ' '. An
        // apostrophe used for grouping gives ','. Separators with no one-byte form, or empty ones,
        // give ',' and '.'.
        const TNumberSettings settings = NumberSettingsFromSeparators(row.Decimal, row.Thousands);
        EXPECT_EQ(settings.DecimalSeparator, row.ExpectedDecimal) << row.Decimal;
        EXPECT_EQ(settings.ThousandSeparator, row.ExpectedThousands) << row.Thousands;
    }
}

TEST(NumberSettings, AHostsChangeIsWhatTheNextReadingAndFormattingUse)
{
    {
        // While this scope lives, only '?' is a decimal separator, so "1,5" is refused. After the
        // braces, the `builtFor` scope sets ',' and '.' again.
        const TNumberSettingsScope odd('?', '~');
        EXPECT_EQ(DecimalTextToDouble("1?5"), 1.5);
        EXPECT_THROW(DecimalTextToDouble("1,5"), EConvertError);
        EXPECT_EQ(FormatAmount(1234567.891), "1~234~567?89");
        EXPECT_EQ(FormatFull(0.25), "0?25");
    }
    const TNumberSettingsScope builtFor(',', '.');
    EXPECT_EQ(DecimalTextToDouble("1,5"), 1.5);
    EXPECT_EQ(FormatAmount(1234567.891), "1.234.567,89");
}

} // namespace
