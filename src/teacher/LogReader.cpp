#include "LogReader.h"

#include "base/Errors.h"
#include "base/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <new>
#include <sys/stat.h>

namespace numlab::teacher {

namespace {

// The last records read (about 300 bytes each) are compared before reading on,
// so a log edited at its end or written anew is noticed.
constexpr qsizetype CheckedBytes = 1024;

// "64 GB", "1,5 GB", "300 kB", in Czech.
QString sizeText(qint64 bytes)
{
    return QLocale(QLocale::Czech).formattedDataSize(bytes, bytes >= (qint64(1) << 30) ? 1 : 0,
                                                     QLocale::DataSizeTraditionalFormat);
}

} // namespace

QString sessionLogFile(const QString& folder)
{
    return findIgnoringCase(folder, QStringLiteral("Vysledky.dat"));
}

QString unreadableFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir() || !QDir(folder).isReadable())
        return QStringLiteral("Složku %1 nelze přečíst.").arg(folder);
    return {};
}

QString folderLogProblem(const QString& folder)
{
    if (QString problem = unreadableFolder(folder); !problem.isEmpty())
        return problem;
    if (!QFileInfo(sessionLogFile(folder)).isFile())
        return QStringLiteral("Ve složce %1 není soubor Vysledky.dat.").arg(folder);
    return {};
}

void SessionLogReader::setPath(const QString& path)
{
    m_path = path;
    m_started = false;
    // What was skipped in the file before is no report of this one.
    m_skipped.clear();
    m_tail.reset();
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
    if (size > MaxLogBytes)
        throw FileError(QStringLiteral("Soubor %1 je příliš velký (%2). Program přečte soubor s výsledky nejvýše "
                                       "do velikosti %3.")
                            .arg(m_path, sizeText(size), sizeText(MaxLogBytes)));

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
    const qint64 from = appended ? m_offset : 0;
    if (!file.seek(from))
        throw FileError(QStringLiteral("Soubor %1 nelze číst: %2").arg(m_path, file.errorString()));
    QByteArray piece;
    try {
        piece = file.read(std::min(ReadPieceBytes, size - from));
    } catch (const std::bad_alloc&) {
        throw FileError(QStringLiteral("Soubor %1 (%2) se nevejde do paměti počítače.").arg(m_path, sizeText(size)));
    }
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Soubor %1 nelze číst: %2").arg(m_path, file.errorString()));
    if (!appended) {
        restart();
        update.reset = true;
    }
    m_started = true;
    m_device = quint64(st.st_dev);
    m_inode = quint64(st.st_ino);

    // From here on the data change piece by piece: a failure on the way
    // empties them, and the next read starts afresh.
    const int before = int(m_data.records.size());
    try {
        // The parser gets whole lines only (the last piece excepted); what
        // it did not finish (a record cut by the end of a piece) goes in
        // front of the next piece.
        QByteArray pending;
        qint64 readTo = from + piece.size();
        // Room for the records of the whole read at once, from the lines of
        // the first piece (and a tenth more), so the list does not grow
        // piece by piece.
        if (readTo < size && !piece.isEmpty()) {
            const double recordsPerByte = double(piece.count('\n')) / 4 / double(piece.size());
            m_data.records.reserve(m_data.records.size() + qsizetype(recordsPerByte * double(size - from) * 1.1));
        }
        for (;;) {
            const QByteArray bytes = pending.isEmpty() ? piece : pending + piece;
            const bool last = readTo >= size || piece.isEmpty();
            const qsizetype whole = last ? bytes.size() : bytes.lastIndexOf('\n') + 1;
            if (bytes.size() - whole > MaxLineBytes)
                throw FileError(QStringLiteral("Soubor %1 nelze přečíst: řádek %2 je delší než %3, takový soubor "
                                               "s výsledky není.")
                                    .arg(m_path)
                                    .arg(m_lines + bytes.left(whole).count('\n') + 1)
                                    .arg(sizeText(MaxLineBytes)));
            const ParseResult result =
                m_parser.parse(whole == bytes.size() ? bytes : bytes.left(whole), m_lines + 1, m_midLine);
            m_skipped += result.skipped;
            m_tail = result.tail;
            m_offset += result.consumed;
            m_lines += result.consumedLines;
            m_midLine = result.endsMidLine;
            const qsizetype kept = std::min<qsizetype>(result.consumed, CheckedBytes);
            m_lastBytes = (m_lastBytes + bytes.mid(result.consumed - kept, kept)).right(CheckedBytes);
            if (last)
                break;
            pending = bytes.mid(result.consumed);
            piece = file.read(std::min(ReadPieceBytes, size - readTo));
            if (file.error() != QFileDevice::NoError)
                throw FileError(QStringLiteral("Soubor %1 nelze číst: %2").arg(m_path, file.errorString()));
            readTo += piece.size();
        }
    } catch (const std::bad_alloc&) {
        restart();
        m_started = false;
        throw FileError(QStringLiteral("Soubor %1 (%2) se nevejde do paměti počítače.").arg(m_path, sizeText(size)));
    } catch (const NumlabError&) {
        restart();
        m_started = false;
        throw;
    }
    update.added = int(m_data.records.size()) - before;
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
