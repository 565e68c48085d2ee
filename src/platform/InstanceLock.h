#pragma once
// A per-user lock named after the application title. The running copy holds
// it (a lock file the system releases when the process dies, so a crash never
// leaves it behind) and listens on a local socket of the same name, through
// which a second copy asks it to come to the front.
#include <QObject>
#include <QString>
#include <memory>

class QLockFile;
class QLocalServer;

namespace numlab {

class InstanceLock : public QObject {
    Q_OBJECT
public:
    explicit InstanceLock(const QString& name, QObject* parent = nullptr);
    ~InstanceLock() override;

    // Tries to take the lock. Returns true when this process now holds it.
    bool acquire();
    bool isHeld() const { return m_held; }
    // Releases the lock (also done by the destructor).
    void release();

    // Asks the copy that holds the lock to come to the front. Returns true
    // when a running copy answered.
    bool askHolderToActivate() const;

    // True while some process holds the lock named name.
    static bool isLockedByOther(const QString& name);

    static QString lockFilePath(const QString& name);
    static QString serverName(const QString& name);

Q_SIGNALS:
    // A second copy asked this one to come to the front.
    void activationRequested();

private:
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    bool m_held = false;
};

// The lock this program took at start, if any (program start keeps it for the
// whole run; the main menu's guard adopts it).
InstanceLock* programInstanceLock();
void setProgramInstanceLock(InstanceLock* lock);

} // namespace numlab
