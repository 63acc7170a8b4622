#pragma once
// Texts from the input shown in messages: a field may hold line breaks and terminal escape
// sequences, which must not reach the terminal as they are.

#include <string>
#include <string_view>

/// The text with every control character written as an escape: \n, \r, \t, else \xHH.
/// Everything else, UTF-8 included, stays as it is.
std::string EscapedText(std::string_view text);

/// The escaped text in single quotes, as messages quote what the user gave ('abc').
std::string QuotedText(std::string_view text);

/// The columns UTF-8 text takes on a terminal, one a character (no wide characters here).
std::size_t DisplayWidth(std::string_view text) noexcept;
