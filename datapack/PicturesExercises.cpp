// The pictures of the individual exercises: comparison signs, number
// lines and their arrow, train, magic-square tiles, table corners and the
// memory game's board and cards.
#include "ExerciseArt.h"
#include "base/Signs.h"
#include "PictureTable.h"
#include "PicturesPexeso.h"
#include "PicturesTrainsPyramids.h"
#include "Style.h"

#include "exercises/ex09/NumberLines.h"

#include <QPainter>
#include <cmath>

namespace numlab::datapack {

using namespace style;

namespace {

const QString Dir = QStringLiteral("\\Bitmap\\Mat\\");

QImage sign(const QString& text, const QColor& top, const QColor& bottom)
{
    QImage im = canvas(24, 32, Paper);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(Outline, 1.5));
    p.drawRoundedRect(QRectF(1, 1, 22, 30), 5, 5);
    drawFittedText(p, QRectF(1, 1, 22, 30), text, 22, Ink, true, Qt::AlignCenter | Qt::TextSingleLine);
    return im;
}

// A number line whose marks lie where the exercise puts its arrow: mark n
// at the column the arrow's tip reaches for place n (the exercise's own
// table, so picture and arrow cannot disagree). 0 and one more place are
// labelled, enough to find the value of a place, never every mark.
struct Line {
    const ex09::NumberLineKind* kind;
    int labelled; // the place labelled beside 0
    QString label;
};

QImage numberLine(const Line& l)
{
    QImage im = canvas(194, 25, Paper);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre of pixel column c is c + 0.5.
    const auto xOf = [&l](int n) { return ex09::tickColumn(*l.kind, n) + 0.5; };
    const qreal y = 16.5;
    p.setPen(QPen(Ink, 1.6));
    p.drawLine(QPointF(2, y), QPointF(186, y));
    QPolygonF head;
    head << QPointF(193, y) << QPointF(185, y - 4) << QPointF(185, y + 4);
    p.setBrush(Ink);
    p.drawPolygon(head);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int n = l.kind->firstPlace; n <= l.kind->lastPlace(); ++n) {
        const bool major = n == 0 || n == l.labelled;
        p.setPen(QPen(major ? Wrong.darker(130) : Ink, 1));
        const int x = ex09::tickColumn(*l.kind, n);
        const int half = major ? 5 : 3;
        p.drawLine(QPoint(x, int(y) - half), QPoint(x, int(y) + half));
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font(10, true));
    p.setPen(Ink);
    p.drawText(QRectF(xOf(0) - 15, 0, 30, 11), Qt::AlignCenter, QStringLiteral("0"));
    p.drawText(QRectF(xOf(l.labelled) - 15, 0, 30, 11), Qt::AlignCenter, l.label);
    return im;
}

QImage lineArrow()
{
    QImage im = canvas(7, 12, Paper);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow;
    arrow << QPointF(3.5, 0) << QPointF(7, 5) << QPointF(4.8, 5) << QPointF(4.8, 12) << QPointF(2.2, 12)
          << QPointF(2.2, 5) << QPointF(0, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Wrong);
    p.drawPolygon(arrow);
    return im;
}

QImage tile(const ManifestEntry& e, bool fractions)
{
    QImage im = canvas(e.width, e.height, Paper);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Outline, 2));
    p.setBrush(fractions ? QColor(255, 226, 200) : QColor(255, 236, 160));
    p.drawRoundedRect(QRectF(2, 2, e.width - 4, e.height - 4), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(6, 5, e.width - 12, e.height / 2.0 - 6), 5, 5);
    if (fractions) {
        // The bar between numerator and denominator: 31 pixels down in the
        // top row (58 high), 25 in the others.
        const double barY = (e.height == 58 ? 31 : 25) + 0.5;
        p.setPen(QPen(Ink, 2));
        p.drawLine(QPointF(e.width / 2.0 - 20, barY), QPointF(e.width / 2.0 + 20, barY));
    }
    return im;
}

QImage corner(const QString& sign)
{
    // The screen keys out the bottom-left colour: only the ground around
    // the frame has it, so the frame and the sign stay.
    const QColor ground(200, 226, 250);
    QImage im = canvas(23, 23, ground);
    QPainter p(&im);
    p.fillRect(QRectF(2, 2, 19, 19), ground.lighter(108));
    p.setPen(QPen(Outline, 1));
    p.drawRect(QRectF(1.5, 1.5, 20, 20));
    drawFittedText(p, QRectF(0, 0, 23, 23), sign, 18, Ink, true, Qt::AlignCenter | Qt::TextSingleLine);
    return im;
}

} // namespace

void addExercisePictures(PictureTable& table)
{
    table.add(Dir + QStringLiteral("slotaz.bmp"),
              [](const ManifestEntry&) { return sign(QStringLiteral("?"), QColor(255, 255, 255), QColor(220, 226, 236)); });
    table.add(Dir + QStringLiteral("slkoliko.Bmp"),
              [](const ManifestEntry&) { return sign(QStringLiteral("?"), QColor(200, 236, 255), QColor(120, 190, 240)); });
    table.add(Dir + QStringLiteral("slrovno.bmp"),
              [](const ManifestEntry&) { return sign(QStringLiteral("="), QColor(255, 236, 150), QColor(250, 196, 70)); });
    table.add(Dir + QStringLiteral("slmensi.bmp"),
              [](const ManifestEntry&) { return sign(QStringLiteral("<"), QColor(255, 236, 150), QColor(250, 196, 70)); });
    table.add(Dir + QStringLiteral("slvetsi.bmp"),
              [](const ManifestEntry&) { return sign(QStringLiteral(">"), QColor(255, 236, 150), QColor(250, 196, 70)); });

    // Number lines, in picture order, with the place labelled beside 0.
    const std::pair<int, const char*> labels[] = {
        {5, "5"}, {2, "10"}, {5, "10"}, {5, "50"}, {2, "100"}, {5, "100"}, {5, "0,5"}, {2, "1"},
        {5, "1"}, {5, "5"}, {2, "1"}, {5, "1"}, {6, "1"}, {8, "1"}, {12, "1"},
    };
    for (int i = 0; i < 15; ++i) {
        const Line l{ex09::numberLineKindOfPicture(i + 1), labels[i].first, QString::fromLatin1(labels[i].second)};
        table.add(Dir + QStringLiteral("osa_%1.bmp").arg(i + 1, 2, 10, QLatin1Char('0')),
                  [l](const ManifestEntry&) { return numberLine(l); });
    }
    table.add(Dir + QStringLiteral("osa_sip.bmp"), [](const ManifestEntry&) { return lineArrow(); });

    addTrainAndPyramidPictures(table);

    for (int i = 1; i <= 9; ++i) {
        table.add(Dir + QStringLiteral("ctvw%1.bmp").arg(i), [](const ManifestEntry& e) { return tile(e, false); });
        table.add(Dir + QStringLiteral("ctvw%1z.bmp").arg(i), [](const ManifestEntry& e) { return tile(e, true); });
    }
    table.add(Dir + QStringLiteral("tab_plus.bmp"), [](const ManifestEntry&) { return corner(QStringLiteral("+")); });
    table.add(Dir + QStringLiteral("tab_ab.bmp"), [](const ManifestEntry&) { return corner(QString(signs::Times)); });

    table.add(Dir + QStringLiteral("Blue.bmp"), [](const ManifestEntry& e) { return pexeso::boardPicture(e.width, e.height); });
    table.add(Dir + QStringLiteral("pexeso.bmp"),
              [](const ManifestEntry& e) { return pexeso::cardBackPicture(e.width, e.height); });
    table.add(Dir + QStringLiteral("pexesoz.bmp"),
              [](const ManifestEntry& e) { return pexeso::removedCardPicture(e.width, e.height); });
}

} // namespace numlab::datapack
