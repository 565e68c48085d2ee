/*
 * Sends every exception that escapes an event handler, or code run through guarded, to one place.
 * notify wraps QApplication::notify, and handleError logs the error and passes it to the installed
 * handler. When no handler is set, handleError marks the run for termination and quits the message
 * loop.
 */
#include "Application.h"

#include <QDebug>

namespace numlab {

NumlabApplication::NumlabApplication(int& argc, char** argv) : QApplication(argc, argv) {}

NumlabApplication* NumlabApplication::instance()
{
    return qobject_cast<NumlabApplication*>(QCoreApplication::instance());
}

bool NumlabApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        handleError(e);
    } catch (...) {
        // Exceptions of any other type are wrapped, so the handler always receives a
        // std::exception.
        handleError(std::runtime_error("unknown error"));
    }
    // After a caught error, the event counts as not handled.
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
}

// Returns false when f threw a std::exception. Exceptions of other types are not caught here.
bool guarded(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        if (NumlabApplication* app = NumlabApplication::instance())
            app->handleError(e);
        else
            throw;
    }
    return false;
}

} // namespace numlab
