#include "LocaleNumberSettings.h"

namespace {

char AsciiOr(const QString& separator, char fallback)
{
    if (separator.size() == 1 && separator.front().unicode() < 0x80)
        return static_cast<char>(separator.front().unicode());
    return fallback;
}

bool IsNoBreakSpace(const QString& separator)
{
    return separator == QChar(0x00A0) || separator == QChar(0x202F);
}

} // namespace

TNumberSettings NumberSettingsFromLocale(const QLocale& locale)
{
    constexpr TNumberSettings builtFor = BuiltForNumberSettings();
    if (locale.language() == QLocale::C)
        return builtFor;
    const QString group = locale.groupSeparator();
    TNumberSettings settings;
    settings.DecimalSeparator = AsciiOr(locale.decimalPoint(), builtFor.DecimalSeparator);
    settings.ThousandSeparator =
        IsNoBreakSpace(group) ? ' ' : AsciiOr(group, FallbackThousandSeparator(settings.DecimalSeparator));
    return settings;
}

void RefreshNumberSettings()
{
    NumberSettings() = NumberSettingsFromLocale(QLocale::system());
}
