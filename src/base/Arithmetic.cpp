/*
 * Both functions compute x op y with one switch: addition, subtraction and multiplication return
 * at once, while division breaks out to the line after the switch. applyExactly also turns a zero
 * divisor, and any exception that Rational throws, into no result.
 */
#include "Arithmetic.h"

#include <exception>

namespace numlab {

// A value outside the four enumerators would also reach the division after the switch.
double apply(Operation operation, double x, double y)
{
    switch (operation) {
    case Operation::Addition: return x + y;
    case Operation::Subtraction: return x - y;
    case Operation::Multiplication: return x * y;
    case Operation::Division: break;
    }
    return x / y;
}

std::optional<Rational> applyExactly(Operation operation, const Rational& x, const Rational& y)
{
    try {
        switch (operation) {
        case Operation::Addition: return x + y;
        case Operation::Subtraction: return x - y;
        case Operation::Multiplication: return x * y;
        case Operation::Division: break;
        }
        // The divisor is checked before dividing, so Rational's division never sees a zero
        // divisor.
        if (y.isZero())
            return std::nullopt;
        return x / y;
    } catch (const std::exception&) {
        // Rational throws when a reduced part leaves 64 bits.
        return std::nullopt;
    }
}

} // namespace numlab
