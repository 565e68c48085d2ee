#pragma once
// Fixtures of the tests that drive the real screens: the long-lived screens
// on a stage, the way through the main menu and the setup screen into an
// exercise, a whole practice session of any exercise, what a picture
// control shows, and deferred deletes.
//
// A test of an exercise screen drives a whole session with the answers it
// computes from what the screen shows:
//
//     const QStringList rowsBefore = resultsRows(7, RangeDo100);
//     const SessionRun run = runWholeSession(m_env.program(), 7, RangeDo100, 3, "Eva",
//         [&](ExerciseScreen* screen, int page) { ...type or click answers... },
//         [&](ExerciseScreen* screen, int page) { ...look at the marks... });
//     QCOMPARE(run.shownCounts, (QList<int>{20, 10}));
//     QCOMPARE(recordedSession(7, RangeDo100, "Eva", run, rowsBefore), QString());
#include "TestSupport.h"
#include "controls/Pictures.h"
#include "exercises/framework/Exercise.h"
#include "exercises/framework/Random.h"
#include "platform/Stage.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace numlab {
class ExerciseScreen;
class TSelectForm;
class TSetupForm;
} // namespace numlab

namespace numlab::test {

// A point of the screens where no control lies.
inline const QPoint Neutral(320, 100);
// The right and wrong marks a check puts beside a problem, and what the
// program says when a picture or data file cannot be read.
inline const QString RightMarkPicture = QStringLiteral("\\Bitmap\\Mat\\ok.bmp");
inline const QString WrongMarkPicture = QStringLiteral("\\Bitmap\\Mat\\ko.bmp");
inline const QString DataFileErrorText =
    QStringLiteral("Nelze načíst grafické nebo datové soubory.\rAplikace bude ukončena.");
// The same message naming the file that could not be read (a native path).
inline QString dataFileErrorText(const QString& file)
{
    return QStringLiteral("Nelze načíst grafické nebo datové soubory.\r%1\rAplikace bude ukončena.").arg(file);
}

// The long-lived screens of a program run on a stage, made by the same code
// as program start: the main menu, the setup and help screens, and (unless
// told otherwise) the two results tables, with the exercises registered as
// the program registers them (unless told otherwise). The pointer starts on
// a neutral place of the main menu.
struct Program {
    enum class Tables { Yes, No };
    enum class Exercises { Registered, None };
    explicit Program(Tables tables = Tables::Yes, Exercises exercises = Exercises::Registered);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    TSelectForm* menu() const;
    TSetupForm* setupForm() const;
    Stage stage;
};

// What every test of the real screens stands on. Once per test case
// (initTestCase): a runtime directory of its own and a temporary
// installation with the whole data pack. Before each test function (init):
// fresh fakes, the configuration loaded, the results files of a fresh
// installation, the grading table, a random source with the given seed, new
// session settings, the program's error handler and the program's screens.
// After it (cleanup): all of that taken away again, deferred deletes run
// and the worksheet variables unset.
//
// The print libraries are installed by the test itself (after install()),
// because where they are built is known only to tests that use them.
class ScreenTestEnvironment {
public:
    ScreenTestEnvironment();
    ~ScreenTestEnvironment();
    ScreenTestEnvironment(const ScreenTestEnvironment&) = delete;
    ScreenTestEnvironment& operator=(const ScreenTestEnvironment&) = delete;

    // initTestCase: false when the runtime directory could not be made.
    bool install();
    // init and cleanup.
    void startTest(quint64 seed);
    void endTest();

    Installation& installation() const { return *m_install; }
    Fakes& fakes() const { return *m_fakes; }
    Program& program() const { return *m_program; }
    EngineRandomSource& random() { return m_random; }

private:
    std::unique_ptr<PrivateRuntimeDir> m_runtime;
    std::unique_ptr<Installation> m_install;
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<Program> m_program;
    EngineRandomSource m_random{1};
};

// Frees the screens whose deletion was deferred (a closed exercise screen).
void flushDeletes();

QImage asImage(const QPixmap& picture);
// Whether the control shows the data-directory picture (DataDir + relative),
// colour-keyed where the control is.
bool shows(const PictureControl* control, const QString& relative);

// In the main menu, the exercise's category and then the exercise: the
// setup screen of the exercise shows. Returns false when the menu has no
// slot for it.
bool pickExercise(int exercise);
// pickExercise, then on the setup screen the range, count button k (1 to
// 5: 10 k problems; the memory game: board k + 2) and the name. Returns
// false when a step could not be taken.
bool chooseOnSetup(int exercise, int range, int k, const QString& name);
// Saves the data file `relative` ("\Data\P03do.dat") as UTF-16, chooses the
// exercise and range for Eva and continues, then puts the file back. Returns
// the file's native path; empty when the file or the choice is missing.
QString continueWithUtf16DataFile(int exercise, int range, const QString& relative);
// chooseOnSetup and continue: the exercise screen on top of the stage, with
// the pointer on a neutral place of it; nullptr when none is.
QWidget* openExercise(Program& program, int exercise, int range, int k, const QString& name);

// What a whole session did.
struct SessionRun {
    QList<int> shownCounts;  // ShownCount of each page, in order
    int right = 0;           // RightCount at the end
    int wrong = 0;           // WrongCount at the end
    int problemCount = 0;    // the session's ProblemCount
    bool ended = false;      // the results table showed and the screen was freed
    QString failure;         // what went wrong, empty when nothing did
};
// Answers one page (1, 2, ...) of the screen: types into its boxes, presses
// its cards, as a pupil would.
using PageAnswerer = std::function<void(ExerciseScreen* screen, int page)>;
// Looks at one page (1, 2, ...) after its check, before continue.
using PageInspector = std::function<void(ExerciseScreen* screen, int page)>;
// A whole practice session of a paged exercise on the real screens: from the
// main menu through the setup screen (range, count button k, name), then
// page by page: answer, check (IKontr), inspect, continue, until the
// results table shows. Stops at 20 pages.
SessionRun runWholeSession(Program& program, int exercise, int range, int k, const QString& name,
                           const PageAnswerer& answer, const PageInspector& checked = {});
// Whether the session is recorded as it must be: one row name|right|wrong|mark
// more in the exercise's results table and the session log holding exactly
// its variant 1 record, byte for byte (CP1250, CR LF). Empty when it is, else what differs. rowsBefore:
// the table's lines before the session.
QString recordedSession(int exercise, int range, const QString& name, const SessionRun& run,
                        const QStringList& rowsBefore);
// Checks the open page of the screen, then leaves with back while it is
// marked: the setup screen shows again, the exercise screen is freed, and
// nothing is recorded (the table keeps rowsBefore, the log stays empty).
// Empty when all of that holds, else what did not.
QString backWhileMarkedRecordsNothing(Program& program, ExerciseScreen* screen, int exercise, int range,
                                      const QStringList& rowsBefore);
// The lines of the exercise's results table for the range.
QStringList resultsRows(int exercise, int range);

// Whether the exercise's own range settings list exactly the ranges its
// catalogue row offers, each once.
bool listsExactlyTheOfferedRanges(const ExerciseInfo& info);

} // namespace numlab::test
