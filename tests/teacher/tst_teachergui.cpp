// The teacher's window on the offscreen platform: it opens a results
// folder, filters by a folded name, and shows a session appended by a
// pupil's program while keeping the filter, the sort and the selection.
#include "TeacherFixtures.h"
#include "TestSupport.h"
#include "base/Paths.h"
#include "platform/Messages.h"
#include "teacher/TeacherFolder.h"
#include "teacher/gui/ClassPage.h"
#include "teacher/gui/PupilPage.h"
#include "teacher/gui/SessionModel.h"
#include "teacher/gui/SessionsPage.h"
#include "teacher/gui/TablesPage.h"
#include "teacher/gui/TeacherData.h"
#include "teacher/gui/TeacherWindow.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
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

const PageEntry Pages[] = {
    {QStringLiteral("Všechna sezení"), createSessionsPage},
    {QStringLiteral("Žák"), createPupilPage},
    {QStringLiteral("Třída"), createClassPage},
    {QStringLiteral("Tabulky výsledků"), createTablesPage},
};

const QString Ex01 = QStringLiteral("Sčítání dvou čísel");

QStringList record(const char* pupil, int mark, int day, int hour)
{
    return markedRecord(QString::fromUtf8(pupil), Ex01, QStringLiteral("do 20"), 20 - 3 * mark, 3 * mark,
                        QString::number(mark), at(day, 9, hour, 0));
}

// The installation's results folder holding a log of these bytes; returns
// the log's path.
QString writeLog(const Installation& inst, const QByteArray& bytes)
{
    QDir().mkpath(inst.resultsDir());
    const QString log = inst.resultsDir() + QStringLiteral("/Vysledky.dat");
    QFile f(log);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(log));
    return log;
}

QString cell(const QTableView* view, int row, int column)
{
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
        const QString log = writeLog(inst, logBytes(record("Žofie", 2, 2, 9) + record("Zdeněk", 3, 2, 10) +
                                                    record("Eva", 1, 3, 9) + record("Žofie", 4, 3, 11) +
                                                    record("Eva", 2, 4, 8)));

        TeacherData data;
        TeacherWindow window(data, Pages);
        window.openFolder(folder);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(rememberedFolder(), folder);

        auto* filter = window.findChild<QLineEdit*>(QStringLiteral("filterPupil"));
        auto* table = window.findChild<QTableView*>(QStringLiteral("sessionsTable"));
        auto* count = window.findChild<QLabel*>(QStringLiteral("shownCount"));
        QVERIFY(filter && table && count);
        QCOMPARE(table->model()->rowCount(), 5);
        QTest::keyClicks(filter, QStringLiteral("zofie"));
        QCOMPARE(table->model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            QCOMPARE(cell(table, row, SessionModel::Pupil), QStringLiteral("Žofie"));
        QCOMPARE(count->text(), QStringLiteral("Zobrazeno 2 z 5 sezení"));

        // Sorted by mark, the later session (mark 4) selected.
        table->sortByColumn(SessionModel::Mark, Qt::AscendingOrder);
        QCOMPARE(cell(table, 1, SessionModel::Mark), QStringLiteral("4"));
        table->selectRow(1);

        // A pupil's program appends two sessions; Žofie's mark 1 sorts first.
        appendTextLines(log, record("Žofie", 1, 5, 9) + record("Eva", 5, 5, 10));
        QTRY_COMPARE(table->model()->rowCount(), 3);
        QCOMPARE(count->text(), QStringLiteral("Zobrazeno 3 z 7 sezení"));
        QCOMPARE(filter->text(), QStringLiteral("zofie"));
        QCOMPARE(cell(table, 0, SessionModel::Mark), QStringLiteral("1"));
        QCOMPARE(cell(table, 0, SessionModel::Date), QStringLiteral("5.9.2024"));
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), int(SessionModel::Mark));
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 2);
        QCOMPARE(cell(table, 2, SessionModel::Mark), QStringLiteral("4"));
        QCOMPARE(cell(table, 2, SessionModel::Date), QStringLiteral("3.9.2024"));

        // The pupil's page and the class's page work the figures out.
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pages"));
        pages->setCurrentIndex(1);
        auto* pupil = window.findChild<QComboBox*>(QStringLiteral("pupilChoice"));
        QCOMPARE(pupil->itemText(0), QStringLiteral("Eva"));
        pupil->setCurrentIndex(pupil->findText(QStringLiteral("Žofie")));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("pupilSummary"))->text().contains(
            QStringLiteral("Sezení: <b>3</b>")));
        pages->setCurrentIndex(2);
        auto* groups = window.findChild<QTableView*>(QStringLiteral("classGroups"));
        QCOMPARE(groups->model()->rowCount(), 1);
        QCOMPARE(cell(groups, 0, 2), QStringLiteral("7"));
    }

    // What a teacher sees at once: every column in the first window; the
    // class chart names exercises by title; the pupil's chart draws one line
    // per number range; the memory game's average attempts; a pupil who
    // needs help opens the pupil's page with a click.
    void pagesShowWhatATeacherLooksFor()
    {
        Installation inst;
        QStringList lines = record("Eva", 1, 2, 9) + record("Eva", 2, 3, 9);
        lines += markedRecord(QStringLiteral("Eva"), Ex01, QStringLiteral("do 100"), 10, 10, QStringLiteral("4"),
                              at(4, 9, 9, 0));
        for (int day = 5; day <= 7; ++day)
            lines += record("Zdeněk", 5, day, 10);
        lines += pexesoRecord(QStringLiteral("Eva"), QStringLiteral("4 x 4"), 20, at(8, 9, 9, 0));
        lines += pexesoRecord(QStringLiteral("Zdeněk"), QStringLiteral("4 x 4"), 25, at(8, 9, 10, 0));
        writeLog(inst, logBytes(lines));
        TeacherData data;
        TeacherWindow window(data, Pages);
        window.openFolder(inst.resultsDir());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* table = window.findChild<QTableView*>(QStringLiteral("sessionsTable"));
        QHeaderView* header = table->horizontalHeader();
        for (int c = 0; c < SessionModel::ColumnCount; ++c) {
            QVERIFY2(header->sectionViewportPosition(c) + header->sectionSize(c) <= table->viewport()->width(),
                     qPrintable(table->model()->headerData(c, Qt::Horizontal).toString()));
            QVERIFY(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(
                                                  table->model()->headerData(c, Qt::Horizontal).toString()));
        }

        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pages"));
        pages->setCurrentIndex(2);
        auto* classChart = window.findChild<QChartView*>(QStringLiteral("classChart"));
        auto* axis = qobject_cast<QBarCategoryAxis*>(classChart->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        QCOMPARE(axis->categories().value(0), QStringLiteral("1. ") + Ex01);
        auto* groups = window.findChild<QTableView*>(QStringLiteral("classGroups"));
        bool memory = false;
        for (int row = 0; row < groups->model()->rowCount(); ++row)
            memory = memory || cell(groups, row, 3) == QStringLiteral("22,5 pokusu");
        QVERIFY(memory);

        auto* help = window.findChild<QTableView*>(QStringLiteral("helpTable"));
        QCOMPARE(cell(help, 0, 0), QStringLiteral("Zdeněk"));
        QTest::mouseClick(help->viewport(), Qt::LeftButton, {}, help->visualRect(help->model()->index(0, 0)).center());
        QCOMPARE(pages->currentIndex(), 1);
        auto* pupil = window.findChild<QComboBox*>(QStringLiteral("pupilChoice"));
        QCOMPARE(pupil->currentText(), QStringLiteral("Zdeněk"));

        pupil->setCurrentIndex(pupil->findText(QStringLiteral("Eva")));
        auto* pupilChart = window.findChild<QChartView*>(QStringLiteral("pupilChart"));
        QStringList lineNames;
        for (QAbstractSeries* series : pupilChart->chart()->series()) {
            if (series->type() == QAbstractSeries::SeriesTypeLine)
                lineNames << series->name();
        }
        QCOMPARE(lineNames, (QStringList{QStringLiteral("do 20"), QStringLiteral("do 100")}));
        auto* pupilGroups = window.findChild<QTableView*>(QStringLiteral("pupilGroups"));
        QCOMPARE(pupilGroups->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Obor čísel"));
        bool attempts = false;
        for (int row = 0; row < pupilGroups->model()->rowCount(); ++row)
            attempts = attempts || cell(pupilGroups, row, 5) == QStringLiteral("20 pokusů");
        QVERIFY(attempts);
    }

    // The folder a folder dialog chose: a whole path typed, a name under
    // the folder shown, or the folder shown.
    void chosenFolderIsTheOneTyped_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole path typed") << QStringLiteral("%1/a/b") << QStringLiteral("%1/a/b");
        QTest::newRow("name under the shown folder") << QStringLiteral("b") << QStringLiteral("%1/a/b");
        QTest::newRow("the shown folder") << QStringLiteral("%1/a") << QStringLiteral("%1/a");
        QTest::newRow("nothing there") << QStringLiteral("%1/a/nic") << QStringLiteral("%1/a");
    }

    void chosenFolderIsTheOneTyped()
    {
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a/b"))));
        QCOMPARE(chosenFolder(selected.replace(QStringLiteral("%1"), dir.path()), dir.filePath(QStringLiteral("a"))),
                 expected.replace(QStringLiteral("%1"), dir.path()));
    }

    // A log grown beyond what the program can hold (a 64 GB file) is
    // refused with its size on the status line, and its folder is not read
    // again at the next start unless the teacher says so; once read, the
    // start opens it unasked again.
    void failedFolderIsNotReopenedUnasked()
    {
        Installation inst;
        inst.writeStandardIni();
        const QString folder = inst.resultsDir();
        const QString log = writeLog(inst, logBytes(record("Eva", 1, 3, 9)));
        RecordingMessageService messages;
        setMessageService(&messages);
        struct Restore {
            ~Restore() { setMessageService(nullptr); }
        } restore;
        // A start of the program: the records read, and the status line.
        int records = -1;
        const auto start = [&] {
            TeacherData data;
            TeacherWindow window(data, Pages);
            if (data.mayOpenAtStart(startFolder()))
                window.openFolder(startFolder());
            records = int(data.data().records.size());
            return window.findChild<QLabel*>(QStringLiteral("statusLine"))->text();
        };
        start();
        QCOMPARE(records, 1);
        QCOMPARE(rememberedFolder(), folder);
        QVERIFY(unreadFolder().isEmpty());
        {
            QFile f(log);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(qint64(64) << 30));
        }
        QVERIFY(start().contains(QStringLiteral("je příliš velký (64,0 GB)")));
        QCOMPARE(records, 0);
        QCOMPARE(unreadFolder(), folder);
        QVERIFY(messages.shown.empty());

        messages.answers = {MessageAnswer::No};
        QVERIFY(start().contains(QStringLiteral("minule nepodařilo přečíst")));
        QCOMPARE(records, 0);
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("Při minulém spuštění se nepodařilo přečíst výsledky ze složky:\r%1\r"
                                "Zkusit je přečíst znovu?")
                     .arg(folder));
        QVERIFY(messages.shown[0].buttons == MessageButtons::YesNo);

        writeLog(inst, logBytes(record("Eva", 1, 3, 9) + record("Ben", 2, 3, 10)));
        messages.answers = {MessageAnswer::Yes};
        start();
        QCOMPARE(records, 2);
        QCOMPARE(messages.shown.size(), size_t(2));
        QVERIFY(unreadFolder().isEmpty());
        start();
        QCOMPARE(records, 2);
        QCOMPARE(messages.shown.size(), size_t(2));
    }

    // A log rewritten from the start (a new school year) is read again.
    void readsAReplacedLogAgain()
    {
        Installation inst;
        writeLog(inst, logBytes(record("Eva", 1, 3, 9) + record("Eva", 2, 4, 8)));
        TeacherData data;
        TeacherWindow window(data, Pages);
        window.openFolder(inst.resultsDir());
        auto* table = window.findChild<QTableView*>(QStringLiteral("sessionsTable"));
        QCOMPARE(table->model()->rowCount(), 2);
        writeLog(inst, logBytes(record("Ben", 3, 1, 9)));
        QTRY_COMPARE(table->model()->rowCount(), 1);
        QCOMPARE(cell(table, 0, SessionModel::Pupil), QStringLiteral("Ben"));
    }

    // The configured folder at the first start, the chosen one afterwards;
    // a folder that cannot be read says so.
    void opensConfiguredThenRememberedFolder()
    {
        Installation inst;
        inst.writeStandardIni();
        QCOMPARE(startFolder(), nativePath(inst.resultsDir()));
        QTemporaryDir chosen;
        rememberFolder(chosen.path());
        QCOMPARE(startFolder(), chosen.path());

        TeacherData data;
        TeacherWindow window(data, Pages);
        // A folder with a torn record first: its report does not stay with
        // the next folder.
        writeLog(inst, logBytes(record("Eva", 1, 3, 9) + QStringList{QStringLiteral("Jméno: Zbyněk")}));
        window.openFolder(inst.resultsDir());
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("statusLine"))->text().contains(QStringLiteral("nelze přečíst")));
        window.openFolder(chosen.path());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("statusLine"))->text(),
                 QStringLiteral("Ve složce %1 není soubor Vysledky.dat.").arg(chosen.path()));
    }
};

QTEST_MAIN(TeacherGuiTest)
#include "tst_teachergui.moc"
