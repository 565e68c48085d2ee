/*
 * Turns a chosen set of session records into an .xlsx workbook with three sheets, using
 * libxlsxwriter. writeXlsxFile copies the chosen records into a reduced SessionData and builds the
 * shared cell formats. It then has writeSessions, writePupils and writeClass each add one sheet,
 * in the order of xlsxSheetNames, so the pupil and class sheets are worked out from the same
 * records as the session sheet. The workbook is closed inside a temporary folder, and its bytes
 * are then handed to saveWholeFile, so the target is replaced only after libxlsxwriter has
 * finished without error.
 */
#include "XlsxExport.h"

#include "CsvExport.h"
#include "Statistics.h"
#include "files/SavedFile.h"
#include "base/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>

namespace numlab::teacher {

namespace {

// Column widths in characters.
constexpr double DateWidth = 11;
constexpr double TimeWidth = 7;
constexpr double NameWidth = 26;
constexpr double TitleWidth = 30;
constexpr double RangeWidth = 16;
constexpr double NumberWidth = 10;

// Cell formats are created once per workbook by writeXlsxFile and belong to that workbook, so
// these pointers are usable only until workbook_close. A null pointer in a write call means the
// default format.
struct Formats {
    lxw_format* header = nullptr;
    lxw_format* date = nullptr;
    lxw_format* time = nullptr;
    lxw_format* percent = nullptr;
    lxw_format* decimal = nullptr;
};

// libxlsxwriter takes UTF-8 C strings. The returned array must stay alive while its constData() is
// in use, which holds here because each caller uses it within one statement.
QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// Empty text leaves the cell blank instead of writing an empty string cell, so a record with no
// date or time text gets no cell at all. worksheet_write_string stores the text as it is, never as
// a formula.
void writeText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text)
{
    if (!text.isEmpty())
        worksheet_write_string(sheet, row, column, utf8(text).constData(), nullptr);
}

// Header names go in row 0 with the bold, underlined header format. A column with no entry in
// `widths` gets NumberWidth. Freezing at row 1, column 0 keeps the header in view while scrolling.
void writeHeader(lxw_worksheet* sheet, const Formats& f, const QStringList& names, const QList<double>& widths)
{
    for (int c = 0; c < names.size(); ++c) {
        worksheet_write_string(sheet, 0, lxw_col_t(c), utf8(names.at(c)).constData(), f.header);
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths.value(c, NumberWidth), nullptr);
    }
    worksheet_freeze_panes(sheet, 1, 0);
}

lxw_datetime dateOf(const QDate& d)
{
    return lxw_datetime{d.year(), d.month(), d.day(), 0, 0, 0};
}

// Writes one row per index in `rows`, in their order, starting under the header in row 1. Columns
// 0–4 hold date, time, pupil, exercise and range. Marked sessions then fill problems, right, wrong
// and mark in columns 5–8; other sessions put their attempts in column 9.
void writeSessions(lxw_workbook* book, const Formats& f, const SessionData& data, const QList<int>& rows)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, utf8(xlsxSheetNames().at(0)).constData());
    writeHeader(sheet, f, csvHeader(),
                {DateWidth, TimeWidth, NameWidth, TitleWidth, RangeWidth, NumberWidth, NumberWidth, NumberWidth,
                 NumberWidth, NumberWidth});
    lxw_row_t row = 1;
    for (const int index : rows) {
        const SessionRecord& r = data.records.at(index);
        // A record whose date could not be read keeps its date as typed, as text, so nothing shown
        // to the teacher is lost.
        if (r.date.isValid()) {
            lxw_datetime d = dateOf(r.date);
            worksheet_write_datetime(sheet, row, 0, &d, f.date);
        } else {
            writeText(sheet, row, 0, r.dateText);
        }
        // Negative minutes means no time of day is known. For example, 570 minutes gives 570 /
        // 1440 = 0.396, which the h:mm format shows as 9:30.
        if (r.minutes >= 0) {
            // A time of day alone: the fraction of a day.
            worksheet_write_number(sheet, row, 1, r.minutes / 1440.0, f.time);
        } else {
            writeText(sheet, row, 1, r.timeText);
        }
        writeText(sheet, row, 2, data.pupilName(r));
        writeText(sheet, row, 3, data.exerciseTitle(r));
        writeText(sheet, row, 4, data.rangeText(r));
        if (r.marked()) {
            worksheet_write_number(sheet, row, 5, r.problems, nullptr);
            worksheet_write_number(sheet, row, 6, r.right, nullptr);
            worksheet_write_number(sheet, row, 7, r.wrong, nullptr);
            // A mark of 0 or less is left out, so column 8 stays blank for a marked session that
            // has no mark.
            if (r.mark > 0)
                worksheet_write_number(sheet, row, 8, r.mark, nullptr);
        } else {
            worksheet_write_number(sheet, row, 9, r.attempts, nullptr);
        }
        ++row;
    }
    // The autofilter spans the header and every data row over columns 0–9. With no data rows, row
    // is still 1 and no filter is added.
    if (row > 1)
        worksheet_autofilter(sheet, 0, 0, row - 1, 9);
}

// The share right and the average mark of totals, left empty when there
// are none.
void writeTotals(lxw_worksheet* sheet, const Formats& f, lxw_row_t row, lxw_col_t column, const Totals& t)
{
    // Fills four columns starting at `column`: sessions, problems, share right and average mark.
    // Problems and share are skipped together when there were no problems, so no share of zero
    // problems is ever written.
    worksheet_write_number(sheet, row, column, t.sessions, nullptr);
    if (t.problems > 0) {
        worksheet_write_number(sheet, row, column + 1, t.problems, nullptr);
        // The % in the percent format makes Excel show the fraction times a hundred, so 0.75
        // appears as 75 %.
        worksheet_write_number(sheet, row, column + 2, t.shareRight(), f.percent);
    }
    if (t.markCount > 0)
        worksheet_write_number(sheet, row, column + 3, t.averageMark(), f.decimal);
}

// Rows cover only the pupils who have at least one of the given records, ordered by
// data.pupils.rank. Columns 1–4 come from writeTotals, and column 5 holds the date of the pupil's
// latest dated session.
void writePupils(lxw_workbook* book, const Formats& f, const SessionData& data)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, utf8(xlsxSheetNames().at(1)).constData());
    writeHeader(sheet, f,
                {QStringLiteral("Žák"), QStringLiteral("Sezení"), QStringLiteral("Příkladů"),
                 QStringLiteral("Správně"), QStringLiteral("Průměrná známka"), QStringLiteral("Poslední sezení")},
                {NameWidth, NumberWidth, NumberWidth, NumberWidth, 16, 16});
    // Pupils in Czech order; each with the date of the last session.
    QList<int> pupils;
    QList<QDate> last(data.pupils.size());
    QList<bool> present(data.pupils.size(), false);
    // One pass over the records marks which pupils appear and keeps each pupil's latest valid
    // date. For example, sessions on 3.2., 10.2. and one undated session give 10.2. An undated
    // record still makes its pupil present.
    for (const SessionRecord& r : data.records) {
        present[r.pupil] = true;
        if (r.date.isValid() && (!last[r.pupil].isValid() || r.date > last[r.pupil]))
            last[r.pupil] = r.date;
    }
    for (int id = 0; id < data.pupils.size(); ++id) {
        if (present[id])
            pupils << id;
    }
    std::sort(pupils.begin(), pupils.end(),
              [&](int a, int b) { return data.pupils.rank(a) < data.pupils.rank(b); });
    lxw_row_t row = 1;
    for (const int id : pupils) {
        writeText(sheet, row, 0, data.pupils.text(id));
        writeTotals(sheet, f, row, 1, pupilSummary(data, id).totals);
        // A pupil whose records all lack a date gets no cell in column 5.
        if (last[id].isValid()) {
            lxw_datetime d = dateOf(last[id]);
            worksheet_write_datetime(sheet, row, 5, &d, f.date);
        }
        ++row;
    }
}

// Writes one row per group from classGroups, in the order it returns them. writeTotals fills
// columns 2–5. Column 6 holds the average attempts of attempt-counted groups, column 7 the best
// value, and column 8 the trend as text.
void writeClass(lxw_workbook* book, const Formats& f, const SessionData& data)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, utf8(xlsxSheetNames().at(2)).constData());
    writeHeader(sheet, f,
                {QStringLiteral("Cvičení"), QStringLiteral("Obor čísel"), QStringLiteral("Sezení"),
                 QStringLiteral("Příkladů"), QStringLiteral("Správně"), QStringLiteral("Průměrná známka"),
                 QStringLiteral("Průměr pokusů"), QStringLiteral("Nejlepší"), QStringLiteral("Vývoj")},
                {TitleWidth, RangeWidth, NumberWidth, NumberWidth, NumberWidth, 16, 14, NumberWidth, 12});
    lxw_row_t row = 1;
    for (const GroupStats& g : classGroups(data)) {
        writeText(sheet, row, 0, data.exercises.text(g.exercise));
        writeText(sheet, row, 1, data.ranges.text(g.range));
        writeTotals(sheet, f, row, 2, g.totals);
        // Only groups counted by attempts get an average in column 6, and only when they have
        // values. The best value is written for any group that has values.
        if (g.attempts && !g.values.isEmpty())
            worksheet_write_number(sheet, row, 6, g.averageValue(), f.decimal);
        if (!g.values.isEmpty())
            worksheet_write_number(sheet, row, 7, g.best(), nullptr);
        writeText(sheet, row, 8, trendText(g.trend()));
        ++row;
    }
}

} // namespace

// The three sheet writers take their names by position 0, 1 and 2, so this list also fixes the
// order in which the sheets are added.
QStringList xlsxSheetNames()
{
    return {QStringLiteral("Sezení"), QStringLiteral("Žáci"), QStringLiteral("Třída")};
}

void writeXlsxFile(const QString& path, const SessionData& data, const QList<int>& rows)
{
    // libxlsxwriter writes a file of its own; it is made in a private
    // temporary folder and then saved over `path` whole, every write checked.
    const QTemporaryDir work;
    const QString made = work.filePath(QStringLiteral("sesit.xlsx"));
    // Without the temporary folder there is nowhere to build the workbook, so this fails before
    // libxlsxwriter is ever called.
    if (!work.isValid())
        throw FileWriteError(QStringLiteral("Sešit %1 nelze vytvořit: dočasnou složku nelze založit.").arg(path), {path});
    lxw_workbook_options options{};
    // libxlsxwriter keeps its working files in tmpdir, and this points it into the same private
    // folder. `tmp` must outlive the workbook, because the options struct only holds its pointer.
    const QByteArray tmp = QFile::encodeName(work.path());
    options.tmpdir = const_cast<char*>(tmp.constData());
    // ZIP64 lets the archive go beyond the size limits of plain ZIP when the session list is very
    // large.
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(made).constData(), &options);
    if (!book)
        throw FileWriteError(QStringLiteral("Sešit %1 nelze vytvořit.").arg(path), {path});
    Formats f;
    f.header = workbook_add_format(book);
    format_set_bold(f.header);
    format_set_bottom(f.header, LXW_BORDER_THIN);
    f.date = workbook_add_format(book);
    format_set_num_format(f.date, "d.m.yyyy");
    f.time = workbook_add_format(book);
    format_set_num_format(f.time, "h:mm");
    f.percent = workbook_add_format(book);
    format_set_num_format(f.percent, "0 %");
    f.decimal = workbook_add_format(book);
    format_set_num_format(f.decimal, "0.0");

    // The chosen records are copied, in the order of `rows`, into a copy of data that holds only
    // those records, and shownRows then runs 0, 1, 2 … over them. For example, rows {7, 2} gives
    // records 7 and 2 of data, with shownRows {0, 1}. As a result, the pupil and class sheets
    // cover only the chosen records.
    SessionData shown = data;
    shown.records.clear();
    QList<int> shownRows;
    for (const int index : rows) {
        shownRows << int(shown.records.size());
        shown.records << data.records.at(index);
    }
    writeSessions(book, f, shown, shownRows);
    writePupils(book, f, shown);
    writeClass(book, f, shown);
    // workbook_close is where the .xlsx file is actually written, so its error code is the only
    // report of a failed write. lxw_strerror supplies the reason text used in the message.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR)
        throw FileWriteError(QStringLiteral("Sešit %1 nelze vytvořit: %2.")
                                 .arg(path, QString::fromUtf8(lxw_strerror(closed))),
                             {path});
    // The finished file is read back and saved whole over `path`. The temporary folder and the
    // workbook inside it are removed when `work` goes out of scope.
    QFile file(made);
    if (!file.open(QIODevice::ReadOnly))
        throw FileWriteError(QStringLiteral("Sešit %1 nelze vytvořit.").arg(path), {path});
    const QString failure = saveWholeFile(path, file.readAll());
    if (!failure.isEmpty())
        throw FileWriteError(failure, {path});
}

} // namespace numlab::teacher
