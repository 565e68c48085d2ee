// The first start of a user on a packaged installation, and the command line.
#include "TestSupport.h"
#include "base/IniFile.h"
#include "shell/FirstStart.h"
#include "common/Shared.h"
#include "shell/StartOptions.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace numlab;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates every missing parent folder first, so fixtures can sit deep inside a fresh temporary
    // tree. A failed QVERIFY only returns from this helper, so the calling test goes on, but the
    // failure is still recorded.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as the marker "<missing>". A comparison against expected
    // content then fails visibly instead of matching an empty file such as the empty Vysledky.dat
    // fixture.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// <root>/usr/bin/numlab, <root>/usr/share/numlab/{data,results}, and a home
// of its own with its configuration folder.
struct Packaged {
    // The temporary folder and everything written under it are removed when Packaged is destroyed,
    // so each test starts from an empty root.
    QTemporaryDir root;
    QString bin() const { return root.path() + QStringLiteral("/usr/bin"); }
    QString share() const { return root.path() + QStringLiteral("/usr/share/numlab"); }
    QString config() const { return root.path() + QStringLiteral("/home/config"); }
    QString userResults() const { return root.path() + QStringLiteral("/home/share/numlab"); }
    // Lays out a packaged tree: the program in bin, one picture in the data pack and three result
    // tables, one of them empty so that copying an empty file is also compared. It then points
    // XDG_CONFIG_HOME at config(), which is where the tests expect findIniFile to look.
    Packaged()
    {
        writeFile(bin() + QStringLiteral("/numlab"), "program");
        writeFile(share() + QStringLiteral("/data/Bitmap/Mat/ok.bmp"), "BM");
        writeFile(share() + QStringLiteral("/results/Znamky.dat"), "0|50|5\r\n");
        writeFile(share() + QStringLiteral("/results/Vysledky.dat"), "");
        writeFile(share() + QStringLiteral("/results/P01do20.res"), "initial\r\n");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
    }
    // The variable is unset, not restored to any earlier value.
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
    void systemWideDefault_data();
    void systemWideDefault();
    void systemIniBesideThePrefix_data();
    void systemIniBesideThePrefix();
    void options_data();
    void options();
};

void FirstStartTest::writesIniAndCopiesResults()
{
    Packaged p;
    // From the program's folder <root>/usr/bin the installation is found at
    // <root>/usr/share/numlab, and its data folder is <root>/usr/share/numlab/data, as checked
    // next.
    const PackagedInstallation inst = packagedInstallationFor(p.bin());
    QVERIFY(inst.isValid());
    QCOMPARE(inst.dataDir, p.share() + QStringLiteral("/data"));
    QVERIFY(prepareUserInstallation(inst, p.userResults()));

    const QString ini = findIniFile(IniFileName);
    QCOMPARE(ini, p.config() + QStringLiteral("/Zorbeta.ini"));
    // The INI is compared byte for byte: a [MAT] section, CD naming the packaged data folder, HD
    // naming the user's results folder, CRLF line ends, all under the name Zorbeta.ini.
    QCOMPARE(readFile(ini), ("[MAT]\r\nCD=" + p.share() + "/data\r\nHD=" + p.userResults() + "\r\n").toUtf8());
    // Each shipped table, the empty one included, must arrive unchanged in the user's results
    // folder.
    for (const char* name : {"Znamky.dat", "Vysledky.dat", "P01do20.res"})
        QCOMPARE(readFile(p.userResults() + QLatin1Char('/') + QLatin1String(name)),
                 readFile(p.share() + QStringLiteral("/results/") + QLatin1String(name)));
    // The program then reads the two folders from it.
    loadConfiguration();
    // DataDir and ResultsDir are the globals loadConfiguration fills from the INI just written.
    QCOMPARE(DataDir, p.share() + QStringLiteral("/data"));
    QCOMPARE(ResultsDir, p.userResults());
}

void FirstStartTest::keepsThePupilsResults()
{
    // A user whose INI file was deleted keeps the tables already there.
    Packaged p;
    // A table already in the results folder must survive the copy, while Znamky.dat, which was
    // absent, is still copied from the package.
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
    // The school's file is written in upper case. It must still be found, so no second INI is
    // written and its content stays as it was.
    writeFile(p.config() + QStringLiteral("/ZORBETA.INI"), school);
    QVERIFY(prepareUserInstallation(packagedInstallationFor(p.bin()), p.userResults()));
    QCOMPARE(readFile(p.config() + QStringLiteral("/ZORBETA.INI")), school);
    // On a case-insensitive file system both names are one file, so the check accepts either no
    // lower-case file or one that resolves to the same path.
    QVERIFY(!QFileInfo::exists(p.config() + QStringLiteral("/Zorbeta.ini")) ||
            QFileInfo(p.config() + QStringLiteral("/Zorbeta.ini")).canonicalFilePath() ==
                QFileInfo(p.config() + QStringLiteral("/ZORBETA.INI")).canonicalFilePath());
    // With an INI already present nothing is copied, so the results folder is never created.
    QVERIFY(!QFileInfo::exists(p.userResults()));
}

void FirstStartTest::notPackagedDoesNothing()
{
    // A program run from a build folder has no data pack beside it: the
    // start reports the missing INI file as before.
    Packaged p;
    QTemporaryDir elsewhere;
    // A folder with no share/numlab tree beside it is not a packaged installation, yet preparing
    // it still succeeds, writes no INI and creates no results folder.
    QVERIFY(!packagedInstallationFor(elsewhere.path()).isValid());
    QVERIFY(prepareUserInstallation(packagedInstallationFor(elsewhere.path()), p.userResults()));
    QVERIFY(findIniFile(IniFileName).isEmpty());
    QVERIFY(!QFileInfo::exists(p.userResults()));
}

void FirstStartTest::systemWideDefault_data()
{
    // The system-wide file's text (%1 stands for the test's root folder),
    // and the folders the user's INI then names (empty: the usual ones).
    QTest::addColumn<QByteArray>("systemIni");
    QTest::addColumn<QString>("hd");
    QTest::addColumn<QString>("cd");
    QTest::addColumn<bool>("ok");
    // %1 in systemIni is replaced in the test body, and in hd and cd through QString::arg.
    QTest::newRow("a shared results folder") << QByteArray("[MAT]\r\nHD=%1/srv/vysledky\r\n")
                                             << QStringLiteral("%1/srv/vysledky") << QString() << true;
    QTest::newRow("both folders, any case") << QByteArray("[mat]\r\nhd = %1/srv/v\r\nCd=%1/opt/data\r\n")
                                            << QStringLiteral("%1/srv/v") << QStringLiteral("%1/opt/data") << true;
    // "~" is expanded against HOME, which the test sets to <root>/home, so HD becomes
    // <root>/home/vysledky.
    QTest::newRow("in the user's home") << QByteArray("[MAT]\r\nHD=~/vysledky\r\n")
                                        << QStringLiteral("%1/home/vysledky") << QString() << true;
    // Empty values count as unset, so both folders fall back to their defaults.
    QTest::newRow("empty values") << QByteArray("[MAT]\r\nHD=\r\nCD=\r\n") << QString() << QString() << true;
    // Keys outside the [MAT] section are ignored.
    QTest::newRow("another section") << QByteArray("[Jine]\r\nHD=/srv\r\n") << QString() << QString() << true;
    // A relative folder makes preparation fail, and no user INI is written.
    QTest::newRow("a relative folder is refused") << QByteArray("[MAT]\r\nHD=vysledky\r\n") << QString()
                                                  << QString() << false;
    // The file shipped in the source tree's packaging folder must leave both folders at their
    // defaults.
    QFile shipped(QStringLiteral(NUMLAB_SOURCE_DIR "/packaging/Zorbeta.ini"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QTest::newRow("as the package ships it") << shipped.readAll() << QString() << QString() << true;
}

void FirstStartTest::systemWideDefault()
{
    QFETCH(QByteArray, systemIni);
    QFETCH(QString, hd);
    QFETCH(QString, cd);
    QFETCH(bool, ok);
    Packaged p;
    const QByteArray oldHome = qgetenv("HOME");
    // HOME is changed only around the calls that may expand "~". It is restored before any
    // QCOMPARE, because a failing comparison returns at once and would otherwise leave HOME
    // pointing into the deleted temporary tree.
    qputenv("HOME", QFile::encodeName(p.root.path() + QStringLiteral("/home")));
    PackagedInstallation inst = packagedInstallationFor(p.bin());
    // The prefix <root>/usr is not exactly /usr, so the system file stays beneath it, at
    // <root>/usr/etc.
    QCOMPARE(inst.systemIni, p.root.path() + QStringLiteral("/usr/etc/numlab/Zorbeta.ini"));
    // QByteArray::replace changes systemIni in place, so the final comparison checks against the
    // substituted text.
    writeFile(inst.systemIni, systemIni.replace("%1", QFile::encodeName(p.root.path())));
    const bool prepared = prepareUserInstallation(inst, p.userResults());
    qputenv("HOME", oldHome);

    QCOMPARE(prepared, ok);
    if (!ok) {
        QVERIFY(findIniFile(IniFileName).isEmpty());
        return;
    }
    // For example "%1/srv/v" becomes "<root>/srv/v", and an empty hd means the per-user results
    // folder.
    const QString results = hd.isEmpty() ? p.userResults() : hd.arg(p.root.path());
    const QString data = cd.isEmpty() ? inst.dataDir : cd.arg(p.root.path());
    QCOMPARE(readFile(findIniFile(IniFileName)), ("[MAT]\r\nCD=" + data + "\r\nHD=" + results + "\r\n").toUtf8());
    // The tables are copied into whichever folder HD names, not only into the default one.
    QCOMPARE(readFile(results + QStringLiteral("/P01do20.res")), QByteArray("initial\r\n"));
    // The system-wide file stays as the administrator wrote it.
    QCOMPARE(readFile(inst.systemIni), systemIni);
}

void FirstStartTest::systemIniBesideThePrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("systemIni");
    // Only /usr, with or without a trailing slash, maps to /etc. Any other prefix keeps etc
    // beneath itself.
    QTest::newRow("the package's /usr") << QStringLiteral("/usr") << QStringLiteral("/etc/numlab/Zorbeta.ini");
    QTest::newRow("/usr/ with a slash") << QStringLiteral("/usr/") << QStringLiteral("/etc/numlab/Zorbeta.ini");
    QTest::newRow("/usr/local") << QStringLiteral("/usr/local") << QStringLiteral("/usr/local/etc/numlab/Zorbeta.ini");
    QTest::newRow("/opt/numlab") << QStringLiteral("/opt/numlab") << QStringLiteral("/opt/numlab/etc/numlab/Zorbeta.ini");
}

void FirstStartTest::systemIniBesideThePrefix()
{
    QFETCH(QString, prefix);
    QFETCH(QString, systemIni);
    QCOMPARE(systemIniOf(prefix), systemIni);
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
    // --help wins over the other options, while those seen before it are still recorded.
    QTest::newRow("help") << QStringList{"--window", "--help"} << int(O::ShowHelp) << true << false;
    QTest::newRow("short help") << QStringList{"-h"} << int(O::ShowHelp) << false << false;
    QTest::newRow("unknown") << QStringList{"--fullscreen"} << int(O::Error) << false << false;
    // Qt's own options are read before the application object takes them.
    QTest::newRow("Qt's platform") << QStringList{"-platform", "offscreen", "--window"} << int(O::Run) << true
                                   << false;
    // The two-dash spelling of Qt's options is accepted as well.
    QTest::newRow("Qt's display, two dashes") << QStringList{"--display", ":1", "--switch-display"} << int(O::Run)
                                              << false << true;
    QTest::newRow("Qt's style with its value") << QStringList{"-style=Fusion", "-reverse"} << int(O::Run) << false
                                               << false;
    // -qwindowtitle takes the next argument as its value, so --window is consumed and the window
    // stays off.
    QTest::newRow("Qt's option's value is not numlab's")
        << QStringList{"-qwindowtitle", "--window"} << int(O::Run) << false << false;
    QTest::newRow("unknown after Qt's") << QStringList{"-display", ":1", "--bogus"} << int(O::Error) << false << false;
    // A flag of Qt's given a value with "=" is an error rather than skipped.
    QTest::newRow("a flag of Qt's takes no value") << QStringList{"-reverse=1"} << int(O::Error) << false << false;
}

void FirstStartTest::options()
{
    QFETCH(QStringList, args);
    QFETCH(int, outcome);
    QFETCH(bool, window);
    QFETCH(bool, switchDisplay);
    // The program name is prepended, because the parser's first entry is the program name and not
    // an option.
    const ParsedOptions parsed = parseStartOptions(QStringList{QStringLiteral("numlab")} + args);
    QCOMPARE(int(parsed.outcome), outcome);
    QCOMPARE(parsed.options.window, window);
    QCOMPARE(parsed.options.switchDisplay, switchDisplay);
    // Both help and error results carry the usage text naming every option.
    if (parsed.outcome != ParsedOptions::Outcome::Run) {
        // The help names every option, in Czech.
        for (const char* option : {"--window", "--switch-display", "--help"})
            QVERIFY(parsed.text.contains(QLatin1String(option)));
        QVERIFY(parsed.text.contains(QStringLiteral("Použití")));
    }
    // The unknown option is named (the last one of each row).
    if (parsed.outcome == ParsedOptions::Outcome::Error)
        QVERIFY(parsed.text.contains(QStringLiteral("neznámá volba „%1“").arg(args.last())));
}

QTEST_GUILESS_MAIN(FirstStartTest)
#include "tst_firststart.moc"
