#pragma once
// The message catalogues compiled into the hosts of the conversion (the database extensions,
// the WebAssembly core), which cannot look for files beside a program. They hold what a host
// can show: the messages and the currencies' names, not the command line's help.

#include <string_view>

/// A language's catalogue as two lists of texts, each text ended by a NUL byte: the German
/// originals, sorted, and their translations in the same order (empty where there is none).
struct TEmbeddedCatalogue {
    std::string_view Originals;
    std::string_view Translations;
};

/// The catalogue of a language ("hr"); empty lists for German and for any other.
TEmbeddedCatalogue EmbeddedCatalogue(std::string_view language) noexcept;
