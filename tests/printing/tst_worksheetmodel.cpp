// The worksheet model every print library shares: raised and lowered
// characters, figures, and each kind of term rendered on a small fixture
// page, read back from PDF (pdftotext) or from the painted image.
#include "TestSupport.h"
#include "TwoOperandSheets.h"
#include "Worksheet.h"
#include "WorksheetRenderer.h"

#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;
using namespace numlab::worksheets;

// QList<Position> has to be a registered metatype to serve as a QTest data column.
Q_DECLARE_METATYPE(QList<numlab::worksheets::MarkedCharacter::Position>)

namespace {

using Position = MarkedCharacter::Position;

// Problem pages and key pages of a sheet as text, read back from a PDF.
struct PdfText {
    QString problems;
    QString key;
};

// Renders the whole sheet to an A4 PDF at 300 dpi with zero margins. It then reads the problem
// pages and the key pages separately, split at problemPageCount.
PdfText printAndRead(const Worksheet& sheet, const QString& dir)
{
    const QString pdf = dir + QStringLiteral("/sheet.pdf");
    const WorksheetRenderer renderer(sheet);
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        QPainter painter(&writer);
        // Pages are counted from 0, so the last index is pageCount - 1.
        renderer.paintPages(painter, writer, 0, renderer.pageCount() - 1);
    }
    // The kept copy is named by the sheet's title with spaces as hyphens; it is removed first
    // because QFile::copy does not overwrite.
    if (const QByteArray keep = qgetenv("NUMLAB_KEEP_WORKSHEETS"); !keep.isEmpty()) {
        const QString copy = QString::fromLocal8Bit(keep) + QLatin1Char('/') +
                             QString(sheet.title).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".pdf");
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }
    // pdftotext counts pages from 1. With one problem page, problems are read with "-l 1" and the
    // key with "-f 2".
    const QString last = QString::number(renderer.problemPageCount());
    const QString first = QString::number(renderer.problemPageCount() + 1);
    return {runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-l"), last, pdf, QStringLiteral("-")}),
            runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"), first, pdf, QStringLiteral("-")})};
}

// The height follows the page's proportions. The white fill keeps unpainted background out of any
// colour search below.
QImage paint(const WorksheetRenderer& renderer, int page, int width = 1050)
{
    QImage image(width, qRound(width * WorksheetRenderer::PageHeight / WorksheetRenderer::PageWidth),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.paintPage(painter, page);
    return image;
}

// Alpha is ignored; each colour channel may differ by at most the tolerance.
bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The bounding box of the pixels of one colour (within the tolerance on each
// channel) between the header and the footer of a page painted one pixel per
// page unit, empty when none.
QRect pixelsOf(const QImage& image, QRgb colour, int tolerance = 0)
{
    // A default QRect is empty, and uniting it with a 1 x 1 rectangle yields that pixel. The box
    // grows from there.
    QRect box;
    // The band covers rows 440 to 2780 out of 2970, scaled to the image's height.
    const int top = image.height() * 440 / 2970;
    const int bottom = image.height() * 2780 / 2970;
    for (int y = top; y < bottom; ++y) {
        // Reading scan lines as QRgb relies on 32-bit pixels, which paint creates as Format_RGB32.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (near(line[x], colour, tolerance))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Same matching as above: tokens in order, only whitespace between, each bounded by whitespace or
// the text's ends.
QRegularExpression inOrder(const QStringList& tokens)
{
    QStringList escaped;
    for (const QString& t : tokens)
        escaped << QRegularExpression::escape(t);
    return QRegularExpression(QStringLiteral("(^|\\s)") + escaped.join(QStringLiteral("\\s+")) +
                              QStringLiteral("(\\s|$)"));
}

// Fills the header with fixed caption, name and instruction texts; the PDF tests then look only at
// their own terms.
Worksheet sheetOf(const QString& title, const QList<Problem>& problems)
{
    Worksheet sheet;
    sheet.title = title;
    sheet.rangeCaption = QStringLiteral("do 100");
    sheet.pupilName = QStringLiteral("Ema");
    sheet.instruction = QStringLiteral("Zkouška.");
    sheet.problems = problems;
    return sheet;
}

} // namespace

class WorksheetModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void markedCharacters_data();
    void markedCharacters();
    void figureCells();
    void loadPictureKeysOutTheBottomLeftColour();

    void signAndDifferenceBoxesWithTheirKey();
    void raisedAndLoweredCharactersNeverPrintTheirMarkers();
    void pictureTermDrawsOverlaysAtTheirOffset();
    void gridFigureWithCornerSignAndKey();
    void brickPyramidWithKey();
    void fractionCellsWithKey();
    void longRowsAreScaledToFitThePage();
    void fractionKeyOfAnyRecord_data();
    void fractionKeyOfAnyRecord();

private:
    // Shared by every test. printAndRead overwrites the same "sheet.pdf" each time.
    QTemporaryDir m_dir;
};

void WorksheetModelTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The PDF tests read pages back with pdftotext, so without it the whole case fails at once.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/deps.sh installs poppler-utils");
}

void WorksheetModelTest::markedCharacters_data()
{
    // Each row gives the marked text, the text without markers, and the position of every
    // remaining character.
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QList<Position>>("positions");
    QTest::newRow("none") << "3 m" << "3 m" << QList<Position>{Position::Normal, Position::Normal, Position::Normal};
    QTest::newRow("raised") << "m^2" << "m2" << QList<Position>{Position::Normal, Position::Raised};
    QTest::newRow("lowered") << "H_2O" << "H2O"
                             << QList<Position>{Position::Normal, Position::Lowered, Position::Normal};
    // A marker applies to one character only: in "x^10" just the 1 is raised.
    QTest::newRow("one character only") << "x^10" << "x10"
                                        << QList<Position>{Position::Normal, Position::Raised, Position::Normal};
    // With two markers in a row, the later one decides the next character's position.
    QTest::newRow("marker after marker") << "^_2" << "2" << QList<Position>{Position::Lowered};
    // A trailing marker with no character after it is dropped.
    QTest::newRow("marker at the end") << "dm^" << "dm" << QList<Position>{Position::Normal, Position::Normal};
}

void WorksheetModelTest::markedCharacters()
{
    QFETCH(QString, marked);
    QFETCH(QString, plain);
    QFETCH(QList<Position>, positions);
    QCOMPARE(plainText(marked), plain);
    const QList<MarkedCharacter> characters = numlab::worksheets::markedCharacters(marked);
    QCOMPARE(characters.size(), positions.size());
    QString text;
    // The characters joined again must equal the plain text, and each must have its expected
    // position.
    for (qsizetype i = 0; i < characters.size(); ++i) {
        text += characters[i].character;
        QCOMPARE(characters[i].position, positions[i]);
    }
    QCOMPARE(text, plain);
}

void WorksheetModelTest::figureCells()
{
    // Cells are listed from the top row down: one brick, then two, then three. cellAt(row, column)
    // takes them in that order, so (1, 1) is "5" and (2, 2) is "2".
    const Figure pyramid = Figure::bricks(3, {Cell::answer("9"), Cell::answer("4"), Cell::answer("5"),
                                              Cell::given("1"), Cell::given("3"), Cell::given("2")});
    QCOMPARE(pyramid.cellAt(0, 0).text, QStringLiteral("9"));
    QCOMPARE(pyramid.cellAt(1, 1).text, QStringLiteral("5"));
    QCOMPARE(pyramid.cellAt(2, 2).text, QStringLiteral("2"));
    QCOMPARE(pyramid.cellAt(2, 2).kind, Cell::Kind::Given);
    // A column beyond the row's own length gives None, as does a row past the last.
    QCOMPARE(pyramid.cellAt(0, 1).kind, Cell::Kind::None); // beyond the row
    QCOMPARE(pyramid.cellAt(3, 0).kind, Cell::Kind::None);

    // A grid is filled row by row, so 2 rows of 3 put "12" at (1, 2). Column 3 and row -1 are out
    // of range and give None.
    const Figure table = Figure::grid(2, 3, {Cell::corner("+"), Cell::heading("1"), Cell::heading("2"),
                                             Cell::heading("10"), Cell::answer("11"), Cell::answer("12")});
    QCOMPARE(table.cellAt(0, 0).kind, Cell::Kind::Corner);
    QCOMPARE(table.cellAt(1, 2).text, QStringLiteral("12"));
    QCOMPARE(table.cellAt(1, 3).kind, Cell::Kind::None);
    QCOMPARE(table.cellAt(-1, 0).kind, Cell::Kind::None);
}

void WorksheetModelTest::loadPictureKeysOutTheBottomLeftColour()
{
    // Green fills the picture, including its bottom-left pixel (0, 3), and one red pixel sits
    // inside.
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0, 255, 0));
    picture.setPixel(2, 1, qRgb(200, 0, 0));
    const QString path = m_dir.path() + QStringLiteral("/Keyed.bmp");
    QVERIFY(picture.save(path, "BMP"));

    // With keying on, the bottom-left colour becomes transparent everywhere. Both opposite corners
    // are checked, and the red pixel stays opaque.
    const QImage keyed = loadPicture(path, true);
    QCOMPARE(keyed.size(), QSize(6, 4));
    QCOMPARE(qAlpha(keyed.pixel(0, 3)), 0);
    QCOMPARE(qAlpha(keyed.pixel(5, 0)), 0);
    QCOMPARE(keyed.pixel(2, 1), qRgb(200, 0, 0));
    // Without keying, the green pixel is kept.
    QCOMPARE(loadPicture(path, false).pixel(0, 3), qRgb(0, 255, 0));
    // Letter case of the name is ignored, as for every data file.
    QVERIFY(!loadPicture(m_dir.path() + QStringLiteral("/KEYED.bmp"), true).isNull());
    // A missing file gives a null image.
    QVERIFY(loadPicture(m_dir.path() + QStringLiteral("/missing.bmp"), true).isNull());
}

void WorksheetModelTest::signAndDifferenceBoxesWithTheirKey()
{
    QList<Problem> problems;
    // A sign box holds the sign the key prints. A difference box holds the number shown after it,
    // or an empty string when there is none.
    problems.append({{Term::plain(QStringLiteral("34 + 7")), Term::signBox(QStringLiteral("<")),
                      Term::plain(QStringLiteral("6 . 8"))}});
    problems.append({{Term::plain(QStringLiteral("7 . 9")), Term::signBox(QStringLiteral(">")),
                      Term::plain(QStringLiteral("60")), Term::differenceBox(QStringLiteral("3"))}});
    problems.append({{Term::plain(QStringLiteral("5 . 8")), Term::signBox(QStringLiteral("=")),
                      Term::plain(QStringLiteral("40")), Term::differenceBox(QString())}});
    const PdfText text = printAndRead(sheetOf(QStringLiteral("Znaménka"), problems), m_dir.path());

    // The multiplication "." is drawn as the dot sign, a negative number
    // with the minus sign.
    QVERIFY2(inOrder({"1.", "34", "+", "7", "6", "\u2219", "8"}).match(text.problems).hasMatch(), qPrintable(text.problems));
    // The difference box comes back from pdftotext as the token "o", with the number absent from
    // the problem pages.
    QVERIFY(inOrder({"2.", "7", "\u2219", "9", "60", "o"}).match(text.problems).hasMatch());
    // The signs "<" and ">" appear only on the key.
    QVERIFY(!text.problems.contains(QLatin1Char('<')));
    QVERIFY(!text.problems.contains(QLatin1Char('>')));
    QVERIFY2(inOrder({"1.", "34", "+", "7", "<", "6", "\u2219", "8"}).match(text.key).hasMatch(), qPrintable(text.key));
    QVERIFY(inOrder({"2.", "7", "\u2219", "9", ">", "60", "o", "3"}).match(text.key).hasMatch());
    // An empty difference still prints the box's "o" on the key.
    QVERIFY(inOrder({"3.", "5", "\u2219", "8", "=", "40", "o"}).match(text.key).hasMatch());
}

void WorksheetModelTest::raisedAndLoweredCharactersNeverPrintTheirMarkers()
{
    QList<Problem> problems;
    // A raised 2 in the units and a lowered 2 in the formula.
    problems.append({{Term::plain(QStringLiteral("1 dm^2")), Term::signBox(QStringLiteral(">")),
                      Term::plain(QStringLiteral("50 cm^2"))}});
    problems.append({{Term::plain(QStringLiteral("H_2O")), Term::signBox(QStringLiteral("="))}});
    const Worksheet sheet = sheetOf(QStringLiteral("Jednotky"), problems);
    const PdfText text = printAndRead(sheet, m_dir.path());
    // No marker character may reach either the problems or the key.
    QVERIFY(!text.problems.contains(QLatin1Char('^')));
    QVERIFY(!text.problems.contains(QLatin1Char('_')));
    QVERIFY(!text.key.contains(QLatin1Char('^')));
    QVERIFY2(text.problems.contains(QStringLiteral("dm")), qPrintable(text.problems));
    QVERIFY(text.problems.contains(QStringLiteral("cm")));
    QVERIFY(text.problems.contains(QLatin1Char('2')));

    // The raised 2 stands higher than the base letters, the lowered one lower.
    auto inkRows = [](const Term& term) {
        Worksheet one;
        one.problems.append({{term}});
        const QImage image = paint(WorksheetRenderer(one), 0, 2100);
        return pixelsOf(image, qRgb(20, 20, 20), 60); // the number ink
    };
    // The same letters three ways. A smaller top means higher on the image and a larger bottom
    // means lower.
    const QRect plain = inkRows(Term::plain(QStringLiteral("mm2")));
    const QRect raised = inkRows(Term::plain(QStringLiteral("mm^2")));
    const QRect lowered = inkRows(Term::plain(QStringLiteral("mm_2")));
    QVERIFY(!plain.isEmpty());
    QVERIFY2(raised.top() < plain.top(), qPrintable(QStringLiteral("%1 %2").arg(raised.top()).arg(plain.top())));
    QVERIFY(lowered.bottom() > plain.bottom());
}

void WorksheetModelTest::pictureTermDrawsOverlaysAtTheirOffset()
{
    // A number line of 40 x 6 red pixels and a 3 x 4 blue arrow on a green
    // key colour, 10 pixels in from the left and 5 down.
    QImage line(40, 6, QImage::Format_ARGB32);
    line.fill(qRgb(220, 0, 0));
    QImage arrow(3, 4, QImage::Format_RGB32);
    arrow.fill(qRgb(0, 0, 230));
    arrow.setPixel(0, 3, qRgb(0, 255, 0));
    arrow.setPixel(2, 3, qRgb(0, 255, 0));
    const QString arrowPath = m_dir.path() + QStringLiteral("/arrow.bmp");
    QVERIFY(arrow.save(arrowPath, "BMP"));
    Picture picture;
    picture.image = line;
    // The overlay offset is given in pixels of the underlying picture.
    picture.overlays.append({loadPicture(arrowPath, true), QPointF(10, 5)});
    // At one device pixel per page unit, each picture pixel covers 10 units. The 40 x 6 line
    // should cover 400 x 60, the arrow sit 100 right and 50 down, and its 3 pixels span 30. Two
    // units of slack allow for scaling and edge pixels.
    picture.scale = 10; // 1 mm per pixel

    Worksheet sheet;
    sheet.problems.append({{Term::ofPicture(picture), Term::answer(QStringLiteral("12"))}});
    const WorksheetRenderer renderer(sheet);
    const QImage image = paint(renderer, 0, 2100); // one device pixel per page unit
    const QRect red = pixelsOf(image, qRgb(220, 0, 0));
    const QRect blue = pixelsOf(image, qRgb(0, 0, 230));
    QVERIFY(!red.isEmpty());
    QVERIFY(!blue.isEmpty());
    QVERIFY(qAbs(red.width() - 400) <= 2);
    QVERIFY(qAbs(red.height() - 60) <= 2);
    QVERIFY2(qAbs(blue.left() - red.left() - 100) <= 2, qPrintable(QStringLiteral("%1").arg(blue.left() - red.left())));
    QVERIFY(qAbs(blue.top() - red.top() - 50) <= 2);
    QVERIFY(qAbs(blue.width() - 30) <= 2);
    // The key colour of the arrow is not drawn.
    QVERIFY(pixelsOf(image, qRgb(0, 255, 0)).isEmpty());
    // The same on the key page; the arrow is part of the problem, not the key.
    QCOMPARE(pixelsOf(paint(renderer, 1, 2100), qRgb(0, 0, 230)).size(), blue.size());
}

void WorksheetModelTest::gridFigureWithCornerSignAndKey()
{
    // An operation table: corner sign, four column and three row headings,
    // twelve boxes.
    QList<Cell> cells{Cell::corner(QStringLiteral("+")), Cell::heading("3"), Cell::heading("5"), Cell::heading("8"),
                      Cell::heading("14")};
    const int rows[] = {20, 41, 67};
    const int columns[] = {3, 5, 8, 14};
    // For example, 20 + 3 = 23 and 67 + 14 = 81.
    for (int r : rows) {
        cells << Cell::heading(QString::number(r));
        for (int c : columns)
            cells << Cell::answer(QString::number(r + c));
    }
    QList<Problem> problems;
    // Ten copies of the same table.
    for (int i = 0; i < 10; ++i)
        problems.append({{Term::ofFigure(Figure::grid(4, 5, cells))}});
    const PdfText text = printAndRead(sheetOf(QStringLiteral("Tabulka"), problems), m_dir.path());
    QVERIFY2(inOrder({"+", "3", "5", "8", "14", "20"}).match(text.problems).hasMatch(), qPrintable(text.problems));
    // The row headings 20 and 41 follow each other directly, so no sum is printed between them.
    QVERIFY(inOrder({"20", "41"}).match(text.problems).hasMatch()); // only headings, no sums
    // 81 is the largest sum and occurs in no heading.
    QVERIFY(!text.problems.contains(QStringLiteral("81")));
    // The key reads the whole table row by row, headings and sums together.
    QVERIFY2(inOrder({"+", "3", "5", "8", "14", "20", "23", "25", "28", "34", "41", "44", "46", "49", "55", "67", "70",
                      "72", "75", "81"})
                 .match(text.key)
                 .hasMatch(),
             qPrintable(text.key.left(600)));
    // One corner sign per table and no other "+" on the problem pages.
    QCOMPARE(text.problems.count(QStringLiteral("+")), 10);
}

void WorksheetModelTest::brickPyramidWithKey()
{
    // Base 1 3 2 4: 4 5 6, 9 11, 20.
    const Figure pyramid = Figure::bricks(
        4, {Cell::answer("20"), Cell::answer("9"), Cell::answer("11"), Cell::answer("4"), Cell::answer("5"),
            Cell::answer("6"), Cell::given("1"), Cell::given("3"), Cell::given("2"), Cell::given("4")});
    QList<Problem> problems;
    // Four copies of the same pyramid.
    for (int i = 0; i < 4; ++i)
        problems.append({{Term::ofFigure(pyramid)}});
    const Worksheet sheet = sheetOf(QStringLiteral("Pyramida"), problems);
    const PdfText text = printAndRead(sheet, m_dir.path());
    // Only the given base is printed on the problems, and the top 20 is absent. The key reads the
    // rows from the top down.
    QVERIFY2(inOrder({"1", "3", "2", "4"}).match(text.problems).hasMatch(), qPrintable(text.problems));
    QVERIFY(!text.problems.contains(QStringLiteral("20")));
    QVERIFY2(inOrder({"20", "9", "11", "4", "5", "6", "1", "3", "2", "4"}).match(text.key).hasMatch(),
             qPrintable(text.key));

    // The bricks stand as a pyramid: each row is half a brick narrower on
    // either side than the one below, so the top brick is centred over the base.
    Worksheet one;
    // A two-row pyramid whose cells are all given, so every brick's number is drawn.
    one.problems.append({{Term::ofFigure(Figure::bricks(2, {Cell::given("7"), Cell::given("3"), Cell::given("4")}))}});
    const QImage image = paint(WorksheetRenderer(one), 0, 2100);
    const QRect ink = pixelsOf(image, qRgb(20, 20, 20), 60);
    QVERIFY(!ink.isEmpty());
    // Scan the outline near its top and bottom: the top row is narrower.
    auto inkSpan = [&](int y) {
        // The leftmost and rightmost dark pixels on one row inside the ink box, or -1 when there
        // are none.
        int left = -1, right = -1;
        for (int x = ink.left(); x <= ink.right(); ++x) {
            if (near(image.pixel(x, y), qRgb(20, 20, 20), 60)) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        return std::pair{left, right};
    };
    // Sampled two pixels inside the box's top and bottom edges.
    const auto top = inkSpan(ink.top() + 2);
    const auto bottom = inkSpan(ink.bottom() - 2);
    QVERIFY(top.second - top.first < bottom.second - bottom.first);
    // Compares left + right sums instead of centres, so a slack of 4 allows about 2 pixels of
    // offset.
    QVERIFY(qAbs((top.first + top.second) - (bottom.first + bottom.second)) <= 4);
}

void WorksheetModelTest::fractionCellsWithKey()
{
    // A magic square of fractions: given cells and fraction boxes.
    QList<Cell> cells;
    // Odd k gives five given fractions k/12 (1, 3, 5, 7, 9). Even k gives four answer boxes k/13
    // (2, 4, 6, 8).
    for (int k = 1; k <= 9; ++k) {
        if (k % 2 == 1)
            cells << Cell::givenFraction(QString::number(k), QStringLiteral("12"));
        else
            cells << Cell::fractionAnswer(QString::number(k), QStringLiteral("13"));
    }
    QList<Problem> problems{{{Term::ofFigure(Figure::grid(3, 3, cells))}}};
    const PdfText text = printAndRead(sheetOf(QStringLiteral("Čtverec"), problems), m_dir.path());
    // A given fraction reads as its numerator followed by its denominator.
    QVERIFY2(inOrder({"1", "12"}).match(text.problems).hasMatch(), qPrintable(text.problems));
    // No answer denominator may show on the problem pages.
    QVERIFY(!text.problems.contains(QStringLiteral("13")));
    // The key shows all four answers and all five given fractions. No numerator from 1 to 9
    // contains "12" or "13".
    QCOMPARE(text.key.count(QStringLiteral("13")), 4);
    QCOMPARE(text.key.count(QStringLiteral("12")), 5);
}

void WorksheetModelTest::longRowsAreScaledToFitThePage()
{
    // A train of a start number and twelve wagons is wider than the page: it
    // is drawn smaller, every term kept, nothing past the margins.
    Problem train;
    // A start number and twelve pairs of operation and answer make 25 terms per row.
    train.terms << Term::plain(QStringLiteral("1234,5"));
    for (int i = 0; i < 12; ++i)
        train.terms << Term::plain(QStringLiteral("+ (-%1)").arg(100 + i)) << Term::answer(QStringLiteral("99999,25"));
    QList<Problem> problems;
    for (int i = 0; i < 5; ++i)
        problems << train;
    const Worksheet sheet = sheetOf(QStringLiteral("Vláček"), problems);
    const PdfText text = printAndRead(sheet, m_dir.path());
    // The last wagon, (-111), reads back with the minus sign, so the row was not cut off.
    QVERIFY(text.problems.contains(QStringLiteral("(\u2212111)")));
    // Five trains with twelve answers each make 60 answers on the key.
    QCOMPARE(text.key.count(QStringLiteral("99999,25")), 5 * 12);

    // Page index 1 is painted at one pixel per page unit, with 2100 as the full width.
    const QImage image = paint(WorksheetRenderer(sheet), 1, 2100);
    // The answer boxes of the key (their fill) stay inside the page's margins.
    const QRect keyInk = pixelsOf(image, qRgb(240, 245, 255));
    QVERIFY(!keyInk.isEmpty());
    // The fill must lie at least 120 units from each side of the 2100-unit width.
    QVERIFY2(keyInk.left() >= 120 && keyInk.right() <= 2100 - 120,
             qPrintable(QStringLiteral("%1..%2").arg(keyInk.left()).arg(keyInk.right())));
}

// Operation must be a registered metatype to be used as a QTest column.
Q_DECLARE_METATYPE(numlab::Operation)

void WorksheetModelTest::fractionKeyOfAnyRecord_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("key");
    // 1/2 + 1/3 = 3/6 + 2/6 = 5/6.
    QTest::newRow("1/2 + 1/3") << Operation::Addition << QList<double>{1, 2, 1, 3} << QStringLiteral("5/6");
    // A negative result carries its sign on the numerator: 3/6 - 5/6 = -2/6 = -1/3.
    QTest::newRow("1/2 - 5/6") << Operation::Subtraction << QList<double>{1, 2, 5, 6} << QStringLiteral("-1/3");
    QTest::newRow("2/3 . 3/4") << Operation::Multiplication << QList<double>{2, 3, 3, 4} << QStringLiteral("1/2");
    // Dividing by -1/4 gives -4/2 = -2, and the denominator 1 is kept as "1".
    QTest::newRow("1/2 : -1/4") << Operation::Division << QList<double>{1, 2, -1, 4} << QStringLiteral("-2/1");
    // 1/3 - 2/6 is zero, written as 0 over 1.
    QTest::newRow("0 is 0 over 1") << Operation::Subtraction << QList<double>{1, 3, 2, 6} << QStringLiteral("0/1");
    // A zero denominator, a zero divisor, NaN and infinity each leave the answer as "?/?".
    QTest::newRow("zero denominator") << Operation::Addition << QList<double>{1, 0, 1, 3} << QStringLiteral("?/?");
    QTest::newRow("division by zero") << Operation::Division << QList<double>{1, 2, 0, 3} << QStringLiteral("?/?");
    QTest::newRow("NaN") << Operation::Addition << QList<double>{nan, 6, 1, 6} << QStringLiteral("?/?");
    QTest::newRow("infinity") << Operation::Multiplication << QList<double>{1, inf, -inf, 3} << QStringLiteral("?/?");
    // -9.3e18 lies beyond the 64-bit signed range, which ends near 9.22e18, so no exact key can be
    // given.
    QTest::newRow("beyond 64 bits") << Operation::Addition << QList<double>{-9.3e18, 6, 5e18, 7}
                                    << QStringLiteral("?/?");
    // 1e6 · 1e6 = 1e12 over 999999 · 999997 = 999996000003. The latter is odd and ends in 3, so it
    // shares no factor with 10^12.
    QTest::newRow("largest operands") << Operation::Multiplication << QList<double>{1e6, 999999, 1e6, 999997}
                                      << QStringLiteral("1000000000000/999996000003");
}

// Whatever a record holds, the key is the exact result in lowest terms or a
// box marked "?", never a value worked out from an overflowed product.
void WorksheetModelTest::fractionKeyOfAnyRecord()
{
    QFETCH(Operation, operation);
    QFETCH(QList<double>, values);
    QFETCH(QString, key);
    // The four values go into A, B, C and D in order.
    const print::TwoOperandRecord record{values[0], values[1], values[2], values[3]};
    // Builds one problem from the record with the last flag set. The test then requires the
    // problem's last term to be a fraction answer.
    const Worksheet sheet = twoOperandWorksheet(operation, &record, 1, true);
    QCOMPARE(sheet.problems.size(), qsizetype(1));
    const Term& answer = sheet.problems[0].terms.last();
    QVERIFY(answer.kind == Term::Kind::FractionAnswer);
    // Numerator and denominator are compared as "n/d" text, so a negative sign must sit on the
    // numerator.
    QCOMPARE(answer.numerator + QLatin1Char('/') + answer.denominator, key);
}

QTEST_MAIN(WorksheetModelTest)
#include "tst_worksheetmodel.moc"
