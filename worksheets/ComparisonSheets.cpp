#include "ComparisonSheets.h"

#include "ComparisonKeys.h"
#include "printing/ShortStringText.h"

namespace numlab::worksheets {

namespace {

Problem comparisonProblem(ComparisonKind kind, const print::ComparisonRecord& record)
{
    const QString left = print::fromShortString(record.left);
    const QString right = print::fromShortString(record.right);
    switch (kind) {
    case ComparisonKind::Expressions:
        return {{Term::plain(left), Term::signBox(expressionKey(left, right)), Term::plain(right)}};
    case ComparisonKind::Units:
        // The quantities keep their "^" and "_": the sheet raises and lowers.
        return {{Term::plain(left), Term::signBox(quantityKey(left, right)), Term::plain(right)}};
    case ComparisonKind::Difference:
        break;
    }
    const DifferenceKey key = differenceKey(left, right);
    return {{Term::plain(left), Term::signBox(key.sign), Term::plain(right), Term::differenceBox(key.difference)}};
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
    for (int i = 0; i < count; ++i)
        sheet.problems.append(comparisonProblem(kind, records[i]));
    return sheet;
}

} // namespace numlab::worksheets
