// The installation data pack: every file of the manifest is written at its
// size, sounds are playable PCM, results files are there and never
// overwritten by a reinstall, pictures line up with the screens they are
// drawn on, and two runs give the same bytes.
#include "DataPack.h"
#include "Manifest.h"
#include "Pictures.h"
#include "Style.h"
#include "platform/Bitmaps.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace numlab::datapack;

namespace {

// Manifest names begin with a backslash, so no separator is added: "/tmp/p" + "\Sound\Click.wav"
// becomes "/tmp/p/Sound/Click.wav". The copy is needed because replace() changes its string in
// place and relativeName is const.
QString pathOf(const QString& dir, const QString& relativeName)
{
    return dir + QString(relativeName).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// A file that is missing or cannot be opened reads as an empty array, so here it looks the same as
// an empty file. Tests that need the difference call QFile::exists first.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDataPack : public QObject {
    Q_OBJECT

private:
    // The pack is written once in initTestCase and read by most tests below. QTemporaryDir deletes
    // the folder when the test object is destroyed.
    QTemporaryDir m_pack;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_pack.isValid());
        QElapsedTimer timer;
        timer.start();
        writeDataPack(m_pack.path());
        // Tests of every screen write the pack; it must stay quick.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    }

    void everyBitmapHasItsManifestSize()
    {
        int count = 0;
        // Goes over all bitmap entries of the manifest. The count check after the loop keeps a
        // nearly empty manifest from passing without testing anything.
        for (const ManifestEntry& e : manifest()) {
            if (e.kind != Kind::Bitmap)
                continue;
            const QString path = pathOf(m_pack.path(), e.relativeName);
            QVERIFY2(QFile::exists(path), qPrintable(e.relativeName));
            // Passing "BMP" makes Qt read the file only as a BMP. A file with other content gives
            // a null image instead of being opened in another format.
            const QImage image(path, "BMP");
            QVERIFY2(!image.isNull(), qPrintable(e.relativeName));
            QVERIFY2(image.size() == QSize(e.width, e.height), qPrintable(e.relativeName));
            ++count;
        }
        QVERIFY(count >= 200);
    }

    // Each twin is the same picture with more pixels: its own size times the
    // scale, and, brought back to the plain size, close to the plain picture
    // (a part drawn at the wrong place or size would differ by far more).
    void twinsAreThePicturesSharper_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"\\Bitmap\\Select\\bckgrnd.bmp", "\\Bitmap\\Select\\left_02.bmp",
                                 "\\Bitmap\\Setup\\bckgrnd.bmp", "\\Bitmap\\Setup\\t_03.bmp",
                                 "\\Bitmap\\Mat\\ok.bmp", "\\Bitmap\\Mat\\mzpet.bmp", "\\Bitmap\\Select\\konech.bmp",
                                 "\\Bitmap\\Help\\help02.bmp", "\\Bitmap\\Intro\\bckgrnd.bmp"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void twinsAreThePicturesSharper()
    {
        QFETCH(QString, name);
        // If the name appears more than once, the last match wins. If it never appears, entry
        // stays null and the QVERIFY below stops the row.
        const ManifestEntry* entry = nullptr;
        for (const ManifestEntry& e : manifest())
            if (e.relativeName == name)
                entry = &e;
        QVERIFY(entry);
        // Both pictures are converted to RGB32 so that pixel() compares plain colours whatever
        // format each file was stored in.
        const QImage plain = QImage(pathOf(m_pack.path(), name), "BMP").convertToFormat(QImage::Format_RGB32);
        // For each scale, the twin's PNG bytes are decoded and must measure exactly scale times
        // the manifest size, e.g. 2 × 640×480 = 1280×960.
        for (const int scale : {2, 4}) {
            const QImage twin = QImage::fromData(pictureTwinBytes(name, scale), "PNG");
            QCOMPARE(twin.size(), QSize(entry->width, entry->height) * scale);
            // The twin is scaled back to the plain size with smoothing. After that the sum of the
            // absolute red, green and blue differences is taken over every pixel.
            const QImage back = twin.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
            qint64 difference = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    const QRgb a = plain.pixel(x, y), b = back.pixel(x, y);
                    difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                  std::abs(qBlue(a) - qBlue(b));
                }
            }
            // This is the mean difference per channel on a 0..255 scale. A total of 3·w·h·8 gives
            // a mean of exactly 8, which already fails the check.
            const double mean = double(difference) / (3.0 * plain.width() * plain.height());
            QVERIFY2(mean < 8.0, qPrintable(QStringLiteral("%1x differs by %2 on average").arg(scale).arg(mean)));
        }
        // Drawing the twins changes nothing of the plain picture (the grounds
        // kept for the screens are kept per scale).
        QCOMPARE(drawPicture(*entry).convertToFormat(QImage::Format_RGB32), plain);
    }

    // The program's loader finds the twins where the pack puts them, and the
    // pack's plain files are the same with twins as without.
    void packWithTwins()
    {
        QTemporaryDir withTwins;
        // Writes a second pack with only the 2× scale requested. Its plain files must be
        // byte-equal to m_pack, its 2× twins must be present, and no 4× twin may be written.
        writeDataPack(withTwins.path(), {2});
        int twins = 0;
        for (const ManifestEntry& e : manifest()) {
            // Results files and libraries are not compared here, and only bitmaps have twins to
            // look for.
            if (e.root != Root::Data || e.kind == Kind::Library)
                continue;
            QCOMPARE(bytesOf(pathOf(withTwins.path(), e.relativeName)), bytesOf(pathOf(m_pack.path(), e.relativeName)));
            if (e.kind != Kind::Bitmap)
                continue;
            // scaledPictureName gives the path under which the loader looks for the twin. The PNG
            // must be found exactly there.
            const QString twin = pathOf(withTwins.path(), numlab::scaledPictureName(e.relativeName, 2));
            QVERIFY2(QImage(twin, "PNG").size() == QSize(e.width, e.height) * 2, qPrintable(twin));
            QVERIFY(!QFile::exists(pathOf(withTwins.path(), numlab::scaledPictureName(e.relativeName, 4))));
            ++twins;
        }
        QVERIFY(twins >= 200);
    }

    void everyBitmapHasItsOwnDrawing()
    {
        // Every bitmap in the manifest needs its own drawing routine in Pictures.
        for (const ManifestEntry& e : manifest())
            if (e.kind == Kind::Bitmap)
                QVERIFY2(hasOwnDrawing(e), qPrintable(e.relativeName));
    }

    // Exercise 09's screen draws its arrow under the number line, pointing
    // up at a mark; the help picture and the menu's sample show it so. The
    // line is the longest dark run of a row, the arrow the red pixels; its
    // widest row (the head) is in its upper half.
    void numberLineArrowAsOnScreen_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRect>("area");
        QTest::newRow("help") << QStringLiteral("\\Bitmap\\Help\\help09.bmp") << QRect(0, 0, 640, 480);
        QTest::newRow("sample") << QStringLiteral("\\Bitmap\\Select\\smpl_09.bmp") << QRect(0, 0, 299, 159);
    }

    void numberLineArrowAsOnScreen()
    {
        QFETCH(QString, picture);
        QFETCH(QRect, area);
        const QImage image = QImage(pathOf(m_pack.path(), picture), "BMP").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        // The area is clipped to the image so that pixel() never reads outside it, even if a
        // sample picture is smaller than the rectangle in its row.
        const QRect inside = area & image.rect();
        // lineRow records the row where the longest run of dark pixels was first reached. The
        // comparison is strict, so on a tie the upper row is kept.
        int lineRow = -1;
        int longest = 0;
        QRect arrow;
        QList<int> redPerRow(image.height(), 0);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            int run = 0;
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb c = image.pixel(x, y);
                // Dark means every channel is low. Blue is allowed up to 90, a little more than
                // red and green.
                const bool dark = qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 90;
                run = dark ? run + 1 : 0;
                if (run > longest) {
                    longest = run;
                    lineRow = y;
                }
                // Strongly red pixels are added to the arrow's bounding box, and counted per row
                // so the head can be found below.
                if (qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 110) {
                    arrow |= QRect(x, y, 1, 1);
                    ++redPerRow[y];
                }
            }
        }
        // A run of at least 25 dark pixels counts as the number line, and at least one red pixel
        // must exist.
        QVERIFY2(longest >= 25 && !arrow.isEmpty(), qPrintable(QStringLiteral("line %1 px").arg(longest)));
        // Image y grows downwards, so the whole arrow must start below the line's row.
        QVERIFY2(arrow.top() > lineRow, qPrintable(QStringLiteral("arrow from row %1, line at row %2").arg(arrow.top()).arg(lineRow)));
        // Finds the row with the most red pixels, taking the first on a tie. Example: an arrow
        // spanning rows 100..120 has center().y() 110, so a head at row 102 passes.
        int widest = arrow.top();
        for (int y = arrow.top(); y <= arrow.bottom(); ++y) {
            if (redPerRow[y] > redPerRow[widest])
                widest = y;
        }
        QVERIFY2(widest < arrow.center().y(), qPrintable(QStringLiteral("widest row %1 in %2..%3").arg(widest).arg(arrow.top()).arg(arrow.bottom())));
    }

    void soundsAre16BitPcmWave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("click") << QStringLiteral("\\Sound\\Click.wav");
        QTest::newRow("enter") << QStringLiteral("\\Sound\\Enter.wav");
    }

    void soundsAre16BitPcmWave()
    {
        QFETCH(QString, name);
        const QByteArray b = bytesOf(pathOf(m_pack.path(), name));
        // At least 44 bytes are needed, so that every read below (the last at offset 40) stays
        // inside the array.
        QVERIFY(b.size() > 44);
        // These read little-endian values at fixed offsets of a 44-byte RIFF/WAVE header that has
        // a single fmt chunk and a single data chunk.
        const auto u32 = [&b](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
        const auto u16 = [&b](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        // The RIFF size counts everything after its first 8 bytes.
        QCOMPARE(u32(4), quint32(b.size() - 8));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u16(20), quint16(1));  // PCM
        QCOMPARE(u16(34), quint16(16)); // bits per sample
        const quint16 channels = u16(22);
        const quint32 rate = u32(24);
        QVERIFY(channels >= 1 && rate >= 8000);
        // For 16-bit samples the byte rate is rate × channels × 2, e.g. 22050 Hz mono gives 44100.
        QCOMPARE(u32(28), rate * channels * 2);
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        // The data chunk must follow the fmt chunk directly and fill the rest of the file, so the
        // header is exactly 44 bytes.
        QCOMPARE(u32(40), quint32(b.size() - 44));
        // Short sounds: well under half a second.
        QVERIFY(u32(40) < rate * channels * 2 / 2);
    }

    // A plain picture that the screen shows over its background must match
    // the background under it, so choosing and clearing is seamless.
    void plainPicturesContinueTheirBackground_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QPoint>("at");
        // Left buttons 1 to 6 are placed at x 8 and y = 113 + 61·(c−1): c = 1 gives 113, c = 6
        // gives 418.
        for (int c = 1; c <= 6; ++c)
            QTest::addRow("left_0%d", c) << QStringLiteral("\\Bitmap\\Select\\left_0%1.bmp").arg(c)
                                         << QStringLiteral("\\Bitmap\\Select\\bckgrnd.bmp") << QPoint(8, 113 + 61 * (c - 1));
        QTest::newRow("butt_01 on its panel") << QStringLiteral("\\Bitmap\\Select\\butt_01.bmp")
                                              << QStringLiteral("\\Bitmap\\Select\\right_01.bmp") << QPoint(10, 10);
        QTest::newRow("butt_05 on its panel") << QStringLiteral("\\Bitmap\\Select\\butt_05.bmp")
                                              << QStringLiteral("\\Bitmap\\Select\\right_02.bmp") << QPoint(10, 61);
        QTest::newRow("butt_09 on its panel") << QStringLiteral("\\Bitmap\\Select\\butt_09.bmp")
                                              << QStringLiteral("\\Bitmap\\Select\\right_03.bmp") << QPoint(10, 111);
        QTest::newRow("butt_15 on its panel") << QStringLiteral("\\Bitmap\\Select\\butt_15.bmp")
                                              << QStringLiteral("\\Bitmap\\Select\\righ_062.bmp") << QPoint(10, 61);
    }

    void plainPicturesContinueTheirBackground()
    {
        QFETCH(QString, picture);
        QFETCH(QString, background);
        QFETCH(QPoint, at);
        // No format is named here, so Qt detects it from the file's content.
        const QImage pic = QImage(pathOf(m_pack.path(), picture)).convertToFormat(QImage::Format_RGB32);
        const QImage bg = QImage(pathOf(m_pack.path(), background)).convertToFormat(QImage::Format_RGB32);
        // The part of the background where the picture is drawn must equal the picture pixel for
        // pixel.
        QCOMPARE(bg.copy(QRect(at, pic.size())), pic);
    }

    // Twins must look different from the plain picture: highlighted,
    // chosen and disabled forms are told apart by the pupil.
    void twinsDifferFromTheirPlainPictures_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("twin");
        const QString m = QStringLiteral("\\Bitmap\\Mat\\");
        for (const char* b : {"mzpet", "mtab", "mnove", "mkont"})
            QTest::newRow(b) << m + QLatin1String(b) + QStringLiteral(".bmp") << m + QLatin1String(b) + QStringLiteral("h.bmp");
        QTest::newRow("konec") << QStringLiteral("\\Bitmap\\Select\\konec.bmp") << QStringLiteral("\\Bitmap\\Select\\konech.bmp");
        QTest::newRow("left_03") << QStringLiteral("\\Bitmap\\Select\\left_03.bmp") << QStringLiteral("\\Bitmap\\Select\\left_03h.bmp");
        QTest::newRow("butt_12") << QStringLiteral("\\Bitmap\\Select\\butt_12.bmp") << QStringLiteral("\\Bitmap\\Select\\butt_12h.bmp");
        QTest::newRow("pex4") << QStringLiteral("\\Bitmap\\Setup\\pex4.bmp") << QStringLiteral("\\Bitmap\\Setup\\pex4h.bmp");
        QTest::newRow("ok and ko") << m + QStringLiteral("ok.bmp") << m + QStringLiteral("ko.bmp");
        // A "#n" suffix on the twin names frame n of a horizontal strip instead of a whole file.
        QTest::newRow("pokrac unavailable and last frame") << QStringLiteral("\\Bitmap\\Setup\\pokrac1.bmp")
                                                           << QStringLiteral("\\Bitmap\\Setup\\pokrac2.bmp#22");
    }

    void twinsDifferFromTheirPlainPictures()
    {
        QFETCH(QString, plain);
        QFETCH(QString, twin);
        const QImage a = QImage(pathOf(m_pack.path(), plain)).convertToFormat(QImage::Format_RGB32);
        QImage b;
        // Each frame is 94×23 and starts at x = 94·n, so "#22" cuts out x 2068..2161.
        if (twin.contains(QLatin1Char('#'))) {
            const QStringList parts = twin.split(QLatin1Char('#'));
            b = QImage(pathOf(m_pack.path(), parts.at(0))).convertToFormat(QImage::Format_RGB32)
                    .copy(94 * parts.at(1).toInt(), 0, 94, 23);
        } else {
            b = QImage(pathOf(m_pack.path(), twin)).convertToFormat(QImage::Format_RGB32);
        }
        // The sizes must match before the pixel loop, which reads b at a's coordinates.
        QCOMPARE(a.size(), b.size());
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    ++differing;
        // More than a fifth of the pixels must differ. For 94×23 = 2162 pixels the integer limit
        // is 432, so at least 433 must change.
        QVERIFY2(differing > a.width() * a.height() / 5, qPrintable(QString::number(differing)));
    }

    void resultsFilesAreWritten()
    {
        QTemporaryDir results;
        // Writes the results into a fresh folder that holds nothing yet.
        writeInitialResults(results.path());
        for (const ManifestEntry& e : manifest()) {
            if (e.root != Root::Results)
                continue;
            const QString path = pathOf(results.path(), e.relativeName);
            QVERIFY2(QFile::exists(path), qPrintable(e.relativeName));
            // Results and log files must start empty. For any other kind under the results root,
            // only existence is checked.
            if (e.kind == Kind::Results || e.kind == Kind::Log)
                QVERIFY2(bytesOf(path).isEmpty(), qPrintable(e.relativeName));
        }
        // The grading table covers every percentage from 0 to 100.
        const QByteArray grading = bytesOf(results.path() + QStringLiteral("/Znamky.dat"));
        // Lines end in CRLF. Splitting on '\n' leaves a '\r' that trimmed() removes, and the empty
        // piece after the last line is skipped.
        QVERIFY(grading.endsWith("\r\n"));
        QVector<bool> covered(101, false);
        // Each line is three numbers separated by '|'. The first two form an inclusive percentage
        // range; the third is not checked here.
        const QRegularExpression line(QStringLiteral("^(\\d+)\\|(\\d+)\\|(\\d+)$"));
        for (const QByteArray& l : grading.split('\n')) {
            const QString text = QString::fromLatin1(l).trimmed();
            if (text.isEmpty())
                continue;
            const auto m = line.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            // The bound at 100 keeps an upper value over 100 from indexing past covered. A range
            // whose start is above its end marks nothing.
            for (int pc = m.captured(1).toInt(); pc <= m.captured(2).toInt() && pc <= 100; ++pc)
                covered[pc] = true;
        }
        QVERIFY(!covered.contains(false));
    }

    void reinstallKeepsAPupilsResults()
    {
        QTemporaryDir results;
        writeInitialResults(results.path());
        // Stands in for a pupil's saved results with one line of text, then reinstalls twice.
        const QString table = results.path() + QStringLiteral("/P01do20.res");
        QFile f(table);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Anna|19|1|1\r\n");
        f.close();
        // A plain reinstall must leave the existing table as it is.
        writeInitialResults(results.path());
        QCOMPARE(bytesOf(table), QByteArray("Anna|19|1|1\r\n"));
        // Passing true asks for fresh results, which empties the table.
        writeInitialResults(results.path(), true);
        QVERIFY(bytesOf(table).isEmpty());
    }

    void twoRunsGiveTheSameBytes()
    {
        QTemporaryDir second;
        writeDataPack(second.path());
        int files = 0;
        QDirIterator it(m_pack.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The same relative path is looked up in the second tree by removing the first
            // folder's prefix.
            const QString other = second.path() + path.mid(m_pack.path().size());
            QVERIFY2(bytesOf(path) == bytesOf(other), qPrintable(path));
            ++files;
        }
        // Counting the second tree catches files that only the second run wrote, which the loop
        // above cannot see.
        QDirIterator it2(second.path(), QDir::Files, QDirIterator::Subdirectories);
        int secondFiles = 0;
        while (it2.hasNext()) {
            it2.next();
            ++secondFiles;
        }
        QCOMPARE(secondFiles, files);
    }
};

QTEST_MAIN(TestDataPack)
#include "tst_datapack.moc"
