// numlab-ucitel's --worksheets command as a program of its own, so the
// benchmark can time it: the same arguments, on the offscreen platform.
#include "base/Locale.h"
#include "teacher/sheets/WorksheetsCommand.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    numlab::installCzechLocale();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return numlab::sheets::runWorksheetsCommand(QApplication::arguments(), out, err);
}
