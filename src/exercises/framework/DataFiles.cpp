/*
 * Reads a list of problem data files into a new vector of TemplateTable, each made with the stored
 * layout. The stored tables are replaced only when every file has been read. Any failure empties
 * them and passes the exception on.
 */
#include "DataFiles.h"

#include "common/Shared.h"

namespace numlab {

RangeTables::RangeTables(const DataFileLayout& layout)
    : m_layout(layout)
{
}

void RangeTables::load(const QStringList& relativeFiles)
{
    QStringList paths;
    for (const QString& file : relativeFiles)
        paths << DataDir + file;
    loadFiles(paths);
}

void RangeTables::loadFiles(const QStringList& fullPaths)
{
    std::vector<TemplateTable> tables;
    tables.reserve(static_cast<size_t>(fullPaths.size()));
    // The tables are built locally so that a partly read list is never kept. If the second of two
    // files throws, count() is 0, not 1.
    try {
        for (const QString& path : fullPaths) {
            tables.emplace_back(m_layout);
            tables.back().NactiSoubor(path);
        }
    } catch (...) {
        m_tables.clear();
        throw;
    }
    m_tables = std::move(tables);
}

void RangeTables::loadLines(const std::vector<QStringList>& filesLines, const QStringList& fileNames)
{
    std::vector<TemplateTable> tables;
    try {
        for (size_t i = 0; i < filesLines.size(); ++i) {
            tables.emplace_back(m_layout);
            // fileNames.value gives an empty name where the name list is shorter than the list of
            // lines.
            tables.back().loadLines(filesLines[i], fileNames.value(static_cast<qsizetype>(i)));
        }
    } catch (...) {
        m_tables.clear();
        throw;
    }
    m_tables = std::move(tables);
}

const TemplateTable& RangeTables::table(int index) const
{
    Q_ASSERT(index >= 0 && index < count());
    if (index < 0 || index >= count()) {
        // The static empty table gives a valid reference in builds where Q_ASSERT does nothing.
        static const TemplateTable none;
        return none;
    }
    return m_tables[static_cast<size_t>(index)];
}

} // namespace numlab
