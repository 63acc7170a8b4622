/*
 * Turns a Qt locale into number settings and stores the system locale's settings process-wide; the
 * C locale yields the built-for settings unchanged.
 */
#include "LocaleNumberSettings.h"

TNumberSettings NumberSettingsFromLocale(const QLocale& locale)
{
    constexpr TNumberSettings builtFor = BuiltForNumberSettings();
    if (locale.language() == QLocale::C)
        return builtFor;
    return NumberSettingsFromSeparators(locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString());
}

void RefreshNumberSettings() { NumberSettings() = NumberSettingsFromLocale(QLocale::system()); }
