#pragma once
// The process-wide number settings: which characters separate the decimals and group the
// thousands in every number text the program reads or writes.

#include <functional>
#include <string_view>

struct TNumberSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
};

/// The settings the program is built for: decimal comma, full stop between thousands.
constexpr TNumberSettings BuiltForNumberSettings() noexcept { return {',', '.'}; }

/// The thousands separator to use where the regional settings give none we can hold: the
/// full stop, or the comma where the full stop is the decimal separator.
constexpr char FallbackThousandSeparator(char decimalSeparator) noexcept { return decimalSeparator == '.' ? ',' : '.'; }

/// The one rule that turns a platform's separators (UTF-8 text, as the C library, Qt or the
/// Windows settings give them) into one-byte settings: a single ASCII character is kept; a
/// no-break or narrow no-break space between thousands becomes ' ' (as does the byte A0 of the
/// 8-bit code pages); anything else gives the built-for decimal separator, or
/// FallbackThousandSeparator for the thousands.
TNumberSettings NumberSettingsFromSeparators(std::string_view decimalSeparator,
                                             std::string_view thousandSeparator) noexcept;

/// The settings every conversion uses. First taken from the user's regional settings
/// (RegionalNumberSettings); a host may change them at any time, and the next conversion
/// uses the new values.
TNumberSettings& NumberSettings();

/// The user's regional number settings, through NumberSettingsFromSeparators: the one place
/// where the run-time layer asks the platform. On Windows, the separators of the user's
/// regional settings (GetLocaleInfoEx); elsewhere those of the locale that the environment of
/// this process chooses.
TNumberSettings RegionalNumberSettings();

/// Looks up an environment variable; returns nullptr when it is not set.
using TEnvironmentLookup = std::function<const char*(const char* name)>;

/// The name of the locale that decides a category, as the C library chooses it: LC_ALL, else the
/// category's variable ("LC_NUMERIC", "LC_MESSAGES"), else LANG (the first one set and not
/// empty). Empty when none is set.
std::string_view ChosenLocale(const TEnvironmentLookup& lookup, const char* categoryVariable);

/// True for names that choose no regional settings: empty, "C", "POSIX", "C.UTF-8".
bool IsNeutralLocale(std::string_view localeName) noexcept;

#ifndef _WIN32
/// ChosenLocale for the number formats (LC_NUMERIC).
std::string_view ChosenNumericLocale(const TEnvironmentLookup& lookup);

/// The separators of the named locale from the C library's locale data, through
/// NumberSettingsFromSeparators. Neutral names and names the machine has no data for give the
/// built-for settings.
TNumberSettings NumberSettingsOfLocale(std::string_view localeName);
#endif
