#include "LogReader.h"

#include "base/Errors.h"
#include "base/Paths.h"

#include <QFile>
#include <sys/stat.h>

namespace numlab::teacher {

namespace {

// The last records read (about 300 bytes each) are compared before reading on,
// so a log edited at its end or written anew is noticed.
constexpr qsizetype CheckedBytes = 1024;

} // namespace

QString sessionLogFile(const QString& folder)
{
    return findIgnoringCase(folder, QStringLiteral("Vysledky.dat"));
}

void SessionLogReader::setPath(const QString& path)
{
    m_path = path;
    m_started = false;
}

void SessionLogReader::restart()
{
    m_data.clear();
    m_offset = 0;
    m_lines = 0;
    m_midLine = false;
    m_lastBytes.clear();
    m_skipped.clear();
    m_tail.reset();
}

SessionLogReader::Update SessionLogReader::read()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(m_path, file.errorString()));
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0 || !S_ISREG(st.st_mode))
        throw FileError(QStringLiteral("Soubor %1 nelze číst.").arg(m_path));
    const qint64 size = st.st_size;

    Update update;
    // The same file, not shorter, and the bytes before the read position
    // unchanged: only what was appended is new.
    bool appended = m_started && quint64(st.st_dev) == m_device && quint64(st.st_ino) == m_inode && size >= m_offset;
    if (appended && !m_lastBytes.isEmpty()) {
        if (!file.seek(m_offset - m_lastBytes.size()) || file.read(m_lastBytes.size()) != m_lastBytes)
            appended = false;
    }
    if (appended && size == m_offset)
        return update;
    const QByteArray savedLastBytes = m_lastBytes;
    const qint64 from = appended ? m_offset : 0;
    QByteArray bytes;
    if (!file.seek(from) || (bytes = file.readAll(), file.error() != QFileDevice::NoError))
        throw FileError(QStringLiteral("Soubor %1 nelze číst: %2").arg(m_path, file.errorString()));
    if (!appended) {
        restart();
        update.reset = true;
    }
    m_started = true;
    m_device = quint64(st.st_dev);
    m_inode = quint64(st.st_ino);

    const int before = int(m_data.records.size());
    const ParseResult result = m_parser.parse(bytes, m_lines + 1, m_midLine);
    update.added = int(m_data.records.size()) - before;
    m_skipped += result.skipped;
    m_tail = result.tail;
    m_offset += result.consumed;
    m_lines += result.consumedLines;
    m_midLine = result.endsMidLine;
    m_lastBytes = ((appended ? savedLastBytes : QByteArray()) + bytes.left(result.consumed)).right(CheckedBytes);
    return update;
}

QList<SkippedPiece> SessionLogReader::skipped() const
{
    QList<SkippedPiece> all = m_skipped;
    if (m_tail)
        all.append(*m_tail);
    return all;
}

} // namespace numlab::teacher
