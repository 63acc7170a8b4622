/*
 * Tests message translation. MessageLanguages picks languages from the environment, FindCatalog
 * loads the first catalogue found for them in the locale folder, and TCatalog translates a text or
 * returns its German source. Tr uses the catalogue set by UseCatalog, and Format fills "%s"
 * placeholders in order or by "%n$s" number.
 */
#include "Translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A lookup over a fixed set of variables that returns nullptr for a name that is not set, in the
// manner of getenv.
TEnvironmentLookup Environment(std::map<std::string, const char*> variables)
{
    // The lambda owns the moved map. The pointers it returns are string literals from the test
    // cases.
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second;
    };
}

struct TLanguageCase {
    std::map<std::string, const char*> Variables;
    std::vector<std::string> Languages;
};

class MessageLanguageChoice : public testing::TestWithParam<TLanguageCase> {};

TEST_P(MessageLanguageChoice, FollowsGnuGettext)
{
    // Traced in the cases: LC_ALL wins over LC_MESSAGES, which wins over LANG. Codeset and
    // modifier are dropped, and each locale is followed by its language alone. The LANGUAGE list
    // comes first, ahead of the locale, and a C or POSIX locale gives no languages even when
    // LANGUAGE is set.
    EXPECT_EQ(MessageLanguages(Environment(GetParam().Variables)), GetParam().Languages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, MessageLanguageChoice, testing::Values(
    TLanguageCase{{{"LANG", "hr_HR.UTF-8"}}, {"hr_HR", "hr"}},
    TLanguageCase{{{"LANG", "hr_HR.UTF-8"}, {"LC_MESSAGES", "bg_BG.UTF-8"}}, {"bg_BG", "bg"}},
    TLanguageCase{{{"LC_MESSAGES", "bg_BG"}, {"LC_ALL", "en_GB.UTF-8@euro"}}, {"en_GB", "en"}},
    TLanguageCase{{{"LANG", "de_AT.UTF-8"}, {"LANGUAGE", "bg:hr_HR"}}, {"bg", "hr_HR", "hr", "de_AT", "de"}},
    TLanguageCase{{{"LANG", "C.UTF-8"}, {"LANGUAGE", "hr"}}, {}}, // the C locale shows the source texts
    TLanguageCase{{{"LANG", ""}, {"LC_ALL", "POSIX"}}, {}},
    TLanguageCase{{}, {}}
));
// clang-format on

TEST(Catalogues, TranslateWhatTheyHoldAndLeaveTheRestInGerman)
{
    const std::string folder = MONVERA_LOCALE_DIR;
    std::string language;
    // The language is set to the one whose catalogue was found, here "hr", so "hr_HR" had none.
    const TCatalog croatian = FindCatalog(folder, {"hr_HR", "hr"}, &language);
    EXPECT_EQ(language, "hr");
    EXPECT_EQ(croatian.Translate("der Datensatz hat keine solche Spalte"), "zapis nema takav stupac");
    EXPECT_EQ(croatian.Translate("nicht im Katalog"), "nicht im Katalog");
    // German is the source: a catalogue after it in the list is not taken.
    EXPECT_TRUE(FindCatalog(folder, {"de_DE", "de", "hr"}, &language).Empty());
    EXPECT_EQ(language, "de");
    EXPECT_TRUE(FindCatalog(folder, {"fr"}).Empty());
    EXPECT_TRUE(TCatalog::FromBytes("not a catalogue at all").Empty());
    EXPECT_TRUE(TCatalog::FromBytes(std::string("\xde\x12\x04\x95\x00\x00\x00\x00\xff\xff\xff\x7f", 12)).Empty());
}

TEST(Catalogues, FromListsTakeSortedOriginalsWithTheirTranslations)
{
    using namespace std::string_literals;
    // Two lists of NUL-terminated texts, with the originals in sorted order. An empty translation
    // leaves the original.
    const TCatalog catalog = TCatalog::FromLists("Betrag\0Spalte %s\0Zeile\0"s, "amount\0\0line\0"s);
    EXPECT_EQ(catalog.Translate("Betrag"), "amount");
    EXPECT_EQ(catalog.Translate("Zeile"), "line");
    EXPECT_EQ(catalog.Translate("Spalte %s"), "Spalte %s"); // no translation: the source text
    EXPECT_EQ(catalog.Translate("Text"), "Text");
    // Lists that do not go together make no catalogue.
    EXPECT_TRUE(TCatalog::FromLists("Zeile\0Betrag\0"s, "line\0amount\0"s).Empty());
    EXPECT_TRUE(TCatalog::FromLists("Betrag\0Zeile\0"s, "amount\0"s).Empty());
    EXPECT_TRUE(TCatalog::FromLists("Betrag"s, "amount"s).Empty());
}

TEST(Catalogues, AreWhatTrSpeaks)
{
    // UseCatalog sets the catalogue that every Tr call reads. It is reset with an empty one so
    // that other tests see German.
    UseCatalog(FindCatalog(MONVERA_LOCALE_DIR, {"bg"}));
    EXPECT_EQ(Tr("Spalte %s"), "колона %s");
    UseCatalog({});
    EXPECT_EQ(Tr("Spalte %s"), "Spalte %s");
}

TEST(Messages, FillTheirPlaceholdersInOrderOrByNumber)
{
    // "%%" writes a percent sign. A placeholder without an argument, other conversions and a
    // trailing "%" stay as they are.
    EXPECT_EQ(Format("%s von %s", {"1", "5"}), "1 von 5");
    EXPECT_EQ(Format("%2$s of %1$s", {"5", "1"}), "1 of 5");
    EXPECT_EQ(Format("100 %% and %s", {"more"}), "100 % and more");
    EXPECT_EQ(Format("%s %s %d", {"only one"}), "only one %s %d"); // what is not ours stays as it is
    EXPECT_EQ(Format("ends with %", {}), "ends with %");
}

} // namespace
