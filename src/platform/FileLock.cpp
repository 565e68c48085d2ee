#include "FileLock.h"

#include "Errors.h"

#include "Clock.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>

namespace numlab {

namespace {

bool g_waiting = false;

// The time between two looks at a busy lock, and what the program does
// meanwhile: a window keeps painting (events other than user input are
// handled) under the busy cursor; a program without one just sleeps.
class LockWait {
public:
    LockWait()
        : m_window(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        , m_wasWaiting(g_waiting)
    {
        g_waiting = true;
        if (m_window)
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    }
    ~LockWait()
    {
        if (m_window)
            QGuiApplication::restoreOverrideCursor();
        g_waiting = m_wasWaiting;
    }
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

    void pause(int milliseconds) const
    {
        if (m_window)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        clock().sleep(milliseconds);
    }

private:
    bool m_window;
    bool m_wasWaiting;
};

} // namespace

FileLock::FileLock(const QString& filePath, int waitMs)
    : m_lock(std::make_unique<QLockFile>(lockFilePath(filePath)))
{
    m_lock->setStaleLockTime(StaleMs);
    // QLockFile::tryLock(timeout) doubles its pause after every miss, so a
    // program waiting behind a busy neighbour would look again only after
    // seconds. Look every few dozen milliseconds instead (slightly varied,
    // so two waiting programs do not keep meeting), pausing in between.
    if (m_lock->tryLock(0))
        return;
    const qint64 deadline = clock().tickCount() + waitMs;
    const LockWait wait;
    for (;;) {
        if (m_lock->error() != QLockFile::LockFailedError)
            throw FileWriteError(QStringLiteral("Lock of %1 cannot be created").arg(filePath), {filePath});
        const qint64 left = deadline - clock().tickCount();
        if (left <= 0)
            throw FileWriteError(QStringLiteral("Lock of %1 held by another program").arg(filePath), {filePath});
        wait.pause(static_cast<int>(std::min<qint64>(left, 20 + QRandomGenerator::global()->bounded(20))));
        if (m_lock->tryLock(0))
            return;
    }
}

bool FileLock::waiting()
{
    return g_waiting;
}

FileLock::~FileLock()
{
    m_lock->unlock();
}

QString FileLock::lockFilePath(const QString& filePath)
{
    return filePath + QStringLiteral(".lock");
}

} // namespace numlab
