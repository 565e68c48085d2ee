// numlab-bench MODE: measurements for scripts/bench.sh, run under Xvfb.
//   start  program start on the installation of the INI file: prints the
//          milliseconds from exec (NUMLAB_BENCH_T0, ns) to the first frame
//          holding the intro received by the display, and to the long-lived
//          screens created, and the peak RSS in kB
//   bare   a bare Qt window covering the whole screen, painted black:
//          milliseconds from exec to its first frame received by the display
//   wait   processor time used during WaitMilliseconds(2000)
//   records|page|session EXERCISE RANGE   the exercise measurements of
//          ExerciseBench.cpp, after program start
//   worksheet EXERCISE RANGE   the print button of the setup screen clicked
//          (50 problems) to the worksheet's PDF written whole by the real
//          print library (NUMLAB_WORKSHEET_PDF names the file)
//   memory RANGE SIDE   the memory game on a board of that side: new board
//          and card turn to painted, and a whole game's peak memory
//   animation  program start, then the continue animation of exercise 01 on
//          the scaled stage: the longest frame (the window's update, drawn
//          and sent to the display) in ms, and the frame count
//   ranges the exercises and ranges the exercise measurements cover, one
//          line "NN: R R ..." per exercise: every range the catalogue offers
//          of every exercise that prints a worksheet
//   memory-ranges  the ranges the memory game offers, on one line
//
// A frame counts as received by the display once the server has answered a
// round trip sent after the window's contents were handed to it: the X
// server handles requests in order, so the picture is then on the screen.
#include "ExerciseBench.h"
#include "exercises/Exercises.h"
#include "exercises/framework/ExerciseScreen.h"
#include "base/ExerciseCatalogue.h"
#include "menus/ExerciseFactory.h"
#include "menus/SessionSettings.h"
#include "platform/Messages.h"
#include "platform/Stage.h"
#include "platform/StageWindow.h"
#include "common/Application.h"
#include "common/Shared.h"
#include "menus/IntroForm.h"
#include "shell/Startup.h"
#include "base/Locale.h"
#include "platform/Bitmaps.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ctime>
#include <sys/resource.h>

using namespace numlab;

namespace {

// The exercise measurement to run once the main menu is up, if any.
QByteArray g_exerciseMode;
int g_exercise = 0;
int g_range = 0;

double msSinceExec()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const double t0 = qgetenv("NUMLAB_BENCH_T0").toDouble();
    return (now.tv_sec * 1e9 + now.tv_nsec - t0) / 1e6;
}

bool g_animation = false;

double threadCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Times every update of the stage's window: one frame of an animation is
// one such update (the scene drawn and sent to the display). It also watches
// for the first frame that shows what a measurement waits for.
class BenchApplication : public NumlabApplication {
public:
    using NumlabApplication::NumlabApplication;

    // Prints "<name> <ms since exec>" once the first frame painted on
    // `target` while `ready()` holds has reached the display, then calls
    // `reported` if given.
    void watchFirstFrame(const char* name, std::function<QWidget*()> target, std::function<bool()> ready,
                         std::function<void()> reported = {})
    {
        m_probeName = name;
        m_probeTarget = std::move(target);
        m_probeReady = std::move(ready);
        m_onReported = std::move(reported);
    }

    // A frame painted by a direct repaint() has been flushed by the time the
    // call returns; the start-up steps call this after theirs.
    void reportPaintedFrame()
    {
        if (m_paintDepth > 0)
            reportFrame();
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        const int depth = ++m_depth;
        if (m_probeTarget && !m_reported && event->type() == QEvent::Paint && m_paintDepth == 0) {
            if (QWidget* target = m_probeTarget(); target && receiver == target && m_probeReady())
                m_paintDepth = depth;
        }
        const bool handled = timedNotify(receiver, event);
        --m_depth;
        // The event that caused the paint returns only after the window's
        // backing store was flushed to the display.
        if (m_paintDepth > depth)
            reportFrame();
        return handled;
    }

    bool timing = false;
    double longestFrameMs = 0;
    double longestFrameCpuMs = 0;
    int frames = 0;

private:
    bool timedNotify(QObject* receiver, QEvent* event)
    {
        if (!timing || event->type() != QEvent::UpdateRequest || receiver != StageWindow::instance())
            return NumlabApplication::notify(receiver, event);
        QElapsedTimer t;
        t.start();
        const double cpuBefore = threadCpuMs();
        const bool handled = NumlabApplication::notify(receiver, event);
        longestFrameMs = std::max(longestFrameMs, t.nsecsElapsed() / 1e6);
        // The processor time alone, which a busy machine does not inflate.
        longestFrameCpuMs = std::max(longestFrameCpuMs, threadCpuMs() - cpuBefore);
        ++frames;
        return handled;
    }

    void reportFrame()
    {
        m_paintDepth = 0;
        if (m_reported)
            return;
        m_reported = true;
        // The answer to a round trip comes after every request sent before it.
        QGuiApplication::sync();
        std::printf("%s %.1f\n", m_probeName, msSinceExec());
        std::fflush(stdout);
        if (m_onReported)
            m_onReported();
    }

    const char* m_probeName = "";
    std::function<QWidget*()> m_probeTarget;
    std::function<bool()> m_probeReady;
    std::function<void()> m_onReported;
    int m_depth = 0;
    int m_paintDepth = 0;
    bool m_reported = false;
};

BenchApplication* benchApp()
{
    return static_cast<BenchApplication*>(NumlabApplication::instance());
}

void playContinueAnimation()
{
    BenchApplication* app = benchApp();
    session().ExerciseNumber = 1;
    session().NumberRange = 2;
    session().ProblemCount = 10;
    session().PupilName = QStringLiteral("Eva");
    session().PrintMode = false;
    QPointer<Screen> screen = createExercise(1);
    auto* exercise = qobject_cast<ExerciseScreen*>(screen.data());
    if (!exercise) {
        std::printf("animation: no exercise screen\n");
        return;
    }
    exercise->showScreen();
    WaitMilliseconds(200);
    app->timing = true;
    exercise->IKontrClick();
    app->timing = false;
    std::printf("frame_ms %.1f\nframe_cpu_ms %.1f\nframes %d\n", app->longestFrameMs, app->longestFrameCpuMs,
                app->frames);
    std::fflush(stdout);
    // NUMLAB_BENCH_SHOT=file.png keeps the display as the animation ended.
    if (const QString shot = qEnvironmentVariable("NUMLAB_BENCH_SHOT"); !shot.isEmpty())
        StageWindow::instance()->grab().save(shot);
    exercise->closeScreen();
}

void onStep(const char* step)
{
    const QByteArray s(step);
    if (s == "intro shown") {
        // Painted at once while shown: the frame is on the display by now.
        benchApp()->reportPaintedFrame();
        // No figure measures the intro's ten seconds: every run goes on as
        // if the intro were clicked (a whole benchmark waited them out some
        // two hundred times).
        IntroClicked = true;
    }
    else if (s == "main screens created")
        std::printf("screens_ms %.1f\n", msSinceExec());
    else if (s == "message loop") {
        if (g_animation) {
            std::printf("rss_kb %ld\n", peakRssKb());
            QTimer::singleShot(0, qApp, [] {
                playContinueAnimation();
                QCoreApplication::quit();
            });
        } else {
            if (g_exerciseMode.isEmpty())
                std::printf("rss_kb %ld\n", peakRssKb());
            else
                runExerciseBench(g_exerciseMode, g_exercise, g_range);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }
    std::fflush(stdout);
}

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

double cpuMs()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void printOfferedRanges()
{
    for (int exercise = 1; exercise <= ExerciseCount; ++exercise) {
        if (!printOffered(exercise))
            continue;
        std::printf("%02d:", exercise);
        for (int range = 1; range <= RangeCount; ++range) {
            if (rangeOffered(exercise, range))
                std::printf(" %d", range);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // As the program's own main does.
    returnFreedPicturesToSystem();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("start");
    // The catalogue alone: no display needed.
    if (mode == "ranges") {
        printOfferedRanges();
        return 0;
    }
    if (mode == "memory-ranges") {
        for (int range = 1; range <= RangeCount; ++range) {
            if (rangeOffered(MemoryGameExercise, range))
                std::printf("%d ", range);
        }
        std::printf("\n");
        return 0;
    }
    BenchApplication app(argc, argv);
    if (mode == "bare") {
        // Shown the way the stage's window is: over the whole screen, sized
        // by hand as no window manager runs.
        BareWindow w;
        app.watchFirstFrame("bare_ms", [&w] { return &w; }, [] { return true; },
                            [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
        w.setGeometry(QGuiApplication::primaryScreen()->geometry());
        w.showFullScreen();
        return app.exec();
    }
    if (mode == "wait") {
        const double before = cpuMs();
        WaitMilliseconds(2000);
        std::printf("wait_cpu_ms %.1f\n", cpuMs() - before);
        return 0;
    }
    if (mode == "records" || mode == "page" || mode == "session" || mode == "worksheet" || mode == "memory") {
        g_exerciseMode = mode;
        g_exercise = argc > 2 ? std::atoi(argv[2]) : 0;
        g_range = argc > 3 ? std::atoi(argv[3]) : 0;
        registerExercises();
    }
    // The display cannot switch under Xvfb; its message must not wait for a click.
    RecordingMessageService quiet;
    setMessageService(&quiet);
    installCzechLocale();
    loadConfiguration();
    startTrace = onStep;
    if (mode == "start") {
        app.watchFirstFrame(
            "intro_ms", [] { return StageWindow::instance() ? StageWindow::instance()->viewport() : nullptr; },
            [] {
                Stage* stage = Stage::instance();
                auto* intro = stage ? stage->findChild<TIntroForm*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
                return intro && intro->isVisible();
            });
    }
    if (mode == "animation") {
        g_animation = true;
        registerExercises();
    }
    return startProgram(app);
}
