#pragma once
// Division and multiplication that raise an error where the IEEE arithmetic would signal
// division by zero, an invalid operation or overflow, instead of producing inf or NaN.
// Underflow and inexact results stay quiet: they round to a denormal, to zero, or to the
// nearest double as usual.

/// a / b. Throws EZeroDivide for finite non-zero / 0, EInvalidOp for 0 / 0 and inf / inf,
/// EOverflow when finite operands give a quotient beyond the double range.
double CheckedDivide(double dividend, double divisor);

/// a × b. Throws EInvalidOp for 0 × inf, EOverflow when finite operands give a product beyond
/// the double range.
double CheckedMultiply(double left, double right);
