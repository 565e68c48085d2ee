/*
 * Builds the printable worksheets of the three comparison exercises. comparisonWorksheet picks the
 * title and instruction by kind and adds one problem per record. comparisonProblem reads both
 * sides as text, works out the key with the ComparisonKeys function for that kind, and shows the
 * sides through signs::shownOperation.
 */
#include "ComparisonSheets.h"

#include "ComparisonKeys.h"
#include "base/ShortStringText.h"
#include "base/Signs.h"

namespace numlab::worksheets {

namespace {

Problem comparisonProblem(ComparisonKind kind, const print::ComparisonRecord& record)
{
    // The keys are worked out from the texts as recorded; the sheet shows
    // them with the screen's signs.
    const QString left = print::fromShortString(record.left);
    const QString right = print::fromShortString(record.right);
    // Only the shown terms are reformatted; the keys are computed from the raw left and right
    // texts.
    const Term shownLeft = Term::plain(signs::shownOperation(left));
    const Term shownRight = Term::plain(signs::shownOperation(right));
    switch (kind) {
    case ComparisonKind::Expressions:
        return {{shownLeft, Term::signBox(expressionKey(left, right)), shownRight}};
    case ComparisonKind::Units:
        // The quantities keep their "^" and "_": the sheet raises and lowers.
        return {{shownLeft, Term::signBox(quantityKey(left, right)), shownRight}};
    case ComparisonKind::Difference:
        // Difference leaves the switch for the four-term problem below, whose last box holds the
        // amount; for "=" that box stays empty.
        break;
    }
    const DifferenceKey key = differenceKey(left, right);
    return {{shownLeft, Term::signBox(key.sign), shownRight, Term::differenceBox(key.difference)}};
}

} // namespace

Worksheet comparisonWorksheet(ComparisonKind kind, const print::ComparisonRecord* records, int count)
{
    Worksheet sheet;
    switch (kind) {
    case ComparisonKind::Expressions:
        sheet.title = ExpressionComparisonTitle;
        sheet.instruction = QStringLiteral("Porovnej výrazy: do rámečku napiš znak <, > nebo =.");
        break;
    case ComparisonKind::Difference:
        sheet.title = DifferenceComparisonTitle;
        sheet.instruction = QStringLiteral("Napiš znak <, > nebo = a o kolik je jedna strana větší.");
        break;
    case ComparisonKind::Units:
        sheet.title = UnitComparisonTitle;
        sheet.instruction = QStringLiteral("Porovnej veličiny: do rámečku napiš znak <, > nebo =.");
        break;
    }
    // Records are taken in order; count is the capped number that printFromRecords passes in.
    for (int i = 0; i < count; ++i)
        sheet.problems.append(comparisonProblem(kind, records[i]));
    return sheet;
}

} // namespace numlab::worksheets
