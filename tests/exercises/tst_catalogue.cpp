// The catalogue of the fifteen exercises against what an installation really
// holds. For every exercise, through the screen the program registers for
// it, and every range the catalogue offers: each file its ExerciseInfo names
// (title, help, subtitle and paper pictures, problem data file, results
// table, print library with its entry point) is in the data pack that
// numlab-datapack writes and loads; a practice page comes out full; and a
// worksheet of 50 problems reaches the print library whole.
#include "../printing/InstallPrintLibraries.h"
#include "ScreenFixtures.h"
#include "Tables.h"
#include "TestSupport.h"
#include "exercises/ex15/Main15.h"
#include "exercises/framework/ExerciseScreen.h"
#include "base/ExerciseCatalogue.h"
#include "menus/ExerciseFactory.h"
#include "menus/SessionSettings.h"
#include "platform/Bitmaps.h"
#include "base/Errors.h"
#include "base/Paths.h"
#include "printing/PrintLibrary.h"
#include "base/PrintRecords.h"
#include "results/ResultsTable.h"
#include "common/Shared.h"
#include "common/Application.h"

#include <QLibrary>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

// The problems of a worksheet and of a practice session; the memory game's
// largest board.
constexpr int Problems = 50;
constexpr int LargestBoard = 6;

// The exercise's screen, created as the setup screen creates it for the
// session settings given (practice or print).
QPointer<ExerciseScreenBase> createScreen(int exercise, int range, bool print)
{
    session().ExerciseNumber = exercise;
    session().NumberRange = range;
    session().ProblemCount = exercise == MemoryGameExercise ? LargestBoard : Problems;
    session().PupilName = QStringLiteral("Eva");
    session().PrintMode = print;
    return qobject_cast<ExerciseScreenBase*>(createExercise(exercise).data());
}

// Empty when DataDir + relative is a picture that loads, else what is wrong.
QString pictureFault(const QString& relative)
{
    if (relative.isEmpty())
        return QStringLiteral("no picture named");
    if (!fileExists(DataDir + relative))
        return relative + QStringLiteral(" is not in the data pack");
    try {
        if (loadBitmap(DataDir + relative).isNull())
            return relative + QStringLiteral(" does not load");
    } catch (const FileError& e) {
        return relative + QStringLiteral(": ") + e.message();
    }
    return {};
}

// The first message the program showed, empty when it showed none.
QString firstMessage(const Fakes& fakes)
{
    return fakes.messages.shown.empty() ? QString() : fakes.messages.shown.front().text;
}

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_env.install());
        QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
    }
    void init() { m_env.startTest(20261214); }
    void cleanup()
    {
        session().PrintMode = false;
        m_env.endTest();
    }

    void everyExerciseHasAScreen();
    void rowsAgreeWithTheLibrariesExports();
    void namedFilesAreInThePack_data();
    void namedFilesAreInThePack();
    void practicePageIsFull_data();
    void practicePageIsFull();
    void worksheetIsFull_data();
    void worksheetIsFull();

private:
    ScreenTestEnvironment m_env;
};

void CatalogueTest::everyExerciseHasAScreen()
{
    for (int exercise = 1; exercise <= ExerciseCount; ++exercise) {
        QVERIFY2(isExerciseAvailable(exercise), qPrintable(QString::number(exercise)));
        bool offersOne = false;
        for (int range = 1; range <= RangeCount; ++range)
            offersOne = offersOne || rangeOffered(exercise, range);
        QVERIFY2(offersOne, qPrintable(QString::number(exercise)));
    }
}

// Every entry point a row names is one the row's library exports, of the
// kind the exercise's records need; the memory game names none.
void CatalogueTest::rowsAgreeWithTheLibrariesExports()
{
    for (int exercise = 1; exercise <= ExerciseCount; ++exercise) {
        const CatalogueRow* row = catalogueRow(exercise);
        QVERIFY(row);
        QCOMPARE(row->number, exercise);
        QCOMPARE(exerciseInSlot(row->category, row->slot), exercise);
        for (int range = 1; range <= RangeCount; ++range) {
            const char* entry = row->printEntry(range);
            if (!entry)
                continue;
            const print::EntryPointInfo* exported = print::findEntryPoint(entry);
            QVERIFY2(exported, entry);
            QCOMPARE(QByteArray(exported->library), QByteArray(row->library));
        }
    }
    QVERIFY(!catalogueRow(0) && !catalogueRow(ExerciseCount + 1));
    QVERIFY(!printOffered(MemoryGameExercise));
}

void CatalogueTest::namedFilesAreInThePack_data()
{
    addOfferedRangeRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
}

void CatalogueTest::namedFilesAreInThePack()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QPointer<ExerciseScreenBase> screen = createScreen(exercise, range, false);
    QVERIFY(screen);
    const ExerciseInfo& info = screen->exerciseInfo();
    QCOMPARE(info.number, exercise);
    QVERIFY(listsExactlyTheOfferedRanges(info));
    const RangeSettings* settings = info.range(range);
    QVERIFY(settings);
    QCOMPARE(settings->numberRange, range);

    QStringList pictures = {info.titleBitmap(), info.helpBitmap(), info.subtitleBitmap(range)};
    for (const PaperSheet& paper : settings->papers)
        pictures << paper.bitmap;
    for (const QString& picture : pictures)
        QVERIFY2(pictureFault(picture).isEmpty(), qPrintable(pictureFault(picture)));

    // The problem data file (the page of practicePageIsFull shows that it
    // loads).
    if (!settings->dataFile.isEmpty())
        QVERIFY2(fileExists(DataDir + settings->dataFile), qPrintable(settings->dataFile));

    // The results table: the file the results screens read, there from the
    // start and readable.
    const QString results = info.resultsFile(range);
    QCOMPARE(results, resultsTableFileName(exercise, range));
    const QString resultsPath = ResultsDir + QLatin1Char('\\') + results;
    QVERIFY2(fileExists(resultsPath), qPrintable(results));
    if (exercise == MemoryGameExercise)
        readTableFile<PexesoTableRecord>(resultsPath);
    else
        readTableFile<TableRecord>(resultsPath);

    // The print library and its entry point for the range.
    QCOMPARE(!info.printLibrary().isEmpty(), printOffered(exercise));
    if (printOffered(exercise)) {
        const char* entry = info.printEntry(range);
        QVERIFY(entry);
        QLibrary library(printLibraryPath(info.printLibrary()));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        QVERIFY2(library.resolve(entry), entry);
        library.unload();
    } else {
        QVERIFY(!info.printEntry(range));
    }
    screen->closeScreen();
    flushDeletes();
}

void CatalogueTest::practicePageIsFull_data()
{
    addOfferedRangeRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
}

void CatalogueTest::practicePageIsFull()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QPointer<ExerciseScreenBase> screen = createScreen(exercise, range, false);
    QVERIFY(screen);
    screen->showScreen();
    QVERIFY2(firstMessage(m_env.fakes()).isEmpty(), qPrintable(firstMessage(m_env.fakes())));
    if (auto* board = qobject_cast<ex15::TMainForm15*>(screen.data())) {
        // The largest board, every card dealt.
        QCOMPARE(board->BoardSize(), LargestBoard);
        for (int k = 1; k <= LargestBoard * LargestBoard; ++k) {
            QVERIFY(board->card(k) && board->card(k)->isVisible());
            QVERIFY(board->game().deal().CardRecords[size_t(k)] != ex15::NoRecord);
        }
    } else {
        auto* paged = qobject_cast<ExerciseScreen*>(screen.data());
        QVERIFY(paged);
        const int pageSize = paged->exerciseInfo().range(range)->pages.pageSize;
        QVERIFY(pageSize > 0);
        QCOMPARE(paged->ShownCount(), pageSize);
        QCOMPARE(paged->laidOutCount(), pageSize);
        for (int k = 1; k <= pageSize; ++k) {
            const ProblemControls& c = paged->problemControls(k);
            QVERIFY2(c.mark, qPrintable(QString::number(k)));
            QVERIFY2(!c.answerControls.empty(), qPrintable(QString::number(k)));
            bool showsSomething = !c.signs.empty() || !c.extras.empty();
            for (const TMujLabel* label : c.labels)
                showsSomething = showsSomething || !label->text().isEmpty();
            QVERIFY2(showsSomething, qPrintable(QString::number(k)));
        }
    }
    screen->closeScreen();
    flushDeletes();
}

void CatalogueTest::worksheetIsFull_data()
{
    // Every exercise that prints.
    addOfferedRangeRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
}

void CatalogueTest::worksheetIsFull()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QVERIFY(printOffered(exercise));
    // The recording library in place of the real ones, for this test alone.
    const QString recordingFile = m_env.installation().root() + QStringLiteral("/recording.txt");
    QFile::remove(recordingFile);
    qputenv("NUMLAB_RECORDING_FILE", QFile::encodeName(recordingFile));
    QVERIFY(installRecordingLibrary(m_env.installation().dataDir(), QStringLiteral(NUMLAB_RECORDING_LIBRARY)));
    QPointer<ExerciseScreenBase> screen = createScreen(exercise, range, true);
    flushDeletes();
    qunsetenv("NUMLAB_RECORDING_FILE");
    QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
    QVERIFY(!screen);
    QVERIFY2(firstMessage(m_env.fakes()).isEmpty(), qPrintable(firstMessage(m_env.fakes())));

    const QMap<QString, QString> r = readRecording(recordingFile);
    QCOMPARE(r.value(QStringLiteral("entry")), QString::fromLatin1(print::printEntryPointFor(exercise, range)));
    QCOMPARE(r.value(QStringLiteral("count")), QString::number(Problems));
    // Fifty records, none of them left empty.
    const QByteArray records = QByteArray::fromHex(r.value(QStringLiteral("records")).toLatin1());
    QVERIFY(!records.isEmpty() && records.size() % print::WorksheetCapacity == 0);
    const qsizetype size = records.size() / print::WorksheetCapacity;
    for (int k = 0; k < Problems; ++k) {
        const QByteArray record = records.mid(k * size, size);
        QVERIFY2(record.count('\0') < record.size(), qPrintable(QStringLiteral("problem %1 is empty").arg(k + 1)));
    }
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    CatalogueTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_catalogue.moc"
