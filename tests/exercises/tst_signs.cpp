// The signs of the operations as shown: which characters turn into the
// multiplication dot and the minus sign, and that the dot is big enough to
// see at a glance.
#include "controls/ScreenFont.h"
#include "base/Signs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

using namespace numlab;

namespace {

// The height of a text's ink in the screen face.
int inkHeight(const QString& text, int pixelSize)
{
    // Draws the text in black on a 60 by 60 white image with its baseline at (10, 40), so both "="
    // and the dot land well inside the image at 12 and 16 px.
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(screenFont(pixelSize));
    p.setPen(Qt::black);
    p.drawText(10, 40, text);
    p.end();
    // Both stay -1 until a pixel darker than gray 160 is found. Each row stops at its first dark
    // pixel, because one is enough to count the row as ink.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    // No dark pixel gives 0. Otherwise the count includes both ends: ink on rows 30 to 32 gives 3.
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

class SignsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shownOperation_data();
    void shownOperation();
    void multiplicationDotIsAsBigAsEquals_data();
    void multiplicationDotIsAsBigAsEquals();
};

void SignsTest::shownOperation_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("shown"); // "*" stands for the dot, "~" for the minus sign

    // By these rows, a minus with a blank or digit before it, or one that starts a train step,
    // becomes the minus sign. A minus written straight onto a number or bracket at the start stays
    // a hyphen, as in "-46" and "-(-5)".
    QTest::newRow("minus alone") << "-" << "~";
    QTest::newRow("minus with blanks") << " - " << " ~ ";
    QTest::newRow("dot alone") << "." << "*";
    QTest::newRow("dot with blanks") << " . " << " * ";
    QTest::newRow("middle dot") << "\u00B7" << "*";
    QTest::newRow("asterisk") << "*" << "*";
    QTest::newRow("product") << "7 . 8" << "7 * 8";
    QTest::newRow("product of negatives") << "(-4) . (-3)" << "(-4) * (-3)";
    QTest::newRow("difference") << "7550 - 58" << "7550 ~ 58";
    QTest::newRow("difference of negatives") << "(-4) - (-3)" << "(-4) ~ (-3)";
    QTest::newRow("difference without blanks") << "12-5" << "12~5";
    QTest::newRow("train subtracts") << "- 3" << "~ 3";
    QTest::newRow("train subtracts a negative") << "- (-7)" << "~ (-7)";
    QTest::newRow("train multiplies") << ". 4" << "* 4";
    QTest::newRow("negative number") << "-46" << "-46";
    QTest::newRow("negative quantity") << "-2000 dm^3" << "-2000 dm^3";
    QTest::newRow("negated bracket") << "-(-5)" << "-(-5)";
    QTest::newRow("quantities") << "3 m - 30 dm" << "3 m ~ 30 dm";
    QTest::newRow("decimal point kept") << "1.5" << "1.5";
    QTest::newRow("sum unchanged") << "83 + 8840" << "83 + 8840";
    QTest::newRow("division unchanged") << ": 2" << ": 2";
    QTest::newRow("decimal comma unchanged") << "0,5 . 4" << "0,5 * 4";
}

void SignsTest::shownOperation()
{
    QFETCH(QString, recorded);
    QFETCH(QString, shown);
    // The markers become the real signs only in the expected text. The recorded text keeps its own
    // characters, so ".", "·" and "*" must all map to the one dot.
    shown.replace(QLatin1Char('*'), signs::Times).replace(QLatin1Char('~'), signs::Minus);
    QCOMPARE(signs::shownOperation(recorded), shown);
}

void SignsTest::multiplicationDotIsAsBigAsEquals_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("screen face, 16 px") << 16;
    QTest::newRow("train operations, 12 px") << 12;
}

void SignsTest::multiplicationDotIsAsBigAsEquals()
{
    QFETCH(int, pixelSize);
    const int equals = inkHeight(QStringLiteral("="), pixelSize);
    const int dot = inkHeight(QString(signs::Times), pixelSize);
    // Without this floor, a face that draws no "=" would give 0 and let any dot pass.
    QVERIFY(equals >= 3);
    QVERIFY2(dot >= equals, qPrintable(QStringLiteral("dot %1 px, = %2 px").arg(dot).arg(equals)));
    // The minus sign is a bar as wide as the "=", not a short hyphen.
    const QFontMetrics face(screenFont(pixelSize));
    QCOMPARE(face.horizontalAdvance(signs::Minus), face.horizontalAdvance(QLatin1Char('=')));
}

QTEST_MAIN(SignsTest)
#include "tst_signs.moc"
