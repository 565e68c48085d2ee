/*
 * Holds the shared drawing kit used to render screens and button images: colours, fonts, canvases,
 * fitted and outlined text, buttons, icons, paper, arrows and marks, plus a bitmap writer and a
 * small pseudo-random generator. A process-wide drawing scale, changed only through the scoped
 * DrawingScale object, makes canvas allocate images at that multiple while every drawer keeps
 * working in logical coordinates through the device pixel ratio. Text sizes come from fittedSize,
 * which shrinks the font until the text fits its box, and font caps sizes so the pixels come out
 * the same on every run. Buttons are layered: drawButtonBody paints the body and returns the inner
 * area where the label or icon goes.
 */
#include "Style.h"

#include "base/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>

namespace numlab::datapack::style {

// Categories 1 to 5 have their own top and bottom gradient pair; any other value, 6 included,
// falls to the coral pair.
Tint categoryTint(int category)
{
    switch (category) {
    case 1: return {QColor(255, 214, 92), QColor(242, 160, 40)};   // sunny orange
    case 2: return {QColor(150, 226, 110), QColor(70, 170, 60)};   // leaf green
    case 3: return {QColor(255, 170, 200), QColor(226, 90, 140)};  // raspberry
    case 4: return {QColor(200, 170, 255), QColor(140, 100, 220)}; // violet
    case 5: return {QColor(130, 230, 220), QColor(40, 170, 170)};  // turquoise
    default: return {QColor(255, 170, 140), QColor(230, 100, 70)}; // coral
    }
}

// Linear blend per channel, rounded to nearest: t = 0 gives a, t = 1 gives b. Red 255 toward 100
// at t = 0.4 gives lround(255 - 62) = 193. Alpha is not carried, so the result is always opaque.
QColor mixed(const QColor& a, const QColor& b, qreal t)
{
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

// A request for 80 pixels yields a 60-pixel font; callers that measure and draw through this
// function get the same capped size both times.
QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Glyphs above 64 pixels are drawn as outlines, which can come out
    // differently on the first use of a font; below, they come from the
    // glyph cache and every run draws the same pixels.
    f.setPixelSize(std::clamp(pixelSize, 6, 60));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {
// Read by canvas through drawingScale; only DrawingScale writes it.
int g_drawingScale = 1;
} // namespace

int drawingScale()
{
    return g_drawingScale;
}

// Keeps the old value so scopes nest and unwind in order; a scale below 1 is raised to 1.
DrawingScale::DrawingScale(int scale) : m_previous(g_drawingScale)
{
    g_drawingScale = std::max(1, scale);
}

// Restores the scale that was in force when this object was made.
DrawingScale::~DrawingScale()
{
    g_drawingScale = m_previous;
}

// Width and height are logical: at scale 2, canvas(300, 53) holds 600 x 106 pixels with ratio 2,
// so painters still draw in 300 x 53 units. RGB32 keeps no alpha, so transparent fills come out
// opaque.
QImage canvas(int width, int height, const QColor& fill)
{
    const int scale = drawingScale();
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

// Physical size divided by the device pixel ratio, e.g. 600 x 106 at ratio 2 gives 300 x 53.
QSize pictureSize(const QImage& image)
{
    return image.deviceIndependentSize().toSize();
}

// rect is in the screen's logical units; the result is a fresh canvas at the current drawing
// scale.
QImage crop(const QImage& screen, const QRect& rect)
{
    QImage out = canvas(rect.width(), rect.height());
    QPainter p(&out);
    // The source rectangle counts the screen's own pixels.
    const qreal ratio = screen.devicePixelRatio();
    p.drawImage(QPointF(0, 0), screen,
                QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio));
    return out;
}

namespace {
// Word wrap unless a single line is asked for.
int wrapped(int flags)
{
    return (flags & Qt::TextSingleLine) ? flags : flags | Qt::TextWordWrap;
}
} // namespace

// Tries sizes from maxPixelSize downward and stops at the first whose wrapped bounding box fits
// both dimensions. If none fits, the loop ends at 7; a maxPixelSize of 7 or less is returned
// unchanged without measuring. Above 60 the first try measures a 60-pixel font, so a large value
// may come back as is and is capped again when drawn.
int fittedSize(const QRectF& rect, const QString& text, int maxPixelSize, bool bold, int flags)
{
    int size = maxPixelSize;
    for (; size > 7; --size) {
        QFontMetricsF fm(font(size, bold));
        const QRectF need = fm.boundingRect(rect, wrapped(flags), text);
        if (need.width() <= rect.width() && need.height() <= rect.height())
            break;
    }
    return size;
}

// Measures and draws with the same flags and font, so the chosen size matches what lands on the
// image; the painter's font and pen are restored afterwards.
void drawFittedText(QPainter& p, const QRectF& rect, const QString& text, int maxPixelSize, const QColor& colour,
                    bool bold, int flags)
{
    p.save();
    p.setFont(font(fittedSize(rect, text, maxPixelSize, bold, flags), bold));
    p.setPen(colour);
    p.drawText(rect, wrapped(flags), text);
    p.restore();
}

namespace {

// Text with an outline: the text drawn in the outline colour at offsets
// around a circle, then in its own colour on top. (Glyph outlines taken as
// paths can differ between the first and later uses of a font, which would
// make the pack differ from run to run; drawn glyphs do not.)
void drawTextWithOutline(QPainter& p, const QRectF& rect, int flags, const QString& text, const QFont& f,
                         const QColor& fill, const QColor& outline, qreal width)
{
    p.save();
    p.setFont(f);
    p.setPen(outline);
    // Sixteen copies at 22.5-degree steps around a circle of radius width make the outline.
    const int steps = 16;
    for (int i = 0; i < steps; ++i) {
        const qreal a = 2 * M_PI * i / steps;
        p.drawText(rect.translated(width * std::cos(a), width * std::sin(a)), flags, text);
    }
    p.setPen(fill);
    p.drawText(rect, flags, text);
    p.restore();
}

} // namespace

void drawOutlinedText(QPainter& p, const QRectF& rect, const QString& text, int maxPixelSize, const QColor& fill,
                      const QColor& outline, int flags)
{
    // The 2-pixel inset keeps the outline copies inside rect; outline width grows with the text,
    // at least 1.5, e.g. 24 pixels gives 2.
    const QRectF inner = rect.adjusted(2, 2, -2, -2);
    const int size = fittedSize(inner, text, maxPixelSize, true, flags);
    drawTextWithOutline(p, inner, wrapped(flags), text, font(size, true), fill, outline, std::max(1.5, size / 12.0));
}

// No fitting is done: the text keeps pixelSize and wraps inside rect. The returned value is the
// height the wrapped lines took, not the height of rect.
qreal drawParagraph(QPainter& p, const QRectF& rect, const QString& text, int pixelSize, const QColor& colour,
                    bool bold)
{
    p.save();
    p.setFont(font(pixelSize, bold));
    p.setPen(colour);
    QRectF used;
    p.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    p.restore();
    return used.height();
}

QColor buttonInk(Look look)
{
    return look == Look::Disabled ? QColor(120, 120, 128) : Ink;
}

// Paints the body 3 pixels inside rect, leaving room for glow and shadow, and returns the label
// area a further 4 pixels in horizontally and 2 vertically. The corner radius is 28% of the
// shorter side, about 14.8 for a 53-pixel-high button.
QRectF drawButtonBody(QPainter& p, const QRectF& rect, Look look, const Tint& tint)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = std::min(rect.height(), rect.width()) * 0.28;
    QColor t = tint.top, b = tint.bottom;
    if (look == Look::Highlighted) {
        // Highlighted lightens both stops: the top toward white, the bottom toward the top colour.
        t = mixed(tint.top, White, 0.4);
        b = mixed(tint.top, tint.bottom, 0.4);
        // A warm glow around the button.
        p.setPen(Qt::NoPen);
        // Three nested rounded rectangles from the full rect inward by 0, 1 and 2 pixels, with
        // alpha 60, 120 and 180, so the glow is strongest next to the body.
        for (int i = 3; i >= 1; --i) {
            p.setBrush(QColor(255, 240, 120, 60 + 60 * (3 - i)));
            p.drawRoundedRect(rect.adjusted(3 - i, 3 - i, i - 3, i - 3), radius + i, radius + i);
        }
    } else if (look == Look::Disabled) {
        t = Disabled.lighter(118);
        b = Disabled;
    }
    const QRectF body = rect.adjusted(3, 3, -3, -3);
    // A soft shadow under the body.
    if (look != Look::Highlighted) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawRoundedRect(body.translated(1.5, 2), radius, radius);
    }
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, t);
    g.setColorAt(1, b);
    p.setBrush(g);
    p.setPen(QPen(look == Look::Disabled ? Disabled.darker(150) : Outline, look == Look::Highlighted ? 2.8 : 2.2));
    p.drawRoundedRect(body, radius, radius);
    // A soft shine on the upper half.
    QPainterPath shine;
    // The shine is inset by up to 4 pixels, less on short bodies, and stops at the body's vertical
    // middle.
    const qreal inset = std::min<qreal>(4, body.height() / 6);
    shine.addRoundedRect(body.adjusted(inset + 1, inset * 0.6, -inset - 1, -body.height() / 2), radius * 0.6,
                         radius * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, look == Look::Disabled ? 40 : 80));
    p.drawPath(shine);
    p.restore();
    return body.adjusted(4, 2, -4, -2);
}

void drawButton(QPainter& p, const QRectF& rect, const QString& label, Look look, const Tint& tint)
{
    const QRectF inner = drawButtonBody(p, rect, look, tint);
    // The label starts at 80% of the inner height, never below 10, and shrinks until it fits on
    // one line.
    drawFittedText(p, inner, label, static_cast<int>(std::max<qreal>(10, inner.height() * 0.8)), buttonInk(look),
                   true, Qt::AlignCenter | Qt::TextSingleLine);
}

QImage buttonImage(int width, int height, const QString& label, Look look, const Tint& tint)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    drawButton(p, QRectF(0, 0, width, height), label, look, tint);
    return image;
}

void drawIcon(QPainter& p, const QRectF& box, Icon icon, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Each icon is drawn in the centred square of the shorter side, and its strokes scale with it,
    // the main pen being 16% of that side.
    const qreal s = std::min(box.width(), box.height());
    const QRectF b(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    const qreal w = s * 0.16;
    QPen pen(colour, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (icon) {
    case Icon::Back: {
        // A curved arrow turning back to the left.
        QPainterPath arc;
        arc.moveTo(b.left() + s * 0.3, b.top() + s * 0.35);
        arc.lineTo(b.left() + s * 0.62, b.top() + s * 0.35);
        arc.cubicTo(b.left() + s * 0.95, b.top() + s * 0.35, b.left() + s * 0.95, b.top() + s * 0.85,
                    b.left() + s * 0.62, b.top() + s * 0.85);
        arc.lineTo(b.left() + s * 0.4, b.top() + s * 0.85);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        QPolygonF head;
        head << QPointF(b.left() + s * 0.06, b.top() + s * 0.35) << QPointF(b.left() + s * 0.36, b.top() + s * 0.1)
             << QPointF(b.left() + s * 0.36, b.top() + s * 0.6);
        p.setPen(QPen(colour, w * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPolygon(head);
        break;
    }
    case Icon::Table: {
        // A small table sheet with rows and a star.
        const QRectF sheet = b.adjusted(s * 0.1, s * 0.08, -s * 0.1, -s * 0.08);
        p.setPen(QPen(colour, w * 0.5));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(sheet, s * 0.06, s * 0.06);
        for (int i = 1; i <= 3; ++i) {
            const qreal y = sheet.top() + sheet.height() * i / 4.0;
            p.drawLine(QPointF(sheet.left() + s * 0.08, y), QPointF(sheet.right() - s * 0.08, y));
        }
        p.drawLine(QPointF(sheet.left() + sheet.width() * 0.3, sheet.top() + s * 0.06),
                   QPointF(sheet.left() + sheet.width() * 0.3, sheet.bottom() - s * 0.06));
        break;
    }
    case Icon::New: {
        // A die showing five: a new set of problems.
        const QRectF die = b.adjusted(s * 0.12, s * 0.12, -s * 0.12, -s * 0.12);
        p.setPen(QPen(colour, w * 0.5));
        p.setBrush(White);
        p.drawRoundedRect(die, s * 0.14, s * 0.14);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        const qreal d = die.width() / 4;
        const qreal r = s * 0.07;
        // Pip centres on a 4 x 4 grid inside the die: the four corners and the middle.
        for (const QPointF& c : {QPointF(1, 1), QPointF(3, 1), QPointF(2, 2), QPointF(1, 3), QPointF(3, 3)})
            p.drawEllipse(QPointF(die.left() + c.x() * d, die.top() + c.y() * d), r, r);
        break;
    }
    case Icon::Check:
        drawTick(p, b.adjusted(s * 0.05, s * 0.1, -s * 0.05, -s * 0.1), colour, w * 1.2);
        break;
    case Icon::Exit: {
        // An open door with an arrow going out.
        const QRectF door(b.left() + s * 0.12, b.top() + s * 0.08, s * 0.42, s * 0.84);
        p.setPen(QPen(colour, w * 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRect(door);
        p.setBrush(colour);
        p.drawEllipse(QPointF(door.right() - s * 0.1, door.center().y()), s * 0.04, s * 0.04);
        p.setPen(pen);
        p.drawLine(QPointF(b.left() + s * 0.45, b.center().y()), QPointF(b.right() - s * 0.12, b.center().y()));
        QPolygonF head;
        head << QPointF(b.right(), b.center().y()) << QPointF(b.right() - s * 0.24, b.center().y() - s * 0.2)
             << QPointF(b.right() - s * 0.24, b.center().y() + s * 0.2);
        p.setPen(QPen(colour, w * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(head);
        break;
    }
    case Icon::Next: {
        QPolygonF tri;
        tri << QPointF(b.left() + s * 0.25, b.top() + s * 0.15) << QPointF(b.right() - s * 0.15, b.center().y())
            << QPointF(b.left() + s * 0.25, b.bottom() - s * 0.15);
        p.setPen(QPen(colour, w * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPolygon(tri);
        break;
    }
    case Icon::Print: {
        // A printer with a sheet coming out.
        p.setPen(QPen(colour, w * 0.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(White);
        p.drawRect(QRectF(b.left() + s * 0.28, b.top() + s * 0.08, s * 0.44, s * 0.3));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(b.left() + s * 0.08, b.top() + s * 0.36, s * 0.84, s * 0.34), s * 0.08, s * 0.08);
        p.setBrush(White);
        p.drawRect(QRectF(b.left() + s * 0.28, b.top() + s * 0.6, s * 0.44, s * 0.32));
        break;
    }
    }
    p.restore();
}

void drawBigButton(QPainter& p, const QRectF& rect, Icon icon, const QString& label, Look look, const Tint& tint)
{
    // The body is inset 2 pixels more than in drawButton.
    const QRectF inner = drawButtonBody(p, rect.adjusted(2, 2, -2, -2), look, tint);
    // The icon takes the top 62% of the inner area and the label the rest.
    const QRectF iconBox(inner.left(), inner.top() + 2, inner.width(), inner.height() * 0.62 - 2);
    drawIcon(p, iconBox, icon, look == Look::Disabled ? QColor(120, 120, 128) : Outline);
    // The label box is widened by 2 pixels on each side and fitted from 15 pixels.
    drawFittedText(p, QRectF(inner.left() - 2, inner.top() + inner.height() * 0.62, inner.width() + 4,
                             inner.height() * 0.38),
                   label, 15, buttonInk(look));
}

QImage bigButtonImage(int width, int height, Icon icon, const QString& label, Look look, const Tint& tint)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    drawBigButton(p, QRectF(0, 0, width, height), icon, label, look, tint);
    return image;
}

void drawPaper(QPainter& p, const QRectF& sheet, const QColor& paper)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is the same rounded sheet offset 3 right and 4 down, drawn first so the sheet
    // covers it.
    p.drawRoundedRect(sheet.translated(3, 4), 8, 8);
    p.setBrush(paper);
    p.setPen(QPen(paper.darker(125), 1));
    p.drawRoundedRect(sheet, 8, 8);
    p.restore();
}

void drawRules(QPainter& p, const QRectF& sheet, qreal firstBase, qreal step, int rows)
{
    p.save();
    p.setPen(QPen(PaperLine, 1));
    for (int i = 0; i < rows; ++i) {
        // Flooring and adding 0.5 centres each 1-pixel line on a pixel row, keeping it sharp: base
        // 40.7 is drawn at 40.5.
        const qreal y = std::floor(firstBase + step * i) + 0.5;
        p.drawLine(QPointF(sheet.left() + 6, y), QPointF(sheet.right() - 6, y));
    }
    p.restore();
}

void drawPanel(QPainter& p, const QRectF& rect, const QColor& fill, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The border is the fill mixed 25% toward white.
    p.setPen(QPen(mixed(fill, White, 0.25), 2));
    p.setBrush(fill);
    p.drawRoundedRect(rect, radius, radius);
    p.restore();
}

void drawBadge(QPainter& p, const QPointF& centre, qreal radius, const QString& sign, const QColor& fill,
               const QColor& ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Outline, 2));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
    p.restore();
    // The sign is fitted into the circle's bounding square, starting from 1.4 times the radius.
    drawFittedText(p, QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), sign,
                   static_cast<int>(radius * 1.4), ink);
}

void drawLogo(QPainter& p, const QRectF& rect, const QString& badge)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The word "numlab" in bouncing coloured letters.
    const QString word = QStringLiteral("numlab");
    const QColor colours[] = {QColor(255, 208, 60), QColor(120, 220, 100), QColor(255, 140, 170),
                              QColor(120, 200, 255), QColor(255, 160, 90), QColor(200, 160, 255)};
    const qreal h = rect.height();
    const QFont f = font(static_cast<int>(h * 0.78), true);
    QFontMetricsF fm(f);
    qreal x = rect.left() + 4;
    for (int i = 0; i < word.size(); ++i) {
        const QString letter = word.mid(i, 1);
        // Even letters sit on the base line and odd ones are raised by 6% of the height; colours
        // repeat every six letters.
        const qreal lift = (i % 2 == 0) ? 0 : -h * 0.06;
        const qreal advance = fm.horizontalAdvance(letter);
        drawTextWithOutline(p, QRectF(x - 4, rect.top() + lift - h * 0.1, advance + 8, h * 1.1),
                            Qt::AlignCenter | Qt::TextSingleLine, letter, f, colours[i % 6], Outline, h * 0.045);
        // Letters advance by their own width plus 1 pixel, so x ends just past the word for the
        // tagline.
        x += advance + 1;
    }
    // Tagline beside the word.
    const qreal right = badge.isEmpty() ? rect.right() : rect.right() - h * 0.8;
    const QRectF tag(x + 14, rect.top() + 4, right - x - 18, h - 8);
    // The no-break space keeps the one-letter word on the same line as the next word when the
    // tagline wraps.
    drawOutlinedText(p, tag, QStringLiteral("Počítáme s\u00A0radostí"), static_cast<int>(h * 0.42), White, Outline,
                     Qt::AlignLeft | Qt::AlignVCenter);
    if (!badge.isEmpty())
        drawBadge(p, QPointF(rect.right() - h * 0.36, rect.center().y()), h * 0.3, badge);
    p.restore();
}

// The outline is a seven-point polygon: a shaft of the given width and a head twice as wide, its
// length the smaller of half the arrow and twice the width. Width 10 over 100 pixels gives a
// 20-pixel head.
void drawArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal width, const QColor& fill,
               const QColor& outline)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // Under 1 pixel the direction cannot be normalised, so nothing is drawn; the restore balances
    // the save above.
    if (len < 1) {
        p.restore();
        return;
    }
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const qreal head = std::min(len * 0.5, width * 2.0);
    const QPointF neck = to - u * head;
    QPolygonF poly;
    poly << from + n * (width / 2) << neck + n * (width / 2) << neck + n * width << to << neck - n * width
         << neck - n * (width / 2) << from - n * (width / 2);
    p.setPen(QPen(outline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(poly);
    p.restore();
}

void drawTick(QPainter& p, const QRectF& box, const QColor& colour, qreal width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF tick;
    // Three points: down from the left to a low corner at 40% across, then up to the top right.
    tick << QPointF(box.left() + box.width() * 0.12, box.top() + box.height() * 0.55)
         << QPointF(box.left() + box.width() * 0.4, box.top() + box.height() * 0.85)
         << QPointF(box.left() + box.width() * 0.9, box.top() + box.height() * 0.15);
    p.drawPolyline(tick);
    p.restore();
}

void drawCross(QPainter& p, const QRectF& box, const QColor& colour, qreal width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // Both strokes are inset 20% on every side, so the cross fills the middle 60% of the box.
    const QRectF b = box.adjusted(box.width() * 0.2, box.height() * 0.2, -box.width() * 0.2, -box.height() * 0.2);
    p.drawLine(b.topLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomLeft());
    p.restore();
}

void drawAnswer(QPainter& p, const QRectF& box, const QString& text, int pixelSize)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 170, 100), 1));
    p.setBrush(AnswerBox);
    p.drawRoundedRect(box, 3, 3);
    p.restore();
    // Empty text draws only the box; otherwise the text is fitted from pixelSize in dark blue.
    if (!text.isEmpty())
        drawFittedText(p, box, text, pixelSize, QColor(20, 60, 160));
}

void drawFraction(QPainter& p, qreal centreX, qreal midY, const QString& numerator, const QString& denominator,
                  int pixelSize, const QColor& colour)
{
    p.save();
    p.setFont(font(pixelSize, true));
    p.setPen(colour);
    QFontMetricsF fm(p.font());
    // Both parts share one box width, that of the wider part plus 6; the numerator sits above midY
    // and the denominator 2 pixels below it.
    const qreal w = std::max(fm.horizontalAdvance(numerator), fm.horizontalAdvance(denominator)) + 6;
    const qreal h = fm.height();
    p.drawText(QRectF(centreX - w / 2, midY - h - 1, w, h), Qt::AlignCenter, numerator);
    p.drawText(QRectF(centreX - w / 2, midY + 2, w, h), Qt::AlignCenter, denominator);
    // The bar is a tenth of the pixel size thick, at least 1.5, on the half-pixel below midY.
    p.setPen(QPen(colour, std::max(1.5, pixelSize / 10.0)));
    p.drawLine(QPointF(centreX - w / 2, midY + 0.5), QPointF(centreX + w / 2, midY + 0.5));
    p.restore();
}

void saveBitmap(const QImage& image, const QString& path)
{
    // The parent folder is created first; the image is saved as 24-bit BMP, and any failure to
    // write throws FileError with the path.
    QDir().mkpath(QFileInfo(path).path());
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        throw FileError(QStringLiteral("Cannot write %1").arg(path));
}

int Dice::next(int n)
{
    // Linear congruential step: the same starting state always gives the same sequence.
    m_state = m_state * 1664525u + 1013904223u;
    // The low 8 bits, which repeat with short periods in this kind of generator, are dropped
    // before reducing mod n. An n of zero or less returns 0 but still advances the state.
    return n <= 0 ? 0 : static_cast<int>((m_state >> 8) % static_cast<quint32>(n));
}

} // namespace numlab::datapack::style
