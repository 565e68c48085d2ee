// Problem data files in every layout the exercises use: the first byte picks
// the layout, the rest is the file. A faulty file may only be refused with a
// data-file error; every template of a file that loads expands to a number or
// is refused the same way.
#include "FuzzInput.h"
#include "exercises/framework/ProblemData.h"
#include "base/Errors.h"
#include "base/TextFile.h"

using namespace numlab;
using namespace numlab::fuzz;

namespace {

DataFileLayout layoutFor(int choice)
{
    switch (choice) {
    case 0: return markerLayout(QStringLiteral("AB"));                               // exercises 01, 02, 04, 05
    case 1: return markerLayout(QStringLiteral("ABC"), QStringLiteral("n0,"), true); // three numbers, sections
    case 2: return markerLayout(QStringLiteral("XYZ"), QStringLiteral("n0,-"));      // exercise 08
    case 3: return comparisonLayout();                                               // exercise 14
    default: return pairLayout();                                                    // exercise 15
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    TemplateTable table(layoutFor(in.choice(5)));
    try {
        table.loadLines(splitTextLines(in.rest()), QStringLiteral("fuzz.dat"));
    } catch (const FileError&) {
        require(table.TemplateCount() == 0, "a refused file left templates behind");
        return 0;
    }
    require(table.TemplateCount() <= table.layout().tableLines, "more lines than the table holds");
    for (int line = 1; line <= table.TemplateCount(); ++line) {
        for (int t = 0; t < table.layout().templatesPerLine; ++t) {
            const QString pattern = table.templateAt(line, t);
            try {
                table.numberFrom(expandTemplate(pattern, 1, 9, QStringLiteral("0,-")));
            } catch (const FileError&) {
            }
        }
    }
    if (table.layout().sections) {
        for (int s = 1; s <= 3; ++s)
            require(table.SectionCount(s) >= 0, "negative section");
    }
    return 0;
}
