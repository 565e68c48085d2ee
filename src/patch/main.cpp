// numlab-patch: replaces the installed numlab with the copy it carries.
#include "EmbeddedNumlab.h"
#include "FolderBrowser.h"
#include "UOprava.h"
#include "base/TextFile.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // A file-size limit makes writing the new numlab fail with a message
    // instead of killing the installer half-way.
    numlab::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab-patch"));
    numlab::patch::DialogFolderBrowser browser;
    numlab::patch::TwndOprava form(numlab::patch::embeddedNumlab(), browser);
    if (!form.FormCreate())
        return 1;
    form.exec();
    return form.exitCode();
}
