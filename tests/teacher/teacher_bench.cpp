// numlab-ucitel-bench: measurements of the teacher's program for
// scripts/bench.sh, over a school of 500 pupils with 200 sessions each
// (100,000 records written by the pupils' program's record builder), each
// pupil's name typed three ways (1,500 spellings), in a register of 20
// classes of 25 pupils.
//   numlab-ucitel-bench write FOLDER    writes FOLDER/Vysledky.dat, Tridy.txt
//   numlab-ucitel-bench window FOLDER   prints, one per line:
//     open_ms    the window created, the log read and the first page painted
//     filter_ms  the longest of five keystrokes typing "zofie" into the
//                pupil filter, each answered and painted
//     append_ms  one session appended by a pupil's program: read, put in
//                its place and painted (the work, without the wait for the
//                change note)
//     class_ms   the window's class filter set to one class, the sessions
//                page answered and painted
//     join_ms    two pupils' names joined in the register (written to its
//                file) and the page shown answered and painted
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
#include "teacher/gui/RegisterState.h"
#include "teacher/register/RegisterFile.h"

#include <QApplication>
#include <QComboBox>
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

    auto* scopeClass = window.findChild<QComboBox*>(QStringLiteral("scopeClass"));
    timer.restart();
    scopeClass->setCurrentIndex(1);
    settle(window);
    std::printf("class_ms %lld\n", timer.elapsed());

    timer.restart();
    const QString joined = data.registry().change([](Register& r) {
        return r.join(test::syntheticPupil(0), test::syntheticPupil(1));
    });
    settle(window);
    std::printf("join_ms %lld\n", timer.elapsed());
    if (!joined.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(joined));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("rss_kb %ld\n", usage.ru_maxrss);
    return 0;
}

// Every pupil's name typed three ways: as written, in small letters and
// without diacritics (each as long as the name, so the padding stays).
QString spelling(const QString& name, int way)
{
    if (way == 1)
        return name.toLower();
    if (way == 2) {
        QString plain;
        for (QChar c : name.normalized(QString::NormalizationForm_D)) {
            if (c.category() != QChar::Mark_NonSpacing)
                plain += c;
        }
        return plain;
    }
    return name;
}

void writeSchool(const QString& folder)
{
    QStringList lines = test::syntheticLogLines(500, 200);
    const QString prefix = QStringLiteral("Jméno: ");
    int record = 0;
    for (QString& line : lines) {
        if (!line.startsWith(prefix))
            continue;
        const QString padded = line.mid(prefix.size(), 35);
        const QString name = padded.trimmed();
        line.replace(prefix.size(), name.size(), spelling(name, record++ % 3));
    }
    writeTextLines(folder + QStringLiteral("/Vysledky.dat"), lines);
    test::writeSyntheticTables(folder);
    RegisterStore store;
    store.setFolder(folder);
    const QString failed = store.change([](Register& r) {
        for (int c = 0; c < 20; ++c) {
            const QString name = QStringLiteral("%1.%2").arg(1 + c / 4).arg(QChar(u'A' + c % 4));
            r.addClass(name);
            QStringList pupils;
            for (int p = 0; p < 25; ++p)
                pupils << test::syntheticPupil(c * 25 + p);
            r.putPupils(name, pupils);
        }
        return QString();
    });
    if (!failed.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(failed));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installCzechLocale();
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("write")) {
        QDir().mkpath(args.at(2));
        writeSchool(args.at(2));
        return 0;
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("window"))
        return window(args.at(2));
    std::fprintf(stderr, "usage: numlab-ucitel-bench write|window FOLDER\n");
    return 2;
}
