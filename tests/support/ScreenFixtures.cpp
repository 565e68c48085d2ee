/*
 * Builds the program's long-lived screens on a 640×480 stage and drives them through the global
 * SelectForm and SetupForm pointers and the shared session() settings, as a pupil would.
 * ScreenTestEnvironment::install prepares a private runtime directory and an installation once.
 * startTest then resets fakes, results, grading, random source, session and error handler before
 * building a Program, and endTest takes these away again. pickExercise, chooseOnSetup and
 * openExercise build on one another to reach an exercise screen, which runWholeSession pages
 * through. recordedSession and backWhileMarkedRecordsNothing then compare the results table and
 * session log files with what the run should have left.
 */
#include "ScreenFixtures.h"

#include "DataPack.h"

#include "exercises/Exercises.h"
#include "exercises/framework/ExerciseScreen.h"
#include "base/ExerciseCatalogue.h"
#include "menus/SelectForm.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "base/Clock.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "results/Grading.h"
#include "results/ResultsTable.h"
#include "results/SessionLog.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "shell/LongLivedScreens.h"
#include "common/Shared.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace numlab::test {

// The stage is shown before any screen is made, and the tables come before the main window is
// shown. Exercises are registered last. The pointer is then parked on Neutral so that no control
// starts out under it.
Program::Program(Tables tables, Exercises exercises)
{
    stage.resize(640, 480);
    stage.show();
    createMainScreens();
    if (tables == Tables::Yes)
        createTableScreens();
    showMainWindow();
    if (exercises == Exercises::Registered)
        registerExercises();
    QTest::mouseMove(SelectForm, Neutral);
}

// The Stage member is destroyed only after this body has freed the long-lived screens.
Program::~Program()
{
    destroyLongLivedScreens();
}

TSelectForm* Program::menu() const
{
    return SelectForm;
}

TSetupForm* Program::setupForm() const
{
    return SetupForm;
}

ScreenTestEnvironment::ScreenTestEnvironment() = default;

// endTest resets m_fakes, so this runs it only for a test that was started and never ended, for
// example one that failed before cleanup.
ScreenTestEnvironment::~ScreenTestEnvironment()
{
    if (m_program || m_fakes)
        endTest();
}

// The ini is written before the pack. Its CD entry names the data directory and its HD entry the
// results directory followed by a backslash.
bool ScreenTestEnvironment::install()
{
    // The main menu's single-instance guard takes its lock in a directory of
    // our own, so no other test (nor a running copy) meets ours.
    m_runtime = std::make_unique<PrivateRuntimeDir>();
    if (!m_runtime->isValid())
        return false;
    m_install = std::make_unique<Installation>();
    m_install->writeStandardIni();
    m_install->writeFullPack();
    return true;
}

// install must have succeeded first, since m_install is dereferenced here. The fakes come first so
// that the clock, sound, messages and display are in place before the configuration is loaded and
// the screens are built. The seeded source is set before Program, so the screens draw from the
// same sequence for the same seed.
void ScreenTestEnvironment::startTest(quint64 seed)
{
    m_fakes = std::make_unique<Fakes>();
    m_install->load();
    // Every test starts from the results of a fresh installation.
    datapack::writeInitialResults(m_install->resultsDir(), true);
    LoadGradingTable();
    m_random.seed(seed);
    setRandomSource(&m_random);
    session() = SessionSettings();
    NumlabApplication::instance()->setErrorHandler(AppOnException);
    m_program = std::make_unique<Program>();
}

// The screens are freed first, and their deferred deletes are run while the fakes are still
// installed. The fakes are removed last.
void ScreenTestEnvironment::endTest()
{
    m_program.reset();
    flushDeletes();
    setRandomSource(nullptr);
    NumlabApplication::instance()->setErrorHandler({});
    NumlabApplication::instance()->clearTerminateRequest();
    qunsetenv("NUMLAB_WORKSHEET_PDF");
    qunsetenv("NUMLAB_RECORDING_FILE");
    m_fakes.reset();
}

void flushDeletes()
{
    // Delivers DeferredDelete for every object, so deleteLater takes effect without running an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage asImage(const QPixmap& picture)
{
    // Both sides of a picture comparison end up in one format, so == compares pixels alone.
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

bool shows(const PictureControl* control, const QString& relative)
{
    // A missing control or an empty picture counts as not showing the file.
    if (!control || control->picture().isNull())
        return false;
    // A colour-keyed control holds the picture with its key colour removed.
    const QPixmap file = loadBitmap(DataDir + relative);
    return asImage(control->picture()) == asImage(control->isTransparent() ? colourKeyed(file) : file);
}

bool pickExercise(int exercise)
{
    // Looks at categories 1 to CategoryCount and slots 1 to 3, and stops at the first slot that
    // holds the exercise. When none does, nothing is clicked.
    for (int category = 1; category <= CategoryCount; ++category) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (exerciseInSlot(category, slot) == exercise) {
                SelectForm->ILeftClick(category);
                SelectForm->RightClick(exercise, slot);
                return SetupForm && SetupForm->isVisible();
            }
        }
    }
    return false;
}

bool chooseOnSetup(int exercise, int range, int k, const QString& name)
{
    // pickExercise is evaluated first, so the menu clicks happen even when range or k is then
    // rejected.
    if (!pickExercise(exercise) || range < 1 || range > RangeCount || k < 1 || k > 5)
        return false;
    // Buttons are indexed from zero: range 3 clicks IRange[2], and k 1 clicks ICount[0].
    QTest::mouseClick(SetupForm->IRange[size_t(range - 1)], Qt::LeftButton);
    QTest::mouseClick(SetupForm->ICount[size_t(k - 1)], Qt::LeftButton);
    SetupForm->setJmeno(name);
    // The session's NumberRange confirms that the range click took effect.
    return session().NumberRange == range;
}

QString continueWithUtf16DataFile(int exercise, int range, const QString& relative)
{
    const QString path = nativePath(DataDir + relative);
    const QByteArray original = readBytes(path);
    const auto put = [&](const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    if (original.isEmpty() || !put(asUtf16(original)))
        return QString();
    const bool chosen = chooseOnSetup(exercise, range, 1, QStringLiteral("Eva"));
    if (chosen)
        QTest::mouseClick(SetupForm->IPokracuj, Qt::LeftButton);
    // The original bytes are put back before chosen is tested, so the file is restored whether or
    // not the choice succeeded.
    return put(original) && chosen ? path : QString();
}

QWidget* openExercise(Program& program, int exercise, int range, int k, const QString& name)
{
    if (!chooseOnSetup(exercise, range, k, name))
        return nullptr;
    QTest::mouseClick(SetupForm->IPokracuj, Qt::LeftButton);
    QWidget* top = program.stage.topScreen();
    // A top screen that is still the setup screen means continue did not open the exercise.
    if (!top || top == SetupForm)
        return nullptr;
    QTest::mouseMove(top, Neutral);
    return top;
}

SessionRun runWholeSession(Program& program, int exercise, int range, int k, const QString& name,
                           const PageAnswerer& answer, const PageInspector& checked)
{
    SessionRun run;
    // A QPointer is used because any click may close and delete the screen; it is checked after
    // each click.
    QPointer<ExerciseScreen> screen = qobject_cast<ExerciseScreen*>(openExercise(program, exercise, range, k, name));
    // problemCount is filled in even when the screen does not open.
    run.problemCount = session().ProblemCount;
    if (!screen) {
        run.failure = QStringLiteral("no exercise screen of exercise %1 in range %2").arg(exercise).arg(range);
        return run;
    }
    for (int page = 1; page <= 20 && screen; ++page) {
        // Each page's ShownCount is recorded before it is answered. A session of three pages would
        // give three entries.
        run.shownCounts << screen->ShownCount();
        if (screen->state() != PageState::Answering || !screen->IKontr->isEnabled()) {
            run.failure = QStringLiteral("page %1 is not ready for answers").arg(page);
            return run;
        }
        if (answer)
            answer(screen, page);
        QTest::mouseClick(screen->IKontr, Qt::LeftButton);
        if (!screen || screen->state() != PageState::Marked || !screen->IPokracuj->isEnabled()) {
            run.failure = QStringLiteral("page %1 is not marked after the check").arg(page);
            return run;
        }
        // Overwritten on every page, so the run keeps the counts of the last marked page.
        run.right = screen->RightCount();
        run.wrong = screen->WrongCount();
        if (checked)
            checked(screen, page);
        if (!screen) {
            run.failure = QStringLiteral("page %1 closed the screen while it was looked at").arg(page);
            return run;
        }
        QTest::mouseClick(screen->IPokracuj, Qt::LeftButton);
        if (program.stage.topScreen() == resultsTableScreenFor(exercise))
            break;
    }
    // The closed screen's deferred delete has to run before the QPointer turns null. Only then can
    // ended see both a freed screen and the results table on top.
    flushDeletes();
    run.ended = !screen && program.stage.topScreen() == resultsTableScreenFor(exercise);
    if (!run.ended && run.failure.isEmpty())
        run.failure = QStringLiteral("the session did not end with the results table");
    return run;
}

QString backWhileMarkedRecordsNothing(Program& program, ExerciseScreen* screen, int exercise, int range,
                                      const QStringList& rowsBefore)
{
    // Each step's result is checked before the next one, and the first failed step is the one
    // returned.
    QPointer<ExerciseScreen> form = screen;
    if (!form)
        return QStringLiteral("no exercise screen");
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    if (!form || form->state() != PageState::Marked)
        return QStringLiteral("the page is not marked after the check");
    QTest::mouseClick(form->IZpet, Qt::LeftButton);
    if (program.stage.topScreen() != SetupForm)
        return QStringLiteral("back does not lead to the setup screen");
    flushDeletes();
    if (form)
        return QStringLiteral("the exercise screen is still there");
    if (resultsRows(exercise, range) != rowsBefore)
        return QStringLiteral("the results table changed");
    if (!readTextLines(ResultsDir + QStringLiteral("\\Vysledky.dat")).isEmpty())
        return QStringLiteral("the session log holds a record");
    return QString();
}

QStringList resultsRows(int exercise, int range)
{
    // The path is joined with a backslash, as the program's own paths are.
    return readTextLines(ResultsDir + QLatin1Char('\\') + resultsTableFileName(exercise, range));
}

QString recordedSession(int exercise, int range, const QString& name, const SessionRun& run,
                        const QStringList& rowsBefore)
{
    // The expected row is, for example, Eva|18|2 followed by the mark that MarkForResult gives for
    // 18 right out of problemCount.
    const QString mark = MarkForResult(run.right, run.problemCount);
    const QString row = QStringLiteral("%1|%2|%3|%4").arg(name).arg(run.right).arg(run.wrong).arg(mark);
    const QStringList rows = resultsRows(exercise, range);
    // The table must grow by exactly one line, and that line must be the expected row.
    if (rows.size() != rowsBefore.size() + 1 || !rows.contains(row))
        return QStringLiteral("results table: no new row %1 in %2").arg(row, rows.join(QLatin1Char('/')));
    // The log byte for byte: its lines in CP1250, each ended by CR LF.
    const QStringList expected =
        sessionLogRecord(LogVariant::Marked, name, exerciseTitle(exercise), rangeCaption(range),
                         QString::number(run.right), QString::number(run.wrong), mark, numlab::clock().now());
    QByteArray expectedBytes;
    for (const QString& line : expected)
        expectedBytes += toCp1250(line) + "\r\n";
    const QByteArray log = readBytes(nativePath(ResultsDir + QStringLiteral("\\Vysledky.dat")));
    if (log != expectedBytes)
        return QStringLiteral("session log: %1 instead of %2")
            .arg(QString::fromLatin1(log.toPercentEncoding(" |:.")), QString::fromLatin1(expectedBytes.toPercentEncoding(" |:.")));
    return QString();
}

bool listsExactlyTheOfferedRanges(const ExerciseInfo& info)
{
    // Each range from 1 to RangeCount must be listed once when offered and never otherwise.
    // Duplicates and listings of ranges that are not offered both fail, and numberRange values
    // outside 1 to RangeCount are never counted.
    for (int r = 1; r <= RangeCount; ++r) {
        int listed = 0;
        for (const RangeSettings& settings : info.ranges)
            listed += settings.numberRange == r;
        if (listed != (info.offered(r) ? 1 : 0))
            return false;
    }
    return true;
}

} // namespace numlab::test
