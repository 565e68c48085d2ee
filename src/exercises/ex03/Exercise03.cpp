/*
 * Generates, checks and prints exercise 03's rows of three numbers. In ranges 2 to 4, each problem
 * draws its pattern once, then calls drawFromTemplates under a fresh DrawGuard until a draw meets
 * the range's conditions. Range 5 adds three random signed integers, and range 6 pairs a random
 * pattern with a random denominator triple. Problem::value joins the record's numbers through
 * patternValue, and isRight and isFractionRight judge the pupil's text against it. The print path
 * runs checkTemplates before generate, then worksheetRecords fills the fixed arrays the print
 * library reads.
 */
#include "Exercise03.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/ExerciseCatalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numlab::ex03 {

namespace {

RangeSettings rangeSettings(int range, const char* data, const char* paper)
{
    RangeSettings r;
    r.numberRange = range;
    r.dataFile = QString::fromLatin1(data);
    // One sheet behind the column of rows, hidden until the page shows.
    r.papers = {PaperSheet{QRect(166, 104, 302, 347), QString::fromLatin1(paper), false}};
    // Range 2 gets PageRules{10, 9} and range 6 PageRules{5, 4}.
    const int size = pageSize(range);
    // The session ends when less than a full page remains.
    r.pages = PageRules{size, size - 1};
    // The fraction range has the left scratch pad only.
    r.pads = range == RangeZlomky ? ScratchPads::LeftOnly : ScratchPads::None;
    return r;
}

// A number as a slot shows it: negative numbers in brackets, "(-7)".
QString slotText(double value, const QString& text)
{
    // Example: -7 with text "-7" shows "(-7)"; 0 and positive numbers pass unchanged.
    return value < 0 ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

enum class TemplateRange { Do100, Pres100 };

// Ranges 2 to 4: every number and the value above 0; range 2 also below
// 100. The value goes through Multi, so that 0,1 + 0,2 - 0,3 (5,6e-17 in
// doubles) counts as the 0 it is.
bool meetsConditions(TemplateRange range, int pattern, double a, double b, double c)
{
    // The negated comparisons also reject a NaN value.
    for (const double x : {a, b, c}) {
        if (!(x > 0))
            return false;
        if (range == TemplateRange::Do100 && !(x < 100))
            return false;
    }
    const double value = Multi(patternValue(pattern, a, b, c));
    if (!(value > 0))
        return false;
    // Only range 2 caps the value. Example: pattern 1 with 50, 30, 25 gives 105, rejected up to
    // 100 but kept over 100; pattern 4 with the same numbers gives -5, rejected in both.
    return range != TemplateRange::Do100 || value < 100;
}

std::vector<Problem> generateFromTemplates(int numberRange, int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Problem> problems;
    // max keeps a negative count from turning into a huge size_t.
    problems.reserve(static_cast<size_t>(std::max(0, count)));
    for (int k = 0; k < count; ++k) {
        // The pattern is drawn once; redraws keep it.
        const int pattern = Random(4) + 1;
        // A new guard per problem, so the draw limit counts only this problem's draws; attempt
        // runs before every draw, the first included.
        DrawGuard guard(table.fileName());
        while (true) {
            guard.attempt();
            if (const std::optional<Problem> p = drawFromTemplates(numberRange, pattern, table)) {
                problems.push_back(*p);
                break;
            }
        }
    }
    return problems;
}

} // namespace

std::optional<Problem> drawFromTemplates(int numberRange, int pattern, const TemplateTable& table)
{
    const int line = table.drawLine();
    // A is always the first number; B and C change places at random.
    const bool swapped = Random(2) == 1;
    const QString templates[3] = {table.templateAt(line, 1), table.templateAt(line, swapped ? 3 : 2),
                                  table.templateAt(line, swapped ? 2 : 3)};
    QString texts[3];
    double values[3];
    for (int i = 0; i < 3; ++i) {
        texts[i] = expandTemplate(templates[i]);
        values[i] = table.numberFrom(texts[i]);
    }
    // Every range other than 2, the decimal range included, is judged by the over-100 conditions.
    const TemplateRange range = numberRange == RangeDo100 ? TemplateRange::Do100 : TemplateRange::Pres100;
    if (!meetsConditions(range, pattern, values[0], values[1], values[2]))
        return std::nullopt;
    Problem p;
    p.pattern = pattern;
    // The last three values stay zero and slotTexts[3] stays empty, so isFraction() is false for
    // these rows.
    p.record = {{values[0], values[1], values[2], 0, 0, 0}};
    p.slotTexts = {texts[0], texts[1], texts[2], QString(), QString(), QString()};
    return p;
}

std::array<QString, 2> operatorsOf(int pattern)
{
    const QString plus = QStringLiteral("+");
    const QString minus = QStringLiteral("-");
    switch (pattern) {
    case PlusPlus: return {plus, plus};
    case PlusMinus: return {plus, minus};
    case MinusPlus: return {minus, plus};
    case MinusMinus: return {minus, minus};
    default: return {};
    }
}

double patternValue(int pattern, double a, double b, double c)
{
    switch (pattern) {
    case PlusPlus: return a + b + c;
    case PlusMinus: return a + b - c;
    case MinusPlus: return a - b + c;
    case MinusMinus: return a - b - c;
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

double Problem::value() const
{
    // A fraction row reads its record as three numerator/denominator pairs. Example: pattern 2
    // with 1/2, 1/3, 1/4 gives 1/2 + 1/3 - 1/4 = 7/12; an integer row ignores values 3 to 5.
    const double* v = record.values;
    if (isFraction())
        return patternValue(pattern, v[0] / v[1], v[2] / v[3], v[4] / v[5]);
    return patternValue(pattern, v[0], v[1], v[2]);
}

RowGeometry geometry(int k, bool fractions)
{
    RowGeometry g;
    // Integer rows are 35 pixels apart, fraction rows 70. For k 1 the integer slots sit at y 109
    // with the mark at 104; the fraction row puts numerators at 110, denominators at 133, bars at
    // 131 and signs at 122.
    if (!fractions) {
        const int y = 35 * k + 74;
        g.mark = QRect(470, 35 * k + 69, 32, 32);
        const int slotX[3] = {181, 255, 329};
        for (int i = 0; i < 3; ++i)
            g.numberSlots[size_t(i)] = QRect(slotX[i], y, 50, 20);
        g.signs = {QRect(230, y, 24, 20), QRect(304, y, 24, 20), QRect(378, y, 24, 20)};
        // The answer box starts at 402, exactly where the "=" sign ends.
        g.answer = QRect(402, y, 50, 20);
        return g;
    }
    const int top = 70 * k + 40;
    const int bottom = 70 * k + 63;
    g.mark = QRect(470, 70 * k + 45, 32, 32);
    const int slotX[3] = {180, 254, 328};
    for (int i = 0; i < 3; ++i) {
        // Even indices take the numerators, odd indices the denominators below them.
        g.numberSlots[size_t(2 * i)] = QRect(slotX[i], top, 50, 20);
        g.numberSlots[size_t(2 * i + 1)] = QRect(slotX[i], bottom, 50, 20);
    }
    const int barX[4] = {179, 253, 327, 402};
    for (int i = 0; i < 4; ++i)
        g.bars[size_t(i)] = QRect(barX[i], 70 * k + 61, 50, 2);
    const int signY = 70 * k + 52;
    g.signs = {QRect(229, signY, 24, 20), QRect(303, signY, 24, 20), QRect(377, signY, 24, 20)};
    g.answer = QRect(402, top, 50, 20);
    g.denominatorAnswer = QRect(402, bottom, 50, 20);
    return g;
}

int pageSize(int numberRange)
{
    return numberRange == RangeZlomky ? 5 : 10;
}

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 3;
        e.worksheet = worksheetData;
        const char* paper = "\\Bitmap\\Mat\\03obyc.bmp";
        // The list holds ranges 2 to 6 in order; ranges 5 and 6 name no data file because their
        // generators take no table, and only range 6 has its own paper.
        e.ranges = {
            rangeSettings(2, "\\Data\\P03do.dat", paper),
            rangeSettings(3, "\\Data\\P03pres.dat", paper),
            rangeSettings(4, "\\Data\\P03des.dat", paper),
            rangeSettings(5, "", paper),
            rangeSettings(6, "", "\\Bitmap\\Mat\\03zl.bmp"),
        };
        return e;
    }();
    return exercise;
}

DataFileLayout dataLayout()
{
    return markerLayout(QStringLiteral("ABC"), QStringLiteral("n0,"));
}

std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table)
{
    return generateFromTemplates(RangeDo100, count, table);
}

std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table)
{
    return generateFromTemplates(RangePres100, count, table);
}

std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table)
{
    // It passes RangePres100 on, so decimal templates are judged by the over-100 conditions.
    return VygenerujPres100(count, table);
}

std::vector<Problem> VygenerujZaporna(int count)
{
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k) {
        Problem p;
        // Every row is a plain sum with no condition on its value, so zeros and negative totals
        // occur; values 3 to 5 stay zero.
        p.pattern = PlusPlus;
        for (int i = 0; i < 3; ++i) {
            // -19 to 18.
            const int x = Random(38) - 19;
            p.record.values[i] = x;
            p.slotTexts[size_t(i)] = slotText(x, floatToText(x));
        }
        problems.push_back(p);
    }
    return problems;
}

const std::vector<std::array<int, 3>>& fractionDenominators()
{
    static const std::vector<std::array<int, 3>> triples = [] {
        std::vector<std::array<int, 3>> t;
        // The bound is strict, so products reach at most 24; since the other two denominators give
        // at least 4, no denominator above 6 enters. Example: (2, 2, 6) and (2, 3, 4) make 24 and
        // stay, (2, 2, 7) makes 28 and is left out.
        for (int q1 = 2; q1 <= 16; ++q1)
            for (int q2 = 2; q2 <= 16; ++q2)
                for (int q3 = 2; q3 <= 16; ++q3)
                    if (q1 * q2 * q3 < 25)
                        t.push_back({q1, q2, q3});
        return t;
    }();
    return triples;
}

std::vector<Problem> VygenerujZlomky(int count)
{
    Randomize();
    const std::vector<std::array<int, 3>>& triples = fractionDenominators();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k) {
        Problem p;
        p.pattern = Random(4) + 1;
        // One of the denominator triples with a product below 25, each
        // equally likely: what drawing three denominators from 2 to 16 and
        // drawing again until the product is small enough gives, without
        // the hundred and fifty draws that takes on average.
        const std::array<int, 3>& q = triples[size_t(Random(int(triples.size())))];
        for (int i = 0; i < 3; ++i) {
            // Proper fractions: 1 to q - 1.
            const int numerator = Random(q[size_t(i)] - 1) + 1;
            p.record.values[2 * i] = numerator;
            p.record.values[2 * i + 1] = q[size_t(i)];
            // The filled fourth text marks the row as a fraction for isFraction().
            p.slotTexts[size_t(2 * i)] = QString::number(numerator);
            p.slotTexts[size_t(2 * i + 1)] = QString::number(q[size_t(i)]);
        }
        problems.push_back(p);
    }
    return problems;
}

void checkTemplates(int numberRange, const TemplateTable& table)
{
    // Only the template ranges have a table to check; columns 1 to 3 are the three numbers
    // drawFromTemplates reads.
    if (numberRange == RangeDo100 || numberRange == RangePres100 || numberRange == RangeDes)
        table.checkNumberTemplates(1, 3);
}

std::vector<Problem> generate(int numberRange, int count, const TemplateTable& table)
{
    switch (numberRange) {
    case RangeDo100: return VygenerujDo100(count, table);
    case RangePres100: return VygenerujPres100(count, table);
    case RangeDes: return VygenerujDesetinna(count, table);
    case RangeZap: return VygenerujZaporna(count);
    case RangeZlomky: return VygenerujZlomky(count);
    default: return {};
    }
}

bool isRight(const Problem& problem, const QString& answer)
{
    const double value = problem.value();
    // answerIsRight gets a function giving the gap between the row's value and a parsed answer,
    // not the value itself.
    return answerIsRight(answer, [value](double v) { return value - v; });
}

bool isFractionRight(const Problem& problem, const QString& numerator, const QString& denominator)
{
    return fractionAnswerIsRight(numerator, denominator, problem.value());
}

Worksheet worksheetRecords(const std::vector<Problem>& problems)
{
    Worksheet sheet;
    // Problems past the array's size are dropped; entries after the last problem keep their zeros.
    const size_t n = std::min(problems.size(), sheet.records.size());
    for (size_t k = 0; k < n; ++k) {
        sheet.records[k] = problems[k].record;
        sheet.patterns[k] = problems[k].pattern;
    }
    return sheet;
}

std::vector<Problem> generateForPrint(int numberRange, int problemCount)
{
    // The whole data file is checked before anything is drawn from it, as
    // when the exercise opens on screen.
    return generateWorksheet(info(), dataLayout(), numberRange, problemCount,
                             [](int range, int count, const TemplateTable& table) {
                                 checkTemplates(range, table);
                                 return generate(range, count, table);
                             });
}

print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    const Worksheet sheet = worksheetRecords(generateForPrint(numberRange, problemCount));
    return print::WorksheetData::of(sheet.records, print::EntryKind::WithPatterns, sheet.patterns);
}

} // namespace numlab::ex03
