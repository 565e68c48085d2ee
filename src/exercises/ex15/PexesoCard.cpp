#include "PexesoCard.h"

#include "platform/Bitmaps.h"
#include "shell/Shared.h"

#include <QMouseEvent>
#include <QPainter>

namespace numlab::ex15 {

namespace {

// The face of a turned card: a light card with a coloured rim, on the
// removed card's picture so that its corners match the board.
QPixmap cardFace(const QPixmap& under)
{
    QPixmap face = under.copy();
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(250, 196, 70), 3));
    p.setBrush(QColor(255, 252, 240));
    p.drawRoundedRect(QRectF(2.5, 2.5, face.width() - 5, face.height() - 5), 7, 7);
    return face;
}

} // namespace

CardPictures CardPictures::load()
{
    CardPictures pictures;
    pictures.back = loadBitmap(DataDir + QStringLiteral("\\Bitmap\\Mat\\pexeso.bmp"));
    pictures.removed = loadBitmap(DataDir + QStringLiteral("\\Bitmap\\Mat\\pexesoz.bmp"));
    pictures.face = cardFace(pictures.removed);
    return pictures;
}

TMujPexesoImage::TMujPexesoImage(QWidget* parent, int cardNumber)
    : PictureControl(parent, QStringLiteral("Card%1").arg(cardNumber))
{
    setTag(cardNumber);
    resize(CardSize, CardSize);
}

void TMujPexesoImage::showState(CardState state, const CardPictures& pictures)
{
    m_state = state;
    switch (state) {
    case CardState::Down: setPicture(pictures.back); break;
    case CardState::Up: setPicture(pictures.face); break;
    case CardState::Removed: setPicture(pictures.removed); break;
    case CardState::Centre: break;
    }
    setVisible(state != CardState::Centre);
}

void TMujPexesoImage::mousePressEvent(QMouseEvent* event)
{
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
