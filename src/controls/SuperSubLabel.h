#pragma once
// TSuperSubLabel: a one-line label whose caption can raise or lower single
// characters, for exponents and indices in problem texts: "^" makes the next
// character a superscript, "_" the next character a subscript ("m^2",
// "H_2O"). The markers themselves are never drawn.
//
// Everything but the drawing is QLabel's: text, font, alignment, enabled
// state, size. The label's colour is the palette's Window colour and is
// painted when autoFillBackground() is on; a transparent label (the default)
// leaves the background as it is. The text colour is the palette's WindowText
// colour, and grayTextColor() when the label itself is disabled (a label on a
// disabled parent keeps its colour).
//
// Drawing rule, from the font's character height H0 (a negative height in
// pixels, -16 for a 16-pixel font):
//   subscript:   height (H x 8) div 10, drawn |H1 x 8 - H0 x 10| div 10 lower;
//   superscript: height (H x 9) div 10, drawn |H1 x 8 - H0 x 10| div 20 higher;
// every character from the top of the label, the start x from the alignment
// and the width of the plain text (the caption without markers) at full size.
#include <QLabel>

namespace numlab {

class TSuperSubLabel : public QLabel {
    Q_OBJECT
public:
    explicit TSuperSubLabel(QWidget* parent = nullptr, const QString& objectName = QString());

    // The caption without its "^" and "_" markers.
    static QString plainText(const QString& caption);

    // How one character of a caption is drawn.
    enum class Script { Normal, Super, Sub };
    struct Glyph {
        QChar character;
        Script script;
    };
    // The characters that are drawn, with their kind; markers give none.
    static QList<Glyph> glyphs(const QString& caption);

    // Font height and vertical offset of a raised or lowered character for a
    // label font of height h0 (negative, in pixels). Offset is added to y.
    struct ScriptMetrics {
        int height;
        int offset;
    };
    static ScriptMetrics scriptMetrics(Script script, int h0);

    // Where a caption is drawn across a label `width` pixels wide with `font`
    // and the horizontal part of `alignment`: it starts at `left` (placed by
    // the width of the plain text at full size) and ends at `right` (after
    // every character at its own size). The caption shows whole when left is
    // at least 0 and right at most `width`. `device` gives the metrics (the
    // screen's when none).
    struct Extent {
        int left;
        int right;
    };
    static Extent drawnExtent(const QString& caption, const QFont& font, int width, Qt::Alignment alignment,
                              const QPaintDevice* device = nullptr);

    // The grey of disabled text: the palette's disabled text colour, or a
    // mid grey where the palette gives disabled text no colour of its own.
    static QColor grayTextColor(const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace numlab
