#pragma once
// std::from_chars and std::to_chars for a double, where the standard library has them, and the
// C library's strtod and snprintf where it does not (the libc++ of emscripten, which lacks
// them): both exact, so the same text reads as the same double and a double writes as the same
// text on every platform. The C library's functions are only ever given texts with a full stop,
// which no locale can change there (emscripten's C library has no other).

#include <charconv>
#include <system_error>

/// As std::from_chars(first, last, value): value is written only when the result is
/// std::errc(); std::errc::result_out_of_range when the text is beyond a double (infinite, or a
/// non-zero text that reads as zero).
std::errc ReadDoubleChars(const char* first, const char* last, double& value) noexcept;

/// As std::to_chars(first, last, value, format, precision).
std::to_chars_result WriteDoubleChars(char* first, char* last, double value, std::chars_format format,
                                      int precision) noexcept;
