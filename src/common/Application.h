#pragma once
// The application object: every error that escapes an event handler is
// caught here and handed to the program-wide error handler; a termination
// request made before the message loop runs is remembered.
#include <QApplication>
#include <exception>
#include <functional>

namespace numlab {

class NumlabApplication : public QApplication {
    Q_OBJECT
public:
    NumlabApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    using ErrorHandler = std::function<void(const std::exception&)>;
    void setErrorHandler(ErrorHandler handler) { m_handler = std::move(handler); }
    // Runs the handler for an error caught outside an event (a screen's
    // creation during program start).
    void handleError(const std::exception& error);

    // Asks the application to end: the message loop ends at its next turn, or
    // does not start at all.
    void requestTerminate();
    bool terminateRequested() const { return m_terminate; }
    void clearTerminateRequest() { m_terminate = false; }

    static NumlabApplication* instance();

    // SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C) end the program the
    // ordinary way, so the display mode is restored.
    void handleTerminationSignals();

private:
    ErrorHandler m_handler;
    bool m_terminate = false;
};

// Runs f and hands any error it throws to the program-wide handler. Returns
// false when f threw.
bool guarded(const std::function<void()>& f);

} // namespace numlab
