// numlab-render OUTPUT_DIR: starts numlab on a fresh data pack in a temporary
// directory, headless, and saves every screen it creates as a PNG, so the
// screens can be looked at without a display.
#include "TestSupport.h"
#include "platform/Stage.h"
#include "shell/Application.h"
#include "shell/HelpForm.h"
#include "shell/IntroForm.h"
#include "shell/Shared.h"
#include "shell/Startup.h"

#include <QDir>
#include <QTimer>

using namespace numlab;

namespace {
QString g_out;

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
    QDir().mkpath(g_out);
    test::Fakes fakes;
    test::Installation inst;
    inst.writeFullPack();
    inst.writeStandardIni();
    inst.load();
    startTrace = onStep;
    startProgram(app);
    for (const auto& m : fakes.messages.shown)
        qWarning("message: %s: %s", qPrintable(m.caption), qPrintable(m.text));
    return 0;
}
