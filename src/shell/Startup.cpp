#include "Startup.h"

#include "base/Clock.h"
#include "../platform/DisplayMode.h"
#include "base/Errors.h"
#include "../platform/InstanceLock.h"
#include "../platform/Messages.h"
#include "base/Paths.h"
#include "../platform/Stage.h"
#include "../platform/StageWindow.h"
#include "../results/Grading.h"
#include "../results/ResultsFolder.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "menus/HelpForm.h"
#include "menus/IntroForm.h"
#include "LongLivedScreens.h"
#include "common/Shared.h"

#include <QPointer>

namespace numlab {

namespace {

const QString ErrorCaption = QStringLiteral("Chyba");

const char* const RequiredPictures[] = {
    "\\Bitmap\\Intro\\bckgrnd.bmp", "\\Bitmap\\Mat\\ok.bmp", "\\Bitmap\\Select\\konec.bmp",
    "\\Bitmap\\Setup\\zpet.bmp", "\\Bitmap\\Tab\\table2.bmp",
};

const char* const RequiredResults[] = {
    "\\P01des.res", "\\P04zap.res", "\\P09do100.res", "\\P12zl.res", "\\P15pres.res",
};

void trace(const char* step)
{
    if (startTrace)
        startTrace(step);
}

} // namespace

void (*startTrace)(const char* step) = nullptr;

bool checkInstallation()
{
    if (DataDir == NotConfiguredMarker || ResultsDir == NotConfiguredMarker) {
        showMessage(ErrorCaption, QStringLiteral("Nelze nalézt soubor ZORBETA.INI. Nainstalujte aplikaci znovu."),
                    MessageIcon::Stop);
        return false;
    }
    for (const char* name : RequiredPictures) {
        if (!fileExists(DataDir + QString::fromLatin1(name))) {
            showMessage(ErrorCaption,
                        QStringLiteral("Nelze korektně číst z CD-ROM Zorbeta.\r"
                                       "Zkontrolujte, je-li CD-ROM v CD mechanice."),
                        MessageIcon::Stop);
            return false;
        }
    }
    for (const char* name : RequiredResults) {
        if (!fileExists(ResultsDir + QString::fromLatin1(name))) {
            showMessage(ErrorCaption,
                        QStringLiteral("Nelze nalézt soubory s výsledky.\rNainstalujte aplikaci znovu."),
                        MessageIcon::Stop);
            return false;
        }
    }
    return true;
}

QString displaySwitchFailedText(bool inWindow, bool sessionAllowsSwitch)
{
    const QString why = sessionAllowsSwitch ? QStringLiteral("            Grafická karta neumožňuje okamžité přepnutí\r"
                                                             "do celoobrazovkového módu.")
                                            : QStringLiteral("V tomto sezení pracovní plochy nelze přepnout\r"
                                                             "zobrazovací mód.");
    const QString then = inWindow ? QStringLiteral(" Aplikace bude spuštěna v okně.")
                                  : QStringLiteral(" Aplikace bude spuštěna na celou obrazovku\r"
                                                   "se zvětšeným obrazem.");
    return why + then;
}

int startProgram(NumlabApplication& app, const StartOptions& options)
{
    if (!checkInstallation())
        return 0;

    // The lock named after the title is taken before anything is shown or
    // switched: a second copy brings the running one to the front and ends at
    // once, even while the first still waits on its start messages. The main
    // menu's guard adopts the lock.
    InstanceLock lock(ApplicationTitle);
    if (!lock.acquire()) {
        lock.askHolderToActivate();
        return 0;
    }
    setProgramInstanceLock(&lock);
    struct ForgetLock {
        ~ForgetLock() { setProgramInstanceLock(nullptr); }
    } forgetLock;

    app.clearTerminateRequest();
    app.setApplicationDisplayName(ApplicationTitle);

    // The stage holds the 640 x 480 screens; its window shows them scaled to
    // the whole monitor, or to an ordinary window.
    auto* stage = new Stage;
    stage->setWindowTitle(ApplicationTitle);
    auto* window = new StageWindow(stage);
    if (options.window)
        window->showAsWindow();
    else
        window->showOnWholeScreen();

    // The real mode switch only on request: scaling looks the same to the
    // pupil and leaves the monitor, the desktop and other monitors alone.
    if (options.switchDisplay && !displayMode().switchTo640x480()) {
        showMessage(QStringLiteral("Chyba přepnutí zobrazovacího módu"),
                    displaySwitchFailedText(options.window, displayMode().sessionAllowsSwitch()),
                    MessageIcon::Information);
    }

    // A results folder that cannot be written is told now, not after a
    // pupil's whole session; practice goes on without saving.
    if (!app.terminateRequested()) {
        announceUnwritableResultsFolder();
        // Sessions an earlier run could not write go first, in order.
        flushPendingResultsAtStart();
    }

    bool started = !app.terminateRequested();
    try {
        if (started)
            LoadGradingTable();
    } catch (const ConversionError&) {
        showMessage(QStringLiteral("Chyba aplikace"),
                    QStringLiteral("Soubor se známkami Znamky.dat je poškozený.\rAplikace bude ukončena."),
                    MessageIcon::Stop);
        started = false;
    } catch (const FileError& error) {
        showFileErrorMessage(error.files());
        started = false;
    } catch (const std::exception&) {
        showFileErrorMessage();
        started = false;
    }

    if (started && !app.terminateRequested()) {
        // Every error that escapes a handler from here on gets its message.
        app.setErrorHandler(AppOnException);

        QPointer<TIntroForm> intro;
        started = guarded([&] {
            intro = new TIntroForm(stage);
            intro->showScreen();
            intro->IntroDeadline = clock().tickCount() + 10000;
        });
        trace("intro shown");
        if (started) {
            started = guarded([] { createMainScreens(); });
            trace("main screens created");
        }
        if (intro) {
            if (started && !app.terminateRequested())
                intro->Zaviradlo();
            else
                intro->closeScreen();
            trace("intro closed");
        }
        if (started && !app.terminateRequested()) {
            started = guarded([] { createTableScreens(); });
            trace("table screens created");
        }
        if (started && !app.terminateRequested()) {
            showMainWindow();
            trace("message loop");
            app.exec();
        }
    }

    destroyLongLivedScreens();
    // The stage first: its proxy in the window goes with it.
    delete stage;
    delete window;
    displayMode().restore();
    trace("ended");
    return 0;
}

} // namespace numlab
