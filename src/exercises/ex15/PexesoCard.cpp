/*
 * Loads the pictures a card can show and shows one memory-game card in the state the game gives
 * it. Each press of a mouse button, each press of a double click, and Enter or Space on an enabled
 * card emits turned with the card number held in its tag. CardPictures::load must run first so
 * that showState has pictures to set. The face is painted onto a copy of the removed-card picture,
 * so the face matches that picture's size.
 */
#include "PexesoCard.h"

#include "platform/Bitmaps.h"
#include "common/Shared.h"

#include <QMouseEvent>
#include <QPainter>

namespace numlab::ex15 {

void paintCardFace(QPainter& painter, const QSize& size)
{
    // save and restore leave the caller's pen, brush and render hints as they were, so help and
    // sample pictures can call this inside their own painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(250, 196, 70), 3));
    painter.setBrush(QColor(255, 252, 240));
    // The rectangle is inset by 2.5 pixels so the 3-pixel rim stays inside the card: on a 65 x 65
    // card it runs from 2.5 to 62.5, and the stroke covers 1 to 64.
    painter.drawRoundedRect(QRectF(2.5, 2.5, size.width() - 5, size.height() - 5), 7, 7);
    painter.restore();
}

CardPictures CardPictures::load()
{
    CardPictures pictures;
    pictures.back = loadBitmap(DataDir + QStringLiteral("\\Bitmap\\Mat\\pexeso.bmp"));
    pictures.removed = loadBitmap(DataDir + QStringLiteral("\\Bitmap\\Mat\\pexesoz.bmp"));
    // The face lies on the removed card's picture, so its corners match the
    // board.
    pictures.face = pictures.removed.copy();
    // With the ratio set, deviceIndependentSize gives the card in logical pixels, which is the
    // size paintCardFace draws to.
    pictures.face.setDevicePixelRatio(pictures.removed.devicePixelRatio());
    QPainter painter(&pictures.face);
    paintCardFace(painter, pictures.face.deviceIndependentSize().toSize());
    return pictures;
}

TMujPexesoImage::TMujPexesoImage(QWidget* parent, int cardNumber)
    : PictureControl(parent, QStringLiteral("Card%1").arg(cardNumber))
{
    setTag(cardNumber);
    resize(CardSize, CardSize);
    setKeyboardReachable(true);
}

void TMujPexesoImage::activateByKey()
{
    if (isEnabled())
        Q_EMIT turned(tag());
}

void TMujPexesoImage::showState(CardState state, const CardPictures& pictures)
{
    m_state = state;
    switch (state) {
    case CardState::Down: setPicture(pictures.back); break;
    case CardState::Up: setPicture(pictures.face); break;
    case CardState::Removed: setPicture(pictures.removed); break;
    // The centre card keeps whatever picture it had, because it is hidden just below.
    case CardState::Centre: break;
    }
    setVisible(state != CardState::Centre);
}

void TMujPexesoImage::mousePressEvent(QMouseEvent* event)
{
    // The event is accepted, so it does not go on to the panel beneath the card.
    event->accept();
    if (isEnabled())
        Q_EMIT turned(tag());
}

void TMujPexesoImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void TMujPexesoImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives as a double click: it is a
    // press like any other.
    mousePressEvent(event);
}

} // namespace numlab::ex15
