#include "FileLock.h"

#include "Errors.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

namespace numlab {

FileLock::FileLock(const QString& filePath, int waitMs)
    : m_lock(std::make_unique<QLockFile>(lockFilePath(filePath)))
{
    m_lock->setStaleLockTime(StaleMs);
    // QLockFile::tryLock(timeout) doubles its pause after every miss, so a
    // program waiting behind a busy neighbour would look again only after
    // seconds. Look every few dozen milliseconds instead (slightly varied,
    // so two waiting programs do not keep meeting), sleeping in between.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (m_lock->tryLock(0))
            return;
        if (m_lock->error() != QLockFile::LockFailedError)
            throw FileWriteError(QStringLiteral("Lock of %1 cannot be created").arg(filePath), {filePath});
        const qint64 left = waitMs - waited.elapsed();
        if (left <= 0)
            throw FileWriteError(QStringLiteral("Lock of %1 held by another program").arg(filePath), {filePath});
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 20 + QRandomGenerator::global()->bounded(20))));
    }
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
