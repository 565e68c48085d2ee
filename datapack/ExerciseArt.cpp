/*
 * Draws the exercise pictures' recurring pieces: a space-separated token expression laid out left
 * to right, yellow sign cards, a number line, a brick pyramid, a table, a train and a card back.
 * tokenWidth and drawExpression share one way of classing tokens (tick, cross, answer box, sign
 * card, fraction, plain text). So expressionWidth predicts the width drawExpression returns, and a
 * caller can centre an expression before drawing it. Each function wraps its own pen, brush and
 * transform changes in save and restore.
 */
#include "ExerciseArt.h"
#include "base/Signs.h"

#include "Style.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace numlab::datapack::art {

using namespace style;

namespace {

// Tokens are typed with ASCII '-' and '*' and shown with the minus and times signs from
// base/Signs.h.
QString shown(QString token)
{
    token.replace(QLatin1Char('-'), signs::Minus);
    token.replace(QLatin1Char('*'), signs::Times);
    return token;
}

// "[...]" marks an answer box, with the answer between the brackets.
bool isBox(const QString& t)
{
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
}
// "{...}" marks a sign card, e.g. "{<}".
bool isSign(const QString& t)
{
    return t.startsWith(QLatin1Char('{')) && t.endsWith(QLatin1Char('}'));
}
// A slash in a token of three or more characters makes a plain fraction such as "3/4"; a boxed
// token with a slash is drawn as a boxed fraction instead.
bool isFraction(const QString& t)
{
    return t.size() >= 3 && t.contains(QLatin1Char('/')) && !isBox(t);
}

// Widths at pixel size px: ticks, crosses and sign cards 1.3 px; a box at least 2.4 px, or its
// text plus 0.8 px; a fraction its wider part plus 0.4 px. At px 20 the box "[7]" is max(48,
// advance of "7" + 16) = 48.
qreal tokenWidth(const QString& t, int px)
{
    QFontMetricsF fm(font(px, true));
    if (t == QLatin1String("ok") || t == QLatin1String("ko"))
        return px * 1.3;
    if (isBox(t))
        return std::max<qreal>(px * 2.4, fm.horizontalAdvance(shown(t.mid(1, t.size() - 2))) + px * 0.8);
    if (isSign(t))
        return px * 1.3;
    if (isFraction(t)) {
        const QStringList parts = t.split(QLatin1Char('/'));
        return std::max(fm.horizontalAdvance(parts.at(0)), fm.horizontalAdvance(parts.at(1))) + px * 0.4;
    }
    return fm.horizontalAdvance(shown(t));
}

} // namespace

// Adds a gap of 0.3 px between tokens and none after the last: at px 20, two sign cards give 26 +
// 6 + 26 = 58. Empty or all-space input gives 0.
qreal expressionWidth(const QString& tokens, int pixelSize)
{
    const QStringList list = tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qreal w = 0;
    const qreal gap = pixelSize * 0.3;
    for (const QString& t : list)
        w += tokenWidth(t, pixelSize) + gap;
    return list.isEmpty() ? 0 : w - gap;
}

qreal drawExpression(QPainter& p, const QPointF& leftMiddle, const QString& tokens, int pixelSize)
{
    const QStringList list = tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qreal gap = pixelSize * 0.3;
    qreal x = leftMiddle.x();
    const qreal y = leftMiddle.y();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const QString& t : list) {
        const qreal w = tokenWidth(t, pixelSize);
        // Each token's box is 1.5 px tall, centred vertically on y, and as wide as the token.
        const QRectF box(x, y - pixelSize * 0.75, w, pixelSize * 1.5);
        if (t == QLatin1String("ok")) {
            drawTick(p, box.adjusted(0, 2, 0, -2), Right, pixelSize * 0.22);
        } else if (t == QLatin1String("ko")) {
            drawCross(p, box, Wrong, pixelSize * 0.22);
        } else if (isBox(t) && t.contains(QLatin1Char('/'))) {
            // A fraction typed into two boxes over a bar.
            const QStringList parts = t.mid(1, t.size() - 2).split(QLatin1Char('/'));
            // Each box is 1.2 px tall; the numerator ends 2 pixels above y and the denominator
            // starts 3 below, with the bar between at y + 0.5.
            const qreal bh = pixelSize * 1.2;
            drawAnswer(p, QRectF(x, y - bh - 2, w, bh), shown(parts.at(0)), pixelSize);
            drawAnswer(p, QRectF(x, y + 3, w, bh), shown(parts.at(1)), pixelSize);
            // The bar is at least 1.5 pixels thick, and thicker at large sizes (px / 10).
            p.setPen(QPen(Ink, std::max(1.5, pixelSize / 10.0)));
            p.drawLine(QPointF(x, y + 0.5), QPointF(x + w, y + 0.5));
        } else if (isBox(t)) {
            drawAnswer(p, box, shown(t.mid(1, t.size() - 2)), pixelSize);
        } else if (isSign(t)) {
            drawSignCard(p, box.adjusted(0, -pixelSize * 0.1, 0, pixelSize * 0.1), t.mid(1, t.size() - 2));
        } else if (isFraction(t)) {
            const QStringList parts = t.split(QLatin1Char('/'));
            // A plain fraction is centred on its token's box rather than starting at its left
            // edge.
            drawFraction(p, box.center().x(), y, shown(parts.at(0)), shown(parts.at(1)), pixelSize);
        } else {
            p.setFont(font(pixelSize, true));
            p.setPen(Ink);
            p.drawText(box, Qt::AlignCenter, shown(t));
        }
        x += w + gap;
    }
    p.restore();
    // Returns the width used, which is the total expressionWidth computes for the same tokens.
    return x - gap - leftMiddle.x();
}

void drawSignCard(QPainter& p, const QRectF& rect, const QString& sign)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, QColor(255, 236, 150));
    g.setColorAt(1, QColor(250, 196, 70));
    p.setBrush(g);
    p.setPen(QPen(Outline, 1.5));
    // The corner radius is a quarter of the card's shorter side.
    const qreal r = std::min(rect.width(), rect.height()) * 0.25;
    p.drawRoundedRect(rect.adjusted(1, 1, -1, -1), r, r);
    p.restore();
    // The sign is drawn after restore, sized to 70 % of the card's height.
    drawFittedText(p, rect.adjusted(1, 1, -1, -1), shown(sign), static_cast<int>(rect.height() * 0.7), Ink);
}

void drawNumberLine(QPainter& p, const QRectF& rect, int places, const QStringList& labels, int arrowAt)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The axis runs from 6 pixels in on the left to 14 in on the right, so the arrowhead's tip at
    // right + 14 meets the rect's right edge.
    const qreal left = rect.left() + 6, right = rect.right() - 14;
    const qreal y = rect.top() + rect.height() * 0.5;
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(left - 4, y), QPointF(right + 10, y));
    QPolygonF head;
    head << QPointF(right + 14, y) << QPointF(right + 6, y - 4) << QPointF(right + 6, y + 4);
    p.setBrush(Ink);
    p.drawPolygon(head);
    // Ticks are spaced evenly; with one place the step is zero, so every tick and label sits at
    // left.
    const qreal step = places > 1 ? (right - left) / (places - 1) : 0;
    for (int i = 0; i < places; ++i) {
        const qreal x = left + step * i;
        // The two ends are major ticks, and so is the middle one when the count is odd and at
        // least three: with 11 places, ticks 0, 5 and 10 are major.
        const bool major = i == 0 || i == places - 1 || (places > 2 && i == (places - 1) / 2 && (places % 2) == 1);
        p.setPen(QPen(Ink, major ? 2 : 1.2));
        p.drawLine(QPointF(x, y - (major ? 7 : 4)), QPointF(x, y + (major ? 7 : 4)));
    }
    const int px = static_cast<int>(std::max<qreal>(9, rect.height() * 0.24));
    p.setFont(font(px, true));
    p.setPen(Ink);
    // Labels name at most three ticks (first, middle, last), and empty labels are skipped. With an
    // even count the middle label goes at (places - 1) / 2, left of centre: tick 4 of 10.
    const int idx[] = {0, (places - 1) / 2, places - 1};
    for (int k = 0; k < 3 && k < labels.size(); ++k) {
        if (labels.at(k).isEmpty())
            continue;
        const qreal x = left + step * idx[k];
        p.drawText(QRectF(x - 30, y - 8 - px * 1.4, 60, px * 1.4), Qt::AlignHCenter | Qt::AlignBottom,
                   shown(labels.at(k)));
    }
    // A negative arrowAt draws no arrow; otherwise the arrow rises from near the rect's bottom to
    // 3 pixels under the axis at that tick.
    if (arrowAt >= 0) {
        const qreal x = left + step * arrowAt;
        drawArrow(p, QPointF(x, y + rect.height() * 0.46), QPointF(x, y + 3), std::max<qreal>(4, rect.height() * 0.1),
                  Wrong, Outline);
    }
    p.restore();
}

void drawPyramid(QPainter& p, const QRectF& area, const QStringList& cells)
{
    // Four levels of 4, 3, 2 and 1 bricks, each a quarter of the area wide and tall, with each
    // level shifted half a brick in. Cells are read bottom row first, left to right, so the top
    // brick is cells[9].
    const qreal bw = area.width() / 4.0;
    const qreal bh = area.height() / 4.0;
    // The text size is the smaller of half a brick's height and 0.32 of its width.
    const int px = static_cast<int>(std::min(bh * 0.5, bw * 0.32));
    int index = 0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int level = 0; level < 4; ++level) {
        const int count = 4 - level;
        const qreal y = area.bottom() - bh * (level + 1);
        const qreal x0 = area.left() + bw * level / 2.0;
        for (int i = 0; i < count; ++i, ++index) {
            const QRectF brick(x0 + bw * i + 1, y + 1, bw - 2, bh - 2);
            // Missing cells give empty bricks; a boxed cell gets a paler brick with an answer box
            // inside.
            const QString text = index < cells.size() ? cells.at(index) : QString();
            if (isBox(text)) {
                p.setPen(QPen(QColor(170, 90, 40), 1.5));
                p.setBrush(QColor(255, 226, 190));
                p.drawRect(brick);
                drawAnswer(p, brick.adjusted(bw * 0.15, bh * 0.18, -bw * 0.15, -bh * 0.18),
                           shown(text.mid(1, text.size() - 2)), px);
            } else {
                p.setPen(QPen(QColor(170, 90, 40), 1.5));
                p.setBrush(QColor(236, 150, 100));
                p.drawRect(brick);
                drawFittedText(p, brick, shown(text), px, Ink);
            }
        }
    }
    p.restore();
}

void drawGrid(QPainter& p, const QRectF& area, int rows, int columns, const QStringList& cells, bool headings)
{
    // Cells are read row by row, cells[r * columns + c]; with headings, the first row and the
    // first column are shaded blue.
    const qreal cw = area.width() / columns;
    const qreal ch = area.height() / rows;
    // The text size is the smaller of 0.55 of the cell height and 0.4 of its width; missing cells
    // stay blank.
    const int px = static_cast<int>(std::min(ch * 0.55, cw * 0.4));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(area.left() + cw * c, area.top() + ch * r, cw, ch);
            const bool heading = headings && (r == 0 || c == 0);
            p.setPen(QPen(Outline, 1.2));
            p.setBrush(heading ? QColor(200, 226, 250) : White);
            p.drawRect(cell);
            const QString text = r * columns + c < cells.size() ? cells.at(r * columns + c) : QString();
            if (isBox(text))
                drawAnswer(p, cell.adjusted(3, 3, -3, -3), shown(text.mid(1, text.size() - 2)), px);
            else
                drawFittedText(p, cell.adjusted(1, 1, -1, -1), shown(text), px, Ink);
        }
    }
    p.restore();
}

void drawLocomotive(QPainter& p, const QRectF& rect, bool facingRight)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Facing left mirrors the drawing about the rect's vertical centre line (x becomes 2 * centre
    // - x), so the engine stays inside rect.
    if (!facingRight) {
        p.translate(rect.center().x() * 2, 0);
        p.scale(-1, 1);
    }
    const qreal w = rect.width(), h = rect.height();
    const qreal x = rect.left(), y = rect.top();
    p.setPen(QPen(Outline, 2));
    // Cab at the back, boiler to the front, chimney.
    p.setBrush(QColor(226, 60, 60));
    p.drawRoundedRect(QRectF(x + w * 0.05, y + h * 0.12, w * 0.36, h * 0.6), 4, 4);
    p.setBrush(QColor(160, 220, 255));
    p.drawRect(QRectF(x + w * 0.11, y + h * 0.2, w * 0.24, h * 0.2));
    p.setBrush(QColor(60, 140, 220));
    p.drawRoundedRect(QRectF(x + w * 0.38, y + h * 0.38, w * 0.56, h * 0.34), 6, 6);
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(x + w * 0.76, y + h * 0.16, w * 0.1, h * 0.23));
    p.setBrush(Sun);
    p.drawRect(QRectF(x + w * 0.02, y + h * 0.06, w * 0.42, h * 0.08));
    // Wheels.
    p.setBrush(QColor(50, 50, 60));
    const qreal r = h * 0.12;
    // Three wheels sit at 18, 50 and 80 % of the width, each with a radius of 12 % of the height.
    for (qreal cx : {0.18, 0.5, 0.8})
        p.drawEllipse(QPointF(x + w * cx, y + h * 0.82), r, r);
    p.restore();
}

void drawWagon(QPainter& p, const QRectF& rect, const QString& text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = rect.width(), h = rect.height();
    const QRectF body(rect.left() + w * 0.06, rect.top() + h * 0.08, w * 0.88, h * 0.66);
    p.setPen(QPen(Outline, 2));
    p.setBrush(QColor(120, 200, 90));
    p.drawRoundedRect(body, 5, 5);
    p.setBrush(QColor(50, 50, 60));
    const qreal r = h * 0.12;
    p.drawEllipse(QPointF(rect.left() + w * 0.26, rect.top() + h * 0.84), r, r);
    p.drawEllipse(QPointF(rect.left() + w * 0.74, rect.top() + h * 0.84), r, r);
    p.setPen(QPen(Outline, 2));
    // Short couplers stick out at both ends, so wagons drawn side by side look joined.
    p.drawLine(QPointF(rect.left(), rect.top() + h * 0.6), QPointF(rect.left() + w * 0.06, rect.top() + h * 0.6));
    p.drawLine(QPointF(rect.right() - w * 0.06, rect.top() + h * 0.6), QPointF(rect.right(), rect.top() + h * 0.6));
    p.restore();
    // The text goes on after restore, on top of the body: a boxed text becomes an answer box, any
    // other text a white window with the text fitted at 70 % of its height.
    if (!text.isEmpty()) {
        const QRectF window = body.adjusted(w * 0.12, h * 0.12, -w * 0.12, -h * 0.12);
        if (isBox(text)) {
            drawAnswer(p, window, shown(text.mid(1, text.size() - 2)), static_cast<int>(window.height() * 0.7));
        } else {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(White);
            p.drawRoundedRect(window, 3, 3);
            p.restore();
            drawFittedText(p, window, shown(text), static_cast<int>(window.height() * 0.7), Ink);
        }
    }
}

void drawCardBack(QPainter& p, const QRectF& rect)
{
    // A rounded card with a white rim, a dense violet crosshatch and a gold
    // star: plainly the back of a card.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = rect.adjusted(1.5, 1.5, -1.5, -1.5);
    // The white rim is 6 % of the card's width, and never under 2 pixels.
    const qreal rim = std::max<qreal>(2, card.width() * 0.06);
    p.setPen(QPen(Outline, 2));
    p.setBrush(White);
    p.drawRoundedRect(card, card.width() * 0.12, card.width() * 0.12);
    const QRectF inner = card.adjusted(rim, rim, -rim, -rim);
    QPainterPath clip;
    clip.addRoundedRect(inner, inner.width() * 0.08, inner.width() * 0.08);
    p.setClipPath(clip);
    p.fillRect(inner, QColor(58, 42, 120));
    p.setPen(QPen(QColor(34, 22, 80), std::max<qreal>(1, card.width() * 0.03)));
    const qreal step = std::max<qreal>(3, card.width() * 0.11);
    // Each pass draws one rising and one falling line, each crossing the rect's full height over
    // an equal width, so they run at 45 degrees. Starting d at minus the height lets lines
    // entering from the left fill the corners, and the clip keeps them inside the rounded inner
    // panel.
    for (qreal d = -rect.height(); d < rect.width() + rect.height(); d += step) {
        p.drawLine(QPointF(rect.left() + d, rect.bottom()), QPointF(rect.left() + d + rect.height(), rect.top()));
        p.drawLine(QPointF(rect.left() + d, rect.top()), QPointF(rect.left() + d + rect.height(), rect.bottom()));
    }
    // Clipping is turned off so the star can overlap the rim.
    p.setClipping(false);
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(Sun);
    const QPointF c = card.center();
    const qreal r = std::min(card.width(), card.height()) * 0.25;
    QPolygonF star;
    // Ten points alternate between the outer radius and 0.45 of it, 36 degrees apart and starting
    // straight up, which makes a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = i % 2 == 0 ? r : r * 0.45;
        star << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    }
    p.drawPolygon(star);
    p.restore();
}

} // namespace numlab::datapack::art
