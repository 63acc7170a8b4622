#pragma once
// Reading property values from the texts of a stored window description. These texts are
// written by developers, not users, and do not follow the regional number settings.

#include <span>
#include <string_view>

/// The position of `text` among `names`. Throws EReadError "Ungültiger Eigenschaftswert"
/// when it is none of them.
std::size_t EnumeratorIndexFromName(std::string_view text, std::span<const std::string_view> names);

/// A number with a full stop as its decimal separator ("51.129"), read like decimal text.
/// Throws what DecimalTextToDouble throws.
double DoubleFromStoredText(std::string_view text);
