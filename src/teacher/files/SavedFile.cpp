/*
 * Saves bytes as a file so that a failure never leaves a half-written target, and turns errno
 * values into Czech messages. saveWholeFile chooses the route: a regular or new file is written to
 * a hidden file beside it, synced, given its mode and renamed over the target, while a device or
 * pipe goes to writeDirectly. Both routes use writeAll, and every failure ends in
 * cannotWriteMessage with the first errno seen.
 */
#include "SavedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numlab::teacher {

QString czechSystemReason(int error)
{
    // Codes without their own text fall back to a message carrying the bare errno number.
    switch (error) {
    case ENOSPC: return QStringLiteral("na disku není volné místo");
    case EDQUOT: return QStringLiteral("je vyčerpána kvóta místa na disku");
    case EFBIG: return QStringLiteral("soubor by byl větší, než systém dovolí");
    case EACCES:
    case EPERM: return QStringLiteral("do složky nebo souboru nemáte právo zapisovat");
    case EROFS: return QStringLiteral("disk je jen pro čtení");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("složka neexistuje");
    case EISDIR: return QStringLiteral("je to složka, ne soubor");
    case EIO: return QStringLiteral("chyba čtení nebo zápisu na zařízení");
    case ENAMETOOLONG: return QStringLiteral("název je příliš dlouhý");
    case EBUSY: return QStringLiteral("soubor je právě používán");
    default: return QStringLiteral("systémová chyba %1").arg(error);
    }
}

QString cannotWriteMessage(const QString& path, int error)
{
    return QStringLiteral("Soubor %1 nelze zapsat: %2.").arg(QDir::toNativeSeparators(path), czechSystemReason(error));
}

namespace {

// Writes every byte to the descriptor; errno of the failing write, or 0.
int writeAll(int fd, const QByteArray& bytes)
{
    // A short write moves forward through the buffer and writes the rest, while EINTR repeats the
    // same write. A write of zero bytes is reported as ENOSPC so the loop cannot spin forever.
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        at += written;
        left -= written;
    }
    return 0;
}

QString writeDirectly(const QString& path, const QByteArray& bytes)
{
    // No O_CREAT or O_TRUNC is used, because only an existing non-regular target reaches this
    // function and it is written in place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return cannotWriteMessage(path, errno);
    int error = writeAll(fd, bytes);
    // A close error is kept only when every write succeeded, so the first failure is the one
    // reported.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error == 0 ? QString() : cannotWriteMessage(path, error);
}

} // namespace

QString saveWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return QStringLiteral("Chybí název souboru.");
    const QByteArray target = QFile::encodeName(path);
    struct stat existing {};
    // stat follows the path. A failed stat is treated as no file, which sends the path down the
    // new-file route.
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return cannotWriteMessage(path, EISDIR);
    if (exists && !S_ISREG(existing.st_mode))
        return writeDirectly(path, bytes);

    const QFileInfo info(path);
    // The hidden partial file sits in the target's own folder, so the final rename stays within
    // one file system and replaces the target in a single step. mkstemp fills in the XXXXXX and
    // creates the file readable only by its owner.
    QByteArray partial = QFile::encodeName(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    const int fd = ::mkstemp(partial.data());
    if (fd < 0)
        return cannotWriteMessage(path, errno);
    int error = writeAll(fd, bytes);
    // fsync runs before the rename so the new contents are on the disk before they replace the old
    // file.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // An ordinary document: readable by others as a file saved by an editor
    // is (the user's umask decides the rest), or as the file it replaces.
    if (error == 0) {
        // umask can only be read by setting it, so it is set to 0 and restored at once. A new file
        // under umask 022 gets 0666 & ~022 = 0644, while an existing file keeps its own permission
        // bits.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        const mode_t mode = exists ? (existing.st_mode & 07777) : (0666 & ~mask);
        // A mode that cannot be set leaves the private one: no failure.
        const int kept = ::fchmod(fd, mode);
        Q_UNUSED(kept);
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // The rename happens only when every earlier step succeeded. On any error the partial file is
    // removed and the old target stays as it was.
    if (error == 0 && std::rename(partial.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(partial.constData());
        return cannotWriteMessage(path, error);
    }
    return {};
}

} // namespace numlab::teacher
