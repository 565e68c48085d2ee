// Exercise 10 without widgets: the trains of the four ranges on the shipped
// data files (start and chain, the pairs that must differ, what the labels
// and the worksheet records write), every shipped record on its own, data
// files that can never give a train, and the checking rule.
#include "Tables.h"
#include "Templates.h"
#include "exercises/ex10/Exercise10.h"
#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/Errors.h"
#include "base/Locale.h"
#include "base/ShortStringText.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

using namespace numlab;
using namespace numlab::test;
using ex10::Train;

namespace {

// The info entry of the range is dereferenced without a check, so only ranges that info() knows
// may be passed.
QString dataFileOf(int range)
{
    return ex10::info().range(range)->dataFile;
}

// Two values count as equal when Multi of their difference, narrowed to double, is exactly 0.0.
bool same(long double a, long double b)
{
    return Multi(static_cast<double>(a - b)) == 0.0;
}

// At most two decimal places, up to the comparison rounding.
bool twoDecimalsAtMost(long double value)
{
    // For example, 7,9 gives 790 hundredths, which is whole, so it passes. 7,905 gives 790.5,
    // which is not whole, so it fails.
    const long double hundredths = value * 100;
    return Multi(static_cast<double>(hundredths - std::nearbyint(hundredths))) == 0.0;
}

// The operand as a label writes it, without sign and brackets: "(-45)" and
// "45" are both "45".
QString bareOperand(const QString& label)
{
    // mid(2) drops the operator and the space after it. The removals then take out the brackets
    // and the minus, so "- (-45)" becomes "45".
    QString t = label.mid(2);
    t.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('-'));
    return t;
}

// A train whose running results are start - x3, : x2, . x4, + x5.
Train trainOf(double x1, double x2, double x3, double x4, double x5, int range = RangeDo100)
{
    // makeTrain takes the five operands in order. When no range is given, RangeDo100 is used.
    return ex10::makeTrain({x1, x2, x3, x4, x5}, range);
}

} // namespace

// Each test builds trains from the shipped template tables or from hand-made operands, and checks
// the values, texts, records and layout geometry that exercise 10 produces.
class Exercise10Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Reseeding with 10101 before every test and data row gives each of them the same draws,
        // whatever order they run in.
        m_random.seed(10101);
        setRandomSource(&m_random);
    }
    void cleanup() { setRandomSource(nullptr); }

    void expansion_data();
    void expansion();
    void operationTexts_data();
    void operationTexts();
    void generatorInvariants_data();
    void generatorInvariants();
    void everyShippedRecordAlone_data();
    void everyShippedRecordAlone();
    void unusableFileIsReported_data();
    void unusableFileIsReported();
    void checking_data();
    void checking();
    void worksheetRecords();
    void layoutKeepsControlsApart();

private:
    // The seed given here is replaced by init before any test runs.
    EngineRandomSource m_random{1};
};

// pattern is a template in which n stands for a digit to draw. shape is the expected result, with
// d meaning a digit from 1 to 9.
void Exercise10Test::expansion_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("shape"); // d a digit 1 to 9
    // In ranges 2 and 3 the comma is dropped, so "n,n" becomes two digits and "n,n0" becomes two
    // digits followed by 0.
    QTest::newRow("range 2 drops the comma") << 2 << "n,n" << "dd";
    QTest::newRow("range 3 drops the comma") << 3 << "n,n0" << "dd0";
    QTest::newRow("range 4 keeps the comma") << 4 << "n,n" << "d,d";
    QTest::newRow("range 4 keeps zeros") << 4 << "0,n" << "0,d";
    QTest::newRow("a minus is never kept") << 2 << "-nn" << "dd";
    QTest::newRow("a minus is never kept, range 4") << 4 << "-n" << "d";
    // "-?" makes the minus optional, because range 5 draws a sign for each operand.
    QTest::newRow("range 5 keeps the comma") << 5 << "n,n" << "-?d,d";
    QTest::newRow("range 5 draws a sign") << 5 << "nn" << "-?dd";
}

void Exercise10Test::expansion()
{
    QFETCH(int, range);
    QFETCH(QString, pattern);
    QFETCH(QString, shape);
    // The d placeholders become [1-9], and the anchored pattern must match the whole text. shape
    // is changed in place, but it is a fetched copy.
    const QRegularExpression re(QRegularExpression::anchoredPattern(shape.replace(QLatin1Char('d'), QStringLiteral("[1-9]"))));
    // The set records whether each text started with a minus. After 400 draws its size shows
    // whether both signs occurred.
    QSet<bool> signs;
    for (int i = 0; i < 400; ++i) {
        const QString text = ex10::expandOperand(pattern, range);
        QVERIFY2(re.match(text).hasMatch(), qPrintable(text));
        signs.insert(text.startsWith(QLatin1Char('-')));
    }
    // Range 5 gives both signs, about half and half; the others never a minus.
    QCOMPARE(signs.size(), range == 5 ? 2 : 1);
}

// Operations 1 to 4 are written as "-", ":", "." and "+". The bracket mode decides which operands
// get brackets.
void Exercise10Test::operationTexts_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<double>("operand");
    QTest::addColumn<int>("brackets");
    QTest::addColumn<QString>("text");
    const int none = int(ex10::Brackets::None);
    const int negative = int(ex10::Brackets::Negative);
    const int all = int(ex10::Brackets::All);
    QTest::newRow("subtract") << 1 << 3.0 << none << "- 3";
    QTest::newRow("divide") << 2 << 4.0 << none << ": 4";
    // Decimal operands are written with a comma, so 2.5 becomes "2,5".
    QTest::newRow("multiply") << 3 << 2.5 << none << ". 2,5";
    QTest::newRow("add") << 4 << 12.0 << none << "+ 12";
    QTest::newRow("negative in brackets") << 1 << -7.0 << negative << "- (-7)";
    // The Negative mode brackets only negative operands. The All mode below brackets every
    // operand, as the worksheet record does.
    QTest::newRow("positive stays plain on screen") << 4 << 7.0 << negative << "+ 7";
    QTest::newRow("record brackets a positive one") << 4 << 7.0 << all << "+ (7)";
    QTest::newRow("record brackets a negative one") << 2 << -1.5 << all << ": (-1,5)";
}

void Exercise10Test::operationTexts()
{
    QFETCH(int, operation);
    QFETCH(double, operand);
    QFETCH(int, brackets);
    QFETCH(QString, text);
    QCOMPARE(ex10::operationText(operation, operand, ex10::Brackets(brackets)), text);
}

void Exercise10Test::generatorInvariants_data()
{
    QTest::addColumn<int>("range");
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("range %d", range) << range;
}

void Exercise10Test::generatorInvariants()
{
    QFETCH(int, range);
    // Each range uses the template table of its shipped data file. Sixty runs of 50 trains must
    // give 3000 trains.
    const TemplateTable table = packTable(ex10::dataLayout(), dataFileOf(range));
    QSet<bool> negativeOperands;
    int trains = 0;
    for (int run = 0; run < 60; ++run) {
        for (const Train& t : ex10::generate(range, 50, table)) {
            ++trains;
            const auto& x = t.x;
            const QString what = QStringLiteral("%1 %2 %3 %4 %5").arg(x[0]).arg(x[1]).arg(x[2]).arg(x[3]).arg(x[4]);
            QVERIFY2(ex10::operandsUsable(x), qPrintable(what));
            // x[1] is the divisor of the second step, so it must never be zero.
            QVERIFY(x[1] != 0);
            // The start is x1 × x2 + x3, computed in long double. For example, 2, 3, 4 gives 10.
            QVERIFY(same(t.start, (long double)x[0] * x[1] + x[2]));
            // The four running results are x1 × x2 after subtracting x3, x1 after dividing by x2,
            // x1 × x4 after multiplying, and x1 × x4 + x5 after adding x5.
            const auto e = ex10::expectedResults(t);
            QVERIFY(same(e[0], (long double)x[0] * x[1]));
            QVERIFY(same(e[1], x[0]));
            QVERIFY2(same(e[3], (long double)x[0] * x[3] + x[4]), qPrintable(what));
            QCOMPARE(t.startLabel, floatToText(t.start));
            // The labels: "- x3", ": x2", ". x4", "+ x5"; in range 5 only a
            // negative operand in brackets; the record brackets every one.
            const double operands[4] = {x[2], x[1], x[3], x[4]};
            for (int k = 0; k < 4; ++k) {
                const QString label = t.operationLabels[size_t(k)];
                const QString record = print::fromShortString(t.record.operations[k]);
                const bool bracketed = label.contains(QLatin1Char('('));
                // A label carries brackets only in range 5 and only for a negative operand. The
                // record brackets every operand in range 5 and none in the other ranges.
                QCOMPARE(bracketed, range == 5 && operands[k] < 0);
                QCOMPARE(record.contains(QLatin1Char('(')), range == 5);
                QCOMPARE(label, ex10::operationText(k + 1, operands[k],
                                                    range == 5 ? ex10::Brackets::Negative : ex10::Brackets::None));
                // This collects whether any negative operand appeared, which is checked against
                // the range after the loops.
                negativeOperands.insert(operands[k] < 0);
                // Operands fit a label 40 pixels wide: two digits, or one
                // digit on each side of the comma.
                const QString bare = bareOperand(label);
                QVERIFY2(QRegularExpression(QStringLiteral("^(\\d{1,2}|\\d,\\d)$")).match(bare).hasMatch(),
                         qPrintable(label));
                if (range <= 3)
                    QVERIFY(!label.contains(QLatin1Char(',')));
            }
            QCOMPARE(print::fromShortString(t.record.start), t.startLabel);
            // The start and all four results are checked against the range's limits.
            const long double values[5] = {t.start, e[0], e[1], e[2], e[3]};
            for (const long double v : values) {
                // Range 2 keeps every value strictly between 0 and 100. Ranges 2 to 4 keep them
                // positive, and range 4 also allows at most two decimal places.
                if (range == 2)
                    QVERIFY2(v > 0 && v < 100, qPrintable(what));
                if (range <= 4)
                    QVERIFY2(v > 0, qPrintable(what));
                if (range == 4)
                    QVERIFY2(twoDecimalsAtMost(v), qPrintable(what));
            }
            // In range 3 only the start must exceed 100.
            if (range == 3)
                QVERIFY2(t.start > 100, qPrintable(what));
        }
    }
    QCOMPARE(trains, 3000);
    // Negative operands appear only in range 5, and there at least one must have been drawn.
    QCOMPARE(negativeOperands.contains(true), range == 5);
}

// Each data line of each range becomes its own row, so a line that cannot produce a train is
// reported by its name.
void Exercise10Test::everyShippedRecordAlone_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("line");
    for (int range = 2; range <= 5; ++range) {
        const QStringList lines = datapack::templateLines(dataFileOf(range));
        // A failing QVERIFY in a data function aborts the whole test function.
        QVERIFY(!lines.isEmpty());
        for (int i = 0; i < lines.size(); ++i)
            QTest::addRow("range %d line %d", range, i + 1) << range << lines[i];
    }
}

void Exercise10Test::everyShippedRecordAlone()
{
    QFETCH(int, range);
    QFETCH(QString, line);
    QVERIFY(!line.trimmed().isEmpty());
    // The table holds only this one line, under a file name that the error messages would show.
    const TemplateTable table = tableOf(ex10::dataLayout(), {line}, QStringLiteral("P10test.dat"));
    // x2 always holds a digit to divide by.
    QVERIFY(table.templateAt(1, 2).contains(QLatin1Char('n')));
    for (int i = 1; i <= 5; ++i)
        QVERIFY(!table.templateAt(1, i).isEmpty());
    // Each train passes the difference rule within a few draws: 500 trains
    // take far fewer draws than the guard allows for one.
    QElapsedTimer timer;
    timer.start();
    // Asking for 500 trains from one line and requiring all of them within 2 seconds shows that
    // the difference rule is met quickly.
    const std::vector<Train> trains = ex10::generate(range, 500, table);
    QCOMPARE(trains.size(), size_t(500));
    QVERIFY(timer.elapsed() < 2000);
}

// Each row is a template line that can never produce a usable train, and it is tried in all four
// ranges.
void Exercise10Test::unusableFileIsReported_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("x1 and x3 always equal") << "A 0 B n C 0 D n E n";
    // "0" and "-0" leave x2 without any digit to draw, so every division would be by zero.
    QTest::newRow("x2 without a digit divides by 0") << "A n B 0 C nn D nn E nn";
    QTest::newRow("x2 with only a minus") << "A n B -0 C nn D nn E nn";
}

void Exercise10Test::unusableFileIsReported()
{
    QFETCH(QString, line);
    for (int range = 2; range <= 5; ++range) {
        const TemplateTable table = tableOf(ex10::dataLayout(), {line}, QStringLiteral("P10bad.dat"));
        QElapsedTimer timer;
        timer.start();
        // generate must throw FileError and not return. The message must name the data file.
        try {
            ex10::generate(range, 5, table);
            QFAIL("an unusable data file must be reported");
        } catch (const FileError& e) {
            QVERIFY(e.message().contains(QStringLiteral("P10bad.dat")));
        }
        // The 5-second limit requires the generator to give up instead of drawing forever.
        QVERIFY(timer.elapsed() < 5000);
    }
}

void Exercise10Test::checking_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("right");
    // start 2 x 3 + 4 = 10: 10 - 4 = 6, 6 : 3 = 2, 2 . 5 = 10, 10 + 7 = 17
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << false;
    QTest::newRow("all right") << QStringList{"6", "2", "10", "17"} << true;
    // Empty intermediate boxes are allowed, but the fourth box must hold the right result.
    QTest::newRow("only box 4, right") << QStringList{"", "", "", "17"} << true;
    QTest::newRow("only box 4, wrong") << QStringList{"", "", "", "16"} << false;
    QTest::newRow("box 4 empty") << QStringList{"6", "2", "10", ""} << false;
    // A filled box is checked even when it is not the last one, so a wrong second box fails the
    // whole train despite a right fourth box.
    QTest::newRow("box 2 wrong, box 4 right") << QStringList{"6", "3", "", "17"} << false;
    // A lone minus or a lone comma counts as a filled box that is wrong, not as an empty one.
    QTest::newRow("a lone minus in box 1") << QStringList{"-", "", "", "17"} << false;
    QTest::newRow("a lone minus in box 4") << QStringList{"", "", "", "-"} << false;
    QTest::newRow("a lone comma in box 3") << QStringList{"", "", ",", "17"} << false;
    QTest::newRow("box 3 filled right") << QStringList{"", "", "10", "17"} << true;
    // Trailing zeros are compared by value, so "6,0" equals 6 and "17,00" equals 17.
    QTest::newRow("trailing zero") << QStringList{"6,0", "", "", "17,00"} << true;
}

void Exercise10Test::checking()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, right);
    // 2 × 3 + 4 gives a start of 10, and the steps give 6, 2, 10 and 17.
    const Train t = trainOf(2, 3, 4, 5, 7);
    QCOMPARE(t.start, 10.0);
    QCOMPARE(ex10::isRight(t, {answers[0], answers[1], answers[2], answers[3]}), right);

    // Decimal numbers: 7,50 is 7,5. start 2,5 x 3 + 0,4 = 7,9: 7,5, 2,5, 5, 7,5.
    const Train d = trainOf(2.5, 3, 0.4, 2, 2.5, RangeDes);
    QCOMPARE(d.startLabel, QStringLiteral("7,9"));
    QVERIFY(ex10::isRight(d, {QStringLiteral("7,50"), QStringLiteral("2,5"), QStringLiteral("5"), QStringLiteral("7,5")}));
    QVERIFY(!ex10::isRight(d, {QStringLiteral("7,5"), QStringLiteral("2,5"), QStringLiteral("5"), QStringLiteral("7,4")}));
    // Negative numbers: (-4) x (-3) + 5 = 17: 12, -4, 8, 1.
    const Train n = trainOf(-4, -3, 5, -2, 9, RangeZap);
    // In RangeZap the negative divisor is bracketed in its label, while the positive 5 stays
    // plain.
    QCOMPARE(n.operationLabels[1], QStringLiteral(": (-3)"));
    QCOMPARE(n.operationLabels[0], QStringLiteral("- 5"));
    QVERIFY(ex10::isRight(n, {QStringLiteral("12"), QStringLiteral("-4"), QStringLiteral("8"), QStringLiteral("17")}));
}

void Exercise10Test::worksheetRecords()
{
    const TemplateTable table = packTable(ex10::dataLayout(), dataFileOf(RangeZap));
    const std::vector<Train> trains = ex10::generate(RangeZap, 10, table);
    const ex10::Worksheet sheet = ex10::worksheetRecords(trains);
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(print::fromShortString(sheet[size_t(k)].start), trains[size_t(k)].startLabel);
        for (int i = 0; i < 4; ++i) {
            const QString op = print::fromShortString(sheet[size_t(k)].operations[i]);
            // Every operation in a record has its operand in brackets directly after the operator
            // and the space.
            QVERIFY2(op.mid(2).startsWith(QLatin1Char('(')) && op.endsWith(QLatin1Char(')')), qPrintable(op));
        }
    }
    // Records past the count are empty strings: every byte zero.
    for (size_t k = 10; k < sheet.size(); ++k) {
        // Each record is read as raw bytes, so padding and unused text must be zero as well.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&sheet[k]);
        QVERIFY(std::all_of(bytes, bytes + sizeof(ex10::ProblemRecord), [](unsigned char b) { return b == 0; }));
    }
}

void Exercise10Test::layoutKeepsControlsApart()
{
    const std::vector<ex10::TrainPicture> pictures = ex10::trainPictures();
    // The thirty train pictures must have distinct names.
    QCOMPARE(pictures.size(), size_t(30));
    QSet<QString> names;
    for (const auto& p : pictures)
        names.insert(p.name);
    QCOMPARE(names.size(), 30);

    for (int row = 1; row <= 5; ++row) {
        const ex10::TrainGeometry g = ex10::geometry(row);
        // The mark, the start, four operations and four answers make ten rectangles per row. Each
        // must lie inside 640 × 480 and must not overlap any other.
        QVector<QRect> controls{g.mark, g.start};
        for (int k = 0; k < 4; ++k)
            controls << g.operations[size_t(k)] << g.answers[size_t(k)];
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY(QRect(0, 0, 640, 480).contains(controls[i]));
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i].intersects(controls[j]), qPrintable(QStringLiteral("row %1: %2 %3").arg(row).arg(i).arg(j)));
        }
        // The start label and each box lie on their wagon's number panel
        // (x 21 to 71 on the wagons of rows 1, 3 and 5; x 11 to 62 on the
        // mirrored ones).
        const bool odd = row % 2 == 1;
        // Wagons are 83 pixels apart. In row 1, wagon 2 starts at 138 + 166 = 304, so its box must
        // lie between x 325 and 375.
        const int firstWagon = odd ? 138 : 89;
        for (int k = 0; k < 5; ++k) {
            const QRect box = k == 0 ? g.start : g.answers[size_t(k - 1)];
            const int wagon = firstWagon + 83 * k;
            QVERIFY(box.left() >= wagon + (odd ? 21 : 11) && box.right() <= wagon + (odd ? 71 : 62));
        }
        // Each operation stands over the coupling between its two wagons.
        for (int k = 0; k < 4; ++k) {
            // The coupling after wagon k is at firstWagon + 83 × (k + 1). In row 2, the first
            // operation must straddle x = 172.
            const int coupling = firstWagon + 83 * (k + 1);
            QVERIFY(g.operations[size_t(k)].left() < coupling && g.operations[size_t(k)].right() > coupling);
        }
        // The pictures of lower rows, stacked over this one, cover none of
        // its controls.
        for (const auto& p : pictures) {
            // Only pictures whose top lies below this row's start label are checked against this
            // row's controls.
            if (p.rect.top() > g.start.top()) {
                for (const QRect& c : controls)
                    QVERIFY(!p.rect.intersects(c));
            }
        }
    }
}

QTEST_GUILESS_MAIN(Exercise10Test)
#include "tst_exercise10.moc"
