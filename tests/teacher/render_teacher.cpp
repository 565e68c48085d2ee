// numlab-ucitel-render OUT: the teacher's window, every page with its
// charts, as PNG files (headless), over a made-up class of 24 pupils;
// the reports "Přehled žáka" and "Přehled třídy" as the PDF they print
// (scripts/screenshots.sh turns their pages into PNG files too).
#include "SyntheticLog.h"
#include "TeacherFixtures.h"
#include "base/Locale.h"
#include "base/TextFile.h"
#include "results/SessionLog.h"
#include "teacher/gui/ClassPage.h"
#include "teacher/files/SavedFile.h"
#include "teacher/gui/ClassesPage.h"
#include "teacher/gui/PageParts.h"
#include "teacher/gui/PupilPage.h"
#include "teacher/gui/SessionsPage.h"
#include "teacher/gui/TablesPage.h"
#include "teacher/gui/TeacherData.h"
#include "teacher/gui/TeacherWindow.h"
#include "teacher/reports/Report.h"
#include "teacher/register/RegisterFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

// Builds a temporary results folder and configuration, opens the window over them, and writes page
// grabs and two report PDFs into OUT ("screens" when no argument is given); a file that cannot be
// written is only reported on stderr, and main still returns 0.
int main(int argc, char** argv)
{
    // Set before QApplication is made, since the platform plugin is chosen then; offscreen lets
    // grab() render with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installCzechLocale();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(out);
    // The temporary folder, with the configuration and results made inside it, is removed when
    // main returns.
    QTemporaryDir dir;
    // Pointing XDG_CONFIG_HOME into the temporary folder keeps whatever configuration the program
    // reads or writes away from the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const QString folder = dir.filePath(QStringLiteral("vysledky"));
    QDir().mkpath(folder);
    // A class of 24 pupils, 100 sessions each; a torn record in the middle.
    QStringList lines = syntheticLogLines(24, 100);
    lines.insert(400, QStringLiteral("Jméno: Zbyněk"));
    writeTextLines(folder + QStringLiteral("/Vysledky.dat"), lines);
    writeSyntheticTables(folder);
    // Two classes, one of them ended, and a pupil who typed her name two ways.
    appendTextLines(folder + QStringLiteral("/Vysledky.dat"),
                    sessionLogRecord(LogVariant::Marked, QStringLiteral("zofie n."), QStringLiteral("Sčítání dvou čísel"),
                                     QStringLiteral("do 20"), QStringLiteral("17"), QStringLiteral("3"),
                                     QStringLiteral("2"), QDateTime(QDate(2024, 9, 20), QTime(9, 0))));
    RegisterStore store;
    store.setFolder(folder);
    store.change([](Register& r) {
        r.addClass(QStringLiteral("3.A"));
        r.addClass(QStringLiteral("2.B"));
        QStringList a, b;
        // Pupils 0 to 13 go to list a and 14 to 23 to list b; 3.A then takes only the first 12 of
        // a, so pupils 12 and 13 belong to no class, while 2.B holds all ten of b before it is
        // ended.
        for (int i = 0; i < 24; ++i)
            (i < 14 ? a : b) << syntheticPupil(i);
        r.putPupils(QStringLiteral("3.A"), a.mid(0, 12));
        r.putPupils(QStringLiteral("2.B"), b);
        r.endClass(QStringLiteral("2.B"));
        // Pupil 1 is in 3.A and pupil 23 in the ended 2.B, so the join links names across the two
        // classes.
        return r.join(syntheticPupil(1), syntheticPupil(23));
    });

    // The tabs follow the order of this array, and the names array below must list the same pages
    // in the same order, one file name per tab.
    const PageEntry pages[] = {
        {QStringLiteral("Všechna sezení"), createSessionsPage},
        {QStringLiteral("Žák"), createPupilPage},
        {QStringLiteral("Třída"), createClassPage},
        {QStringLiteral("Tabulky výsledků"), createTablesPage},
        {QStringLiteral("Třídy a jména"), createClassesPage},
    };
    TeacherData data;
    TeacherWindow window(data, pages);
    // The size of the first window.
    window.resize(1100, 720);
    window.openFolder(folder);
    window.show();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pages"));
    const char* names[] = {"sessions", "pupil", "class", "tables", "classes"};
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Tab 1 is the pupil page; its chart exercise is set to the first entry before the grab.
        if (i == 1) {
            auto* chart = window.findChild<QComboBox*>(QStringLiteral("chartExercise"));
            chart->setCurrentIndex(0);
        }
        // Lets the newly current page lay out and paint, so grab() captures it rather than the
        // previous tab.
        QApplication::processEvents();
        const QString file = QStringLiteral("%1/teacher-%2.png").arg(out, QLatin1String(names[i]));
        if (!window.grab().save(file))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    }
    tabs->setCurrentIndex(0);
    window.findChild<QLineEdit*>(QStringLiteral("filterPupil"))->setText(QStringLiteral("zofie"));
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/teacher-sessions-filtered.png"));

    // The reports of the first pupil and of the class.
    const QString pupil = window.findChild<QComboBox*>(QStringLiteral("pupilChoice"))->itemText(0);
    // Two passes: the first makes the report of the first name in pupilChoice, the second, with
    // pupil -1, the class report.
    for (const bool ofPupil : {true, false}) {
        ReportRequest request;
        request.pupil = ofPupil ? data.data().pupils.find(pupil) : -1;
        QString failure;
        // reportPdf reports a problem through failure; only while it stays empty are the bytes
        // saved, and a save error then takes its place, so one message covers both steps.
        const QByteArray pdf = reportPdf(data.data(), request, failure);
        const QString file = QStringLiteral("%1/teacher-report-%2.pdf").arg(out, ofPupil ? QStringLiteral("pupil") : QStringLiteral("class"));
        if (failure.isEmpty())
            failure = saveWholeFile(file, pdf);
        if (!failure.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(failure));
    }
    window.findChild<QLineEdit*>(QStringLiteral("filterPupil"))->clear();

    // One class in one period: the class page, and a pupil's two periods.
    auto* scopeClass = window.findChild<QComboBox*>(QStringLiteral("scopeClass"));
    // The dates are set before the period choice is switched to "vlastní", so the range is already
    // in place when the choice changes.
    scopeClass->setCurrentIndex(scopeClass->findText(QStringLiteral("3.A")));
    window.findChild<QDateEdit*>(QStringLiteral("scopePeriodFrom"))->setDate(QDate(2024, 9, 1));
    window.findChild<QDateEdit*>(QStringLiteral("scopePeriodTo"))->setDate(QDate(2024, 11, 30));
    auto* period = window.findChild<QComboBox*>(QStringLiteral("scopePeriod"));
    period->setCurrentIndex(period->findText(QStringLiteral("vlastní")));
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/teacher-class-3A.png"));
    // The period goes back to its first entry before the pupil page's two comparison periods are
    // set.
    period->setCurrentIndex(0);
    tabs->setCurrentIndex(1);
    // Each tuple names one comparison: its date edits are found by appending "From" and "To" to
    // the name, and its combo box by the name itself.
    for (const auto& [name, from, to] : {std::tuple{"compareFirst", QDate(2024, 9, 1), QDate(2024, 10, 31)},
                                         std::tuple{"compareSecond", QDate(2024, 11, 1), QDate(2025, 1, 31)}}) {
        window.findChild<QDateEdit*>(QLatin1String(name) + QStringLiteral("From"))->setDate(from);
        window.findChild<QDateEdit*>(QLatin1String(name) + QStringLiteral("To"))->setDate(to);
        auto* choice = window.findChild<QComboBox*>(QLatin1String(name));
        choice->setCurrentIndex(choice->findText(QStringLiteral("vlastní")));
    }
    // Shows the second tab of pupilBelow before the grab.
    window.findChild<QTabWidget*>(QStringLiteral("pupilBelow"))->setCurrentIndex(1);
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/teacher-pupil-compare.png"));
    return 0;
}
