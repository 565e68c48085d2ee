// numlab-ucitel-render OUT: the teacher's window, every page with its
// charts, as PNG files (headless), over a made-up class of 24 pupils;
// the pupil's and the class's page also as the PDF the print dialog writes.
#include "SyntheticLog.h"
#include "TeacherFixtures.h"
#include "base/Locale.h"
#include "teacher/gui/ClassPage.h"
#include "teacher/gui/PageParts.h"
#include "teacher/gui/PupilPage.h"
#include "teacher/gui/SessionsPage.h"
#include "teacher/gui/TablesPage.h"
#include "teacher/gui/TeacherData.h"
#include "teacher/gui/TeacherWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installCzechLocale();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(out);
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const QString folder = dir.filePath(QStringLiteral("vysledky"));
    QDir().mkpath(folder);
    // A class of 24 pupils, 100 sessions each; a torn record in the middle.
    QStringList lines = syntheticLogLines(24, 100);
    lines.insert(400, QStringLiteral("Jméno: Zbyněk"));
    writeTextLines(folder + QStringLiteral("/Vysledky.dat"), lines);
    writeSyntheticTables(folder);

    const PageEntry pages[] = {
        {QStringLiteral("Všechna sezení"), createSessionsPage},
        {QStringLiteral("Žák"), createPupilPage},
        {QStringLiteral("Třída"), createClassPage},
        {QStringLiteral("Tabulky výsledků"), createTablesPage},
    };
    TeacherData data;
    TeacherWindow window(data, pages);
    window.resize(1200, 780);
    window.openFolder(folder);
    window.show();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pages"));
    const char* names[] = {"sessions", "pupil", "class", "tables"};
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        if (i == 1) {
            auto* chart = window.findChild<QComboBox*>(QStringLiteral("chartExercise"));
            chart->setCurrentIndex(0);
        }
        QApplication::processEvents();
        const QString file = QStringLiteral("%1/teacher-%2.png").arg(out, QLatin1String(names[i]));
        if (!window.grab().save(file))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        if (i == 1 || i == 2)
            pageToPdf(tabs->currentWidget(), QStringLiteral("%1/teacher-%2.pdf").arg(out, QLatin1String(names[i])));
    }
    tabs->setCurrentIndex(0);
    window.findChild<QLineEdit*>(QStringLiteral("filterPupil"))->setText(QStringLiteral("zofie"));
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/teacher-sessions-filtered.png"));
    return 0;
}
