// The memory game's pictures: a removed card lies flat on the board's
// colour, the card back is plainly a card and hides its texts, and the
// board under the cards is plain.
#include "Manifest.h"
#include "Pictures.h"

#include <QHash>
#include <QImage>
#include <QtTest>

using namespace numlab::datapack;

namespace {

QImage picture(const QString& relativeName)
{
    for (const ManifestEntry& e : manifest())
        if (e.relativeName == relativeName)
            return drawPicture(e).convertToFormat(QImage::Format_RGB32);
    return QImage();
}

// The most common colour of a region and the share of its pixels that have it.
std::pair<QRgb, double> commonColour(const QImage& image, const QRect& region)
{
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    return {best, double(counts.value(best)) / (region.width() * region.height())};
}

double meanGrey(const QImage& image, const QRect& region)
{
    double sum = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (region.width() * region.height());
}

const QString Mat = QStringLiteral("\\Bitmap\\Mat\\");

} // namespace

class PexesoPicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boardUnderTheCardsIsPlain()
    {
        const QImage board = picture(Mat + QStringLiteral("Blue.bmp"));
        QCOMPARE(board.size(), QSize(450, 392));
        // A 6 x 6 board covers 2 to 392 both ways.
        const auto [colour, share] = commonColour(board, QRect(2, 2, 390, 390));
        QVERIFY2(share > 0.9, qPrintable(QString::number(share)));
        // The mark of an attempt has a place of its own, right of the cards.
        QVERIFY(commonColour(board, QRect(398, 8, 36, 36)).first != colour);
    }

    void removedCardLiesFlatOnTheBoard()
    {
        const QImage board = picture(Mat + QStringLiteral("Blue.bmp"));
        const QImage removed = picture(Mat + QStringLiteral("pexesoz.bmp"));
        QCOMPARE(removed.size(), QSize(65, 65));
        const QRgb boardColour = commonColour(board, QRect(2, 2, 390, 390)).first;
        const auto [colour, share] = commonColour(removed, removed.rect());
        QCOMPARE(colour, boardColour);
        QVERIFY2(share > 0.85, qPrintable(QString::number(share)));
        for (const QPoint corner : {QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64)})
            QCOMPARE(removed.pixel(corner), boardColour);
    }

    void cardBackIsACardThatHidesItsTexts()
    {
        const QImage back = picture(Mat + QStringLiteral("pexeso.bmp"));
        QCOMPARE(back.size(), QSize(65, 65));
        const QRgb boardColour = commonColour(picture(Mat + QStringLiteral("Blue.bmp")), QRect(2, 2, 390, 390)).first;
        // A card, not a gap in the board: a light rim all round, a dark busy
        // middle where the two texts lie (8, 13 and 8, 33, 50 x 20 each).
        QVERIFY(commonColour(back, back.rect()).first != boardColour);
        QVERIFY(qGray(back.pixel(32, 3)) > 200 && qGray(back.pixel(3, 32)) > 200);
        for (const QRect label : {QRect(8, 13, 50, 20), QRect(8, 33, 50, 20)})
            QVERIFY2(meanGrey(back, label) < 110, qPrintable(QString::number(meanGrey(back, label))));
    }
};

QTEST_MAIN(PexesoPicturesTest)
#include "tst_pexeso_pictures.moc"
