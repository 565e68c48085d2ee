// One print path: for every exercise that prints and every range it offers,
// the worksheet a screen hands to the print library (pressing print on the
// setup screen, captured by the recording stand-in library) is exactly what
// the exercise's own print function gives from the same random seed: its
// generateForPrint turned into records, the function its tests check.
#include "RecordedCalls.h"
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "exercises/Exercises.h"
#include "exercises/ex01/Exercise01.h"
#include "exercises/ex02/Exercise02.h"
#include "exercises/ex03/Exercise03.h"
#include "exercises/ex04/Exercise04.h"
#include "exercises/ex05/Exercise05.h"
#include "exercises/ex06/Exercise06.h"
#include "exercises/ex07/Exercise07.h"
#include "exercises/ex08/Exercise08.h"
#include "exercises/ex09/Exercise09.h"
#include "exercises/ex10/Exercise10.h"
#include "exercises/ex11/Exercise11.h"
#include "exercises/ex12/Exercise12.h"
#include "exercises/ex13/Exercise13.h"
#include "exercises/ex14/Exercise14.h"
#include "base/ExerciseCatalogue.h"
#include "menus/SetupForm.h"
#include "base/Paths.h"
#include "printing/WorksheetData.h"
#include "common/Application.h"
#include "common/Shared.h"

#include <QFile>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

template <typename Records>
QByteArray bytesOf(const Records& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.data()), qsizetype(sizeof(records)));
}

struct Expected {
    QByteArray records;
    QByteArray extra; // empty where the entry point takes none
};

// The worksheet of the exercise's print function, as its own tests reach it.
Expected printFunction(int exercise, int range, int count)
{
    switch (exercise) {
    case 1: return {bytesOf(ex01::worksheetRecords(ex01::rules().generateForPrint(range, count))), {}};
    case 2: return {bytesOf(twooperand::worksheetRecords(ex02::rules().generateForPrint(range, count))), {}};
    case 3: {
        const ex03::Worksheet sheet = ex03::worksheetRecords(ex03::generateForPrint(range, count));
        return {bytesOf(sheet.records), bytesOf(sheet.patterns)};
    }
    case 4: return {bytesOf(twooperand::worksheetRecords(ex04::rules().generateForPrint(range, count))), {}};
    case 5: return {bytesOf(twooperand::worksheetRecords(ex05::rules().generateForPrint(range, count))), {}};
    case 6: return {bytesOf(ex06::worksheetRecords(ex06::generateForPrint(range, count))), {}};
    case 7: return {bytesOf(comparison::worksheetRecords(ex07::generateForPrint(range, count))), {}};
    case 8: return {bytesOf(comparison::worksheetRecords(ex08::generateForPrint(range, count))), {}};
    case 9: {
        const ex09::Worksheet sheet = ex09::worksheetRecords(ex09::generateForPrint(range, count), DataDir);
        return {bytesOf(sheet.records), bytesOf(sheet.arrowOffsets)};
    }
    case 10: return {bytesOf(ex10::worksheetRecords(ex10::generateForPrint(range, count))), {}};
    case 11: return {bytesOf(ex11::worksheetRecords(ex11::generateForPrint(range, count))), {}};
    case 12: return {bytesOf(ex12::generateForPrint(range, count)), {}};
    case 13: return {bytesOf(ex13::generateForPrint(range, count)), {}};
    case 14: return {bytesOf(comparison::worksheetRecords(ex14::generateForPrint(range, count))), {}};
    default: return {};
    }
}

} // namespace

class PrintPathTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screenPrintsWhatThePrintFunctionGives_data();
    void screenPrintsWhatThePrintFunctionGives();
    void catalogueEntryGivesTheSameRecords_data();
    void catalogueEntryGivesTheSameRecords();
    void missingDataFileStopsThePrint_data();
    void missingDataFileStopsThePrint();

private:
    ScreenTestEnvironment m_env;
    QString m_recording;
};

void PrintPathTest::initTestCase()
{
    QVERIFY(m_env.install());
    for (const char* library : {"Tisk.so", "Tisk2.so", "Tisk3.so"}) {
        const QString target = m_env.installation().dataDir() + QStringLiteral("/Data/") + QString::fromLatin1(library);
        QFile::remove(target);
        QVERIFY(QFile::copy(QStringLiteral(NUMLAB_RECORDING_LIBRARY), target));
    }
}

void PrintPathTest::init()
{
    m_env.startTest(23);
    m_recording = m_env.installation().root() + QStringLiteral("/recording.txt");
    QFile::remove(m_recording);
    qputenv("NUMLAB_RECORDING_FILE", QFile::encodeName(m_recording));
}

void PrintPathTest::cleanup()
{
    qunsetenv("NUMLAB_RECORDING_FILE");
    m_env.endTest();
}

// Every exercise that prints, every range the catalogue offers it (with
// `readingData`, only those whose worksheet reads a data file); the count
// button and the seed vary from row to row.
static void printableRows(bool readingData = false)
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("k");
    for (int exercise = 1; exercise <= 15; ++exercise) {
        if (!printOffered(exercise))
            continue;
        for (int range = 1; range <= RangeCount; ++range) {
            if (!rangeOffered(exercise, range) || !print::printEntryPointFor(exercise, range))
                continue;
            if (readingData && worksheetDataFiles(*exerciseInfo(exercise), range).isEmpty())
                continue;
            QTest::addRow("%02d range %d", exercise, range) << exercise << range << 1 + (exercise + range) % 5;
        }
    }
}

void PrintPathTest::screenPrintsWhatThePrintFunctionGives_data()
{
    printableRows();
}

void PrintPathTest::screenPrintsWhatThePrintFunctionGives()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, k);
    const int count = 10 * k;
    const quint64 seed = 1000u * quint64(exercise) + quint64(range);

    QVERIFY(chooseOnSetup(exercise, range, k, QStringLiteral("Ema")));
    m_env.random().seed(seed);
    QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
    QVERIFY(m_env.fakes().messages.shown.empty());
    const QList<RecordedCall> calls = recordedCalls(m_recording);
    QCOMPARE(calls.size(), 1);
    const RecordedCall& call = calls.front();
    QCOMPARE(call.value("entry"), QString::fromLatin1(print::printEntryPointFor(exercise, range)));
    QCOMPARE(call.value("count"), QString::number(count));

    m_env.random().seed(seed);
    const Expected expected = printFunction(exercise, range, count);
    QVERIFY(!expected.records.isEmpty());
    QCOMPARE(call.bytes("records"), expected.records);
    QCOMPARE(call.bytes("extra"), expected.extra);
}

void PrintPathTest::catalogueEntryGivesTheSameRecords_data()
{
    printableRows();
}

// The entry the teacher's class sheets use (exercise, range, count, random
// source) gives the same records as the exercise's print function, and
// leaves the random source in use as it found it.
void PrintPathTest::catalogueEntryGivesTheSameRecords()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, k);
    const int count = 10 * k - 3;
    const ExerciseInfo* info = exerciseInfo(exercise);
    QVERIFY(info);

    EngineRandomSource own(77);
    const print::WorksheetData sheet = worksheetFor(*info, range, count, own);
    QCOMPARE(&randomSource(), static_cast<RandomSource*>(&m_env.random()));
    m_env.random().seed(77);
    const Expected expected = printFunction(exercise, range, count);
    QCOMPARE(sheet.records, expected.records);
    if (!expected.extra.isEmpty())
        QCOMPARE(bytesOf(sheet.extra), expected.extra);
    QCOMPARE(sheet.kind, print::findEntryPoint(print::printEntryPointFor(exercise, range))->kind);
}

void PrintPathTest::missingDataFileStopsThePrint_data()
{
    printableRows(true);
}

// The print function reads the range's data file itself: without it nothing
// is printed and the teacher is told which file is missing, as on screen.
void PrintPathTest::missingDataFileStopsThePrint()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, k);
    const ExerciseInfo* info = exerciseInfo(exercise);
    QVERIFY(info);
    const QString file = nativePath(DataDir + worksheetDataFiles(*info, range).first());
    const QString aside = file + QStringLiteral(".aside");
    QVERIFY(QFile::rename(file, aside));
    QVERIFY(chooseOnSetup(exercise, range, k, QStringLiteral("Ema")));
    QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
    QVERIFY(QFile::rename(aside, file));
    QCOMPARE(m_env.fakes().messages.shown.size(), size_t(1));
    QCOMPARE(m_env.fakes().messages.shown[0].text, dataFileErrorText(file));
    QVERIFY(recordedCalls(m_recording).isEmpty());
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    PrintPathTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_printpath.moc"
