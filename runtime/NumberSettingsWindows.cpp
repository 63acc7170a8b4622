// The user's number settings on Windows: the separators of the user's regional settings.
#include "NumberSettings.h"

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
    char utf8[64] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, length - 1, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
}

} // namespace

TNumberSettings RegionalNumberSettings()
{
    return NumberSettingsFromSeparators(UserLocaleItem(LOCALE_SDECIMAL), UserLocaleItem(LOCALE_STHOUSAND));
}
