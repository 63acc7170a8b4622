#include "NumberSettings.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace {

// A separator the C library gives as a multi-byte sequence (a narrow no-break space, say)
// has no place in a one-byte setting; the built-for value is the better guess then.
char SingleByteOr(const char* separator, char fallback) noexcept
{
    if (separator == nullptr || separator[0] == '\0' || separator[1] != '\0')
        return fallback;
    return separator[0];
}

} // namespace

TNumberSettings& NumberSettings()
{
    static TNumberSettings settings = RegionalNumberSettings();
    return settings;
}

std::string_view ChosenNumericLocale(const TEnvironmentLookup& lookup)
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = lookup(variable);
        if (value != nullptr && value[0] != '\0')
            return value;
    }
    return {};
}

bool IsNeutralLocale(std::string_view localeName) noexcept
{
    for (std::string_view neutral : {"", "C", "POSIX", "C.UTF-8", "C.utf8"}) {
        if (localeName == neutral)
            return true;
    }
    return false;
}

TNumberSettings NumberSettingsOfLocale(std::string_view localeName)
{
    constexpr TNumberSettings builtFor = BuiltForNumberSettings();
    if (IsNeutralLocale(localeName))
        return builtFor;
    const std::string name(localeName);
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return builtFor;
    TNumberSettings settings;
    settings.DecimalSeparator = SingleByteOr(nl_langinfo_l(RADIXCHAR, locale), builtFor.DecimalSeparator);
    settings.ThousandSeparator =
        SingleByteOr(nl_langinfo_l(THOUSEP, locale), FallbackThousandSeparator(settings.DecimalSeparator));
    freelocale(locale);
    return settings;
}

TNumberSettings RegionalNumberSettings()
{
    return NumberSettingsOfLocale(ChosenNumericLocale([](const char* name) { return std::getenv(name); }));
}
