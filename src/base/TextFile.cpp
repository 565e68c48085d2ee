#include "TextFile.h"

#include "Errors.h"
#include "Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numlab {

namespace {

QByteArray joinLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += toCp1250(line);
        out += "\r\n";
    }
    return out;
}

// Writes all bytes, continuing after a partial write; false on the first
// error (a full disk, a file-size limit, an I/O error).
bool writeAll(int fd, const QByteArray& data)
{
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

void ignoreFileSizeSignal()
{
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
}

QByteArray toCp1250(const QString& text)
{
    QStringEncoder encoder("windows-1250");
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder.encode(text);
}

QString fromCp1250(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QStringList splitTextLines(const QByteArray& data)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        qsizetype lineEnd = end;
        if (lineEnd > start && data.at(lineEnd - 1) == '\r')
            --lineEnd;
        lines << fromCp1250(data.mid(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

QStringList readTextLines(const QString& name)
{
    const QString path = nativePath(name);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file %1").arg(name), {path});
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file %1").arg(name), {path});
    return splitTextLines(data);
}

void writeTextLines(const QString& name, const QStringList& lines)
{
    ignoreFileSizeSignal();
    const QString path = nativePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileWriteError(QStringLiteral("Cannot write file %1").arg(name), {path});
    const QByteArray data = joinLines(lines);
    // commit() flushes, syncs and renames only when every write succeeded;
    // otherwise it removes the new file and the old one stays as it was.
    if (file.write(data) != data.size() || !file.commit())
        throw FileWriteError(QStringLiteral("Cannot write file %1").arg(name), {path});
}

void appendTextLines(const QString& name, const QStringList& lines)
{
    ignoreFileSizeSignal();
    const QString path = nativePath(name);
    const auto fail = [&](const char* why) {
        throw FileWriteError(QStringLiteral("Cannot append to file %1: %2").arg(name, QLatin1String(why)), {path});
    };
    if (!QFileInfo(path).isFile())
        fail("no such file");
    const QByteArray encodedPath = QFile::encodeName(path);
    const int fd = ::open(encodedPath.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        fail("cannot open");
    struct CloseFd {
        int fd;
        ~CloseFd() { ::close(fd); }
    } closeFd{fd};

    // One unbuffered write of the whole record, synced before it counts: a
    // full disk or a network share may report the failure only then. On any
    // failure the file is cut back to its old length through the same
    // descriptor, so no fragment stays for the next record to be glued to.
    const off_t oldSize = ::lseek(fd, 0, SEEK_END);
    if (oldSize < 0)
        fail("cannot find the end");
    const QByteArray data = joinLines(lines);
    if (!writeAll(fd, data) || ::fsync(fd) != 0) {
        int cut;
        do
            cut = ::ftruncate(fd, oldSize);
        while (cut != 0 && errno == EINTR);
        if (cut != 0 || ::fsync(fd) != 0)
            fail("write failed and the file could not be cut back");
        fail("write failed; the file is as it was");
    }
}

} // namespace numlab
