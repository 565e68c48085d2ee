// numlab-render OUTPUT_DIR [EXERCISE [RANGE...]]: starts numlab on a fresh
// data pack in a temporary directory, headless, and saves every screen it
// creates as a PNG, so the screens can be looked at without a display. Then
// it opens exercise screens in practice (50 problems, pupil "Eva") and saves
// each as MainFormNN-<range>.png, and, once checked with nothing typed, as
// MainFormNN-<range>-marked.png: the exercise given in the ranges given, or
// every range it offers; without an exercise, every registered exercise in
// every range it offers. The memory game: see RenderMemoryGame.h.
#include "RenderMemoryGame.h"
#include "TestSupport.h"
#include "exercises/Exercises.h"
#include "exercises/framework/ExerciseScreen.h"
#include "base/ExerciseCatalogue.h"
#include "menus/ExerciseFactory.h"
#include "menus/SessionSettings.h"
#include "platform/Stage.h"
#include "common/Application.h"
#include "menus/HelpForm.h"
#include "menus/IntroForm.h"
#include "common/Shared.h"
#include "shell/Startup.h"

#include <QDir>
#include <QTimer>

using namespace numlab;

namespace {
QString g_out;
int g_exercise = 0;
QList<int> g_ranges;

void save(QWidget* w, const QString& name)
{
    w->grab().save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void renderExercise(int exercise, int range)
{
    if (exercise == MemoryGameExercise) {
        test::renderMemoryGame(range, save);
        return;
    }
    session().ExerciseNumber = exercise;
    session().NumberRange = range;
    session().ProblemCount = 50;
    session().PupilName = QStringLiteral("Eva");
    session().PrintMode = false;
    const QPointer<Screen> screen = createExercise(exercise);
    if (!screen)
        return;
    const QString name = QStringLiteral("MainForm%1-%2").arg(twoDigits(exercise)).arg(range);
    screen->showScreen();
    save(screen, name);
    if (auto* paged = qobject_cast<ExerciseScreen*>(screen.data())) {
        paged->IKontrClick();
        if (screen)
            save(screen, name + QStringLiteral("-marked"));
    }
    if (screen)
        screen->closeScreen();
}

void onStep(const char* step)
{
    const QString s = QString::fromLatin1(step);
    if (s == QLatin1String("intro shown") && IntroForm) {
        save(IntroForm, QStringLiteral("IntroForm"));
    } else if (s == QLatin1String("message loop")) {
        Stage* stage = Stage::instance();
        // A copy: showing a screen raises it, which reorders the children.
        const QObjectList screens = stage->children();
        for (QObject* o : screens) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || w->objectName().isEmpty() || w == HelpForm)
                continue;
            stage->showScreen(w);
            save(w, w->objectName());
        }
        if (HelpForm) {
            openHelp(QStringLiteral("autori.bmp"));
            save(HelpForm, QStringLiteral("HelpForm-autori"));
            for (const char* help : {"help02.bmp", "help04.bmp", "help05.bmp", "help15.bmp"}) {
                openHelp(QString::fromLatin1(help));
                save(HelpForm, QStringLiteral("HelpForm-%1").arg(QString::fromLatin1(help).chopped(4)));
            }
        }
        for (int exercise = 1; exercise <= ExerciseCount; ++exercise) {
            if ((g_exercise && exercise != g_exercise) || !isExerciseAvailable(exercise))
                continue;
            for (int range = 1; range <= RangeCount; ++range) {
                if (rangeOffered(exercise, range) && (g_ranges.isEmpty() || g_ranges.contains(range)))
                    renderExercise(exercise, range);
            }
        }
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    NumlabApplication app(argc, argv);
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    g_exercise = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    for (int i = 3; i < argc; ++i)
        g_ranges << QByteArray(argv[i]).toInt();
    QDir().mkpath(g_out);
    test::Fakes fakes;
    test::Installation inst;
    inst.writeFullPack();
    inst.writeStandardIni();
    inst.load();
    registerExercises();
    startTrace = onStep;
    startProgram(app);
    for (const auto& m : fakes.messages.shown)
        qWarning("message: %s: %s", qPrintable(m.caption), qPrintable(m.text));
    return 0;
}
