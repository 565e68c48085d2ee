// The teacher's window on the offscreen platform: it opens a results
// folder, filters by a folded name, and shows a session appended by a
// pupil's program while keeping the filter, the sort and the selection.
#include "TeacherFixtures.h"
#include "TestSupport.h"
#include "base/Paths.h"
#include "teacher/TeacherFolder.h"
#include "teacher/gui/ClassPage.h"
#include "teacher/gui/PupilPage.h"
#include "teacher/gui/SessionModel.h"
#include "teacher/gui/SessionsPage.h"
#include "teacher/gui/TablesPage.h"
#include "teacher/gui/TeacherData.h"
#include "teacher/gui/TeacherWindow.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

// Tab order of the window: index 1 is the pupil page and 2 the class page, which the test selects
// by number below.
const PageEntry Pages[] = {
    {QStringLiteral("Všechna sezení"), createSessionsPage},
    {QStringLiteral("Žák"), createPupilPage},
    {QStringLiteral("Třída"), createClassPage},
    {QStringLiteral("Tabulky výsledků"), createTablesPage},
};

const QString Ex01 = QStringLiteral("Sčítání dvou čísel");

// Every session has 20 examples: wrong is 3 × mark and right 20 − 3 × mark, so mark 2 gives 14
// right and 6 wrong. All fall in month 9 at minute 0, and the test reads the default year as 2024.
QStringList record(const char* pupil, int mark, int day, int hour)
{
    return markedRecord(QString::fromUtf8(pupil), Ex01, QStringLiteral("do 20"), 20 - 3 * mark, 3 * mark,
                        QString::number(mark), at(day, 9, hour, 0));
}

// The installation's results folder holding a log of these bytes; returns
// the log's path.
QString writeLog(const Installation& inst, const QByteArray& bytes)
{
    // Creates the results folder first, since QFile does not create missing folders.
    QDir().mkpath(inst.resultsDir());
    const QString log = inst.resultsDir() + QStringLiteral("/Vysledky.dat");
    QFile f(log);
    // WriteOnly truncates an existing log, which readsAReplacedLogAgain relies on; a failed or
    // short write ends the run with qFatal.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(log));
    return log;
}

QString cell(const QTableView* view, int row, int column)
{
    // Reads the text through the view's own model, so row numbers follow the filter and sort as
    // shown.
    return view->model()->index(row, column).data().toString();
}

} // namespace

class TeacherGuiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filtersAndShowsAppendedSessions()
    {
        Installation inst;
        const QString folder = inst.resultsDir();
        // Five sessions: Žofie with marks 2 and 4, Zdeněk with 3, Eva with 1 and 2.
        const QString log = writeLog(inst, logBytes(record("Žofie", 2, 2, 9) + record("Zdeněk", 3, 2, 10) +
                                                    record("Eva", 1, 3, 9) + record("Žofie", 4, 3, 11) +
                                                    record("Eva", 2, 4, 8)));

        TeacherData data;
        TeacherWindow window(data, Pages);
        // openFolder also remembers the folder, which rememberedFolder returns.
        window.openFolder(folder);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(rememberedFolder(), folder);

        // Widgets are found by object name, so renaming one breaks this test.
        auto* filter = window.findChild<QLineEdit*>(QStringLiteral("filterPupil"));
        auto* table = window.findChild<QTableView*>(QStringLiteral("sessionsTable"));
        auto* count = window.findChild<QLabel*>(QStringLiteral("shownCount"));
        QVERIFY(filter && table && count);
        QCOMPARE(table->model()->rowCount(), 5);
        // The name typed without its accent and in lower case still matches both of Žofie's
        // sessions.
        QTest::keyClicks(filter, QStringLiteral("zofie"));
        QCOMPARE(table->model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            QCOMPARE(cell(table, row, SessionModel::Pupil), QStringLiteral("Žofie"));
        // The label shows the shown sessions out of all loaded ones.
        QCOMPARE(count->text(), QStringLiteral("Zobrazeno 2 z 5 sezení"));

        // Sorted by mark, the later session (mark 4) selected.
        table->sortByColumn(SessionModel::Mark, Qt::AscendingOrder);
        // Ascending by mark, Žofie's mark 2 session is row 0 and her mark 4 session row 1.
        QCOMPARE(cell(table, 1, SessionModel::Mark), QStringLiteral("4"));
        table->selectRow(1);

        // A pupil's program appends two sessions; Žofie's mark 1 sorts first.
        appendTextLines(log, record("Žofie", 1, 5, 9) + record("Eva", 5, 5, 10));
        // QTRY_COMPARE spins the event loop until the window has read the appended lines; Eva's
        // new session is filtered out, so 3 of 7.
        QTRY_COMPARE(table->model()->rowCount(), 3);
        QCOMPARE(count->text(), QStringLiteral("Zobrazeno 3 z 7 sezení"));
        // The filter text survives the reload.
        QCOMPARE(filter->text(), QStringLiteral("zofie"));
        QCOMPARE(cell(table, 0, SessionModel::Mark), QStringLiteral("1"));
        // record(..., 5, 9) puts the appended session on day 5 of month 9, shown as 5.9.2024.
        QCOMPARE(cell(table, 0, SessionModel::Date), QStringLiteral("5.9.2024"));
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), int(SessionModel::Mark));
        // The selection follows the session, not the row: the mark 4 session moved from row 1 to
        // row 2 and stays the only one selected.
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 2);
        QCOMPARE(cell(table, 2, SessionModel::Mark), QStringLiteral("4"));
        QCOMPARE(cell(table, 2, SessionModel::Date), QStringLiteral("3.9.2024"));

        // The pupil's page and the class's page work the figures out.
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pages"));
        pages->setCurrentIndex(1);
        auto* pupil = window.findChild<QComboBox*>(QStringLiteral("pupilChoice"));
        // Eva comes first although Žofie's session is first in the log.
        QCOMPARE(pupil->itemText(0), QStringLiteral("Eva"));
        pupil->setCurrentIndex(pupil->findText(QStringLiteral("Žofie")));
        // Žofie's summary counts three sessions, the appended one included.
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("pupilSummary"))->text().contains(
            QStringLiteral("Sezení: <b>3</b>")));
        pages->setCurrentIndex(2);
        auto* groups = window.findChild<QTableView*>(QStringLiteral("classGroups"));
        // All seven sessions share one exercise and one range, so the class page shows a single
        // group; column 2 holds 7, matching the seven sessions.
        QCOMPARE(groups->model()->rowCount(), 1);
        QCOMPARE(cell(groups, 0, 2), QStringLiteral("7"));
    }

    // A log rewritten from the start (a new school year) is read again.
    void readsAReplacedLogAgain()
    {
        Installation inst;
        // Two sessions are in the log before the window opens.
        writeLog(inst, logBytes(record("Eva", 1, 3, 9) + record("Eva", 2, 4, 8)));
        TeacherData data;
        TeacherWindow window(data, Pages);
        window.openFolder(inst.resultsDir());
        auto* table = window.findChild<QTableView*>(QStringLiteral("sessionsTable"));
        QCOMPARE(table->model()->rowCount(), 2);
        // The log is rewritten shorter, with one session of another pupil.
        writeLog(inst, logBytes(record("Ben", 3, 1, 9)));
        // The window drops the earlier rows and reads the new log from the start instead of adding
        // to what it had.
        QTRY_COMPARE(table->model()->rowCount(), 1);
        QCOMPARE(cell(table, 0, SessionModel::Pupil), QStringLiteral("Ben"));
    }

    // The configured folder at the first start, the chosen one afterwards;
    // a folder that cannot be read says so.
    void opensConfiguredThenRememberedFolder()
    {
        Installation inst;
        // Writes the standard ini, which sets the results folder used at the first start.
        inst.writeStandardIni();
        // Before any folder was chosen, startFolder is the configured results folder in native
        // form.
        QCOMPARE(startFolder(), nativePath(inst.resultsDir()));
        QTemporaryDir chosen;
        // A remembered folder takes over and is returned as given.
        rememberFolder(chosen.path());
        QCOMPARE(startFolder(), chosen.path());

        TeacherData data;
        TeacherWindow window(data, Pages);
        // The chosen temporary folder is empty, so the status line says Vysledky.dat is missing
        // there, naming the folder.
        window.openFolder(chosen.path());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("statusLine"))->text(),
                 QStringLiteral("Ve složce %1 není soubor Vysledky.dat.").arg(chosen.path()));
    }
};

QTEST_MAIN(TeacherGuiTest)
#include "tst_teachergui.moc"
