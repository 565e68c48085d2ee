#include "PicturesPexeso.h"

#include "ExerciseArt.h"
#include "Manifest.h"
#include "Pictures.h"
#include "Style.h"
#include "controls/ScreenFont.h"
#include "controls/SuperSubLabel.h"
#include "exercises/ex15/Exercise15.h"
#include "exercises/ex15/PexesoCard.h"

#include <QPainter>

namespace numlab::datapack::pexeso {

using namespace style;

namespace {

// The board as the game lays it out (the panel, the cards and their texts,
// the mark of an attempt): the game's own layout; the card texts red.
using ex15::CardSize;
using ex15::MarkRect;
using ex15::PanelRect;
const QColor CardInk(255, 0, 0);

// The board's colour, on which removed cards lie flat.
const QColor Board(40, 112, 172);

QImage named(const QString& relativeName)
{
    for (const ManifestEntry& e : manifest())
        if (e.relativeName.compare(relativeName, Qt::CaseInsensitive) == 0)
            return drawPicture(e);
    return QImage();
}

// A mark picture as the screen shows it: transparent, its ground keyed out.
QImage transparentMark(const QString& mark)
{
    QImage im = named(QStringLiteral("\\Bitmap\\Mat\\%1.bmp").arg(mark)).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = im.pixel(0, im.height() - 1);
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) == key)
                im.setPixel(x, y, qRgba(0, 0, 0, 0));
    return im;
}

// One line of a card's text as its label draws it: centred by the plain
// text at full size, "^" raising and "_" lowering the next character.
void drawCardLine(QPainter& p, const QRect& label, const QString& text)
{
    const QFont face = screenFont(ex15::CardFontPixels);
    const int h0 = -ex15::CardFontPixels;
    int x = label.x() + TSuperSubLabel::drawnExtent(text, face, label.width(), Qt::AlignHCenter).left;
    p.save();
    p.setPen(CardInk);
    for (const TSuperSubLabel::Glyph& g : TSuperSubLabel::glyphs(text)) {
        const TSuperSubLabel::ScriptMetrics m = TSuperSubLabel::scriptMetrics(g.script, h0);
        QFont f = face;
        f.setPixelSize(std::abs(m.height));
        p.setFont(f);
        const QFontMetrics fm(f);
        p.drawText(x, label.y() + m.offset + fm.ascent(), QString(g.character));
        x += fm.horizontalAdvance(QString(g.character));
    }
    p.restore();
}

QImage cardFace(int width, int height)
{
    QImage im = removedCardPicture(width, height);
    QPainter p(&im);
    ex15::paintCardFace(p, QSize(width, height));
    return im;
}

} // namespace

QImage boardPicture(int width, int height)
{
    // The cards of a 6 x 6 board reach from 2 to 392 both ways, so the
    // board is plain: cards lie on it edge to edge, and a removed card is
    // the same colour. Only the strip right of the cards has a frame, the
    // place where the mark of an attempt appears.
    QImage im = canvas(width, height, Board);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(mixed(Board, White, 0.25), 1));
    for (int x = 0; x < width; x += 13)
        for (int y = 0; y < height; y += 13)
            p.drawPoint(QPointF(x + 6.5, y + 6.5));
    const QRectF slot = QRectF(MarkRect).adjusted(-5, -5, 5, 5);
    p.setPen(QPen(mixed(Board, Sun, 0.6), 2, Qt::DashLine));
    p.setBrush(mixed(Board, White, 0.12));
    p.drawRoundedRect(slot, 9, 9);
    return im;
}

QImage cardBackPicture(int width, int height)
{
    // The game never paints a face-down card's texts; the busy pattern would
    // hide them anyway.
    QImage im = canvas(width, height, Board);
    QPainter p(&im);
    art::drawCardBack(p, QRectF(0, 0, width, height));
    return im;
}

QImage removedCardPicture(int width, int height)
{
    // Gone from the board: its colour, with only a faint outline where the
    // card lay.
    QImage im = canvas(width, height, Board);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(mixed(Board, White, 0.3), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 4.5, width - 9, height - 9), 7, 7);
    return im;
}

QImage boardPanel(int n, const std::vector<Card>& cards, const QString& mark)
{
    QImage panel = boardPicture(PanelRect.width(), PanelRect.height());
    QPainter p(&panel);
    const QImage back = cardBackPicture(CardSize, CardSize);
    const QImage removed = removedCardPicture(CardSize, CardSize);
    const QImage face = cardFace(CardSize, CardSize);
    for (int k = 1; k <= n * n; ++k) {
        if (k == ex15::centreCard(n))
            continue;
        const Card card = k < int(cards.size()) ? cards[size_t(k)] : Card();
        const QRect r = ex15::cardRect(k, n);
        switch (card.side) {
        case Card::Side::Down: p.drawImage(r.topLeft(), back); break;
        case Card::Side::Removed: p.drawImage(r.topLeft(), removed); break;
        case Card::Side::Up:
            p.drawImage(r.topLeft(), face);
            drawCardLine(p, ex15::topLabelRect(k, n), card.top);
            drawCardLine(p, ex15::bottomLabelRect(k, n), card.bottom);
            break;
        }
    }
    if (!mark.isEmpty())
        p.drawImage(MarkRect.topLeft(), transparentMark(mark));
    return panel;
}

QImage gameScreen(const QImage& panel)
{
    const QString m = QStringLiteral("\\Bitmap\\Mat\\");
    QImage screen = named(m + QStringLiteral("bckgrnd.bmp")).convertToFormat(QImage::Format_RGB32);
    QPainter p(&screen);
    const std::pair<const char*, QPoint> parts[] = {
        {"t_15.bmp", {6, 6}},   {"tt_pres.bmp", {6, 50}}, {"mnove.bmp", {364, 5}},
        {"mtab.bmp", {455, 5}}, {"mzpet.bmp", {546, 5}},
    };
    for (const auto& [name, at] : parts)
        p.drawImage(at, named(m + QString::fromLatin1(name)));
    p.drawImage(PanelRect.topLeft(), panel);
    return screen;
}

void drawScreenSample(QPainter& p, const QRectF& box)
{
    // A 4 x 4 game under way: a pair found, two cards turned and missed.
    std::vector<Card> cards(17);
    cards[2] = {Card::Side::Removed, {}, {}};
    cards[11] = {Card::Side::Removed, {}, {}};
    cards[6] = {Card::Side::Up, QStringLiteral("400"), QStringLiteral("+ 60")};
    cards[13] = {Card::Side::Up, QStringLiteral("="), QStringLiteral("406")};
    const QImage screen = gameScreen(boardPanel(4, cards, QStringLiteral("ko")));
    const QSizeF fitted = QSizeF(screen.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
                        fitted.width(), fitted.height());
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, screen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(target.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.restore();
}

void drawHelpExample(QPainter& p, const QRectF& box)
{
    // The 3 x 3 board of the game at its own size, its centre empty: a pair
    // already found, and two cards turned that belong together.
    std::vector<Card> cards(10);
    cards[1] = {Card::Side::Up, QStringLiteral("300"), QStringLiteral("+ 40")};
    cards[8] = {Card::Side::Up, QStringLiteral("="), QStringLiteral("340")};
    cards[3] = {Card::Side::Removed, {}, {}};
    cards[7] = {Card::Side::Removed, {}, {}};
    const QImage panel = boardPanel(3, cards);
    const QRect board = ex15::cardRect(1, 3).united(ex15::cardRect(9, 3)).adjusted(-6, -6, 6, 6);
    const qreal ratio = panel.devicePixelRatio();
    const QImage part = panel.copy(QRect(board.topLeft() * ratio, board.size() * ratio));
    const QSizeF partSize = part.deviceIndependentSize();
    const QPointF at(box.center().x() - partSize.width() / 2.0, box.top());
    p.drawImage(at, part);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(at, partSize).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.restore();
    const QImage ok = transparentMark(QStringLiteral("ok"));
    const qreal y = at.y() + partSize.height() + 10;
    p.drawImage(QPointF(box.left() + 4, y + 6), ok);
    drawParagraph(p, QRectF(box.left() + 44, y, box.width() - 44, box.bottom() - y),
                  QStringLiteral("300 + 40 a 340 patří k sobě, zmizí."), 16, Ink, false);
}

} // namespace numlab::datapack::pexeso
