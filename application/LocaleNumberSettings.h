#pragma once
// The number settings as the user's regional settings give them through Qt.

#include "NumberSettings.h"

#include <QLocale>

/// The separators of a locale, through NumberSettingsFromSeparators. The "C" locale, which
/// stands for no regional settings, gives the settings the program is built for.
TNumberSettings NumberSettingsFromLocale(const QLocale& locale);

/// Writes the system locale's separators into the process-wide number settings.
void RefreshNumberSettings();
