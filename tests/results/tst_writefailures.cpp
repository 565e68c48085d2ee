// Results files under write failures: a file-size limit, a full disk and a
// read-only folder leave the session log and the results table either as
// they were or with the whole new record; the end of a session keeps what it
// can and names the file that failed; an unwritable results folder is told
// at start and practice goes on.
#include "FileConditions.h"
#include "TestSupport.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "results/FinishedSession.h"
#include "results/Grading.h"
#include "results/PendingResults.h"
#include "results/ResultsFolder.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "common/Shared.h"
#include "shell/Startup.h"

#include <QTimer>
#include <QtTest>
#include <memory>

using namespace numlab;
using namespace numlab::test;

namespace {

enum class Failure { FileSizeLimit, FullDisk, ReadOnlyFolder };

// One data pack for all tests (drawing it takes a while).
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

// A log of the given size in whole lines of x.
QByteArray logOfSize(int size)
{
    QByteArray bytes;
    while (bytes.size() + 80 <= size)
        bytes += QByteArray(78, 'x') + "\r\n";
    bytes += QByteArray(size - bytes.size() - 2, 'x') + "\r\n";
    return bytes;
}

// A table of rows with mark 1, so a row with mark 5 goes last.
QByteArray tableOfRows(int rows)
{
    QByteArray bytes;
    for (int i = 0; i < rows; ++i)
        bytes += "Eva|20|0|1\r\n";
    return bytes;
}

const TableRecord NewRow{QStringLiteral("Nový"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("5")};

SessionLogEntry logEntry()
{
    return {LogVariant::Marked,          QStringLiteral("Nový"), QStringLiteral("Sčítání dvou čísel"),
            QStringLiteral("do 20"),     QStringLiteral("10"),   QStringLiteral("10"),
            QStringLiteral("5")};
}

// The bytes of the record logEntry() appends at the fake clock's time.
QByteArray recordBytes()
{
    QByteArray bytes;
    const SessionLogEntry e = logEntry();
    for (const QString& line : sessionLogRecord(e.variant, e.pupilName, e.exerciseTitle, e.rangeTitle, e.rightText,
                                                e.wrongText, e.markText, numlab::clock().now()))
        bytes += toCp1250(line) + "\r\n";
    return bytes;
}

QByteArray newRowBytes()
{
    return toCp1250(NewRow.fields().join(QLatin1Char('|'))) + "\r\n";
}

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void quitAtMessageLoop(const char* step)
{
    if (qstrcmp(step, "message loop") == 0)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace

class WriteFailuresTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { g_inst = installWholePack(); }
    void cleanupTestCase() { g_inst.reset(); }
    void init()
    {
        g_inst->load();
        setResultsSaved(true);
        QFile::remove(pendingResultsPath());
    }

    void failedWritesLeaveFilesWhole_data();
    void failedWritesLeaveFilesWhole();
    void failedTableSaveKeepsLogRecord();
    void missingLogKeepsTableRow();
    void fileMessageNamesTheFile_data();
    void fileMessageNamesTheFile();
    void tableShowsRowsOthersAdded();
    void backDoesNotRewriteAStaleTable();
    void resultsFolderCheck_data();
    void resultsFolderCheck();
    void unwritableFolderIsToldAtStart();
    void unsavedSessionShowsOnScreenOnly();
};

void WriteFailuresTest::failedWritesLeaveFilesWhole_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::newRow("file-size limit") << Failure::FileSizeLimit;
    QTest::newRow("full disk") << Failure::FullDisk;
    QTest::newRow("read-only folder") << Failure::ReadOnlyFolder;
}

// The log ends 100 bytes before 64 KiB (and before a page boundary), so the
// record would cross it; the table ends just under it, so the new row would.
void WriteFailuresTest::failedWritesLeaveFilesWhole()
{
    QFETCH(Failure, failure);
    Fakes fakes;
    std::unique_ptr<SmallDisk> disk;
    if (failure == Failure::FullDisk) {
        const QString folder = g_inst->root() + QStringLiteral("/small-disk");
        disk = std::make_unique<SmallDisk>(folder, 256);
        if (!disk->isValid())
            QSKIP("cannot mount a tmpfs here (needs mount rights)");
        ResultsDir = folder;
    }
    const QString log = ResultsDir + QStringLiteral("/Vysledky.dat");
    const QString table = ResultsDir + QStringLiteral("/P01do20.res");
    const QByteArray oldLog = logOfSize(65436);
    const QByteArray oldTable = tableOfRows(5461);
    g_inst->writeFile(log, oldLog);
    g_inst->writeFile(table, oldTable);
    const QStringList filesBefore = filesIn(ResultsDir);

    {
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<ReadOnlyPath> readOnly;
        switch (failure) {
        case Failure::FileSizeLimit:
            limit = std::make_unique<FileSizeLimit>(65536);
            QVERIFY(limit->isValid());
            break;
        case Failure::FullDisk:
            // One page stays free, taken by the lock file: the write itself
            // is what runs out of space.
            disk->fill(1);
            break;
        case Failure::ReadOnlyFolder:
            readOnly = std::make_unique<ReadOnlyPath>(ResultsDir);
            if (!readOnly->isValid())
                QSKIP("cannot make a read-only folder here");
            break;
        }

        try {
            AppendSessionLog(LogVariant::Marked, QStringLiteral("Nový"), QStringLiteral("Sčítání dvou čísel"),
                             QStringLiteral("do 20"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("5"));
            QFAIL("the append did not fail");
        } catch (const FileWriteError& error) {
            QCOMPARE(error.files(), QStringList{log});
        }
        QCOMPARE(readBytes(log), oldLog);

        try {
            addRowToTableFile(table, NewRow);
            QFAIL("the table save did not fail");
        } catch (const FileWriteError& error) {
            QCOMPARE(error.files(), QStringList{table});
        }
        QCOMPARE(readBytes(table), oldTable);

        try {
            saveFinishedSession(logEntry(), table, NewRow);
            QFAIL("the end of the session did not fail");
        } catch (const ResultsPendingError& error) {
            QCOMPARE(error.files(), (QStringList{log, table}));
        }
        QCOMPARE(readBytes(log), oldLog);
        QCOMPARE(readBytes(table), oldTable);
    }

    // Once the fault is mended, the session kept pending is written first,
    // then the next one; each whole, not glued to a fragment of a failed
    // write; no lock or temporary file stayed behind.
    if (disk)
        QVERIFY(QFile::remove(ResultsDir + QStringLiteral("/filler")));
    const QList<TableRecord> written = saveFinishedSession(logEntry(), table, NewRow);
    QCOMPARE(written.size(), qsizetype(5463));
    QCOMPARE(written.last(), NewRow);
    QCOMPARE(readBytes(log), oldLog + recordBytes() + recordBytes());
    QCOMPARE(readBytes(table), oldTable + newRowBytes() + newRowBytes());
    QVERIFY(!QFileInfo::exists(pendingResultsPath()));
    QCOMPARE(filesIn(ResultsDir), filesBefore);
}

void WriteFailuresTest::failedTableSaveKeepsLogRecord()
{
    Fakes fakes;
    const QByteArray oldLog = logOfSize(1000);
    const QByteArray oldTable = tableOfRows(5461);
    g_inst->writeFile(logPath(), oldLog);
    g_inst->writeFile(tablePath(), oldTable);
    {
        FileSizeLimit limit(65536);
        QVERIFY(limit.isValid());
        try {
            saveFinishedSession(logEntry(), tablePath(), NewRow);
            QFAIL("the table save did not fail");
        } catch (const FileWriteError& error) {
            QCOMPARE(error.files(), QStringList{tablePath()});
        }
    }
    QCOMPARE(readBytes(logPath()), oldLog + recordBytes());
    QCOMPARE(readBytes(tablePath()), oldTable);
}

void WriteFailuresTest::missingLogKeepsTableRow()
{
    Fakes fakes;
    QFile::remove(logPath());
    g_inst->writeFile(tablePath(), "Eva|20|0|1\r\n");
    try {
        saveFinishedSession(logEntry(), tablePath(), NewRow);
        QFAIL("a missing session log was not reported");
    } catch (const FileWriteError& error) {
        QCOMPARE(error.files(), QStringList{logPath()});
    }
    QVERIFY(!QFileInfo::exists(logPath()));
    QCOMPARE(readBytes(tablePath()), QByteArray("Eva|20|0|1\r\n") + newRowBytes());
    g_inst->writeFile(logPath(), QByteArray());
}

void WriteFailuresTest::fileMessageNamesTheFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("text");
    QTest::newRow("a file not read") << QStringList() << QStringLiteral(
        "Nelze načíst grafické nebo datové soubory.\rAplikace bude ukončena.");
    QTest::newRow("the log not written")
        << QStringList{QStringLiteral("/skola/vysledky/Vysledky.dat")}
        << QStringLiteral("Nelze načíst grafické nebo datové soubory.\r/skola/vysledky/Vysledky.dat\r"
                          "Aplikace bude ukončena.");
    QTest::newRow("both not written")
        << QStringList{QStringLiteral("/v/Vysledky.dat"), QStringLiteral("/v/P01do20.res")}
        << QStringLiteral("Nelze načíst grafické nebo datové soubory.\r/v/Vysledky.dat\r/v/P01do20.res\r"
                          "Aplikace bude ukončena.");
}

void WriteFailuresTest::fileMessageNamesTheFile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    Fakes fakes;
    if (files.isEmpty())
        AppOnException(FileError(QStringLiteral("Cannot open file x")));
    else
        AppOnException(FileWriteError(QStringLiteral("Cannot write"), files));
    QCOMPARE(fakes.messages.shown.size(), size_t(1));
    QCOMPARE(fakes.messages.shown[0].caption, QStringLiteral("Chyba aplikace"));
    QCOMPARE(fakes.messages.shown[0].text, text);
    QVERIFY(fakes.messages.shown[0].icon == MessageIcon::Stop);
    NumlabApplication::instance()->clearTerminateRequest();
}

// Another computer added a row after this exercise loaded the table: the
// end of the session inserts into the table as it is now.
void WriteFailuresTest::tableShowsRowsOthersAdded()
{
    Fakes fakes;
    g_inst->writeFile(tablePath(), "Eva|20|0|1\r\n");
    TTabulka1Form form;
    form.loadTable(1, 1);
    g_inst->writeFile(tablePath(), "Eva|20|0|1\r\nJan|15|5|3\r\n");
    recordFinishedSession(&form, logEntry(), NewRow);
    const QByteArray expected = QByteArray("Eva|20|0|1\r\nJan|15|5|3\r\n") + newRowBytes();
    QCOMPARE(readBytes(tablePath()), expected);
    QCOMPARE(form.records().size(), qsizetype(3));
    QVERIFY(!form.hasUnsavedRows());
    QVERIFY(readBytes(logPath()).endsWith(recordBytes()));
}

// Leaving a table that holds nothing new writes nothing, so a list loaded
// earlier never replaces rows other computers added since.
void WriteFailuresTest::backDoesNotRewriteAStaleTable()
{
    Fakes fakes;
    g_inst->writeFile(tablePath(), "Eva|20|0|1\r\n");
    TTabulka1Form form;
    form.loadTable(1, 1);
    form.showTable();
    g_inst->writeFile(tablePath(), "Eva|20|0|1\r\nJan|15|5|3\r\n");
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(readBytes(tablePath()), QByteArray("Eva|20|0|1\r\nJan|15|5|3\r\n"));
}

void WriteFailuresTest::resultsFolderCheck_data()
{
    QTest::addColumn<QString>("readOnly");
    QTest::addColumn<ResultsFolderState>("state");
    QTest::newRow("writable") << QString() << ResultsFolderState::Writable;
    QTest::newRow("read-only folder") << QStringLiteral(".") << ResultsFolderState::FolderNotWritable;
    QTest::newRow("read-only log") << QStringLiteral("Vysledky.dat") << ResultsFolderState::LogNotWritable;
}

void WriteFailuresTest::resultsFolderCheck()
{
    QFETCH(QString, readOnly);
    QFETCH(ResultsFolderState, state);
    g_inst->writeFile(logPath(), "old\r\n");
    std::unique_ptr<ReadOnlyPath> guard;
    if (!readOnly.isEmpty()) {
        guard = std::make_unique<ReadOnlyPath>(QDir(g_inst->resultsDir()).filePath(readOnly));
        if (!guard->isValid())
            QSKIP("cannot make a read-only path here");
    }
    const QStringList before = filesIn(g_inst->resultsDir());
    QCOMPARE(checkResultsFolder(), state);
    QCOMPARE(filesIn(g_inst->resultsDir()), before);
    QCOMPARE(readBytes(logPath()), QByteArray("old\r\n"));
}

void WriteFailuresTest::unwritableFolderIsToldAtStart()
{
    Fakes fakes;
    PrivateRuntimeDir runtime;
    ReadOnlyPath readOnly(g_inst->resultsDir());
    if (!readOnly.isValid())
        QSKIP("cannot make a read-only folder here");
    startTrace = quitAtMessageLoop;
    startProgram(*NumlabApplication::instance());
    startTrace = nullptr;
    QCOMPARE(fakes.messages.shown.size(), size_t(1));
    QCOMPARE(fakes.messages.shown[0].caption, QStringLiteral("Upozornění"));
    QCOMPARE(fakes.messages.shown[0].text,
             QStringLiteral("Do složky s výsledky nelze zapisovat:\r%1\r"
                            "Výsledky cvičení se uloží, jakmile do ní bude možné znovu zapisovat. "
                            "Procvičovat lze i nyní.")
                 .arg(QDir::toNativeSeparators(g_inst->resultsDir())));
    QVERIFY(fakes.messages.shown[0].icon == MessageIcon::Information);
    QVERIFY(!resultsSaved());
    QVERIFY(!NumlabApplication::instance()->terminateRequested());
}

// Told at start that the folder cannot be written: a finished session is
// kept pending and shows in the table on screen, without a second message;
// leaving the table writes nothing; once the folder can be written, the
// next start writes it.
void WriteFailuresTest::unsavedSessionShowsOnScreenOnly()
{
    Fakes fakes;
    g_inst->writeFile(tablePath(), "Eva|20|0|1\r\n");
    g_inst->writeFile(logPath(), QByteArray());
    TTabulka1Form form;
    form.loadTable(1, 1);
    setResultsSaved(false);
    {
        ReadOnlyPath readOnly(g_inst->resultsDir());
        if (!readOnly.isValid())
            QSKIP("cannot make a read-only folder here");
        recordFinishedSession(&form, logEntry(), NewRow);
        QCOMPARE(form.records(), (QList<TableRecord>{{"Eva", "20", "0", "1"}, NewRow}));
        form.showTable();
        QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    }
    QCOMPARE(readBytes(tablePath()), QByteArray("Eva|20|0|1\r\n"));
    QCOMPARE(readBytes(logPath()), QByteArray());
    QVERIFY(fakes.messages.shown.empty());
    flushPendingResultsAtStart();
    QCOMPARE(readBytes(tablePath()), QByteArray("Eva|20|0|1\r\n") + newRowBytes());
    QCOMPARE(readBytes(logPath()), recordBytes());
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    WriteFailuresTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_writefailures.moc"
