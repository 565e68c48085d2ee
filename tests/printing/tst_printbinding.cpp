// The binding to the print libraries, against a recording stand-in library
// that writes down what each entry point received.
#include "RecordsToPrint.h"
#include "Exercise01Sheets.h"
#include "TestSupport.h"
#include "base/TextFile.h"
#include "printing/PrintLibrary.h"
#include "common/Shared.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

using namespace numlab;
using namespace numlab::test;

namespace {

// A recording read back from the file the recording library writes, kept as key/value strings. A
// key that is absent gives an empty string, so count() and range() then return 0 and bytes()
// returns an empty array.
struct Received {
    QMap<QString, QString> values;
    QString entry() const { return values.value(QStringLiteral("entry")); }
    int count() const { return values.value(QStringLiteral("count")).toInt(); }
    int range() const { return values.value(QStringLiteral("range")).toInt(); }
    // Byte fields are stored in the recording as hex text and are turned back into raw bytes here.
    QByteArray bytes(const char* key) const
    {
        return QByteArray::fromHex(values.value(QString::fromLatin1(key)).toLatin1());
    }
    // The characters of a length-prefixed string, decoded from cp1250.
    QString text(const char* key) const
    {
        // The first byte holds the length (0 to 255) and the characters follow it. An absent field
        // returns a null QString without reading at(0) of an empty array.
        const QByteArray b = bytes(key);
        return b.isEmpty() ? QString() : fromCp1250(b.mid(1, static_cast<unsigned char>(b.at(0))));
    }
};

// Copies the object representation of a whole value, for example all 50 slots of an array
// including the zeroed ones. Received bytes can then be compared with exactly what was handed
// over.
template <typename T>
QByteArray bytesOf(const T& value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

// Each test hands records to printWorksheet or printNumberLineWorksheet. It then checks the
// PrintResult, the messages collected by m_fakes, and the fields the recording library wrote to
// m_recording.
class PrintBindingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void callsTheEntryPointOfTheRange_data();
    void callsTheEntryPointOfTheRange();
    void cutsTheNameAt255Characters();
    void passesTheOperatorPatterns();
    void passesTheNumberLineParameters();
    void rangeWithoutEntryPointPrintsNothing();
    void findsTheLibraryIgnoringCase();
    void releasesTheLibrary();
    void missingLibraryPrintsNothingAndSaysNothing_data();
    void missingLibraryPrintsNothingAndSaysNothing();
    void reportsTheStatus_data();
    void reportsTheStatus();
    void refusesAnEntryPointOfAnotherKind_data();
    void refusesAnEntryPointOfAnotherKind();

private:
    void installRecordingLibrary(const QString& relativePath);
    Received received() const;

    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<Installation> m_installation;
    QString m_recording;
};

// Every test gets fresh fakes and a fresh installation. The recording library finds its output
// file through NUMLAB_RECORDING_FILE, and the status variable is cleared so a status set by an
// earlier test does not carry over.
void PrintBindingTest::init()
{
    m_fakes = std::make_unique<Fakes>();
    m_installation = std::make_unique<Installation>();
    m_installation->writeStandardIni();
    m_installation->load();
    m_recording = m_installation->root() + QStringLiteral("/received.txt");
    qputenv("NUMLAB_RECORDING_FILE", QFile::encodeName(m_recording));
    qunsetenv("NUMLAB_RECORDING_STATUS");
    // The recording library is copied under all three print library names, so whichever library a
    // table names, the call reaches the recorder.
    for (const char* name : {"Tisk", "Tisk2", "Tisk3"})
        installRecordingLibrary(QStringLiteral("/Data/%1.so").arg(QLatin1String(name)));
}

void PrintBindingTest::cleanup()
{
    m_installation.reset();
    m_fakes.reset();
    qunsetenv("NUMLAB_RECORDING_FILE");
    qunsetenv("NUMLAB_RECORDING_STATUS");
}

// The old copy is removed first because QFile::copy refuses to overwrite an existing file. Without
// the removal, a second install to the same path would fail the QVERIFY.
void PrintBindingTest::installRecordingLibrary(const QString& relativePath)
{
    const QString target = m_installation->dataDir() + relativePath;
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    QVERIFY(QFile::copy(QStringLiteral(NUMLAB_RECORDING_LIBRARY), target));
}

// The file is read afresh on every call, so the result reflects the most recent print call.
Received PrintBindingTest::received() const
{
    Received r;
    r.values = readRecording(m_recording);
    return r;
}

// Exercise 01 covers ranges 1 to 6, each with its own count. Only range 6 (fractions) is expected
// to use TR1ZL; every other range uses TR1.
void PrintBindingTest::callsTheEntryPointOfTheRange_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("entry");
    QTest::newRow("do 20, 50") << 1 << 50 << "TR1";
    QTest::newRow("do 100, 10") << 2 << 10 << "TR1";
    QTest::newRow("přes 100, 30") << 3 << 30 << "TR1";
    QTest::newRow("desetinná, 40") << 4 << 40 << "TR1";
    QTest::newRow("záporná, 20") << 5 << 20 << "TR1";
    QTest::newRow("zlomky, 50") << 6 << 50 << "TR1ZL";
}

void PrintBindingTest::callsTheEntryPointOfTheRange()
{
    QFETCH(int, range);
    QFETCH(int, count);
    QFETCH(QString, entry);

    // The seed varies with the range, for example 7 + 3 = 10 for range 3.
    const ex01::Worksheet problems = exercise01Records(range, count, 7u + range);
    const QString caption = rangeCaption(range);
    // The library and entry point come from the print tables for exercise 1, so these table
    // lookups are checked along with the binding.
    const PrintResult result = printWorksheet(QString::fromLatin1(print::printLibraryFor(1)),
                                              print::printEntryPointFor(1, range), problems.data(), count,
                                              QStringLiteral("Jiří Čapek"), caption);

    QCOMPARE(result, PrintResult::Printed);
    // A successful print shows no message.
    QVERIFY(m_fakes->messages.shown.empty());
    const Received r = received();
    QCOMPARE(r.entry(), entry);
    QCOMPARE(r.count(), count);
    QCOMPARE(r.text("name"), QStringLiteral("Jiří Čapek"));
    QCOMPARE(r.text("caption"), caption);
    // The caption travels in cp1250: one byte per character.
    QCOMPARE(r.bytes("caption").at(0), char(caption.size()));
    QCOMPARE(r.bytes("records"), QByteArray(reinterpret_cast<const char*>(problems.data()), 1600));
    // A four-parameter entry point receives no extra array, so nothing is recorded under "extra".
    QVERIFY(r.bytes("extra").isEmpty());
}

void PrintBindingTest::cutsTheNameAt255Characters()
{
    const QString longName = QStringLiteral("Žofie Šťastná ").repeated(30); // 420 characters
    const ex01::Worksheet problems = exercise01Records(1, 10, 3);
    // The library is named by a backslash path ending in .dll. The test relies on the binding
    // resolving it to the Tisk.so copied in init.
    QCOMPARE(printWorksheet(QStringLiteral("\\Data\\Tisk.dll"), "TR1", problems.data(), 10, longName,
                            QStringLiteral("do 20")),
             PrintResult::Printed);
    const Received r = received();
    const QByteArray name = r.bytes("name");
    // One length byte plus 255 characters gives 256 bytes. The length byte reads 255, and the
    // characters are the first 255 of the name, encoded in cp1250.
    QCOMPARE(name.size(), 256);
    QCOMPARE(static_cast<unsigned char>(name.at(0)), 255u);
    QCOMPARE(r.text("name"), longName.left(255));
    QCOMPARE(name.mid(1), toCp1250(longName.left(255)));
}

void PrintBindingTest::passesTheOperatorPatterns()
{
    // Only the first 20 of the 50 slots are filled. Because bytesOf compares all 50, the zeroed
    // remainder must also arrive unchanged.
    std::array<print::ThreeOperandRecord, 50> problems{};
    std::array<std::int32_t, 50> patterns{};
    for (int i = 0; i < 20; ++i) {
        problems[i] = {{double(i + 1), double(2 * i + 1), double(3 * i + 1), 0, 0, 0}};
        // The pattern codes cycle 1, 2, 3, 4, for example i = 5 gives 1 + 5 % 4 = 2.
        patterns[i] = 1 + i % 4;
    }
    // Exercise 3 at range 2 maps to TR3, which takes the pattern array as its fifth parameter.
    QCOMPARE(printWorksheet(QString::fromLatin1(print::printLibraryFor(3)), print::printEntryPointFor(3, 2),
                            problems.data(), 20, QStringLiteral("Ema"), QStringLiteral("do 100"), patterns.data()),
             PrintResult::Printed);
    const Received r = received();
    QCOMPARE(r.entry(), QStringLiteral("TR3"));
    QCOMPARE(r.count(), 20);
    QCOMPARE(r.text("caption"), QStringLiteral("do 100"));
    QCOMPARE(r.bytes("records"), bytesOf(problems));
    QCOMPARE(r.bytes("extra"), bytesOf(patterns));
}

void PrintBindingTest::passesTheNumberLineParameters()
{
    std::array<print::NumberLineRecord, 50> problems{};
    std::array<std::int32_t, 50> offsets{};
    for (int i = 0; i < 10; ++i) {
        problems[i].axisPicture.length = 3;
        std::memcpy(problems[i].axisPicture.text, "osa", 3);
        // Each axis picture is the length-prefixed text "osa". The offsets run from -5 up to -5 +
        // 13 * 9 = 112, so negative values are covered too.
        offsets[i] = -5 + 13 * i;
    }
    // The range (6) is passed as a parameter of its own and must come back as the recorded "range"
    // field.
    QCOMPARE(printNumberLineWorksheet(QString::fromLatin1(print::printLibraryFor(9)),
                                      print::printEntryPointFor(9, 6), problems.data(), 10, 6,
                                      QStringLiteral("Ema"), QStringLiteral("zlomky"), offsets.data()),
             PrintResult::Printed);
    const Received r = received();
    QCOMPARE(r.entry(), QStringLiteral("TR9"));
    QCOMPARE(r.count(), 10);
    QCOMPARE(r.range(), 6);
    QCOMPARE(r.text("name"), QStringLiteral("Ema"));
    QCOMPARE(r.text("caption"), QStringLiteral("zlomky"));
    QCOMPARE(r.bytes("records"), bytesOf(problems));
    QCOMPARE(r.bytes("extra"), bytesOf(offsets));
}

void PrintBindingTest::rangeWithoutEntryPointPrintsNothing()
{
    // Exercise 06 offers ranges 2 to 5 for printing.
    static const std::array<print::BracketRecord, 50> problems{};
    // Exercise 06 has no entry point for range 6, so printWorksheet returns NotOffered before
    // anything reaches a library: no recording file is written and no message is shown.
    QCOMPARE(printWorksheet(QString::fromLatin1(print::printLibraryFor(6)), print::printEntryPointFor(6, 6),
                            problems.data(), 10, QStringLiteral("Ema"), QStringLiteral("zlomky")),
             PrintResult::NotOffered);
    QVERIFY(!QFile::exists(m_recording));
    QVERIFY(m_fakes->messages.shown.empty());
}

void PrintBindingTest::findsTheLibraryIgnoringCase()
{
    // The whole data directory is removed and the library is reinstalled only as /DATA/tisk.SO.
    // The lookup can then succeed only if case is ignored in both the directory name and the file
    // name.
    QVERIFY(QDir(m_installation->dataDir()).removeRecursively());
    installRecordingLibrary(QStringLiteral("/DATA/tisk.SO"));
    const ex01::Worksheet problems = exercise01Records(6, 10, 5);
    QCOMPARE(printWorksheet(QStringLiteral("\\Data\\Tisk.dll"), "TR1ZL", problems.data(), 10,
                            QStringLiteral("Ema"), QStringLiteral("zlomky")),
             PrintResult::Printed);
    QCOMPARE(received().entry(), QStringLiteral("TR1ZL"));
}

void PrintBindingTest::releasesTheLibrary()
{
    // A canonical path is used because /proc/self/maps lists resolved file paths.
    const QString path = QFileInfo(m_installation->dataDir() + QStringLiteral("/Data/Tisk.so")).canonicalFilePath();
    // Reports whether the library file currently appears in this process's memory map.
    auto mapped = [&] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(path));
    };
    {
        // The check sees a library while it is loaded.
        QLibrary probe(path);
        QVERIFY(probe.load());
        QVERIFY(mapped());
        probe.unload();
    }
    const ex01::Worksheet problems = exercise01Records(1, 10, 1);
    // The library must not be mapped before the print. Once the recording shows the call reached
    // it, the library must be unmapped again, meaning the binding unloaded it.
    QVERIFY(!mapped());
    printWorksheet(QStringLiteral("\\Data\\Tisk.dll"), "TR1", problems.data(), 10, QStringLiteral("Ema"),
                   QStringLiteral("do 20"));
    QCOMPARE(received().entry(), QStringLiteral("TR1"));
    QVERIFY(!mapped());

    // Also after a failure.
    qputenv("NUMLAB_RECORDING_STATUS", "2");
    // The recording library is told to report status 2, a printer failure. The library must still
    // be released on this error path.
    printWorksheet(QStringLiteral("\\Data\\Tisk.dll"), "TR1", problems.data(), 10, QStringLiteral("Ema"),
                   QStringLiteral("do 20"));
    QVERIFY(!mapped());
}

// These are three ways the library can be unavailable: the file is absent, the file is not a
// shared library, or the data directory is marked as not configured.
void PrintBindingTest::missingLibraryPrintsNothingAndSaysNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("no file") << "remove";
    QTest::newRow("not a library") << "garbage";
    QTest::newRow("no configuration") << "unconfigured";
}

void PrintBindingTest::missingLibraryPrintsNothingAndSaysNothing()
{
    QFETCH(QString, setup);
    const QString library = m_installation->dataDir() + QStringLiteral("/Data/Tisk.so");
    if (setup == QLatin1String("remove"))
        QVERIFY(QFile::remove(library));
    else if (setup == QLatin1String("garbage"))
        m_installation->writeFile(library, QByteArray("not a shared library"));
    else
        DataDir = NotConfiguredMarker;

    const ex01::Worksheet problems = exercise01Records(2, 20, 9);
    // In all three cases the print returns NoLibrary, with no message shown and no recording
    // written.
    QCOMPARE(printWorksheet(QStringLiteral("\\Data\\Tisk.dll"), "TR1", problems.data(), 20, QStringLiteral("Ema"),
                            QStringLiteral("do 100")),
             PrintResult::NoLibrary);
    QVERIFY(m_fakes->messages.shown.empty());
    QVERIFY(!QFile::exists(m_recording));
}

// Statuses 0 to 3 each map to their own result. The unknown status 77 is treated like status 2:
// Failed with the print warning. An empty message column means no message is expected.
void PrintBindingTest::reportsTheStatus_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<PrintResult>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("printed") << QByteArray("0") << PrintResult::Printed << QString();
    QTest::newRow("cancelled") << QByteArray("1") << PrintResult::Cancelled << QString();
    QTest::newRow("printer failure") << QByteArray("2") << PrintResult::Failed << PrintWarningText;
    QTest::newRow("not available yet") << QByteArray("3") << PrintResult::NotAvailable << NotAvailableText;
    QTest::newRow("unknown status") << QByteArray("77") << PrintResult::Failed << PrintWarningText;
}

void PrintBindingTest::reportsTheStatus()
{
    QFETCH(QByteArray, status);
    QFETCH(PrintResult, result);
    QFETCH(QString, message);
    // The status the recording library returns is passed to it through the environment.
    qputenv("NUMLAB_RECORDING_STATUS", status);

    const ex01::Worksheet problems = exercise01Records(4, 30, 11);
    QCOMPARE(printWorksheet(QStringLiteral("\\Data\\Tisk.dll"), "TR1", problems.data(), 30, QStringLiteral("Ema"),
                            QStringLiteral("desetinná čísla")),
             result);
    // The entry is recorded whatever the status, which proves the call was made before the status
    // was interpreted.
    QCOMPARE(received().entry(), QStringLiteral("TR1"));
    if (message.isEmpty()) {
        QVERIFY(m_fakes->messages.shown.empty());
        return;
    }
    // Exactly one message is expected, with the print-warning caption and the Information icon.
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    const auto& shown = m_fakes->messages.shown.front();
    QCOMPARE(shown.caption, QStringLiteral("Upozornění při tisku"));
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.icon, MessageIcon::Information);
}

// TR3 and TR9 exist but take more parameters than this four-parameter call supplies, and TR99 is
// not in the table at all. Each must be refused.
void PrintBindingTest::refusesAnEntryPointOfAnotherKind_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("five-parameter entry called with four") << "TR3";
    QTest::newRow("number line called with four") << "TR9";
    QTest::newRow("not in the table") << "TR99";
}

void PrintBindingTest::refusesAnEntryPointOfAnotherKind()
{
    QFETCH(QString, entry);
    const ex01::Worksheet problems = exercise01Records(2, 10, 2);
    const QByteArray name = entry.toLatin1();
    QCOMPARE(printWorksheet(QStringLiteral("\\Data\\Tisk.dll"), name.constData(), problems.data(), 10,
                            QStringLiteral("Ema"), QStringLiteral("do 100")),
             PrintResult::Failed);
    // The refusal happens before any call: nothing is recorded and a single print warning is
    // shown.
    QVERIFY(!QFile::exists(m_recording));
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QCOMPARE(m_fakes->messages.shown.front().text, PrintWarningText);
}

QTEST_MAIN(PrintBindingTest)
#include "tst_printbinding.moc"
