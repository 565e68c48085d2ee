// numlab-ucitel on the command line: --export-csv writes every session of a
// folder without any display; every failure ends with status 2, a Czech
// message and no file; --help is Czech.
#include "TeacherFixtures.h"
#include "TestSupport.h"
#include "UcitelProcess.h"
#include "teacher/CsvExport.h"
#include "teacher/LogParser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

// Runs the program with no display at all and its own configuration folder;
// with memoryKiB, under that limit of its address space (ulimit -v).
Run run(const QStringList& arguments, const QString& configHome, int memoryKiB = 0)
{
    return runUcitel(arguments, configHome, memoryKiB);
}

QByteArray sampleLog()
{
    return logBytes(markedRecord(QStringLiteral("Žofie"), QStringLiteral("Sčítání dvou čísel"), QStringLiteral("do 20"),
                                 18, 2, QStringLiteral("1"), at(5, 3, 9, 5, 2001)) +
                    QStringList{QStringLiteral("rozbitý řádek")} +
                    pexesoRecord(QStringLiteral("Eva"), QStringLiteral("3 x 3"), 12, at(6, 3, 10, 0, 2001)));
}

// Creates the parent folders first; a failing QVERIFY here is recorded but only returns from this
// helper, so the calling test keeps running.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TeacherCliTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportsEverySession()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("vysledky"));
        // The upper-case file name checks that the log is found whatever the case of its name,
        // since the export must succeed.
        write(folder + QStringLiteral("/VYSLEDKY.DAT"), sampleLog());
        const QString csv = dir.filePath(QStringLiteral("out.csv"));
        const Run r = run({QStringLiteral("--export-csv"), csv, QStringLiteral("--folder"), folder},
                          dir.filePath(QStringLiteral("config")));
        QCOMPARE(r.status, 0);
        // The broken line is not fatal: the status stays 0 and stderr names the line that could
        // not be read.
        QCOMPARE(r.err.trimmed(), QStringLiteral("1 záznam nelze přečíst: řádek 5"));
        SessionData data;
        LogParser parser(data);
        parser.parse(sampleLog());
        // The expected CSV is built in-process by parsing the same bytes with LogParser and
        // passing every row to csvBytes, so the command line must produce exactly the library's
        // bytes.
        QCOMPARE(readBytes(csv), csvBytes(data, allRows(data)));
    }

    // Without --folder: HD of the pupils' INI file.
    void exportsTheConfiguredFolder()
    {
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("config"));
        const QString results = dir.filePath(QStringLiteral("results"));
        // The INI has CRLF line ends and a trailing slash on HD, and sits in the folder given as
        // the configuration home.
        write(config + QStringLiteral("/Zorbeta.ini"),
              QStringLiteral("[MAT]\r\nCD=%1\r\nHD=%2/\r\n").arg(dir.path(), results).toUtf8());
        write(results + QStringLiteral("/Vysledky.dat"), sampleLog());
        const QString csv = dir.filePath(QStringLiteral("out.csv"));
        const Run r = run({QStringLiteral("--export-csv"), csv}, config);
        QCOMPARE(r.status, 0);
        // Only the count of CRLF line ends is checked here; the bytes themselves are compared in
        // exportsEverySession.
        QCOMPARE(QString::fromUtf8(readBytes(csv)).count(QStringLiteral("\r\n")), 3);
    }

    void failsWithoutFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // %1 is the temporary folder, which holds a log in "ok".
        QTest::newRow("no such folder") << QStringList{QStringLiteral("--folder"), QStringLiteral("%1/chybí")}
                                        << QStringLiteral("Složku %1/chybí nelze přečíst.");
        QTest::newRow("folder without a log") << QStringList{QStringLiteral("--folder"), QStringLiteral("%1/prázdná")}
                                              << QStringLiteral("Ve složce %1/prázdná není soubor Vysledky.dat.");
        QTest::newRow("log that cannot be read")
            << QStringList{QStringLiteral("--folder"), QStringLiteral("%1/zamčená")}
            << QStringLiteral("Soubor %1/zamčená/Vysledky.dat nelze otevřít");
        QTest::newRow("file that cannot be written")
            << QStringList{QStringLiteral("--folder"), QStringLiteral("%1/ok"), QStringLiteral("--export-csv"),
                           QStringLiteral("%1/chybí/out.csv")}
            << QStringLiteral("Soubor %1/chybí/out.csv nelze zapsat");
        // Every write checks its bytes, the flush and the close: a full
        // device says so, a folder says what it is.
        QTest::newRow("full device") << QStringList{QStringLiteral("--folder"), QStringLiteral("%1/ok"),
                                                    QStringLiteral("--export-csv"), QStringLiteral("/dev/full")}
                                     << QStringLiteral("Soubor /dev/full nelze zapsat: na disku není volné místo.");
        QTest::newRow("file that is a folder")
            << QStringList{QStringLiteral("--folder"), QStringLiteral("%1/ok"), QStringLiteral("--export-csv"),
                           QStringLiteral("%1/prázdná")}
            << QStringLiteral("Soubor %1/prázdná nelze zapsat: je to složka, ne soubor.");
        // A log an editor saved again in UTF-8 says so; a log of which
        // nothing can be read gives no empty table.
        QTest::newRow("log in UTF-8") << QStringList{QStringLiteral("--folder"), QStringLiteral("%1/utf8")}
                                      << QStringLiteral("%1/utf8/Vysledky.dat: Soubor není v kódování Windows-1250");
        QTest::newRow("nothing readable") << QStringList{QStringLiteral("--folder"), QStringLiteral("%1/smetí")}
                                          << QStringLiteral("%1/smetí/Vysledky.dat: 1 záznam nelze přečíst: řádky 1-2");
        // With no arguments only --export-csv is added, and the configuration folder holds no INI,
        // so no results folder is known.
        QTest::newRow("nothing configured") << QStringList{} << QStringLiteral("Složka s výsledky není nastavena");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--exportcsv")}
                                        << QStringLiteral("Neznámá volba: --exportcsv");
        QTest::newRow("value missing") << QStringList{QStringLiteral("--folder"), QStringLiteral("%1/ok"),
                                                      QStringLiteral("--export-csv")}
                                       << QStringLiteral("Volbě --export-csv chybí hodnota.");
    }

    // Every row builds the same folders: ok with a valid log, prázdná empty, utf8 with the log
    // re-encoded from Windows-1250 to UTF-8, smetí with a PNG signature, and zamčená with a log
    // that cannot be read.
    void failsWithoutFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("ok/Vysledky.dat")), sampleLog());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("prázdná"))));
        write(dir.filePath(QStringLiteral("utf8/Vysledky.dat")),
              fromCp1250(sampleLog()).toUtf8());
        write(dir.filePath(QStringLiteral("smetí/Vysledky.dat")), "\x89PNG\r\n\x1A\n");
        const QString locked = dir.filePath(QStringLiteral("zamčená/Vysledky.dat"));
        write(locked, sampleLog());
        // Only write permission for the owner is left, so opening for reading fails unless the
        // test runs as root.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        // The skip applies only to the zamčená row; the other rows run even as root.
        if (QFile(locked).open(QIODevice::ReadOnly) && arguments.contains(QStringLiteral("%1/zamčená")))
            QSKIP("running as root: a file without read permission is still read");
        const QString csv = dir.filePath(QStringLiteral("out.csv"));
        QStringList args;
        // Rows that give their own --export-csv target keep it; all others export to out.csv in
        // the temporary folder.
        if (!arguments.contains(QStringLiteral("--export-csv")))
            args << QStringLiteral("--export-csv") << csv;
        // %1 is replaced in a copy of each argument, and in the expected message, by the temporary
        // folder's path.
        for (const QString& a : arguments)
            args << QString(a).replace(QStringLiteral("%1"), dir.path());
        const Run r = run(args, dir.filePath(QStringLiteral("config")));
        QCOMPARE(r.status, 2);
        // Only the start of stderr is compared, so further text after the expected message still
        // passes.
        QVERIFY2(r.err.startsWith(QString(message).replace(QStringLiteral("%1"), dir.path())), qPrintable(r.err));
        // No output file may remain after any failure.
        QVERIFY(!QFile::exists(csv));
        // The program must not create the missing folder chybí, which matters for the row that
        // writes into it.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("chybí"))));
    }

    void refusesWhatItCannotHold_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        // Sizes are byte shifts: 64 << 30 is 68,719,476,736 bytes and 900 << 20 is 943,718,400;
        // the messages use the Czech decimal comma.
        QTest::newRow("64 GB sparse log") << (qint64(64) << 30) << QStringLiteral("je příliš velký (64,0 GB)");
        QTest::newRow("4 GB sparse log") << (qint64(4) << 30) << QStringLiteral("je příliš velký (4,0 GB)");
        QTest::newRow("900 MB of zeros") << (qint64(900) << 20) << QStringLiteral("řádek 3 je delší než 1 MB");
    }

    // A log larger than the program can hold, or holding no line ends, ends
    // the export with a Czech message naming it, under a limit of memory far
    // below its size, and quickly: it is never read whole.
    void refusesWhatItCannotHold()
    {
        QFETCH(qint64, size);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("v/Vysledky.dat"));
        write(log, logBytes(QStringList{QStringLiteral("první řádek"), QStringLiteral("druhý řádek")}));
        {
            QFile f(log);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(size)); // a hole of zeros, taking no disk
        }
        const QString csv = dir.filePath(QStringLiteral("out.csv"));
        QElapsedTimer timer;
        timer.start();
        const Run r = run({QStringLiteral("--export-csv"), csv, QStringLiteral("--folder"), dir.filePath("v")},
                          dir.filePath(QStringLiteral("config")), 600 * 1024);
        // The time is only logged; no bound on it is checked.
        qInfo("refused in %lld ms", static_cast<long long>(timer.elapsed()));
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // The message must name the log's full path as well as the reason.
        QVERIFY2(r.err.contains(log), qPrintable(r.err));
        QVERIFY(!QFile::exists(csv));
    }

    void helpIsCzech()
    {
        QTemporaryDir dir;
        // The temporary folder itself serves as the configuration home, so no user settings affect
        // the help output.
        const Run r = run({QStringLiteral("--help")}, dir.path());
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith(QStringLiteral("Použití: numlab-ucitel")));
        QVERIFY(r.out.contains(QStringLiteral("--export-csv SOUBOR")));
        QVERIFY(r.out.contains(QStringLiteral("--folder SLOZKA")));
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with each _data
// slot supplying the rows of the test of the same name.
QTEST_MAIN(TeacherCliTest)
#include "tst_teachercli.moc"
