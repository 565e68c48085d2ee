// The exercise measurements of numlab-bench, for any exercise and range that
// exists, on the installation of the INI file (scripts/bench.sh prepares it,
// with a print library stand-in that returns at once):
//   records EX RANGE  a 50-problem worksheet generated through the print
//                     path (data file, generator, records handed to the
//                     library): one "records_ms <ms>" line per run
//   page EX RANGE     practice, 50 problems, nothing typed: the continue
//                     button clicked to the next page painted and received
//                     by the display, one
//                     "page_ms <ms>" line per page change
//   session EX RANGE  a whole 50-problem session (check and continue to the
//                     results table): "session_rss_kb <kB>", the program's
//                     peak resident memory
//   worksheet EX RANGE  the exercise and range chosen on the main menu and
//                     the setup screen, 50 problems: the print button
//                     clicked to the PDF written whole by the installed print
//                     library (NUMLAB_WORKSHEET_PDF), "worksheet_ms <ms>" and
//                     "worksheet_kb <size>" per run, the first run with the
//                     library's loading
//   memory RANGE SIDE the memory game: "board_ms <ms>" for the board shown
//                     (the screen made) and for every new board, "turn_ms
//                     <ms>" for the first card of every attempt turned (each
//                     to the display), and "game_rss_kb <kB>" after five
//                     whole games; the pauses after an attempt are skipped
//                     (their time is the pupil's, not the program's)
// Each runs after program start, once the main menu is up.
#include "ExerciseBench.h"

#include "exercises/ex15/Main15.h"
#include "exercises/framework/ExerciseScreen.h"
#include "base/ExerciseCatalogue.h"
#include "menus/ExerciseFactory.h"
#include "menus/SelectForm.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "common/Shared.h"
#include "base/Clock.h"

#include <QApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <cstdio>

namespace numlab {

namespace {

constexpr int Problems = 50;

void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lets the stage's window paint what changed and waits until the display
// has it: a change reaches the window in steps (the screen's update, the
// scene's, the window's), each a posted event.
void untilOnDisplay()
{
    for (int step = 0; step < 5; ++step)
        QCoreApplication::sendPostedEvents();
    QGuiApplication::sync();
}

void setSession(int exercise, int range, bool print)
{
    session().ExerciseNumber = exercise;
    session().NumberRange = range;
    session().ProblemCount = Problems;
    session().PupilName = QStringLiteral("Bench");
    session().PrintMode = print;
}

void timeRecords(int exercise, int range, int runs)
{
    for (int i = 0; i < runs; ++i) {
        setSession(exercise, range, true);
        QElapsedTimer timer;
        timer.start();
        createExercise(exercise);
        const double ms = timer.nsecsElapsed() / 1e6;
        session().PrintMode = false;
        settle();
        std::printf("records_ms %.3f\n", ms);
    }
}

// Plays a whole session of the exercise, nothing typed; times every page
// change when `timePages`.
void playSession(int exercise, int range, bool timePages)
{
    setSession(exercise, range, false);
    QPointer<ExerciseScreen> screen = qobject_cast<ExerciseScreen*>(createExercise(exercise).data());
    if (!screen) {
        std::fprintf(stderr, "exercise %d range %d: no paged exercise screen\n", exercise, range);
        return;
    }
    screen->showScreen();
    settle();
    for (int page = 1; page <= 60 && screen; ++page) {
        screen->IKontrClick();
        if (!screen || !screen->IPokracuj->isEnabled())
            break;
        QElapsedTimer timer;
        timer.start();
        screen->IPokracujClick();
        // The last continue ends the session: no page follows.
        if (!screen || screen->isClosing())
            break;
        untilOnDisplay();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (timePages)
            std::printf("page_ms %.3f\n", ms);
    }
    settle();
}

// The setup screen's print button, as a teacher clicks it: the exercise
// chosen on the main menu, the range and 50 problems on the setup screen.
void timeWorksheets(int exercise, int range, int runs)
{
    const QString pdf = qEnvironmentVariable("NUMLAB_WORKSHEET_PDF");
    if (pdf.isEmpty() || !SelectForm || !SetupForm) {
        std::fprintf(stderr, "worksheet: NUMLAB_WORKSHEET_PDF unset or no setup screen\n");
        return;
    }
    SelectForm->showScreen();
    SelectForm->ILeftClick(exerciseCategory(exercise));
    SelectForm->RightClick(exercise, exerciseSlot(exercise));
    SetupForm->IRangeClick(range);
    SetupForm->ICountClick(Problems / 10);
    settle();
    for (int i = 0; i < runs; ++i) {
        QFile::remove(pdf);
        QElapsedTimer timer;
        timer.start();
        SetupForm->ITiskniClick();
        const double ms = timer.nsecsElapsed() / 1e6;
        QFile file(pdf);
        // Written whole: a PDF ends with its end-of-file marker.
        if (!file.open(QIODevice::ReadOnly) || !file.readAll().trimmed().endsWith("%%EOF")) {
            std::fprintf(stderr, "exercise %d range %d: no whole PDF\n", exercise, range);
            return;
        }
        std::printf("worksheet_ms %.1f\nworksheet_kb %.0f\n", ms, file.size() / 1024.0);
        settle();
    }
    SetupForm->IZpetClick();
    settle();
}

// The real clock, except that a wait hands out the pending events and
// returns at once as if its time had passed: a whole memory game without
// its pauses.
class HurriedClock : public RealClock {
public:
    qint64 tickCount() const override { return RealClock::tickCount() + m_skipped; }
    void waitUntil(qint64 deadline, const std::function<bool()>& done) override
    {
        QApplication::processEvents();
        if (done && done())
            return;
        m_skipped += std::max<qint64>(0, deadline - tickCount());
    }

private:
    qint64 m_skipped = 0;
};

void playMemoryGames(int range, int side, int games)
{
    HurriedClock hurried;
    setClock(&hurried);
    session().ExerciseNumber = MemoryGameExercise;
    session().NumberRange = range;
    session().ProblemCount = side;
    session().PupilName = QStringLiteral("Bench");
    session().PrintMode = false;
    QElapsedTimer timer;
    timer.start();
    QPointer<ex15::TMainForm15> screen = qobject_cast<ex15::TMainForm15*>(createExercise(MemoryGameExercise).data());
    if (!screen) {
        setClock(nullptr);
        std::fprintf(stderr, "memory game range %d side %d: no game screen\n", range, side);
        return;
    }
    screen->showScreen();
    untilOnDisplay();
    std::printf("board_ms %.3f\n", timer.nsecsElapsed() / 1e6);
    for (int game = 0; game < games && screen; ++game) {
        if (game > 0) {
            timer.start();
            screen->INoveClick();
            untilOnDisplay();
            std::printf("board_ms %.3f\n", timer.nsecsElapsed() / 1e6);
        }
        for (const auto& [first, second] : ex15::pairsOnBoard(screen->game().deal())) {
            timer.start();
            screen->cardPressed(first);
            untilOnDisplay();
            std::printf("turn_ms %.3f\n", timer.nsecsElapsed() / 1e6);
            screen->cardPressed(second);
            if (!screen)
                break;
        }
    }
    // Continue records the last game and ends the session.
    if (screen)
        screen->IPokracujClick();
    settle();
    std::printf("game_rss_kb %ld\n", peakRssKb());
    setClock(nullptr);
}

} // namespace

long peakRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void runExerciseBench(const QByteArray& mode, int exercise, int range)
{
    if (mode == "records")
        timeRecords(exercise, range, 15);
    else if (mode == "page")
        playSession(exercise, range, true);
    else if (mode == "session") {
        playSession(exercise, range, false);
        std::printf("session_rss_kb %ld\n", peakRssKb());
    }
    else if (mode == "worksheet")
        timeWorksheets(exercise, range, 5);
    else if (mode == "memory")
        // The memory game's "exercise" argument is its range, "range" its side.
        playMemoryGames(exercise, range, 5);
    std::fflush(stdout);
}

} // namespace numlab
