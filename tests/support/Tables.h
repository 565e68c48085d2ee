#pragma once
// Problem data tables and (exercise, range) rows, as the tests of every
// exercise read them.
#include "exercises/framework/ProblemData.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace numlab::test {

// A table of the layout from template lines written out in the test; name
// is the file name its errors give.
TemplateTable tableOf(const DataFileLayout& layout, const QStringList& lines,
                      const QString& name = QStringLiteral("Ptest.dat"));

// The data pack's own file of a range ("\Data\P07do.dat", as the exercise's
// RangeSettings names it) in a table of the layout, as numlab-datapack
// writes it; an empty table for a range without a file.
TemplateTable packTable(const DataFileLayout& layout, const QString& dataFile);

// The two columns "exercise" and "range" (int) of a data function, and one
// row "NN range R" for every range the catalogue offers of each exercise,
// in the order given.
void addOfferedRangeRows(std::initializer_list<int> exercises);

} // namespace numlab::test
