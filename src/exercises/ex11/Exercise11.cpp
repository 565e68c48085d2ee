/*
 * Builds number pyramids. The generators draw four different base numbers per pyramid, from
 * data-file templates in ranges 2 and 4 and from Random in ranges 3 and 5. makePyramid turns them
 * into labels and a print record, and check compares the six boxes with expectedSums level by
 * level. geometry, paperRect and brickRect give the pixel positions the screen uses. info is built
 * once as a static; the print path passes it, dataLayout and generate to generateWorksheet.
 */
#include "Exercise11.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/PrintProblems.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/ExerciseCatalogue.h"

#include <algorithm>

namespace numlab::ex11 {

namespace {

// Ranges 3 and 5 get an empty file name; their generators use no table.
RangeSettings rangeSettings(int range, const char* data)
{
    RangeSettings r;
    r.numberRange = range;
    r.dataFile = QString::fromLatin1(data);
    // Two papers with two pyramids each, visible from the start.
    const QString paper = QStringLiteral("\\Bitmap\\Mat\\11obyc.bmp");
    r.papers = {PaperSheet{paperRect(1), paper, true}, PaperSheet{paperRect(2), paper, true}};
    r.pages = PageRules{PageSize, EndAtMost};
    return r;
}

// All six pairs are compared. On doubles, -0 and 0 count as equal.
template <typename T>
bool allDifferent(const std::array<T, BaseCount>& values)
{
    for (int i = 0; i < BaseCount; ++i) {
        for (int j = i + 1; j < BaseCount; ++j) {
            if (values[size_t(i)] == values[size_t(j)])
                return false;
        }
    }
    return true;
}

// Draws four whole numbers with draw() until they all differ.
template <typename Draw>
std::vector<Pyramid> generateFree(int count, Draw draw)
{
    Randomize();
    std::vector<Pyramid> pyramids;
    for (int k = 0; k < count; ++k) {
        // A new guard for each pyramid, with no file name because these draws use no table.
        // attempt() is called on every draw.
        DrawGuard guard{QString()};
        std::array<double, BaseCount> base{};
        do {
            guard.attempt();
            for (double& value : base)
                value = draw();
        } while (!allDifferent(base));
        pyramids.push_back(makePyramid(base));
    }
    return pyramids;
}

// The arrangements of range 4's values t1..t4 by Random(5): indexes of a, b,
// c and d.
constexpr int Arrangements[5][BaseCount] = {{2, 3, 1, 0}, {3, 0, 1, 2}, {1, 3, 0, 2}, {2, 0, 3, 1}, {0, 1, 2, 3}};

} // namespace

Pyramid makePyramid(const std::array<double, BaseCount>& base)
{
    Pyramid p;
    for (int i = 0; i < BaseCount; ++i) {
        // -0 is shown as 0.
        const double value = base[size_t(i)] == 0 ? 0.0 : base[size_t(i)];
        p.base[size_t(i)] = value;
        p.labels[size_t(i)] = floatToText(value);
    }
    p.record = {p.base[0], p.base[1], p.base[2], p.base[3]};
    return p;
}

// Sums are formed in long double to limit rounding of decimal bases. The top equals a + 3b + 3c +
// d. For base 1, 2, 3, 4 the sums are 3, 5, 7, 8, 12 and 20.
std::array<long double, BoxCount> expectedSums(const Pyramid& pyramid)
{
    const long double a = pyramid.base[0];
    const long double b = pyramid.base[1];
    const long double c = pyramid.base[2];
    const long double d = pyramid.base[3];
    const long double e1 = a + b;
    const long double e2 = b + c;
    const long double e3 = c + d;
    return {e1, e2, e3, e1 + e2, e2 + e3, e1 + e2 + e2 + e3};
}

PyramidVerdict check(const Pyramid& pyramid, const std::array<QString, BoxCount>& answers)
{
    const std::array<long double, BoxCount> expected = expectedSums(pyramid);
    // A level is right when none of its boxes is empty and every box, read
    // left to right, is right.
    const auto levelRight = [&](int first, int last) {
        for (int i = first; i <= last; ++i) {
            if (answers[size_t(i)].isEmpty())
                return false;
        }
        for (int i = first; i <= last; ++i) {
            const std::optional<double> value = readAnswer(answers[size_t(i)]);
            // An unreadable box fails the level. The difference is narrowed to double before the
            // tolerance test.
            if (!value || !isZeroAfterMulti(static_cast<double>(expected[size_t(i)] - *value)))
                return false;
        }
        return true;
    };
    PyramidVerdict v;
    const bool lowest = levelRight(0, 2);
    // Short-circuiting leaves a level unread once a lower level fails, so the marks build up from
    // the bottom. With the lowest level right and the second wrong, marks are {false, false,
    // true}.
    const bool second = lowest && levelRight(3, 4);
    const bool top = second && levelRight(5, 5);
    v.marks = {top, second, lowest};
    v.right = top;
    return v;
}

double decimalTemplateValue(const QString& pattern, int digit, const TemplateTable& table)
{
    // These two templates give fixed values whatever the digit, without calling numberFrom. In
    // other templates any character but n, 0, - and , is dropped.
    if (pattern == QStringLiteral("0,00n"))
        return 0.1;
    if (pattern == QStringLiteral("n"))
        return 0;
    QString text;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('n'))
            text += QChar(QLatin1Char('0').unicode() + digit);
        else if (c == QLatin1Char('0') || c == QLatin1Char('-') || c == QLatin1Char(','))
            text += c;
    }
    return table.numberFrom(text);
}

const ExerciseInfo& info()
{
    // The lambda runs once, on the first call.
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 11;
        e.worksheet = worksheetData;
        e.answerColour = QColor(255, 235, 181);
        e.ranges = {
            rangeSettings(2, "\\Data\\P11do.dat"),
            rangeSettings(3, ""),
            rangeSettings(4, "\\Data\\P11des.dat"),
            rangeSettings(5, ""),
        };
        return e;
    }();
    return exercise;
}

DataFileLayout dataLayout()
{
    // Markers A to D match the four templates per line, read as templateAt(line, 1 to 4).
    return markerLayout(QStringLiteral("ABCD"), QStringLiteral("n0,-"));
}

std::vector<Pyramid> VygenerujDo100(int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Pyramid> pyramids;
    for (int k = 0; k < count; ++k) {
        // The line is drawn once per pyramid, so every redraw keeps the same record and only new
        // digits are drawn.
        const int line = table.drawLine();
        DrawGuard guard(table.fileName());
        std::array<double, BaseCount> base{};
        do {
            guard.attempt();
            for (int i = 0; i < BaseCount; ++i)
                base[size_t(i)] = table.numberFrom(expandTemplate(table.templateAt(line, i + 1), 1, 9,
                                                                  QStringLiteral("0-,")));
        } while (!allDifferent(base));
        pyramids.push_back(makePyramid(base));
    }
    return pyramids;
}

std::vector<Pyramid> VygenerujPres100(int count)
{
    // Random(9) + 1 gives 1 to 9, so values run from 10 to 90.
    return generateFree(count, [] { return 10.0 * (Random(9) + 1); });
}

std::vector<Pyramid> VygenerujDesetinna(int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Pyramid> pyramids;
    for (int k = 0; k < count; ++k) {
        const int line = table.drawLine();
        DrawGuard guard(table.fileName());
        std::array<int, BaseCount> digits{};
        std::array<double, BaseCount> base{};
        do {
            guard.attempt();
            std::array<double, BaseCount> t{};
            for (int i = 0; i < BaseCount; ++i) {
                digits[size_t(i)] = Random(9) + 1;
                t[size_t(i)] = decimalTemplateValue(table.templateAt(line, i + 1), digits[size_t(i)], table);
            }
            // Random(5) picks one of the five arrangement rows. The loop repeats until both the
            // digits and the arranged values all differ.
            const int* order = Arrangements[Random(5)];
            for (int i = 0; i < BaseCount; ++i)
                base[size_t(i)] = t[size_t(order[i])];
        } while (!allDifferent(digits) || !allDifferent(base));
        pyramids.push_back(makePyramid(base));
    }
    return pyramids;
}

std::vector<Pyramid> VygenerujZaporna(int count)
{
    // Random(18) - 9 gives -9 to 8.
    return generateFree(count, [] { return double(Random(18) - 9); });
}

std::vector<Pyramid> generate(int numberRange, int count, const TemplateTable& table)
{
    switch (numberRange) {
    case RangeDo100: return VygenerujDo100(count, table);
    case RangePres100: return VygenerujPres100(count);
    case RangeDes: return VygenerujDesetinna(count, table);
    case RangeZap: return VygenerujZaporna(count);
    default: return {};
    }
}

Worksheet worksheetRecords(const std::vector<Pyramid>& pyramids)
{
    return recordsOf<ProblemRecord>(pyramids);
}

std::vector<Pyramid> generateForPrint(int numberRange, int problemCount)
{
    return generateWorksheet(info(), dataLayout(), numberRange, problemCount, generate);
}

PyramidGeometry geometry(int k)
{
    // k is clamped to 1 to 4. Pyramids 1 and 2 are in column 0 and pyramids 3 and 4 are in column
    // 1, 320 pixels to the right; odd k sits at y 190 and even k at 380. For k = 3: x = 320 and y
    // = 190.
    const int column = (std::clamp(k, 1, PageSize) - 1) / 2;
    const int x = 320 * column;
    const int y = 190 * (k % 2 == 1 ? 1 : 2);
    PyramidGeometry g;
    // Each mark is 30 pixels right of and 30 below the previous one, one beside each level from
    // the top down.
    g.marks = {QRect(221 + x, y - 54, 32, 32), QRect(251 + x, y - 24, 32, 32), QRect(281 + x, y + 6, 32, 32)};
    for (int i = 0; i < BaseCount; ++i)
        g.labels[size_t(i)] = QRect(44 + 60 * i + x, y + 43, 50, 20);
    for (int i = 0; i < 3; ++i)
        g.answers[size_t(i)] = QRect(74 + 60 * i + x, y + 13, 50, 20);
    for (int i = 0; i < 2; ++i)
        g.answers[size_t(3 + i)] = QRect(104 + 60 * i + x, y - 17, 50, 20);
    g.answers[5] = QRect(134 + x, y - 47, 50, 20);
    return g;
}

QRect paperRect(int paper)
{
    // Any paper number other than 2 gives the left paper.
    return QRect(paper == 2 ? 325 : 5, 105, 308, 352);
}

QRect brickRect(int k, int cell)
{
    const PyramidGeometry g = geometry(k);
    // Cells below 0 clamp to label a and cells above 9 to box 6. Cells 4 to 9 map to answers 0 to
    // 5.
    const QRect inner = cell < BaseCount ? g.labels[size_t(std::max(cell, 0))]
                                         : g.answers[size_t(std::min(cell - BaseCount, BoxCount - 1))];
    // 60 x 30 around the control's centre (controls are 50 x 20).
    return inner.adjusted(-5, -5, 5, 5);
}


print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    return print::WorksheetData::of(worksheetRecords(generateForPrint(numberRange, problemCount)));
}

} // namespace numlab::ex11
