// Exercise 14 without widgets: one digit for every "A" of a problem, the
// line's own sign as the right one, the markers kept in the texts and
// records, and the checking rule.
#include "TestSupport.h"
#include "Tables.h"
#include "Templates.h"
#include "exercises/ex14/Exercise14.h"
#include "exercises/framework/Random.h"
#include "base/ShortStringText.h"

#include <QRegularExpression>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;
using ex14::Problem;

namespace {

} // namespace

// Runs every test with a seeded engine as the random source: init seeds and installs it before
// each test and cleanup removes it after, so the generated problems repeat from run to run.
class Exercise14Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Reseeding before each test means a test's draws do not depend on which tests ran before
        // it.
        m_random.seed(20140305);
        setRandomSource(&m_random);
    }
    void cleanup() { setRandomSource(nullptr); }

    void labelsHoldALoweredCharacter();
    void oneDigitForBothSides();
    void lineWithoutDigitRepeats();
    void markersKept();
    void checking_data();
    void checking();
    void printGeneration();

private:
    // The seed given here is replaced in init, so only the seed set there matters.
    EngineRandomSource m_random{1};
};

void Exercise14Test::labelsHoldALoweredCharacter()
{
    // The labels taller for a lowered character, the rows still apart.
    QVERIFY(ex14::LabelHeight >= 16 + 6 + 2);
    for (int k = 1; k <= 20; ++k) {
        // Problems 1 to 20 are checked, but 10 and 20 are skipped in the spacing test, so the next
        // label only has to lie lower within each run of ten.
        const comparison::ProblemGeometry g = ex14::geometry(k);
        QCOMPARE(g.left.height(), ex14::LabelHeight);
        QCOMPARE(g.right.height(), ex14::LabelHeight);
        if (k % 10 != 0)
            QVERIFY(g.left.bottom() < ex14::geometry(k + 1).left.top());
    }
}

void Exercise14Test::oneDigitForBothSides()
{
    // Two templates, one per sign: with digit 3 the first gives "3 m" = "300 cm" and the second
    // "3,5 kg" < "30 kg", the same digit filling every A in the line.
    const TemplateTable table =
        tableOf(ex14::dataLayout(), {QStringLiteral("A m=A00 cm"), QStringLiteral("A,5 kg<A0 kg")});
    QSet<int> digits;
    // 100 pages of 20 problems give 2000 draws, enough for every digit to turn up.
    for (int page = 0; page < 100; ++page) {
        for (const Problem& p : ex14::generate(20, table)) {
            digits.insert(p.digit);
            const QString d = QString::number(p.digit);
            if (p.correctSign == QLatin1String("=")) {
                QCOMPARE(p.texts.left, d + QStringLiteral(" m"));
                QCOMPARE(p.texts.right, d + QStringLiteral("00 cm"));
            } else {
                QCOMPARE(p.correctSign, QStringLiteral("<"));
                QCOMPARE(p.texts.left, d + QStringLiteral(",5 kg"));
                QCOMPARE(p.texts.right, d + QStringLiteral("0 kg"));
            }
        }
    }
    // Set equality also shows that 0 is never drawn.
    QCOMPARE(digits, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

void Exercise14Test::lineWithoutDigitRepeats()
{
    // A line with no A comes through unchanged in all 20 problems, its sign still taken from the
    // line.
    for (const Problem& p : ex14::generate(20, tableOf(ex14::dataLayout(), {QStringLiteral("1/2 h=30 min")}))) {
        QCOMPARE(p.texts.left, QStringLiteral("1/2 h"));
        QCOMPARE(p.texts.right, QStringLiteral("30 min"));
        QCOMPARE(p.correctSign, QStringLiteral("="));
    }
}

void Exercise14Test::markersKept()
{
    const std::vector<Problem> problems =
        ex14::generate(30, tableOf(ex14::dataLayout(), {QStringLiteral("A m^2=A00 dm^2")}));
    const ex14::Worksheet sheet = comparison::worksheetRecords(problems);
    for (int k = 0; k < 30; ++k) {
        QVERIFY(problems[size_t(k)].texts.left.endsWith(QStringLiteral(" m^2")));
        // The worksheet records are short strings; converted back, they must equal the problem
        // texts, marker included.
        QCOMPARE(print::fromShortString(sheet[size_t(k)].left), problems[size_t(k)].texts.left);
        QCOMPARE(print::fromShortString(sheet[size_t(k)].right), problems[size_t(k)].texts.right);
    }
    // The sheet has a record past the 30 problems, and that record is empty.
    QCOMPARE(sheet[30].left.length, std::uint8_t(0));
}

void Exercise14Test::checking_data()
{
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("right");
    const QString signs[] = {QStringLiteral("<"), QStringLiteral("="), QStringLiteral(">")};
    // Each correct sign gets the three signs and "?" as choices, 12 rows in all; only the matching
    // sign is right.
    for (const QString& correct : signs) {
        for (const QString& chosen : signs)
            QTest::addRow("%s chosen for %s", qPrintable(chosen), qPrintable(correct)) << correct << chosen << (chosen == correct);
        QTest::addRow("? for %s", qPrintable(correct)) << correct << "?" << false;
    }
}

void Exercise14Test::checking()
{
    QFETCH(QString, correct);
    QFETCH(QString, chosen);
    QFETCH(bool, right);
    // Only correctSign is set, so isRight is judged from that field and the chosen sign alone.
    Problem p;
    p.correctSign = correct;
    QCOMPARE(ex14::isRight(p, chosen), right);
}

void Exercise14Test::printGeneration()
{
    Installation inst;
    inst.writeStandardIni();
    inst.writeFullPack();
    inst.load();
    // After the standard ini and full pack are loaded, ranges 3 to 6 each give exactly the 50
    // problems asked for, while range 2 gives none.
    for (int range = 3; range <= 6; ++range)
        QCOMPARE(int(ex14::generateForPrint(range, 50).size()), 50);
    QVERIFY(ex14::generateForPrint(2, 20).empty());
}

QTEST_MAIN(Exercise14Test)
#include "tst_exercise14.moc"
