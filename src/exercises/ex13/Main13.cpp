/*
 * Builds and runs the operation-table screen. VygenerujSestavu creates each slot's controls: the
 * corner picture, the mark, seven red heading labels and twelve answer boxes. generatePage reads
 * the range's templates on first use, draws the page's tables and writes their headings into the
 * labels. isProblemRight rebuilds a slot's table from the stored headings and hands the typed
 * cells to isRight. The order in which VygenerujSestavu adds labels and boxes is the order the
 * other methods index: labels 0 to 3 are column headings, 4 to 6 row headings, and answers run row
 * by row.
 */
#include "Main13.h"

#include <algorithm>

namespace numlab::ex13 {

TMainForm13::TMainForm13(QWidget* parent)
    : ExerciseScreen(QStringLiteral("MainForm13"), info(), dataLayout(), parent), m_rangeTables(dataLayout())
{
}

TMujImage* TMainForm13::corner(int k) const
{
    // The corner picture is the slot's first extra control.
    return static_cast<TMujImage*>(problemControls(k).extras.at(0));
}

void TMainForm13::VygenerujSestavu()
{
    LabelStyle heading;
    heading.colour = QColor(255, 0, 0);
    for (int k = 1; k <= SlotCount; ++k) {
        const TableGeometry g = ex13::geometry(k);
        TMujImage* sign = addPicture(k, g.corner);
        sign->setTransparent(true);
        sign->setEnabled(false);
        sign->loadPicture(cornerPicture(k));
        TMujImage* mark = addMark(k, g.mark);
        mark->setTransparent(true);
        mark->setEnabled(false);
        // Column headings first, then row headings, matching labels 0 to 3 and 4 to 6 in
        // generatePage.
        for (const QRect& r : g.columnHeadings)
            addLabel(k, r, QString(), heading);
        for (const QRect& r : g.rowHeadings)
            addLabel(k, r, QString(), heading);
        // Row by row: answer i belongs to row i / 4 + 1 and column i % 4 + 1, the order isRight
        // reads.
        for (const QRect& r : g.cells)
            addAnswerBox(k, r);
    }
}

void TMainForm13::generatePage(int count)
{
    // The files are opened when the first page is made; one that cannot be
    // read stops the screen's creation.
    if (m_rangeTables.count() == 0)
        m_rangeTables = loadTemplates(numberRange());
    m_tables = generate(numberRange(), count, m_rangeTables);
    // On a short page, slots past the tables drawn get empty headings. For example, count 2 blanks
    // slots 3 and 4, so no earlier table stays visible.
    for (int k = 1; k <= laidOutCount(); ++k) {
        const ProblemControls& c = problemControls(k);
        const bool shown = k <= int(m_tables.size());
        for (int i = 0; i < ColumnCount; ++i)
            c.labels[size_t(i)]->setText(shown ? m_tables[size_t(k - 1)].columns[size_t(i)] : QString());
        for (int i = 0; i < RowCount; ++i)
            c.labels[size_t(ColumnCount + i)]->setText(shown ? m_tables[size_t(k - 1)].rows[size_t(i)] : QString());
    }
}

bool TMainForm13::isProblemRight(int k)
{
    if (k < 1 || k > laidOutCount())
        return false;
    // The headings as generated: the labels show them with the screen's
    // signs ("−7"), which are no typed numbers.
    if (k > int(m_tables.size()))
        return false;
    const ProblemControls& c = problemControls(k);
    Table table;
    // The kind follows the slot position, the same rule generate applies to table k.
    table.kind = kindAt(k);
    table.columns = m_tables[size_t(k - 1)].columns;
    table.rows = m_tables[size_t(k - 1)].rows;
    std::array<QString, CellCount> cells;
    for (int i = 0; i < CellCount; ++i)
        cells[size_t(i)] = c.answers[size_t(i)]->text();
    return isRight(table, cells);
}

Papers TMainForm13::papersFor(int shownCount) const
{
    // The right sheet carries tables 3 and 4.
    return Papers{true, shownCount >= 3};
}

} // namespace numlab::ex13
