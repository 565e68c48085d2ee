#include "JustOne.h"

#include "../platform/InstanceLock.h"
#include "../platform/StageWindow.h"
#include "common/Application.h"
#include "common/Shared.h"

#include <QWidget>

namespace numlab {

TXJustOne::TXJustOne(const QString& name, QObject* owner) : QObject(owner), m_name(name)
{
    setObjectName(QStringLiteral("XJustOne1"));
}

TXJustOne::~TXJustOne() = default;

bool TXJustOne::ownsLock() const
{
    return m_lock && m_lock->isHeld();
}

bool TXJustOne::Loaded()
{
    if (ownsLock())
        return true;
    // Program start normally holds the lock already; the guard takes it over.
    if (InstanceLock* held = programInstanceLock(); held && held->isHeld() && m_name == ApplicationTitle) {
        m_lock = held;
        connect(m_lock, &InstanceLock::activationRequested, this, &TXJustOne::bringToFront);
        return true;
    }
    m_lock = new InstanceLock(m_name, this);
    if (m_lock->acquire()) {
        connect(m_lock, &InstanceLock::activationRequested, this, &TXJustOne::bringToFront);
        return true;
    }
    // A copy is running (or the lock could not be taken, which counts the same).
    Q_EMIT AlreadyExist(this);
    if (SwitchToPrevious)
        m_lock->askHolderToActivate();
    if (Terminate) {
        if (NumlabApplication* app = NumlabApplication::instance())
            app->requestTerminate();
    }
    return false;
}

void TXJustOne::bringToFront()
{
    bringWindowToFront(stageTopLevel());
    Q_EMIT activated();
}

void bringWindowToFront(QWidget* window)
{
    if (!window)
        return;
    // Keep full screen when it was; only the minimised state goes.
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace numlab
