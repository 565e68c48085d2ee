#pragma once
// The session log of a results folder, read as it grows. The file is opened
// read-only and never locked, so the pupils' programs append to it as
// always. After the first read only the appended bytes are read; a log that
// was cut, replaced or changed before the last read position is read again
// from the start.
//
// The bytes are read in pieces of ReadPieceBytes, each parsed before the
// next is read, so the file itself never sits in memory whole. A log larger
// than MaxLogBytes (millions of sessions, more than the program can hold) is
// refused with a message naming its size, and so is a line longer than
// MaxLineBytes (no record has one: a file that is not a session log, or a
// hole of zeros); running out of memory on the way is reported the same way,
// never ends the program.
#include "LogParser.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace numlab::teacher {

// The log of a folder: <folder>/Vysledky.dat, the name matched ignoring
// letter case.
QString sessionLogFile(const QString& folder);

// Why a results folder cannot be read (Czech, naming the folder): it is no
// readable folder; empty when it is one.
QString unreadableFolder(const QString& folder);
// Why a results folder's log cannot be read: the folder cannot be read, or
// it holds no Vysledky.dat; empty when the log is there. The window and the
// commands say the same.
QString folderLogProblem(const QString& folder);

class SessionLogReader {
public:
    static constexpr qint64 MaxLogBytes = qint64(1) << 30;
    static constexpr qint64 MaxLineBytes = qint64(1) << 20;
    static constexpr qint64 ReadPieceBytes = qint64(4) << 20;

    explicit SessionLogReader(SessionData& data) : m_data(data), m_parser(data) {}

    // Reads this file from now on; the next read() starts from the beginning
    // and the skipped pieces of the file before are forgotten.
    void setPath(const QString& path);
    QString path() const { return m_path; }

    struct Update {
        bool reset = false; // the data were read again from the start
        int added = 0;      // records appended to the data's records
    };
    // Reads what the file holds beyond the last read. Throws FileError with
    // a Czech message naming the file when it cannot be opened or read; the
    // data are then as they were, except after a failure on the way through
    // the bytes (a line too long, memory running out), which leaves them
    // empty and the next read starting from the beginning.
    Update read();

    // Every piece skipped so far, the unfinished tail included.
    QList<SkippedPiece> skipped() const;
    // The Czech report of skipped pieces, empty when there are none.
    QString report() const { return skippedReport(skipped()); }
    // Bytes read so far.
    qint64 offset() const { return m_offset; }

private:
    void restart();

    SessionData& m_data;
    LogParser m_parser;
    QString m_path;
    bool m_started = false;
    qint64 m_offset = 0;
    int m_lines = 0;
    bool m_midLine = false;
    QByteArray m_lastBytes; // the bytes before m_offset, to notice a rewrite
    quint64 m_device = 0;
    quint64 m_inode = 0;
    QList<SkippedPiece> m_skipped;
    std::optional<SkippedPiece> m_tail;
};

} // namespace numlab::teacher
