// Class sets of worksheets: the same code gives the same records (captured
// by the recording stand-in library) for every exercise that prints and
// every range it offers; the variants of a set differ; a name list gives one
// named sheet per pupil; the command line refuses bad input with a message,
// status 2 and no file; a code made with other data files is refused; the
// page "Pracovní listy" makes sets and reprints codes.
#include "../printing/InstallPrintLibraries.h"
#include "../printing/RecordedCalls.h"
#include "TestSupport.h"
#include "base/ExerciseCatalogue.h"
#include "base/TextFile.h"
#include "base/ShortStringText.h"
#include "common/Application.h"
#include "common/Shared.h"
#include "teacher/sheets/ClassSet.h"
#include "teacher/sheets/ClassSetPrinter.h"
#include "teacher/sheets/SheetCode.h"
#include "teacher/sheets/WorksheetsCommand.h"
#include "teacher/gui/WorksheetsPage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace numlab;
using namespace numlab::sheets;
using namespace numlab::test;

namespace {

// status starts at -1, so a run that never reaches the command cannot pass for either 0 or 2.
struct CommandRun {
    int status = -1;
    QString out;
    QString err;
};

// The command gets a full argument list, program name and "--worksheets" first, the same shape the
// standalone tool passes from QApplication::arguments().
CommandRun runCommand(const QStringList& options)
{
    CommandRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = runWorksheetsCommand(QStringList{QStringLiteral("numlab-ucitel"), QStringLiteral("--worksheets")} + options,
                                      out, err);
    return run;
}

// What the stand-in received for one sheet or key, everything but the page
// target's pointer.
QString callText(const RecordedCall& call)
{
    // Key=value lines in the order the map iterates. Two calls with equal values therefore give
    // equal text, so a differing field shows up in the QCOMPARE output.
    QStringList lines;
    for (auto it = call.values.begin(); it != call.values.end(); ++it)
        lines << it.key() + QLatin1Char('=') + it.value();
    return lines.join(QLatin1Char('\n'));
}

QString shortText(const QByteArray& bytes)
{
    // The first byte is the length and the next that many bytes are CP1250 text, so "\x03abc"
    // gives "abc". An empty array gives a null QString.
    return bytes.isEmpty() ? QString() : fromCp1250(bytes.mid(1, static_cast<unsigned char>(bytes.at(0))));
}

QStringList pupilNames(int n)
{
    // i % 5 picks the first name and i / 5 % 5 the last name. Index 7, for example, gives first[2]
    // and last[1], "Čeněk Šťastný". The first 25 names are all different; from 25 on they repeat.
    static const QStringList first = {QStringLiteral("Adéla"), QStringLiteral("Bořek"), QStringLiteral("Čeněk"),
                                      QStringLiteral("Dana"), QStringLiteral("Eliška")};
    static const QStringList last = {QStringLiteral("Nováková"), QStringLiteral("Šťastný"), QStringLiteral("Žáková"),
                                     QStringLiteral("Řezníček"), QStringLiteral("Úlehla")};
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << first.at(i % 5) + QLatin1Char(' ') + last.at(i / 5 % 5);
    return names;
}

// Records each set the page would preview instead of showing it, so the test can count previews
// and inspect their sheets.
class CapturingPage : public WorksheetsPage {
public:
    using WorksheetsPage::WorksheetsPage;
    std::vector<ClassSet> shown;

protected:
    void showPreview(const ClassSet& set) override { shown.push_back(set); }
};

} // namespace

class ClassSheetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void codeIsReadAndWritten_data();
    void codeIsReadAndWritten();
    void malformedCodesAreRefused_data();
    void malformedCodesAreRefused();
    void sameCodeGivesTheSameRecords_data();
    void sameCodeGivesTheSameRecords();
    void variantsOfASetDiffer_data();
    void variantsOfASetDiffer();
    void namesGiveNamedSheets();
    void commandWritesThePdfAndPrintsTheCode();
    void badCommandLinesWriteNothing_data();
    void badCommandLinesWriteNothing();
    void changedDataFileRefusesTheCode();
    void pageMakesSetsAndReprintsCodes();

private:
    void useRecordingLibraries();
    void usePrintLibraries();

    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<Installation> m_installation;
    QTemporaryDir m_recordingData;
    // The recording file under the installation root; init and useRecordingLibraries delete it so
    // each read sees only the current run.
    QString m_recording;
    // The PDF the tests write. init deletes it, so "does not exist" checks mean nothing was
    // written in this test.
    QString m_output;
};

void ClassSheetsTest::initTestCase()
{
    // The real print libraries go into the installation's own data directory, for the tests that
    // check PDF text and page counts.
    m_installation = installWholePack();
    QVERIFY(installPrintLibraries(m_installation->dataDir()));
    // A second data directory with the same data files and the recording
    // stand-in in place of the print libraries (a loaded library is never
    // swapped under the same name).
    const QString data = m_recordingData.path() + QStringLiteral("/Data");
    QVERIFY(QDir().mkpath(data));
    const QDir source(m_installation->dataDir() + QStringLiteral("/Data"));
    // Only the *.dat files are copied, so both directories draw from identical data and the same
    // code must give the same records in either.
    for (const QString& file : source.entryList({QStringLiteral("*.dat")}, QDir::Files))
        QVERIFY(QFile::copy(source.filePath(file), data + QLatin1Char('/') + file));
    for (const char* library : {"Tisk.so", "Tisk2.so", "Tisk3.so"})
        QVERIFY(QFile::copy(QStringLiteral(NUMLAB_RECORDING_LIBRARY), data + QLatin1Char('/') + QLatin1String(library)));
    // Bitmaps are linked, not copied, so the recording directory shares the installation's images.
    QVERIFY(QFile::link(m_installation->dataDir() + QStringLiteral("/Bitmap"), m_recordingData.path() + QStringLiteral("/Bitmap")));
}

void ClassSheetsTest::init()
{
    // A fresh set of fakes for each test, so checks such as messages.shown.empty() see only this
    // test's messages.
    m_fakes = std::make_unique<Fakes>();
    // Reloads the installation before each test, after changeSetDataFileRefusesTheCode-style edits
    // or a switch of DataDir by an earlier test.
    m_installation->load();
    m_recording = m_installation->root() + QStringLiteral("/recording.txt");
    m_output = m_installation->root() + QStringLiteral("/out/class.pdf");
    // mkpath succeeds if the folder already exists; badCommandLinesWriteNothing lists this folder
    // before and after a run.
    QDir().mkpath(m_installation->root() + QStringLiteral("/out"));
    QFile::remove(m_recording);
    QFile::remove(m_output);
}

void ClassSheetsTest::cleanup()
{
    // Cleared after every test, so later tests that use the real print libraries do not write
    // recordings.
    qunsetenv("NUMLAB_RECORDING_FILE");
    qunsetenv("NUMLAB_RECORDING_APPEND");
    m_fakes.reset();
}

void ClassSheetsTest::useRecordingLibraries()
{
    DataDir = m_recordingData.path();
    // Deleted before the environment is set, so recordedCalls later reads only calls made after
    // this point.
    QFile::remove(m_recording);
    qputenv("NUMLAB_RECORDING_FILE", QFile::encodeName(m_recording));
    qputenv("NUMLAB_RECORDING_APPEND", "1");
}

void ClassSheetsTest::usePrintLibraries()
{
    // Switches back to the installed libraries; every test that writes real PDFs calls this first.
    DataDir = m_installation->dataDir();
}

void ClassSheetsTest::codeIsReadAndWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("variant");
    // A 30-variant set token; "Q9" is appended after it as the check part.
    const QString set = newSet(30, 12345);
    const QString check = QStringLiteral("Q9");
    // With no "-n" suffix the code names the whole set, and variant reads as 0.
    QTest::newRow("whole set") << QStringLiteral("3-6-50-%1%2").arg(set, check) << QStringLiteral("3-6-50-%1%2").arg(set, check) << 0;
    QTest::newRow("variant") << QStringLiteral("3-6-50-%1%2-12").arg(set, check) << QStringLiteral("3-6-50-%1%2-12").arg(set, check) << 12;
    // Surrounding spaces, a leading "kód " and lower case are all accepted; text() gives the
    // canonical upper-case form without the prefix.
    QTest::newRow("as printed, lower case")
        << QStringLiteral("  kód 3-6-50-%1%2-30 ").arg(set.toLower(), check.toLower())
        << QStringLiteral("3-6-50-%1%2-30").arg(set, check) << 30;
}

void ClassSheetsTest::codeIsReadAndWritten()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, variant);
    QString error;
    const std::optional<SheetCode> code = parseSheetCode(typed, &error);
    QVERIFY2(code, qPrintable(error));
    QCOMPARE(code->text(), text);
    QCOMPARE(code->variant, variant);
    QCOMPARE(code->variants(), 30);
    QCOMPARE(code->exercise, 3);
    QCOMPARE(code->range, 6);
    QCOMPARE(code->count, 50);
    // The variant count comes from the set token itself, whatever the second argument: 1, 17 and
    // 40 all survive with an all-ones value.
    for (const int n : {1, 17, 40}) {
        SheetCode full;
        full.set = newSet(n, 0xffffffffu);
        QCOMPARE(full.variants(), n);
    }
}

void ClassSheetsTest::malformedCodesAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString shape = QStringLiteral("není kód pracovních listů");
    // A 10-variant token plus a check, so only the part under test makes a row invalid.
    const QString token = newSet(10, 99) + QStringLiteral("AB");
    QTest::newRow("empty") << QString() << shape;
    QTest::newRow("three parts") << QStringLiteral("3-6-50") << shape;
    QTest::newRow("six parts") << QStringLiteral("3-6-50-%1-1-2").arg(token) << shape;
    QTest::newRow("letter in a number") << QStringLiteral("3-x-50-%1").arg(token) << shape;
    QTest::newRow("short set") << QStringLiteral("3-6-50-4F7K") << shape;
    QTest::newRow("letter outside the alphabet") << QStringLiteral("3-6-50-4F7KQI") << shape;
    // Counts outside 1 to 50 get their own range message; the rows above get the general shape
    // message.
    QTest::newRow("count 0") << QStringLiteral("3-6-0-%1").arg(token) << QStringLiteral("1 až 50");
    QTest::newRow("count 51") << QStringLiteral("3-6-51-%1").arg(token) << QStringLiteral("1 až 50");
    // Variant 0 fails as a shape error, while 11 is refused by range against the set's 10
    // variants.
    QTest::newRow("variant 0") << QStringLiteral("3-6-50-%1-0").arg(token) << shape;
    QTest::newRow("variant beyond the set") << QStringLiteral("3-6-50-%1-11").arg(token) << QStringLiteral("má jen 10 variant");
}

void ClassSheetsTest::malformedCodesAreRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!parseSheetCode(typed, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void ClassSheetsTest::sameCodeGivesTheSameRecords_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    for (int exercise = 1; exercise <= 15; ++exercise) {
        for (int range = 1; range <= RangeCount; ++range) {
            // Only pairs that print, offer the range and have a library entry point become rows,
            // so the test covers every printable combination.
            if (printOffered(exercise) && rangeOffered(exercise, range) && print::printEntryPointFor(exercise, range))
                QTest::addRow("%02d range %d", exercise, range) << exercise << range;
        }
    }
}

// A set printed, then printed again from its code alone, then one variant
// of it: the library receives byte for byte the same worksheets, the
// records the exercise's print path gave, each with its code.
void ClassSheetsTest::sameCodeGivesTheSameRecords()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    useRecordingLibraries();
    QString error;
    // 12 problems and 3 variants with no names, the same field order as variantsOfASetDiffer's
    // rows.
    const std::optional<ClassSet> set = drawClassSet({exercise, range, 12, 3, {}}, error);
    QVERIFY2(set, qPrintable(error));
    QCOMPARE(int(set->sheets.size()), 3);
    QCOMPARE(writeClassSetPdf(*set, m_output), QString());
    const QList<RecordedCall> first = recordedCalls(m_recording);
    // Calls 0 to 2 are the sheets of variants 1 to 3 and calls 3 to 5 are their keys, so i % 3
    // picks the sheet and i < 3 the page part.
    QCOMPARE(first.size(), 6); // three sheets, then three keys
    for (int i = 0; i < 6; ++i) {
        const Sheet& sheet = set->sheets[size_t(i % 3)];
        QCOMPARE(first[i].value("entry"), QString::fromLatin1(print::printEntryPointFor(exercise, range)));
        QCOMPARE(first[i].value("count"), QStringLiteral("12"));
        QCOMPARE(first[i].value("part"), QString::number(i < 3 ? print::PagePartSheet : print::PagePartKey));
        QCOMPARE(first[i].bytes("records"), sheet.data.records);
        QCOMPARE(shortText(first[i].bytes("code")), QStringLiteral("kód ") + sheet.code.text());
        QCOMPARE(shortText(first[i].bytes("variant")), QStringLiteral("varianta %1").arg(i % 3 + 1));
    }

    QFile::remove(m_recording);
    // setText() is the code without a variant, so classSetOf rebuilds the whole set from the code
    // alone.
    const std::optional<SheetCode> code = parseSheetCode(set->code.setText(), &error);
    QVERIFY2(code, qPrintable(error));
    const std::optional<ClassSet> again = classSetOf(*code, {}, error);
    QVERIFY2(again, qPrintable(error));
    QCOMPARE(writeClassSetPdf(*again, m_output), QString());
    const QList<RecordedCall> second = recordedCalls(m_recording);
    QCOMPARE(second.size(), first.size());
    // Field-by-field equality over the whole call, records bytes included, so the reprint must
    // draw identically, not just similarly.
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(callText(second[i]), callText(first[i]));

    QFile::remove(m_recording);
    const std::optional<ClassSet> variant2 = classSetOf(code->withVariant(2), {}, error);
    QVERIFY2(variant2, qPrintable(error));
    QCOMPARE(writeClassSetPdf(*variant2, m_output), QString());
    const QList<RecordedCall> alone = recordedCalls(m_recording);
    // Variant 2 alone gives one sheet and one key, equal to call 1 (variant 2's sheet) and call 4
    // (its key) of the first run.
    QCOMPARE(alone.size(), 2);
    QCOMPARE(callText(alone[0]), callText(first[1]));
    QCOMPARE(callText(alone[1]), callText(first[4]));
}

void ClassSheetsTest::variantsOfASetDiffer_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("variants");
    QTest::newRow("01 do 20, 50 problems, 30 variants") << 1 << 1 << 50 << 30;
    QTest::newRow("03 zlomky, 50 problems, 30 variants") << 3 << 6 << 50 << 30;
    QTest::newRow("12 do 100, 1 square, 40 variants") << 12 << 2 << 1 << 40;
    // Even with a single problem, all 40 variants must differ.
    QTest::newRow("02 do 20, 1 problem, 40 variants") << 2 << 1 << 1 << 40;
}

void ClassSheetsTest::variantsOfASetDiffer()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, count);
    QFETCH(int, variants);
    usePrintLibraries();
    QString error;
    const std::optional<ClassSet> set = drawClassSet({exercise, range, count, variants, {}}, error);
    QVERIFY2(set, qPrintable(error));
    QCOMPARE(int(set->sheets.size()), variants);
    // Sheets are numbered from 1 in order, and each is compared against every earlier one; for 40
    // variants that is 780 pairs.
    for (size_t i = 0; i < set->sheets.size(); ++i) {
        QCOMPARE(set->sheets[i].code.variant, int(i) + 1);
        for (size_t j = 0; j < i; ++j)
            QVERIFY2(set->sheets[i].data != set->sheets[j].data, qPrintable(QStringLiteral("%1 = %2").arg(i + 1).arg(j + 1)));
    }
}

// 25 names: 25 sheets, each with its pupil's name in the header and the
// code in the corner, then 25 keys, each headed with its variant.
void ClassSheetsTest::namesGiveNamedSheets()
{
    usePrintLibraries();
    const QStringList names = pupilNames(25);
    QString error;
    // 30 variants are asked for but 25 names are given; the check below shows the names decide the
    // variant count.
    const std::optional<ClassSet> set = drawClassSet({1, 2, 20, 30, names}, error);
    QVERIFY2(set, qPrintable(error));
    QCOMPARE(int(set->sheets.size()), 25);
    QCOMPARE(set->code.variants(), 25);
    QCOMPARE(writeClassSetPdf(*set, m_output), QString());
    // No message box was raised while writing.
    QVERIFY(m_fakes->messages.shown.empty());
    const QString info = runTool(QStringLiteral("pdfinfo"), {m_output});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+50\\b"))), qPrintable(info));
    for (int page = 1; page <= 50; ++page) {
        const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                                                   QStringLiteral("-l"), QString::number(page),
                                                                   QStringLiteral("-raw"), m_output, QStringLiteral("-")});
        // Pages 1 to 25 are sheets and 26 to 50 are keys in the same order, so page 27, for
        // example, is variant 2.
        const int variant = (page - 1) % 25 + 1;
        QVERIFY2(text.contains(names.at(variant - 1)), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text.left(200))));
        QVERIFY2(text.contains(QStringLiteral("kód ") + set->code.withVariant(variant).text()), qPrintable(text.left(200)));
        // The key heading appears only on key pages. (?!\d) stops "varianta 1" from also matching
        // "varianta 12".
        QCOMPARE(text.contains(QRegularExpression(QStringLiteral("Řešení – varianta %1(?!\\d)").arg(variant))), page > 25);
    }
}

void ClassSheetsTest::commandWritesThePdfAndPrintsTheCode()
{
    usePrintLibraries();
    const CommandRun made = runCommand({QStringLiteral("--exercise"), QStringLiteral("3"), QStringLiteral("--range"),
                                        QStringLiteral("6"), QStringLiteral("--count"), QStringLiteral("10"),
                                        QStringLiteral("--variants"), QStringLiteral("4"), QStringLiteral("--output"),
                                        m_output});
    QCOMPARE(made.err, QString());
    QCOMPARE(made.status, 0);
    // stdout holds exactly the code with no variant: exercise, range and count, a six-character
    // token, and one newline.
    QVERIFY2(QRegularExpression(QStringLiteral("^3-6-10-[0-9A-Z]{6}\n$")).match(made.out).hasMatch(), qPrintable(made.out));
    const QString code = made.out.trimmed();
    const QString info = runTool(QStringLiteral("pdfinfo"), {m_output});
    // 4 variants give 4 sheets plus 4 keys, so 8 pages.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+8\\b"))), qPrintable(info));

    const QString again = m_installation->root() + QStringLiteral("/out/again.pdf");
    // Appending "-3" reprints variant 3 only, so the PDF must show its code and not that of
    // variant 2.
    const CommandRun reprinted = runCommand({QStringLiteral("--code"), code + QStringLiteral("-3"),
                                             QStringLiteral("--output"), again});
    QCOMPARE(reprinted.err, QString());
    QCOMPARE(reprinted.status, 0);
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), again, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("kód %1-3").arg(code)), qPrintable(text.left(300)));
    QVERIFY(!text.contains(QStringLiteral("kód %1-2").arg(code)));

    // Help exits with status 0 and writes to stdout, unlike the errors below.
    const CommandRun help = runCommand({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains(QStringLiteral("Použití:")) && help.out.contains(QStringLiteral("--variants")));
}

void ClassSheetsTest::badCommandLinesWriteNothing_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    // Builds a full set of options from four strings; single rows then change one value or add an
    // option.
    const auto set = [](const char* exercise, const char* range, const char* count, const char* variants) {
        return QStringList{QStringLiteral("--exercise"), QString::fromLatin1(exercise), QStringLiteral("--range"),
                           QString::fromLatin1(range), QStringLiteral("--count"), QString::fromLatin1(count),
                           QStringLiteral("--variants"), QString::fromLatin1(variants)};
    };
    QTest::newRow("exercise 15") << set("15", "2", "20", "5") << QStringLiteral("nemá pracovní listy");
    QTest::newRow("exercise 0") << set("0", "2", "20", "5") << QStringLiteral("nemá pracovní listy");
    QTest::newRow("exercise not a number") << set("tři", "2", "20", "5") << QStringLiteral("celé číslo");
    QTest::newRow("range not offered") << set("3", "1", "20", "5") << QStringLiteral("nemá obor 1");
    QTest::newRow("range 7") << set("1", "7", "20", "5") << QStringLiteral("nemá obor 7");
    QTest::newRow("count 0") << set("1", "2", "0", "5") << QStringLiteral("1 až 50");
    QTest::newRow("count 51") << set("1", "2", "51", "5") << QStringLiteral("1 až 50");
    QTest::newRow("variants 0") << set("1", "2", "20", "0") << QStringLiteral("1 až 40");
    QTest::newRow("variants 41") << set("1", "2", "20", "41") << QStringLiteral("1 až 40");
    QTest::newRow("count missing") << QStringList{QStringLiteral("--exercise"), QStringLiteral("1"),
                                                  QStringLiteral("--range"), QStringLiteral("2"),
                                                  QStringLiteral("--variants"), QStringLiteral("2")}
                                   << QStringLiteral("Chybí volba --count");
    QTest::newRow("unknown option") << set("1", "2", "20", "5") + QStringList{QStringLiteral("--colour")}
                                    << QStringLiteral("Chybná volba");
    QTest::newRow("malformed code") << QStringList{QStringLiteral("--code"), QStringLiteral("3-6-50")}
                                    << QStringLiteral("není kód pracovních listů");
    // A well-formed code whose token "ZZ" does not match this installation's data.
    QTest::newRow("code with other data") << QStringList{QStringLiteral("--code"), QStringLiteral("3-6-50-%1ZZ").arg(newSet(5, 1))}
                                          << QStringLiteral("nepatří k nainstalovaným datům");
    QTest::newRow("code and exercise") << QStringList{QStringLiteral("--code"), QStringLiteral("3-6-50-4F7KQ9"),
                                                      QStringLiteral("--exercise"), QStringLiteral("3")}
                                       << QStringLiteral("nelze spojit");
    QTest::newRow("names file missing") << set("1", "2", "20", "5") + QStringList{QStringLiteral("--names"), QStringLiteral("/nonexistent/jmena.txt")}
                                        << QStringLiteral("nelze přečíst");
    QTest::newRow("unwritable output") << set("1", "2", "20", "5") + QStringList{QStringLiteral("--output"), QStringLiteral("/nonexistent/folder/listy.pdf")}
                                       << QStringLiteral("nelze zapisovat");
    QTest::newRow("output is a folder") << set("1", "2", "20", "5") + QStringList{QStringLiteral("--output"), QStringLiteral("/tmp")}
                                        << QStringLiteral("nelze zapisovat");
}

void ClassSheetsTest::badCommandLinesWriteNothing()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    usePrintLibraries();
    const QDir out(m_installation->root() + QStringLiteral("/out"));
    const QStringList before = out.entryList(QDir::Files | QDir::Hidden);
    // Every row must name an output, so the check that no file appears really tests this run. Rows
    // with their own --output keep it.
    if (!options.contains(QStringLiteral("--output")))
        options << QStringLiteral("--output") << m_output;
    const CommandRun run = runCommand(options);
    // Every refusal exits with 2, writes nothing to stdout and leaves the out folder as it was,
    // hidden files included.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QVERIFY(!QFile::exists(m_output));
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden), before);
}

// Exercise 03's data file of the range changes (another version of the data
// pack): the code of a set made before is refused, nothing is written.
void ClassSheetsTest::changedDataFileRefusesTheCode()
{
    usePrintLibraries();
    QString error;
    const std::optional<ClassSet> set = drawClassSet({3, 2, 20, 5, {}}, error);
    QVERIFY2(set, qPrintable(error));
    QVERIFY(classSetOf(set->code, {}, error));

    // The path uses backslash separators and is mapped onto the installation by dataPath.
    const QString dataFile = dataPath(QStringLiteral("\\Data\\P03do.dat"));
    const QByteArray original = readBytes(dataFile);
    QVERIFY(!original.isEmpty());
    // One number of a template changed, as a newer data pack might have it.
    QByteArray changed = original;
    qsizetype digit = 0;
    // Finds the first ASCII digit; the QVERIFY after the loop fails the test if the file has none.
    while (digit < changed.size() && (changed[digit] < '0' || changed[digit] > '9'))
        ++digit;
    QVERIFY(digit < changed.size());
    // 9 wraps to 1 and any other digit goes up by one, so the byte always changes and stays a
    // digit.
    changed[digit] = changed[digit] == '9' ? '1' : char(changed[digit] + 1);
    QVERIFY(changed != original);
    m_installation->writeFile(dataFile, changed);
    const std::optional<ClassSet> refused = classSetOf(set->code, {}, error);
    const CommandRun run = runCommand({QStringLiteral("--code"), set->code.withVariant(2).text(),
                                       QStringLiteral("--output"), m_output});
    // Restored before any check, because a failing QVERIFY returns at once and would leave the
    // changed file for later tests.
    m_installation->writeFile(dataFile, original);
    QVERIFY(!refused);
    QVERIFY2(error.contains(QStringLiteral("nepatří k nainstalovaným datům")), qPrintable(error));
    QCOMPARE(run.status, 2);
    // The command reports the refusal in its own wording, not the message classSetOf returns.
    QVERIFY2(run.err.contains(QStringLiteral("jinou verzí dat")), qPrintable(run.err));
    QVERIFY(!QFile::exists(m_output));
    // With the original file back, the same code is accepted again.
    QVERIFY(classSetOf(set->code, {}, error));
}

void ClassSheetsTest::pageMakesSetsAndReprintsCodes()
{
    usePrintLibraries();
    // The page is built with three pupil names, which fill the "pupils" list in this order.
    CapturingPage page({QStringLiteral("Eva Malá"), QStringLiteral("Jan Velký"), QStringLiteral("Olga Nová")});
    page.resize(760, 620);
    auto* exercise = page.findChild<QComboBox*>(QStringLiteral("exercise"));
    auto* range = page.findChild<QComboBox*>(QStringLiteral("range"));
    QVERIFY(exercise && range);
    // The page lists 14 exercises; exercise 15, which the command refuses, is not among them.
    QCOMPARE(exercise->count(), 14);
    // Choosing exercise 14 refills the range list with that exercise's offered ranges only.
    exercise->setCurrentIndex(exercise->findData(14));
    QStringList ranges;
    for (int i = 0; i < range->count(); ++i)
        ranges << range->itemText(i);
    QCOMPARE(ranges, (QStringList{rangeCaption(3), rangeCaption(4), rangeCaption(5), rangeCaption(6)}));
    range->setCurrentIndex(range->findData(4));
    page.findChild<QSpinBox*>(QStringLiteral("count"))->setValue(15);
    page.findChild<QSpinBox*>(QStringLiteral("variants"))->setValue(6);
    page.findChild<QPushButton*>(QStringLiteral("preview"))->click();
    QCOMPARE(int(page.shown.size()), 1);
    QCOMPARE(int(page.shown[0].sheets.size()), 6);
    const QString code = page.findChild<QLabel*>(QStringLiteral("setCode"))->text();
    QCOMPARE(code, page.shown[0].code.setText());
    // The code label names the whole set in exercise-range-count order, without a variant.
    QVERIFY(code.startsWith(QStringLiteral("14-4-15-")));

    // Two pupils picked from the list and one typed: three named sheets.
    auto* pupils = page.findChild<QListWidget*>(QStringLiteral("pupils"));
    // Items 0 and 2 are "Eva Malá" and "Olga Nová"; addPupils copies them into the names box.
    pupils->item(0)->setSelected(true);
    pupils->item(2)->setSelected(true);
    page.findChild<QPushButton*>(QStringLiteral("addPupils"))->click();
    auto* names = page.findChild<QPlainTextEdit*>(QStringLiteral("names"));
    names->appendPlainText(QStringLiteral("Petr Dlouhý"));
    // Once names are given, the names decide the variant count, so the spin box is disabled.
    QVERIFY(!page.findChild<QSpinBox*>(QStringLiteral("variants"))->isEnabled());
    page.findChild<QPushButton*>(QStringLiteral("preview"))->click();
    QCOMPARE(int(page.shown.size()), 2);
    QStringList named;
    for (const Sheet& sheet : page.shown[1].sheets)
        named << sheet.pupilName;
    QCOMPARE(named, (QStringList{QStringLiteral("Eva Malá"), QStringLiteral("Olga Nová"), QStringLiteral("Petr Dlouhý")}));

    // The first set's code, variant 4 alone, typed in again (without names).
    names->clear();
    // Variant 4 of the first set, with the names cleared so the reprint has no pupil names.
    page.findChild<QLineEdit*>(QStringLiteral("code"))->setText(code + QStringLiteral("-4"));
    page.findChild<QPushButton*>(QStringLiteral("printCode"))->click();
    QCOMPARE(int(page.shown.size()), 3);
    QCOMPARE(int(page.shown[2].sheets.size()), 1);
    // Index 3 of the first preview is variant 4, so the reprint must carry the same problem data.
    QVERIFY(page.shown[2].sheets[0].data == page.shown[0].sheets[3].data);

    page.findChild<QLineEdit*>(QStringLiteral("code"))->setText(QStringLiteral("14-4-15"));
    page.findChild<QPushButton*>(QStringLiteral("printCode"))->click();
    // A malformed code adds no preview and reports the error in the status label.
    QCOMPARE(int(page.shown.size()), 3);
    QVERIFY(page.findChild<QLabel*>(QStringLiteral("status"))->text().contains(QStringLiteral("není kód")));

    const QString png = qEnvironmentVariable("NUMLAB_SHEETS_PAGE_PNG");
    // When the variable names a file, the page is saved as a picture of the page's state at the
    // end of the test.
    if (!png.isEmpty())
        page.grab().save(png);
}

int main(int argc, char** argv)
{
    // NumlabApplication is created instead of QTEST_MAIN, then the name "numlab-ucitel" is set
    // before any test runs.
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab-ucitel"));
    ClassSheetsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_classsheets.moc"
