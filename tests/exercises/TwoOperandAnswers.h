#pragma once
// The answers of exercises 01 (addition), 02 (subtraction), 04
// (multiplication) and 05 (division) worked out from a problem's record, for the tests: the missing
// number of a op b = c, and the result of a fraction problem in lowest terms
// with the sign on the numerator.
#include "base/PrintRecords.h"

#include <cmath>
#include <numeric>

namespace numlab::test {

// The number in slot 0, 1 or 2 of a op b = c, from the record's other two.
inline double missingNumber(int exercise, const print::TwoOperandRecord& r, int slot)
{
    switch (exercise) {
    case 1: return slot == 2 ? r.A + r.B : slot == 1 ? r.C - r.A : r.C - r.B;
    case 2: return slot == 2 ? r.A - r.B : slot == 1 ? r.A - r.C : r.B + r.C;
    case 4: return slot == 2 ? r.A * r.B : slot == 1 ? r.C / r.A : r.C / r.B;
    default: return slot == 2 ? r.A / r.B : slot == 0 ? r.B * r.C : r.A / r.C;
    }
}

struct LowestTerms {
    long long numerator;
    long long denominator;
};

// a/b op c/d in lowest terms, the sign on the numerator, 0 as 0 over 1.
inline LowestTerms fractionResult(int exercise, const print::TwoOperandRecord& r)
{
    const long long a = std::llround(r.A), b = std::llround(r.B), c = std::llround(r.C), d = std::llround(r.D);
    long long n = exercise == 1 ? a * d + c * b : exercise == 2 ? a * d - c * b : exercise == 4 ? a * c : a * d;
    long long m = exercise == 5 ? b * c : b * d;
    const long long g = std::gcd(n, m);
    n /= g;
    m /= g;
    if (m < 0) {
        n = -n;
        m = -m;
    }
    return {n, m};
}

} // namespace numlab::test
