/*
 * Checks operands before IEEE division and multiplication and checks results after, turning NaN or
 * an infinity that finite operands produced into exceptions.
 */
#include "CheckedArithmetic.h"

#include "Errors.h"

#include <cmath>

namespace {

void CheckOverflow(double result, double left, double right)
{
    // An infinite operand may give an infinite result without error; only finite operands reaching
    // infinity count as overflow.
    if (std::isinf(result) && std::isfinite(left) && std::isfinite(right))
        throw EOverflow();
}

} // namespace

double CheckedDivide(double dividend, double divisor)
{
    if (divisor == 0.0) {
        if (dividend == 0.0)
            throw EInvalidOp();
        if (std::isfinite(dividend))
            throw EZeroDivide();
    }
    if (std::isinf(dividend) && std::isinf(divisor))
        throw EInvalidOp();
    const double quotient = dividend / divisor;
    CheckOverflow(quotient, dividend, divisor);
    return quotient;
}

double CheckedMultiply(double left, double right)
{
    if ((left == 0.0 && std::isinf(right)) || (std::isinf(left) && right == 0.0))
        throw EInvalidOp();
    const double product = left * right;
    CheckOverflow(product, left, right);
    return product;
}
