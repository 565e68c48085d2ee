/*
 * Builds the sessions page from a SessionFilter over TeacherData's model, a row of filter
 * controls, the table, a count and two export buttons. Every control change goes through
 * applyFilter(), which pushes all filter values at once, and the filter's setters ignore values
 * that have not changed. The register's viewChanged sends the window's class spellings and period
 * to the filter, and registerChanged makes the model rename or re-sort its pupils. Added records
 * rebuild the choices only when new exercise or range texts appear. Both exports write the rows
 * shown, in their shown order.
 */
#include "SessionsPage.h"

#include "../CsvExport.h"
#include "../XlsxExport.h"
#include "RegisterState.h"
#include "SessionModel.h"
#include "TeacherData.h"
#include "base/Errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace numlab::teacher {

namespace {

// Fills a choice box with "all" and the texts of a set in its order, keeping
// the chosen text when it is still there. Item data: the text's id.
void fillTextChoice(QComboBox* box, const QString& all, const TextSet& texts)
{
    // Index 0 is the "all" entry, so only a real choice is remembered, and it is remembered by its
    // text.
    const QString chosen = box->currentIndex() > 0 ? box->currentText() : QString();
    QList<int> ids(texts.size());
    for (int i = 0; i < ids.size(); ++i)
        ids[i] = i;
    // Ids are listed in the set's rank order, while the item data keeps the id the records use.
    std::sort(ids.begin(), ids.end(), [&](int a, int b) { return texts.rank(a) < texts.rank(b); });
    // Signals are blocked during the refill, and fillChoices() calls applyFilter() once
    // afterwards.
    const QSignalBlocker block(box);
    box->clear();
    box->addItem(all, -1);
    for (int id : ids)
        box->addItem(texts.text(id).isEmpty() ? QStringLiteral("(bez názvu)") : texts.text(id), id);
    // A remembered text that no longer exists falls back to the "all" entry.
    const int at = chosen.isEmpty() ? 0 : box->findText(chosen);
    box->setCurrentIndex(at < 0 ? 0 : at);
}

} // namespace

SessionsPage::SessionsPage(TeacherData& data, QWidget* parent) : QWidget(parent), m_data(data)
{
    // The model belongs to TeacherData; this page adds only its own filter on top of it.
    m_filter = new SessionFilter(data.model(), this);

    m_pupil = new QLineEdit(this);
    m_pupil->setObjectName(QStringLiteral("filterPupil"));
    m_pupil->setPlaceholderText(QStringLiteral("Žák: část jména, i bez háčků a čárek"));
    m_pupil->setClearButtonEnabled(true);
    m_exercise = new QComboBox(this);
    m_exercise->setObjectName(QStringLiteral("filterExercise"));
    m_range = new QComboBox(this);
    m_range->setObjectName(QStringLiteral("filterRange"));
    m_useDates = new QCheckBox(QStringLiteral("Od"), this);
    m_useDates->setObjectName(QStringLiteral("filterDates"));
    // The default span is the last month up to today. Both edits stay disabled until the "Od" box
    // is checked.
    m_from = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    m_from->setObjectName(QStringLiteral("filterFrom"));
    m_to = new QDateEdit(QDate::currentDate(), this);
    m_to->setObjectName(QStringLiteral("filterTo"));
    for (QDateEdit* edit : {m_from, m_to}) {
        // Two digits for day and month: a date typed over the selected one
        // fills each part whole instead of running into the next.
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
    }
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("shownCount"));
    auto* exportButton = new QPushButton(QStringLiteral("Uložit jako CSV…"), this);
    exportButton->setObjectName(QStringLiteral("exportCsv"));
    auto* workbookButton = new QPushButton(QStringLiteral("Uložit jako sešit Excel (.xlsx)…"), this);
    workbookButton->setObjectName(QStringLiteral("exportXlsx"));

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("sessionsTable"));
    m_table->setModel(m_filter);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSortingEnabled(true);
    // The view forwards this to the filter and then to the model, so the first order is the newest
    // sessions first.
    m_table->sortByColumn(SessionModel::Date, Qt::DescendingOrder);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(true);
    // Every column fits its header and its usual content; the exercise's
    // title takes what is left, so the first window shows every column.
    const int digit = m_table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Widths are counted in digit widths per column, in the order of Column, and 0 means the
    // header alone sets the width. For example, with 7-pixel digits Pupil gets max(140, header
    // width) + 18.
    const int widths[] = {10, 5, 20, 0, 12, 0, 0, 0, 0, 0};
    QHeaderView* header = m_table->horizontalHeader();
    for (int c = 0; c < SessionModel::ColumnCount; ++c) {
        const QString title = m_filter->headerData(c, Qt::Horizontal).toString();
        m_table->setColumnWidth(c, std::max(widths[c] * digit, header->fontMetrics().horizontalAdvance(title)) + 18);
    }
    header->setStretchLastSection(false);
    // Only the exercise column stretches and takes the space that is left.
    header->setSectionResizeMode(SessionModel::Exercise, QHeaderView::Stretch);

    auto* filters = new QHBoxLayout;
    filters->addWidget(m_pupil, 2);
    filters->addWidget(m_exercise, 2);
    filters->addWidget(m_range, 1);
    filters->addWidget(m_useDates);
    filters->addWidget(m_from);
    filters->addWidget(new QLabel(QStringLiteral("do"), this));
    filters->addWidget(m_to);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_count, 1);
    bottom->addWidget(exportButton);
    bottom->addWidget(workbookButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);

    connect(m_pupil, &QLineEdit::textChanged, this, &SessionsPage::applyFilter);
    connect(m_exercise, &QComboBox::currentIndexChanged, this, &SessionsPage::applyFilter);
    connect(m_range, &QComboBox::currentIndexChanged, this, &SessionsPage::applyFilter);
    connect(m_useDates, &QCheckBox::toggled, this, [this](bool on) {
        m_from->setEnabled(on);
        m_to->setEnabled(on);
        applyFilter();
    });
    connect(m_from, &QDateEdit::dateChanged, this, &SessionsPage::applyFilter);
    connect(m_to, &QDateEdit::dateChanged, this, &SessionsPage::applyFilter);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        exportClicked(QStringLiteral("Uložit zobrazená sezení"), QStringLiteral("vysledky.csv"),
                      QStringLiteral("Tabulka CSV (*.csv)"));
    });
    connect(workbookButton, &QPushButton::clicked, this, [this] {
        exportClicked(QStringLiteral("Uložit zobrazená sezení jako sešit Excel"), QStringLiteral("vysledky.xlsx"),
                      QStringLiteral("Sešit Excel (*.xlsx)"));
    });
    // The count follows inserted rows, layout changes and resets of the filter.
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, &SessionsPage::updateCount);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, &SessionsPage::updateCount);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &SessionsPage::updateCount);
    connect(&data, &TeacherData::folderOpened, this, &SessionsPage::fillChoices);
    connect(&data, &TeacherData::recordsAdded, this, [this] {
        const SessionData& d = m_data.data();
        // Each choice box holds one item per text plus "all". For example, three exercises give 4
        // items, and a fourth exercise in the data makes the counts differ, so the boxes are
        // refilled.
        if (m_exercise->count() != d.exercises.size() + 1 || m_range->count() != d.ranges.size() + 1)
            fillChoices();
        updateCount();
    });
    // The window's class and period; names folded as the register says.
    data.model()->setRegister(&data.registry());
    connect(&data.registry(), &RegisterState::viewChanged, this, [this] {
        const RegisterState& reg = m_data.registry();
        // The class and the period come from the window's scope, not from this page's own
        // controls.
        m_filter->setSpellings(reg.spellingsInScope());
        m_filter->setPeriod(reg.scope().span);
        updateCount();
    });
    connect(&data.registry(), &RegisterState::registerChanged, data.model(), &SessionModel::pupilsRenamed);
    // The first fill also applies the filter, so the table and count are right from the start.
    fillChoices();
    updateCount();
}

void SessionsPage::fillChoices()
{
    const SessionData& d = m_data.data();
    fillTextChoice(m_exercise, QStringLiteral("Všechna cvičení"), d.exercises);
    fillTextChoice(m_range, QStringLiteral("Všechny obory čísel"), d.ranges);
    applyFilter();
}

void SessionsPage::applyFilter()
{
    m_filter->setPupilText(m_pupil->text());
    // Invalid data and the "all" item both mean -1, every exercise; the same holds for the range
    // below.
    m_filter->setExercise(m_exercise->currentData().isValid() ? m_exercise->currentData().toInt() : -1);
    m_filter->setRange(m_range->currentData().isValid() ? m_range->currentData().toInt() : -1);
    // Unchecked, both dates are invalid, which leaves the span open.
    if (m_useDates->isChecked())
        m_filter->setDates(m_from->date(), m_to->date());
    else
        m_filter->setDates({}, {});
    updateCount();
}

void SessionsPage::updateCount()
{
    m_count->setText(QStringLiteral("Zobrazeno %1 z %2 sezení")
                         .arg(m_filter->rowCount())
                         .arg(m_data.data().records.size()));
}

bool SessionsPage::exportShown(const QString& path, QString* error) const
{
    try {
        // The suffix, in any case, decides the format, and anything else is written as CSV.
        if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
            writeXlsxFile(path, m_data.data(), m_filter->shownRecords());
        else
            writeCsvFile(path, m_data.data(), m_filter->shownRecords());
        return true;
    } catch (const NumlabError& e) {
        if (error)
            *error = e.message();
        return false;
    }
}

void SessionsPage::exportClicked(const QString& title, const QString& name, const QString& filter)
{
    QString path = QFileDialog::getSaveFileName(this, title, name, filter);
    if (path.isEmpty())
        return;
    // The suffix comes from the suggested name. For example, "vysledky.xlsx" gives ".xlsx", so a
    // typed "znamky" is saved as "znamky.xlsx".
    const QString suffix = name.mid(name.lastIndexOf(QLatin1Char('.')));
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    QString error;
    if (!exportShown(path, &error))
        QMessageBox::warning(this, QStringLiteral("Výsledky žáků"), error);
}

QWidget* createSessionsPage(TeacherData& data, QWidget* parent)
{
    return new SessionsPage(data, parent);
}

} // namespace numlab::teacher
