#include "PendingResults.h"

#include "base/Clock.h"
#include "base/Errors.h"
#include "base/FileLock.h"
#include "base/Paths.h"
#include "base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace numlab {

namespace {

const QByteArray Header = "numlab-pending 1";

std::function<void(const char*)> g_faultHook;

void fault(const char* step)
{
    if (g_faultHook)
        g_faultHook(step);
}

QByteArray encode(const QString& value)
{
    return value.toUtf8().toPercentEncoding();
}

QString decode(const QByteArray& value)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}

int fieldCount(RowKind kind)
{
    return kind == RowKind::Marked ? TableRecord::FieldCount : PexesoTableRecord::FieldCount;
}

bool isWhole(const PendingSession& s)
{
    return !s.logFile.isEmpty() && !s.logRecord.isEmpty() && !s.tableFile.isEmpty() &&
           s.row.size() == fieldCount(s.kind) && s.logOffset >= -1 && s.rowsBefore >= -1;
}

QByteArray recordBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toCp1250(line) + "\r\n";
    return bytes;
}

// Where the record ends in the log when the log holds it as a whole record
// (at a line start) at or after offset; -1 when not. A log shorter than the
// offset was replaced meanwhile (emptied by a teacher): it is searched whole.
qint64 logRecordEnd(const QString& logFile, qint64 offset, const QStringList& record)
{
    QFile file(logFile);
    if (!file.open(QIODevice::ReadOnly))
        throw FileWriteError(QStringLiteral("Cannot read file %1").arg(logFile), {logFile});
    const qint64 from = offset >= 0 && offset <= file.size() ? offset : 0;
    // One byte before, to tell a line start.
    const qint64 start = std::max<qint64>(0, from - 1);
    if (!file.seek(start))
        throw FileWriteError(QStringLiteral("Cannot read file %1").arg(logFile), {logFile});
    const QByteArray tail = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileWriteError(QStringLiteral("Cannot read file %1").arg(logFile), {logFile});
    const QByteArray wanted = recordBytes(record);
    for (qsizetype at = tail.indexOf(wanted, from - start); at >= 0; at = tail.indexOf(wanted, at + 1)) {
        if (start + at == 0 || tail.at(at - 1) == '\n')
            return start + at + wanted.size();
    }
    return -1;
}

qint64 fileSize(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw FileWriteError(QStringLiteral("Cannot append to file %1: no such file").arg(path), {path});
    return info.size();
}

// Returns where the session's record ends in the log.
qint64 writeLog(PendingSession& s, const std::function<void()>& save)
{
    const FileLock lock(s.logFile);
    if (s.logOffset < 0) {
        // The log could not be reached when the session ended: its size
        // now, under the lock, is where the record goes, kept before it is
        // written.
        s.logOffset = fileSize(s.logFile);
        save();
    } else if (const qint64 end = logRecordEnd(s.logFile, s.logOffset, s.logRecord); end >= 0) {
        return end;
    }
    const qint64 before = fileSize(s.logFile);
    appendTextLines(s.logFile, s.logRecord);
    return before + recordBytes(s.logRecord).size();
}

template <class Record>
QList<QStringList> addRow(PendingSession& s, const std::function<void()>& save)
{
    const FileLock lock(s.tableFile);
    QList<Record> records = readTableFile<Record>(s.tableFile);
    const Record row = Record::fromFields(s.row);
    const int equal = static_cast<int>(std::count(records.cbegin(), records.cend(), row));
    if (s.rowsBefore >= 0 && equal > s.rowsBefore)
        return {}; // added by an attempt that was killed before it could say so
    s.rowsBefore = equal;
    save();
    insertRecord(records, row);
    try {
        writeTableFile(s.tableFile, records);
    } catch (const FileError&) {
        // Known not to have landed: a later attempt adds it whatever the
        // table holds then.
        s.rowsBefore = -1;
        try {
            save();
        } catch (const FileError&) {
        }
        throw;
    }
    QList<QStringList> written;
    written.reserve(records.size());
    for (const Record& r : records)
        written << r.fields();
    return written;
}

QStringList filesOf(const FileError& error, const QString& fallback)
{
    return error.files().isEmpty() ? QStringList{fallback} : error.files();
}

} // namespace

QString pendingResultsPath()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/numlab/pending-results");
}

QByteArray formatPendingResults(const QList<PendingSession>& sessions)
{
    QByteArray out = Header + '\n';
    for (const PendingSession& s : sessions) {
        out += "session\n";
        out += "log " + encode(s.logFile) + '\n';
        out += "offset " + QByteArray::number(s.logOffset) + '\n';
        for (const QString& line : s.logRecord)
            out += "line " + encode(line) + '\n';
        out += "table " + encode(s.tableFile) + '\n';
        out += QByteArray("kind ") + (s.kind == RowKind::Marked ? "marked" : "attempts") + '\n';
        for (const QString& field : s.row)
            out += "field " + encode(field) + '\n';
        out += "seen " + QByteArray::number(s.rowsBefore) + '\n';
        out += "end\n";
    }
    return out;
}

QList<PendingSession> parsePendingResults(const QByteArray& bytes, bool* damaged)
{
    QList<PendingSession> sessions;
    bool bad = false;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first() != Header) {
        if (damaged)
            *damaged = !bytes.isEmpty();
        return sessions;
    }
    std::optional<PendingSession> current;
    bool sessionBad = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (line.isEmpty() && i == lines.size() - 1)
            break; // after the last line end
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = space < 0 ? line : line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        bool ok = true;
        if (key == "session") {
            if (current)
                bad = true; // the previous one has no end
            current.emplace();
            sessionBad = false;
            continue;
        }
        if (!current) {
            bad = true;
            continue;
        }
        if (key == "log")
            current->logFile = decode(value);
        else if (key == "offset")
            current->logOffset = value.toLongLong(&ok);
        else if (key == "line")
            current->logRecord << decode(value);
        else if (key == "table")
            current->tableFile = decode(value);
        else if (key == "kind") {
            ok = value == "marked" || value == "attempts";
            current->kind = value == "attempts" ? RowKind::Attempts : RowKind::Marked;
        } else if (key == "field")
            current->row << decode(value);
        else if (key == "seen")
            current->rowsBefore = value.toInt(&ok);
        else if (key == "end") {
            if (!sessionBad && isWhole(*current))
                sessions.append(*current);
            else
                bad = true;
            current.reset();
            continue;
        } else
            ok = false;
        if (!ok)
            sessionBad = true;
    }
    if (current)
        bad = true;
    if (damaged)
        *damaged = bad;
    return sessions;
}

QList<PendingSession> readPendingResults()
{
    const QString path = pendingResultsPath();
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file %1").arg(path), {path});
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file %1").arg(path), {path});
    bool damaged = false;
    QList<PendingSession> sessions = parsePendingResults(bytes, &damaged);
    if (damaged) {
        // What could not be read is kept for a person to look at; the whole
        // sessions go on.
        const QString aside = path + QStringLiteral(".damaged");
        QFile::remove(aside);
        QFile::copy(path, aside);
        qWarning("numlab: the pending results file %s was damaged; its readable sessions are kept, the file "
                 "as it was is in %s",
                 qPrintable(path), qPrintable(aside));
    }
    return sessions;
}

void writePendingResults(const QList<PendingSession>& sessions)
{
    ignoreFileSizeSignal();
    const QString path = pendingResultsPath();
    const auto fail = [&] { throw FileWriteError(QStringLiteral("Cannot write file %1").arg(path), {path}); };
    if (sessions.isEmpty()) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            fail();
        return;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail();
    const QByteArray bytes = formatPendingResults(sessions);
    if (file.write(bytes) != bytes.size() || !file.commit())
        fail();
}

PendingSession pendingSession(const SessionLogEntry& log, const QString& tableFile, RowKind kind,
                              const QStringList& row)
{
    PendingSession s;
    s.logRecord = sessionLogRecord(log.variant, log.pupilName, log.exerciseTitle, log.rangeTitle, log.rightText,
                                   log.wrongText, log.markText, clock().now());
    s.logFile = sessionLogPath();
    const QFileInfo info(s.logFile);
    s.logOffset = info.isFile() ? info.size() : -1;
    s.tableFile = nativePath(tableFile);
    s.kind = kind;
    s.row = row;
    while (s.row.size() < fieldCount(kind))
        s.row << QString();
    s.row = s.row.mid(0, fieldCount(kind));
    return s;
}

QList<QStringList> writePendingSession(PendingSession& s, const std::function<void()>& save, qint64* logEnd)
{
    // Both files are tried, so the session reaches whichever can take it;
    // it stays pending until both have it.
    QStringList failed;
    QStringList reasons;
    try {
        const qint64 end = writeLog(s, save);
        if (logEnd)
            *logEnd = end;
        fault("log");
    } catch (const FileError& error) {
        failed << filesOf(error, s.logFile);
        reasons << error.message();
    }
    QList<QStringList> written;
    try {
        written = s.kind == RowKind::Marked ? addRow<TableRecord>(s, save) : addRow<PexesoTableRecord>(s, save);
        fault("table");
    } catch (const FileError& error) {
        failed << filesOf(error, s.tableFile);
        reasons << error.message();
    }
    if (!failed.isEmpty())
        throw FileWriteError(reasons.join(QStringLiteral("; ")), failed);
    return written;
}

PendingFlush flushPendingResults(const PendingSession* added)
{
    const QString path = pendingResultsPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw FileWriteError(QStringLiteral("Cannot create the folder of %1").arg(path), {path});
    // One flush at a time, also between two programs of the same user (a
    // home folder shared by the computers of a classroom).
    const FileLock lock(path);
    QList<PendingSession> sessions;
    try {
        sessions = readPendingResults();
    } catch (const FileError& error) {
        throw FileWriteError(error.message(), {path});
    }
    if (added) {
        sessions.append(*added);
        writePendingResults(sessions);
        fault("journal");
    }

    PendingFlush result;
    const auto save = [&] { writePendingResults(sessions); };
    // The sessions after the first were never tried: their records belong
    // after the first one's in the log. So a later session with the same
    // record (the same pupil and result in the same minute) never takes the
    // first one's record for its own.
    const auto pushOffsets = [&](qint64 logEnd) {
        for (qsizetype i = 1; i < sessions.size(); ++i) {
            PendingSession& later = sessions[i];
            if (logEnd >= 0 && later.logFile == sessions.first().logFile && later.logOffset >= 0 &&
                later.logOffset < logEnd)
                later.logOffset = logEnd;
        }
    };
    while (!sessions.isEmpty()) {
        qint64 logEnd = -1;
        try {
            result.lastTable = writePendingSession(sessions.first(), save, &logEnd);
        } catch (const FileError& error) {
            pushOffsets(logEnd);
            result.failedFiles = filesOf(error, path);
            result.failure = error.message();
            break;
        }
        pushOffsets(logEnd);
        sessions.removeFirst();
        ++result.written;
        if (sessions.isEmpty() && added)
            result.lastWasAdded = true;
        try {
            save();
        } catch (const FileError& error) {
            // Written, but still in the pending file: the next attempt
            // recognises both parts and only removes it.
            result.failedFiles = filesOf(error, path);
            result.failure = error.message();
            break;
        }
    }
    result.left = static_cast<int>(sessions.size());
    if (result.left > 0)
        result.lastWasAdded = false;
    return result;
}

void setPendingFaultHook(std::function<void(const char* step)> hook)
{
    g_faultHook = std::move(hook);
}

} // namespace numlab
