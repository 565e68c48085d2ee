/*
 * Builds the two results-table screens on a shared base. TTabulkaForm creates a back button, two
 * title pictures and ten rows of labels for each column, and fills them from the subclass's list
 * through recordCount and recordFields. loadTable sets TableFileName and calls the subclass's
 * NactiSoubor. Showing the screen refreshes the labels through FormShow, and leaving it with the
 * back button writes the list only when m_unsaved is set and results are being saved.
 * VlozNovyZaznam sets m_unsaved; NactiSoubor, UlozSoubor and setRecords clear it; keepRowOnScreen
 * leaves it as it was. Each subclass registers the first instance it constructs in its global
 * pointer.
 */
#include "TableForms.h"

#include "../controls/Pictures.h"
#include "../controls/ScreenFont.h"
#include "../platform/Bitmaps.h"
#include "base/ExerciseCatalogue.h"
#include "common/Shared.h"
#include "ResultsFolder.h"

#include <QLabel>

namespace numlab {

// Set by the first constructed instance of each class and cleared by that instance's destructor.
TTabulka1Form* Tabulka1Form = nullptr;
TTabulka2Form* Tabulka2Form = nullptr;

namespace {

// Row r has its top at 165 + 30 * (r - 1), so row 10 starts at 435 and is 20 pixels high.
const int FirstRowTop = 165;
const int RowSpacing = 30;
const int RowLabelHeight = 20;

// A cell's text in the table's face, a few pixels smaller where a long name
// needs it, and shortened at the end with "..." where even that is too wide:
// a centred text wider than its cell would lose letters at both ends.
void showFitted(QLabel* cell, const QString& text)
{
    // The face is picked between sizes 16 and 12 for the cell's width, and the same font is then
    // used to shorten the text, so both measure alike.
    const QFont font = fittingFace(text, cell->width(), 16, 12);
    cell->setFont(font);
    cell->setText(elidedAtEnd(text, font, cell->width()));
}

void setPictureOrClear(TObrazek* picture, const QString& name)
{
    // An empty name clears the picture, so a title left from an earlier table does not stay on
    // screen.
    if (name.isEmpty())
        picture->setPicture(QPixmap());
    else
        picture->loadPicture(name);
}

} // namespace

TTabulkaForm::TTabulkaForm(const QString& objectName, const QString& backgroundPicture,
                           const QList<Column>& columns, QWidget* parent)
    : Screen(objectName, parent), m_columns(columns)
{
    // DataDir is joined directly with a picture path that starts with a backslash.
    setBackgroundPicture(DataDir + backgroundPicture);

    IZpet = new TTarvoImage2Btn(this, QStringLiteral("IZpet"));
    IZpet->place(546, 5, 91, 75);
    IZpet->loadPlainAndHighlight(QStringLiteral("\\Bitmap\\Mat\\mzpet.bmp"));
    connect(IZpet, &PictureControl::clicked, this, &TTabulkaForm::IZpetClick);
    connect(IZpet, &PictureControl::mouseEnter, this, [this] { feedback::enterClickable(IZpet); });
    connect(IZpet, &PictureControl::mouseLeave, this, [] { feedback::leave(); });

    T = new TObrazek(this, QStringLiteral("T"));
    T->place(6, 6, 225, 44);
    TT = new TObrazek(this, QStringLiteral("TT"));
    TT->place(6, 50, 230, 30);

    const QFont font = screenFont(16);
    for (int r = 1; r <= ShownRows; ++r) {
        QList<QLabel*> row;
        for (const Column& column : m_columns) {
            auto* label = new QLabel(this);
            // The object name is the column's prefix plus the row number: column "Jmeno", row 3
            // gives "Jmeno3".
            label->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(column.name)).arg(r));
            label->setGeometry(column.left, FirstRowTop + RowSpacing * (r - 1), column.width, RowLabelHeight);
            // Plain text, so a name containing markup characters is shown as typed.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setFont(font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(palette);
            label->setAutoFillBackground(false);
            row.append(label);
        }
        // Column 0 holds the rank "1." to "10.". FormShow starts at column 1, so the rank is never
        // overwritten.
        row.first()->setText(QStringLiteral("%1.").arg(r));
        m_rows.append(row);
    }
}

QLabel* TTabulkaForm::rowLabel(int row, int column) const
{
    // Rows are 1-based and columns 0-based; anything out of range gives nullptr.
    if (row < 1 || row > m_rows.size() || column < 0 || column >= m_columns.size())
        return nullptr;
    return m_rows.at(row - 1).at(column);
}

void TTabulkaForm::loadTable(int exercise, int range)
{
    m_exercise = exercise;
    m_range = range;
    // For example, exercise 1 gives ResultsDir + "\P01" + range word + ".res".
    TableFileName = ResultsDir + QLatin1Char('\\') + resultsTableFileName(exercise, range);
    // m_exercise and m_range are set before the load, so they hold the new table even when
    // NactiSoubor throws FileError.
    NactiSoubor();
}

void TTabulkaForm::showTable()
{
    // An already visible screen gets no new show event, so the rows are refilled here. Otherwise
    // showScreen leads to showEvent, which calls FormShow.
    if (isVisible())
        FormShow();
    showScreen();
}

void TTabulkaForm::showEvent(QShowEvent* event)
{
    FormShow();
    Screen::showEvent(event);
}

void TTabulkaForm::FormShow()
{
    setPictureOrClear(T, exerciseTitlePicture(titleExercise()));
    setPictureOrClear(TT, rangeSubtitlePicture(titleExercise(), m_range));

    // Rows past the record count get empty fields, which clears names left from a longer list
    // shown earlier.
    const int shown = std::min(recordCount(), static_cast<int>(ShownRows));
    for (int r = 0; r < ShownRows; ++r) {
        const QStringList fields = r < shown ? recordFields(r) : QStringList();
        for (int c = 1; c < m_columns.size(); ++c)
            showFitted(m_rows[r][c], c - 1 < fields.size() ? fields.at(c - 1) : QString());
    }
}

void TTabulkaForm::IZpetClick()
{
    feedback::click();
    // Only a row added by VlozNovyZaznam is written. While results wait to be saved, the write is
    // skipped, so a list loaded earlier never overwrites rows that other computers added.
    if (m_unsaved && resultsSaved())
        UlozSoubor();
    hideScreen();
}

TTabulka1Form::TTabulka1Form(QWidget* parent)
    : TTabulkaForm(QStringLiteral("Tabulka1Form"), QStringLiteral("\\Bitmap\\Tab\\table1.bmp"),
                   {{32, 50, "Poradi"}, {91, 260, "Jmeno"}, {376, 70, "Spravne"}, {464, 70, "Spatne"},
                    {544, 70, "Znamka"}},
                   parent)
{
    // Only the first instance becomes the global; a later one leaves it unchanged.
    if (!Tabulka1Form)
        Tabulka1Form = this;
}

TTabulka1Form::~TTabulka1Form()
{
    // Cleared only when this object is the registered one.
    if (Tabulka1Form == this)
        Tabulka1Form = nullptr;
}

void TTabulka1Form::NactiSoubor()
{
    m_records = readTableFile<TableRecord>(TableFileName);
    // The list now matches the file, so leaving the table writes nothing.
    setUnsaved(false);
}

void TTabulka1Form::UlozSoubor()
{
    writeTableFile(TableFileName, m_records);
    setUnsaved(false);
}

void TTabulka1Form::setRecords(const QList<TableRecord>& records)
{
    // The records are the table as just written, so nothing is left unsaved.
    m_records = records;
    setUnsaved(false);
}

void TTabulka1Form::keepRowOnScreen(const TableRecord& row)
{
    // The pending file writes it; the back button must not write it too.
    insertRecord(m_records, row);
}

void TTabulka1Form::VlozNovyZaznam(QString name, QString right, QString wrong, QString mark)
{
    // Inserted by mark, after smaller marks and before equal ones, so the newest comes first among
    // equal marks.
    insertRecord(m_records, TableRecord{std::move(name), std::move(right), std::move(wrong), std::move(mark)});
    setUnsaved(true);
}

QStringList TTabulka1Form::recordFields(int index) const
{
    return m_records.at(index).fields();
}

TTabulka2Form::TTabulka2Form(QWidget* parent)
    : TTabulkaForm(QStringLiteral("Tabulka2Form"), QStringLiteral("\\Bitmap\\Tab\\table2.bmp"),
                   {{32, 50, "Poradi"}, {140, 260, "Jmeno"}, {430, 70, "Plocha"}, {544, 70, "Pokusy"}},
                   parent)
{
    // Registers itself the same way as TTabulka1Form, in Tabulka2Form.
    if (!Tabulka2Form)
        Tabulka2Form = this;
}

TTabulka2Form::~TTabulka2Form()
{
    if (Tabulka2Form == this)
        Tabulka2Form = nullptr;
}

void TTabulka2Form::NactiSoubor()
{
    m_records = readTableFile<PexesoTableRecord>(TableFileName);
    setUnsaved(false);
}

void TTabulka2Form::UlozSoubor()
{
    writeTableFile(TableFileName, m_records);
    setUnsaved(false);
}

void TTabulka2Form::setRecords(const QList<PexesoTableRecord>& records)
{
    m_records = records;
    setUnsaved(false);
}

void TTabulka2Form::keepRowOnScreen(const PexesoTableRecord& row)
{
    // The pending file writes it; the back button must not write it too.
    insertRecord(m_records, row);
}

void TTabulka2Form::VlozNovyZaznam(QString name, QString board, QString attempts)
{
    // Ordered by attempts: fewer attempts rank higher, and a text that is not a whole number sinks
    // to the bottom.
    insertRecord(m_records, PexesoTableRecord{std::move(name), std::move(board), std::move(attempts)});
    setUnsaved(true);
}

QStringList TTabulka2Form::recordFields(int index) const
{
    return m_records.at(index).fields();
}

} // namespace numlab
