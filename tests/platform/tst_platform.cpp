// Paths, cp1250 text files, the INI reader and number texts.
#include "TestSupport.h"
#include "platform/Bitmaps.h"
#include "base/Errors.h"
#include "base/IniFile.h"
#include "base/Locale.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "common/Shared.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace numlab;
using namespace numlab::test;

class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nativePathIgnoresCase();
    void nativePathKeepsMissingComponents();
    void cp1250RoundTrip();
    void readLinesHandlesLineEnds_data();
    void readLinesHandlesLineEnds();
    void writeReplacesWholeFileUnderExistingName();
    void appendNeedsExistingFile();
    void fileErrorsNameTheirFile_data();
    void fileErrorsNameTheirFile();
    void fileSizeLimitFailsTheWriteInsteadOfKilling_data();
    void fileSizeLimitFailsTheWriteInsteadOfKilling();
    void iniValues_data();
    void iniValues();
    void iniFileNameIgnoresCase();
    void missingIniGivesMarker();
    void textToFloat_data();
    void textToFloat();
    void floatToText_data();
    void floatToText();
};

// The picture is stored under one letter case and asked for with backslashes and another case;
// nativePath must give back the spelling that exists on disk.
void PlatformTest::nativePathIgnoresCase()
{
    Installation inst;
    inst.writeDataPicture(QStringLiteral("/Bitmap/Mat/ok.bmp"), 4, 4);
    const QString resolved = nativePath(inst.dataDir() + QStringLiteral("\\BITMAP\\mat\\Ok.BMP"));
    QCOMPARE(resolved, inst.dataDir() + QStringLiteral("/Bitmap/Mat/ok.bmp"));
    QVERIFY(fileExists(inst.dataDir() + QStringLiteral("\\bitmap\\MAT\\OK.bmp")));
    // A folder that matches the name is not a file, so fileExists is false for the Mat directory.
    QVERIFY(!fileExists(inst.dataDir() + QStringLiteral("\\bitmap\\MAT")));
}

void PlatformTest::nativePathKeepsMissingComponents()
{
    Installation inst;
    // Only Data exists, so it takes its on-disk case while the missing New and P01do.dat keep the
    // case they were written in.
    QDir().mkpath(inst.dataDir() + QStringLiteral("/Data"));
    QCOMPARE(nativePath(inst.dataDir() + QStringLiteral("\\data\\New\\P01do.dat")),
             inst.dataDir() + QStringLiteral("/Data/New/P01do.dat"));
}

void PlatformTest::cp1250RoundTrip()
{
    // Every Czech letter with a diacritic, plus capitals; cp1250 uses one byte per character, so
    // the byte count equals the string's length.
    const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ŠČŘŽÝÁÍÉ");
    const QByteArray bytes = toCp1250(czech);
    QCOMPARE(bytes.size(), czech.size());
    // Single-byte spot checks pin the table's values; a round trip alone would pass with any
    // matching pair of tables.
    QCOMPARE(static_cast<unsigned char>(toCp1250(QStringLiteral("š")).at(0)), 0x9A);
    QCOMPARE(static_cast<unsigned char>(toCp1250(QStringLiteral("ř")).at(0)), 0xF8);
    QCOMPARE(fromCp1250(bytes), czech);
}

void PlatformTest::readLinesHandlesLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << QByteArray("a|b\r\nc\r\n") << QStringList{"a|b", "c"};
    QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    // A last line without its line end is still returned.
    QTest::newRow("no final end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // An empty line between two line ends stays in the list as an empty string.
    QTest::newRow("empty line kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    // An empty file gives no lines at all, not one empty line.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("czech") << QByteArray("\x8a\x9a\xe8") << QStringList{QStringLiteral("Ššč")};
}

void PlatformTest::readLinesHandlesLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    Installation inst;
    inst.writeFile(inst.resultsDir() + QStringLiteral("/t.dat"), bytes);
    // The file is written as t.dat but read as \T.DAT, so reading also goes through the
    // case-insensitive lookup.
    QCOMPARE(readTextLines(inst.resultsDir() + QStringLiteral("\\T.DAT")), lines);
}

void PlatformTest::writeReplacesWholeFileUnderExistingName()
{
    Installation inst;
    // The existing file has an upper-case name; writing under a differently cased name must
    // replace it in place, so exactly one file remains, holding cp1250 bytes with CRLF after every
    // line, the last included.
    inst.writeFile(inst.resultsDir() + QStringLiteral("/P01DO20.RES"), "old\r\n");
    writeTextLines(inst.resultsDir() + QStringLiteral("\\P01do20.res"), {QStringLiteral("Žák|1"), QStringLiteral("b")});
    QCOMPARE(readBytes(inst.resultsDir() + QStringLiteral("/P01DO20.RES")), QByteArray("\x8e\xe1k|1\r\nb\r\n"));
    QVERIFY(!QFile::exists(inst.resultsDir() + QStringLiteral("/P01do20.res")));
    QCOMPARE(QDir(inst.resultsDir()).entryList(QDir::Files).size(), 1);
}

void PlatformTest::appendNeedsExistingFile()
{
    Installation inst;
    // Appending to a missing file throws FileError and must not create the file.
    QVERIFY_THROWS_EXCEPTION(FileError, appendTextLines(inst.resultsDir() + QStringLiteral("\\none.dat"), {"x"}));
    QVERIFY(!QFile::exists(inst.resultsDir() + QStringLiteral("/none.dat")));
    inst.writeFile(inst.resultsDir() + QStringLiteral("/log.dat"), "a\r\n");
    // Appending through a differently cased name adds CRLF-ended lines after the existing content.
    appendTextLines(inst.resultsDir() + QStringLiteral("\\LOG.dat"), {"b", "c"});
    QCOMPARE(readBytes(inst.resultsDir() + QStringLiteral("/log.dat")), QByteArray("a\r\nb\r\nc\r\n"));
}

void PlatformTest::iniValues_data()
{
    // Each row is an INI text and the values loadConfiguration must put into DataDir and
    // ResultsDir; "Chyba" is the marker left when a key or the MAT section is missing.
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("cd");
    QTest::addColumn<QString>("hd");
    QTest::newRow("plain") << "[MAT]\r\nCD=/srv/data\r\nHD=/srv/res\r\n" << "/srv/data" << "/srv/res";
    QTest::newRow("case of names") << "[mat]\r\ncd=/a\r\nHd=/b\r\n" << "/a" << "/b";
    // Exactly one trailing backslash is removed, so "D:\" becomes "D:".
    QTest::newRow("one trailing backslash dropped") << "[MAT]\r\nCD=C:\\Data\\\r\nHD=D:\\\r\n" << "C:\\Data" << "D:";
    // Of two trailing separators only one is dropped, for backslashes and slashes alike.
    QTest::newRow("two keep one") << "[MAT]\r\nCD=C:\\Data\\\\\r\nHD=/r//\r\n" << "C:\\Data\\" << "/r/";
    // Backslashes are taken literally, so "\n" and "\t" inside a path are not escapes.
    QTest::newRow("backslash does not escape") << "[MAT]\r\nCD=C:\\new\\table\r\nHD=x\r\n" << "C:\\new\\table" << "x";
    QTest::newRow("empty value stays empty") << "[MAT]\r\nCD=\r\nHD=/r\r\n" << "" << "/r";
    QTest::newRow("missing key") << "[MAT]\r\nCD=/a\r\n" << "/a" << "Chyba";
    QTest::newRow("missing section") << "[OTHER]\r\nCD=/a\r\nHD=/b\r\n" << "Chyba" << "Chyba";
    // A key that follows another section header does not belong to MAT.
    QTest::newRow("other section after") << "[MAT]\r\nCD=/a\r\n[X]\r\nHD=/b\r\n" << "/a" << "Chyba";
    QTest::newRow("trailing slash") << "[MAT]\r\nCD=/a/\r\nHD=/b\r\n" << "/a" << "/b";
}

void PlatformTest::iniValues()
{
    QFETCH(QString, ini);
    QFETCH(QString, cd);
    QFETCH(QString, hd);
    Installation inst;
    // The INI must exist before loadConfiguration runs, since the two globals are filled from it.
    inst.writeIni(ini);
    loadConfiguration();
    QCOMPARE(DataDir, cd);
    QCOMPARE(ResultsDir, hd);
}

void PlatformTest::iniFileNameIgnoresCase()
{
    Installation inst;
    // The INI's name is written in upper case and is still found.
    inst.writeFile(inst.configDir() + QStringLiteral("/ZORBETA.INI"), "[MAT]\r\nCD=/x\r\nHD=/y\r\n");
    loadConfiguration();
    QCOMPARE(DataDir, QStringLiteral("/x"));
    QCOMPARE(ResultsDir, QStringLiteral("/y"));
}

void PlatformTest::missingIniGivesMarker()
{
    Installation inst;
    // No INI is written, so both globals get the marker.
    loadConfiguration();
    QCOMPARE(DataDir, QStringLiteral("Chyba"));
    QCOMPARE(ResultsDir, QStringLiteral("Chyba"));
}

void PlatformTest::textToFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "12" << true << 12.0;
    // Numbers use a decimal comma; the next rows show a dot is refused.
    QTest::newRow("comma") << "2,5" << true << 2.5;
    QTest::newRow("negative") << "-0,75" << true << -0.75;
    QTest::newRow("dot refused") << "2.5" << false << 0.0;
    QTest::newRow("minus alone") << "-" << false << 0.0;
    QTest::newRow("comma alone") << "," << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "1a" << false << 0.0;
    // A run of 400 nines is refused as too long rather than read as a huge value.
    QTest::newRow("too long") << QString(400, QLatin1Char('9')) << false << 0.0;
}

void PlatformTest::textToFloat()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // v starts at -1, so a successful parse that never wrote v would fail the comparison.
    double v = -1;
    QCOMPARE(tryTextToFloat(text, &v), ok);
    if (ok) {
        QCOMPARE(v, value);
        // The throwing variant must agree with tryTextToFloat on every accepted text.
        QCOMPARE(numlab::textToFloat(text), value);
    } else {
        // On bad text textToFloat must throw ConversionError with the fixed phrase; reaching QFAIL
        // means nothing was thrown.
        try {
            numlab::textToFloat(text);
            QFAIL("no error");
        } catch (const ConversionError& e) {
            QVERIFY(e.message().contains(QStringLiteral("is not a valid floating point value")));
        }
    }
}

void PlatformTest::floatToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 20.0 << "20";
    QTest::newRow("half") << 2.5 << "2,5";
    QTest::newRow("negative") << -0.125 << "-0,125";
    // In binary doubles 0.1 + 0.2 is 0.30000000000000004, which must be rounded to "0,3".
    QTest::newRow("float noise") << (0.1 + 0.2) << "0,3";
    QTest::newRow("zero") << 0.0 << "0";
    // A large whole number is written with no exponent and no group separators.
    QTest::newRow("large") << 123456789.0 << "123456789";
}

void PlatformTest::floatToText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numlab::floatToText(value), text);
}

void PlatformTest::fileErrorsNameTheirFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content"); // empty: the file is missing
    QTest::newRow("missing text file") << QStringLiteral("text") << QByteArray();
    QTest::newRow("missing picture") << QStringLiteral("picture") << QByteArray();
    QTest::newRow("damaged picture") << QStringLiteral("picture") << QByteArray("BM not a bitmap");
}

// The error of a file that cannot be read carries the file's native path,
// whatever letter case the program wrote its name in.
void PlatformTest::fileErrorsNameTheirFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    Installation inst;
    QDir().mkpath(inst.dataDir() + QStringLiteral("/Data"));
    const QString path = inst.dataDir() + QStringLiteral("/Data/Broken.bmp");
    // Rows with empty content write nothing, so they test a missing file.
    if (!content.isEmpty())
        inst.writeFile(path, content);
    // The name asked for uses backslashes and lower-case "data"; the error must report the on-disk
    // path instead.
    const QString name = inst.dataDir() + QStringLiteral("\\data\\Broken.bmp");
    try {
        if (kind == QLatin1String("text"))
            readTextLines(name);
        else
            loadBitmap(name);
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(error.files(), QStringList{path});
    }
}

void PlatformTest::fileSizeLimitFailsTheWriteInsteadOfKilling_data()
{
    // 0 means the child survived and its second write failed with EFBIG; -SIGXFSZ is how the
    // parent encodes a child killed by that signal.
    QTest::addColumn<bool>("ignoreFirst");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("signal ignored at start") << true << 0;
    QTest::newRow("default disposition") << false << -SIGXFSZ;
}

// A child process lowers its file-size limit and writes past it: with the
// signal ignored at its start the write fails (EFBIG) and the process goes
// on; without, the signal ends it.
void PlatformTest::fileSizeLimitFailsTheWriteInsteadOfKilling()
{
    QFETCH(bool, ignoreFirst);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("big")));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The disposition inherited from the test runner is reset first, so only
        // ignoreFileSizeSignal decides the row.
        std::signal(SIGXFSZ, SIG_DFL);
        if (ignoreFirst)
            ignoreFileSizeSignal();
        struct rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, to 4096 bytes; the hard limit stays as it was.
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        static char block[8192];
        // The first 8192-byte write is cut short at the 4096-byte limit; the second starts at the
        // limit and cannot write anything.
        const ssize_t n = ::write(fd, block, sizeof block);
        const ssize_t past = ::write(fd, block, sizeof block);
        // _exit skips atexit handlers and the Qt cleanup the child inherited through fork.
        _exit(n == 4096 && past < 0 && errno == EFBIG ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A normal exit gives its status and a signal gives its negated number; 99 matches neither
    // row.
    const int got = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : 99;
    QCOMPARE(got, exitCode);
}

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
