/*
 * Draws the pieces shared by the menu and setup screens: category and exercise buttons with their
 * small pictograms, exercise titles with an optional help badge, the range tag and the small
 * preview of an exercise. Each button first draws its body with drawButtonBody, which returns the
 * inner rectangle; a square or wider pictogram goes at its left, and the caption fills the rest of
 * it. Previews draw a sheet of paper and lay worked problems or a picture on it with the art
 * helpers, except exercise 15, which hands the box to the memory game's screen sample. Pictogram
 * and preview drawing sit between save and restore, so the caller's pen, brush and render hints
 * come back unchanged.
 */
#include "ScreenParts.h"
#include "base/Signs.h"

#include "base/ExerciseCatalogue.h"
#include "ExerciseArt.h"
#include "PicturesPexeso.h"

#include <QPainter>
#include <QPainterPath>

namespace numlab::datapack {

using namespace style;

namespace {

void drawMiniPyramid(QPainter& p, const QRectF& b, const QColor& colour)
{
    // s = width / 3.4 leaves room for three bricks plus margins: a 34-pixel box gives 10-pixel
    // bricks that are 9 pixels tall.
    const qreal s = b.width() / 3.4;
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(colour);
    for (int level = 0; level < 3; ++level)
        for (int i = 0; i < 3 - level; ++i)
            p.drawRect(QRectF(b.left() + s * (i + level / 2.0) + s * 0.2, b.bottom() - s * (level + 1) * 0.9 - 2, s,
                              s * 0.9));
}

void drawMiniGrid(QPainter& p, const QRectF& b, int rows, int columns, bool heading)
{
    const qreal cw = b.width() / columns, ch = b.height() / rows;
    p.setPen(QPen(Outline, 1.2));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // With heading, the first row and the first column are blue, as in a table with
            // operands along its edges.
            p.setBrush(heading && (r == 0 || c == 0) ? QColor(130, 200, 250) : White);
            p.drawRect(QRectF(b.left() + cw * c, b.top() + ch * r, cw, ch));
        }
}

void drawMiniCards(QPainter& p, const QRectF& b)
{
    // Both cards are half as wide as the box; the face card, drawn second, overlaps the back from
    // 0.42 to 0.58 of the width.
    const QRectF back(b.left() + b.width() * 0.08, b.top() + b.height() * 0.12, b.width() * 0.5, b.height() * 0.7);
    art::drawCardBack(p, back);
    const QRectF front(b.left() + b.width() * 0.42, b.top() + b.height() * 0.2, b.width() * 0.5, b.height() * 0.7);
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(White);
    p.drawRoundedRect(front, 3, 3);
    drawFittedText(p, front, QStringLiteral("7"), static_cast<int>(front.height() * 0.6), Ink);
}

void drawMiniTrain(QPainter& p, const QRectF& b)
{
    // The locomotive ends at 52 % of the width and the wagon starts at 50 %, so they overlap and
    // join.
    art::drawLocomotive(p, QRectF(b.left(), b.top() + b.height() * 0.2, b.width() * 0.52, b.height() * 0.6), true);
    art::drawWagon(p, QRectF(b.left() + b.width() * 0.5, b.top() + b.height() * 0.3, b.width() * 0.48,
                             b.height() * 0.5),
                   QString());
}

void drawMiniLine(QPainter& p, const QRectF& b)
{
    // As the exercise draws it: the arrow under the line, pointing up.
    p.setPen(QPen(Outline, 2));
    // The line lies at 35 % of the height with five evenly spaced ticks; the arrow below points up
    // at the fourth tick (i = 3, which is 0.75 of the way along).
    const qreal y = b.top() + b.height() * 0.35;
    p.drawLine(QPointF(b.left() + 2, y), QPointF(b.right() - 2, y));
    for (int i = 0; i < 5; ++i) {
        const qreal x = b.left() + 4 + (b.width() - 8) * i / 4.0;
        p.drawLine(QPointF(x, y - 4), QPointF(x, y + 4));
    }
    drawArrow(p, QPointF(b.left() + 4 + (b.width() - 8) * 0.75, b.bottom() - 2),
              QPointF(b.left() + 4 + (b.width() - 8) * 0.75, y + 5), 4, Wrong, Outline);
}

} // namespace

void drawCategoryPictogram(QPainter& p, const QRectF& box, int category)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Outline, 2));
    p.setBrush(White);
    p.drawEllipse(box.adjusted(1, 1, -1, -1));
    // The content is inset by 22 % on every side, so it stays inside the white circle.
    const QRectF in = box.adjusted(box.width() * 0.22, box.height() * 0.22, -box.width() * 0.22,
                                   -box.height() * 0.22);
    const int px = static_cast<int>(box.height() * 0.5);
    switch (category) {
    case 1: drawFittedText(p, in.adjusted(-4, 0, 4, 0), QStringLiteral("+") + signs::Minus, px, Ink); break;
    case 2: drawFittedText(p, in.adjusted(-4, 0, 4, 0), QString(signs::Times) + QStringLiteral(" :"), px, Ink); break;
    case 3: drawFittedText(p, in.adjusted(-4, 0, 4, 0), QStringLiteral("<>"), px, Ink); break;
    case 4: drawMiniPyramid(p, in.adjusted(-2, -1, 2, 1), QColor(236, 150, 100)); break;
    case 5: drawMiniGrid(p, in, 3, 3, false); break;
    // Category 6 and any other value show the cards.
    default: drawMiniCards(p, in.adjusted(-3, -3, 3, 3)); break;
    }
    p.restore();
}

void drawExercisePictogram(QPainter& p, const QRectF& box, int exercise)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Outline, 2));
    p.setBrush(White);
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 8, 8);
    const QRectF in = box.adjusted(5, 5, -5, -5);
    // The text size passed is 42 % of the box's height.
    const int px = static_cast<int>(box.height() * 0.42);
    auto text = [&](const QString& t) { drawFittedText(p, in, t, px, Ink); };
    switch (exercise) {
    case 1: text(QStringLiteral("2+3")); break;
    case 2: text(QStringLiteral("5") + signs::Minus + QStringLiteral("2")); break;
    case 3: text(QStringLiteral("1+2") + signs::Minus + QStringLiteral("3")); break;
    case 4: text(QStringLiteral("2") + signs::Times + QStringLiteral("3")); break;
    case 5: text(QStringLiteral("6:2")); break;
    case 6: text(QStringLiteral("(2+3)")); break;
    case 7: text(QStringLiteral("3<5")); break;
    case 8: text(QStringLiteral("o kolik?")); break;
    case 9: drawMiniLine(p, in); break;
    case 10: drawMiniTrain(p, in); break;
    case 11: drawMiniPyramid(p, in, QColor(236, 150, 100)); break;
    case 12: drawMiniGrid(p, in.adjusted(4, 0, -4, 0), 3, 3, false); break;
    case 13: drawMiniGrid(p, in, 3, 4, true); break;
    case 14: text(QStringLiteral("m cm")); break;
    // Exercise 15 and any other value show the cards.
    default: drawMiniCards(p, in); break;
    }
    p.restore();
}

void drawCategoryButton(QPainter& p, const QRectF& rect, int category, Look look)
{
    const QRectF inner = drawButtonBody(p, rect, look, categoryTint(category));
    // The pictogram is a square whose side is the inner height less 2, placed 2 pixels in; the
    // caption starts 10 pixels after it.
    const qreal d = inner.height() - 2;
    drawCategoryPictogram(p, QRectF(inner.left() + 2, inner.top() + 1, d, d), category);
    QRectF label(inner.left() + d + 10, inner.top(), inner.width() - d - 14, inner.height());
    if (look == Look::Highlighted) {
        // The chosen category points at its exercises on the right.
        label.setRight(label.right() - 22);
        QPolygonF tri;
        const qreal cx = inner.right() - 12, cy = inner.center().y();
        tri << QPointF(cx - 7, cy - 10) << QPointF(cx + 8, cy) << QPointF(cx - 7, cy + 10);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Outline, 1.5));
        p.setBrush(White);
        p.drawPolygon(tri);
        p.restore();
    }
    drawFittedText(p, label, categoryCaption(category), 20, buttonInk(look), true, Qt::AlignLeft | Qt::AlignVCenter);
}

void drawExerciseButton(QPainter& p, const QRectF& rect, int exercise, Look look)
{
    const QRectF inner = drawButtonBody(p, rect, look, categoryTint(exerciseCategory(exercise)));
    const qreal d = inner.height() - 2;
    // Exercise pictograms are 1.3 times as wide as they are tall.
    drawExercisePictogram(p, QRectF(inner.left() + 2, inner.top() + 1, d * 1.3, d), exercise);
    const QRectF label(inner.left() + d * 1.3 + 10, inner.top(), inner.width() - d * 1.3 - 12, inner.height());
    drawFittedText(p, label, exerciseTitle(exercise), 18, buttonInk(look), true, Qt::AlignLeft | Qt::AlignVCenter);
}

void drawExerciseTitle(QPainter& p, const QRectF& rect, int exercise, const QColor& colour, bool helpBadge)
{
    // The badge radius is 12 or 28 % of the height, whichever is smaller: a 45-pixel title gives
    // 12.6, so 12, and keeps 30 pixels of room.
    const qreal r = std::min<qreal>(12, rect.height() * 0.28);
    const qreal room = helpBadge ? 2 * r + 6 : 0;
    drawOutlinedText(p, QRectF(rect.left(), rect.top(), rect.width() - room, rect.height()), exerciseTitle(exercise),
                     20, colour, Outline, Qt::AlignLeft | Qt::AlignVCenter);
    if (helpBadge)
        drawBadge(p, QPointF(rect.right() - r - 2, rect.center().y()), r, QStringLiteral("?"));
}

void drawRangeTag(QPainter& p, const QRectF& rect, int range)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFontMetricsF fm(font(17, true));
    const QString text = rangeCaption(range);
    // The pill fits the text plus 30 pixels, but never more than the rect less 4; a radius of half
    // its height makes its ends round.
    const qreal w = std::min(rect.width() - 4, fm.horizontalAdvance(text) + 30);
    const QRectF pill(rect.left() + 2, rect.top() + 3, w, rect.height() - 6);
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(QColor(255, 244, 200));
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    // Restored before the text, so the text is drawn with the caller's painter state.
    p.restore();
    drawFittedText(p, pill.adjusted(8, 0, -8, 0), text, 17, Ink);
}

void drawExercisePreview(QPainter& p, const QRectF& box, int exercise)
{
    // The memory game shows its screen, small.
    if (exercise == 15) {
        pexeso::drawScreenSample(p, box);
        return;
    }
    // A little sheet of paper with worked problems, as the exercise shows them.
    const QRectF sheet = box.adjusted(6, 6, -8, -8);
    drawPaper(p, sheet);
    const QRectF in = sheet.adjusted(12, 8, -12, -8);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    auto rows = [&](const QStringList& lines, int px) {
        // Lines split the height evenly, each centred in its share ((i + 0.5) × step) and, by its
        // measured width, across the middle.
        const qreal step = in.height() / lines.size();
        for (int i = 0; i < lines.size(); ++i) {
            const qreal w = art::expressionWidth(lines.at(i), px);
            art::drawExpression(p, QPointF(in.center().x() - w / 2, in.top() + step * (i + 0.5)), lines.at(i), px);
        }
    };
    switch (exercise) {
    case 1: rows({"8 + 6 = [14] ok", "25 + [15] = 40 ok", "[9] + 7 = 16 ok"}, 19); break;
    case 2: rows({"15 - 7 = [8] ok", "42 - [12] = 30 ok", "[20] - 5 = 15 ok"}, 19); break;
    case 3: rows({"12 + 5 - 8 = [9] ok", "30 - 6 + 4 = [28] ok", "7 + 8 + 5 = [20] ok"}, 18); break;
    case 4: rows({"6 * 7 = [42] ok", "4 * [5] = 20 ok", "[3] * 8 = 24 ok"}, 19); break;
    case 5: rows({"56 : 8 = [7] ok", "36 : [4] = 9 ok", "[20] : 5 = 4 ok"}, 19); break;
    case 6: rows({"(12 - 4) + 6 = [14] ok", "3 * (2 + 5) = [21] ok", "20 - 3 * 4 = [8] ok"}, 17); break;
    case 7: rows({"25 + 7 {>} 14 + 16 ok", "6 * 4 {<} 5 * 5 ok", "40 - 8 {=} 35 - 3 ok"}, 18); break;
    case 8: rows({"7 * 8 {>} 50 o [6] ok", "4 * 9 {<} 40 o [4] ok", "6 * 5 {=} 30 ok"}, 18); break;
    case 9: {
        art::drawNumberLine(p, QRectF(in.left(), in.top() + 10, in.width(), in.height() * 0.55), 11,
                            {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10")}, 7);
        const QString answer = QStringLiteral("[7] ok");
        const qreal w = art::expressionWidth(answer, 19);
        art::drawExpression(p, QPointF(in.center().x() - w / 2, in.bottom() - 18), answer, 19);
        break;
    }
    case 10: {
        const qreal h = in.height() * 0.62;
        const qreal y = in.top() + 4;
        const qreal lw = in.width() * 0.2;
        art::drawLocomotive(p, QRectF(in.left(), y, lw, h), true);
        const QStringList wagons = {"26", "[24]", "[6]", "[18]"};
        const QStringList ops = {"- 2", ": 4", "* 3"};
        // The four wagons share the width left after the locomotive's 20 %.
        const qreal ww = (in.width() - lw) / 4;
        for (int i = 0; i < 4; ++i)
            art::drawWagon(p, QRectF(in.left() + lw + ww * i, y + h * 0.18, ww, h * 0.82), wagons.at(i));
        for (int i = 0; i < 3; ++i) {
            // Each operation is written 15 pixels left of the joint between wagon i and wagon i +
            // 1.
            const qreal x = in.left() + lw + ww * (i + 1) - 15;
            art::drawExpression(p, QPointF(x, in.bottom() - 14), ops.at(i), 15);
        }
        break;
    }
    case 11:
        // Ten labels, base row first: 4 + 3 + 2 + 1 bricks.
        art::drawPyramid(p, QRectF(in.center().x() - 110, in.top(), 220, in.height()),
                         {"2", "5", "3", "4", "[7]", "[8]", "[7]", "[15]", "[15]", "[30]"});
        break;
    case 12:
        art::drawGrid(p, QRectF(in.center().x() - 60, in.top(), 120, in.height()), 3, 3,
                      {"2", "[7]", "6", "[9]", "5", "[1]", "4", "[3]", "8"}, false);
        break;
    case 13:
        // 3 rows of 5 with a heading row and column: 15 labels, the corner being "+".
        art::drawGrid(p, QRectF(in.left() + 20, in.top() + 6, in.width() - 40, in.height() - 12), 3, 5,
                      {"+", "3", "5", "8", "10", "2", "[5]", "[7]", "[10]", "[12]", "4", "[7]", "[9]", "[12]", "[14]"},
                      true);
        break;
    case 14: rows({"1 m {>} 50 cm ok", "3 kg {=} 3000 g ok", "20 mm {<} 3 cm ok"}, 18); break;
    // Any other exercise shows just the empty sheet.
    default: break;
    }
    p.restore();
}

} // namespace numlab::datapack
