#include "UOprava.h"

#include "FolderBrowser.h"
#include "Installer.h"
#include "base/IniFile.h"
#include "platform/Messages.h"
#include "base/Paths.h"
#include "common/Shared.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace numlab::patch {

TwndOprava::TwndOprava(QByteArrayView program, FolderBrowser& browser, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_program(program), m_browser(browser), m_files(&realFileOperations()),
      m_lock(ApplicationTitle), m_packageOf(owningPackage)
{
    setObjectName(QStringLiteral("wndOprava"));
    setWindowTitle(QStringLiteral("Zorbeta - Matematika"));
    setFixedSize(269, 124);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    Label1 = new QLabel(QStringLiteral("Nainstalovat opravu Zorbeta - Matematika ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The text keeps its place at the left; where the system font is wider
    // than the layout's, the label grows to the right instead of cutting it.
    const QSize text = Label1->sizeHint();
    Label1->setGeometry(24, 16, std::max(208, text.width()), std::max(13, text.height()));

    Button1 = new QPushButton(QStringLiteral("Ano"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(48, 48, 75, 25);
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TwndOprava::Button1Click);

    Button2 = new QPushButton(QStringLiteral("Ne"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(136, 48, 75, 25);
    Button2->setAutoDefault(false);
    connect(Button2, &QPushButton::clicked, this, &TwndOprava::Button2Click);

    // A numlab started while the installer runs asks the lock's holder to
    // come to the front.
    connect(&m_lock, &InstanceLock::activationRequested, this, [this] {
        raise();
        activateWindow();
    });
}

TwndOprava::~TwndOprava() = default;

void TwndOprava::setFileOperations(FileOperations* files)
{
    m_files = files ? files : &realFileOperations();
}

bool TwndOprava::FormCreate()
{
    if (m_lock.acquire())
        return true;
    error(RunningMessage);
    return false;
}

void TwndOprava::error(const QString& text)
{
    messages().show(PatchTitle, text, MessageIcon::Stop, MessageButtons::Ok);
}

void TwndOprava::endProgram(int exitCode)
{
    m_exitCode = exitCode;
    done(exitCode == 0 ? QDialog::Accepted : QDialog::Rejected);
}

void TwndOprava::Button1Click()
{
    // A patch without its program must not touch the installation.
    if (m_program.isEmpty()) {
        error(NoPayloadMessage);
        endProgram(1);
        return;
    }

    const QString ini = findIniFile(IniFileName);
    if (ini.isEmpty()) {
        error(NoIniMessage);
        endProgram(1);
        return;
    }
    if (!iniHasSection(ini, IniSection)) {
        error(NotInstalledMessage);
        endProgram(1);
        return;
    }
    const QString configured = readIniValue(ini, IniSection, QStringLiteral("HD"), QString());
    const QString dir = configured.isEmpty() ? QString() : nativePath(configured);
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        error(NotInstalledMessage);
        endProgram(1);
        return;
    }
    m_installDir = dir;

    // A packaged installation keeps the program in <prefix>/bin and only
    // the results in HD; its CD is <prefix>/share/numlab/data.
    if (!QFileInfo::exists(joinPath(m_installDir, ProgramFileName))) {
        const QString data = readIniValue(ini, IniSection, QStringLiteral("CD"), QString());
        const QString packaged = packagedProgramDirectory(data.isEmpty() ? QString() : nativePath(data));
        if (!packaged.isEmpty())
            m_installDir = packaged;
    }

    if (!QFileInfo::exists(joinPath(m_installDir, ProgramFileName))) {
        m_installDir.clear();
        const QString chosen = m_browser.chooseFolder(this, FolderPrompt);
        if (chosen.isEmpty())
            return; // the dialog stays open, nothing has changed
        m_installDir = chosen;
    }

    // A numlab of a system package is replaced by a newer package only, even
    // where the user (the administrator) could write over it.
    const QString program = joinPath(m_installDir, ProgramFileName);
    if (const QString package = m_packageOf(program); !package.isEmpty()) {
        error(FailedMessage + QLatin1Char('\r') + PackagedReason.arg(QDir::toNativeSeparators(program), package));
        m_exitCode = 1;
        return;
    }

    // Where the user may not write, nothing is tried: the dialog stays, so
    // the user can try again once the cause is mended.
    if (!directoryWritable(m_installDir)) {
        error(FailedMessage + QLatin1Char('\r') + ReadOnlyReason.arg(QDir::toNativeSeparators(m_installDir)));
        m_exitCode = 1;
        return;
    }

    const InstallResult result = installProgram(m_installDir, m_program, *m_files);
    using Status = InstallResult::Status;
    switch (result.status) {
    case Status::Replaced:
        messages().show(PatchTitle, SuccessMessage, MessageIcon::Information, MessageButtons::Ok);
        endProgram(0);
        return;
    case Status::NothingChanged:
    case Status::OldRestored:
        error(FailedMessage + QStringLiteral("\r(") + result.reason + QLatin1Char(')'));
        break;
    case Status::OldInBackup:
        error(FailedNoRestoreMessage.arg(joinPath(m_installDir, BackupFileName)) + QStringLiteral("\r(") +
              result.reason + QLatin1Char(')'));
        break;
    }
    // The dialog stays open: the user may end it or try again once the cause
    // is mended.
    m_exitCode = 1;
}

void TwndOprava::Button2Click()
{
    done(QDialog::Rejected);
}

} // namespace numlab::patch
