/*
 * Holds the non-template helpers of the two-operand exercises. recordFor and labelsFor place x and
 * y around the missing slot. The draw helpers build forms, fractions and template expansions from
 * Random. missingNumberIsRight and fractionResultIsRight turn box texts into verdicts. geometry
 * gives each control's rectangle for problem k, and exerciseInfo builds the range table.
 */
#include "TwoOperand.h"

#include "Answers.h"
#include "HalfRule.h"
#include "Random.h"

#include <algorithm>
#include <cmath>

namespace numlab::twooperand {

Record recordFor(int slot, double x, double y)
{
    switch (slot) {
    // Slot 0 missing with x = 5, y = 9 gives {0, 5, 9, 0}, read as "? op 5 = 9".
    case FirstSlot: return {0, x, y, 0};
    case SecondSlot: return {x, 0, y, 0};
    default: return {x, y, 0, 0};
    }
}

std::array<QString, 4> labelsFor(int slot, const QString& xText, const QString& yText)
{
    switch (slot) {
    case FirstSlot: return {MissingMarker, xText, yText, QString()};
    case SecondSlot: return {xText, MissingMarker, yText, QString()};
    default: return {xText, yText, MissingMarker, QString()};
    }
}

FractionPair drawProperFractions(int denominatorDraws, int maxProduct)
{
    FractionPair f{};
    // Denominators range over 2 to denominatorDraws + 1. With denominatorDraws 5 and maxProduct
    // 20, the pair 6 and 4 (product 24) is drawn again.
    do {
        f.b = Random(denominatorDraws) + 2;
        f.d = Random(denominatorDraws) + 2;
    } while (f.b * f.d > maxProduct);
    // Numerators are 1 to b - 1, so each fraction is proper. Because b >= 2, Random always gets at
    // least 1.
    f.a = Random(f.b - 1) + 1;
    f.c = Random(f.d - 1) + 1;
    return f;
}

bool isWholeMultiple(double value, double of)
{
    if (!std::isfinite(value) || !std::isfinite(of) || of == 0)
        return false;
    // 45 of 9 is true. 4.5 of 9 and any value of 0 are false.
    if (std::floor(value) != value || std::floor(of) != of)
        return false;
    return std::fmod(value, of) == 0;
}

bool missingNumberIsRight(Operation operation, int missingSlot, const Record& record, const QString& answer)
{
    // Rejected before the equation test because a divisor of 0 would make a op b undefined.
    if (operation == Operation::Division && missingSlot == SecondSlot) {
        const std::optional<double> v = readAnswer(answer);
        if (v && *v == 0)
            return false;
    }
    return answerIsRight(answer, [&](double v) {
        std::array<double, 3> numbers{record.A, record.B, record.C};
        numbers[size_t(std::clamp(missingSlot, 0, 2))] = v;
        // The residual (a op b) - c with the typed value in the missing slot; answerIsRight
        // decides from it whether the equation holds.
        return apply(operation, numbers[0], numbers[1]) - numbers[2];
    });
}

bool fractionResultIsRight(Operation operation, const Record& record, const QString& numerator,
                           const QString& denominator)
{
    return fractionAnswerIsRight(numerator, denominator,
                                 apply(operation, record.A / record.B, record.C / record.D));
}

std::vector<int> formsWithHalfRule(int count)
{
    std::vector<int> forms;
    for (const bool first : halfRulePlaces(count))
        forms.push_back(first ? 1 : Random(2) + 2);
    return forms;
}

std::vector<int> randomForms(int count)
{
    std::vector<int> forms;
    for (int k = 0; k < count; ++k)
        forms.push_back(Random(3) + 1);
    return forms;
}

std::vector<int> onlyForm1(int count)
{
    return std::vector<int>(size_t(std::max(0, count)), 1);
}

bool drawInOrder()
{
    // Random(2) + 1 is 1 or 2, so this is true half of the time.
    return (Random(2) + 1) % 2 == 1;
}

Draw expandLine(const TemplateTable& table, int line, bool inOrder, int xLow, int yLow)
{
    Draw d;
    d.xText = expandTemplate(table.templateAt(line, inOrder ? 1 : 2), xLow, 9);
    d.yText = expandTemplate(table.templateAt(line, inOrder ? 2 : 1), yLow, 9);
    return d;
}

Draw drawTemplates(const TemplateTable& table, Swap swap)
{
    const int line = table.drawLine();
    // With Swap::Never, Random is not called here, so a fixed-seed sequence has one draw fewer
    // than with Swap::Random.
    const bool inOrder = swap == Swap::Never || drawInOrder();
    return expandLine(table, line, inOrder);
}

QString signedExpansion(const QString& pattern, const QString& usedCharacters)
{
    // Random(18) - 9 runs from -9 to 8, negative for 9 of the 18 values.
    const bool negative = Random(18) - 9 < 0;
    return (negative ? QStringLiteral("-") : QString()) + expandTemplate(pattern, 1, 9, usedCharacters);
}

QString signedLabel(double value, const QString& text)
{
    return value < 0 ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

ProblemGeometry geometry(int k, bool fractions, int missingSlot, const SlotLayout& slotLayout)
{
    ProblemGeometry g;
    const GridCell cell = gridCell(k, fractions ? FractionRowsPerColumn : RowsPerColumn);
    const int dx = 290 * cell.column;
    const int r = cell.row;
    // The answer box always stands on a slot's usual place, 50 wide.
    const int boxX[3] = {83 + dx, 157 + dx, 231 + dx};
    auto gap = [&](int left, int right, int y) {
        const int from = slotLayout.x[size_t(left)] + slotLayout.width[size_t(left)] + dx;
        // Spans from the left label's right edge to the right label's left edge: the usual layout
        // gives x 133 to 157, 24 wide, plus the column offset.
        return QRect(from, y, slotLayout.x[size_t(right)] + dx - from, 20);
    };
    if (!fractions) {
        // Row r of column c sits at y = 75 + 35r, shifted right by 290c: row 2 of column 1 is at y
        // 145, x offset 290.
        const int y = 75 + 35 * r;
        g.mark = QRect(296 + dx, 70 + 35 * r, 32, 32);
        for (size_t i = 0; i < 3; ++i)
            g.labels[i] = QRect(slotLayout.x[i] + dx, y, slotLayout.width[i], 20);
        g.answer = QRect(boxX[std::clamp(missingSlot, 0, 2)], y, 50, 20);
        g.operatorSign = gap(0, 1, y);
        g.equalsSign = gap(1, 2, y);
        return g;
    }
    // The top row (41..60) and bottom row (64..83) leave room for the bar, which is 2 high at 62.
    const int top = 41 + 70 * r;
    const int bottom = 64 + 70 * r;
    g.mark = QRect(296 + dx, 46 + 70 * r, 32, 32);
    g.labels = {QRect(boxX[0], top, 50, 20), QRect(boxX[0], bottom, 50, 20), QRect(boxX[1], top, 50, 20),
                QRect(boxX[1], bottom, 50, 20)};
    for (size_t i = 0; i < 3; ++i)
        g.bars[i] = QRect(boxX[i], 62 + 70 * r, 50, 2);
    g.answer = QRect(boxX[2], top, 50, 20);
    g.denominatorAnswer = QRect(boxX[2], bottom, 50, 20);
    // The fractions keep the usual slotLayout: the signs stand in the usual gaps,
    // at the height of the bars.
    const SlotLayout usual;
    const int signY = 53 + 70 * r;
    auto usualGap = [&](int left, int right) {
        const int from = usual.x[size_t(left)] + usual.width[size_t(left)] + dx;
        return QRect(from, signY, usual.x[size_t(right)] + dx - from, 20);
    };
    g.operatorSign = usualGap(0, 1);
    g.equalsSign = usualGap(1, 2);
    return g;
}

Papers papersFor(bool fractions, int shownCount)
{
    if (fractions)
        return Papers{true, true};
    // The left paper shows from 10 problems and the right one from 20.
    return Papers{shownCount >= RowsPerColumn, shownCount >= 2 * RowsPerColumn};
}

ExerciseInfo exerciseInfo(int number, int firstRange,
                          print::WorksheetData (*worksheet)(int numberRange, int problemCount))
{
    // The data files drop the bound of "do100": P01do.dat.
    static const char* const dataWords[] = {"", "do", "pres", "des", "zap", ""};
    const QString nn = twoDigits(number);
    ExerciseInfo e;
    e.number = number;
    e.worksheet = worksheet;
    // dataWords is indexed by range - 1. Ranges with an empty word (1 and 6) get no data file:
    // range 3 of exercise 1 gives "\Data\P01pres.dat".
    for (int range = std::max(1, firstRange); range <= RangeCount; ++range) {
        const bool fractions = range == RangeZlomky;
        RangeSettings r;
        r.numberRange = range;
        const QLatin1String dataWord(dataWords[range - 1]);
        if (!dataWord.isEmpty())
            r.dataFile = QStringLiteral("\\Data\\P%1%2.dat").arg(nn, dataWord);
        r.papers = twoPapers(fractions ? QStringLiteral("\\Bitmap\\Mat\\01zl.bmp")
                                       : QStringLiteral("\\Bitmap\\Mat\\01obyc.bmp"));
        // A page holds two full columns: 20 problems, or 10 fractions.
        r.pages = PageRules{fractions ? 2 * FractionRowsPerColumn : 2 * RowsPerColumn, 9};
        r.pads = fractions ? ScratchPads::Both : ScratchPads::None;
        e.ranges.push_back(r);
    }
    return e;
}

} // namespace numlab::twooperand
