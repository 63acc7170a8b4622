// The user's number settings on Windows: the separators of the user's regional settings.
#include "NumberSettings.h"

#include "WideText.h"

#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// One locale item as UTF-8; empty when Windows cannot give it.
std::string UserLocaleItem(LCTYPE item)
{
    wchar_t wide[16] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, wide, 16);
    if (length <= 1)
        return {};
    return Utf8FromWide(std::wstring_view(wide, static_cast<std::size_t>(length - 1)));
}

} // namespace

TNumberSettings RegionalNumberSettings()
{
    return NumberSettingsFromSeparators(UserLocaleItem(LOCALE_SDECIMAL), UserLocaleItem(LOCALE_STHOUSAND));
}
