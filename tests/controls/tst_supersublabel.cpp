// The super/subscript label, measured on rendered images.
#include "TestSupport.h"
#include "controls/SuperSubLabel.h"

#include <QtTest>

using namespace numlab;
using namespace numlab::test;

// Registers Script with the meta-type system so that addColumn<Script> and QFETCH can carry it in
// data rows.
Q_DECLARE_METATYPE(numlab::TSuperSubLabel::Script)

namespace {

using Script = TSuperSubLabel::Script;

// A fixed family, an exact pixel size and no antialiasing leave glyph pixels as pure ink, so the
// threshold in isInk and the exact image comparisons stay stable.
QFont labelFont(int pixelSize)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// A host of a known colour with one label on it.
struct Scene {
    // A white host 60 tall with the label at y = 10, 40 tall and full width, in black text, so ink
    // is dark on white and all measurements are relative to the label.
    explicit Scene(const QString& caption, int pixelSize = 16, Qt::Alignment align = Qt::AlignLeft,
                   int width = 300)
    {
        host.resize(width, 60);
        host.setAutoFillBackground(true);
        QPalette hp = host.palette();
        hp.setColor(QPalette::Window, Qt::white);
        host.setPalette(hp);
        label = new TSuperSubLabel(&host);
        label->setGeometry(0, 10, width, 40);
        label->setFont(labelFont(pixelSize));
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(lp);
        label->setAlignment(align);
        label->setText(caption);
    }
    // The label's area of the rendered host.
    QImage render() { return host.grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget host;
    TSuperSubLabel* label = nullptr;
};

// Pixels with a gray value under 128 count as ink.
bool isInk(QRgb p)
{
    return qGray(p) < 128;
}

// Bounding box of the ink in columns [x0, x1).
QRect inkBox(const QImage& image, int x0 = 0, int x1 = -1)
{
    // The default of -1 means "up to the image width".
    if (x1 < 0)
        x1 = image.width();
    // A default QRect is null, and uniting with a null rect gives the other one, so the box starts
    // at the first ink pixel. With no ink, a null box comes back and isEmpty() is true.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        // Clamps the column range to the image, so out-of-range bounds are harmless.
        for (int x = std::max(0, x0); x < std::min(x1, image.width()); ++x) {
            if (isInk(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

// Compares each edge, not the size, within the tolerance, which defaults to 1 pixel.
bool near(const QRect& a, const QRect& b, int tolerance = 1)
{
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance &&
           qAbs(a.right() - b.right()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

QString describe(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class SuperSubLabelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedValues_data();
    void workedValues();
    void markup_data();
    void markup();
    void scriptCharacterMeasured_data();
    void scriptCharacterMeasured();
    void alignmentFromPlainText_data();
    void alignmentFromPlainText();
    void drawnExtentHoldsTheInk_data();
    void drawnExtentHoldsTheInk();
    void plainCaptionDrawsLikeOrdinaryLabel();
    void markersAloneDrawNothing();
    void disabledIsGrey();
    void onADisabledParentKeepsItsColour();
    void transparentLeavesBackground();
    void autoSizeCountsMarkers();
};

// Rows pair a script kind and a negative h0 with the expected metrics: subscripts shrink 16 to 12
// and 20 to 16 with offsets 6 and 7, and superscripts shrink 16 to 14 and 20 to 18, raised by 2.
// Normal text is unchanged with offset 0.
void SuperSubLabelTest::workedValues_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("h0");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("offset");
    QTest::newRow("sub 16") << Script::Sub << -16 << -12 << 6;
    QTest::newRow("super 16") << Script::Super << -16 << -14 << -2;
    QTest::newRow("sub 20") << Script::Sub << -20 << -16 << 7;
    QTest::newRow("super 20") << Script::Super << -20 << -18 << -2;
    QTest::newRow("normal 16") << Script::Normal << -16 << -16 << 0;
}

void SuperSubLabelTest::workedValues()
{
    QFETCH(Script, script);
    QFETCH(int, h0);
    QFETCH(int, height);
    QFETCH(int, offset);
    const TSuperSubLabel::ScriptMetrics m = TSuperSubLabel::scriptMetrics(script, h0);
    QCOMPARE(m.height, height);
    QCOMPARE(m.offset, offset);
}

void SuperSubLabelTest::markup_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("kinds"); // n, ^ or _ per drawn character

    QTest::newRow("none") << QStringLiteral("3 m") << QStringLiteral("3 m") << QStringLiteral("nnn");
    QTest::newRow("one raised") << QStringLiteral("x^10") << QStringLiteral("x10") << QStringLiteral("n^n");
    QTest::newRow("one lowered") << QStringLiteral("H_2O") << QStringLiteral("H2O") << QStringLiteral("n_n");
    // Two markers in a row: the last one wins, so the 2 is lowered, and neither marker is drawn.
    QTest::newRow("last marker counts") << QStringLiteral("^_2") << QStringLiteral("2") << QStringLiteral("_");
    // A trailing marker has no character to apply to and disappears.
    QTest::newRow("marker at end") << QStringLiteral("ab^") << QStringLiteral("ab") << QStringLiteral("nn");
    // Eleven characters are drawn, and only the 3, at index 4, is raised.
    QTest::newRow("units") << QStringLiteral("1 dm^3 = 1 l") << QStringLiteral("1 dm3 = 1 l")
                           << QStringLiteral("nnnn^nnnnnn");
}

void SuperSubLabelTest::markup()
{
    QFETCH(QString, caption);
    QFETCH(QString, plain);
    QFETCH(QString, kinds);
    QCOMPARE(TSuperSubLabel::plainText(caption), plain);
    QString got;
    QString chars;
    // glyphs gives one Glyph per drawn character; the characters joined together must equal
    // plainText.
    for (const TSuperSubLabel::Glyph& g : TSuperSubLabel::glyphs(caption)) {
        got += g.script == Script::Super ? QLatin1Char('^') : g.script == Script::Sub ? QLatin1Char('_')
                                                                                       : QLatin1Char('n');
        chars += g.character;
    }
    QCOMPARE(got, kinds);
    QCOMPARE(chars, plain);
}

// scriptPixels and offset repeat the worked values (12, 14, 16, 18 and 6, -2, 7, -2), now measured
// on rendered ink.
void SuperSubLabelTest::scriptCharacterMeasured_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("scriptPixels");
    QTest::addColumn<int>("offset");
    QTest::newRow("subscript 16") << QStringLiteral("H_2") << 16 << 12 << 6;
    QTest::newRow("superscript 16") << QStringLiteral("H^2") << 16 << 14 << -2;
    QTest::newRow("subscript 20") << QStringLiteral("H_2") << 20 << 16 << 7;
    QTest::newRow("superscript 20") << QStringLiteral("H^2") << 20 << 18 << -2;
}

void SuperSubLabelTest::scriptCharacterMeasured()
{
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(int, scriptPixels);
    QFETCH(int, offset);

    Scene scene(caption, pixelSize);
    Scene plain(QStringLiteral("H2"), pixelSize);
    const QImage image = scene.render();
    const QImage plainImage = plain.render();

    const QFontMetrics full(labelFont(pixelSize));
    const QFontMetrics small(labelFont(scriptPixels));
    // The 2 starts at the H's advance, so columns [0, hWidth) hold only the H.
    const int hWidth = full.horizontalAdvance(QLatin1Char('H'));

    // The "H" is drawn as in a plain label.
    QCOMPARE(inkBox(image, 0, hWidth), inkBox(plainImage, 0, hWidth));

    // The "2" has the glyph box of the smaller font, moved by the offset.
    const QRect expected =
        small.boundingRect(QLatin1Char('2')).translated(hWidth, offset + small.ascent());
    // boundingRect is relative to the baseline. Adding ascent places the '2' as top-aligned text,
    // and offset moves it down when positive (subscript) or up when negative; hWidth moves it past
    // the H.
    const QRect measured = inkBox(image, hWidth, image.width());
    QVERIFY2(near(measured, expected), qPrintable(describe(measured) + QStringLiteral(" expected ") +
                                                  describe(expected)));
    // Smaller than the full-size "2" of the plain label.
    const QRect normal = inkBox(plainImage, hWidth, plainImage.width());
    // The script 2 must be shorter than the full-size 2. A subscript must reach lower, and a
    // superscript must reach higher.
    QVERIFY(measured.height() < normal.height());
    if (offset > 0)
        QVERIFY(measured.bottom() > normal.bottom());
    else
        QVERIFY(measured.top() < normal.top());
}

void SuperSubLabelTest::alignmentFromPlainText_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << int(Qt::AlignLeft);
    QTest::newRow("centre") << int(Qt::AlignHCenter);
    QTest::newRow("right") << int(Qt::AlignRight);
}

void SuperSubLabelTest::alignmentFromPlainText()
{
    QFETCH(int, alignment);
    // The width is odd, so (width - plainWidth) / 2 truncates; the 1-pixel tolerance below allows
    // for that.
    const int width = 301;
    const QString caption = QStringLiteral("5 m^2 + 7_1");
    Scene scene(caption, 16, Qt::Alignment(alignment), width);
    const QImage image = scene.render();

    const QFontMetrics fm(labelFont(16));
    // The start is computed from the full-size width of the text with its markers removed, not
    // from the narrower width actually drawn.
    const int plainWidth = fm.horizontalAdvance(TSuperSubLabel::plainText(caption));
    int x = 0;
    if (alignment == Qt::AlignHCenter)
        x = (width - plainWidth) / 2;
    else if (alignment == Qt::AlignRight)
        x = width - plainWidth;

    const QRect ink = inkBox(image);
    // The first ink lies at the start plus the left bearing of '5'.
    const int firstInk = x + fm.boundingRect(QLatin1Char('5')).left();
    QVERIFY2(qAbs(ink.left() - firstInk) <= 1,
             qPrintable(QStringLiteral("left %1, expected %2").arg(ink.left()).arg(firstInk)));
    // The raised and lowered characters are narrower, so the text ends short
    // of where the plain text at full size would end.
    QVERIFY(ink.right() < x + plainWidth - 2);
    QCOMPARE(ink.top() >= 0, true);
}

void SuperSubLabelTest::drawnExtentHoldsTheInk_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("width");
    QTest::newRow("centred number") << "3405" << int(Qt::AlignHCenter) << 50;
    QTest::newRow("centred power") << QStringLiteral("\u00B7 10^3") << int(Qt::AlignHCenter) << 50;
    QTest::newRow("left index") << "H_2O" << int(Qt::AlignLeft) << 120;
    QTest::newRow("right power") << "5 m^2" << int(Qt::AlignRight) << 120;
    // The only row expected not to fit in its width, as checked below.
    QTest::newRow("too wide") << "12345678" << int(Qt::AlignHCenter) << 50;
}

// The extent a caption is measured at is where its ink lands: the ink of a
// caption drawn from the left edge of a wide label ends within the last
// character's cell, and the label of the given width and alignment draws the
// same ink moved to the extent's start.
void SuperSubLabelTest::drawnExtentHoldsTheInk()
{
    QFETCH(QString, caption);
    QFETCH(int, alignment);
    QFETCH(int, width);
    // A wide, left-aligned label draws the caption from its origin, so its ink is the reference
    // shape.
    Scene wide(caption, 15, Qt::AlignLeft, 300);
    const TSuperSubLabel::Extent e =
        TSuperSubLabel::drawnExtent(caption, labelFont(15), width, Qt::Alignment(alignment), wide.label);
    // The ink must start within 2 pixels of 0 and end inside the extent's length, no more than 10
    // pixels before its end.
    const int length = e.right - e.left;
    const QRect whole = inkBox(wide.render());
    QVERIFY2(whole.left() >= 0 && whole.left() <= 2, qPrintable(describe(whole)));
    QVERIFY2(whole.right() < length && whole.right() >= length - 10,
             qPrintable(QStringLiteral("ink %1, length %2").arg(describe(whole)).arg(length)));

    const bool fits = e.left >= 0 && e.right <= width;
    QCOMPARE(fits, caption != QLatin1String("12345678"));
    if (fits) {
        Scene placed(caption, 15, Qt::Alignment(alignment), width);
        // When the caption fits, the placed label's ink is exactly the reference ink moved right
        // by e.left.
        QCOMPARE(inkBox(placed.render()), whole.translated(e.left, 0));
    }
}

// Compares with a QLabel of the same font, geometry and palette at AlignLeft | AlignTop; the Scene
// passes only AlignLeft, yet the test expects the same top.
void SuperSubLabelTest::plainCaptionDrawsLikeOrdinaryLabel()
{
    Scene scene(QStringLiteral("123 + 45"));
    QWidget host;
    host.resize(300, 60);
    host.setAutoFillBackground(true);
    QPalette hp = host.palette();
    hp.setColor(QPalette::Window, Qt::white);
    host.setPalette(hp);
    auto* ordinary = new QLabel(QStringLiteral("123 + 45"), &host);
    ordinary->setGeometry(0, 10, 300, 40);
    ordinary->setFont(labelFont(16));
    ordinary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette lp = ordinary->palette();
    lp.setColor(QPalette::WindowText, Qt::black);
    ordinary->setPalette(lp);
    const QImage reference = host.grab(ordinary->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage image = scene.render();
    QVERIFY(!inkBox(image).isEmpty());
    // Drawn from the top like the ordinary label; the width may differ by a
    // pixel, as the characters are placed one by one at whole-pixel advances.
    QVERIFY2(near(inkBox(image), inkBox(reference)),
             qPrintable(describe(inkBox(image)) + QStringLiteral(" vs ") + describe(inkBox(reference))));
    QCOMPARE(inkBox(image).top(), inkBox(reference).top());
    QCOMPARE(inkBox(image).left(), inkBox(reference).left());
}

// The renders are compared pixel for pixel, so markers must add neither ink nor width.
void SuperSubLabelTest::markersAloneDrawNothing()
{
    Scene withMarker(QStringLiteral("ab^"));
    Scene without(QStringLiteral("ab"));
    QCOMPARE(withMarker.render(), without.render());

    Scene doubled(QStringLiteral("x^_2"));
    Scene single(QStringLiteral("x_2"));
    QCOMPARE(doubled.render(), single.render());
}

// A disabled label must have no pure black pixel and more than 10 pixels exactly in grayTextColor;
// the exact match relies on the font being unantialiased.
void SuperSubLabelTest::disabledIsGrey()
{
    Scene scene(QStringLiteral("x^2"));
    scene.label->setEnabled(false);
    const QImage image = scene.render();
    const QColor grey = TSuperSubLabel::grayTextColor(scene.label->palette());
    QVERIFY(grey != QColor(Qt::black));
    int greyPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY(p != qRgb(0, 0, 0));
            if (p == grey.rgb())
                ++greyPixels;
        }
    }
    QVERIFY(greyPixels > 10);
}

// Disabling the host also disables its children in Qt, yet the label's own red text is expected to
// stay pure red.
void SuperSubLabelTest::onADisabledParentKeepsItsColour()
{
    Scene scene(QStringLiteral("x^2"));
    QPalette lp = scene.label->palette();
    lp.setColor(QPalette::WindowText, QColor(255, 0, 0));
    scene.label->setPalette(lp);
    scene.host.setEnabled(false);
    const QImage image = scene.render();
    int redPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            redPixels += image.pixel(x, y) == qRgb(255, 0, 0);
    }
    QVERIFY(redPixels > 10);
}

// By default the label paints no background, so corner pixels away from the ink show the host's
// colour.
void SuperSubLabelTest::transparentLeavesBackground()
{
    Scene scene(QStringLiteral("y_1"));
    QPalette hp = scene.host.palette();
    hp.setColor(QPalette::Window, QColor(200, 30, 30));
    scene.host.setPalette(hp);
    QImage image = scene.render();
    // The bottom row, 39, lies below the 16-pixel text, so both corners are background.
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), qRgb(200, 30, 30));
    QCOMPARE(image.pixel(0, image.height() - 1), qRgb(200, 30, 30));

    // With its own colour painted, the label fills its whole rectangle.
    scene.label->setAutoFillBackground(true);
    QPalette lp = scene.label->palette();
    lp.setColor(QPalette::Window, QColor(255, 236, 182));
    scene.label->setPalette(lp);
    image = scene.render();
    // Once it fills its own background, even the far corner shows the label's colour, and the ink
    // is still drawn on top.
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 236, 182));
    QVERIFY(!inkBox(image).isEmpty());
}

// adjustSize is expected to measure the raw caption, markers included: the marked width minus the
// plain width equals the advance of '^', within 1 pixel.
void SuperSubLabelTest::autoSizeCountsMarkers()
{
    Scene marked(QStringLiteral("x^2"));
    Scene plain(QStringLiteral("x2"));
    marked.label->adjustSize();
    plain.label->adjustSize();
    const QFontMetrics fm(labelFont(16));
    QVERIFY(qAbs(marked.label->width() - plain.label->width() - fm.horizontalAdvance(QLatin1Char('^'))) <= 1);
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(SuperSubLabelTest)
#include "tst_supersublabel.moc"
