// Exercise 07 without widgets: the generators of ranges 2 to 5 with their
// rules (half rule of products, sums under 100, digits 3 to 9, a > b in
// decimal differences, brackets), the records, the checking rule, and a data
// file that can never give a difference.
#include "TestSupport.h"
#include "Tables.h"
#include "Templates.h"
#include "exercises/ex07/Exercise07.h"
#include "exercises/framework/Random.h"
#include "base/Errors.h"
#include "base/Locale.h"
#include "base/ShortStringText.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

using namespace numlab;
using namespace numlab::test;
using ex07::Problem;

namespace {

Operation operationOf(int range, const Problem& p)
{
    Operation op = Operation::Addition;
    if (!ex07::operationOf(range, p.operationCode, &op))
        qFatal("unknown operation code %d", p.operationCode);
    return op;
}

// The numbers of a side text: "(-3) . (4,5)" gives -3 and 4,5.
QList<double> numbersOf(const QString& side, bool brackets)
{
    // Both numbers allow a leading minus and a comma decimal part, and the operator must sit
    // between single spaces. The pattern is anchored, so any extra text on the side makes the
    // match fail.
    static const QRegularExpression plain(QStringLiteral("^(-?[0-9]+(?:,[0-9]+)?) [-+.] (-?[0-9]+(?:,[0-9]+)?)$"));
    // Each operand is wrapped in parentheses and only + or . may join them, which is the range 5
    // form. A bracketed side with " - " or without parentheses gives no match.
    static const QRegularExpression bracketed(
        QStringLiteral("^\\((-?[0-9]+(?:,[0-9]+)?)\\) [+.] \\((-?[0-9]+(?:,[0-9]+)?)\\)$"));
    const QRegularExpressionMatch m = (brackets ? bracketed : plain).match(side);
    // An unmatched side gives an empty list, so the caller's QCOMPARE against the expected
    // operands fails instead of indexing a missing capture.
    if (!m.hasMatch())
        return {};
    return {textToFloat(m.captured(1)), textToFloat(m.captured(2))};
}

// Sets only the operation code and the four operands and leaves the texts at their defaults.
// checking_data uses it for hand-made cases of the checking rule.
Problem problem(int code, double a, double b, double c, double d)
{
    Problem p;
    p.operationCode = code;
    p.operands = {a, b, c, d};
    return p;
}

} // namespace

// Registers Problem with the meta-type system, so checking_data can hold it as a QFETCH column.
Q_DECLARE_METATYPE(numlab::ex07::Problem)

class Exercise07Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function. Reseeding with a fixed value gives every test the same draw
    // sequence whatever order the tests run in, so the probabilistic checks below are repeatable.
    void init()
    {
        m_random.seed(20070305);
        // The generators draw from the installed source. cleanup uninstalls it again, so no later
        // code keeps a pointer to this test's member.
        setRandomSource(&m_random);
    }
    void cleanup() { setRandomSource(nullptr); }

    void layoutKeepsControlsApart();
    void do100_data();
    void do100();
    void pres100DigitsAndOrder();
    void desetinnaDifferencesStayPositive();
    void zapornaBrackets();
    void labelTextIsRecordText_data();
    void labelTextIsRecordText();
    void checking_data();
    void checking();
    void differenceThatNeverFitsIsDataFileError();
    void emptySectionFailsOnlyWhenDrawn();
    void printGenerationUsesInstalledFiles();

private:
    // Seeded with 1 at construction, but init reseeds it before every test, so that seed is never
    // what a test draws from.
    EngineRandomSource m_random{1};
};

// For each of the 20 places, the mark must lie on a 640 x 480 screen, and each control must not
// overlap its neighbour in the order left, sign, right, mark.
void Exercise07Test::layoutKeepsControlsApart()
{
    for (int k = 1; k <= 20; ++k) {
        const comparison::ProblemGeometry g = ex07::geometry(k);
        QVERIFY(QRect(0, 0, 640, 480).contains(g.mark));
        QVERIFY(!g.left.intersects(g.sign) && !g.sign.intersects(g.right) && !g.right.intersects(g.mark));
    }
    // A count of 10 sets only the left flag, while a count of 20 sets the right one as well.
    QCOMPARE(comparison::twentyPlacePapers(10).left, true);
    QCOMPARE(comparison::twentyPlacePapers(10).right, false);
    QCOMPARE(comparison::twentyPlacePapers(20).right, true);
}

void Exercise07Test::do100_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("page of 20") << 20;
    QTest::newRow("page of 10") << 10;
    QTest::newRow("worksheet of 50") << 50;
    QTest::newRow("worksheet of 30") << 30;
}

// For each count, 300 pages are generated. This gives rare draws such as 10 - 10 a chance to
// appear and lets products land on every place.
void Exercise07Test::do100()
{
    QFETCH(int, count);
    QSet<int> productPlaces;
    int sums = 0;
    int differences = 0;
    bool sawTenMinusTen = false;
    for (int page = 0; page < 300; ++page) {
        const std::vector<Problem> problems = ex07::VygenerujDo100(count);
        QCOMPARE(int(problems.size()), count);
        int products = 0;
        for (int k = 0; k < count; ++k) {
            const Problem& p = problems[size_t(k)];
            const auto& o = p.operands;
            // Each side text must parse back to exactly the stored operands, so the shown text and
            // the checked values cannot disagree.
            QCOMPARE(numbersOf(p.texts.left, false), (QList<double>{o[0], o[1]}));
            QCOMPARE(numbersOf(p.texts.right, false), (QList<double>{o[2], o[3]}));
            switch (operationOf(2, p)) {
            case Operation::Multiplication:
                ++products;
                productPlaces.insert(k);
                // Products use single digits 1 to 9 on all four operands.
                for (double v : o)
                    QVERIFY(v >= 1 && v <= 9);
                break;
            case Operation::Addition:
                ++sums;
                for (double v : o)
                    QVERIFY(v >= 10 && v <= 98);
                QVERIFY(o[0] + o[1] < 100 && o[2] + o[3] < 100);
                break;
            case Operation::Subtraction:
                ++differences;
                QVERIFY(o[0] >= 10 && o[0] <= 98 && o[2] >= 10 && o[2] <= 98);
                // The subtrahend runs from 10 up to a - 1. When a is 10, the max lets b be 10 too,
                // so 10 - 10 = 0 is the only difference that can reach zero.
                QVERIFY(o[1] >= 10 && o[1] <= std::max(10.0, o[0] - 1));
                QVERIFY(o[3] >= 10 && o[3] <= std::max(10.0, o[2] - 1));
                sawTenMinusTen = sawTenMinusTen || (o[0] == 10 && o[1] == 10);
                break;
            case Operation::Division:
                QFAIL("exercise 07 has no division");
            }
        }
        // Exactly half of each page is products: 10 of 20, 5 of 10, 25 of 50 and 15 of 30. All
        // counts here are even.
        QCOMPARE(products, count / 2);
    }
    // Products anywhere on the page; sums and differences equally often.
    QCOMPARE(productPlaces.size(), count);
    // With 20 per page, 300 pages give 3000 non-products. A split of 1550 and 1450 differs by 100,
    // which is under 300, so it passes; 1700 and 1300 would fail.
    QVERIFY2(std::abs(sums - differences) < (sums + differences) / 10, qPrintable(QStringLiteral("%1 %2").arg(sums).arg(differences)));
    // The 10 - 10 case is only required for worksheets of 50, where the seeded draws are numerous
    // enough to meet it.
    if (count >= 50)
        QVERIFY(sawTenMinusTen);
}

void Exercise07Test::pres100DigitsAndOrder()
{
    // Loads the range 3 data file from the packed installation files, using exercise 07's section
    // layout.
    const TemplateTable table = packTable(ex07::dataLayout(), ex07::info().range(3)->dataFile);
    QSet<QString> orders;
    for (int page = 0; page < 200; ++page) {
        for (const Problem& p : ex07::VygenerujPres100(20, table)) {
            for (const QString& side : {p.texts.left, p.texts.right}) {
                // Every digit 3 to 9, or a 0 from the template.
                QVERIFY2(!side.contains(QRegularExpression(QStringLiteral("[12]"))), qPrintable(side));
                // Even with digits limited, each side must still parse as exactly two numbers
                // joined by an operator.
                QCOMPARE(numbersOf(side, false).size(), 2);
            }
            const Operation op = operationOf(3, p);
            if (op == Operation::Subtraction) {
                // The data file puts the longer number first.
                QVERIFY(p.operands[0] > p.operands[1] && p.operands[2] > p.operands[3]);
            } else {
                // The key pairs the operation with whether the first operand is smaller. Two
                // operations times two orders gives the four keys checked below.
                orders.insert(QStringLiteral("%1 %2").arg(int(op)).arg(p.operands[0] < p.operands[1]));
            }
        }
    }
    // Sums and products come with their operands in either order.
    QCOMPARE(orders.size(), 4);
}

// Range 4 works with decimal operands. This checks subtraction order, the shortest comma form and
// the absence of brackets.
void Exercise07Test::desetinnaDifferencesStayPositive()
{
    const TemplateTable table = packTable(ex07::dataLayout(), ex07::info().range(4)->dataFile);
    bool sawDecimal = false;
    for (int page = 0; page < 200; ++page) {
        for (const Problem& p : ex07::VygenerujDesetinna(20, table)) {
            const auto& o = p.operands;
            // a > b must hold strictly, so no decimal difference is zero or negative.
            if (operationOf(4, p) == Operation::Subtraction)
                QVERIFY(o[0] > o[1] && o[2] > o[3]);
            // Shortest form with the comma: no trailing zero after it.
            for (const QString& side : {p.texts.left, p.texts.right}) {
                // Matches a comma, any digits, then a 0 before a space or the end. "4,50" fails,
                // while "4,05" and "40" pass.
                QVERIFY2(!side.contains(QRegularExpression(QStringLiteral(",[0-9]*0( |$)"))), qPrintable(side));
                QVERIFY(!side.contains(QLatin1Char('(')));
            }
            // At least one left side over all 200 pages must show a comma, so the range really
            // produces decimals.
            sawDecimal = sawDecimal || p.texts.left.contains(QLatin1Char(','));
        }
    }
    QVERIFY(sawDecimal);
}

// Range 5 texts use bracketed operands and only the codes 1 and 2.
void Exercise07Test::zapornaBrackets()
{
    const TemplateTable table = packTable(ex07::dataLayout(), ex07::info().range(5)->dataFile);
    int negatives = 0;
    QSet<int> codes;
    for (int page = 0; page < 200; ++page) {
        for (const Problem& p : ex07::VygenerujZaporna(20, table)) {
            codes.insert(p.operationCode);
            // No subtraction: " - " never joins the numbers.
            QVERIFY(!p.texts.left.contains(QStringLiteral(" - ")));
            // Both sides must use the bracketed pattern and parse back to the stored operands in
            // order.
            const QList<double> left = numbersOf(p.texts.left, true);
            const QList<double> right = numbersOf(p.texts.right, true);
            QCOMPARE(left, (QList<double>{p.operands[0], p.operands[1]}));
            QCOMPARE(right, (QList<double>{p.operands[2], p.operands[3]}));
            // 200 pages of 20 problems have 16000 operands. More than 1000 negatives are required,
            // so negatives are common, not incidental.
            negatives += int(std::count_if(p.operands.begin(), p.operands.end(), [](double v) { return v < 0; }));
        }
    }
    // Only codes 1 and 2 ever occur, so the generator never draws the subtraction code in this
    // range.
    QCOMPARE(codes, (QSet<int>{1, 2}));
    QVERIFY(negatives > 1000);
}

void Exercise07Test::labelTextIsRecordText_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    for (int range = 2; range <= 5; ++range) {
        QTest::addRow("range %d, 10", range) << range << 10;
        QTest::addRow("range %d, 50", range) << range << 50;
    }
}

// Generates a problem set for the row's range and count, then packs it into fixed worksheet
// records.
void Exercise07Test::labelTextIsRecordText()
{
    QFETCH(int, range);
    QFETCH(int, count);
    const std::vector<Problem> problems =
        ex07::generate(range, count, packTable(ex07::dataLayout(), ex07::info().range(range)->dataFile));
    const ex07::Worksheet sheet = comparison::worksheetRecords(problems);
    for (int k = 0; k < count; ++k) {
        // Each record's short string must decode to the same text the problem shows, on both
        // sides.
        QCOMPARE(print::fromShortString(sheet[size_t(k)].left), problems[size_t(k)].texts.left);
        QCOMPARE(print::fromShortString(sheet[size_t(k)].right), problems[size_t(k)].texts.right);
        // No side is stored as an empty short string.
        QVERIFY(sheet[size_t(k)].left.length > 0);
    }
    // Records past the count are zero bytes.
    const char* bytes = reinterpret_cast<const char*>(sheet.data());
    // past is the byte offset just after the last used record. With count 10 it is where the 11th
    // record starts, and every byte from there to the end of sheet must be zero.
    const auto past = size_t(count) * sizeof(ex07::ProblemRecord);
    QVERIFY(std::all_of(bytes + past, bytes + sizeof sheet, [](char c) { return c == 0; }));
}

void Exercise07Test::checking_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("right");
    // In range 2, code 1 adds, code 2 subtracts and code 3 multiplies, as the worked values in
    // these comments show.
    const Problem less = problem(1, 12, 30, 40, 5);      // 42 < 45
    const Problem greater = problem(2, 50, 10, 30, 11);  // 40 > 19
    const Problem equal = problem(3, 4, 6, 3, 8);        // 24 = 24
    // Each of the three problems is paired with each of the three signs. Only the true sign is
    // expected right, which gives 9 rows.
    for (const QString& sign : {QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("=")}) {
        QTest::addRow("42 %s 45", qPrintable(sign)) << 2 << less << sign << (sign == QLatin1String("<"));
        QTest::addRow("40 %s 19", qPrintable(sign)) << 2 << greater << sign << (sign == QLatin1String(">"));
        QTest::addRow("24 %s 24", qPrintable(sign)) << 3 << equal << sign << (sign == QLatin1String("="));
    }
    // "?" is never right, even when the sides are equal.
    QTest::newRow("question mark") << 2 << less << "?" << false;
    QTest::newRow("question mark on equal sides") << 2 << equal << "?" << false;
    QTest::newRow("nothing") << 2 << equal << "" << false;
    // Decimals compare after rounding to six places.
    QTest::newRow("0,1 + 0,2 = 0,3 + 0") << 4 << problem(1, 0.1, 0.2, 0.3, 0) << "=" << true;
    QTest::newRow("0,1 + 0,2 > 0,3 + 0 wrong") << 4 << problem(1, 0.1, 0.2, 0.3, 0) << ">" << false;
    // 2,5 - 0,75 = 1,75 and 1,8 - 0,01 = 1,79, so "<" is right.
    QTest::newRow("2,5 - 0,75 < 1,8 - 0,01") << 4 << problem(2, 2.5, 0.75, 1.8, 0.01) << "<" << true;
    // Range 5: code 2 is multiplication, there is no code 3.
    QTest::newRow("range 5 (-3) . (4) < (2) . (1)") << 5 << problem(2, -3, 4, 2, 1) << "<" << true;
    QTest::newRow("range 5 code 2 is no subtraction") << 5 << problem(2, -3, 4, 2, 1) << ">" << false;
    // -3 + 4 = 1 and 2 + (-1) = 1, so the sides are equal.
    QTest::newRow("range 5 (-3) + (4) = (2) + (-1)") << 5 << problem(1, -3, 4, 2, -1) << "=" << true;
    // An unknown code gives a wrong answer rather than an error or an abort.
    QTest::newRow("range 5 code 3 unknown") << 5 << problem(3, 1, 1, 1, 1) << "=" << false;
    QTest::newRow("range 2 code 4 unknown") << 2 << problem(4, 1, 1, 1, 1) << "=" << false;
}

void Exercise07Test::checking()
{
    QFETCH(int, range);
    QFETCH(Problem, problem);
    QFETCH(QString, sign);
    QFETCH(bool, right);
    QCOMPARE(ex07::isRight(range, problem, sign), right);
}

void Exercise07Test::differenceThatNeverFitsIsDataFileError()
{
    // A subtraction record whose B never falls below A: the redraw would
    // never end.
    TemplateTable table(ex07::dataLayout());
    // The ";" and "$" lines separate the file's sections. The file name is passed so errors can
    // name it.
    table.loadLines({QStringLiteral("A n B n"), QStringLiteral(";"), QStringLiteral("A 0,n B n"),
                     QStringLiteral("$"), QStringLiteral("A n B n")},
                    QStringLiteral("P07bad.dat"));
    // The timer checks that the bad record is reported promptly rather than after a long run of
    // redraws.
    QElapsedTimer timer;
    timer.start();
    bool failed = false;
    // A single page may draw no subtraction, so generation is repeated up to 20 times, stopping at
    // the first FileError.
    for (int attempt = 0; attempt < 20 && !failed; ++attempt) {
        try {
            ex07::VygenerujDesetinna(20, table);
        } catch (const FileError& e) {
            // The error message must name the data file so its author can find it.
            QVERIFY(e.message().contains(QStringLiteral("P07bad.dat")));
            failed = true;
        }
    }
    QVERIFY(failed);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void Exercise07Test::emptySectionFailsOnlyWhenDrawn()
{
    // Range 5 never draws section 3: a file without it works.
    TemplateTable zap(ex07::dataLayout());
    // Only two sections are given. The range 5 generator still fills a worksheet of 50, since it
    // draws only codes 1 and 2.
    zap.loadLines({QStringLiteral("A -n B n"), QStringLiteral(";"), QStringLiteral("A -n B -n"), QStringLiteral("$")},
                  QStringLiteral("P07zap.dat"));
    QCOMPARE(int(ex07::VygenerujZaporna(50, zap).size()), 50);
    // Range 4 with no subtraction records loads, and fails when it draws one.
    TemplateTable des(ex07::dataLayout());
    // The middle section is empty. The file loads without error; the failure only comes when a
    // problem is drawn from that section.
    des.loadLines({QStringLiteral("A n,n B n"), QStringLiteral(";"), QStringLiteral("$"), QStringLiteral("A n B n,n")},
                  QStringLiteral("P07empty.dat"));
    try {
        // With the fixed seed, 50 problems include a subtraction, so this call must throw.
        ex07::VygenerujDesetinna(50, des);
        QFAIL("a subtraction from an empty section should be a data-file error");
    } catch (const FileError& e) {
        QVERIFY(e.message().contains(QStringLiteral("P07empty.dat")));
    }
}

void Exercise07Test::printGenerationUsesInstalledFiles()
{
    // Writes a standard ini and the full file pack into a test installation and loads it, so
    // generateForPrint finds its own data files.
    Installation inst;
    inst.writeStandardIni();
    inst.writeFullPack();
    inst.load();
    for (int range = 2; range <= 5; ++range) {
        QCOMPARE(int(ex07::generateForPrint(range, 50).size()), 50);
        const std::vector<Problem> sheet = ex07::generateForPrint(range, 20);
        // A range 2 print page of 20 holds exactly 10 products (code 3), following the half rule.
        if (range == 2)
            QCOMPARE(int(std::count_if(sheet.begin(), sheet.end(),
                                       [](const Problem& p) { return p.operationCode == 3; })),
                     10);
    }
    // Ranges outside 2 to 5 give an empty vector rather than an error.
    QVERIFY(ex07::generateForPrint(1, 20).empty());
    QVERIFY(ex07::generateForPrint(6, 20).empty());
}

QTEST_MAIN(Exercise07Test)
#include "tst_exercise07.moc"
