// numlab-patch: the dialog, its messages, the folder browser, and a
// replacement that never leaves the installation without a working numlab.
#include "TestSupport.h"
#include "patch/FolderBrowser.h"
#include "patch/Installer.h"
#include "patch/UOprava.h"
#include "platform/InstanceLock.h"
#include "common/Shared.h"
#include "shell/Startup.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace numlab;
using namespace numlab::patch;
using namespace numlab::test;

namespace {

const QByteArray OldProgram = "#!/bin/sh\necho old\n";
// The copy the tests install: a small program whose run shows it works.
const QByteArray NewProgram = "#!/bin/sh\necho patched \"$1\"\n";

class ScriptedBrowser : public FolderBrowser {
public:
    QString chooseFolder(QWidget*, const QString& prompt) override
    {
        prompts.push_back(prompt);
        return answer;
    }
    QString answer;
    QStringList prompts;
};

// One step of the replacement that fails on request, as a full disk or a
// locked file would make it.
class FailingFiles : public FileOperations {
public:
    // Bit flags, so one test row can make several steps fail at once by OR-ing them into failing;
    // a failing value of 0 lets every step through to the real FileOperations.
    enum Step { Write = 1, RemoveBackup = 2, Link = 4, MoveOldAway = 8, MoveNewIn = 16, PutOldBack = 32 };
    int failing = 0;

    // When Write is requested the error is set and an empty path is returned, so nothing reaches
    // the disk; otherwise the base class writes the file with the given permissions.
    QString writeNewFile(const QString& dir, QByteArrayView bytes, unsigned permissions,
                         std::error_code& error) override
    {
        if (failing & Write) {
            error = std::make_error_code(std::errc::no_space_on_device);
            return QString();
        }
        return FileOperations::writeNewFile(dir, bytes, permissions, error);
    }
    void link(const QString& existing, const QString& newName, std::error_code& error) override
    {
        if (failing & Link)
            error = std::make_error_code(std::errc::operation_not_permitted);
        else
            FileOperations::link(existing, newName, error);
    }
    // Rename is used for three different steps, told apart by the source name: moving
    // ProgramFileName is MoveOldAway, moving BackupFileName is PutOldBack, and any other source
    // (the freshly written file) is MoveNewIn. For example, with failing = Link | MoveNewIn,
    // renaming the new file fails while moving ProgramFileName away still succeeds.
    void rename(const QString& from, const QString& to, std::error_code& error) override
    {
        const bool oldAway = QFileInfo(from).fileName() == ProgramFileName;
        const bool oldBack = QFileInfo(from).fileName() == BackupFileName;
        const int step = oldAway ? MoveOldAway : oldBack ? PutOldBack : MoveNewIn;
        if (failing & step)
            error = std::make_error_code(std::errc::io_error);
        else
            FileOperations::rename(from, to, error);
    }
    // Only removal of BackupFileName can be made to fail; removals of any other name still go to
    // the real implementation.
    void remove(const QString& path, std::error_code& error) override
    {
        if ((failing & RemoveBackup) && QFileInfo(path).fileName() == BackupFileName)
            error = std::make_error_code(std::errc::device_or_resource_busy);
        else
            FileOperations::remove(path, error);
    }
};

// Takes away, for this thread, the right of the super-user to write where
// the permissions forbid it, so a read-only directory is read-only for the
// test whoever runs it.
class OwnPermissionsOnly {
public:
    // A non-root process is already bound by the permissions, so nothing is changed. If capget
    // fails, m_dropped stays false and the destructor restores nothing.
    OwnPermissionsOnly()
    {
        if (geteuid() != 0)
            return;
        std::memset(&m_header, 0, sizeof m_header);
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        // Version 3 uses two data words; capabilities 0 to 31, which include the three cleared
        // here, live in the first one, so only reduced[0] is edited.
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, m_saved, sizeof reduced);
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        // m_dropped records success so the destructor only restores sets that were actually
        // changed.
        m_dropped = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~OwnPermissionsOnly()
    {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_saved);
    }

private:
    // Filled by capget and reused unchanged by the destructor's capset.
    __user_cap_header_struct m_header;
    // The effective, permitted and inheritable sets as they were before the drop, restored on
    // destruction.
    __user_cap_data_struct m_saved[2];
    bool m_dropped = false;
};

// Probes by really creating a file, because that is what the installer will try. O_EXCL also makes
// the probe fail, returning false, if a file with the probe's name already exists. On success the
// probe is closed and unlinked, so the directory listing is unchanged.
bool canCreateFileIn(const QString& dir)
{
    const QByteArray probe = QFile::encodeName(dir + QStringLiteral("/probe"));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

// Hidden and system entries are included so a leftover temporary or backup file cannot escape the
// listing. Sorting by name keeps comparisons against a QStringList stable.
QStringList entriesOf(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

// Masks to the twelve mode bits, so setuid, setgid and sticky are compared as well. Returns 0 when
// stat fails, for instance on a missing file.
unsigned permissionsOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// A temporary installation whose INI names an installation directory, and
// the dialog over it with the messages and the folder browser answered.
struct Setup {
    Fakes fakes;
    Installation inst;
    ScriptedBrowser browser;
    // The bytes the dialog will install; refusedCases clears it to model a patch that carries no
    // program.
    QByteArray program = NewProgram;
    // Null until open(); tests reset it to destroy the dialog and so release its lock.
    std::unique_ptr<TwndOprava> form;

    Setup() { QDir().mkpath(installDir()); }
    QString installDir() const { return inst.root() + QStringLiteral("/install"); }
    QString programPath() const { return installDir() + QLatin1Char('/') + ProgramFileName; }
    QString backupPath() const { return installDir() + QLatin1Char('/') + BackupFileName; }

    // Lines end in CR LF, and CD always points at the installation's data directory; only HD
    // varies.
    void writeIniWithHd(const QString& hd)
    {
        inst.writeIni(QStringLiteral("[MAT]\r\nCD=%1\r\nHD=%2\r\n").arg(inst.dataDir(), hd));
    }
    // chmod sets the exact octal mode asked for, for example 0750, which replacesInstalledProgram
    // later expects to survive the replacement.
    void installOld(unsigned permissions = 0755)
    {
        inst.writeFile(programPath(), OldProgram);
        QFile::setPermissions(programPath(), QFileDevice::Permissions());
        ::chmod(QFile::encodeName(programPath()).constData(), permissions);
    }
    // Any earlier dialog is destroyed first. FormCreate returns false when the lock is not taken,
    // and qFatal then aborts the whole test run rather than letting a test go on against a dialog
    // that refused to start.
    TwndOprava& open()
    {
        form = std::make_unique<TwndOprava>(QByteArrayView(program), browser);
        if (!form->FormCreate())
            qFatal("the installer could not take the lock");
        form->show();
        return *form;
    }
    // Button1 is the confirming button; neEndsAtOnce clicks Button2 instead.
    void clickAno() { form->findChild<QPushButton*>(QStringLiteral("Button1"))->click(); }
    // Returns nullptr when no message was shown, so callers must know one was shown before
    // dereferencing it.
    const RecordingMessageService::Shown* lastMessage() const
    {
        return fakes.messages.shown.empty() ? nullptr : &fakes.messages.shown.back();
    }
};

} // namespace

class PatchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void dialogLayout();
    void replacesInstalledProgram_data();
    void replacesInstalledProgram();
    void writtenProgramRuns();
    void refusedCases_data();
    void refusedCases();
    void refusesWhileNumlabRuns();
    void holdsLockWhileOpen();
    void cancelInFolderBrowserChangesNothing();
    void chosenFolderReceivesProgram();
    void readOnlyDirectoryKeepsOldProgram();
    void packagedInstallationIsRefused();
    void packageOwnedProgramIsNeverReplaced_data();
    void packageOwnedProgramIsNeverReplaced();
    void ownerOfAFile_data();
    void ownerOfAFile();
    void failingStep_data();
    void failingStep();
    void failureWithoutRestoreSaysWhereOldIs();
    void neEndsAtOnce();

private:
    // Lives as long as the test object, so every test shares the same private runtime directory
    // and therefore the same lock namespace.
    PrivateRuntimeDir m_runtime;
};

void PatchTest::initTestCase()
{
    // The lock lives in the runtime directory: one of the test's own keeps it
    // apart from a numlab that runs on this machine and from other tests.
    QVERIFY(m_runtime.isValid());
}

// Besides the fixed geometry, the label must be at least as wide as its size hint, so its text is
// not clipped, and must end inside the form.
void PatchTest::dialogLayout()
{
    Setup s;
    TwndOprava& form = s.open();
    QCOMPARE(form.objectName(), QStringLiteral("wndOprava"));
    QCOMPARE(form.size(), QSize(269, 124));
    QCOMPARE(form.windowTitle(), QStringLiteral("Zorbeta - Matematika"));
    auto* label = form.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Nainstalovat opravu Zorbeta - Matematika ?"));
    QCOMPARE(label->pos(), QPoint(24, 16));
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(label->geometry().right() < form.width());
    auto* ano = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    auto* ne = form.findChild<QPushButton*>(QStringLiteral("Button2"));
    QVERIFY(ano && ne);
    QCOMPARE(ano->text(), QStringLiteral("Ano"));
    QCOMPARE(ne->text(), QStringLiteral("Ne"));
    QCOMPARE(ano->geometry(), QRect(48, 48, 75, 25));
    QCOMPARE(ne->geometry(), QRect(136, 48, 75, 25));
    QVERIFY(ano->isDefault());
    QVERIFY(!(form.windowFlags() & Qt::WindowMinMaxButtonsHint));
}

// Every row must end with the same result. The HD value may carry a slash, a backslash or no
// separator and still name the same directory; a stale backup must be cleared away; and a mode
// other than 0755 must be kept.
void PatchTest::replacesInstalledProgram_data()
{
    QTest::addColumn<QString>("hdSuffix"); // how the INI writes the directory
    QTest::addColumn<bool>("staleBackup");
    QTest::addColumn<unsigned>("oldPermissions");
    QTest::newRow("no trailing separator") << QString() << false << 0755u;
    QTest::newRow("trailing slash") << QStringLiteral("/") << false << 0755u;
    QTest::newRow("trailing backslash") << QStringLiteral("\\") << false << 0755u;
    QTest::newRow("stale numlab.old") << QString() << true << 0755u;
    QTest::newRow("own permissions kept") << QString() << false << 0750u;
}

// After Ano, only the program must remain, holding the new bytes and the old mode. The browser is
// never asked, because HD already holds a program. One information message is shown, and the
// dialog hides with exit code 0.
void PatchTest::replacesInstalledProgram()
{
    QFETCH(QString, hdSuffix);
    QFETCH(bool, staleBackup);
    QFETCH(unsigned, oldPermissions);
    Setup s;
    s.writeIniWithHd(s.installDir() + hdSuffix);
    s.installOld(oldPermissions);
    if (staleBackup)
        s.inst.writeFile(s.backupPath(), "stale");

    TwndOprava& form = s.open();
    s.clickAno();

    QCOMPARE(readBytes(s.programPath()), NewProgram);
    QCOMPARE(entriesOf(s.installDir()), QStringList{ProgramFileName}); // no numlab.old, no temporary file
    QCOMPARE(permissionsOf(s.programPath()), oldPermissions);
    QVERIFY(s.browser.prompts.isEmpty());
    QCOMPARE(s.fakes.messages.shown.size(), size_t(1));
    QCOMPARE(s.lastMessage()->caption, PatchTitle);
    QCOMPARE(s.lastMessage()->text, SuccessMessage);
    QCOMPARE(s.lastMessage()->icon, MessageIcon::Information);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.exitCode(), 0);
}

// Running the result proves both that the bytes were written intact and that the file is
// executable: the script echoes its argument, so "ok" comes back as "patched ok".
void PatchTest::writtenProgramRuns()
{
    Setup s;
    s.writeIniWithHd(s.installDir());
    s.installOld();
    s.open();
    s.clickAno();

    QProcess run;
    run.start(s.programPath(), {QStringLiteral("ok")});
    // Timeout in milliseconds.
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(run.readAllStandardOutput(), QByteArray("patched ok\n"));
}

// The payload column set to false makes Setup carry an empty program, which must yield
// NoPayloadMessage even though the INI is valid.
void PatchTest::refusedCases_data()
{
    QTest::addColumn<QString>("ini"); // %1 = installation directory; "-" = no INI file
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("payload");
    QTest::newRow("no INI file") << QStringLiteral("-") << NoIniMessage << true;
    QTest::newRow("no section MAT") << QStringLiteral("[JINE]\r\nHD=%1\r\n") << NotInstalledMessage << true;
    QTest::newRow("no key HD") << QStringLiteral("[MAT]\r\nCD=%1\r\n") << NotInstalledMessage << true;
    QTest::newRow("empty HD") << QStringLiteral("[MAT]\r\nHD=\r\n") << NotInstalledMessage << true;
    QTest::newRow("HD missing directory") << QStringLiteral("[MAT]\r\nHD=%1/nowhere\r\n") << NotInstalledMessage
                                          << true;
    // HD points at the program file itself, which installOld creates, so HD names something that
    // exists but is not a directory.
    QTest::newRow("HD names a file") << QStringLiteral("[MAT]\r\nHD=%1/numlab\r\n") << NotInstalledMessage << true;
    QTest::newRow("patch without program") << QStringLiteral("[MAT]\r\nHD=%1\r\n") << NoPayloadMessage << false;
}

// Every refusal shows one Stop message, asks for no folder, hides the dialog with exit code 1, and
// leaves the old program as the only entry.
void PatchTest::refusedCases()
{
    QFETCH(QString, ini);
    QFETCH(QString, message);
    QFETCH(bool, payload);
    Setup s;
    // Templates without %1 are written as they stand, since arg() on a string with no placeholder
    // would only emit a warning.
    if (ini != QLatin1String("-"))
        s.inst.writeIni(ini.contains(QLatin1String("%1")) ? ini.arg(s.installDir()) : ini);
    s.installOld();
    if (!payload)
        s.program.clear();

    TwndOprava& form = s.open();
    s.clickAno();

    QCOMPARE(s.fakes.messages.shown.size(), size_t(1));
    QCOMPARE(s.lastMessage()->caption, PatchTitle);
    QCOMPARE(s.lastMessage()->text, message);
    QCOMPARE(s.lastMessage()->icon, MessageIcon::Stop);
    QVERIFY(s.browser.prompts.isEmpty());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.exitCode(), 1);
    QCOMPARE(readBytes(s.programPath()), OldProgram);
    QCOMPARE(entriesOf(s.installDir()), QStringList{ProgramFileName});
}

// No Setup is used here because no installation is needed: the dialog must refuse in FormCreate,
// before any button exists to click.
void PatchTest::refusesWhileNumlabRuns()
{
    Fakes fakes;
    ScriptedBrowser browser;
    // A running numlab holds the lock named after its title.
    InstanceLock numlab(ApplicationTitle);
    QVERIFY(numlab.acquire());
    {
        // Scoped so this dialog is destroyed before the lock is released.
        TwndOprava form(QByteArrayView(NewProgram), browser);
        QVERIFY(!form.FormCreate());
        QCOMPARE(fakes.messages.shown.size(), size_t(1));
        QCOMPARE(fakes.messages.shown[0].caption, PatchTitle);
        QCOMPARE(fakes.messages.shown[0].text, RunningMessage);
        QCOMPARE(fakes.messages.shown[0].icon, MessageIcon::Stop);
    }
    // Once numlab has ended, the installer proceeds.
    numlab.release();
    TwndOprava form(QByteArrayView(NewProgram), browser);
    QVERIFY(form.FormCreate());
    // The count is still one: the second FormCreate succeeded without showing any message.
    QCOMPARE(fakes.messages.shown.size(), size_t(1));
}

// Destroying the dialog must release the lock, which is what lets numlab acquire it afterwards.
void PatchTest::holdsLockWhileOpen()
{
    Setup s;
    s.open();
    // numlab cannot start while the installer runs ...
    QVERIFY(InstanceLock::isLockedByOther(ApplicationTitle));
    InstanceLock numlab(ApplicationTitle);
    QVERIFY(!numlab.acquire());
    // ... and can once it has ended.
    s.form.reset();
    QVERIFY(!InstanceLock::isLockedByOther(ApplicationTitle));
    QVERIFY(numlab.acquire());
}

// HD's directory holds only a backup and no program, so the folder browser is asked. The answer is
// a null QString, and the dialog must then stay open, show nothing, record no directory, and leave
// the backup as it was.
void PatchTest::cancelInFolderBrowserChangesNothing()
{
    Setup s;
    s.writeIniWithHd(s.installDir());
    s.inst.writeFile(s.backupPath(), "kept");
    s.browser.answer = QString();

    TwndOprava& form = s.open();
    s.clickAno();

    QCOMPARE(s.browser.prompts, QStringList{FolderPrompt});
    QVERIFY(s.fakes.messages.shown.empty());
    QVERIFY(form.isVisible());
    QVERIFY(form.installDirectory().isEmpty());
    QCOMPARE(entriesOf(s.installDir()), QStringList{BackupFileName});
    QCOMPARE(readBytes(s.backupPath()), QByteArray("kept"));
}

// HD's directory holds no program, so the browser is asked once; the program then goes to the
// chosen folder, and HD's directory stays empty.
void PatchTest::chosenFolderReceivesProgram()
{
    Setup s;
    s.writeIniWithHd(s.installDir());
    const QString chosen = s.inst.root() + QStringLiteral("/elsewhere");
    s.inst.writeFile(chosen + QStringLiteral("/numlab"), OldProgram);
    s.browser.answer = chosen;

    TwndOprava& form = s.open();
    s.clickAno();

    QCOMPARE(s.browser.prompts.size(), 1);
    QCOMPARE(form.installDirectory(), chosen);
    QCOMPARE(readBytes(chosen + QStringLiteral("/numlab")), NewProgram);
    QCOMPARE(entriesOf(chosen), QStringList{ProgramFileName});
    QVERIFY(entriesOf(s.installDir()).isEmpty());
    QCOMPARE(s.lastMessage()->text, SuccessMessage);
    QVERIFY(!form.isVisible());

    // A chosen folder without numlab gets a new one, executable.
    s.form.reset();
    Setup t;
    t.writeIniWithHd(t.installDir());
    const QString empty = t.inst.root() + QStringLiteral("/empty");
    QDir().mkpath(empty);
    t.browser.answer = empty;
    t.open();
    t.clickAno();
    QCOMPARE(readBytes(empty + QStringLiteral("/numlab")), NewProgram);
    // With no old file whose mode could be copied, the new program gets DefaultProgramPermissions.
    QCOMPARE(permissionsOf(empty + QStringLiteral("/numlab")), DefaultProgramPermissions);
}

// The directory is made read-only before Ano. The click happens inside the scope where root loses
// its override, so the write is refused whoever runs the test. Full permissions are restored
// before any check, so a failing QCOMPARE still leaves a directory the temporary directory can
// delete. A second click, now with write access, must then succeed.
void PatchTest::readOnlyDirectoryKeepsOldProgram()
{
    Setup s;
    s.writeIniWithHd(s.installDir());
    s.installOld();
    TwndOprava& form = s.open();

    QVERIFY(QFile::setPermissions(s.installDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    {
        OwnPermissionsOnly asOrdinaryUser;
        // If even without the override capabilities the probe succeeds, the test cannot create a
        // read-only condition. It restores write access and skips; the guard's destructor restores
        // the capabilities as QSKIP returns.
        if (canCreateFileIn(s.installDir())) {
            QFile::setPermissions(s.installDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
            QSKIP("this process can write to any directory");
        }
        s.clickAno();
    }
    QFile::setPermissions(s.installDir(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(readBytes(s.programPath()), OldProgram);
    QCOMPARE(entriesOf(s.installDir()), QStringList{ProgramFileName});
    QCOMPARE(s.fakes.messages.shown.size(), size_t(1));
    QCOMPARE(s.lastMessage()->caption, PatchTitle);
    QVERIFY(s.lastMessage()->text.startsWith(FailedMessage));
    QCOMPARE(s.lastMessage()->icon, MessageIcon::Stop);
    // The dialog stays, so the user can mend the cause and try again.
    QVERIFY(form.isVisible());
    QCOMPARE(form.exitCode(), 1);
    s.clickAno();
    QCOMPARE(readBytes(s.programPath()), NewProgram);
    QCOMPARE(s.lastMessage()->text, SuccessMessage);
}

// HD is an empty results folder, but the program lives in the bin directory derived from CD. That
// directory is made read-only for everyone, and the refusal must name it, not HD.
void PatchTest::packagedInstallationIsRefused()
{
    // A packaged installation: the program in <prefix>/bin, which only the
    // administrator may write; HD is the user's results folder and CD the
    // shared data pack in <prefix>/share/numlab/data.
    Setup s;
    const QString prefix = s.inst.root() + QStringLiteral("/usr");
    const QString bin = prefix + QStringLiteral("/bin");
    const QString data = prefix + QStringLiteral("/share/numlab/data");
    QVERIFY(QDir().mkpath(bin) && QDir().mkpath(data));
    s.inst.writeFile(bin + QStringLiteral("/numlab"), OldProgram);
    s.inst.writeIni(QStringLiteral("[MAT]\r\nCD=%1\r\nHD=%2\r\n").arg(data, s.installDir()));
    // The derivation goes from <prefix>/share/numlab/data back to <prefix>/bin.
    QCOMPARE(packagedProgramDirectory(data), bin);
    TwndOprava& form = s.open();

    QVERIFY(QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    {
        OwnPermissionsOnly asOrdinaryUser;
        if (canCreateFileIn(bin)) {
            QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this process can write to any directory");
        }
        s.clickAno();
    }
    QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Its own message names the folder; no folder was asked for, nothing
    // changed anywhere.
    QVERIFY(s.browser.prompts.isEmpty());
    QCOMPARE(s.fakes.messages.shown.size(), size_t(1));
    QCOMPARE(s.lastMessage()->caption, PatchTitle);
    QCOMPARE(s.lastMessage()->text, FailedMessage + QLatin1Char('\r') + ReadOnlyReason.arg(bin));
    QCOMPARE(s.lastMessage()->icon, MessageIcon::Stop);
    QCOMPARE(readBytes(bin + QStringLiteral("/numlab")), OldProgram);
    QCOMPARE(entriesOf(bin), QStringList{ProgramFileName});
    QCOMPARE(entriesOf(s.installDir()), QStringList{});
    QVERIFY(form.isVisible());
    QCOMPARE(form.exitCode(), 1);
}

// The writable row keeps the directory writable, so a refusal there can only come from the package
// lookup, not from the permissions.
void PatchTest::packageOwnedProgramIsNeverReplaced_data()
{
    QTest::addColumn<bool>("writable");
    // The administrator may write into the folder, a pupil may not: both are
    // told the same, and nothing is tried.
    QTest::newRow("administrator") << true;
    QTest::newRow("pupil") << false;
}

void PatchTest::packageOwnedProgramIsNeverReplaced()
{
    QFETCH(bool, writable);
    Setup s;
    s.writeIniWithHd(s.installDir());
    s.installOld();
    TwndOprava& form = s.open();
    QStringList asked;
    // The stub claims every path for a package named numlab and records each path it is asked
    // about. The check below demands exactly one query, for the program path.
    form.setPackageLookup([&](const QString& path) {
        asked << path;
        return QStringLiteral("numlab");
    });
    if (!writable)
        QVERIFY(QFile::setPermissions(s.installDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    s.clickAno();
    // Restored before the checks so the temporary directory can be cleaned up whatever the
    // outcome.
    QFile::setPermissions(s.installDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(asked, QStringList{s.programPath()});
    QCOMPARE(s.fakes.messages.shown.size(), size_t(1));
    QCOMPARE(s.lastMessage()->caption, PatchTitle);
    QCOMPARE(s.lastMessage()->text, FailedMessage + QLatin1Char('\r') +
                                         PackagedReason.arg(s.programPath(), QStringLiteral("numlab")));
    QCOMPARE(s.lastMessage()->icon, MessageIcon::Stop);
    QCOMPARE(readBytes(s.programPath()), OldProgram);
    QCOMPARE(entriesOf(s.installDir()), QStringList{ProgramFileName});
    QVERIFY(form.isVisible());
    QCOMPARE(form.exitCode(), 1);
}

// The lookup must resolve a path containing ".." to the same owner. A prefix of a real file name,
// or a glob pattern, must match nothing, so the lookup is by exact file. A file no package owns,
// and an empty name, both give an empty package name.
void PatchTest::ownerOfAFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("package");
    QTest::newRow("a file of dpkg") << QStringLiteral("/usr/bin/dpkg-query") << QStringLiteral("dpkg");
    QTest::newRow("the same through a link") << QStringLiteral("/usr/bin/../bin/dpkg-query") << QStringLiteral("dpkg");
    QTest::newRow("a folder's prefix only") << QStringLiteral("/usr/bin/dpkg-quer") << QString();
    QTest::newRow("a wildcard is no wildcard") << QStringLiteral("/usr/bin/dpkg-que*") << QString();
    QTest::newRow("nobody's file") << QDir::tempPath() + QStringLiteral("/numlab-nobody") << QString();
    QTest::newRow("no name") << QString() << QString();
}

void PatchTest::ownerOfAFile()
{
    QFETCH(QString, path);
    QFETCH(QString, package);
    // The lookup depends on the system's dpkg-query, so hosts without it skip the test.
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-query")).isEmpty())
        QSKIP("no dpkg on this system");
    QCOMPARE(owningPackage(path), package);
}

// Each row lists the steps that fail and what must be on disk afterwards. For example, in "new
// cannot move in, old renamed", Link fails, so the old program is renamed to the backup; moving
// the new file in then fails, the old program is renamed back, and the status is OldRestored with
// no backup left. If PutOldBack fails too, the old program is only in the backup (OldInBackup). A
// stale backup that cannot be removed stops everything before any change.
void PatchTest::failingStep_data()
{
    using S = InstallResult::Status;
    QTest::addColumn<bool>("old");   // an old numlab is installed
    QTest::addColumn<bool>("stale"); // a numlab.old of an earlier run lies there
    QTest::addColumn<int>("failing");
    QTest::addColumn<S>("status");
    QTest::addColumn<QByteArray>("program"); // numlab afterwards; empty = none
    QTest::addColumn<QByteArray>("backup");  // numlab.old afterwards; empty = none

    const QByteArray none;
    QTest::newRow("write fails") << true << true << int(FailingFiles::Write) << S::NothingChanged << OldProgram
                                 << QByteArray("stale");
    QTest::newRow("stale backup stays") << true << true << int(FailingFiles::RemoveBackup) << S::NothingChanged
                                        << OldProgram << QByteArray("stale");
    QTest::newRow("no hard links") << true << false << int(FailingFiles::Link) << S::Replaced << NewProgram << none;
    QTest::newRow("old cannot move") << true << false << int(FailingFiles::Link | FailingFiles::MoveOldAway)
                                     << S::NothingChanged << OldProgram << none;
    QTest::newRow("new cannot move in") << true << false << int(FailingFiles::MoveNewIn) << S::NothingChanged
                                        << OldProgram << none;
    QTest::newRow("new cannot move in, old renamed")
        << true << false << int(FailingFiles::Link | FailingFiles::MoveNewIn) << S::OldRestored << OldProgram << none;
    QTest::newRow("old cannot come back")
        << true << false << int(FailingFiles::Link | FailingFiles::MoveNewIn | FailingFiles::PutOldBack)
        << S::OldInBackup << none << OldProgram;
    QTest::newRow("backup cannot go afterwards")
        << true << false << int(FailingFiles::RemoveBackup) << S::Replaced << NewProgram << OldProgram;
    QTest::newRow("nothing installed, new cannot move in")
        << false << true << int(FailingFiles::MoveNewIn) << S::NothingChanged << none << QByteArray("stale");
    QTest::newRow("nothing installed, stale backup goes after")
        << false << true << 0 << S::Replaced << NewProgram << none;
}

// installProgram is driven directly, without the dialog or an INI, so each failure path can be
// checked against the exact status and files.
void PatchTest::failingStep()
{
    QFETCH(bool, old);
    QFETCH(bool, stale);
    QFETCH(int, failing);
    QFETCH(InstallResult::Status, status);
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, backup);
    Setup s;
    if (old)
        s.installOld();
    if (stale)
        s.inst.writeFile(s.backupPath(), "stale");
    FailingFiles files;
    files.failing = failing;

    const InstallResult result = installProgram(s.installDir(), QByteArrayView(NewProgram), files);

    QCOMPARE(result.status, status);
    // A reason must accompany every status except Replaced, and must be absent for Replaced.
    QCOMPARE(result.reason.isEmpty(), status == InstallResult::Status::Replaced);
    QCOMPARE(QFileInfo::exists(s.programPath()), !program.isEmpty());
    QCOMPARE(readBytes(s.programPath()), program);
    QCOMPARE(QFileInfo::exists(s.backupPath()), !backup.isEmpty());
    QCOMPARE(readBytes(s.backupPath()), backup);
    // backupLeft must agree with whether a backup file really exists afterwards.
    QCOMPARE(result.backupLeft, !backup.isEmpty());
    // No half-written copy stays behind.
    for (const QString& entry : entriesOf(s.installDir()))
        QVERIFY2(entry == ProgramFileName || entry == BackupFileName, qPrintable(entry));
}

// The failing operations are handed in after open(), and the resulting message must start with
// FailedNoRestoreMessage filled in with the backup path, so the user learns where the old program
// now is.
void PatchTest::failureWithoutRestoreSaysWhereOldIs()
{
    Setup s;
    s.writeIniWithHd(s.installDir());
    s.installOld();
    FailingFiles files;
    files.failing = FailingFiles::Link | FailingFiles::MoveNewIn | FailingFiles::PutOldBack;
    TwndOprava& form = s.open();
    form.setFileOperations(&files);
    s.clickAno();

    QCOMPARE(s.fakes.messages.shown.size(), size_t(1));
    QVERIFY(s.lastMessage()->text.startsWith(FailedNoRestoreMessage.arg(s.backupPath())));
    QCOMPARE(s.lastMessage()->icon, MessageIcon::Stop);
    QVERIFY(form.isVisible());
}

// The Ne button must close the dialog at once, with no message, no folder prompt and no change to
// the installation.
void PatchTest::neEndsAtOnce()
{
    Setup s;
    s.writeIniWithHd(s.installDir());
    s.installOld();
    TwndOprava& form = s.open();
    form.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    QVERIFY(!form.isVisible());
    QVERIFY(s.fakes.messages.shown.empty());
    QCOMPARE(entriesOf(s.installDir()), QStringList{ProgramFileName});
    QCOMPARE(readBytes(s.programPath()), OldProgram);
}

QTEST_MAIN(PatchTest)
#include "tst_patch.moc"
