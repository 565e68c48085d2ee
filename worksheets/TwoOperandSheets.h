#pragma once
// Worksheets of the exercises whose records hold two operands and a result
// (print::TwoOperandRecord): exercise 01, addition of two numbers.
#include "Worksheet.h"
#include "printing/PrintRecords.h"

namespace numlab::worksheets {

inline const QString AdditionTitle = QStringLiteral("Sčítání dvou čísel");

// Ranges 1 to 5: a + b = c with the number stored as 0 missing; the pupil
// writes it into the box. Fractions: a/b + c/d = a box for the sum in lowest
// terms. `count` records are read.
Worksheet additionWorksheet(const print::TwoOperandRecord* records, int count, bool fractions);

// A number as the exercise screens show it: decimal comma, negative numbers
// in brackets, "(-45)".
QString operandText(double value);

// A result as a pupil writes it: decimal comma, no brackets, rounded to nine
// decimal places so that 0,1 + 0,2 reads 0,3.
QString resultText(double value);

} // namespace numlab::worksheets
