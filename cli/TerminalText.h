#pragma once
// Texts from the input shown in messages: a field may hold line breaks and terminal escape
// sequences, which must not reach the terminal as they are.

#include <string>
#include <string_view>

/// The text with every control character written as an escape: \n, \r, \t, else \xHH.
/// Everything else, UTF-8 included, stays as it is.
std::string EscapedText(std::string_view text);
