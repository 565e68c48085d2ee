#include "CsvExport.h"

#include "files/SavedFile.h"
#include "base/Errors.h"

#include <QRegularExpression>

namespace numlab::teacher {

QStringList csvHeader()
{
    return {QStringLiteral("Datum"),    QStringLiteral("Čas"),     QStringLiteral("Žák"),
            QStringLiteral("Cvičení"),  QStringLiteral("Obor čísel"), QStringLiteral("Příkladů"),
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

QString isoDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString isoTime(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString boardText(const QString& board)
{
    static const QRegularExpression size(QStringLiteral("^\\s*(\\d+)\\s*[xX×]\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch m = size.match(board);
    return m.hasMatch() ? m.captured(1) + QChar(0x00D7) + m.captured(2) : board;
}

QStringList csvFields(const SessionData& data, const SessionRecord& r)
{
    QStringList fields{r.date.isValid() ? isoDate(r.date) : spreadsheetText(r.dateText),
                       r.minutes >= 0 ? isoTime(r.minutes) : spreadsheetText(r.timeText),
                       spreadsheetText(data.pupilName(r)), spreadsheetText(data.exerciseTitle(r)),
                       spreadsheetText(r.marked() ? data.rangeText(r) : boardText(data.rangeText(r)))};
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
    const QString failure = saveWholeFile(path, csvBytes(data, rows));
    if (!failure.isEmpty())
        throw FileWriteError(failure, {path});
}

QList<int> allRows(const SessionData& data)
{
    QList<int> rows(data.records.size());
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = i;
    return rows;
}

} // namespace numlab::teacher
