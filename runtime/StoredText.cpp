/*
 * Reads stored property texts. Enumerator names must match exactly and the first match wins;
 * numbers always use a full stop, whatever the regional settings say.
 */
#include "StoredText.h"

#include "DecimalText.h"
#include "Errors.h"

std::size_t EnumeratorIndexFromName(std::string_view text, std::span<const std::string_view> names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text)
            return i;
    }
    throw InvalidPropertyValueError();
}

double DoubleFromStoredText(std::string_view text) { return DecimalTextToDouble(text, '.'); }
