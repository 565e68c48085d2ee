#pragma once
// The one dialog of numlab-patch: asks whether to install the patch and, on
// "Ano", writes the numlab it carries over the installed one.
#include "platform/InstanceLock.h"

#include <QByteArrayView>
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace numlab::patch {

class FileOperations;
class FolderBrowser;

// The application title, also the caption of every message box.
inline const QString PatchTitle = QStringLiteral("Oprava Zorbeta Matematika");

inline const QString RunningMessage = QStringLiteral(
    "Prosím ukončete program Zorbeta Matematika, aby mohla být provedena oprava. "
    "Poté opakujte stisk tlačítka OK.");
inline const QString NoIniMessage = QStringLiteral(
    "Nelze najít inicializační soubor Zorbety. Program Zorbeta Matematika není nainstalován "
    "a nelze jej proto opravit.");
inline const QString NotInstalledMessage =
    QStringLiteral("Program Zorbeta Matematika není nainstalován a nelze jej proto opravit.");
inline const QString FolderPrompt =
    QStringLiteral("Nebyl nalezen soubor 'numlab', vyberte složku, kam chcete program nahrát:");
inline const QString SuccessMessage =
    QStringLiteral("Oprava programu Zorbeta Matematika úspěšně nahradila původní verzi programu.");
inline const QString NoPayloadMessage = QStringLiteral(
    "Oprava neobsahuje program Zorbeta Matematika a nelze ji proto nainstalovat. Nic nebylo změněno.");
inline const QString FailedMessage = QStringLiteral(
    "Opravu programu Zorbeta Matematika se nepodařilo nahrát. Původní verze programu zůstala "
    "zachována.");
// Added to FailedMessage when the user may not change the installation (a
// package in the system's folders, a school's shared folder); %1 is the
// folder. Nothing is tried then.
inline const QString ReadOnlyReason = QStringLiteral(
    "Do složky %1, kde je program nainstalován, nemáte právo zapisovat (například instalace "
    "z balíčku). Opravu musí nainstalovat správce počítače.");
// Added to FailedMessage when the installed numlab is a file of a system
// package (%1 the file, %2 the package): the same for a pupil and for the
// administrator, since only a newer package may replace it.
inline const QString PackagedReason = QStringLiteral(
    "Soubor %1 patří k balíčku %2 a oprava jej nesmí přepsat. Nainstalujte novější verzi "
    "balíčku %2.");
// %1 is the path of the backup.
inline const QString FailedNoRestoreMessage = QStringLiteral(
    "Opravu programu Zorbeta Matematika se nepodařilo nahrát a původní verzi programu se "
    "nepodařilo vrátit na místo. Původní verze je uložena v souboru %1.");

class TwndOprava : public QDialog {
    Q_OBJECT
public:
    // program: the numlab executable to install, byte for byte; it must
    // outlive the dialog. browser: asked for a folder when the installation
    // directory holds no numlab.
    TwndOprava(QByteArrayView program, FolderBrowser& browser, QWidget* parent = nullptr);
    ~TwndOprava() override;

    // Takes the lock a running numlab holds and keeps it as long as the
    // dialog lives, so numlab cannot start meanwhile. When numlab runs (or
    // the lock cannot be taken), shows the message and returns false: the
    // program ends.
    bool FormCreate();

    // "Ano": replaces the installed numlab.
    void Button1Click();
    // "Ne": ends at once.
    void Button2Click();

    // The directory last used for the replacement (empty until then, or
    // after a cancelled folder choice).
    QString installDirectory() const { return m_installDir; }
    // 0 unless the program ends on an error.
    int exitCode() const { return m_exitCode; }

    // Tests make single steps of the replacement fail through this.
    void setFileOperations(FileOperations* files);
    // Tells which package owns a file (owningPackage unless a test sets it).
    void setPackageLookup(std::function<QString(const QString&)> lookup) { m_packageOf = std::move(lookup); }

private:
    void endProgram(int exitCode);
    void error(const QString& text);

    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    QByteArrayView m_program;
    FolderBrowser& m_browser;
    FileOperations* m_files;
    InstanceLock m_lock;
    QString m_installDir;
    std::function<QString(const QString&)> m_packageOf;
    int m_exitCode = 0;
};

} // namespace numlab::patch
