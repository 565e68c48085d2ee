/*
 * Takes a per-user single-instance lock and, while it is held, answers a local socket so that a
 * second copy can ask the holder to come to the front. acquire() takes a lock file in the runtime
 * directory and only then opens the socket server. Each connection gets "ok" and makes the holder
 * emit activationRequested. release(), also run by the destructor, closes the server before
 * unlocking. The program's own lock is kept in a file-wide pointer.
 */
#include "InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace numlab {

namespace {

// Each character that is not an ASCII letter or digit becomes '_', and the length stays the same:
// "Ab 1é" gives "Ab_1_".
QString safeName(const QString& name)
{
    // A file-system-safe, stable form of the title ("Zorbeta Matematika").
    QString out;
    for (QChar c : name)
        out += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QLatin1Char('_');
    return out;
}

QString runtimeDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Where no runtime location is known, the temporary directory is used for both the lock file
    // and the server key.
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

} // namespace

InstanceLock::InstanceLock(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

InstanceLock::~InstanceLock()
{
    release();
}

QString InstanceLock::lockFilePath(const QString& name)
{
    return runtimeDir() + QLatin1Char('/') + safeName(name) + QStringLiteral(".lock");
}

QString InstanceLock::serverName(const QString& name)
{
    // One name per user, runtime directory and title, like the lock file.
    const QByteArray key =
        (QString::number(getuid()) + QLatin1Char(':') + runtimeDir() + QLatin1Char(':') + name).toUtf8();
    // The SHA-1 hex digest is cut to 16 digits, so the name is always "numlab-" plus 16 hex
    // characters (23 in all), however long the title is.
    return QStringLiteral("numlab-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

bool InstanceLock::acquire()
{
    if (m_held)
        return true;
    m_lock = std::make_unique<QLockFile>(lockFilePath(m_name));
    // A lock file whose process has died is stale at once.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        // Dropping the failed QLockFile lets a later acquire() start fresh; m_held stays false.
        m_lock.reset();
        return false;
    }
    m_held = true;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    const QString server = serverName(m_name);
    // A leftover server of the same name is cleared first. If listen still fails, the lock stays
    // held and true is returned; only activation requests go unanswered.
    QLocalServer::removeServer(server);
    if (m_server->listen(server)) {
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            // Drains every pending connection. Each socket deletes itself once disconnected, after
            // writing the "ok" that askHolderToActivate waits for.
            while (QLocalSocket* s = m_server->nextPendingConnection()) {
                connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                s->write("ok");
                s->flush();
                s->disconnectFromServer();
                Q_EMIT activationRequested();
            }
        });
    }
    return true;
}

void InstanceLock::release()
{
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
    m_held = false;
}

bool InstanceLock::askHolderToActivate() const
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(serverName(m_name));
    if (!socket.waitForConnected(1000))
        return false;
    // The result is ignored: a connection made within a second already counts as an answer.
    socket.waitForReadyRead(1000);
    return true;
}

bool InstanceLock::isLockedByOther(const QString& name)
{
    QLockFile probe(lockFilePath(name));
    probe.setStaleLockTime(0);
    // Any failure of tryLock, including an error creating the file, is reported as locked.
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return true;
}

namespace {
// Not owned here: nothing in this file deletes it.
InstanceLock* g_programLock = nullptr;
}

InstanceLock* programInstanceLock()
{
    return g_programLock;
}

void setProgramInstanceLock(InstanceLock* lock)
{
    g_programLock = lock;
}

} // namespace numlab
