/*
 * Builds TemplateTables from lines given in a test or from the data pack's template lines, and
 * fills QTest data functions with one row per offered (exercise, range) pair.
 */
#include "Tables.h"

#include "Templates.h"
#include "base/ExerciseCatalogue.h"

#include <QtTest>

namespace numlab::test {

TemplateTable tableOf(const DataFileLayout& layout, const QStringList& lines, const QString& name)
{
    TemplateTable table(layout);
    table.loadLines(lines, name);
    return table;
}

TemplateTable packTable(const DataFileLayout& layout, const QString& dataFile)
{
    // A range without a data file gets an empty table of the layout.
    if (dataFile.isEmpty())
        return TemplateTable(layout);
    return tableOf(layout, datapack::templateLines(dataFile), dataFile);
}

void addOfferedRangeRows(std::initializer_list<int> exercises)
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    for (const int exercise : exercises) {
        for (int range = 1; range <= RangeCount; ++range) {
            if (rangeOffered(exercise, range))
                QTest::addRow("%02d range %d", exercise, range) << exercise << range;
        }
    }
}

} // namespace numlab::test
