// Exercise 01 without widgets: the generators of the six ranges with their
// conditions, half rule and display forms; the checking rules; the data
// pack's templates; bounded retries on a template file that cannot work.
#include "TestSupport.h"
#include "Templates.h"
#include "exercises/ex01/Exercise01.h"
#include "exercises/framework/Random.h"
#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/TextFile.h"
#include "common/Shared.h"

#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace numlab;
using namespace numlab::test;
using ex01::Missing;
using ex01::Problem;

namespace {

TemplateTable packTable(const QString& name)
{
    TemplateTable table(ex01::dataLayout());
    table.loadLines(datapack::templateLines(name), name);
    return table;
}

QString dataFileOf(int range)
{
    return ex01::info().range(range)->dataFile;
}

int countSums(const std::vector<Problem>& page)
{
    return static_cast<int>(std::count_if(page.begin(), page.end(),
                                          [](const Problem& p) { return p.missing == Missing::Sum; }));
}

// The value of a label as shown: "(-45)" is -45.
double labelValue(const QString& label)
{
    QString t = label;
    if (t.startsWith(QLatin1Char('('))) {
        if (!t.endsWith(QLatin1Char(')')))
            return std::nan("");
        t = t.mid(1, t.size() - 2);
    }
    return textToFloat(t);
}

// The three numbers of a + b = c with the missing one filled in.
struct Sum3 {
    double a, b, c;
};

Sum3 completed(const Problem& p)
{
    const ex01::ProblemRecord& r = p.record;
    switch (p.missing) {
    case Missing::FirstAddend: return {r.C - r.B, r.B, r.C};
    case Missing::SecondAddend: return {r.A, r.C - r.A, r.C};
    case Missing::Sum: break;
    }
    return {r.A, r.B, r.A + r.B};
}

Problem sumProblem(Missing missing, double a, double b, double c)
{
    Problem p;
    p.missing = missing;
    p.record = {missing == Missing::FirstAddend ? 0 : a, missing == Missing::SecondAddend ? 0 : b,
                missing == Missing::Sum ? 0 : c, 0};
    return p;
}

Problem fractionProblem(double a, double b, double c, double d)
{
    Problem p;
    p.record = {a, b, c, d};
    return p;
}

} // namespace

Q_DECLARE_METATYPE(numlab::ex01::Problem)

class Exercise01Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_random.seed(20010305);
        setRandomSource(&m_random);
    }
    void cleanup() { setRandomSource(nullptr); }

    void rangeSettings();
    void layoutGeometry();
    void range1StaysBelowTwenty();
    void halfRule_data();
    void halfRule();
    void templateRanges_data();
    void templateRanges();
    void range5ShowsSumsWithBrackets();
    void range6ProperFractions();
    void rightAnswers_data();
    void rightAnswers();
    void fractionAnswers_data();
    void fractionAnswers();
    void realTemplatesGenerateQuickly_data();
    void realTemplatesGenerateQuickly();
    void impossibleTemplateIsReportedAsDataFile_data();
    void impossibleTemplateIsReportedAsDataFile();
    void printGenerationUsesInstalledFiles();

private:
    EngineRandomSource m_random{1};
};

void Exercise01Test::rangeSettings()
{
    const ExerciseInfo& info = ex01::info();
    QCOMPARE(info.title(), QStringLiteral("Sčítání dvou čísel"));
    QVERIFY(info.matchesCatalogue());
    QCOMPARE(info.ranges.size(), size_t(6));
    QCOMPARE(info.titleBitmap(), QStringLiteral("\\Bitmap\\Mat\\t_01.bmp"));
    QCOMPARE(info.helpBitmap(), QStringLiteral("\\Bitmap\\Help\\help01.bmp"));
    QCOMPARE(info.printLibrary(), QStringLiteral("\\Data\\Tisk.dll"));
    for (int range = 1; range <= 5; ++range) {
        QCOMPARE(info.range(range)->pages.pageSize, 20);
        QCOMPARE(QString::fromLatin1(info.printEntry(range)), QStringLiteral("TR1"));
        QCOMPARE(info.range(range)->pads, ScratchPads::None);
    }
    QCOMPARE(info.range(6)->pages.pageSize, 10);
    QCOMPARE(QString::fromLatin1(info.printEntry(6)), QStringLiteral("TR1ZL"));
    QCOMPARE(info.range(6)->pads, ScratchPads::Both);
    QCOMPARE(info.range(1)->dataFile, QString());
    QCOMPARE(info.range(4)->dataFile, QStringLiteral("\\Data\\P01des.dat"));
    QCOMPARE(info.range(6)->papers.size(), size_t(2));
    QCOMPARE(info.range(6)->papers[1].bitmap, QStringLiteral("\\Bitmap\\Mat\\01zl.bmp"));
    QCOMPARE(info.subtitleBitmap(6), QStringLiteral("\\Bitmap\\Mat\\tt_zku.bmp"));
    QCOMPARE(info.resultsFile(2), QStringLiteral("P01do100.res"));
    QVERIFY(info.range(7) == nullptr);
    QCOMPARE(rangeCaption(3), QStringLiteral("přes 100"));
}

void Exercise01Test::layoutGeometry()
{
    // Two columns of ten: problem 11 starts the right column.
    QCOMPARE(ex01::geometry(1, false).mark, QRect(296, 105, 32, 32));
    QCOMPARE(ex01::geometry(11, false).labels[0], QRect(373, 110, 50, 20));
    QCOMPARE(ex01::geometry(20, false, 0).answer, QRect(373, 425, 50, 20));
    // Fractions: two columns of five; the answer boxes stay on the sum's slot.
    QCOMPARE(ex01::geometry(6, true).labels[3], QRect(447, 134, 50, 20));
    QCOMPARE(ex01::geometry(10, true, 0).answer, QRect(521, 391, 50, 20));
    QCOMPARE(ex01::geometry(10, true).denominatorAnswer, QRect(521, 414, 50, 20));
    for (int k = 1; k <= 20; ++k) {
        const bool fractions = k > 10;
        const int problem = fractions ? k - 10 : k;
        for (int slot = 0; slot < 3; ++slot) {
            const ex01::ProblemGeometry g = ex01::geometry(problem, fractions, slot);
            QVERIFY(QRect(0, 0, 640, 480).contains(g.mark) && QRect(0, 0, 640, 480).contains(g.answer));
            // Signs and mark stand clear of every number.
            for (const QRect& label : g.labels) {
                QVERIFY(!label.intersects(g.plusSign) && !label.intersects(g.equalsSign));
                QVERIFY(!label.intersects(g.mark));
            }
            if (fractions) {
                QVERIFY(g.bars[2].bottom() < g.denominatorAnswer.top());
                QVERIFY(g.bars[2].top() > g.answer.bottom());
            }
        }
    }
    QCOMPARE(ex01::papersFor(false, 10).left, true);
    QCOMPARE(ex01::papersFor(false, 10).right, false);
    QCOMPARE(ex01::papersFor(false, 20).right, true);
    QCOMPARE(ex01::papersFor(true, 10).right, true);
}

void Exercise01Test::range1StaysBelowTwenty()
{
    QSet<int> forms;
    for (int page = 0; page < 200; ++page) {
        for (const Problem& p : ex01::VygenerujDo20(20)) {
            forms.insert(int(p.missing));
            const Sum3 s = completed(p);
            QVERIFY(s.a >= 1 && s.b >= 1);
            QVERIFY2(s.c < 20, qPrintable(QStringLiteral("%1 + %2").arg(s.a).arg(s.b)));
            // The labels: the given numbers in decimal, "0" on the missing one.
            const int slot = p.missingSlot();
            const double values[3] = {s.a, s.b, s.c};
            for (int i = 0; i < 3; ++i)
                QCOMPARE(p.labels[i], i == slot ? QStringLiteral("0") : QString::number(values[i]));
        }
    }
    QCOMPARE(forms, (QSet<int>{1, 2, 3}));
}

void Exercise01Test::halfRule_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    for (int range = 1; range <= 4; ++range) {
        QTest::addRow("range %d page of 20", range) << range << 20;
        QTest::addRow("range %d page of 10", range) << range << 10;
        QTest::addRow("range %d worksheet of 50", range) << range << 50;
        QTest::addRow("range %d worksheet of 35", range) << range << 35;
    }
}

void Exercise01Test::halfRule()
{
    QFETCH(int, range);
    QFETCH(int, count);
    const TemplateTable table = range == 1 ? TemplateTable() : packTable(dataFileOf(range));
    QSet<int> firstPlaces;
    for (int page = 0; page < 50; ++page) {
        const std::vector<Problem> problems = ex01::rules().generate(range, count, table);
        QCOMPARE(int(problems.size()), count);
        QCOMPARE(countSums(problems), count / 2);
        for (int k = 0; k < count; ++k) {
            if (problems[size_t(k)].missing == Missing::Sum)
                firstPlaces.insert(k);
        }
    }
    // The sums to find are spread over the page, not heaped at its start.
    QCOMPARE(firstPlaces.size(), count);
}

void Exercise01Test::templateRanges_data()
{
    QTest::addColumn<int>("range");
    QTest::newRow("do 100") << 2;
    QTest::newRow("přes 100") << 3;
    QTest::newRow("desetinná") << 4;
}

void Exercise01Test::templateRanges()
{
    QFETCH(int, range);
    const TemplateTable table = packTable(dataFileOf(range));
    QSet<QString> shapes;
    bool sawDecimal = false;
    bool sawOver100 = false;
    for (int page = 0; page < 100; ++page) {
        for (const Problem& p : ex01::rules().generate(range, 20, table)) {
            const Sum3 s = completed(p);
            QVERIFY(s.a > 0 && s.b > 0 && s.c > 0);
            if (range == 2)
                QVERIFY2(s.a < 100 && s.b < 100 && s.c < 100, qPrintable(QStringList(p.labels.begin(), p.labels.end()).join(QLatin1Char(0x20))));
            sawOver100 = sawOver100 || s.c > 100;
            // The labels show the expanded texts; they read back as the record.
            const int slot = p.missingSlot();
            const double values[3] = {s.a, s.b, s.c};
            for (int i = 0; i < 3; ++i) {
                if (i == slot) {
                    QCOMPARE(p.labels[i], QStringLiteral("0"));
                    continue;
                }
                QVERIFY(!p.labels[i].contains(QLatin1Char('.')));
                QCOMPARE(textToFloat(p.labels[i]), values[i]);
                sawDecimal = sawDecimal || p.labels[i].contains(QLatin1Char(','));
                QString shape = p.labels[i];
                shape.replace(QRegularExpression(QStringLiteral("[1-9]")), QStringLiteral("n"));
                shapes.insert(shape);
            }
        }
    }
    QCOMPARE(sawDecimal, range == 4);
    QCOMPARE(sawOver100, range != 2);
    // A good variety of number shapes.
    QVERIFY2(shapes.size() >= (range == 2 ? 3 : 5), qPrintable(QStringList(shapes.values()).join(QLatin1Char(' '))));
}

void Exercise01Test::range5ShowsSumsWithBrackets()
{
    const TemplateTable table = packTable(dataFileOf(5));
    int negatives = 0;
    int positives = 0;
    for (int page = 0; page < 100; ++page) {
        const std::vector<Problem> problems = ex01::VygenerujZaporna(20, table);
        QCOMPARE(countSums(problems), 20);
        for (const Problem& p : problems) {
            QCOMPARE(p.labels[2], QStringLiteral("0"));
            const double values[2] = {p.record.A, p.record.B};
            for (int i = 0; i < 2; ++i) {
                const QString& label = p.labels[i];
                QVERIFY(values[i] != 0);
                QCOMPARE(labelValue(label), values[i]);
                if (values[i] < 0) {
                    ++negatives;
                    QVERIFY2(label.startsWith(QStringLiteral("(-")) && label.endsWith(QLatin1Char(')')),
                             qPrintable(label));
                } else {
                    ++positives;
                    QVERIFY(!label.contains(QLatin1Char('(')));
                }
            }
        }
    }
    // Each sign has an even chance.
    QVERIFY(negatives > 1700 && positives > 1700);
}

void Exercise01Test::range6ProperFractions()
{
    QSet<int> denominators;
    for (int page = 0; page < 200; ++page) {
        for (const Problem& p : ex01::VygenerujZlomky(10)) {
            const auto& r = p.record;
            QVERIFY(r.B >= 2 && r.B <= 16 && r.D >= 2 && r.D <= 16);
            QVERIFY(r.B * r.D <= 25);
            QVERIFY(r.A >= 1 && r.A < r.B);
            QVERIFY(r.C >= 1 && r.C < r.D);
            QCOMPARE(p.labels[0], QString::number(r.A));
            QCOMPARE(p.labels[3], QString::number(r.D));
            denominators.insert(int(r.B));
        }
    }
    QCOMPARE(denominators, (QSet<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

void Exercise01Test::rightAnswers_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    const Problem sum = sumProblem(Missing::Sum, 7, 0.5, 7.5);
    QTest::newRow("7,5") << sum << "7,5" << true;
    QTest::newRow("7,50") << sum << "7,50" << true;
    QTest::newRow("7,4") << sum << "7,4" << false;
    QTest::newRow("dot") << sum << "7.5" << false;
    QTest::newRow("empty") << sum << "" << false;
    QTest::newRow("minus alone") << sum << "-" << false;
    QTest::newRow("huge") << sum << QString(400, QLatin1Char('9')) << false;
    QTest::newRow("many digits") << sum << QString(300, QLatin1Char('9')) << false;
    const Problem negative = sumProblem(Missing::Sum, -5, 2, -3);
    QTest::newRow("(-5) + 2 = -3") << negative << "-3" << true;
    QTest::newRow("(-5) + 2 = 3") << negative << "3" << false;
    const Problem first = sumProblem(Missing::FirstAddend, 5, 7, 12);
    QTest::newRow("? + 7 = 12") << first << "5" << true;
    QTest::newRow("? + 7 = 12, 7") << first << "7" << false;
    const Problem second = sumProblem(Missing::SecondAddend, 5, 7, 12);
    QTest::newRow("5 + ? = 12") << second << "7" << true;
    QTest::newRow("5 + ? = 12, 5") << second << "5" << false;
    const Problem decimals = sumProblem(Missing::SecondAddend, 0.1, 0.2, 0.3);
    QTest::newRow("0,1 + ? = 0,3") << decimals << "0,2" << true;
    const Problem big = sumProblem(Missing::Sum, 9876, 5432, 15308);
    QTest::newRow("9876 + 5432") << big << "15308" << true;
}

void Exercise01Test::rightAnswers()
{
    QFETCH(Problem, problem);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QCOMPARE(ex01::rules().isRight(problem, answer), right);
}

void Exercise01Test::fractionAnswers_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<bool>("right");
    const Problem quarters = fractionProblem(1, 4, 1, 4);
    QTest::newRow("1/4 + 1/4 = 1/2") << quarters << "1" << "2" << true;
    QTest::newRow("1/4 + 1/4 = 2/4") << quarters << "2" << "4" << false;
    QTest::newRow("empty numerator") << quarters << "" << "2" << false;
    QTest::newRow("empty denominator") << quarters << "1" << "" << false;
    QTest::newRow("zero denominator") << quarters << "1" << "0" << false;
    QTest::newRow("minus alone") << quarters << "-" << "2" << false;
    const Problem halves = fractionProblem(1, 2, 1, 2);
    QTest::newRow("1/2 + 1/2 = 1/1") << halves << "1" << "1" << true;
    QTest::newRow("1/2 + 1/2 = 2/2") << halves << "2" << "2" << false;
    const Problem improper = fractionProblem(1, 2, 2, 3);
    QTest::newRow("1/2 + 2/3 = 7/6") << improper << "7" << "6" << true;
    QTest::newRow("1/2 + 2/3 = 14/12") << improper << "14" << "12" << false;
    QTest::newRow("1/2 + 2/3 = 3/5") << improper << "3" << "5" << false;
}

void Exercise01Test::fractionAnswers()
{
    QFETCH(Problem, problem);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(bool, right);
    QCOMPARE(ex01::rules().isFractionRight(problem, numerator, denominator), right);
}

void Exercise01Test::realTemplatesGenerateQuickly_data()
{
    QTest::addColumn<int>("range");
    for (int range = 1; range <= 6; ++range)
        QTest::addRow("range %d", range) << range;
}

void Exercise01Test::realTemplatesGenerateQuickly()
{
    QFETCH(int, range);
    const QString file = dataFileOf(range);
    const TemplateTable table = file.isEmpty() ? TemplateTable() : packTable(file);
    if (!file.isEmpty())
        QVERIFY(table.TemplateCount() >= 5);
    // Random seeding as in the program.
    setRandomSource(nullptr);
    QElapsedTimer timer;
    timer.start();
    for (int page = 0; page < 20; ++page) {
        QCOMPARE(int(ex01::rules().generate(range, ex01::info().range(range)->pages.pageSize, table).size()),
                 ex01::info().range(range)->pages.pageSize);
        QCOMPARE(int(ex01::rules().generate(range, 50, table).size()), 50);
    }
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

void Exercise01Test::impossibleTemplateIsReportedAsDataFile_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("do 100 from three digits") << 2 << QStringList{"A nnn B nn"};
    QTest::newRow("do 100 from round hundreds") << 2 << QStringList{"A n00 B n00", "A nn0 B n00"};
    QTest::newRow("do 100 sums never below 100") << 2 << QStringList{"A n0 B 90"};
    QTest::newRow("přes 100 only zeros") << 3 << QStringList{"A 0 B nnn"};
    QTest::newRow("empty templates") << 3 << QStringList{"A B"};
    QTest::newRow("zap empty templates") << 5 << QStringList{"A B"};
    QTest::newRow("two commas") << 4 << QStringList{"A n,n,n B n"};
}

void Exercise01Test::impossibleTemplateIsReportedAsDataFile()
{
    QFETCH(int, range);
    QFETCH(QStringList, lines);
    TemplateTable table(ex01::dataLayout());
    table.loadLines(lines, QStringLiteral("P01bad.dat"));
    QElapsedTimer timer;
    timer.start();
    try {
        ex01::rules().generate(range, 20, table);
        QFAIL("generation should stop with a data-file error");
    } catch (const FileError& e) {
        QVERIFY(e.message().contains(QStringLiteral("P01bad.dat")));
    }
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void Exercise01Test::printGenerationUsesInstalledFiles()
{
    Installation inst;
    inst.writeStandardIni();
    inst.writeFullPack();
    inst.load();
    for (int range = 1; range <= 6; ++range) {
        const std::vector<Problem> sheet = ex01::rules().generateForPrint(range, 50);
        QCOMPARE(int(sheet.size()), 50);
        if (range <= 4)
            QCOMPARE(countSums(sheet), 25);
        const ex01::Worksheet records = ex01::worksheetRecords(ex01::rules().generateForPrint(range, 30));
        QVERIFY(records[29].B != 0 || records[29].A != 0);
        QCOMPARE(records[30].A, 0.0);
        QCOMPARE(records[49].D, 0.0);
    }
    QVERIFY(ex01::rules().generateForPrint(7, 20).empty());
}

QTEST_MAIN(Exercise01Test)
#include "tst_exercise01.moc"
