// Finished sessions that cannot be written now wait in the user's pending
// file and are written later, in order, each exactly once: after a
// read-only, vanished or locked results folder, and after a kill between
// the writes of the two files. Waiting for a lock keeps the window painting.
#include "FileConditions.h"
#include "TestSupport.h"
#include "platform/Cursors.h"
#include "base/FileLock.h"
#include "base/TextFile.h"
#include "results/FinishedSession.h"
#include "results/PendingResults.h"
#include "results/ResultsFolder.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/Shared.h"

#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace numlab;
using namespace numlab::test;

namespace {

enum class Failure { ReadOnlyFolder, VanishedFolder, FileSizeLimit, LockHeld };

// What a kill leaves: the hook throws this where the program would die.
struct SimulatedKill {};

std::unique_ptr<Installation> g_inst;

QString results(const QString& name)
{
    return g_inst->resultsDir() + QLatin1Char('/') + name;
}

QString logPath()
{
    return results(QStringLiteral("Vysledky.dat"));
}

QString tablePath()
{
    return results(QStringLiteral("P01do20.res"));
}

SessionLogEntry entryOf(const QString& name, const QString& mark = QStringLiteral("2"))
{
    return {LogVariant::Marked, name, QStringLiteral("Sčítání dvou čísel"), QStringLiteral("do 20"),
            QStringLiteral("18"), QStringLiteral("2"), mark};
}

TableRecord rowOf(const QString& name, const QString& mark = QStringLiteral("2"))
{
    return {name, QStringLiteral("18"), QStringLiteral("2"), mark};
}

// The pupil names of the log's records, in order.
QStringList logNames()
{
    QStringList names;
    for (const QString& line : readTextLines(logPath())) {
        if (line.startsWith(QStringLiteral("Jméno: ")))
            names << line.mid(7, 35).trimmed();
    }
    return names;
}

QStringList tableNames()
{
    QStringList names;
    for (const TableRecord& r : readTableFile<TableRecord>(tablePath()))
        names << r.Name;
    return names;
}

int pendingCount()
{
    return int(readPendingResults().size());
}

PendingSession sample(const QString& name)
{
    PendingSession s;
    s.logFile = QStringLiteral("/škola/výsledky/Vysledky.dat");
    s.logOffset = 4242;
    s.logRecord = QStringList{QStringLiteral("Jméno: %1").arg(name), QStringLiteral("a b|c %"), QString(),
                              QString(75, QLatin1Char('='))};
    s.tableFile = QStringLiteral("/škola/výsledky/P01do20.res");
    s.row = QStringList{name, QStringLiteral("18"), QStringLiteral("2"), QStringLiteral("1")};
    return s;
}

// Holds the locks of Vysledky.dat and P01do20.res in another process.
class LockHolder {
public:
    bool start()
    {
        m_process.start(QStringLiteral(RESULTS_WRITER), {g_inst->resultsDir(), QStringLiteral("hold")});
        return m_process.waitForReadyRead(20000) && m_process.readLine().trimmed() == "held";
    }
    ~LockHolder()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
};

} // namespace

Q_DECLARE_METATYPE(Failure)

class PendingResultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { g_inst = installWholePack(); }
    void cleanupTestCase() { g_inst.reset(); }
    void init()
    {
        g_inst->load();
        g_inst->writeFile(logPath(), QByteArray());
        g_inst->writeFile(tablePath(), QByteArray("Eva|20|0|1\r\n"));
        QFile::remove(pendingResultsPath());
        QFile::remove(pendingResultsPath() + QStringLiteral(".damaged"));
        setResultsSaved(true);
        setPendingFaultHook({});
    }

    void fileRoundTrip();
    void damagedFileKeepsWholeSessions_data();
    void damagedFileKeepsWholeSessions();
    void unwritableFolderKeepsSessionPending_data();
    void unwritableFolderKeepsSessionPending();
    void pendingSessionsAreWrittenInOrder();
    void killBetweenWritesIsCompletedOnce_data();
    void killBetweenWritesIsCompletedOnce();
    void earlierEqualRecordIsNotTakenForThisOne();
    void endOfSessionTellsOnceAndGoesOn();
    void lockWaitKeepsWindowPainting();
};

void PendingResultsTest::fileRoundTrip()
{
    PendingSession pexeso = sample(QStringLiteral("Petr"));
    pexeso.kind = RowKind::Attempts;
    pexeso.row = QStringList{QStringLiteral("Petr"), QStringLiteral("4 x 4"), QStringLiteral("31")};
    pexeso.logOffset = -1;
    pexeso.rowsBefore = 3;
    const QList<PendingSession> sessions{sample(QStringLiteral("Eva Nová")), pexeso};
    bool damaged = true;
    QCOMPARE(parsePendingResults(formatPendingResults(sessions), &damaged), sessions);
    QVERIFY(!damaged);
    writePendingResults(sessions);
    QCOMPARE(readPendingResults(), sessions);
    writePendingResults({});
    QVERIFY(!QFileInfo::exists(pendingResultsPath()));
}

void PendingResultsTest::damagedFileKeepsWholeSessions_data()
{
    const QByteArray two =
        formatPendingResults({sample(QStringLiteral("Eva")), sample(QStringLiteral("Jan"))});
    const qsizetype secondStart = two.indexOf("session", two.indexOf("session") + 1);
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("whole") << two << QStringList{"Eva", "Jan"} << false;
    QTest::newRow("cut in the second") << two.left(two.size() - 20) << QStringList{"Eva"} << true;
    QTest::newRow("cut in the first") << two.left(secondStart - 20) << QStringList{} << true;
    QTest::newRow("unknown key") << QByteArray(two).replace("seen ", "sean ") << QStringList{} << true;
    QTest::newRow("row of three fields")
        << QByteArray(two).replace("field 1\n", "") << QStringList{} << true;
    QTest::newRow("no header") << two.mid(two.indexOf('\n') + 1) << QStringList{} << true;
    QTest::newRow("UTF-16") << asUtf16(two) << QStringList{} << true;
    QTest::newRow("empty") << QByteArray() << QStringList{} << false;
}

// Whatever the file holds, the whole sessions are read and the rest is
// reported; a damaged file is kept aside as it was.
void PendingResultsTest::damagedFileKeepsWholeSessions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, kept);
    QFETCH(bool, damaged);
    bool found = !damaged;
    QStringList names;
    for (const PendingSession& s : parsePendingResults(bytes, &found))
        names << s.row.first();
    QCOMPARE(names, kept);
    QCOMPARE(found, damaged);
    g_inst->writeFile(pendingResultsPath(), bytes);
    QCOMPARE(pendingCount(), int(kept.size()));
    QCOMPARE(QFileInfo::exists(pendingResultsPath() + QStringLiteral(".damaged")), damaged);
}

void PendingResultsTest::unwritableFolderKeepsSessionPending_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::newRow("read-only folder") << Failure::ReadOnlyFolder;
    QTest::newRow("vanished share") << Failure::VanishedFolder;
    QTest::newRow("file-size limit (full disk)") << Failure::FileSizeLimit;
    QTest::newRow("lock held too long") << Failure::LockHeld;
}

// The session that cannot be written is kept whole in the pending file,
// the folder's files as they were; once the folder is back, the next start
// writes it once and empties the pending file.
void PendingResultsTest::unwritableFolderKeepsSessionPending()
{
    QFETCH(Failure, failure);
    Fakes fakes;
    const QByteArray bigTable = QByteArray("Eva|20|0|1\r\n").repeated(5461);
    if (failure == Failure::FileSizeLimit)
        g_inst->writeFile(tablePath(), bigTable);
    const QByteArray oldLog = readBytes(logPath());
    const QByteArray oldTable = readBytes(tablePath());
    const QString away = g_inst->resultsDir() + QStringLiteral(".away");
    {
        std::unique_ptr<ReadOnlyPath> readOnly;
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<LockHolder> holder;
        switch (failure) {
        case Failure::ReadOnlyFolder:
            readOnly = std::make_unique<ReadOnlyPath>(g_inst->resultsDir());
            if (!readOnly->isValid())
                QSKIP("cannot make a read-only folder here");
            break;
        case Failure::VanishedFolder:
            QVERIFY(QDir().rename(g_inst->resultsDir(), away));
            break;
        case Failure::FileSizeLimit:
            limit = std::make_unique<FileSizeLimit>(65536);
            QVERIFY(limit->isValid());
            break;
        case Failure::LockHeld:
            holder = std::make_unique<LockHolder>();
            QVERIFY(holder->start());
            break;
        }
        try {
            saveFinishedSession(entryOf(QStringLiteral("Nový")), tablePath(), rowOf(QStringLiteral("Nový")));
            QFAIL("the session was not kept pending");
        } catch (const ResultsPendingError& error) {
            QVERIFY(!error.files().isEmpty());
        }
        QCOMPARE(pendingCount(), 1);
    }
    if (failure == Failure::VanishedFolder)
        QVERIFY(QDir().rename(away, g_inst->resultsDir()));
    if (failure != Failure::FileSizeLimit)
        QCOMPARE(readBytes(logPath()), oldLog);
    QCOMPARE(readBytes(tablePath()), oldTable);

    const PendingFlush flush = flushPendingResults();
    QCOMPARE(flush.written, 1);
    QCOMPARE(flush.left, 0);
    QVERIFY(!QFileInfo::exists(pendingResultsPath()));
    QCOMPARE(logNames(), QStringList{"Nový"});
    QCOMPARE(tableNames().count(QStringLiteral("Nový")), 1);
    // A second start finds nothing to do.
    QCOMPARE(flushPendingResults().written, 0);
    QCOMPARE(logNames(), QStringList{"Nový"});
}

void PendingResultsTest::pendingSessionsAreWrittenInOrder()
{
    Fakes fakes;
    {
        ReadOnlyPath readOnly(g_inst->resultsDir());
        if (!readOnly.isValid())
            QSKIP("cannot make a read-only folder here");
        for (const char* name : {"A", "B"}) {
            QVERIFY_THROWS_EXCEPTION(ResultsPendingError,
                                     saveFinishedSession(entryOf(QString::fromLatin1(name)), tablePath(),
                                                         rowOf(QString::fromLatin1(name))));
        }
    }
    const QList<TableRecord> written =
        saveFinishedSession(entryOf(QStringLiteral("C"), QStringLiteral("1")), tablePath(),
                            rowOf(QStringLiteral("C"), QStringLiteral("1")));
    QCOMPARE(logNames(), (QStringList{"A", "B", "C"}));
    // The table as written holds all three, newest first among equal marks.
    QCOMPARE(written.size(), qsizetype(4));
    QCOMPARE(tableNames(), (QStringList{"C", "Eva", "B", "A"}));
    QVERIFY(!QFileInfo::exists(pendingResultsPath()));
}

void PendingResultsTest::killBetweenWritesIsCompletedOnce_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("after the pending file") << QStringLiteral("journal");
    QTest::newRow("after the log record") << QStringLiteral("log");
    QTest::newRow("after the table row") << QStringLiteral("table");
}

// A kill at any point between the writes: the next start completes what is
// missing, recognising what landed, so each file holds the session once.
void PendingResultsTest::killBetweenWritesIsCompletedOnce()
{
    QFETCH(QString, step);
    Fakes fakes;
    setPendingFaultHook([step](const char* at) {
        if (step == QLatin1String(at))
            throw SimulatedKill{};
    });
    QVERIFY_THROWS_EXCEPTION(SimulatedKill, saveFinishedSession(entryOf(QStringLiteral("Nový")), tablePath(),
                                                                rowOf(QStringLiteral("Nový"))));
    setPendingFaultHook({});
    QCOMPARE(pendingCount(), 1);

    const PendingFlush flush = flushPendingResults();
    QCOMPARE(flush.written, 1);
    QCOMPARE(logNames(), QStringList{"Nový"});
    QCOMPARE(tableNames(), (QStringList{"Eva", "Nový"}));
    QVERIFY(!QFileInfo::exists(pendingResultsPath()));
}

// The same pupil with the same result in the same minute, once before: the
// record before the session's offset is not taken for this session's.
void PendingResultsTest::earlierEqualRecordIsNotTakenForThisOne()
{
    Fakes fakes;
    saveFinishedSession(entryOf(QStringLiteral("Eva")), tablePath(), rowOf(QStringLiteral("Eva")));
    setPendingFaultHook([](const char* at) {
        if (qstrcmp(at, "journal") == 0)
            throw SimulatedKill{};
    });
    QVERIFY_THROWS_EXCEPTION(SimulatedKill, saveFinishedSession(entryOf(QStringLiteral("Eva")), tablePath(),
                                                                rowOf(QStringLiteral("Eva"))));
    setPendingFaultHook({});
    flushPendingResults();
    QCOMPARE(logNames(), (QStringList{"Eva", "Eva"}));
    QCOMPARE(tableNames().count(QStringLiteral("Eva")), 3);
}

// On the table screen: one message naming the folder, the row on screen,
// practice goes on; the next session does not repeat the message; once the
// folder can be written, the next session end writes everything once.
void PendingResultsTest::endOfSessionTellsOnceAndGoesOn()
{
    Fakes fakes;
    TTabulka1Form form;
    form.loadTable(1, 1);
    {
        ReadOnlyPath readOnly(g_inst->resultsDir());
        if (!readOnly.isValid())
            QSKIP("cannot make a read-only folder here");
        recordFinishedSession(&form, entryOf(QStringLiteral("A")), rowOf(QStringLiteral("A")));
        recordFinishedSession(&form, entryOf(QStringLiteral("B")), rowOf(QStringLiteral("B")));
        form.showTable();
        QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    }
    QCOMPARE(fakes.messages.shown.size(), size_t(1));
    QCOMPARE(fakes.messages.shown[0].caption, QStringLiteral("Upozornění"));
    QCOMPARE(fakes.messages.shown[0].text,
             QStringLiteral("Do složky s výsledky nyní nelze zapisovat:\r%1\r"
                            "Výsledek cvičení se uloží, jakmile do ní bude možné znovu zapisovat. "
                            "Procvičovat lze dál.")
                 .arg(QDir::toNativeSeparators(g_inst->resultsDir())));
    QVERIFY(fakes.messages.shown[0].icon == MessageIcon::Information);
    QVERIFY(!NumlabApplication::instance()->terminateRequested());
    QCOMPARE(form.records().size(), qsizetype(3));
    QCOMPARE(readBytes(tablePath()), QByteArray("Eva|20|0|1\r\n"));
    QCOMPARE(pendingCount(), 2);

    recordFinishedSession(&form, entryOf(QStringLiteral("C")), rowOf(QStringLiteral("C")));
    QCOMPARE(fakes.messages.shown.size(), size_t(1));
    QCOMPARE(logNames(), (QStringList{"A", "B", "C"}));
    QCOMPARE(tableNames(), (QStringList{"Eva", "C", "B", "A"}));
    QCOMPARE(form.records().size(), qsizetype(4));
    QVERIFY(!QFileInfo::exists(pendingResultsPath()));
    QVERIFY(resultsSaved());
}

// Another program holds the locks beyond the wait: meanwhile the window's
// events other than user input are handled (a timer fires) under the busy
// cursor, and after the lock's limit the session is kept pending.
void PendingResultsTest::lockWaitKeepsWindowPainting()
{
    showBusyCursorWhileWaitingForLocks(); // as the program's application does
    Fakes fakes;
    TTabulka1Form form;
    form.loadTable(1, 1);
    form.showTable();
    LockHolder holder;
    QVERIFY(holder.start());

    int timerRanWhileWaiting = 0;
    bool busyCursor = false;
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        if (FileLock::waiting()) {
            ++timerRanWhileWaiting;
            busyCursor = QGuiApplication::overrideCursor() &&
                         QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
        }
    });
    timer.start();
    recordFinishedSession(&form, entryOf(QStringLiteral("Nový")), rowOf(QStringLiteral("Nový")));
    QVERIFY(timerRanWhileWaiting > 10);
    QVERIFY(busyCursor);
    QVERIFY(!FileLock::waiting());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr ||
            QGuiApplication::overrideCursor()->shape() != Qt::BusyCursor);
    // Waited no longer than the lock's limit (by the program's clock) for
    // each of the two files, then kept the session.
    QVERIFY(fakes.clock.ticks - 1000 <= 2 * FileLock::WaitMs + 100);
    QCOMPARE(fakes.messages.shown.size(), size_t(1));
    QCOMPARE(pendingCount(), 1);
    QCOMPARE(form.records().size(), qsizetype(2));
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    PendingResultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pendingresults.moc"
