#pragma once
// Unsigned 128-bit integers for the exact arithmetic: enough for 18 significant digits of an
// amount times 18 of a rate, with room for the powers of ten that line them up.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

__extension__ typedef unsigned __int128 TUInt128;

/// The largest power of ten that fits: 10^38.
constexpr int kMaxPowerOfTen = 38;

/// 10^exponent for 0 ≤ exponent ≤ kMaxPowerOfTen.
constexpr TUInt128 PowerOfTen(int exponent) noexcept
{
    TUInt128 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

/// left × right, or nothing when the product does not fit.
constexpr std::optional<TUInt128> CheckedProduct(TUInt128 left, TUInt128 right) noexcept
{
    if (left != 0 && right > ~TUInt128(0) / left)
        return std::nullopt;
    return left * right;
}

/// value × 10^exponent (exponent ≥ 0), or nothing when it does not fit.
constexpr std::optional<TUInt128> CheckedScale(TUInt128 value, int exponent) noexcept
{
    if (value == 0)
        return TUInt128(0);
    if (exponent > kMaxPowerOfTen)
        return std::nullopt;
    return CheckedProduct(value, PowerOfTen(exponent));
}

/// The number of decimal digits of value (1 for 0).
constexpr int DecimalDigitCount(TUInt128 value) noexcept
{
    int count = 1;
    for (; value > ~std::uint64_t(0); value /= 10) // 128-bit division only above 64 bits
        ++count;
    for (auto rest = static_cast<std::uint64_t>(value); rest >= 10; rest /= 10)
        ++count;
    return count;
}

/// The decimal digits of value.
inline std::string DecimalDigits(TUInt128 value)
{
    std::array<char, 40> buffer;
    std::size_t begin = buffer.size();
    // 128-bit division is a library call: split off 19 digits at a time and work in 64 bits.
    constexpr std::uint64_t kNineteenDigits = 10'000'000'000'000'000'000ULL;
    while (value > ~std::uint64_t(0)) {
        auto low = static_cast<std::uint64_t>(value % kNineteenDigits);
        value /= kNineteenDigits;
        for (int i = 0; i < 19; ++i, low /= 10)
            buffer[--begin] = static_cast<char>('0' + low % 10);
    }
    auto rest = static_cast<std::uint64_t>(value);
    do {
        buffer[--begin] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    return std::string(buffer.data() + begin, buffer.size() - begin);
}
