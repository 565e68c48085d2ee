#pragma once
// Exercise 15, the memory game: its board, card back and removed card, and
// the game's screen put together from the pack's own pictures, laid out as
// the game lays it out (for the menu's sample and the help's example).
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace numlab::datapack::pexeso {

// "\Bitmap\Mat\Blue.bmp", "pexeso.bmp" and "pexesoz.bmp".
QImage boardPicture(int width, int height);
QImage cardBackPicture(int width, int height);
QImage removedCardPicture(int width, int height);

// One card as a board shows it.
struct Card {
    enum class Side { Down, Up, Removed };
    Side side = Side::Down;
    QString top;
    QString bottom;
};

// The board panel (450 x 392) with an N x N board: cards by card number
// (1 to N x N, numbers running down the first column first; index 0
// unused). The centre of a 3 x 3 or 5 x 5 board stays empty. `mark` is
// "ok", "ko" or empty for the mark of an attempt.
QImage boardPanel(int n, const std::vector<Card>& cards, const QString& mark = QString());

// The whole exercise screen (640 x 480) around a board panel.
QImage gameScreen(const QImage& panel);

// The menu's sample: the game's screen, small.
void drawScreenSample(QPainter& p, const QRectF& box);
// The help's example: a 3 x 3 board with two cards turned.
void drawHelpExample(QPainter& p, const QRectF& box);

} // namespace numlab::datapack::pexeso
