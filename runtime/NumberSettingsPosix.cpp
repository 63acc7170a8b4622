// The user's number settings on POSIX systems: the C library's locale data for the locale that
// LC_ALL, LC_NUMERIC or LANG chooses.
#include "NumberSettings.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <string>

std::string_view ChosenNumericLocale(const TEnvironmentLookup& lookup) { return ChosenLocale(lookup, "LC_NUMERIC"); }

TNumberSettings NumberSettingsOfLocale(std::string_view localeName)
{
    constexpr TNumberSettings builtFor = BuiltForNumberSettings();
    if (IsNeutralLocale(localeName))
        return builtFor;
    const std::string name(localeName);
    // Only the numeric category is loaded, with no base locale. A name the machine has no data for
    // gives null, and so the built-for settings.
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return builtFor;
    const char* decimal = nl_langinfo_l(RADIXCHAR, locale);
    const char* thousands = nl_langinfo_l(THOUSEP, locale);
    const TNumberSettings settings =
        NumberSettingsFromSeparators(decimal == nullptr ? "" : decimal, thousands == nullptr ? "" : thousands);
    // Freed only after the separators have been copied into the settings, because the strings from
    // nl_langinfo_l belong to the locale.
    freelocale(locale);
    return settings;
}

TNumberSettings RegionalNumberSettings()
{
    // ChosenLocale takes any lookup; here it reads the process environment through std::getenv.
    return NumberSettingsOfLocale(ChosenNumericLocale([](const char* name) { return std::getenv(name); }));
}
