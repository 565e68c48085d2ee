#pragma once
// The problem data files of one number range, each read into a table of its
// own. Most ranges read one file or none (RangeSettings::dataFile and
// loadRangeData in Exercise.h); exercise 13 reads two per range, one for its
// addition tables and one for its multiplication tables, and draws every
// table from the file of its kind:
//
//     RangeTables tables(markerLayout(QStringLiteral("ABCDXYZ"), QStringLiteral("n0,-")));
//     tables.load({QStringLiteral("\\Data\\P13do1.dat"), QStringLiteral("\\Data\\P13do2.dat")});
//     const TemplateTable& additions = tables.table(0);
//     const int line = additions.drawLine();
//
// The files are read once, when the screen (or the worksheet) is made: the
// tables are the same as if a file were read again before every draw.
#include "ProblemData.h"

#include <QStringList>
#include <vector>

namespace numlab {

class RangeTables {
public:
    // Every table reads its file with this layout.
    explicit RangeTables(const DataFileLayout& layout = markerLayout(QStringLiteral("AB")));

    // Reads each file (relative to DataDir, "\Data\P13do1.dat") into a table
    // of its own, in order. An empty list leaves no tables. Throws FileError
    // at the first file that cannot be read; the tables are then empty.
    void load(const QStringList& relativeFiles);
    // The same with full paths, or with lines already read (tests).
    void loadFiles(const QStringList& fullPaths);
    void loadLines(const std::vector<QStringList>& filesLines, const QStringList& fileNames);
    void clear() { m_tables.clear(); }

    int count() const { return static_cast<int>(m_tables.size()); }
    // Table 0 .. count() - 1; an index outside is a fault of the caller
    // (asserted) and gives an empty table.
    const TemplateTable& table(int index) const;

private:
    DataFileLayout m_layout;
    std::vector<TemplateTable> m_tables;
};

} // namespace numlab
