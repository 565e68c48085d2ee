#pragma once
// The single-instance guard. It claims the per-user lock named after the
// application title; when another copy holds it, it raises AlreadyExist,
// asks the running copy to come to the front and asks this copy to end. The
// copy that holds the lock brings its stage to the front when asked.
#include <QObject>
#include <QString>

namespace numlab {

class InstanceLock;

class TXJustOne : public QObject {
    Q_OBJECT
public:
    // name: the lock's name, the application title "Zorbeta Matematika".
    explicit TXJustOne(const QString& name, QObject* owner = nullptr);
    ~TXJustOne() override;

    bool SwitchToPrevious = true;
    bool Terminate = true;

    // Runs the check once the owner has connected AlreadyExist. Returns true
    // when this copy holds the lock (the normal case).
    bool Loaded();

    bool ownsLock() const;
    QString name() const { return m_name; }

Q_SIGNALS:
    // A running copy was found (or the lock could not be taken).
    void AlreadyExist(QObject* sender);
    // Another copy asked this one to come to the front; emitted after the
    // stage was brought up.
    void activated();

private:
    void bringToFront();

    QString m_name;
    InstanceLock* m_lock = nullptr;
};

// Brings the window to the front: restored when minimised, raised, activated.
void bringWindowToFront(class QWidget* window);

} // namespace numlab
