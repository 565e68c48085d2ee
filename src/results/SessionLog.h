#pragma once
// The session log ResultsDir\Vysledky.dat that a teacher reads: four lines per
// finished session, appended, never rewritten.
#include "base/SessionLogFormat.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace numlab {

// The time text of the log: "HH:MM", or " H:MM" for a one-digit hour, from a
// long time text such as "9:05:00" or "14:05:00".
QString logTimeText(const QString& longTime);

// Pads text with spaces to width; a longer text stays whole.
QString padRight(const QString& text, int width);

// The four lines of one record. Throws ConversionError when, in the marked
// variant, the right or wrong count is not a whole number.
QStringList sessionLogRecord(LogVariant variant, const QString& pupilName, const QString& exerciseTitle,
                             const QString& rangeTitle, const QString& rightText, const QString& wrongText,
                             const QString& markText, const QDateTime& when);

// Appends one record to ResultsDir\Vysledky.dat, stamped with the clock's time,
// under the file's lock (computers sharing the results folder append one
// whole record at a time). Throws FileWriteError naming the file (missing,
// not writable, lock not taken, disk full: the file is then as it was) or
// ConversionError (nothing is written).
void AppendSessionLog(LogVariant variant, const QString& pupilName, const QString& exerciseTitle,
                      const QString& rangeTitle, const QString& rightText, const QString& wrongText,
                      const QString& markText);

// The arguments of one AppendSessionLog call, kept together.
struct SessionLogEntry {
    LogVariant variant = LogVariant::Marked;
    QString pupilName;
    QString exerciseTitle;
    QString rangeTitle;
    QString rightText;
    QString wrongText;
    QString markText;
};
void appendSessionLog(const SessionLogEntry& entry);

// The native path of the session log.
QString sessionLogPath();

} // namespace numlab
