#pragma once
// Exercise 01's worksheet records for the tests of the print path, made by
// the exercise's own generators (not a copy of them) from a seeded random
// source, with the templates of the data pack: the same records on every run.
#include "Tables.h"
#include "exercises/ex01/Exercise01.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/ExerciseCatalogue.h"

#include <QString>

namespace numlab::test {

inline ex01::Worksheet exercise01Records(int range, int count, quint64 seed)
{
    EngineRandomSource source(seed);
    setRandomSource(&source);
    const RangeSettings* settings = ex01::info().range(range);
    const TemplateTable table = packTable(ex01::dataLayout(), settings ? settings->dataFile : QString());
    const ex01::Worksheet records = ex01::worksheetRecords(ex01::rules().generate(range, count, table));
    setRandomSource(nullptr);
    return records;
}

// A number as the worksheet prints it: decimal comma, negatives in brackets.
inline QString printedOperand(double value)
{
    const QString text = floatToText(value);
    return value < 0 ? QStringLiteral("(%1)").arg(text) : text;
}

} // namespace numlab::test
