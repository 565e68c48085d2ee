#include "FileLock.h"

#include "Errors.h"

#include "Clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QEventLoop>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace numlab {

namespace {

bool g_waiting = false;
LockWaitIndicator g_indicator;

// A program with a window runs a QGuiApplication (or a QApplication); asked
// by class name, so this library needs Qt Core only.
bool hasWindow()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->inherits("QGuiApplication");
}

// The time between two looks at a busy lock, and what the program does
// meanwhile: a window keeps painting (events other than user input are
// handled) under the busy cursor; a program without one just sleeps.
class LockWait {
public:
    LockWait()
        : m_window(hasWindow())
        , m_wasWaiting(g_waiting)
    {
        g_waiting = true;
        if (m_window && g_indicator.begin)
            g_indicator.begin();
    }
    ~LockWait()
    {
        if (m_window && g_indicator.end)
            g_indicator.end();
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

// What QLockFile does for a lock it recognises as existing, for one it does
// not: a lock of a process of this computer that is gone, or of another
// computer and older than the stale time, is removed.
void takeOverIfLeftOver(const QString& lockPath)
{
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    const qint64 pid = lines.size() > 0 ? lines.at(0).toLongLong() : 0;
    const QString host = lines.size() > 2 ? QString::fromUtf8(lines.at(2)) : QString();
    bool leftOver = false;
    if (pid > 0 && host == QSysInfo::machineHostName())
        leftOver = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    else
        leftOver = QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime()) > FileLock::StaleMs;
    if (leftOver)
        QFile::remove(lockPath);
}

} // namespace

void setLockWaitIndicator(LockWaitIndicator indicator)
{
    g_indicator = indicator;
}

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
        if (m_lock->error() != QLockFile::LockFailedError) {
            // A network file system (sshfs) reports a lock file that exists
            // as a refused creation, not as "exists": such a lock is busy
            // (or left over), not a folder that cannot be written.
            if (!QFileInfo::exists(lockFilePath(filePath)))
                throw FileWriteError(QStringLiteral("Lock of %1 cannot be created").arg(filePath), {filePath});
            takeOverIfLeftOver(lockFilePath(filePath));
        }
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
