#include "TerminalText.h"

#include <algorithm>

namespace {

bool IsControl(char c) noexcept { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

} // namespace

std::string EscapedText(std::string_view text)
{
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
            const auto byte = static_cast<unsigned char>(c);
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        }
        }
    }
    return escaped;
}
