#include "Screen.h"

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

void Screen::showScreen()
{
    if (Stage* stage = qobject_cast<Stage*>(parentWidget()))
        stage->showScreen(this);
    else {
        show();
        raise();
    }
    repaint();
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
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
}

} // namespace numlab
