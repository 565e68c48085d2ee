#include "Screen.h"

#include "../platform/Bitmaps.h"
#include "../platform/Stage.h"

#include <QPainter>

namespace numlab {

Screen::Screen(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(640, 480);
    if (auto* stage = parent ? qobject_cast<Stage*>(parent) : Stage::instance())
        stage->adopt(this);
}

void Screen::setBackgroundPicture(const QString& name)
{
    // A hidden screen only checks its picture; it loads it when shown.
    if (isVisible())
        m_background = loadBitmap(name);
    else {
        checkBitmap(name);
        m_background = QPixmap();
    }
    m_backgroundName = name;
    update();
}

const QPixmap& Screen::background() const
{
    if (m_background.isNull() && !m_backgroundName.isEmpty())
        m_background = loadBitmap(m_backgroundName);
    return m_background;
}

void Screen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    background();
}

void Screen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    letBackgroundGo();
}

void Screen::showScreen()
{
    // Every screen covers the whole stage: the ones below this one are not
    // seen until it goes, and load their backgrounds again when painted.
    // They let go first, so two are never held at once.
    if (QWidget* parent = parentWidget()) {
        for (QObject* sibling : parent->children()) {
            if (auto* below = qobject_cast<Screen*>(sibling); below && below != this)
                below->letBackgroundGo();
        }
    }
    if (Stage* stage = qobject_cast<Stage*>(parentWidget()))
        stage->showScreen(this);
    else {
        show();
        raise();
    }
    repaint();
}

void Screen::letBackgroundGo()
{
    if (!m_backgroundName.isEmpty())
        m_background = QPixmap();
}

void Screen::hideScreen()
{
    if (Stage* stage = qobject_cast<Stage*>(parentWidget()))
        stage->hideScreen(this);
    else
        hide();
}

void Screen::closeScreen()
{
    hideScreen();
    Q_EMIT closed();
    if (m_freeOnClose)
        deleteLater();
}

void Screen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
    if (const QPixmap& picture = background(); !picture.isNull())
        p.drawPixmap(0, 0, picture);
}

} // namespace numlab
