/*
 * Turns the platform's separator texts into one-byte settings and holds the process-wide settings,
 * which are filled from RegionalNumberSettings on the first call to NumberSettings. It also picks
 * the locale name from the environment in the order the C library uses.
 */
#include "NumberSettings.h"

namespace {

// Another separator (a narrow no-break space for decimals, an apostrophe-like quote between
// thousands) has no place in a one-byte setting: the built-for value is the better guess then.
char AsciiOr(std::string_view separator, char fallback) noexcept
{
    // An empty text falls back, and so does any text longer than one byte or a single byte of 0x80
    // or more.
    if (separator.size() != 1 || static_cast<unsigned char>(separator[0]) >= 0x80)
        return fallback;
    return separator[0];
}

bool IsNoBreakSpace(std::string_view separator) noexcept
{
    // Accepts the UTF-8 spellings of the no-break space and the narrow no-break space, and the
    // lone byte A0.
    return separator == "\u00A0" || separator == "\u202F" || separator == "\xA0";
}

} // namespace

TNumberSettings NumberSettingsFromSeparators(std::string_view decimalSeparator,
                                             std::string_view thousandSeparator) noexcept
{
    TNumberSettings settings;
    // The decimal separator is settled first because the thousands fallback depends on it: a '.'
    // decimal makes ',' the fallback.
    settings.DecimalSeparator = AsciiOr(decimalSeparator, BuiltForNumberSettings().DecimalSeparator);
    settings.ThousandSeparator = IsNoBreakSpace(thousandSeparator)
                                     ? ' '
                                     : AsciiOr(thousandSeparator, FallbackThousandSeparator(settings.DecimalSeparator));
    return settings;
}

TNumberSettings& NumberSettings()
{
    // Initialised once, on first use. Callers get a reference, so a host's change is seen by every
    // later conversion.
    static TNumberSettings settings = RegionalNumberSettings();
    return settings;
}

bool IsNeutralLocale(std::string_view localeName) noexcept
{
    for (std::string_view neutral : {"", "C", "POSIX", "C.UTF-8", "C.utf8"}) {
        if (localeName == neutral)
            return true;
    }
    return false;
}

std::string_view ChosenLocale(const TEnvironmentLookup& lookup, const char* categoryVariable)
{
    // LC_ALL wins over the category variable, which wins over LANG. An empty value is skipped just
    // like an unset one.
    for (const char* variable : {"LC_ALL", categoryVariable, "LANG"}) {
        const char* value = lookup(variable);
        // The returned view points at the text that the lookup gave, and it stays valid only as
        // long as that text does.
        if (value != nullptr && value[0] != '\0')
            return value;
    }
    return {};
}
