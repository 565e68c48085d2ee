// numlab: arithmetic practice for primary-school pupils.
#include "../exercises/Exercises.h"
#include "../platform/Bitmaps.h"
#include "../platform/Cursors.h"
#include "../platform/DisplayMode.h"
#include "../platform/InstanceLock.h"
#include "base/Locale.h"
#include "base/TextFile.h"
#include "common/Application.h"
#include "FirstStart.h"
#include "common/Shared.h"
#include "StartOptions.h"
#include "Startup.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Before anything writes a file (the sound back end's shared memory at
    // the first sound included): past a file-size limit a write fails and is
    // reported instead of killing the program.
    numlab::ignoreFileSizeSignal();
    numlab::returnFreedPicturesToSystem();
    // The command line is read before the application object connects to
    // the display: --help and a mistyped option need none (over SSH, in
    // scripts).
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const numlab::ParsedOptions parsed = numlab::parseStartOptions(arguments);
    if (parsed.outcome == numlab::ParsedOptions::Outcome::ShowHelp) {
        std::fputs(parsed.text.toUtf8().constData(), stdout);
        return 0;
    }
    if (parsed.outcome == numlab::ParsedOptions::Outcome::Error) {
        std::fputs(parsed.text.toUtf8().constData(), stderr);
        return 2;
    }
    numlab::NumlabApplication app(argc, argv);
    numlab::NumlabApplication::setApplicationName(QStringLiteral("numlab"));
    app.handleTerminationSignals();
    numlab::installCzechLocale();
    // A display mode left switched by a copy that was killed goes back first
    // (not while another copy runs: that one switched it on purpose).
    if (!numlab::InstanceLock::isLockedByOther(numlab::ApplicationTitle))
        numlab::XRandRDisplayMode::recoverFromCrashAtStart();
    numlab::setScreenCursor(numlab::ScreenCursor::Pointer);
    // A packaged installation gives each user an INI file and results files
    // of their own at the first start.
    numlab::prepareUserInstallation();
    numlab::loadConfiguration();
    numlab::registerExercises();
    return numlab::startProgram(app, parsed.options);
}
