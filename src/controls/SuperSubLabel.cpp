/*
 * Draws a one-line label in which each "^" or "_" marker raises or lowers the character that
 * follows it. glyphs() turns a caption into characters tagged Normal, Super or Sub, and
 * scriptMetrics() gives each kind a font height and a vertical offset. drawnExtent() places the
 * caption's start from the alignment and the width of the plain text at full size, then adds up
 * each character's own advance. paintEvent() repeats those steps, drawing each character
 * separately and clipped to its own advance.
 */
#include "SuperSubLabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>

namespace numlab {

namespace {

const QChar SuperMarker(u'^');
const QChar SubMarker(u'_');

bool isMarker(QChar c)
{
    return c == SuperMarker || c == SubMarker;
}

QFont withHeight(QFont font, int height)
{
    // Heights here are negative, so the absolute value is taken; the max with 1 keeps a zero
    // height from becoming an invalid pixel size.
    font.setPixelSize(std::max(1, std::abs(height)));
    return font;
}

} // namespace

TSuperSubLabel::TSuperSubLabel(QWidget* parent, const QString& objectName) : QLabel(parent)
{
    if (!objectName.isEmpty())
        setObjectName(objectName);
    // The caption is drawn as it stands: no rich text, no wrapping.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QString TSuperSubLabel::plainText(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (const QChar c : caption) {
        if (!isMarker(c))
            plain += c;
    }
    return plain;
}

QList<TSuperSubLabel::Glyph> TSuperSubLabel::glyphs(const QString& caption)
{
    QList<Glyph> result;
    // A default QChar is not a marker, so the first character of a caption is always Normal.
    QChar previous;
    for (const QChar c : caption) {
        if (!isMarker(c)) {
            Script script = Script::Normal;
            if (previous == SubMarker)
                script = Script::Sub;
            else if (previous == SuperMarker)
                script = Script::Super;
            result.append({c, script});
        }
        // Markers also update previous, so the last marker before a character decides its kind:
        // "^_2" makes the 2 a subscript. A trailing marker produces no glyph.
        previous = c;
    }
    return result;
}

TSuperSubLabel::ScriptMetrics TSuperSubLabel::scriptMetrics(Script script, int h0)
{
    switch (script) {
    case Script::Sub: {
        // With h0 = -16, h1 = -128 / 10 = -12 (a 12-pixel font), and the offset is |-96 + 160| /
        // 10 = 6, so the character is drawn 6 pixels lower.
        const int h1 = (h0 * 8) / 10;
        return {h1, std::abs(h1 * 8 - h0 * 10) / 10};
    }
    case Script::Super: {
        // With h0 = -16, h1 = -144 / 10 = -14 (14 pixels), and the offset is -(|-112 + 160| / 20)
        // = -2, so the character is drawn 2 pixels higher.
        const int h1 = (h0 * 9) / 10;
        return {h1, -(std::abs(h1 * 8 - h0 * 10) / 20)};
    }
    case Script::Normal: break;
    }
    return {h0, 0};
}

TSuperSubLabel::Extent TSuperSubLabel::drawnExtent(const QString& caption, const QFont& font, int width,
                                                    Qt::Alignment alignment, const QPaintDevice* device)
{
    // The start uses the full-size width of the plain text, while the end adds the smaller script
    // sizes, so a right-aligned caption with scripts ends short of the right edge.
    const int plainWidth = QFontMetrics(font, device).horizontalAdvance(plainText(caption));
    int left = 0;
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight)
        left = width - plainWidth;
    else if (horizontal & Qt::AlignHCenter)
        left = (width - plainWidth) / 2;
    // QFontInfo gives the pixel size the font actually matched, which is negated to follow the
    // negative-height convention of scriptMetrics().
    const int h0 = -QFontInfo(font).pixelSize();
    int right = left;
    for (const Glyph& g : glyphs(caption)) {
        const ScriptMetrics m = scriptMetrics(g.script, h0);
        const QFont f = g.script == Script::Normal ? font : withHeight(font, m.height);
        // Each character is measured alone, so kerning between neighbouring characters is not
        // counted, which matches how paintEvent() draws them.
        right += QFontMetrics(f, device).horizontalAdvance(QString(g.character));
    }
    return {left, right};
}

QColor TSuperSubLabel::grayTextColor(const QPalette& palette)
{
    const QColor disabled = palette.color(QPalette::Disabled, QPalette::WindowText);
    // When the palette gives disabled and active text the same colour, a fixed mid grey of 128 is
    // used instead.
    if (disabled != palette.color(QPalette::Active, QPalette::WindowText))
        return disabled;
    return QColor(128, 128, 128);
}

void TSuperSubLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    if (autoFillBackground())
        p.fillRect(r, palette().color(backgroundRole()));

    const QFont saved = font();
    const int h0 = -QFontInfo(saved).pixelSize();
    // Grey when the label itself is disabled; a label on a disabled parent
    // (a board that waits) keeps its colour.
    const bool disabled = testAttribute(Qt::WA_ForceDisabled);
    p.setPen(disabled ? grayTextColor(palette()) : palette().color(QPalette::Active, foregroundRole()));
    p.setBrush(Qt::NoBrush);

    const QString caption = text();
    int x = r.x() + drawnExtent(caption, saved, r.width(), alignment(), this).left;
    const int y = r.y();

    for (const Glyph& g : glyphs(caption)) {
        const ScriptMetrics m = scriptMetrics(g.script, h0);
        const QFont f = g.script == Script::Normal ? saved : withHeight(saved, m.height);
        p.setFont(f);
        const QFontMetrics fm(f, this);
        const QString s(g.character);
        const int w = fm.horizontalAdvance(s);
        // The clip is the character's own advance across the full label height, so an overhanging
        // glyph does not draw into its neighbour.
        p.setClipRect(QRect(x, r.y(), w, r.height()));
        // The baseline is the label top plus the script offset plus the ascent of the scaled font.
        p.drawText(x, y + m.offset + fm.ascent(), s);
        x += w;
    }
}

} // namespace numlab
