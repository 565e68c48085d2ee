// Exercise 03 without widgets: the generators of ranges 2 to 6 with their
// conditions and label texts, the checking rules, the shipped template files
// and what they give, bounded redraws on a file that cannot work, and the
// worksheet records.
#include "TestSupport.h"
#include "Tables.h"
#include "Templates.h"
#include "exercises/ex03/Exercise03.h"
#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/Errors.h"
#include "base/Locale.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <memory>
#include <set>

using namespace numlab;
using namespace numlab::test;
using ex03::Problem;

namespace {

// The range must have an entry in ex03::info(), since its result is dereferenced without a check.
QString dataFileOf(int range)
{
    return ex03::info().range(range)->dataFile;
}

// "nn0" for "340": the template a number text was expanded from.
QString shapeOf(const QString& text)
{
    // Zeros and commas are kept, so "0,05" gives "0,0n"; templateRanges compares these shapes with
    // the lines of the template file.
    QString shape = text;
    shape.replace(QRegularExpression(QStringLiteral("[1-9]")), QStringLiteral("n"));
    return shape;
}

// The value of a slot as shown: "(-7)" is -7.
double slotValue(const QString& slot)
{
    // One outer pair of brackets is stripped, so "(-7)" becomes "-7"; an unclosed opening bracket
    // gives NaN, which matches no value.
    QString t = slot;
    if (t.startsWith(QLatin1Char('('))) {
        if (!t.endsWith(QLatin1Char(')')))
            return std::nan("");
        t = t.mid(1, t.size() - 2);
    }
    return textToFloat(t);
}

// The three numbers fill the first three record values and the other three stay zero; their texts
// come from floatToText, so decimals read with a comma, and the last three texts are empty.
Problem wholeProblem(int pattern, double a, double b, double c)
{
    Problem p;
    p.pattern = pattern;
    p.record = {{a, b, c, 0, 0, 0}};
    p.slotTexts = {floatToText(a), floatToText(b), floatToText(c), {}, {}, {}};
    return p;
}

// The six integers are three fractions as numerator and denominator pairs, so {1, 4, 1, 8, 1, 8}
// is 1/4, 1/8 and 1/8.
Problem fractionProblem(int pattern, std::array<int, 6> f)
{
    Problem p;
    p.pattern = pattern;
    for (int i = 0; i < 6; ++i) {
        p.record.values[i] = f[size_t(i)];
        p.slotTexts[size_t(i)] = QString::number(f[size_t(i)]);
    }
    return p;
}

} // namespace

// Registering Problem lets the data functions use it as a column type.
Q_DECLARE_METATYPE(numlab::ex03::Problem)

class Exercise03Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests; the installation is kept in m_install for
    // shippedFilesGiveEveryPatternQuickly, which loads it.
    void initTestCase()
    {
        // The data pack as numlab-datapack writes it.
        m_install = installWholePack();
    }
    void init()
    {
        // A fixed seed before each test function gives each one the same draws whatever the order
        // of the tests.
        m_random.seed(20010305);
        setRandomSource(&m_random);
    }
    void cleanup() { setRandomSource(nullptr); }

    void templateRanges_data();
    void templateRanges();
    void range5PlusPlusWithBrackets();
    void range6ProperFractions();
    void rightAnswers_data();
    void rightAnswers();
    void fractionAnswers_data();
    void fractionAnswers();
    void shippedTemplateRules_data();
    void shippedTemplateRules();
    void shippedFilesGiveEveryPatternQuickly_data();
    void shippedFilesGiveEveryPatternQuickly();
    void impossibleTemplateIsReportedAsDataFile_data();
    void impossibleTemplateIsReportedAsDataFile();
    void worksheetRecordsAndPatterns_data();
    void worksheetRecordsAndPatterns();

private:
    EngineRandomSource m_random{1};
    // Created once in initTestCase and owned for the whole run.
    std::unique_ptr<Installation> m_install;
};

void Exercise03Test::templateRanges_data()
{
    QTest::addColumn<int>("range");
    QTest::newRow("do 100") << 2;
    QTest::newRow("přes 100") << 3;
    QTest::newRow("desetinná") << 4;
}

void Exercise03Test::templateRanges()
{
    QFETCH(int, range);
    const TemplateTable table = packTable(ex03::dataLayout(), dataFileOf(range));
    // The template triples of the file, as (A, {B, C}).
    std::set<std::pair<QString, std::set<QString>>> lines;
    // Template lines are numbered from 1 and columns 1 to 3 are A, B and C; B and C go into a set,
    // so a problem may show them in either order.
    for (int line = 1; line <= table.TemplateCount(); ++line)
        lines.insert({table.templateAt(line, 1), {table.templateAt(line, 2), table.templateAt(line, 3)}});
    // Indexed directly by pattern number, 1 to 4.
    int patterns[5] = {};
    bool sawDecimal = false;
    bool sawOver100 = false;
    // 2000 problems come from a single call to generate.
    for (const Problem& p : ex03::generate(range, 2000, table)) {
        QVERIFY(p.pattern >= 1 && p.pattern <= 4);
        ++patterns[p.pattern];
        const double value = p.value();
        // Multi is applied to the value before each bound; the value must be positive and, in
        // range 2, below 100.
        QVERIFY(Multi(value) > 0);
        if (range == 2)
            QVERIFY(Multi(value) < 100);
        for (int i = 0; i < 3; ++i) {
            const double x = p.record.values[i];
            QVERIFY(x > 0);
            if (range == 2)
                QVERIFY(x < 100);
            // The slotTexts show the expansions exactly, and they are the record.
            QCOMPARE(textToFloat(p.slotTexts[size_t(i)]), x);
            sawDecimal = sawDecimal || p.slotTexts[size_t(i)].contains(QLatin1Char(','));
            sawOver100 = sawOver100 || x > 100;
        }
        // Whole-number problems leave values 3 to 5 at zero.
        for (int i = 3; i < 6; ++i)
            QCOMPARE(p.record.values[i], 0.0);
        // The first number comes from template A; the others from B and C.
        const auto shapes = std::make_pair(shapeOf(p.slotTexts[0]),
                                           std::set<QString>{shapeOf(p.slotTexts[1]), shapeOf(p.slotTexts[2])});
        // The shapes of the three shown numbers must match exactly one template line, with the
        // first slot taken from A.
        QVERIFY2(lines.count(shapes) == 1, qPrintable(p.slotTexts[0] + QLatin1Char(' ') + p.slotTexts[1] +
                                                      QLatin1Char(' ') + p.slotTexts[2]));
    }
    // 2000 problems over four patterns average 500 each; every pattern needs more than 350.
    for (int pattern = 1; pattern <= 4; ++pattern)
        QVERIFY2(patterns[pattern] > 350, qPrintable(QString::number(patterns[pattern])));
    QCOMPARE(sawDecimal, range == 4);
    QCOMPARE(sawOver100, range != 2);
}

void Exercise03Test::range5PlusPlusWithBrackets()
{
    std::set<int> numbers;
    // Range 5 takes no table, and VygenerujZaporna gives only pattern 1 with whole numbers.
    for (const Problem& p : ex03::VygenerujZaporna(2000)) {
        QCOMPARE(p.pattern, 1);
        for (int i = 0; i < 3; ++i) {
            const double x = p.record.values[i];
            QCOMPARE(std::floor(x), x);
            numbers.insert(int(x));
            QCOMPARE(slotValue(p.slotTexts[size_t(i)]), x);
            // Brackets on the negative numbers, and only there.
            QCOMPARE(p.slotTexts[size_t(i)].startsWith(QStringLiteral("(-")), x < 0);
            // A bracket appears only where the text starts with "(-", that is only on negative
            // numbers.
            QCOMPARE(p.slotTexts[size_t(i)].contains(QLatin1Char('(')), x < 0);
        }
        // The fourth record value stays zero.
        QCOMPARE(p.record.values[3], 0.0);
    }
    // 38 distinct integers from -19 to 18 means every integer in that span occurs, zero included.
    QCOMPARE(int(numbers.size()), 38);
    QCOMPARE(*numbers.begin(), -19);
    QCOMPARE(*numbers.rbegin(), 18);
}

void Exercise03Test::range6ProperFractions()
{
    // The same 22 is the number of denominator triples expected below.
    QCOMPARE(int(ex03::fractionDenominators().size()), 22);
    std::set<std::array<int, 3>> triples;
    int patterns[5] = {};
    for (const Problem& p : ex03::VygenerujZlomky(3000)) {
        ++patterns[p.pattern];
        const double* v = p.record.values;
        // Denominators sit at odd indices and numerators at even ones; (2, 3, 4) gives 24 and
        // passes, (3, 3, 3) gives 27 and fails.
        QVERIFY(v[1] * v[3] * v[5] < 25);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(v[2 * i + 1] >= 2 && v[2 * i + 1] <= 16);
            // Each numerator is at least 1 and below its denominator, so every fraction is proper.
            QVERIFY(v[2 * i] >= 1 && v[2 * i] < v[2 * i + 1]);
            QCOMPARE(p.slotTexts[size_t(2 * i)], QString::number(v[2 * i]));
            QCOMPARE(p.slotTexts[size_t(2 * i + 1)], QString::number(v[2 * i + 1]));
        }
        triples.insert({int(v[1]), int(v[3]), int(v[5])});
    }
    // Every triple with a product below 25 occurs, (3, 3, 3) never.
    QCOMPARE(int(triples.size()), 22);
    QVERIFY(triples.count({2, 3, 4}) == 1 && triples.count({3, 3, 3}) == 0);
    // 3000 problems over four patterns average 750; each pattern needs more than 600.
    for (int pattern = 1; pattern <= 4; ++pattern)
        QVERIFY(patterns[pattern] > 600);
}

void Exercise03Test::rightAnswers_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    // PlusMinus here is a + b - c: 10 + 3,5 - 1 = 12,5, and a trailing zero as in "12,50" is still
    // right.
    const Problem p = wholeProblem(ex03::PlusMinus, 10, 3.5, 1); // 12,5
    QTest::newRow("12,5") << p << "12,5" << true;
    QTest::newRow("12,50") << p << "12,50" << true;
    QTest::newRow("12,6") << p << "12,6" << false;
    // Empty text, a lone minus and 400 nines are all rejected rather than read as a number.
    QTest::newRow("empty") << p << "" << false;
    QTest::newRow("minus alone") << p << "-" << false;
    QTest::newRow("too long for a double") << p << QString(400, QLatin1Char('9')) << false;
    // 20 - 50 + 40 = 10 passes through -30 on the way.
    QTest::newRow("pattern 3 through a negative") << wholeProblem(ex03::MinusPlus, 20, 50, 40) << "10" << true;
    // 90 - 5 - 30 = 55.
    QTest::newRow("pattern 4") << wholeProblem(ex03::MinusMinus, 90, 5, 30) << "55" << true;
    // 0,1 + 0,2 + 0,3 is not exactly 0,6 in double arithmetic, so the check must accept it within
    // rounding.
    QTest::newRow("decimal 0,1 + 0,2 + 0,3") << wholeProblem(ex03::PlusPlus, 0.1, 0.2, 0.3) << "0,6" << true;
    // -7 + 3 + (-19) = -23, and the sign is part of the answer.
    const Problem negative = wholeProblem(ex03::PlusPlus, -7, 3, -19); // -23
    QTest::newRow("negative answer") << negative << "-23" << true;
    QTest::newRow("negative without sign") << negative << "23" << false;
}

void Exercise03Test::rightAnswers()
{
    QFETCH(Problem, problem);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QCOMPARE(ex03::isRight(problem, answer), right);
}

void Exercise03Test::fractionAnswers_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<bool>("right");
    // 1/4 + 1/8 + 1/8 = 1/2, 1/2 - 1/4 - 1/4 = 0, 1/2 - 1/2 - 1/6 = -1/6, 1/2 + 1/4 + 1/4 = 1, and
    // 1/2 + 1/3 - 1/4 = 6/12 + 4/12 - 3/12 = 7/12.
    const Problem half = fractionProblem(ex03::PlusPlus, {1, 4, 1, 8, 1, 8});   // 1/2
    const Problem zero = fractionProblem(ex03::MinusMinus, {1, 2, 1, 4, 1, 4}); // 0
    const Problem minusSixth = fractionProblem(ex03::MinusMinus, {1, 2, 1, 2, 1, 6});
    const Problem one = fractionProblem(ex03::PlusPlus, {1, 2, 1, 4, 1, 4});
    const Problem sevenTwelfths = fractionProblem(ex03::PlusMinus, {1, 2, 1, 3, 1, 4});
    QTest::newRow("1/2") << half << "1" << "2" << true;
    // The answer must be in lowest terms, so 2/4 is wrong for 1/2.
    QTest::newRow("2/4 not in lowest terms") << half << "2" << "4" << false;
    // Zero over any nonzero denominator counts as zero.
    QTest::newRow("0 over 7 for 0") << zero << "0" << "7" << true;
    // The minus may sit on either part, but it must be on one of them.
    QTest::newRow("-1/6") << minusSixth << "-1" << "6" << true;
    QTest::newRow("1/-6") << minusSixth << "1" << "-6" << true;
    QTest::newRow("1/6 for -1/6") << minusSixth << "1" << "6" << false;
    QTest::newRow("1/1") << one << "1" << "1" << true;
    // A whole answer typed alone, as the key prints it.
    QTest::newRow("1 alone") << one << "1" << "" << true;
    QTest::newRow("7/12") << sevenTwelfths << "7" << "12" << true;
    // An empty denominator is right only for a whole result; for 1/2 it fails.
    QTest::newRow("empty denominator") << half << "1" << "" << false;
    QTest::newRow("empty numerator") << half << "" << "2" << false;
    // Zero, tiny and huge denominators, a decimal numerator and a lone minus are all rejected.
    QTest::newRow("0 denominator") << half << "1" << "0" << false;
    QTest::newRow("0,5 over 1") << half << "0,5" << "1" << false;
    QTest::newRow("minus alone") << half << "-" << "2" << false;
    QTest::newRow("tiny denominator") << half << "1" << "0,00000000000000001" << false;
    QTest::newRow("huge denominator") << half << "1" << QString(300, QLatin1Char('9')) << false;
}

void Exercise03Test::fractionAnswers()
{
    QFETCH(Problem, problem);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(bool, right);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(ex03::isFractionRight(problem, numerator, denominator), right);
    // Every verdict comes at once, whatever was typed.
    QVERIFY(timer.elapsed() < 100);
}

void Exercise03Test::shippedTemplateRules_data()
{
    QTest::addColumn<int>("range");
    QTest::newRow("P03do.dat") << 2;
    QTest::newRow("P03pres.dat") << 3;
    QTest::newRow("P03des.dat") << 4;
}

void Exercise03Test::shippedTemplateRules()
{
    QFETCH(int, range);
    // The raw lines of the shipped file: at least one, at most 100, and one table template line
    // per file line.
    const QStringList lines = datapack::templateLines(dataFileOf(range));
    QVERIFY(!lines.isEmpty() && lines.size() <= 100);
    const TemplateTable table = packTable(ex03::dataLayout(), dataFileOf(range));
    QCOMPARE(table.TemplateCount(), lines.size());
    // A template is either "0," then zeros or n ending in n, or starts with n with an optional
    // comma part ending in n: "nn0", "n,n" and "0,0n" match, "0n" and "n,n0" do not.
    const QRegularExpression form(QStringLiteral("^(0,[0n]*n|n[n0]*(,[n0]*n)?)$"));
    std::set<std::pair<QString, std::set<QString>>> shapes;
    int largestFirst = 0;
    bool belowOne = false;
    bool hundredths = false;
    bool tenths = false;
    for (int line = 1; line <= lines.size(); ++line) {
        QVERIFY2(!lines.at(line - 1).trimmed().isEmpty(), "no empty lines");
        // Only markers, template characters and blanks.
        QVERIFY(QRegularExpression(QStringLiteral("^A[n0, ]+B[n0, ]+C[n0, ]+$")).match(lines.at(line - 1)).hasMatch());
        QString t[3];
        for (int i = 0; i < 3; ++i) {
            t[i] = table.templateAt(line, i + 1);
            // Not empty, at most 5 characters, no leading 0 but "0,", no 0
            // at the end after the comma.
            QVERIFY2(form.match(t[i]).hasMatch() && t[i].size() <= 5, qPrintable(t[i]));
            // The number of characters before the comma, or the whole length without one: "nn,n"
            // gives 2.
            const int whole = int(t[i].indexOf(QLatin1Char(',')) < 0 ? t[i].size() : t[i].indexOf(QLatin1Char(',')));
            // Range 2 allows at most two whole digits and no comma.
            if (range == 2)
                QVERIFY2(whole <= 2 && !t[i].contains(QLatin1Char(',')), qPrintable(t[i]));
            belowOne = belowOne || t[i].startsWith(QStringLiteral("0,"));
            tenths = tenths || t[i].endsWith(QStringLiteral(",n"));
            // tenths needs a final ",n"; hundredths needs exactly two characters after a comma at
            // the end, such as ",0n".
            hundredths = hundredths || QRegularExpression(QStringLiteral(",..$")).match(t[i]).hasMatch();
        }
        // In range 3 each line needs a template of three or more characters without a comma, such
        // as "nnn".
        if (range == 3) {
            // A number over 100 on every line.
            QVERIFY2(std::any_of(std::begin(t), std::end(t), [](const QString& s) { return s.size() >= 3 && !s.contains(QLatin1Char(',')); }),
                     qPrintable(lines.at(line - 1)));
        }
        // The whole-number length, the same measure as whole above.
        const auto largest = [](const QString& s) {
            const qsizetype comma = s.indexOf(QLatin1Char(','));
            return comma < 0 ? s.size() : comma;
        };
        // Adds one for each line whose first template has at least as many whole digits as both
        // others; at least three quarters of the lines must, e.g. 15 of 20.
        largestFirst += largest(t[0]) >= largest(t[1]) && largest(t[0]) >= largest(t[2]);
        shapes.insert({t[0], {t[1], t[2]}});
    }
    // At least 12 distinct lines, with B and C taken in either order.
    QVERIFY2(shapes.size() >= 12, qPrintable(QString::number(shapes.size())));
    QVERIFY(largestFirst * 4 >= lines.size() * 3);
    // Only the decimal range has numbers below one, tenths and hundredths.
    if (range == 4)
        QVERIFY(belowOne && tenths && hundredths);
    else
        QVERIFY(!belowOne);
}

void Exercise03Test::shippedFilesGiveEveryPatternQuickly_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("pattern");
    // Twelve rows, one for each pattern of each template range.
    for (int range = 2; range <= 4; ++range)
        for (int pattern = 1; pattern <= 4; ++pattern)
            QTest::addRow("range %d pattern %d", range, pattern) << range << pattern;
}

void Exercise03Test::shippedFilesGiveEveryPatternQuickly()
{
    QFETCH(int, range);
    QFETCH(int, pattern);
    // The shipped file as the data pack holds it, read back from disk.
    m_install->load();
    // This table is read from DataDir with NactiSoubor, not built with packTable as in the other
    // tests.
    TemplateTable table(ex03::dataLayout());
    table.NactiSoubor(DataDir + dataFileOf(range));
    int draws = 0;
    int accepted = 0;
    // drawFromTemplates gives no problem when a draw misses, so draws are counted until 500 are
    // accepted; the bound of 10000 draws stops a file that cannot give the pattern.
    while (accepted < 500) {
        ++draws;
        QVERIFY(draws < 500 * 20);
        if (const std::optional<Problem> p = ex03::drawFromTemplates(range, pattern, table)) {
            ++accepted;
            QCOMPARE(p->pattern, pattern);
        }
    }
    // Few draws per problem on average, far from the bound.
    QVERIFY2(draws <= accepted * 6, qPrintable(QStringLiteral("%1 draws").arg(draws)));
    // The generator itself: 50 problems of the pattern's range in one go.
    QCOMPARE(int(ex03::generate(range, 50, table).size()), 50);
}

void Exercise03Test::impossibleTemplateIsReportedAsDataFile_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QStringList>("lines");
    // Three hundreds can never stay below 100 as range 2 needs.
    QTest::newRow("three hundreds in range 2") << 2 << QStringList{QStringLiteral("A nn0 B nn0 C nn0")};
    // With a single digit for a and three digits for b or c, a - b - c is never positive.
    QTest::newRow("a - b - c never positive in range 3")
        << 3 << QStringList{QStringLiteral("A n B nnn C nnn"), QStringLiteral("A n B nn C nnn")};
}

void Exercise03Test::impossibleTemplateIsReportedAsDataFile()
{
    QFETCH(int, range);
    QFETCH(QStringList, lines);
    TemplateTable table(ex03::dataLayout());
    // loadLines gives the table the name "P03do.dat", and the error text is checked for that name.
    table.loadLines(lines, QStringLiteral("P03do.dat"));
    QElapsedTimer timer;
    timer.start();
    bool reported = false;
    try {
        // Range 3 fails only on patterns 3 and 4; forty problems meet one.
        ex03::generate(range, 40, table);
    } catch (const FileError& e) {
        // Only a FileError whose text names the file counts; no exception leaves reported false,
        // and any other exception type leaves the function.
        reported = QString::fromStdString(e.what()).contains(QStringLiteral("P03do.dat"));
    }
    QVERIFY(reported);
    // The redraws are bounded, so the failure must come within 10 seconds.
    QVERIFY(timer.elapsed() < 10000);
}

void Exercise03Test::worksheetRecordsAndPatterns_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    QTest::newRow("range 2, 10") << 2 << 10;
    QTest::newRow("range 5, 30") << 5 << 30;
    QTest::newRow("range 6, 50") << 6 << 50;
}

void Exercise03Test::worksheetRecordsAndPatterns()
{
    QFETCH(int, range);
    QFETCH(int, count);
    // Ranges 5 and 6 read no templates and get an empty table with the layout.
    const TemplateTable table =
        range <= 4 ? packTable(ex03::dataLayout(), dataFileOf(range)) : TemplateTable(ex03::dataLayout());
    const std::vector<Problem> problems = ex03::generate(range, count, table);
    // The sheet holds MaxProblems slots whatever the count.
    const ex03::Worksheet sheet = ex03::worksheetRecords(problems);
    for (int k = 0; k < MaxProblems; ++k) {
        if (k < count) {
            QCOMPARE(sheet.patterns[size_t(k)], problems[size_t(k)].pattern);
            // Records must match byte for byte, not just in value.
            QVERIFY(std::memcmp(&sheet.records[size_t(k)], &problems[size_t(k)].record, sizeof(ex03::ProblemRecord)) == 0);
            if (range == 5)
                QCOMPARE(sheet.patterns[size_t(k)], 1);
        } else {
            // Slots past the count hold pattern 0 and all-zero values.
            QCOMPARE(sheet.patterns[size_t(k)], 0);
            for (const double v : sheet.records[size_t(k)].values)
                QCOMPARE(v, 0.0);
        }
    }
}

QTEST_MAIN(Exercise03Test)
#include "tst_exercise03.moc"
