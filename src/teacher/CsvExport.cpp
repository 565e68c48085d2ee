/*
 * Turns session records into CSV bytes and writes them to a file. csvBytes builds a header row
 * from csvHeader, then one row per chosen record from csvFields; appendRow passes each field
 * through csvField and joins the fields. writeCsvFile saves the result through QSaveFile. Texts
 * from the log go through spreadsheetText before CSV quoting, so the formula escape sits inside
 * any quotes.
 */
#include "CsvExport.h"

#include "base/Errors.h"

#include <QSaveFile>

namespace numlab::teacher {

QStringList csvHeader()
{
    return {QStringLiteral("Datum"),    QStringLiteral("Čas"),     QStringLiteral("Žák"),
            QStringLiteral("Cvičení"),  QStringLiteral("Čísla"),   QStringLiteral("Příkladů"),
            QStringLiteral("Správně"),  QStringLiteral("Chybně"),  QStringLiteral("Známka"),
            QStringLiteral("Pokusy")};
}

QString spreadsheetText(const QString& text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

// Marked records fill the four count columns and leave Pokusy empty, and attempt records do the
// reverse, so every row has the ten columns of csvHeader. A mark of 0 (no row in the grading
// table) is written as an empty field. A date or time that could not be parsed falls back to the
// log's own text, escaped like any other log text.
QStringList csvFields(const SessionData& data, const SessionRecord& r)
{
    QStringList fields{r.date.isValid() ? r.dateShown() : spreadsheetText(r.dateText),
                       r.minutes >= 0 ? r.timeShown() : spreadsheetText(r.timeText),
                       spreadsheetText(data.pupilName(r)), spreadsheetText(data.exerciseTitle(r)),
                       spreadsheetText(data.rangeText(r))};
    if (r.marked())
        fields << QString::number(r.problems) << QString::number(r.right) << QString::number(r.wrong)
               << (r.mark > 0 ? QString::number(r.mark) : QString()) << QString();
    else
        fields << QString() << QString() << QString() << QString() << QString::number(r.attempts);
    return fields;
}

QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    // Inner quotes are doubled before wrapping: a"b;c becomes "a""b;c".
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

void appendRow(QString& out, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(';');
        out += csvField(fields.at(i));
    }
    out += QStringLiteral("\r\n");
}

} // namespace

QByteArray csvBytes(const SessionData& data, const QList<int>& rows)
{
    QString text;
    text.reserve((rows.size() + 1) * 80);
    appendRow(text, csvHeader());
    for (int row : rows)
        appendRow(text, csvFields(data, data.records.at(row)));
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

void writeCsvFile(const QString& path, const SessionData& data, const QList<int>& rows)
{
    // The bytes are built before the file is opened. If opening, a full-length write or the commit
    // fails, the chain stops and nothing is renamed over the old file.
    QSaveFile file(path);
    const QByteArray bytes = csvBytes(data, rows);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileWriteError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(path, file.errorString()), {path});
}

QList<int> allRows(const SessionData& data)
{
    QList<int> rows(data.records.size());
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = i;
    return rows;
}

} // namespace numlab::teacher
