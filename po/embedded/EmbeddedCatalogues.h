#pragma once
// The message catalogues compiled into the extensions, which a database loads from its own
// folders, far from the command line's share/locale.

#include <string_view>

/// The bytes of the .mo catalogue of a language ("hr"), or nothing.
std::string_view EmbeddedCatalogue(std::string_view language) noexcept;
