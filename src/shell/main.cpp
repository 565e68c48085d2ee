// numlab: arithmetic practice for primary-school pupils.
#include "../exercises/Exercises.h"
#include "../platform/Cursors.h"
#include "../platform/DisplayMode.h"
#include "../platform/InstanceLock.h"
#include "../platform/Locale.h"
#include "Application.h"
#include "Shared.h"
#include "Startup.h"

int main(int argc, char** argv)
{
    numlab::NumlabApplication app(argc, argv);
    numlab::NumlabApplication::setApplicationName(QStringLiteral("numlab"));
    app.handleTerminationSignals();
    numlab::installCzechLocale();
    // A display mode left switched by a copy that was killed goes back first
    // (not while another copy runs: that one switched it on purpose).
    if (!numlab::InstanceLock::isLockedByOther(numlab::ApplicationTitle))
        numlab::XRandRDisplayMode::recoverFromCrashAtStart();
    numlab::setScreenCursor(numlab::ScreenCursor::Pointer);
    numlab::loadConfiguration();
    numlab::registerExercises();
    return numlab::startProgram(app);
}
