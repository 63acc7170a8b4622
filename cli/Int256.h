#pragma once
// Unsigned 256-bit integers for the few exact conversions whose intermediate values outgrow 128
// bits: an 18-digit amount lifted to 18 euro decimals, or such a euro amount times an 18-digit
// rate. Only what those need, and slow on purpose: the common amounts never come here.

#include "Int128.h"

#include <optional>

struct TUInt256 {
    TUInt128 High = 0;
    TUInt128 Low = 0;

    constexpr TUInt256() noexcept = default;
    constexpr TUInt256(TUInt128 low) noexcept : Low(low) {} // NOLINT: widening, like the built-in types
    constexpr TUInt256(TUInt128 high, TUInt128 low) noexcept : High(high), Low(low) {}

    constexpr bool FitsIn128() const noexcept { return High == 0; }
    constexpr bool IsZero() const noexcept { return High == 0 && Low == 0; }

    friend constexpr bool operator==(const TUInt256&, const TUInt256&) noexcept = default;
    friend constexpr bool operator<(const TUInt256& a, const TUInt256& b) noexcept
    {
        return a.High != b.High ? a.High < b.High : a.Low < b.Low;
    }
    friend constexpr bool operator>=(const TUInt256& a, const TUInt256& b) noexcept { return !(a < b); }
    friend constexpr TUInt256 operator+(const TUInt256& a, const TUInt256& b) noexcept
    {
        const TUInt128 low = a.Low + b.Low;
        return {a.High + b.High + (low < a.Low ? 1 : 0), low};
    }
    friend constexpr TUInt256 operator-(const TUInt256& a, const TUInt256& b) noexcept
    {
        return {a.High - b.High - (a.Low < b.Low ? 1 : 0), a.Low - b.Low};
    }
};

/// left × right, which always fits.
constexpr TUInt256 WideProduct(TUInt128 left, TUInt128 right) noexcept
{
    constexpr TUInt128 kHalf = ~std::uint64_t(0);
    const TUInt128 a0 = left & kHalf, a1 = left >> 64, b0 = right & kHalf, b1 = right >> 64;
    const TUInt128 low = a0 * b0;
    const TUInt128 middle1 = a1 * b0 + (low >> 64);
    const TUInt128 middle2 = a0 * b1 + (middle1 & kHalf);
    return {a1 * b1 + (middle1 >> 64) + (middle2 >> 64), (middle2 << 64) | (low & kHalf)};
}

/// value × 10^exponent (exponent ≥ 0), or nothing when it does not fit.
constexpr std::optional<TUInt256> CheckedScale(TUInt256 value, int exponent) noexcept
{
    for (; exponent > 0 && !value.IsZero(); --exponent) {
        const TUInt256 low = WideProduct(value.Low, 10);
        const TUInt256 high = WideProduct(value.High, 10);
        if (!high.FitsIn128() || high.Low > ~TUInt128(0) - low.High)
            return std::nullopt;
        value = {high.Low + low.High, low.Low};
    }
    return value;
}

/// numerator / denominator and its remainder, for denominator > 0.
struct TWideDivision {
    TUInt256 Quotient;
    TUInt256 Remainder;
};

constexpr TWideDivision WideDivide(TUInt256 numerator, TUInt256 denominator) noexcept
{
    if (numerator.FitsIn128() && denominator.FitsIn128())
        return {numerator.Low / denominator.Low, numerator.Low % denominator.Low};
    // Long division a bit at a time: the remainder stays below the denominator, so doubling it
    // can carry out of 256 bits only when the denominator itself is that large.
    TWideDivision result;
    for (int bit = 255; bit >= 0; --bit) {
        const bool carry = (result.Remainder.High >> 127) != 0;
        result.Remainder = {(result.Remainder.High << 1) | (result.Remainder.Low >> 127), result.Remainder.Low << 1};
        const TUInt128 word = bit >= 128 ? numerator.High : numerator.Low;
        result.Remainder.Low |= (word >> (bit % 128)) & 1;
        if (carry || result.Remainder >= denominator) {
            result.Remainder = result.Remainder - denominator;
            if (bit >= 128)
                result.Quotient.High |= TUInt128(1) << (bit - 128);
            else
                result.Quotient.Low |= TUInt128(1) << bit;
        }
    }
    return result;
}

/// The number of decimal digits of value (1 for 0).
constexpr int DecimalDigitCount(TUInt256 value) noexcept
{
    int count = 0;
    for (; !value.FitsIn128(); ++count)
        value = WideDivide(value, TUInt128(10)).Quotient;
    return count + DecimalDigitCount(value.Low);
}
