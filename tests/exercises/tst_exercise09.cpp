// Exercise 09 without widgets: arrow offsets with halves to even, the
// generators of ranges 2 to 5 and the fraction range, the checking rules,
// the worksheet records, and the shipped number lines whose marks must lie
// where the arrow points.
#include "TestSupport.h"
#include "Manifest.h"
#include "Pictures.h"
#include "exercises/ex09/Exercise09.h"
#include "exercises/framework/Random.h"
#include "base/ShortStringText.h"

#include <QtTest>
#include <map>
#include <set>

using namespace numlab;
using namespace numlab::ex09;

// Qt Test runs each private slot as a test, and each _data slot supplies the rows its namesake
// reads with QFETCH. The generators draw from the random source installed by init, and that source
// is this fixture's seeded engine.
class TestExercise09 : public QObject {
    Q_OBJECT

private slots:
    // Qt calls init before every test function and before every data row, so each of them draws
    // from m_random. The engine is not reseeded here, so its state carries over from earlier
    // tests.
    void init() { setRandomSource(&m_random); }
    // Clearing the source after each test stops the global pointer from being left pointing at the
    // fixture's member between tests.
    void cleanup() { setRandomSource(nullptr); }

    // The listed offsets are n times the row's name, rounded to the nearest integer. For "10.2", n
    // = 3 gives 30.6, which rounds to 31.
    void offsetsRoundHalvesToEven_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QList<int>>("offsets"); // n = 0 upward, before the shift
        QTest::newRow("10.2") << 1 << QList<int>{0, 10, 20, 31, 41, 51, 61, 71, 82, 92, 102, 112, 122, 133, 143, 153};
        // This row is the one where exact halves occur, and they go to the even neighbour: 3 ×
        // 12.5 = 37.5 becomes 38, while 5 × 12.5 = 62.5 becomes 62.
        QTest::newRow("12.5") << 2 << QList<int>{0, 12, 25, 38, 50, 62, 75, 88, 100, 112, 125, 138, 150};
        QTest::newRow("8.1") << 10 << QList<int>{0, 8, 16, 24, 32, 40, 49, 57, 65, 73, 81};
        QTest::newRow("6.7") << 13 << QList<int>{0, 7, 13, 20, 27, 34, 40, 47, 54, 60, 67, 74, 80};
        QTest::newRow("8.2") << 14 << QList<int>{0, 8, 16, 25, 33, 41, 49, 57, 66, 74};
        QTest::newRow("6.8") << 15 << QList<int>{0, 7, 14, 20, 27, 34, 41, 48, 54, 61, 68, 75, 82};
    }
    void offsetsRoundHalvesToEven()
    {
        QFETCH(int, picture);
        QFETCH(QList<int>, offsets);
        const NumberLineKind& line = *numberLineKindOfPicture(picture);
        // The bound is the smaller of the table length and lastPlace(), so a line with fewer
        // places is checked only for the places it has.
        for (int n = 0; n < offsets.size() && n <= line.lastPlace(); ++n) {
            // The table is relative, and arrowOffset includes the line's shift, so the shift is
            // added to the expected value.
            QCOMPARE(arrowOffset(line, n), offsets[n] + line.shift);
            // Negative places mirror the positive ones.
            if (-n >= line.firstPlace)
                QCOMPARE(arrowOffset(line, -n), -offsets[n] + line.shift);
        }
    }

    // Five rows cover ranges 2 to 6, where 6 is the fraction range.
    void generatorsKeepToTheirLines_data()
    {
        QTest::addColumn<int>("range");
        for (int range = 2; range <= 6; ++range)
            QTest::addRow("range %d", range) << range;
    }
    // Sixty runs of 50 problems give 3000 problems per range. kinds counts the problems of each
    // line kind, and places collects the distinct places drawn for each kind.
    void generatorsKeepToTheirLines()
    {
        QFETCH(int, range);
        std::map<int, int> kinds;
        std::map<int, std::set<int>> places;
        for (int run = 0; run < 60; ++run) {
            for (const Problem& p : generate(range, 50)) {
                QVERIFY(p.line);
                QCOMPARE(p.line->numberRange, range);
                // The pictures are numbered three per range. Range 2 uses pictures 1 to 3, and
                // range 6 kind 2 gives 3 × 4 + 2 + 1 = 15, the last one.
                QCOMPARE(p.line->picture, 3 * (range - 2) + p.line->kind + 1);
                QVERIFY(p.place >= p.line->firstPlace && p.place <= p.line->lastPlace());
                // The offset and the value both follow from the place. The value is place ×
                // valueNumerator / valueDenominator in double; for example, place 3 with 1 over 10
                // gives 0.3.
                QCOMPARE(p.offset, arrowOffset(*p.line, p.place));
                QCOMPARE(p.value, double(p.place * p.line->valueNumerator) / p.line->valueDenominator);
                ++kinds[p.line->kind];
                places[p.line->kind].insert(p.place);
            }
        }
        // Every range must have produced problems on exactly three kinds of line.
        QCOMPARE(int(kinds.size()), 3);
        for (const auto& [kind, n] : kinds) {
            // Each kind about a third of 3000.
            QVERIFY2(n > 850 && n < 1150, qPrintable(QString::number(n)));
            const NumberLineKind& line = *numberLineKind(range, kind);
            // With roughly a thousand draws per kind, every one of the line's placeCount places is
            // expected to turn up.
            QCOMPARE(int(places[kind].size()), line.placeCount); // both ends reached
        }
    }

    void namedGeneratorsAreTheRanges()
    {
        // Each named generator corresponds to one range from 2 to 6 in turn. front() needs a
        // non-empty result, which asking for 10 problems provides.
        QCOMPARE(VygenerujDo100(10).front().line->numberRange, 2);
        QCOMPARE(VygenerujPres100(10).front().line->numberRange, 3);
        QCOMPARE(VygenerujDesetinna(10).front().line->numberRange, 4);
        QCOMPARE(VygenerujZaporna(10).front().line->numberRange, 5);
        QCOMPARE(VygenerujZlomky(10).front().line->numberRange, 6);
        // Ranges outside 2 to 6 produce an empty list rather than an error.
        QVERIFY(generate(1, 10).empty());
        QVERIFY(generate(7, 10).empty());
    }

    // Each row is a picture, a place on it, the typed text, and whether that text should count as
    // right.
    void checking_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("0,3") << 7 << 3 << "0,3" << true;
        // A trailing zero is accepted, so the answer is compared by value and not as text.
        QTest::newRow("0,30") << 7 << 3 << "0,30" << true;
        QTest::newRow("0,4") << 7 << 3 << "0,4" << false;
        QTest::newRow("-1,5") << 11 << -3 << "-1,5" << true;
        // Leaving out the minus sign makes the answer wrong. The empty text and a lone minus that
        // follow are wrong too, not read as zero.
        QTest::newRow("sign missing") << 11 << -3 << "1,5" << false;
        QTest::newRow("empty") << 11 << -3 << "" << false;
        QTest::newRow("minus alone") << 11 << -3 << "-" << false;
        QTest::newRow("first mark") << 1 << 0 << "0" << true;
        // On picture 10, place 0 is the middle mark, because places run negative as well. On
        // picture 1 it is the first mark.
        QTest::newRow("middle mark") << 10 << 0 << "0" << true;
        QTest::newRow("600") << 5 << 12 << "600" << true;
        // Place 7 on a line stepping by 0,2 has the value 7 × 0,2 = 1,4.
        QTest::newRow("1,4 of 0,2 x 7") << 9 << 7 << "1,4" << true;
    }
    void checking()
    {
        QFETCH(int, picture);
        QFETCH(int, place);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        // problemAt builds the problem for a given place directly, so the check does not depend on
        // random draws.
        QCOMPARE(isRight(problemAt(*numberLineKindOfPicture(picture), place), answer), right);
    }

    // Fraction answers are judged by value. -6/8, -3/4 and 3/-4 all equal the value of place -6 on
    // picture 14, but 6/8 has the wrong sign.
    void fractionChecking_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<bool>("right");
        QTest::newRow("-6/8") << 14 << -6 << "-6" << "8" << true;
        QTest::newRow("-3/4") << 14 << -6 << "-3" << "4" << true;
        QTest::newRow("3/-4") << 14 << -6 << "3" << "-4" << true;
        QTest::newRow("6/8") << 14 << -6 << "6" << "8" << false;
        QTest::newRow("0/5") << 14 << 0 << "0" << "5" << true;
        // A denominator that is empty or reads as zero makes the answer wrong, whether it is
        // written 0, 00, 0,0 or -0.
        QTest::newRow("0 over empty") << 14 << 0 << "0" << "" << false;
        QTest::newRow("empty over 5") << 14 << 0 << "" << "5" << false;
        QTest::newRow("over 0") << 14 << 0 << "0" << "0" << false;
        QTest::newRow("over 00") << 14 << 0 << "0" << "00" << false;
        QTest::newRow("over 0,0") << 14 << 0 << "0" << "0,0" << false;
        QTest::newRow("over -0") << 14 << 0 << "0" << "-0" << false;
        // Place 12 on picture 13 has the value 2, so both 2/1 and 12/6 pass.
        QTest::newRow("whole 2") << 13 << 12 << "2" << "1" << true;
        QTest::newRow("12/6") << 13 << 12 << "12" << "6" << true;
        // The numerator need not be whole: 0,5 over 1 is accepted when it equals the place's
        // value.
        QTest::newRow("0,5 over 1") << 15 << 6 << "0,5" << "1" << true;
        QTest::newRow("minus alone") << 15 << -6 << "-" << "2" << false;
    }
    void fractionChecking()
    {
        QFETCH(int, picture);
        QFETCH(int, place);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(bool, right);
        QCOMPARE(isFractionRight(problemAt(*numberLineKindOfPicture(picture), place), numerator, denominator),
                 right);
    }

    void worksheetZeroesWhatIsNotGenerated()
    {
        // Ten problems fill the first ten records. Every record from 10 up to MaxProblems must
        // stay zeroed.
        const std::vector<Problem> problems = generate(6, 10);
        const Worksheet sheet = worksheetRecords(problems, QStringLiteral("/data/pack"));
        for (int k = 0; k < 10; ++k) {
            // The axis picture is the pack directory followed by the problem's own picture name.
            // The arrow picture is the fixed bitmap under the same directory.
            QCOMPARE(print::fromShortString(sheet.records[k].axisPicture),
                     QStringLiteral("/data/pack") + problems[k].picture());
            QCOMPARE(print::fromShortString(sheet.records[k].arrowPicture),
                     QStringLiteral("/data/pack\\Bitmap\\Mat\\osa_sip.bmp"));
            QCOMPARE(sheet.arrowOffsets[k], problems[k].offset);
        }
        // A value-initialised record serves as the all-zero reference. memcmp then compares every
        // byte, including unused text.
        static const ProblemRecord zero{};
        for (int k = 10; k < MaxProblems; ++k) {
            QCOMPARE(std::memcmp(&sheet.records[k], &zero, sizeof zero), 0);
            QCOMPARE(sheet.arrowOffsets[k], 0);
        }
        // The text tails of a record are zero too.
        const ProblemRecord& first = sheet.records[0];
        // The loop starts at the stored length, so only the bytes past the written name must be
        // zero.
        for (int i = first.axisPicture.length; i < 255; ++i)
            QCOMPARE(first.axisPicture.text[i], '\0');
    }

    void pathTooLongForTheRecordKeepsTheName()
    {
        // A directory of 265 characters does not fit the record. The record then keeps only the
        // relative name, starting at the backslash.
        const QString longDir = QStringLiteral("/srv/") + QString(260, QLatin1Char('d'));
        const Worksheet sheet = worksheetRecords(generate(2, 1), longDir);
        QVERIFY(print::fromShortString(sheet.records[0].axisPicture).startsWith(QStringLiteral("\\Bitmap\\Mat\\osa_0")));
        // The arrow picture falls back to ArrowPicture, without any directory.
        QCOMPARE(print::fromShortString(sheet.records[0].arrowPicture), ArrowPicture);
        // A character code page 1250 has not is no path either.
        const Worksheet other = worksheetRecords(generate(2, 1), QStringLiteral("/home/\u5B66"));
        QCOMPARE(print::fromShortString(other.records[0].arrowPicture), ArrowPicture);
    }

    // Every shipped number line has its marks exactly where the arrow's tip
    // stands for each place: a dark column under the line at 7 + offset(n).
    void shippedLinesHaveTheirMarksUnderTheArrow_data()
    {
        // One row for each shipped picture, 1 to 15.
        QTest::addColumn<int>("picture");
        for (int i = 1; i <= 15; ++i)
            QTest::addRow("osa_%02d", i) << i;
    }
    void shippedLinesHaveTheirMarksUnderTheArrow()
    {
        QFETCH(int, picture);
        const NumberLineKind& line = *numberLineKindOfPicture(picture);
        // The picture number is zero-padded to two digits, so picture 7 becomes osa_07.bmp.
        const QString name = QStringLiteral("\\Bitmap\\Mat\\osa_%1.bmp").arg(picture, 2, 10, QLatin1Char('0'));
        const datapack::ManifestEntry* entry = nullptr;
        // Names are compared without regard to case, and the last matching entry wins.
        for (const datapack::ManifestEntry& e : datapack::manifest()) {
            if (e.relativeName.compare(name, Qt::CaseInsensitive) == 0)
                entry = &e;
        }
        QVERIFY(entry);
        const QImage image = datapack::drawPicture(*entry);
        // The check depends on the fixed 194 × 25 size, since the row and column limits below
        // assume it.
        QCOMPARE(image.size(), QSize(194, 25));
        // Row 18 lies just below the line (row 16) and crosses every tick;
        // the line's arrow head begins at column 185.
        const int row = 18;
        std::set<int> ticks;
        // Columns are scanned only up to 183, so the dark arrow head does not count as a tick.
        for (int x = 0; x < 184; ++x) {
            // A pixel counts as dark when its grey level is below 128.
            if (qGray(image.pixel(x, row)) < 128)
                ticks.insert(x);
        }
        std::set<int> expected;
        // Comparing sets shows both missing ticks and extra dark columns.
        for (int n = line.firstPlace; n <= line.lastPlace(); ++n)
            expected.insert(tickColumn(line, n));
        QCOMPARE(ticks, expected);
    }

private:
    // The engine is seeded with 9.
    EngineRandomSource m_random{9};
};

QTEST_MAIN(TestExercise09)
#include "tst_exercise09.moc"
