#pragma once
// Worksheet records of exercise 01 (addition of two numbers) built the way
// the exercise builds them for printing, for the tests of the print path:
// the missing number stored as 0, exactly half of the problems with the sum
// missing in ranges 1 to 4, only sums to find with negative numbers in range
// 5, proper fractions with b x d <= 25 in range 6.
#include "platform/Locale.h"
#include "printing/PrintRecords.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <array>
#include <cmath>

namespace numlab::test {

using Exercise01Worksheet = std::array<print::TwoOperandRecord, print::WorksheetCapacity>;

inline const QStringList Exercise01Captions = {
    QStringLiteral("do 20"),           QStringLiteral("do 100"),        QStringLiteral("přes 100"),
    QStringLiteral("desetinná čísla"), QStringLiteral("záporná čísla"), QStringLiteral("zlomky"),
};

inline Exercise01Worksheet makeExercise01Worksheet(int range, int count, quint32 seed)
{
    QRandomGenerator random(seed);
    auto draw = [&](int n) { return static_cast<int>(random.bounded(n)); };
    // One number of the range, as a template of the data file would make it.
    auto number = [&]() -> double {
        switch (range) {
        case 1: return draw(18) + 1;
        case 2: return draw(99) + 1;
        case 3: return (draw(9) + 1) * 100 + draw(100);
        case 4: return (draw(99) + 1) / 10.0 + (draw(9) + 1);
        default: return draw(90) + 10;
        }
    };
    auto fits = [&](double sum) { return range == 1 ? sum < 20 : range == 2 ? sum < 100 : true; };

    Exercise01Worksheet sheet{};
    if (range == 6) {
        for (int i = 0; i < count; ++i) {
            int b = 0, d = 0;
            do {
                b = draw(15) + 2;
                d = draw(15) + 2;
            } while (b * d > 25);
            sheet[i] = {double(draw(b - 1) + 1), double(b), double(draw(d - 1) + 1), double(d)};
        }
        return sheet;
    }
    if (range == 5) {
        for (int i = 0; i < count; ++i) {
            const double x = (draw(18) - 9 < 0 ? -1 : 1) * number();
            const double y = (draw(18) - 9 < 0 ? -1 : 1) * number();
            sheet[i] = {x, y, 0, 0};
        }
        return sheet;
    }
    // The whole worksheet is drawn again until exactly half has the sum missing.
    while (true) {
        int sums = 0;
        for (int i = 0; i < count; ++i) {
            const int form = draw(3) + 1;
            double x = 0, y = 0;
            do {
                x = number();
                y = number();
            } while (form == 1 ? !fits(x + y) : !(y - x > 0 && fits(y)));
            if (form == 1) {
                sheet[i] = {x, y, 0, 0};
                ++sums;
            } else if (form == 2) {
                sheet[i] = {x, 0, y, 0};
            } else {
                sheet[i] = {0, x, y, 0};
            }
        }
        if (sums == count / 2)
            return sheet;
        sheet = {};
    }
}

// A number as the worksheet prints it: decimal comma, negatives in brackets.
inline QString printedOperand(double value)
{
    const QString text = floatToText(value);
    return value < 0 ? QStringLiteral("(%1)").arg(text) : text;
}

} // namespace numlab::test
