/*
 * Builds the worksheets of exercises 10 and 11. A train record's start text and operation texts
 * are parsed into numbers. Each operation is applied in turn to a running long double value, and
 * every intermediate value becomes the answer box after its printed operation. A pyramid record's
 * four base numbers give the three sums above them, then two, then the top, all as key cells of a
 * four-row brick figure. Unreadable numbers, unknown signs and division by zero throw
 * WorksheetError out of the builder that printFromRecords calls.
 */
#include "TrainPyramidSheets.h"

#include "EntryPoints.h"
#include "TwoOperandSheets.h"
#include "base/Locale.h"
#include "base/ShortStringText.h"
#include "base/Signs.h"

#include <array>

namespace numlab::worksheets {

namespace {

const QString TrainTitle = QStringLiteral("Vláček");
const QString PyramidTitle = QStringLiteral("Pyramida");

// A number of a record: "12", "-7", "2,5".
long double numberOf(const QString& text)
{
    double value = 0;
    // The text is trimmed and read as a double, then widened to long double, so it carries no more
    // precision than the double.
    if (!tryTextToFloat(text.trimmed(), &value))
        throw WorksheetError("a train record holds a text that is not a number");
    return value;
}

// One operation of a train record: its sign and its operand, with or
// without brackets ("- 3", "- (-7)", "+ (7)").
struct Operation {
    QChar sign;
    long double operand = 0;
};

Operation operationOf(const QString& text)
{
    const QString t = text.trimmed();
    // A single character leaves no operand after the sign.
    if (t.size() < 2)
        throw WorksheetError("a train record holds an empty operation");
    QString operand = t.mid(1).trimmed();
    // Brackets are stripped only when both are present, so "(-7)" reads as -7.
    if (operand.startsWith(QLatin1Char('(')) && operand.endsWith(QLatin1Char(')')))
        operand = operand.mid(1, operand.size() - 2);
    // The sign is the operation's first character; the rest, trimmed, is the operand.
    return Operation{t.at(0), numberOf(operand)};
}

long double apply(long double value, const Operation& op)
{
    // Only "-", ":", ".", "+" are known; ":" divides and "." multiplies.
    switch (op.sign.unicode()) {
    case '-': return value - op.operand;
    case ':':
        if (op.operand == 0)
            throw WorksheetError("a train divides by 0");
        return value / op.operand;
    case '.': return value * op.operand;
    case '+': return value + op.operand;
    default: throw WorksheetError("a train record holds an unknown operation");
    }
}

// The operation as printed, in the signs the screen shows.
QString printedOperation(const QString& text)
{
    return signs::shownOperation(text.trimmed());
}

Problem train(const print::TrainRecord& r)
{
    const QString start = print::fromShortString(r.start);
    long double value = numberOf(start);
    Problem p;
    p.terms.append(Term::plain(start));
    // For start "12" with "- 3" and ": (3)", the boxes hold 9 and then 3; each key is the running
    // value after its operation, so an error early carries into every later box.
    for (const print::ShortString& text : r.operations) {
        const QString operation = print::fromShortString(text);
        value = apply(value, operationOf(operation));
        p.terms.append(Term::plain(printedOperation(operation)));
        p.terms.append(Term::answer(resultText(static_cast<double>(value))));
    }
    return p;
}

Problem pyramid(const print::PyramidRecord& r)
{
    const long double a = r.a, b = r.b, c = r.c, d = r.d;
    const long double ab = a + b, bc = b + c, cd = c + d;
    // Sums are taken in long double and narrowed to double only for printing.
    const auto key = [](long double v) { return Cell::answer(resultText(static_cast<double>(v))); };
    // Top brick first, each row left to right, the given base last.
    Figure f = Figure::bricks(4, {key(ab + bc + bc + cd), key(ab + bc), key(bc + cd), key(ab), key(bc), key(cd),
                                  Cell::given(resultText(r.a)), Cell::given(resultText(r.b)),
                                  Cell::given(resultText(r.c)), Cell::given(resultText(r.d))});
    Problem p;
    p.terms.append(Term::ofFigure(std::move(f)));
    return p;
}

} // namespace

Worksheet trainWorksheet(const print::TrainRecord* records, int count)
{
    Worksheet sheet;
    sheet.title = TrainTitle;
    sheet.instruction = QStringLiteral("Počítej zleva doprava a výsledek napiš do dalšího vagonu.");
    // One problem per record; `records` must hold `count` of them.
    for (int i = 0; i < count; ++i)
        sheet.problems.append(train(records[i]));
    return sheet;
}

Worksheet pyramidWorksheet(const print::PyramidRecord* records, int count)
{
    Worksheet sheet;
    sheet.title = PyramidTitle;
    sheet.instruction = QStringLiteral("Každá cihla je součtem dvou cihel pod ní.");
    for (int i = 0; i < count; ++i)
        sheet.problems.append(pyramid(records[i]));
    return sheet;
}

std::int32_t printTrains(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                         const print::ShortString* rangeCaption) noexcept
{
    return printFromRecords(problems, count, pupilName, rangeCaption, [&](int n) {
        // `problems` is taken as an array of train records; printFromRecords supplies the count n.
        return trainWorksheet(static_cast<const print::TrainRecord*>(problems), n);
    });
}

std::int32_t printPyramids(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                           const print::ShortString* rangeCaption) noexcept
{
    return printFromRecords(problems, count, pupilName, rangeCaption, [&](int n) {
        return pyramidWorksheet(static_cast<const print::PyramidRecord*>(problems), n);
    });
}

} // namespace numlab::worksheets
