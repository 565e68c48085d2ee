/*
 * Builds and appends the four-line records of the teacher's session log. padRight and logTimeText
 * produce the fixed-width columns, sessionLogRecord assembles one record for a given time, and
 * AppendSessionLog stamps it with the clock's time and appends it under the log's lock.
 * appendSessionLog only unpacks a SessionLogEntry into that call.
 */
#include "SessionLog.h"

#include "base/Clock.h"
#include "base/FileLock.h"
#include "base/Locale.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "common/Shared.h"

namespace numlab {

QString padRight(const QString& text, int width)
{
    // padRight("Eva", 5) gives "Eva  ". A longer text is not cut, so the columns after it shift
    // right.
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

QString logTimeText(const QString& longTime)
{
    // "9:05:00" has ':' at index 1 and gives " 9:05". "14:05:00" falls through and gives "14:05".
    // The size check keeps mid(2, 2) within the text.
    if (longTime.size() >= 4 && longTime.at(1) == QLatin1Char(':'))
        return QLatin1Char(' ') + longTime.left(1) + QLatin1Char(':') + longTime.mid(2, 2);
    return longTime.left(5);
}

QStringList sessionLogRecord(LogVariant variant, const QString& pupilName, const QString& exerciseTitle,
                             const QString& rangeTitle, const QString& rightText, const QString& wrongText,
                             const QString& markText, const QDateTime& when)
{
    QStringList lines;
    lines << QStringLiteral("Jméno: ") + padRight(pupilName, 35) + QStringLiteral("   Datum: ") +
                 padRight(shortDateText(when), 10) + QStringLiteral("   Čas: ") + logTimeText(longTimeText(when));
    lines << QStringLiteral("Hra: ") + padRight(exerciseTitle, 41) + QStringLiteral("   Typ čísel: ") +
                 padRight(rangeTitle, 15);
    if (variant == LogVariant::Marked) {
        // textToInt throws on a non-number before anything is written. For example, right "17" and
        // wrong "3" give a total of 20.
        const int total = textToInt(rightText) + textToInt(wrongText);
        lines << QStringLiteral("Počet příkladů:  ") + padRight(QString::number(total), 6) +
                     QStringLiteral("   Správně:  ") + padRight(rightText, 6) + QStringLiteral("   Špatně:  ") +
                     padRight(wrongText, 8) + QStringLiteral("   Známka:  ") + markText;
    } else {
        // In this variant only rightText is logged, as the attempt count; wrongText and markText
        // are ignored.
        lines << QStringLiteral("Počet pokusů:  ") + rightText;
    }
    // A line of 75 '=' characters closes each record, making it the fourth line.
    lines << QString(75, QLatin1Char('='));
    return lines;
}

void AppendSessionLog(LogVariant variant, const QString& pupilName, const QString& exerciseTitle,
                      const QString& rangeTitle, const QString& rightText, const QString& wrongText,
                      const QString& markText)
{
    // The whole record is built first, so a bad count writes nothing.
    const QStringList record = sessionLogRecord(variant, pupilName, exerciseTitle, rangeTitle, rightText,
                                                wrongText, markText, clock().now());
    const QString path = sessionLogPath();
    // The lock keeps whole records from different computers from interleaving in the shared log.
    const FileLock lock(path);
    appendTextLines(path, record);
}

void appendSessionLog(const SessionLogEntry& e)
{
    AppendSessionLog(e.variant, e.pupilName, e.exerciseTitle, e.rangeTitle, e.rightText, e.wrongText, e.markText);
}

QString sessionLogPath()
{
    // The path is built with a backslash, and nativePath turns it into the platform's form.
    return nativePath(ResultsDir + QStringLiteral("\\Vysledky.dat"));
}

} // namespace numlab
