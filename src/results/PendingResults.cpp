#include "PendingResults.h"

#include "base/Clock.h"
#include "base/Errors.h"
#include "base/FileLock.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "base/ExerciseCatalogue.h"
#include "common/Shared.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numlab {

namespace {

const QByteArray Header = "numlab-pending 2";
const QByteArray HeaderV1 = "numlab-pending 1";

// Nothing the program writes comes near these: a longer line, field or
// record line is not one of its sessions.
constexpr qsizetype MaxLineBytes = 4096;
constexpr qsizetype MaxRecordLine = 200;
constexpr qsizetype MaxRowField = 64;
constexpr int RecordLines = 4;
// The memory game keeps attempts in its table, the others marks.
constexpr int AttemptsExercise = MemoryGameExercise;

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

RowKind kindOf(int exercise)
{
    return exercise == AttemptsExercise ? RowKind::Attempts : RowKind::Marked;
}

bool hasControlCharacters(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control || c.isSurrogate(); });
}

// A record as sessionLogRecord() makes one: four lines, the name line first
// and the separator last.
bool isLogRecord(const QStringList& lines)
{
    if (lines.size() != RecordLines || !lines.first().startsWith(QStringLiteral("Jméno: ")) ||
        lines.last() != QString(75, QLatin1Char('=')))
        return false;
    return std::none_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return line.size() > MaxRecordLine || hasControlCharacters(line);
    });
}

// A row the table screens could have made: its fields, none holding the
// table's separator or a line break.
bool isTableRow(const QStringList& row, RowKind kind)
{
    if (row.size() != fieldCount(kind))
        return false;
    return std::none_of(row.cbegin(), row.cend(), [](const QString& field) {
        return field.size() > MaxRowField || field.contains(QLatin1Char('|')) || hasControlCharacters(field);
    });
}

bool isWhole(const PendingSession& s)
{
    return !s.folder.isEmpty() && rangeOffered(s.exercise, s.range) &&
           s.kind == kindOf(s.exercise) && isLogRecord(s.logRecord) && isTableRow(s.row, s.kind) &&
           s.logOffset >= -1 && s.rowsBefore >= -1;
}

QString presentFolder()
{
    return QDir::cleanPath(nativePath(ResultsDir));
}

// Whether two folder names name the same folder: the same name, or two
// existing folders that are one (a link, another spelling).
bool sameFolder(const QString& a, const QString& b)
{
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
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
    const QString logFile = pendingLogFile();
    const FileLock lock(logFile);
    if (s.logOffset < 0) {
        // The log could not be reached when the session ended: its size
        // now, under the lock, is where the record goes, kept before it is
        // written.
        s.logOffset = fileSize(logFile);
        save();
    } else if (const qint64 end = logRecordEnd(logFile, s.logOffset, s.logRecord); end >= 0) {
        return end;
    }
    const qint64 before = fileSize(logFile);
    appendTextLines(logFile, s.logRecord);
    return before + recordBytes(s.logRecord).size();
}

template <class Record>
QList<QStringList> addRow(PendingSession& s, const std::function<void()>& save)
{
    const QString tableFile = pendingTableFile(s);
    const FileLock lock(tableFile);
    QList<Record> records = readTableFile<Record>(tableFile);
    const Record row = Record::fromFields(s.row);
    const int equal = static_cast<int>(std::count(records.cbegin(), records.cend(), row));
    if (s.rowsBefore >= 0 && equal > s.rowsBefore)
        return {}; // added by an attempt that was killed before it could say so
    s.rowsBefore = equal;
    save();
    insertRecord(records, row);
    try {
        writeTableFile(tableFile, records);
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

// Reads the pending file when it is a regular file of a sane size: opened
// without following a link and without waiting for a writer (a FIFO), and
// checked on the open file. Returns false (bytes untouched) for any other
// kind of file; throws FileError when it cannot be read.
bool readRegularFile(const QString& path, QByteArray* bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ELOOP)
            return false; // a symbolic link
        throw FileError(QStringLiteral("Cannot open file %1").arg(path), {path});
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw FileError(QStringLiteral("Cannot read file %1").arg(path), {path});
    if (!S_ISREG(st.st_mode) || st.st_size > MaxPendingFileBytes)
        return false;
    QByteArray read(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    while (have < read.size()) {
        const ssize_t n = ::read(fd, read.data() + have, static_cast<size_t>(read.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileError(QStringLiteral("Cannot read file %1").arg(path), {path});
        if (n == 0)
            break;
        have += n;
    }
    if (have > MaxPendingFileBytes)
        return false; // grew while it was read
    read.truncate(have);
    *bytes = read;
    return true;
}

// Renames a pending file that is not read aside, beside it; returns the new
// name. Throws FileError when it cannot be renamed.
QString setPendingFileAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".refused-") + stamp;
    for (int i = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++i)
        aside = path + QStringLiteral(".refused-%1-%2").arg(stamp).arg(i);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        throw FileError(QStringLiteral("Cannot read file %1 nor set it aside").arg(path), {path});
    return aside;
}

} // namespace

QString pendingLogFile()
{
    return sessionLogPath();
}

QString pendingTableFile(const PendingSession& session)
{
    return nativePath(ResultsDir + QLatin1Char('\\') + resultsTableFileName(session.exercise, session.range));
}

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
        out += "folder " + encode(s.folder) + '\n';
        out += "exercise " + QByteArray::number(s.exercise) + '\n';
        out += "range " + QByteArray::number(s.range) + '\n';
        out += "offset " + QByteArray::number(s.logOffset) + '\n';
        for (const QString& line : s.logRecord)
            out += "line " + encode(line) + '\n';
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
    const bool firstFormat = !lines.isEmpty() && lines.first() == HeaderV1;
    if (lines.isEmpty() || (lines.first() != Header && !firstFormat)) {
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
        if (line.size() > MaxLineBytes) {
            bad = true;
            sessionBad = true;
            continue;
        }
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
        if (key == "folder" && !firstFormat)
            current->folder = decode(value);
        else if (key == "exercise" && !firstFormat)
            current->exercise = value.toInt(&ok);
        else if (key == "range" && !firstFormat)
            current->range = value.toInt(&ok);
        else if (key == "log" && firstFormat)
            // Only the folder is taken from the path: the log written is
            // always the present folder's.
            current->folder = QDir::cleanPath(QFileInfo(decode(value)).path());
        else if (key == "table" && firstFormat)
            // Only which table: the file is always the present folder's.
            ok = resultsTableOfFileName(decode(value), &current->exercise, &current->range);
        else if (key == "offset")
            current->logOffset = value.toLongLong(&ok);
        else if (key == "line")
            current->logRecord << decode(value);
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

QList<PendingSession> readPendingResults(QString* setAside)
{
    const QString path = pendingResultsPath();
    if (setAside)
        setAside->clear();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    QByteArray bytes;
    if (!readRegularFile(path, &bytes)) {
        // Not a file this program wrote (a link, a FIFO, a device, a
        // giant): not read, and kept for a person to look at.
        const QString aside = setPendingFileAside(path);
        qWarning("numlab: the pending results file %s is not a regular file of at most %lld bytes; it was not read "
                 "and is now %s",
                 qPrintable(path), static_cast<long long>(MaxPendingFileBytes), qPrintable(aside));
        if (setAside)
            *setAside = aside;
        return {};
    }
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
    if (!resultsTableOfFileName(tableFile, &s.exercise, &s.range))
        throw FileError(QStringLiteral("No results table of an exercise: %1").arg(tableFile), {tableFile});
    s.logRecord = sessionLogRecord(log.variant, log.pupilName, log.exerciseTitle, log.rangeTitle, log.rightText,
                                   log.wrongText, log.markText, clock().now());
    s.folder = presentFolder();
    const QFileInfo info(pendingLogFile());
    s.logOffset = info.isFile() ? info.size() : -1;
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
        failed << filesOf(error, pendingLogFile());
        reasons << error.message();
    }
    QList<QStringList> written;
    try {
        written = s.kind == RowKind::Marked ? addRow<TableRecord>(s, save) : addRow<PexesoTableRecord>(s, save);
        fault("table");
    } catch (const FileError& error) {
        failed << filesOf(error, pendingTableFile(s));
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
    PendingFlush result;
    QList<PendingSession> sessions;
    try {
        sessions = readPendingResults(&result.setAside);
    } catch (const FileError& error) {
        throw FileWriteError(error.message(), {path});
    }
    if (added)
        sessions.append(*added);
    // Sessions headed for a folder the configuration no longer names go
    // into the present one: what they knew of the old folder's files means
    // nothing here, so they start afresh (saved before anything is written).
    // Not while the present folder is not there at all (a share not
    // mounted yet): nothing could be written, and they keep what they know.
    const QString folder = presentFolder();
    const bool folderThere = QFileInfo(folder).isDir();
    for (PendingSession& s : sessions) {
        if (!folderThere || sameFolder(s.folder, folder))
            continue;
        qWarning("numlab: a pending session headed for %s goes into the results folder %s", qPrintable(s.folder),
                 qPrintable(folder));
        s.folder = folder;
        s.logOffset = -1;
        s.rowsBefore = -1;
        ++result.turned;
    }
    if (added || result.turned > 0) {
        writePendingResults(sessions);
        fault("journal");
    }

    const auto save = [&] { writePendingResults(sessions); };
    // The sessions after the first were never tried: their records belong
    // after the first one's in the log. So a later session with the same
    // record (the same pupil and result in the same minute) never takes the
    // first one's record for its own.
    const auto pushOffsets = [&](qint64 logEnd) {
        for (qsizetype i = 1; i < sessions.size(); ++i) {
            PendingSession& later = sessions[i];
            if (logEnd >= 0 && later.logOffset >= 0 && later.logOffset < logEnd)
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
