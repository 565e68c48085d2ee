#pragma once
// The folder browser the installer opens when the installation directory
// holds no numlab. Behind an interface, so tests answer it.
#include <QString>

class QWidget;

namespace numlab::patch {

class FolderBrowser {
public:
    virtual ~FolderBrowser() = default;
    // Lets the user choose an existing folder; an empty text when cancelled.
    virtual QString chooseFolder(QWidget* owner, const QString& prompt) = 0;
};

// The system's folder dialog: folders only, starting in the home directory,
// any folder of the file system allowed.
class DialogFolderBrowser : public FolderBrowser {
public:
    QString chooseFolder(QWidget* owner, const QString& prompt) override;
};

} // namespace numlab::patch
