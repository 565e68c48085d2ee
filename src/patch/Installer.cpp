#include "Installer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numlab::patch {

namespace {

std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Makes a rename or removal durable: the directory entry is flushed too.
void syncDirectoryOf(const QString& path)
{
    const int fd = ::open(encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// True when a directory entry of that name exists (a dangling link counts).
bool entryExists(const QString& path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0;
}

QString reasonOf(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message());
}

} // namespace

QString FileOperations::writeNewFile(const QString& dir, QByteArrayView bytes, unsigned permissions,
                                     std::error_code& error)
{
    error.clear();
    QByteArray name = encoded(joinPath(dir, QStringLiteral(".numlab.XXXXXX")));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = lastError();
        return QString();
    }
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0 && !error) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno != EINTR)
                error = lastError();
            continue;
        }
        data += n;
        left -= n;
    }
    if (!error && ::fchmod(fd, static_cast<mode_t>(permissions)) != 0)
        error = lastError();
    if (!error && ::fsync(fd) != 0)
        error = lastError();
    if (::close(fd) != 0 && !error)
        error = lastError();
    if (error) {
        ::unlink(name.constData());
        return QString();
    }
    return QFile::decodeName(name);
}

void FileOperations::link(const QString& existing, const QString& newName, std::error_code& error)
{
    error.clear();
    if (::link(encoded(existing).constData(), encoded(newName).constData()) != 0)
        error = lastError();
    else
        syncDirectoryOf(newName);
}

void FileOperations::rename(const QString& from, const QString& to, std::error_code& error)
{
    error.clear();
    if (::rename(encoded(from).constData(), encoded(to).constData()) != 0)
        error = lastError();
    else
        syncDirectoryOf(to);
}

void FileOperations::remove(const QString& path, std::error_code& error)
{
    error.clear();
    if (::unlink(encoded(path).constData()) != 0)
        error = lastError();
    else
        syncDirectoryOf(path);
}

FileOperations& realFileOperations()
{
    static FileOperations real;
    return real;
}

bool directoryWritable(const QString& dir)
{
    // The effective rights, the ones the writing will have.
    return ::faccessat(AT_FDCWD, encoded(dir).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

QString packagedProgramDirectory(const QString& dataDir)
{
    if (dataDir.isEmpty())
        return QString();
    const QString clean = QDir::cleanPath(dataDir);
    const QString tail = QStringLiteral("/share/numlab/data");
    if (!clean.endsWith(tail))
        return QString();
    const QString bin = clean.left(clean.size() - tail.size()) + QStringLiteral("/bin");
    return QFileInfo(joinPath(bin, ProgramFileName)).isFile() ? bin : QString();
}

namespace {

// The package dpkg names for exactly this path, or empty.
QString dpkgOwnerOf(const QString& dpkgQuery, const QString& path)
{
    // dpkg-query reads a pattern: a name with wildcard characters in it is
    // taken literally.
    QString pattern;
    for (const QChar c : path) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char('\\'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    QProcess query;
    query.start(dpkgQuery, {QStringLiteral("-S"), QStringLiteral("--"), pattern});
    if (!query.waitForFinished(10000)) {
        query.kill();
        query.waitForFinished();
        return QString();
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return QString();
    // "package[, other]: /path"; diversions are told on lines of their own.
    const QStringList lines = QString::fromLocal8Bit(query.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString tail = QStringLiteral(": ") + path;
        if (line.endsWith(tail) && !line.startsWith(QLatin1String("diversion by ")))
            return line.left(line.size() - tail.size()).section(QLatin1Char(','), 0, 0).trimmed();
    }
    return QString();
}

} // namespace

QString owningPackage(const QString& path)
{
    const QString dpkgQuery = QStandardPaths::findExecutable(QStringLiteral("dpkg-query"));
    if (dpkgQuery.isEmpty() || path.isEmpty())
        return QString();
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString owner = dpkgOwnerOf(dpkgQuery, absolute);
    // The package may name the file by another way to it (/bin against
    // /usr/bin on a merged system, a folder reached by a link).
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    if (owner.isEmpty() && !canonical.isEmpty() && canonical != absolute)
        owner = dpkgOwnerOf(dpkgQuery, canonical);
    return owner;
}

QString joinPath(const QString& dir, const QString& name)
{
    return QDir(dir).filePath(name);
}

InstallResult installProgram(const QString& dir, QByteArrayView program, FileOperations& files)
{
    using Status = InstallResult::Status;
    InstallResult result;
    const QString target = joinPath(dir, ProgramFileName);
    const QString backup = joinPath(dir, BackupFileName);
    std::error_code error;

    auto fail = [&](Status status, const std::error_code& why) {
        result.status = status;
        result.reason = reasonOf(why);
        result.backupLeft = entryExists(backup);
        return result;
    };

    // An empty program would leave the installation without a working numlab.
    if (program.isEmpty())
        return fail(Status::NothingChanged, std::make_error_code(std::errc::invalid_argument));

    // The old copy, when there is one, lends its permissions to the new one.
    struct stat old;
    const bool hadOld = ::stat(encoded(target).constData(), &old) == 0 && S_ISREG(old.st_mode);
    const unsigned permissions = hadOld ? (old.st_mode & 07777) : DefaultProgramPermissions;

    // 1. The whole new copy beside the old one; nothing else has changed yet.
    const QString fresh = files.writeNewFile(dir, program, permissions, error);
    if (error)
        return fail(Status::NothingChanged, error);
    auto dropFresh = [&] {
        std::error_code ignored;
        files.remove(fresh, ignored);
    };

    // 2. The old copy becomes numlab.old. A numlab.old left by an earlier run
    //    is older than the numlab in place, so it goes first. A hard link
    //    keeps numlab in place meanwhile; where the file system has none, the
    //    old copy is renamed.
    bool linked = false;
    if (hadOld) {
        if (entryExists(backup)) {
            files.remove(backup, error);
            if (error) {
                dropFresh();
                return fail(Status::NothingChanged, error);
            }
        }
        files.link(target, backup, error);
        linked = !error;
        if (!linked) {
            files.rename(target, backup, error);
            if (error) {
                dropFresh();
                return fail(Status::NothingChanged, error);
            }
        }
    }

    // 3. The new copy takes the name numlab in one step.
    files.rename(fresh, target, error);
    if (error) {
        const std::error_code why = error;
        dropFresh();
        if (!hadOld)
            return fail(Status::NothingChanged, why);
        if (linked) {
            // numlab never moved; the extra name goes again.
            std::error_code ignored;
            files.remove(backup, ignored);
            return fail(Status::NothingChanged, why);
        }
        files.rename(backup, target, error);
        return fail(error ? Status::OldInBackup : Status::OldRestored, why);
    }

    // 4. The backup is no longer needed.
    result.status = Status::Replaced;
    if (entryExists(backup)) {
        files.remove(backup, error);
        result.backupLeft = static_cast<bool>(error);
    }
    return result;
}

} // namespace numlab::patch
