/*
 * Implements the picture controls. PictureControl paints its pixmap at the top-left corner and
 * turns a left press followed by a left release inside the control into clicked(). It also reduces
 * repeated Enter and Leave events to one pointerEntered/pointerLeft pair per visit.
 * TTarvoImage2Btn overrides that pair to play its enter or leave frames before emitting the
 * signals, and the feedback functions give the sounds and cursors that screens use on hover and
 * click.
 */
#include "Pictures.h"

#include "../platform/Bitmaps.h"
#include "base/Clock.h"
#include "../platform/Cursors.h"
#include "common/Shared.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace numlab {

PictureControl::PictureControl(QWidget* parent, const QString& objectName) : QWidget(parent)
{
    if (!objectName.isEmpty())
        setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover, false);
}

void PictureControl::setPicture(const QPixmap& picture)
{
    // Keying happens when the picture is set, so m_picture already carries the mask. Turning
    // transparency off later leaves that mask in place.
    m_picture = m_transparent ? colourKeyed(picture) : picture;
    update();
}

void PictureControl::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    if (transparent)
        setPicture(m_picture);
}

QPixmap colourKeyed(const QPixmap& picture)
{
    if (picture.isNull())
        return picture;
    const QImage image = picture.toImage();
    // The key colour is taken from the bottom-left pixel of this picture, so each picture may use
    // its own background colour.
    const QColor key = image.pixelColor(0, image.height() - 1);
    QPixmap out = picture;
    out.setMask(QBitmap::fromImage(image.createMaskFromColor(key.rgb(), Qt::MaskInColor)));
    return out;
}

void PictureControl::loadPicture(const QString& relativeName)
{
    setPicture(loadBitmap(DataDir + relativeName));
}

void PictureControl::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms a click; a press with any other button disarms one.
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // A press inside that is dragged out and released outside gives no click.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press of a double click is no new click: a quick double
    // click on a button acts once, as a single click does.
    m_pressed = false;
}

bool PictureControl::event(QEvent* event)
{
    // Enter and leave are reported for disabled pictures too. The window
    // system may repeat an enter (a window shown under the pointer); only the
    // first one of a visit counts.
    if (event->type() == QEvent::Enter) {
        if (!m_inside) {
            m_inside = true;
            pointerEntered();
        }
        // Both events are consumed here, so QWidget::event never sees them.
        return true;
    }
    if (event->type() == QEvent::Leave) {
        if (m_inside) {
            m_inside = false;
            pointerLeft();
        }
        return true;
    }
    return QWidget::event(event);
}

void PictureControl::pointerEntered()
{
    Q_EMIT mouseEnter();
}

void PictureControl::pointerLeft()
{
    Q_EMIT mouseLeave();
}

TTarvoImage2Btn::TTarvoImage2Btn(QWidget* parent, const QString& objectName)
    : PictureControl(parent, objectName), m_onObr(std::make_shared<ImageList>()),
      m_outObr(std::make_shared<ImageList>())
{
}

void TTarvoImage2Btn::loadPlainAndHighlight(const QString& plainRelativeName)
{
    // Each list takes its own picture's size as the frame size, so add stores the whole picture as
    // a single frame.
    const QPixmap plain = loadBitmap(DataDir + plainRelativeName);
    const QPixmap lit = loadBitmap(DataDir + highlightName(plainRelativeName));
    const QSize litSize = lit.deviceIndependentSize().toSize();
    const QSize plainSize = plain.deviceIndependentSize().toSize();
    m_onObr = std::make_shared<ImageList>(litSize.width(), litSize.height());
    m_onObr->add(lit);
    m_outObr = std::make_shared<ImageList>(plainSize.width(), plainSize.height());
    m_outObr->add(plain);
    setPicture(plain);
}

void TTarvoImage2Btn::playSequence(const ImageList& frames)
{
    // At most 256 frames, as the frame index is counted in a byte.
    const int count = std::min(frames.count(), 256);
    // Each frame is painted and shown at once, then followed by a wait of m_prodleva. The whole
    // sequence runs before the caller emits its signal: 3 frames at 50 ms delay mouseEnter by
    // about 150 ms.
    for (int i = 0; i < count; ++i) {
        setPicture(frames.frame(i));
        repaint();
        QApplication::processEvents();
        clock().sleep(m_prodleva);
    }
}

void TTarvoImage2Btn::pointerEntered()
{
    // Disabled buttons play no frames but still emit the signal.
    if (isEnabled() && m_onObr)
        playSequence(*m_onObr);
    Q_EMIT mouseEnter();
}

void TTarvoImage2Btn::pointerLeft()
{
    if (isEnabled() && m_outObr)
        playSequence(*m_outObr);
    Q_EMIT mouseLeave();
}

QString highlightName(const QString& plainName)
{
    // The last dot is used, so "a.b.bmp" gives "a.bh.bmp"; a name without a dot gets "h" at its
    // end.
    const qsizetype dot = plainName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return plainName + QLatin1Char('h');
    return plainName.left(dot) + QLatin1Char('h') + plainName.mid(dot);
}

namespace feedback {

void enterClickable(const QWidget* picture)
{
    // A null or disabled picture gets neither sound nor hand cursor.
    if (picture && picture->isEnabled()) {
        playEnter();
        setScreenCursor(ScreenCursor::Hand);
    }
}

void enterHelp()
{
    playEnter();
    setScreenCursor(ScreenCursor::Help);
}

void leave()
{
    setScreenCursor(ScreenCursor::Pointer);
}

void leaveIfEnabled(const QWidget* picture)
{
    if (picture && picture->isEnabled())
        setScreenCursor(ScreenCursor::Pointer);
}

void click()
{
    playClick();
}

} // namespace feedback

} // namespace numlab
