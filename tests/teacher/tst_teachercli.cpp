// numlab-ucitel on the command line: --export-csv writes every session of a
// folder without any display; every failure ends with status 2, a Czech
// message and no file; --help is Czech.
#include "TeacherFixtures.h"
#include "TestSupport.h"
#include "UcitelProcess.h"
#include "teacher/CsvExport.h"
#include "teacher/LogParser.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

// Runs the program with no display at all and its own configuration folder.
Run run(const QStringList& arguments, const QString& configHome)
{
    return runUcitel(arguments, configHome);
}

QByteArray sampleLog()
{
    return logBytes(markedRecord(QStringLiteral("Žofie"), QStringLiteral("Sčítání dvou čísel"), QStringLiteral("do 20"),
                                 18, 2, QStringLiteral("1"), at(5, 3, 9, 5, 2001)) +
                    QStringList{QStringLiteral("rozbitý řádek")} +
                    pexesoRecord(QStringLiteral("Eva"), QStringLiteral("3 x 3"), 12, at(6, 3, 10, 0, 2001)));
}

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
        write(folder + QStringLiteral("/VYSLEDKY.DAT"), sampleLog());
        const QString csv = dir.filePath(QStringLiteral("out.csv"));
        const Run r = run({QStringLiteral("--export-csv"), csv, QStringLiteral("--folder"), folder},
                          dir.filePath(QStringLiteral("config")));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err.trimmed(), QStringLiteral("1 záznam nelze přečíst: řádek 5"));
        SessionData data;
        LogParser parser(data);
        parser.parse(sampleLog());
        QCOMPARE(readBytes(csv), csvBytes(data, allRows(data)));
    }

    // Without --folder: HD of the pupils' INI file.
    void exportsTheConfiguredFolder()
    {
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("config"));
        const QString results = dir.filePath(QStringLiteral("results"));
        write(config + QStringLiteral("/Zorbeta.ini"),
              QStringLiteral("[MAT]\r\nCD=%1\r\nHD=%2/\r\n").arg(dir.path(), results).toUtf8());
        write(results + QStringLiteral("/Vysledky.dat"), sampleLog());
        const QString csv = dir.filePath(QStringLiteral("out.csv"));
        const Run r = run({QStringLiteral("--export-csv"), csv}, config);
        QCOMPARE(r.status, 0);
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
        QTest::newRow("nothing configured") << QStringList{} << QStringLiteral("Složka s výsledky není nastavena");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--exportcsv")}
                                        << QStringLiteral("Neznámá volba: --exportcsv");
        QTest::newRow("value missing") << QStringList{QStringLiteral("--folder"), QStringLiteral("%1/ok"),
                                                      QStringLiteral("--export-csv")}
                                       << QStringLiteral("Volbě --export-csv chybí hodnota.");
    }

    void failsWithoutFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("ok/Vysledky.dat")), sampleLog());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("prázdná"))));
        const QString locked = dir.filePath(QStringLiteral("zamčená/Vysledky.dat"));
        write(locked, sampleLog());
        QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        if (QFile(locked).open(QIODevice::ReadOnly) && arguments.contains(QStringLiteral("%1/zamčená")))
            QSKIP("running as root: a file without read permission is still read");
        const QString csv = dir.filePath(QStringLiteral("out.csv"));
        QStringList args;
        if (!arguments.contains(QStringLiteral("--export-csv")))
            args << QStringLiteral("--export-csv") << csv;
        for (const QString& a : arguments)
            args << QString(a).replace(QStringLiteral("%1"), dir.path());
        const Run r = run(args, dir.filePath(QStringLiteral("config")));
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.startsWith(QString(message).replace(QStringLiteral("%1"), dir.path())), qPrintable(r.err));
        QVERIFY(!QFile::exists(csv));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("chybí"))));
    }

    void helpIsCzech()
    {
        QTemporaryDir dir;
        const Run r = run({QStringLiteral("--help")}, dir.path());
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith(QStringLiteral("Použití: numlab-ucitel")));
        QVERIFY(r.out.contains(QStringLiteral("--export-csv SOUBOR")));
        QVERIFY(r.out.contains(QStringLiteral("--folder SLOZKA")));
    }
};

QTEST_MAIN(TeacherCliTest)
#include "tst_teachercli.moc"
