/*
 * Catches errors that escape event handling and passes them to a settable handler, or ends the
 * program when no handler is set. requestTerminate sets a flag, quits the loop, wakes the clock
 * and closes modal dialogs. Termination signals reach it through a socket pair and a notifier, so
 * the signal handler itself only writes one byte. guarded gives code that runs outside events the
 * same error path.
 */
#include "Application.h"

#include "base/Clock.h"
#include "platform/Cursors.h"

#include <QDebug>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace numlab {

NumlabApplication::NumlabApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    showBusyCursorWhileWaitingForLocks();
}

NumlabApplication* NumlabApplication::instance()
{
    return qobject_cast<NumlabApplication*>(QCoreApplication::instance());
}

// Any exception becomes a handler call and the event is reported as not handled (false), so no
// exception leaves notify.
bool NumlabApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        handleError(e);
    } catch (...) {
        handleError(std::runtime_error("unknown error"));
    }
    return false;
}

void NumlabApplication::handleError(const std::exception& error)
{
    qWarning() << "numlab: error:" << error.what();
    if (m_handler) {
        m_handler(error);
    } else {
        requestTerminate();
    }
}

void NumlabApplication::requestTerminate()
{
    m_terminate = true;
    quit();
    // A wait in progress (the intro) ends now, and so do open message boxes.
    clock().wake();
    // Closing a modal box can open another one or be refused; the loop ends when the same widget
    // is still the top modal after close, so a box that will not close cannot keep it spinning.
    while (QWidget* modal = activeModalWidget()) {
        modal->close();
        if (activeModalWidget() == modal)
            break;
    }
}

namespace {
int g_signalPipe[2] = {-1, -1};

// Runs inside the signal handler, so it only writes one byte; the notifier on the other socket of
// the pair does the real work in the event loop.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(g_signalPipe[0], &c, 1);
}
} // namespace

void NumlabApplication::handleTerminationSignals()
{
    // A second call finds the pair already made and does nothing; if socketpair fails, the signals
    // keep their default action.
    if (g_signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char c;
        [[maybe_unused]] ssize_t n = ::read(g_signalPipe[1], &c, 1);
        requestTerminate();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume instead of failing.
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &sa, nullptr);
}

bool guarded(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        // Without an application object the error goes on to the caller.
        if (NumlabApplication* app = NumlabApplication::instance())
            app->handleError(e);
        else
            throw;
    }
    return false;
}

} // namespace numlab
