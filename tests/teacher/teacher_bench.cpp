// numlab-ucitel-bench: measurements of the teacher's program for
// scripts/bench.sh, over a school of 500 pupils with 200 sessions each
// (100,000 records written by the pupils' program's record builder).
//   numlab-ucitel-bench write FOLDER    writes FOLDER/Vysledky.dat
//   numlab-ucitel-bench window FOLDER   prints, one per line:
//     open_ms    the window created, the log read and the first page painted
//     filter_ms  the longest of five keystrokes typing "zofie" into the
//                pupil filter, each answered and painted
//     append_ms  one session appended by a pupil's program: read, put in
//                its place and painted (the work, without the wait for the
//                change note)
//     rss_kb     peak resident memory
#include "SyntheticLog.h"
#include "base/Locale.h"
#include "base/TextFile.h"
#include "results/SessionLog.h"
#include "teacher/gui/ClassPage.h"
#include "teacher/gui/PupilPage.h"
#include "teacher/gui/SessionsPage.h"
#include "teacher/gui/TablesPage.h"
#include "teacher/gui/TeacherData.h"
#include "teacher/gui/TeacherWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <sys/resource.h>

using namespace numlab;
using namespace numlab::teacher;

namespace {

// Handles everything waiting, the paint of the window included.
void settle(QWidget& window)
{
    QApplication::processEvents();
    window.repaint();
    QApplication::processEvents();
}

int window(const QString& folder)
{
    const PageEntry pages[] = {
        {QStringLiteral("Všechna sezení"), createSessionsPage},
        {QStringLiteral("Žák"), createPupilPage},
        {QStringLiteral("Třída"), createClassPage},
        {QStringLiteral("Tabulky výsledků"), createTablesPage},
    };
    QElapsedTimer timer;
    timer.start();
    TeacherData data;
    TeacherWindow window(data, pages);
    window.openFolder(folder);
    window.show();
    settle(window);
    std::printf("open_ms %lld\n", timer.elapsed());
    std::printf("records %lld\n", qint64(data.data().records.size()));

    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("filterPupil"));
    qint64 longest = 0;
    for (QChar c : QStringLiteral("zofie")) {
        timer.restart();
        QTest::keyClick(filter, c.toLatin1());
        settle(window);
        longest = std::max(longest, timer.elapsed());
    }
    std::printf("filter_ms %lld\n", longest);

    const QStringList record = sessionLogRecord(LogVariant::Marked, QStringLiteral("Žofie N."),
                                                QStringLiteral("Sčítání dvou čísel"), QStringLiteral("do 20"),
                                                QStringLiteral("19"), QStringLiteral("1"), QStringLiteral("1"),
                                                QDateTime::currentDateTime());
    appendTextLines(folder + QStringLiteral("/Vysledky.dat"), record);
    const qint64 shown = window.findChild<QTableView*>(QStringLiteral("sessionsTable"))->model()->rowCount();
    timer.restart();
    data.refresh();
    settle(window);
    std::printf("append_ms %lld\n", timer.elapsed());
    if (window.findChild<QTableView*>(QStringLiteral("sessionsTable"))->model()->rowCount() != shown + 1)
        std::fprintf(stderr, "the appended session is not shown\n");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("rss_kb %ld\n", usage.ru_maxrss);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installCzechLocale();
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("write")) {
        QDir().mkpath(args.at(2));
        test::writeSyntheticLog(args.at(2) + QStringLiteral("/Vysledky.dat"), 500, 200);
        test::writeSyntheticTables(args.at(2));
        return 0;
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("window"))
        return window(args.at(2));
    std::fprintf(stderr, "usage: numlab-ucitel-bench write|window FOLDER\n");
    return 2;
}
