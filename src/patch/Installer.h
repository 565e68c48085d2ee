#pragma once
// Replacing an installed numlab with a new copy, so that the installation
// directory holds a working numlab at every moment: the new copy is written
// completely beside the old one first, the old one is kept as numlab.old
// while the new one takes its place, and every failure puts the old one back.
#include <QByteArrayView>
#include <QString>
#include <system_error>

namespace numlab::patch {

// File names in the installation directory.
inline const QString ProgramFileName = QStringLiteral("numlab");
inline const QString BackupFileName = QStringLiteral("numlab.old");

// Permissions of a new copy when there is no old one to take them from.
inline constexpr unsigned DefaultProgramPermissions = 0755;

// The few file-system operations the replacement makes, one interface so a
// test can make any single step fail. Paths are native.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    // Writes bytes to a new file of its own in dir (never an existing one),
    // flushed to the disk, with the given permission bits. Returns the path.
    virtual QString writeNewFile(const QString& dir, QByteArrayView bytes, unsigned permissions,
                                 std::error_code& error);
    // Gives the file a second name (a hard link).
    virtual void link(const QString& existing, const QString& newName, std::error_code& error);
    // Renames, replacing a file of the new name in one step.
    virtual void rename(const QString& from, const QString& to, std::error_code& error);
    virtual void remove(const QString& path, std::error_code& error);
};

// The real file system.
FileOperations& realFileOperations();

struct InstallResult {
    enum class Status {
        Replaced,       // the new copy is in place
        NothingChanged, // a step failed before the old copy was touched
        OldRestored,    // a step failed after, and the old copy is back in place
        OldInBackup,    // a step failed and even the old copy could not be put back
    };
    Status status = Status::NothingChanged;
    // What failed, in the system's words; empty when replaced.
    QString reason;
    // The backup numlab.old is still there (a removal failed after success,
    // or the old copy lies there after a failure).
    bool backupLeft = false;

    bool ok() const { return status == Status::Replaced; }
};

// Path of name in dir, whether dir ends with a separator or not.
QString joinPath(const QString& dir, const QString& name);

// True when the user may create and rename files in dir.
bool directoryWritable(const QString& dir);

// The folder of the program of a packaged installation whose data pack lies
// in dataDir (<prefix>/share/numlab/data gives <prefix>/bin), when a numlab
// lies there; else empty.
QString packagedProgramDirectory(const QString& dataDir);

// The system package that owns the file at path, as the package manager
// records it (dpkg-query -S, for the path as given and with its links
// resolved), or empty when no package owns it or there is no dpkg. A file of
// a package is replaced only by a newer package, never behind dpkg's back:
// dpkg would neither know the new copy nor keep it at the next upgrade.
QString owningPackage(const QString& path);

// Writes program as dir/numlab (nothing changes when program is empty). An existing numlab is kept as numlab.old until
// the new copy is in place and then deleted; the new copy gets the old one's
// permissions (else 0755). A stale numlab.old from an earlier run is removed
// once the new copy has been written beside it.
InstallResult installProgram(const QString& dir, QByteArrayView program,
                             FileOperations& files = realFileOperations());

} // namespace numlab::patch
