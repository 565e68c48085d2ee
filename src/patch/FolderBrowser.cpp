/*
 * Opens the system folder dialog, listing folders only, starting in the home directory.
 */
#include "FolderBrowser.h"

#include <QDir>
#include <QFileDialog>

namespace numlab::patch {

QString DialogFolderBrowser::chooseFolder(QWidget* owner, const QString& prompt)
{
    return QFileDialog::getExistingDirectory(owner, prompt, QDir::homePath(), QFileDialog::ShowDirsOnly);
}

} // namespace numlab::patch
