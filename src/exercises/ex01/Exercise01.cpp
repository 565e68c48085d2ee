#include "Exercise01.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "platform/Locale.h"
#include "shell/Names.h"
#include "shell/Shared.h"

#include <algorithm>

namespace numlab::ex01 {

namespace {

RangeSettings rangeSettings(int range, const char* data, const char* paper, int pageSize, ScratchPads pads)
{
    RangeSettings r;
    r.numberRange = range;
    r.dataFile = QString::fromLatin1(data);
    r.papers = twoPapers(QString::fromLatin1(paper));
    r.pages = PageRules{pageSize, 9};
    r.pads = pads;
    return r;
}

// The forms of a page under the half rule: exactly count div 2 problems
// with the sum missing, at random places, every other problem missing the
// second or the first addend with equal chances. This is the distribution
// of drawing each form with Random(3) + 1 and keeping only pages with the
// right number of sums, without generating the rejected pages.
std::vector<Missing> formsWithHalfRule(int count)
{
    std::vector<Missing> forms(static_cast<size_t>(count));
    const int half = count / 2;
    for (int k = 0; k < count; ++k)
        forms[static_cast<size_t>(k)] = k < half ? Missing::Sum : static_cast<Missing>(Random(2) + 2);
    for (int k = count - 1; k > 0; --k)
        std::swap(forms[static_cast<size_t>(k)], forms[static_cast<size_t>(Random(k + 1))]);
    return forms;
}

// Fills the record and labels of a problem from x and y by its form: form 1
// A = x, B = y; form 2 A = x, C = y; form 3 B = x, C = y.
Problem makeProblem(Missing missing, double x, double y, const QString& xText, const QString& yText)
{
    Problem p;
    p.missing = missing;
    switch (missing) {
    case Missing::Sum:
        p.record = {x, y, 0, 0};
        p.labels = {xText, yText, MissingMarker, QString()};
        break;
    case Missing::SecondAddend:
        p.record = {x, 0, y, 0};
        p.labels = {xText, MissingMarker, yText, QString()};
        break;
    case Missing::FirstAddend:
        p.record = {0, x, y, 0};
        p.labels = {MissingMarker, xText, yText, QString()};
        break;
    }
    return p;
}

// One draw from a data file: a random line, its two templates in random
// order, both expanded ("n" a digit 1 to 9).
struct Draw {
    QString xText;
    QString yText;
};

Draw drawTemplates(const TemplateTable& table)
{
    const int line = table.drawLine();
    const bool inOrder = (Random(2) + 1) % 2 == 1;
    const QString first = table.templateAt(line, inOrder ? 1 : 2);
    const QString second = table.templateAt(line, inOrder ? 2 : 1);
    Draw d;
    d.xText = expandTemplate(first);
    d.yText = expandTemplate(second);
    return d;
}

enum class TemplateRange { Do100, Pres100, Desetinna };

bool meetsConditions(TemplateRange range, Missing missing, double x, double y)
{
    if (!(x > 0 && y > 0))
        return false;
    if (range == TemplateRange::Do100 && !(x < 100 && y < 100))
        return false;
    const double result = missing == Missing::Sum ? x + y : y - x;
    if (!(result > 0))
        return false;
    return range != TemplateRange::Do100 || result < 100;
}

std::vector<Problem> generateFromTemplates(TemplateRange range, int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Problem> problems;
    problems.reserve(static_cast<size_t>(std::max(0, count)));
    for (const Missing missing : formsWithHalfRule(std::max(0, count))) {
        DrawGuard guard(table.fileName());
        while (true) {
            guard.attempt();
            const Draw d = drawTemplates(table);
            const double x = table.numberFrom(d.xText);
            const double y = table.numberFrom(d.yText);
            if (meetsConditions(range, missing, x, y)) {
                problems.push_back(makeProblem(missing, x, y, d.xText, d.yText));
                break;
            }
        }
    }
    return problems;
}

// A label shows a negative number in brackets: "(-45)".
QString signedLabel(double value, const QString& text)
{
    return value < 0 ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

} // namespace

ProblemGeometry geometry(int k, bool fractions, int missingSlot)
{
    ProblemGeometry g;
    const GridCell cell = gridCell(k, fractions ? FractionRowsPerColumn : RowsPerColumn);
    const int dx = 290 * cell.column;
    const int r = cell.row;
    const int slotX[3] = {83 + dx, 157 + dx, 231 + dx};
    if (!fractions) {
        const int y = 75 + 35 * r;
        g.mark = QRect(296 + dx, 70 + 35 * r, 32, 32);
        for (int i = 0; i < 3; ++i)
            g.labels[size_t(i)] = QRect(slotX[i], y, 50, 20);
        g.answer = QRect(slotX[std::clamp(missingSlot, 0, 2)], y, 50, 20);
        g.plusSign = QRect(133 + dx, y, 24, 20);
        g.equalsSign = QRect(207 + dx, y, 24, 20);
        return g;
    }
    const int top = 41 + 70 * r;
    const int bottom = 64 + 70 * r;
    g.mark = QRect(296 + dx, 46 + 70 * r, 32, 32);
    g.labels = {QRect(slotX[0], top, 50, 20), QRect(slotX[0], bottom, 50, 20), QRect(slotX[1], top, 50, 20),
                QRect(slotX[1], bottom, 50, 20)};
    for (int i = 0; i < 3; ++i)
        g.bars[size_t(i)] = QRect(slotX[i], 62 + 70 * r, 50, 2);
    g.answer = QRect(slotX[2], top, 50, 20);
    g.denominatorAnswer = QRect(slotX[2], bottom, 50, 20);
    g.plusSign = QRect(133 + dx, 53 + 70 * r, 24, 20);
    g.equalsSign = QRect(207 + dx, 53 + 70 * r, 24, 20);
    return g;
}

Papers papersFor(bool fractions, int shownCount)
{
    if (fractions)
        return Papers{true, true};
    return Papers{shownCount >= RowsPerColumn, shownCount >= 2 * RowsPerColumn};
}

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 1;
        const char* paper = "\\Bitmap\\Mat\\01obyc.bmp";
        const ScratchPads none = ScratchPads::None;
        e.ranges = {
            rangeSettings(1, "", paper, 20, none),
            rangeSettings(2, "\\Data\\P01do.dat", paper, 20, none),
            rangeSettings(3, "\\Data\\P01pres.dat", paper, 20, none),
            rangeSettings(4, "\\Data\\P01des.dat", paper, 20, none),
            rangeSettings(5, "\\Data\\P01zap.dat", paper, 20, none),
            rangeSettings(6, "", "\\Bitmap\\Mat\\01zl.bmp", 10, ScratchPads::Both),
        };
        return e;
    }();
    return exercise;
}

DataFileLayout dataLayout()
{
    return markerLayout(QStringLiteral("AB"), QStringLiteral("n0,"));
}

std::vector<Problem> VygenerujDo20(int count)
{
    Randomize();
    std::vector<Problem> problems;
    problems.reserve(static_cast<size_t>(std::max(0, count)));
    for (const Missing missing : formsWithHalfRule(std::max(0, count))) {
        DrawGuard guard{QString()};
        int x = 0;
        int y = 0;
        while (true) {
            guard.attempt();
            x = Random(18) + 1;
            y = Random(18) + 1;
            // Form 1: the sum stays below 20. Forms 2 and 3: the given sum y
            // is larger than the given addend x (and so below 20 too).
            if (missing == Missing::Sum ? x + y < 20 : y - x > 0)
                break;
        }
        problems.push_back(makeProblem(missing, x, y, floatToText(x), floatToText(y)));
    }
    return problems;
}

std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table)
{
    return generateFromTemplates(TemplateRange::Do100, count, table);
}

std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table)
{
    return generateFromTemplates(TemplateRange::Pres100, count, table);
}

std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table)
{
    return generateFromTemplates(TemplateRange::Desetinna, count, table);
}

std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k) {
        const int line = table.drawLine();
        const bool inOrder = (Random(2) + 1) % 2 == 1;
        QString texts[2];
        double values[2];
        for (int i = 0; i < 2; ++i) {
            const bool negative = Random(18) - 9 < 0;
            const QString pattern = table.templateAt(line, (i == 0) == inOrder ? 1 : 2);
            texts[i] = (negative ? QStringLiteral("-") : QString()) + expandTemplate(pattern);
            values[i] = table.numberFrom(texts[i]);
        }
        problems.push_back(makeProblem(Missing::Sum, values[0], values[1], signedLabel(values[0], texts[0]),
                                       signedLabel(values[1], texts[1])));
    }
    return problems;
}

std::vector<Problem> VygenerujZlomky(int count)
{
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k) {
        int b = 0;
        int d = 0;
        do {
            b = Random(15) + 2;
            d = Random(15) + 2;
        } while (b * d > 25);
        const int a = Random(b - 1) + 1;
        const int c = Random(d - 1) + 1;
        Problem p;
        p.record = {double(a), double(b), double(c), double(d)};
        p.labels = {floatToText(a), floatToText(b), floatToText(c), floatToText(d)};
        problems.push_back(p);
    }
    return problems;
}

std::vector<Problem> generate(int numberRange, int count, const TemplateTable& table)
{
    switch (numberRange) {
    case 1: return VygenerujDo20(count);
    case 2: return VygenerujDo100(count, table);
    case 3: return VygenerujPres100(count, table);
    case 4: return VygenerujDesetinna(count, table);
    case 5: return VygenerujZaporna(count, table);
    case 6: return VygenerujZlomky(count);
    default: return {};
    }
}

bool isRight(const Problem& problem, const QString& answer)
{
    const ProblemRecord& r = problem.record;
    switch (problem.missing) {
    case Missing::FirstAddend:
        return answerIsRight(answer, [&](double v) { return v + r.B - r.C; });
    case Missing::SecondAddend:
        return answerIsRight(answer, [&](double v) { return v + r.A - r.C; });
    case Missing::Sum:
        break;
    }
    return answerIsRight(answer, [&](double v) { return r.A + r.B - v; });
}

bool isFractionRight(const Problem& problem, const QString& numerator, const QString& denominator)
{
    const ProblemRecord& r = problem.record;
    return fractionAnswerIsRight(numerator, denominator, r.A / r.B + r.C / r.D);
}

Worksheet worksheetRecords(const std::vector<Problem>& problems)
{
    Worksheet sheet{};
    const size_t n = std::min(problems.size(), sheet.size());
    for (size_t k = 0; k < n; ++k)
        sheet[k] = problems[k].record;
    return sheet;
}

std::vector<Problem> generateForPrint(int numberRange, int problemCount)
{
    const RangeSettings* settings = info().range(numberRange);
    if (!settings)
        return {};
    const int count = std::clamp(problemCount, 0, MaxProblems);
    TemplateTable table(dataLayout());
    loadRangeData(table, *settings);
    return generate(numberRange, count, table);
}

} // namespace numlab::ex01
