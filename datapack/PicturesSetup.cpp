// The setup screen: background with the range and count dials in their
// available look, the chosen, not-offered and board-size forms, the
// arrows, the title pictures, the back button and the continue and print
// strips with their appear animations.
#include "base/ExerciseCatalogue.h"
#include "PictureTable.h"
#include "ScreenParts.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace numlab::datapack {

using namespace style;

namespace {

// All rectangles here are in the 640 x 480 screen's pixels; every picture cut from setupGround at
// one of them has the same pixels as the background under it.
const QRect LogoRect(16, 8, 521, 65);
// The range dial's hub sits at the centre of this box, (416 + 44, 157 + 50) = (460, 207), both on
// the ground and in each arrow picture cut from it.
const QRect RangeArrowRect(416, 157, 88, 100);
// The count dial's hub lies at this box's centre, (142, 328).
const QRect CountArrowRect(98, 278, 88, 100);
// Only the white frame around this box is drawn here, 6 pixels larger on every side, so (391, 360,
// 207, 32).
const QRect NameRect(397, 366, 195, 20);
// Only its top-left corner is used; each title picture takes its size from its manifest entry.
const QRect TitleRect(6, 90, 225, 45);
const QRect HintRect(310, 396, 314, 40);

// The controls of the range buttons, range code 1 to 6.
QRect rangeRect(int range)
{
    // Indexed by range - 1, so range must be 1 to 6. The six controls lie around the hub at (460,
    // 207).
    static const QRect rects[] = {QRect(428, 116, 72, 29), QRect(517, 157, 84, 29), QRect(516, 228, 110, 29),
                                  QRect(404, 270, 122, 29), QRect(309, 228, 100, 29), QRect(320, 157, 90, 29)};
    return rects[range - 1];
}

// The controls of the count buttons I10 to I50 (k = 1 to 5).
QRect countRect(int k)
{
    // Indexed by k - 1, so k must be 1 to 5; the five controls lie around the count hub at (142,
    // 328).
    static const QRect rects[] = {QRect(130, 238, 56, 29), QRect(201, 278, 57, 29), QRect(200, 355, 56, 29),
                                  QRect(125, 394, 56, 29), QRect(49, 355, 43, 29)};
    return rects[k - 1];
}

// The board-size buttons of the memory game: I10 moves 11 pixels to the
// left, the others stay.
QRect boardRect(int k)
{
    // Board sizes 2 to 4 use the count controls' places unchanged, so their pictures are cut from
    // the same spots.
    return k == 1 ? QRect(119, 238, 56, 29) : countRect(k);
}

// Where a count button is drawn inside its control. The first one is
// narrower, so that none of it shows beside the board button that moves
// over it for the memory game.
QRectF countBody(int k)
{
    // Count 1's body covers x 130 to 175, while board button 1 covers x 119 to 175, so the board
    // button hides all of it.
    const QRect r = countRect(k);
    return k == 1 ? QRectF(0, 0, 45, r.height()) : QRectF(0, 0, r.width(), r.height());
}

QString countLabel(int k)
{
    // k = 1 to 5 gives 10, 20, 30, 40 and 50.
    return QString::number(10 * k);
}

QString boardLabel(int k)
{
    // The board side is k + 2: k = 1 gives "3 × 3" and k = 4 gives "6 × 6".
    return QStringLiteral("%1 \u00D7 %1").arg(k + 2);
}

QPointF centreOf(const QRect& r)
{
    // Goes through QRectF so the centre keeps its half pixel: rangeRect(1) gives (464, 130.5).
    return QRectF(r).center();
}

// The spokes are drawn before the hub, so they start under it; save and restore keep the caller's
// painter state.
void drawHub(QPainter& p, const QPointF& centre, const std::vector<QPointF>& spokes)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 110), 2, Qt::DotLine, Qt::RoundCap));
    for (const QPointF& s : spokes)
        p.drawLine(centre, s);
    p.setPen(QPen(Outline, 2));
    p.setBrush(Sun);
    p.drawEllipse(centre, 11, 11);
    p.setBrush(White);
    p.drawEllipse(centre, 4, 4);
    p.restore();
}

// The screen with panels, captions, dial hubs and name field, but without
// the buttons.
const QImage& setupGround()
{
    static std::map<int, QImage> kept;
    return keptPerScale(kept, [] {
        QImage im = canvas(640, 480);
        QPainter p(&im);
        // The ground carries everything that never changes, so each button, arrow and hint picture
        // can be cut from it and drawn onto its own copy.
        drawLogo(p, LogoRect, QStringLiteral("?"));

        // Number range dial.
        drawPanel(p, QRectF(297, 86, 339, 222));
        drawOutlinedText(p, QRectF(300, 89, 120, 24), QStringLiteral("Číselný obor"), 16, Sun, Outline,
                         Qt::AlignLeft | Qt::AlignVCenter);
        // A spoke runs to the centre of each range control, the same point its arrow aims at.
        std::vector<QPointF> rangeSpokes;
        for (int r = 1; r <= 6; ++r)
            rangeSpokes.push_back(centreOf(rangeRect(r)));
        drawHub(p, centreOf(RangeArrowRect), rangeSpokes);

        // Count dial.
        drawPanel(p, QRectF(36, 142, 248, 290));
        drawOutlinedText(p, QRectF(44, 148, 232, 30), QStringLiteral("Počet příkladů"), 20, Sun, Outline);
        drawOutlinedText(p, QRectF(44, 178, 232, 24), QStringLiteral("(u pexesa velikost hrací plochy)"), 12, White,
                         Outline);
        std::vector<QPointF> countSpokes;
        // Spokes aim at the drawn body, not the control: for k = 1 that is (152.5, 252.5) rather
        // than (158, 252.5), matching the ls10 arrow.
        for (int k = 1; k <= 5; ++k)
            countSpokes.push_back(countRect(k).topLeft() + countBody(k).center());
        drawHub(p, centreOf(CountArrowRect), countSpokes);

        // Name field: the white edit box lies in a white frame.
        drawPanel(p, QRectF(297, 318, 339, 122));
        drawOutlinedText(p, QRectF(310, 326, 310, 32), QStringLiteral("Napiš své jméno:"), 20, Sun, Outline);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Outline, 2));
        p.setBrush(White);
        // The frame is the name box widened by 6 pixels on every side.
        p.drawRoundedRect(QRectF(NameRect).adjusted(-6, -6, 6, 6), 6, 6);
        return im;
    });
}

const QImage& setupBackground()
{
    static std::map<int, QImage> kept;
    return keptPerScale(kept, [] {
        // The background is the ground with every button in its normal look.
        QImage im = setupGround();
        QPainter p(&im);
        for (int r = 1; r <= 6; ++r)
            drawButton(p, rangeRect(r), rangeCaption(r), Look::Normal, SkyTint);
        for (int k = 1; k <= 5; ++k)
            drawButton(p, countBody(k).translated(countRect(k).topLeft()), countLabel(k), Look::Normal, Yellow);
        return im;
    });
}

// Cuts the ground at rect and draws the button in the cut's own coordinates, so body is relative
// to rect's top-left.
QImage buttonOnGround(const QRect& rect, const QRectF& body, const QString& label, Look look, const Tint& tint)
{
    QImage im = crop(setupGround(), rect);
    QPainter p(&im);
    drawButton(p, body, label, look, tint);
    return im;
}

// An arrow from the dial's hub towards the centre of the chosen button,
// as far as the arrow's picture reaches.
QImage arrowTowards(const QRect& box, const QPointF& target)
{
    QImage im = crop(setupGround(), box);
    QPainter p(&im);
    // The box's centre in local coordinates is the hub the ground shows, so the arrow starts
    // there.
    const QPointF hub(box.width() / 2.0, box.height() / 2.0);
    const QPointF d = target - QRectF(box).center();
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    // The arrow's length is the distance along u to the nearer box edge, less 5 pixels; 1e9 stands
    // in when u has no part on an axis, so there is no division by zero. Range 1: d = (4, -76.5),
    // u ≈ (0.052, -0.998), the y limit 45 / 0.998 ≈ 45.1 is the smaller, so the tip lands about 5
    // pixels under the top edge.
    const qreal reach = std::min(std::abs(u.x()) > 1e-6 ? (box.width() / 2.0 - 5) / std::abs(u.x()) : 1e9,
                                 std::abs(u.y()) > 1e-6 ? (box.height() / 2.0 - 5) / std::abs(u.y()) : 1e9);
    // The arrow is drawn first and the hub on top, so the arrow's base lies under it.
    drawArrow(p, hub, hub + u * reach, 12, Sun, Outline);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Outline, 2));
    p.setBrush(Sun);
    p.drawEllipse(hub, 11, 11);
    // The centre dot gets the Wrong colour here, where the ground's hub has a white one.
    p.setBrush(Wrong);
    p.drawEllipse(hub, 4, 4);
    return im;
}

// The hint under the name box: what the pupil can click next.
QImage hint(const QString& text)
{
    // Cut from the ground so the text lies on the frame's own pixels.
    QImage im = crop(setupGround(), HintRect);
    QPainter p(&im);
    drawFittedText(p, QRectF(0, 0, HintRect.width(), HintRect.height()), text, 14, White, false);
    return im;
}

// A small strip button (94 x 23): continue or print.
void drawStripButton(QPainter& p, const QRectF& rect, const QString& label, bool next, Look look, const Tint& tint)
{
    // drawButtonBody paints the body and returns the inner area the label and icon share.
    const QRectF inner = drawButtonBody(p, rect, look, tint);
    const QColor ink = buttonInk(look);
    if (next) {
        // Continue keeps 12 pixels at the right for the 14-pixel Next icon at the inner edge.
        drawFittedText(p, inner.adjusted(0, 0, -12, 0), label, 14, ink, true, Qt::AlignCenter | Qt::TextSingleLine);
        drawIcon(p, QRectF(inner.right() - 14, inner.top() + 2, 14, inner.height() - 4), Icon::Next, ink);
    } else {
        // Print puts its icon at the left and moves the label 16 pixels right.
        drawIcon(p, QRectF(inner.left() + 2, inner.top() + 1, 16, inner.height() - 2), Icon::Print, ink);
        drawFittedText(p, inner.adjusted(16, 0, 0, 0), label, 14, ink, true, Qt::AlignCenter | Qt::TextSingleLine);
    }
}

QImage stripButton(const QString& label, bool next, Look look, const Tint& tint)
{
    // The size matches one frame of the appear strip.
    QImage im = canvas(94, 23);
    QPainter p(&im);
    drawStripButton(p, QRectF(0, 0, 94, 23), label, next, look, tint);
    return im;
}

// The appear animation: 23 frames that turn the unavailable grey button
// into the coloured one while a shine sweeps across it; the last frame is
// the available button itself.
QImage appearStrip(const QString& label, bool next, const Tint& tint)
{
    const QImage grey = stripButton(label, next, Look::Disabled, tint);
    const QImage lit = stripButton(label, next, Look::Normal, tint);
    // Frames lie side by side: 23 × 94 = 2162 pixels wide.
    QImage strip = canvas(94 * 23, 23);
    QPainter p(&strip);
    for (int i = 0; i < 23; ++i) {
        const qreal t = i / 22.0;
        const QRect frame(94 * i, 0, 94, 23);
        p.drawImage(frame.topLeft(), grey);
        // Smoothstep opacity t²(3 − 2t): frame 0 shows only grey, frame 11 (t = 0.5) mixes half
        // and half, frame 22 shows only the lit button.
        p.setOpacity(t * t * (3 - 2 * t));
        p.drawImage(frame.topLeft(), lit);
        // Reset so the next frame's grey button is drawn opaque.
        p.setOpacity(1);
        // The first and last frames stay without shine, so the last frame equals the lit button.
        if (i > 0 && i < 22) {
            QPainterPath body;
            // The shine is clipped to the body inset by 3 pixels, so it never touches the frame's
            // edges or the next frame.
            body.addRoundedRect(QRectF(frame).adjusted(3, 3, -3, -3), 5, 5);
            p.save();
            p.setClipPath(body);
            p.setRenderHint(QPainter::Antialiasing);
            // The band moves from 20 pixels left of the frame (t = 0, x −20 to 2) to past its
            // right edge (t = 1, x 114 to 136 on a 94-pixel frame).
            const qreal x = frame.left() - 20 + t * 134;
            QPolygonF band;
            band << QPointF(x, 23) << QPointF(x + 10, 0) << QPointF(x + 22, 0) << QPointF(x + 12, 23);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawPolygon(band);
            p.restore();
        }
    }
    return strip;
}

} // namespace

void addSetupPictures(PictureTable& table)
{
    const QString dir = QStringLiteral("\\Bitmap\\Setup\\");
    table.add(dir + QStringLiteral("bckgrnd.bmp"), [](const ManifestEntry&) { return setupBackground(); });
    for (int ex = 1; ex <= 15; ++ex)
        table.add(dir + QStringLiteral("t_%1.bmp").arg(twoDigits(ex)), [ex](const ManifestEntry& e) {
            // The picture's size comes from the manifest entry, and the title is drawn inset by 2
            // pixels on each side.
            QImage im = crop(setupGround(), QRect(TitleRect.topLeft(), QSize(e.width, e.height)));
            QPainter p(&im);
            drawExerciseTitle(p, QRectF(2, 0, e.width - 4, e.height), ex, Sun, false);
            return im;
        });
    table.add(dir + QStringLiteral("zpet.bmp"), [](const ManifestEntry& e) {
        return bigButtonImage(e.width, e.height, Icon::Back, QStringLiteral("Zpět"), Look::Normal);
    });
    table.add(dir + QStringLiteral("zpeth.bmp"), [](const ManifestEntry& e) {
        return bigButtonImage(e.width, e.height, Icon::Back, QStringLiteral("Zpět"), Look::Highlighted);
    });

    // Ranges: chosen forms, not-offered forms and arrows.
    const QString rangeStem[] = {QStringLiteral("cdo20"), QStringLiteral("cdo100"), QStringLiteral("cpres"),
                                 QStringLiteral("cdes"),  QStringLiteral("czap"),   QStringLiteral("czlom")};
    const QString arrowName[] = {QStringLiteral("psdo20"), QStringLiteral("psdo100"), QStringLiteral("pspres"),
                                 QStringLiteral("psdes"),  QStringLiteral("pszap"),   QStringLiteral("pszlom")};
    for (int r = 1; r <= 6; ++r) {
        // The h form shows the range in its highlighted look on its own ground.
        table.add(dir + rangeStem[r - 1] + QStringLiteral("h.bmp"), [r](const ManifestEntry&) {
            const QRect rect = rangeRect(r);
            return buttonOnGround(rect, QRectF(0, 0, rect.width(), rect.height()), rangeCaption(r), Look::Highlighted,
                                  SkyTint);
        });
        table.add(dir + arrowName[r - 1] + QStringLiteral(".bmp"),
                  [r](const ManifestEntry&) { return arrowTowards(RangeArrowRect, centreOf(rangeRect(r))); });
    }
    // Only ranges 1, 2 and 6 get a not-offered form; the second value is the range code.
    const std::pair<QString, int> offForms[] = {{QStringLiteral("cdo20off.bmp"), 1},
                                                {QStringLiteral("cdo100of.bmp"), 2},
                                                {QStringLiteral("czlomoff.bmp"), 6}};
    for (const auto& [name, r] : offForms)
        table.add(dir + name, [r](const ManifestEntry&) {
            const QRect rect = rangeRect(r);
            return buttonOnGround(rect, QRectF(0, 0, rect.width(), rect.height()), rangeCaption(r), Look::Disabled,
                                  SkyTint);
        });

    // Counts and board sizes.
    for (int k = 1; k <= 5; ++k) {
        // Highlighted counts use the same body as the background, so count 1 stays 45 pixels wide.
        table.add(dir + QStringLiteral("pr%1h.bmp").arg(10 * k), [k](const ManifestEntry&) {
            return buttonOnGround(countRect(k), countBody(k), countLabel(k), Look::Highlighted, Yellow);
        });
        table.add(dir + QStringLiteral("ls%1.bmp").arg(10 * k), [k](const ManifestEntry&) {
            // Aims at the body's centre, the same point as the ground's spoke.
            return arrowTowards(CountArrowRect, countRect(k).topLeft() + countBody(k).center());
        });
    }
    // Four board sizes, 3 × 3 to 6 × 6, named pex3 to pex6 by k + 2.
    for (int k = 1; k <= 4; ++k) {
        const auto board = [k](Look look) {
            const QRect rect = boardRect(k);
            return buttonOnGround(rect, QRectF(0, 0, rect.width(), rect.height()), boardLabel(k), look, Yellow);
        };
        // Normal and highlighted board buttons come from the same lambda, which holds its own copy
        // of k.
        table.add(dir + QStringLiteral("pex%1.bmp").arg(k + 2), [board](const ManifestEntry&) { return board(Look::Normal); });
        table.add(dir + QStringLiteral("pex%1h.bmp").arg(k + 2),
                  [board](const ManifestEntry&) { return board(Look::Highlighted); });
    }
    table.add(dir + QStringLiteral("pr50off.bmp"), [](const ManifestEntry&) {
        return buttonOnGround(countRect(5), countBody(5), countLabel(5), Look::Disabled, Yellow);
    });

    // Continue and print.
    table.add(dir + QStringLiteral("pokyn.bmp"),
              [](const ManifestEntry&) { return hint(QStringLiteral("Pak klikni na Pokračuj nebo Tiskni.")); });
    // The same place as pokyn.bmp, with a hint that names only Pokračuj.
    table.add(dir + QStringLiteral("pokyn15.bmp"),
              [](const ManifestEntry&) { return hint(QStringLiteral("Pak klikni na Pokračuj.")); });
    // The 1 pictures are the grey buttons; the 2 pictures are the appear strips ending in the
    // coloured button.
    table.add(dir + QStringLiteral("pokrac1.bmp"), [](const ManifestEntry&) {
        return stripButton(QStringLiteral("Pokračuj"), true, Look::Disabled, GreenTint);
    });
    table.add(dir + QStringLiteral("pokrac2.bmp"),
              [](const ManifestEntry&) { return appearStrip(QStringLiteral("Pokračuj"), true, GreenTint); });
    table.add(dir + QStringLiteral("tiskni1.bmp"), [](const ManifestEntry&) {
        return stripButton(QStringLiteral("Tiskni"), false, Look::Disabled, SkyTint);
    });
    table.add(dir + QStringLiteral("tiskni2.bmp"),
              [](const ManifestEntry&) { return appearStrip(QStringLiteral("Tiskni"), false, SkyTint); });
}

} // namespace numlab::datapack
