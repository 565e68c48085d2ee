#pragma once
// Session logs for the teacher's program's tests, written by the pupils'
// program's own record builder, so the tests read what pupils really write.
#include "base/TextFile.h"
#include "results/SessionLog.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace numlab::test {

// The four lines of a marked session (exercises 01 to 14).
inline QStringList markedRecord(const QString& pupil, const QString& title, const QString& range, int right,
                                int wrong, const QString& mark, const QDateTime& when)
{
    return sessionLogRecord(LogVariant::Marked, pupil, title, range, QString::number(right), QString::number(wrong),
                            mark, when);
}

// The four lines of a memory game.
inline QStringList pexesoRecord(const QString& pupil, const QString& board, int attempts, const QDateTime& when)
{
    return sessionLogRecord(LogVariant::Attempts, pupil, QStringLiteral("Pexeso"), board, QString::number(attempts),
                            QString(), QString(), when);
}

// Lines as the log holds them: cp1250, each line ended by CR LF (or LF).
inline QByteArray logBytes(const QStringList& lines, bool crlf = true)
{
    QByteArray out;
    for (const QString& line : lines)
        out += toCp1250(line) + (crlf ? "\r\n" : "\n");
    return out;
}

inline QDateTime at(int day, int month, int hour, int minute, int year = 2024)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

} // namespace numlab::test
