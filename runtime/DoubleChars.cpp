/*
 * Chosen at compile time: the standard's from_chars and to_chars, or a fallback on strtod and
 * snprintf that keeps the same contract, an error code instead of an exception and the value left
 * untouched on failure.
 */
#include "DoubleChars.h"

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::errc ReadDoubleChars(const char* first, const char* last, double& value) noexcept
{
    return std::from_chars(first, last, value).ec;
}

std::to_chars_result WriteDoubleChars(char* first, char* last, double value, std::chars_format format,
                                      int precision) noexcept
{
    return std::to_chars(first, last, value, format, precision);
}

#else

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A non-zero digit before the exponent: a text that must not read as zero.
bool HasNonZeroDigit(const char* first, const char* last) noexcept
{
    // Stops at the exponent, so "0e5" is a true zero while "1e-999" has a non-zero digit.
    for (const char* c = first; c != last && *c != 'e' && *c != 'E'; ++c)
        if (*c >= '1' && *c <= '9')
            return true;
    return false;
}

} // namespace

std::errc ReadDoubleChars(const char* first, const char* last, double& value) noexcept
{
    // The callers' texts are short ("<digits>e<power>", or an amount of up to 64 characters),
    // so a terminated copy costs nothing worth avoiding.
    std::array<char, 1024> text;
    // Texts of 1024 characters or more are refused rather than cut short; the terminating NUL
    // needs the last slot.
    if (last - first >= static_cast<std::ptrdiff_t>(text.size()))
        return std::errc::invalid_argument;
    *std::copy(first, last, text.begin()) = '\0';
    char* end = nullptr;
    const double read = std::strtod(text.data(), &end);
    // Nothing consumed means the text starts with no number.
    if (end == text.data())
        return std::errc::invalid_argument;
    // strtod reports overflow as infinity and a full underflow as zero; zero from a non-zero digit
    // is reported as out of range, as from_chars does, while denormal results pass.
    if (std::isinf(read) || (read == 0 && HasNonZeroDigit(first, last)))
        return std::errc::result_out_of_range;
    value = read;
    return std::errc();
}

std::to_chars_result WriteDoubleChars(char* first, char* last, double value, std::chars_format format,
                                      int precision) noexcept
{
    // General format, and any other, uses %g.
    const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                          : format == std::chars_format::scientific ? "%.*e"
                                                                    : "%.*g";
    const int written = std::snprintf(first, static_cast<std::size_t>(last - first), pattern, precision, value);
    // snprintf returns the length it would have written; that length reaching the space means the
    // text was cut, reported as to_chars would with last.
    if (written < 0 || written >= last - first)
        return {last, std::errc::value_too_large};
    return {first + written, std::errc()};
}

#endif
