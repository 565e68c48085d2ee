#pragma once
// The look of numlab's pictures, in one place: palette, font, and the way
// buttons, highlighted twins, disabled forms, paper sheets, panels and texts
// are drawn. Every picture family draws with these, so the pack looks like
// one product.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <map>

class QPainter;

namespace numlab::datapack::style {

// The screens' own blue, the ground of every screen.
inline const QColor Ground(33, 89, 140);
inline const QColor GroundDark(20, 58, 96);
inline const QColor GroundLight(52, 114, 170);
inline const QColor Paper(255, 250, 238);
inline const QColor PaperLine(190, 214, 236);
inline const QColor PaperMargin(236, 140, 140);
inline const QColor Outline(24, 38, 64);
inline const QColor Ink(30, 30, 40);
inline const QColor White(255, 255, 255);
inline const QColor Sun(255, 208, 60);
inline const QColor ButtonTop(255, 214, 92);
inline const QColor ButtonBottom(242, 160, 40);
inline const QColor Disabled(170, 170, 176);
inline const QColor Right(46, 170, 70);
inline const QColor Wrong(220, 50, 50);
inline const QColor AnswerBox(255, 236, 182);

enum class Look { Normal, Highlighted, Disabled };

// Two colours of a button's gradient.
struct Tint {
    QColor top;
    QColor bottom;
};
inline const Tint Yellow{ButtonTop, ButtonBottom};
inline const Tint GreenTint{QColor(150, 226, 110), QColor(70, 170, 60)};
inline const Tint SkyTint{QColor(150, 214, 255), QColor(60, 150, 226)};

// The colour of a menu category (1 to 6): each group of exercises has its own.
Tint categoryTint(int category);

// a + (b - a) * t, per channel.
QColor mixed(const QColor& a, const QColor& b, qreal t);

// DejaVu Sans in the given pixel size; bold for buttons.
QFont font(int pixelSize, bool bold = true);

// The scale pictures are drawn at: 1 for the data pack's own pictures, 2
// and 4 for their sharper twins for large displays. A canvas then has that
// many pixels for each picture pixel (its device pixel ratio), and all
// drawing keeps the picture's own coordinates.
int drawingScale();
// Draws at the given scale while it lives.
class DrawingScale {
public:
    explicit DrawingScale(int scale);
    ~DrawingScale();
    DrawingScale(const DrawingScale&) = delete;
    DrawingScale& operator=(const DrawingScale&) = delete;

private:
    int m_previous;
};

// A new picture of the given size (in picture pixels, at the drawing scale)
// filled with the ground colour.
QImage canvas(int width, int height, const QColor& fill = Ground);

// The size of a picture in picture pixels, whatever its drawing scale.
QSize pictureSize(const QImage& image);

// The part of a drawn screen under a control, so that a picture shown in
// that control continues the screen around it.
QImage crop(const QImage& screen, const QRect& rect);

// A picture drawn once per drawing scale and kept (a screen's ground that
// many pictures are cut from).
template <typename Draw>
const QImage& keptPerScale(std::map<int, QImage>& kept, Draw draw)
{
    auto [it, fresh] = kept.try_emplace(drawingScale());
    if (fresh)
        it->second = draw();
    return it->second;
}

// A rounded button with a dark outline, a soft gradient and a centred bold
// label; highlighted is brighter with a glow, disabled is greyed.
void drawButton(QPainter& p, const QRectF& rect, const QString& label, Look look, const Tint& tint = Yellow);
// The body of a button without a label (for buttons with pictograms).
// Returns the inner rectangle to draw the content into.
QRectF drawButtonBody(QPainter& p, const QRectF& rect, Look look, const Tint& tint = Yellow);
// The ink colour of a button's label for the look.
QColor buttonInk(Look look);

// A whole picture that is one button.
QImage buttonImage(int width, int height, const QString& label, Look look, const Tint& tint = Yellow);

// Pictograms of the big screen buttons.
enum class Icon { Back, Table, New, Check, Exit, Next, Print };
void drawIcon(QPainter& p, const QRectF& box, Icon icon, const QColor& colour);
// A big square screen button (91 x 75): a pictogram over a bold label.
void drawBigButton(QPainter& p, const QRectF& rect, Icon icon, const QString& label, Look look,
                   const Tint& tint = Yellow);
QImage bigButtonImage(int width, int height, Icon icon, const QString& label, Look look,
                      const Tint& tint = Yellow);

// Text fitted into a rectangle: the largest size up to maxPixelSize that
// fits, wrapped at word boundaries where needed.
void drawFittedText(QPainter& p, const QRectF& rect, const QString& text, int maxPixelSize,
                    const QColor& colour = Ink, bool bold = true, int flags = 0x0084 /* centre */);
// The pixel size drawFittedText would use.
int fittedSize(const QRectF& rect, const QString& text, int maxPixelSize, bool bold = true,
               int flags = 0x0084);
// Fitted text with a dark outline, for titles on the blue ground.
void drawOutlinedText(QPainter& p, const QRectF& rect, const QString& text, int maxPixelSize,
                      const QColor& fill = White, const QColor& outline = Outline, int flags = 0x0084);
// Text at a given size with word wrap, top-left aligned; returns the height used.
qreal drawParagraph(QPainter& p, const QRectF& rect, const QString& text, int pixelSize,
                    const QColor& colour = Ink, bool bold = false);

// A warm white paper sheet with rounded corners and a soft shadow.
void drawPaper(QPainter& p, const QRectF& sheet, const QColor& paper = Paper);
// Light ruled lines across a sheet, one under each row starting at firstBase.
void drawRules(QPainter& p, const QRectF& sheet, qreal firstBase, qreal step, int rows);
// A soft lighter panel on the ground, to group controls.
void drawPanel(QPainter& p, const QRectF& rect, const QColor& fill = GroundLight, qreal radius = 14);
// The program's logo "numlab" with a tagline, fitted into the rectangle;
// badge, when not empty, is a small round sign at its right end ("?", "i").
void drawLogo(QPainter& p, const QRectF& rect, const QString& badge = QString());
// A round badge with a sign in it.
void drawBadge(QPainter& p, const QPointF& centre, qreal radius, const QString& sign,
               const QColor& fill = Sun, const QColor& ink = Ink);
// A fat arrow with an outline from one point to another.
void drawArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal width,
               const QColor& fill = Sun, const QColor& outline = Outline);
// Tick and cross strokes inside a box.
void drawTick(QPainter& p, const QRectF& box, const QColor& colour, qreal width);
void drawCross(QPainter& p, const QRectF& box, const QColor& colour, qreal width);
// A light answer box with a number typed into it.
void drawAnswer(QPainter& p, const QRectF& box, const QString& text, int pixelSize);
// A horizontal fraction: numerator over a bar over denominator, centred on x.
void drawFraction(QPainter& p, qreal centreX, qreal midY, const QString& numerator,
                  const QString& denominator, int pixelSize, const QColor& colour = Ink);

// Saves as a Windows bitmap (24-bit); throws FileError when it cannot.
void saveBitmap(const QImage& image, const QString& path);

// A small deterministic random source for decorations, so every run draws
// the same picture.
class Dice {
public:
    explicit Dice(quint32 seed) : m_state(seed ? seed : 1) {}
    // 0 .. n - 1
    int next(int n);

private:
    quint32 m_state;
};

} // namespace numlab::datapack::style
