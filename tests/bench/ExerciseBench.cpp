// The exercise measurements of numlab-bench, for any exercise and range that
// exists, on the installation of the INI file (scripts/bench.sh prepares it,
// with a print library stand-in that returns at once):
//   records EX RANGE  a 50-problem worksheet generated through the print
//                     path (data file, generator, records handed to the
//                     library): one "records_ms <ms>" line per run
//   page EX RANGE     practice, 50 problems, nothing typed: the continue
//                     button clicked to the next page painted, one
//                     "page_ms <ms>" line per page change
//   session EX RANGE  a whole 50-problem session (check and continue to the
//                     results table): "session_rss_kb <kB>", the program's
//                     peak resident memory
// Each runs after program start, once the main menu is up.
#include "ExerciseBench.h"

#include "exercises/framework/ExerciseScreen.h"
#include "menus/ExerciseFactory.h"
#include "menus/SessionSettings.h"
#include "common/Shared.h"

#include <QApplication>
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
        screen->repaint();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (timePages)
            std::printf("page_ms %.3f\n", ms);
    }
    settle();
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
    std::fflush(stdout);
}

} // namespace numlab
