// Finished sessions that cannot be written now wait in the user's pending
// file and are written later, in order, each exactly once: after a
// read-only, vanished or locked results folder, and after a kill between
// the writes of the two files. Waiting for a lock keeps the window painting.
// The pending file is input: it writes only into the present results folder,
// follows the folder when the configuration names another, and a file that
// is not a regular file of a sane size is set aside unread.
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

#include <QDirIterator>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

using namespace numlab;
using namespace numlab::test;

namespace {

enum class Failure { ReadOnlyFolder, VanishedFolder, FileSizeLimit, LockHeld };
// What stands where the pending file should be.
enum class Planted { Bytes, Fifo, LinkToZero, LinkToFile };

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
QStringList logNames(const QString& folder = QString())
{
    QStringList names;
    const QString log = folder.isEmpty() ? logPath() : folder + QStringLiteral("/Vysledky.dat");
    for (const QString& line : readTextLines(log)) {
        if (line.startsWith(QStringLiteral("Jméno: ")))
            names << line.mid(7, 35).trimmed();
    }
    return names;
}

QStringList tableNames(const QString& folder = QString())
{
    QStringList names;
    const QString table = folder.isEmpty() ? tablePath() : folder + QStringLiteral("/P01do20.res");
    for (const TableRecord& r : readTableFile<TableRecord>(table))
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
    s.folder = QStringLiteral("/škola/výsledky");
    s.exercise = 1;
    s.range = 1;
    s.logOffset = 4242;
    s.logRecord = QStringList{QStringLiteral("Jméno: %1").arg(name), QStringLiteral("a b|c %"), QString(),
                              QString(75, QLatin1Char('='))};
    s.row = QStringList{name, QStringLiteral("18"), QStringLiteral("2"), QStringLiteral("1")};
    return s;
}

// A folder beside the installation's results folder with its own session log
// and table.
QString otherFolder(const QString& name)
{
    const QString folder = g_inst->root() + QLatin1Char('/') + name;
    g_inst->writeFile(folder + QStringLiteral("/Vysledky.dat"), QByteArray());
    g_inst->writeFile(folder + QStringLiteral("/P01do20.res"), QByteArray("Eva|20|0|1\r\n"));
    return folder;
}

// A whole session of exercise 01, range 1, headed for folder, as the
// program writes one.
PendingSession headedFor(const QString& folder, const QString& name)
{
    PendingSession s;
    s.folder = folder;
    s.exercise = 1;
    s.range = 1;
    s.logOffset = 0;
    s.logRecord = sessionLogRecord(LogVariant::Marked, name, QStringLiteral("Sčítání dvou čísel"),
                                   QStringLiteral("do 20"), QStringLiteral("3"), QStringLiteral("7"),
                                   QStringLiteral("5"), QDateTime(QDate(2026, 3, 5), QTime(9, 5)));
    s.row = QStringList{name, QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("5")};
    return s;
}

// The same session in the first format of the file, which named the log
// and the table by their paths.
QByteArray firstFormat(const QString& logFile, const QString& tableFile, const QString& name)
{
    const auto enc = [](const QString& v) { return v.toUtf8().toPercentEncoding(); };
    const PendingSession s = headedFor(QStringLiteral("/x"), name);
    QByteArray out = "numlab-pending 1\nsession\nlog " + enc(logFile) + "\noffset 0\n";
    for (const QString& line : s.logRecord)
        out += "line " + enc(line) + '\n';
    out += "table " + enc(tableFile) + "\nkind marked\n";
    for (const QString& field : s.row)
        out += "field " + enc(field) + '\n';
    return out + "seen -1\nend\n";
}

// The pending file's entries set aside in the state folder.
QStringList setAsideFiles()
{
    QDir state(QFileInfo(pendingResultsPath()).absolutePath());
    return state.entryList({QStringLiteral("pending-results.refused-*")}, QDir::AllEntries | QDir::System);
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

// Ends the session of name as a kill at step would: what was written until
// then stays, the rest is left to the next flush.
void endSessionKilledAt(const QString& step, const QString& name)
{
    setPendingFaultHook([step](const char* at) {
        if (step == QLatin1String(at))
            throw SimulatedKill{};
    });
    QVERIFY_THROWS_EXCEPTION(SimulatedKill, saveFinishedSession(entryOf(name), tablePath(), rowOf(name)));
    setPendingFaultHook({});
}

} // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Planted)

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
        for (const QString& aside : setAsideFiles())
            QFile::remove(QFileInfo(pendingResultsPath()).absolutePath() + QLatin1Char('/') + aside);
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
    void hostilePendingFileWritesOnlyTheResultsFolder_data();
    void hostilePendingFileWritesOnlyTheResultsFolder();
    void pendingSessionsFollowTheResultsFolder_data();
    void pendingSessionsFollowTheResultsFolder();
    void leftoversOfSafeWritesAreRemoved();
};

void PendingResultsTest::fileRoundTrip()
{
    PendingSession pexeso = sample(QStringLiteral("Petr"));
    pexeso.exercise = 15;
    pexeso.range = 3;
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
    endSessionKilledAt(step, QStringLiteral("Nový"));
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

void PendingResultsTest::hostilePendingFileWritesOnlyTheResultsFolder_data()
{
    const QString outside = g_inst->root() + QStringLiteral("/outside");
    const QString outLog = outside + QStringLiteral("/Vysledky.dat");
    const QString outTable = outside + QStringLiteral("/P01do20.res");
    const QByteArray outs = formatPendingResults({headedFor(outside, QStringLiteral("Outs"))});
    const QByteArray header = "numlab-pending 2\n";
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("written"); // before the new session, into the results folder
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("setAside");

    QTest::newRow("first format naming files outside")
        << Planted::Bytes << firstFormat(outLog, outTable, QStringLiteral("Outs")) << QStringList{"Outs"} << false
        << false;
    QTest::newRow("headed for a folder outside") << Planted::Bytes << outs << QStringList{"Outs"} << false << false;
    QTest::newRow("first format, a table of no exercise")
        << Planted::Bytes << firstFormat(outLog, outside + QStringLiteral("/Outs.res"), QStringLiteral("Outs"))
        << QStringList{} << true << false;
    QTest::newRow("exercise 99") << Planted::Bytes << QByteArray(outs).replace("exercise 1\n", "exercise 99\n")
                                 << QStringList{} << true << false;
    QTest::newRow("pexeso's row kind for exercise 01")
        << Planted::Bytes << QByteArray(outs).replace("kind marked", "kind attempts") << QStringList{} << true
        << false;
    QTest::newRow("row field that adds rows")
        << Planted::Bytes << QByteArray(outs).replace("field Outs\n", "field Outs%7C3%7C7%7C5%0D%0AX\n")
        << QStringList{} << true << false;
    QTest::newRow("record line with a line break")
        << Planted::Bytes << QByteArray(outs).replace("line Hra", "line %0D%0AHra") << QStringList{} << true
        << false;
    QTest::newRow("huge counts") << Planted::Bytes
                                 << QByteArray(outs).replace("offset 0", "offset 99999999999999999999")
                                 << QStringList{} << true << false;
    QTest::newRow("largest counts")
        << Planted::Bytes
        << QByteArray(outs).replace("offset 0", "offset 9223372036854775807").replace("seen -1", "seen 2147483647")
        << QStringList{"Outs"} << false << false;
    QTest::newRow("2 MB line") << Planted::Bytes << header + "session\nline " + QByteArray(2 << 20, 'a') + '\n' + outs.mid(header.size())
                               << QStringList{"Outs"} << true << false;
    QTest::newRow("10 MB line") << Planted::Bytes << header + "session\nline " + QByteArray(10 << 20, 'a') + '\n'
                                << QStringList{} << false << true;
    QTest::newRow("FIFO") << Planted::Fifo << QByteArray() << QStringList{} << false << true;
    QTest::newRow("link to /dev/zero") << Planted::LinkToZero << QByteArray() << QStringList{} << false << true;
    QTest::newRow("link to a file outside") << Planted::LinkToFile << outs << QStringList{} << false << true;
}

// Whatever the pending file holds or is, the end of a session writes only the
// results files of the present results folder, picked by exercise and range:
// the sessions that pass as the program's own, then the new one. A file that
// is not a regular file of a sane size is not read but renamed aside, and
// the pupil is told once.
void PendingResultsTest::hostilePendingFileWritesOnlyTheResultsFolder()
{
    QFETCH(Planted, planted);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, written);
    QFETCH(bool, damaged);
    QFETCH(bool, setAside);
    Fakes fakes;
    const QString outside = otherFolder(QStringLiteral("outside"));
    const QString path = pendingResultsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString target = outside + QStringLiteral("/pending");
    switch (planted) {
    case Planted::Bytes:
        g_inst->writeFile(path, bytes);
        break;
    case Planted::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Planted::LinkToZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Planted::LinkToFile:
        g_inst->writeFile(target, bytes);
        QVERIFY(QFile::link(target, path));
        break;
    }

    TTabulka1Form form;
    form.loadTable(1, 1);
    recordFinishedSession(&form, entryOf(QStringLiteral("Nový")), rowOf(QStringLiteral("Nový")));

    QCOMPARE(logNames(), written + QStringList{"Nový"});
    QStringList table = tableNames();
    table.sort();
    QStringList expected = written + QStringList{"Eva", "Nový"};
    expected.sort();
    QCOMPARE(table, expected);
    QCOMPARE(readBytes(outside + QStringLiteral("/Vysledky.dat")), QByteArray());
    QCOMPARE(readBytes(outside + QStringLiteral("/P01do20.res")), QByteArray("Eva|20|0|1\r\n"));
    QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo::exists(path + QStringLiteral(".damaged")), damaged);

    const QStringList aside = setAsideFiles();
    QCOMPARE(aside.size(), setAside ? 1 : 0);
    QCOMPARE(fakes.messages.shown.size(), size_t(setAside ? 1 : 0));
    if (!setAside)
        return;
    // Set aside as it was: the same kind of file, the link still a link.
    const QString asidePath = QFileInfo(path).absolutePath() + QLatin1Char('/') + aside.first();
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(asidePath).constData(), &st), 0);
    if (planted == Planted::Fifo)
        QVERIFY(S_ISFIFO(st.st_mode));
    else if (planted == Planted::Bytes)
        QCOMPARE(readBytes(asidePath), bytes);
    else
        QVERIFY(S_ISLNK(st.st_mode));
    if (planted == Planted::LinkToFile)
        QCOMPARE(readBytes(target), bytes);
    QCOMPARE(fakes.messages.shown[0].caption, QStringLiteral("Upozornění"));
    QCOMPARE(fakes.messages.shown[0].text,
             QStringLiteral("Soubor s výsledky čekajícími na uložení nelze přečíst:\r%1\rByl odložen jako:\r%2\r"
                            "Ať se na něj podívá správce počítače. Procvičovat lze dál.")
                 .arg(path, asidePath));
}

void PendingResultsTest::pendingSessionsFollowTheResultsFolder_data()
{
    QTest::addColumn<bool>("oldFolderBack");
    QTest::addColumn<QString>("killAt");
    QTest::newRow("old folder gone") << false << QString();
    QTest::newRow("old folder back but no longer named") << true << QString();
    QTest::newRow("killed after the first record in the new folder") << false << QStringLiteral("log");
    QTest::newRow("killed after the first row in the new folder") << false << QStringLiteral("table");
    QTest::newRow("killed after the sessions turned") << false << QStringLiteral("journal");
}

// The results folder vanished with two sessions pending, and the
// configuration now names another folder: the next session end writes the
// two and its own into the new folder, in order, each once, also when
// killed on the way and completed at the next start.
void PendingResultsTest::pendingSessionsFollowTheResultsFolder()
{
    QFETCH(bool, oldFolderBack);
    QFETCH(QString, killAt);
    Fakes fakes;
    const QString away = g_inst->resultsDir() + QStringLiteral(".away");
    QVERIFY(QDir().rename(g_inst->resultsDir(), away));
    for (const char* name : {"A", "B"}) {
        QVERIFY_THROWS_EXCEPTION(ResultsPendingError,
                                 saveFinishedSession(entryOf(QString::fromLatin1(name)), tablePath(),
                                                     rowOf(QString::fromLatin1(name))));
    }
    QCOMPARE(pendingCount(), 2);
    struct Restore {
        QString away;
        ~Restore()
        {
            if (QFileInfo::exists(away))
                QDir().rename(away, g_inst->resultsDir());
        }
    } restore{away};
    if (oldFolderBack)
        QVERIFY(QDir().rename(away, g_inst->resultsDir()));

    const QString moved = otherFolder(QStringLiteral("moved"));
    ResultsDir = moved;
    if (!killAt.isEmpty()) {
        endSessionKilledAt(killAt, QStringLiteral("C"));
        flushPendingResults();
    } else {
        const QList<TableRecord> table =
            saveFinishedSession(entryOf(QStringLiteral("C")), tablePath(), rowOf(QStringLiteral("C")));
        QCOMPARE(table.size(), qsizetype(4));
    }
    QCOMPARE(logNames(moved), (QStringList{"A", "B", "C"}));
    // Newest first among the equal marks, each once.
    QCOMPARE(tableNames(moved), (QStringList{"Eva", "C", "B", "A"}));
    QVERIFY(!QFileInfo::exists(pendingResultsPath()));
    QCOMPARE(flushPendingResults().written, 0);
    QCOMPARE(logNames(moved).size(), 3);
    if (oldFolderBack) {
        QCOMPARE(readBytes(logPath()), QByteArray());
        QCOMPARE(readBytes(tablePath()), QByteArray("Eva|20|0|1\r\n"));
    }
}

// What killed safe writes left behind goes at start, when older than a few
// minutes and its file's lock is free; anything else stays: other files'
// look-alikes, recent ones (a write in progress), ones whose file is locked.
void PendingResultsTest::leftoversOfSafeWritesAreRemoved()
{
    const QString state = QFileInfo(pendingResultsPath()).absolutePath();
    QDir().mkpath(state);
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    const auto make = [&](const QString& path, bool isOld) {
        g_inst->writeFile(path, QByteArray("x"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(isOld ? old : QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
    };
    const QString results = g_inst->resultsDir();
    const QStringList gone{results + "/P01do20.res.qMBUOM", results + "/Vysledky.dat.Ab3dEf",
                           results + "/p15PRES.res.zzzzzz", results + "/.numlab-write-test-AbC123",
                           state + "/pending-results.rAShAa"};
    const QStringList kept{results + "/notes.txt.qMBUOM",       results + "/P01do20.res.damaged",
                           results + "/P99do20.res.qMBUOM",     results + "/P01do20.res.old",
                           state + "/pending-results.refused-20260101-000000", state + "/other.rAShAa"};
    for (const QString& path : gone + kept)
        make(path, true);
    const QString recent = results + "/P01do20.res.nEwOnE";
    make(recent, false);

    // While another program holds the log's and the table's locks, their
    // leftovers stay.
    {
        LockHolder holder;
        QVERIFY(holder.start());
        removeSafeWriteLeftovers();
        QVERIFY(QFileInfo::exists(results + "/P01do20.res.qMBUOM"));
        QVERIFY(QFileInfo::exists(results + "/Vysledky.dat.Ab3dEf"));
        QVERIFY(!QFileInfo::exists(state + "/pending-results.rAShAa"));
    }
    removeSafeWriteLeftovers();
    for (const QString& path : gone)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString& path : kept + QStringList{recent})
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    for (const QString& path : kept + QStringList{recent})
        QFile::remove(path);
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    PendingResultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pendingresults.moc"
