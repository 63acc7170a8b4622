// The user's number settings in WebAssembly (emscripten): its C library knows no locale but
// "C", and a page has no regional settings to ask, so the settings are the ones the program is
// built for; a host that knows better sets its own.
#include "NumberSettings.h"

std::string_view ChosenNumericLocale(const TEnvironmentLookup& lookup) { return ChosenLocale(lookup, "LC_NUMERIC"); }

TNumberSettings NumberSettingsOfLocale(std::string_view) { return BuiltForNumberSettings(); }

TNumberSettings RegionalNumberSettings() { return BuiltForNumberSettings(); }
