/*
 * Checks CheckedDivide and CheckedMultiply against a table. Each row gives the operation, the
 * operands and the expected outcome: either an exact result or an exception type together with its
 * German message. A separate test shows that a quiet NaN operand passes through without raising,
 * even with a zero or infinite partner.
 */
#include "CheckedArithmetic.h"
#include "Errors.h"
#include "ThrowsWithMessage.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// The exception cases line up with the IEEE signals: division by zero, invalid operation and
// overflow. Underflow gets no case, because it raises nothing.
enum class TOutcome { Result, ZeroDivide, InvalidOp, Overflow };

struct TArithmeticCase {
    const char* Operation;
    double Left;
    double Right;
    TOutcome Outcome;
    // Read only when Outcome is Result; the other rows carry 0 as a filler.
    double Result;
};

double Apply(const TArithmeticCase& row)
{
    // Only the first character is looked at: "/" divides and any other operation text multiplies.
    return row.Operation[0] == '/' ? CheckedDivide(row.Left, row.Right) : CheckedMultiply(row.Left, row.Right);
}

// Lets googletest name a failing row by its expression, such as "1 / 0", instead of its raw bytes.
void PrintTo(const TArithmeticCase& row, std::ostream* os)
{
    *os << row.Left << " " << row.Operation << " " << row.Right;
}

class CheckedArithmetic : public testing::TestWithParam<TArithmeticCase> {};

TEST_P(CheckedArithmetic, RaisesWhereIeeeWouldSignal)
{
    const TArithmeticCase& row = GetParam();
    switch (row.Outcome) {
    case TOutcome::Result:
        // Exact equality. The first row's expected value comes from plain division, so the checked
        // version must give the bit-identical quotient.
        EXPECT_EQ(Apply(row), row.Result);
        break;
    case TOutcome::ZeroDivide:
        EXPECT_THROW_MSG(Apply(row), EZeroDivide, "Gleitkommadivision durch Null");
        break;
    case TOutcome::InvalidOp:
        EXPECT_THROW_MSG(Apply(row), EInvalidOp, "Ungültige Gleitkommaoperation");
        break;
    case TOutcome::Overflow:
        EXPECT_THROW_MSG(Apply(row), EOverflow, "Gleitkommaüberlauf");
        break;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CheckedArithmetic, CheckedArithmetic, testing::Values(
    //              op   left     right    outcome               result
    TArithmeticCase{"/", 100.0,   1.95583, TOutcome::Result,     100.0 / 1.95583},
    TArithmeticCase{"/", 1.0,     0.0,     TOutcome::ZeroDivide, 0},
    TArithmeticCase{"/", -1.0,    -0.0,    TOutcome::ZeroDivide, 0},
    TArithmeticCase{"/", 0.0,     0.0,     TOutcome::InvalidOp,  0},
    TArithmeticCase{"/", kInf,    -kInf,   TOutcome::InvalidOp,  0},
    TArithmeticCase{"/", kMax,    0.5,     TOutcome::Overflow,   0},
    TArithmeticCase{"/", kInf,    0.0,     TOutcome::Result,     kInf}, // no finite operand overflowed
    TArithmeticCase{"/", 1.0,     kInf,    TOutcome::Result,     0.0},
    TArithmeticCase{"/", kTiny,   2.0,     TOutcome::Result,     0.0},  // underflow stays quiet
    TArithmeticCase{"*", 2.0,     3.0,     TOutcome::Result,     6.0},
    TArithmeticCase{"*", 0.0,     kInf,    TOutcome::InvalidOp,  0},
    TArithmeticCase{"*", -kInf,   0.0,     TOutcome::InvalidOp,  0},
    TArithmeticCase{"*", kMax,    2.0,     TOutcome::Overflow,   0},
    TArithmeticCase{"*", -kMax,   kMax,    TOutcome::Overflow,   0},
    TArithmeticCase{"*", kInf,    2.0,     TOutcome::Result,     kInf},
    TArithmeticCase{"*", kTiny,   0.5,     TOutcome::Result,     0.0}
));
// clang-format on

TEST(CheckedArithmeticNaN, QuietNaNPassesThroughWithoutError)
{
    // A finite number divided by zero raises, but NaN divided by zero gives NaN without an error.
    EXPECT_TRUE(std::isnan(CheckedDivide(std::nan(""), 0.0)));
    EXPECT_TRUE(std::isnan(CheckedMultiply(std::nan(""), kInf)));
}

} // namespace
