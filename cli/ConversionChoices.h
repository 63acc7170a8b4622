#pragma once
// The choices of a conversion that the command line names, apart from the currencies: which
// arithmetic computes and how the result is written.

enum class TArithmetic { Exact, Double };
enum class TResultFormat {
    Amount, ///< fixed decimals, thousands grouped ("1.936,27")
    Plain,  ///< fixed decimals, not grouped ("1936,27")
    Full    ///< the window's hint: 15 significant digits, general notation ("1936,27")
};

/// How a shown result is rounded to its last digit.
enum class TRounding {
    HalfUp,   ///< to the nearest, ties away from zero (Regulation 1103/97)
    Recipient ///< away from zero whenever the next digit is not zero: no recipient loses
};
