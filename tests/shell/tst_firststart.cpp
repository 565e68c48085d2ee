// The first start of a user on a packaged installation, and the command line.
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "shell/FirstStart.h"
#include "common/Shared.h"
#include "shell/StartOptions.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace numlab;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// <root>/usr/bin/numlab, <root>/usr/share/numlab/{data,results}, and a home
// of its own with its configuration folder.
struct Packaged {
    QTemporaryDir root;
    QString bin() const { return root.path() + QStringLiteral("/usr/bin"); }
    QString share() const { return root.path() + QStringLiteral("/usr/share/numlab"); }
    QString config() const { return root.path() + QStringLiteral("/home/config"); }
    QString userResults() const { return root.path() + QStringLiteral("/home/share/numlab"); }
    Packaged()
    {
        writeFile(bin() + QStringLiteral("/numlab"), "program");
        writeFile(share() + QStringLiteral("/data/Bitmap/Mat/ok.bmp"), "BM");
        writeFile(share() + QStringLiteral("/results/Znamky.dat"), "0|50|5\r\n");
        writeFile(share() + QStringLiteral("/results/Vysledky.dat"), "");
        writeFile(share() + QStringLiteral("/results/P01do20.res"), "initial\r\n");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
    }
    ~Packaged() { qunsetenv("XDG_CONFIG_HOME"); }
};

} // namespace

class FirstStartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesIniAndCopiesResults();
    void keepsThePupilsResults();
    void existingIniIsLeftAlone();
    void notPackagedDoesNothing();
    void options_data();
    void options();
};

void FirstStartTest::writesIniAndCopiesResults()
{
    Packaged p;
    const PackagedInstallation inst = packagedInstallationFor(p.bin());
    QVERIFY(inst.isValid());
    QCOMPARE(inst.dataDir, p.share() + QStringLiteral("/data"));
    QVERIFY(prepareUserInstallation(inst, p.userResults()));

    const QString ini = findIniFile(IniFileName);
    QCOMPARE(ini, p.config() + QStringLiteral("/Zorbeta.ini"));
    QCOMPARE(readFile(ini), ("[MAT]\r\nCD=" + p.share() + "/data\r\nHD=" + p.userResults() + "\r\n").toUtf8());
    for (const char* name : {"Znamky.dat", "Vysledky.dat", "P01do20.res"})
        QCOMPARE(readFile(p.userResults() + QLatin1Char('/') + QLatin1String(name)),
                 readFile(p.share() + QStringLiteral("/results/") + QLatin1String(name)));
    // The program then reads the two folders from it.
    loadConfiguration();
    QCOMPARE(DataDir, p.share() + QStringLiteral("/data"));
    QCOMPARE(ResultsDir, p.userResults());
}

void FirstStartTest::keepsThePupilsResults()
{
    // A user whose INI file was deleted keeps the tables already there.
    Packaged p;
    writeFile(p.userResults() + QStringLiteral("/P01do20.res"), "Eva|1\r\n");
    QVERIFY(prepareUserInstallation(packagedInstallationFor(p.bin()), p.userResults()));
    QCOMPARE(readFile(p.userResults() + QStringLiteral("/P01do20.res")), QByteArray("Eva|1\r\n"));
    QCOMPARE(readFile(p.userResults() + QStringLiteral("/Znamky.dat")), QByteArray("0|50|5\r\n"));
}

void FirstStartTest::existingIniIsLeftAlone()
{
    // A school pointed HD at a shared folder: nothing is copied, nothing written.
    Packaged p;
    const QByteArray school = "[MAT]\r\nCD=/usr/share/numlab/data\r\nHD=/srv/skola\r\n";
    writeFile(p.config() + QStringLiteral("/ZORBETA.INI"), school);
    QVERIFY(prepareUserInstallation(packagedInstallationFor(p.bin()), p.userResults()));
    QCOMPARE(readFile(p.config() + QStringLiteral("/ZORBETA.INI")), school);
    QVERIFY(!QFileInfo::exists(p.config() + QStringLiteral("/Zorbeta.ini")) ||
            QFileInfo(p.config() + QStringLiteral("/Zorbeta.ini")).canonicalFilePath() ==
                QFileInfo(p.config() + QStringLiteral("/ZORBETA.INI")).canonicalFilePath());
    QVERIFY(!QFileInfo::exists(p.userResults()));
}

void FirstStartTest::notPackagedDoesNothing()
{
    // A program run from a build folder has no data pack beside it: the
    // start reports the missing INI file as before.
    Packaged p;
    QTemporaryDir elsewhere;
    QVERIFY(!packagedInstallationFor(elsewhere.path()).isValid());
    QVERIFY(prepareUserInstallation(packagedInstallationFor(elsewhere.path()), p.userResults()));
    QVERIFY(findIniFile(IniFileName).isEmpty());
    QVERIFY(!QFileInfo::exists(p.userResults()));
}

void FirstStartTest::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("switchDisplay");
    using O = ParsedOptions::Outcome;
    QTest::newRow("none") << QStringList{} << int(O::Run) << false << false;
    QTest::newRow("window") << QStringList{"--window"} << int(O::Run) << true << false;
    QTest::newRow("switch") << QStringList{"--switch-display"} << int(O::Run) << false << true;
    QTest::newRow("both") << QStringList{"--switch-display", "--window"} << int(O::Run) << true << true;
    QTest::newRow("help") << QStringList{"--window", "--help"} << int(O::ShowHelp) << true << false;
    QTest::newRow("short help") << QStringList{"-h"} << int(O::ShowHelp) << false << false;
    QTest::newRow("unknown") << QStringList{"--fullscreen"} << int(O::Error) << false << false;
}

void FirstStartTest::options()
{
    QFETCH(QStringList, args);
    QFETCH(int, outcome);
    QFETCH(bool, window);
    QFETCH(bool, switchDisplay);
    const ParsedOptions parsed = parseStartOptions(QStringList{QStringLiteral("numlab")} + args);
    QCOMPARE(int(parsed.outcome), outcome);
    QCOMPARE(parsed.options.window, window);
    QCOMPARE(parsed.options.switchDisplay, switchDisplay);
    if (parsed.outcome != ParsedOptions::Outcome::Run) {
        // The help names every option, in Czech.
        for (const char* option : {"--window", "--switch-display", "--help"})
            QVERIFY(parsed.text.contains(QLatin1String(option)));
        QVERIFY(parsed.text.contains(QStringLiteral("Použití")));
    }
    if (parsed.outcome == ParsedOptions::Outcome::Error)
        QVERIFY(parsed.text.contains(QStringLiteral("neznámá volba „--fullscreen“")));
}

QTEST_GUILESS_MAIN(FirstStartTest)
#include "tst_firststart.moc"
