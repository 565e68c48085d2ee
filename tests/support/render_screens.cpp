// numlab-render OUTPUT_DIR [RANGE...]: starts numlab on a fresh data pack in a
// temporary directory, headless, and saves every screen it creates as a PNG,
// so the screens can be looked at without a display. It also opens the
// screens of exercises 01, 02, 04 and 05 in each number range given that they
// offer (1 to 6; all six when none is given) and saves them as
// MainForm<NN>-<range>.png, and the help of 02, 04 and 05.
#include "TestSupport.h"
#include "exercises/Exercises.h"
#include "menus/ExerciseFactory.h"
#include "menus/SessionSettings.h"
#include "platform/Stage.h"
#include "shell/Application.h"
#include "shell/HelpForm.h"
#include "shell/Names.h"
#include "shell/IntroForm.h"
#include "shell/Shared.h"
#include "shell/Startup.h"

#include <QDir>
#include <QTimer>

using namespace numlab;

namespace {
QString g_out;
QList<int> g_ranges;

void save(QWidget* w, const QString& name)
{
    w->grab().save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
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
            for (const char* help : {"help02.bmp", "help04.bmp", "help05.bmp"}) {
                openHelp(QString::fromLatin1(help));
                save(HelpForm, QStringLiteral("HelpForm-%1").arg(QString::fromLatin1(help).chopped(4)));
            }
        }
        // The two-operand exercises in every range asked for that they offer.
        for (int exercise : {1, 2, 4, 5}) {
            for (int range : g_ranges) {
                if (exercise != 1 && exercise != 2 && range == 1)
                    continue;
                session().ExerciseNumber = exercise;
                session().NumberRange = range;
                session().ProblemCount = 50;
                session().PupilName = QStringLiteral("Eva");
                session().PrintMode = false;
                if (QPointer<Screen> screen = createExercise(exercise)) {
                    screen->showScreen();
                    save(screen, QStringLiteral("MainForm%1-%2").arg(twoDigits(exercise)).arg(range));
                    screen->closeScreen();
                }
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
    for (int i = 2; i < argc; ++i) {
        const int range = QByteArray(argv[i]).toInt();
        if (range >= 1 && range <= 6)
            g_ranges << range;
    }
    if (argc <= 2)
        g_ranges = {1, 2, 3, 4, 5, 6};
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
