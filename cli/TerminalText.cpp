/*
 * Escapes control bytes in input text before it appears in messages, and estimates terminal width
 * by counting UTF-8 lead bytes.
 */
#include "TerminalText.h"

#include <algorithm>

namespace {

// Bytes 0x80 and above are not control bytes here, so UTF-8 passes through unchanged.
bool IsControl(char c) noexcept { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

} // namespace

std::string QuotedText(std::string_view text) { return "'" + EscapedText(text) + "'"; }

std::size_t DisplayWidth(std::string_view text) noexcept
{
    // For example, "€" is three bytes but one lead byte, so it counts as one column.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80; // not a continuation byte
    }));
}

std::string EscapedText(std::string_view text)
{
    // Text without control bytes is returned as it is, without the escaping loop.
    if (std::none_of(text.begin(), text.end(), IsControl))
        return std::string(text);
    constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    for (char c : text) {
        if (!IsControl(c)) {
            escaped += c;
            continue;
        }
        switch (c) {
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default: {
            // For example, the escape byte 0x1B is written as \x1b.
            const auto byte = static_cast<unsigned char>(c);
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        }
        }
    }
    return escaped;
}
