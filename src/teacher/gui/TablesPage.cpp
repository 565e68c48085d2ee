/*
 * Lists the results-table files found in the open folder for every exercise and range pair, and
 * shows the first ShownRows rows of the chosen one. refresh() rebuilds the list, keeps the chosen
 * entry by its text and then calls showTable(). showTable() picks its columns from the file name,
 * reads the file and fills the item model, and any read failure shows only a message. Files whose
 * name starts with "P15" are read as pexeso tables with their own columns.
 */
#include "TablesPage.h"

#include "TeacherData.h"
#include "base/Errors.h"
#include "base/Paths.h"
#include "results/ResultsTable.h"
#include "base/ExerciseCatalogue.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace numlab::teacher {

namespace {

// The message in showTable() calls these the ten best, so the count and that text go together.
constexpr int ShownRows = 10;

} // namespace

TablesPage::TablesPage(TeacherData& data, QWidget* parent) : LivePage(data, parent)
{
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("tableChoice"));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("tableMessage"));
    m_rows = new QStandardItemModel(this);
    m_table = figureTable(m_rows, QStringLiteral("resultsTable"), this);
    m_table->setSortingEnabled(false);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tabulka:"), this));
    top->addWidget(m_choice, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_message);
    layout->addWidget(m_table, 1);
    connect(m_choice, &QComboBox::currentIndexChanged, this, &TablesPage::showTable);
}

void TablesPage::refresh()
{
    // The choice is remembered by its visible text, because the list is cleared and built anew.
    const QString chosen = m_choice->currentText();
    {
        const QSignalBlocker block(m_choice);
        m_choice->clear();
        const QString folder = m_data.folder();
        // With no folder open the loop never runs, and the list stays empty.
        for (int exercise = 1; exercise <= ExerciseCount && !folder.isEmpty(); ++exercise) {
            for (int range = 1; range <= RangeCount; ++range) {
                // An entry is listed only when the path returned points at an existing file; the
                // item data holds that path.
                const QString path = findIgnoringCase(folder, resultsTableFileName(exercise, range));
                if (QFileInfo(path).isFile())
                    m_choice->addItem(QStringLiteral("%1 %2 – %3")
                                          .arg(twoDigits(exercise), exerciseTitle(exercise), rangeCaption(range)),
                                      path);
            }
        }
        const int at = m_choice->findText(chosen);
        m_choice->setCurrentIndex(at >= 0 ? at : 0);
    }
    // The blocker kept currentIndexChanged from firing, so the table is shown here explicitly.
    showTable();
}

void TablesPage::showTable()
{
    // clear() also removes the header labels, which is why they are set again below.
    m_rows->clear();
    const QString path = m_choice->currentData().toString();
    // With an empty list, currentData() is invalid and gives an empty path.
    if (path.isEmpty()) {
        m_message->setText(QStringLiteral("Ve složce nejsou žádné tabulky výsledků."));
        return;
    }
    // The pexeso check is made on the file name alone, ignoring case.
    const bool pexeso = QFileInfo(path).fileName().startsWith(QStringLiteral("P15"), Qt::CaseInsensitive);
    QStringList header{QStringLiteral("Pořadí"), QStringLiteral("Jméno")};
    header << (pexeso ? QStringList{QStringLiteral("Hrací plocha"), QStringLiteral("Pokusy")}
                      : QStringList{QStringLiteral("Správně"), QStringLiteral("Chybně"), QStringLiteral("Známka")});
    m_rows->setHorizontalHeaderLabels(header);
    try {
        QList<QStringList> rows;
        int total = 0;
        if (pexeso) {
            // Every row is read so the total can be counted, but only the first ShownRows rows are
            // put into the table.
            const QList<PexesoTableRecord> records = readTableFile<PexesoTableRecord>(path);
            total = int(records.size());
            for (const PexesoTableRecord& r : records.mid(0, ShownRows))
                rows << r.fields();
        } else {
            const QList<TableRecord> records = readTableFile<TableRecord>(path);
            total = int(records.size());
            for (const TableRecord& r : records.mid(0, ShownRows))
                rows << r.fields();
        }
        for (int i = 0; i < rows.size(); ++i) {
            // The first column is the place, for example "3." for the third row, with the number i
            // + 1 passed as its second value.
            QList<QStandardItem*> items{figureItem(QStringLiteral("%1.").arg(i + 1), i + 1, true)};
            for (qsizetype f = 0; f < rows.at(i).size(); ++f)
                items << figureItem(rows.at(i).at(f), rows.at(i).at(f), f > 0);
            m_rows->appendRow(items);
        }
        fitColumns(m_table, 1);
        // A table longer than ShownRows says how many rows it holds in all; otherwise the message
        // gives the plain count.
        m_message->setText(total > ShownRows ? QStringLiteral("Deset nejlepších z %1 řádků.").arg(total)
                                             : QStringLiteral("Řádků v tabulce: %1").arg(total));
    } catch (const NumlabError&) {
        // Rows are added only after the whole file has been read, so a failed read leaves just the
        // header.
        m_message->setText(QStringLiteral("Tabulku %1 nelze přečíst.").arg(path));
    }
}

QWidget* createTablesPage(TeacherData& data, QWidget* parent)
{
    return new TablesPage(data, parent);
}

} // namespace numlab::teacher
