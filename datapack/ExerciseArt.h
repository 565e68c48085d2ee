#pragma once
// Drawings of the exercises' own things (expressions, number lines, trains,
// pyramids, squares, tables, cards), shared by the menu previews, the help
// pictures and the exercise screens' pictures.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace numlab::datapack::art {

// A written expression from space-separated tokens, drawn from the left
// middle point; returns the width used. Tokens: numbers and signs as they
// stand ("-" is drawn as a minus sign, "*" as the multiplication dot),
// "[x]" an answer box holding x ("[]" empty), "{x}" a sign card showing x,
// "a/b" a fraction, "ok" a tick, "ko" a cross.
qreal drawExpression(QPainter& p, const QPointF& leftMiddle, const QString& tokens, int pixelSize);
// The width drawExpression would use.
qreal expressionWidth(const QString& tokens, int pixelSize);

// A sign card (the clickable comparison sign): a yellow rounded card.
void drawSignCard(QPainter& p, const QRectF& rect, const QString& sign);

// A number line across the rectangle with `places` marks from the left
// (labels over the first, middle and last mark when given), and, when
// arrowAt >= 0, the little arrow under that mark pointing up at it: as the
// exercise's screen draws its number lines.
void drawNumberLine(QPainter& p, const QRectF& rect, int places, const QStringList& labels, int arrowAt);

// A pyramid of four levels of bricks; cells lists ten texts, bottom row
// first (4 + 3 + 2 + 1); a text in [] is drawn as a typed answer.
void drawPyramid(QPainter& p, const QRectF& area, const QStringList& cells);

// A grid of number cells; cells row by row; the first row and column are
// headings when headings is true. Texts in [] are typed answers.
void drawGrid(QPainter& p, const QRectF& area, int rows, int columns, const QStringList& cells, bool headings);

// Train pieces.
void drawLocomotive(QPainter& p, const QRectF& rect, bool facingRight);
void drawWagon(QPainter& p, const QRectF& rect, const QString& text);

// The back of a pexeso card.
void drawCardBack(QPainter& p, const QRectF& rect);

} // namespace numlab::datapack::art
