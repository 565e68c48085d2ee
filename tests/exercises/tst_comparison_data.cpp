// The data pack's problem files of the comparison exercises 07, 08 and 14:
// each through its generator 10 000 times within a time bound, every side
// within its 89-pixel label at the screen face and with at most six
// decimals, and the rules each file's lines keep.
#include "TestSupport.h"
#include "Tables.h"
#include "Templates.h"
#include "controls/ScreenFont.h"
#include "controls/SuperSubLabel.h"
#include "exercises/ex07/Exercise07.h"
#include "exercises/ex08/Exercise08.h"
#include "exercises/ex14/Exercise14.h"
#include "exercises/framework/Random.h"
#include "base/TextFile.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QtTest>
#include <functional>

using namespace numlab;
using namespace numlab::test;

namespace {

// generatorsWithinBounds keeps asking for pages of 50 problems until at least this many Sides
// pairs are collected, and all of that drawing must end within TimeBoundMs.
constexpr int Draws = 10000;
constexpr int TimeBoundMs = 4000;

// Decimal places of the numbers in a text: "0,125 . 3" gives 3.
int decimalsIn(const QString& text)
{
    // Static, so it is compiled once. A number without a comma matches nothing and counts 0, and
    // the largest match wins: "1,5 + 0,25" gives 2.
    static const QRegularExpression decimals(QStringLiteral(",([0-9]+)"));
    int most = 0;
    for (const QRegularExpressionMatch& m : decimals.globalMatch(text))
        most = std::max(most, int(m.capturedLength(1)));
    return most;
}

int widthAtScreenFace(const QString& text)
{
    return QFontMetrics(screenFont(16)).horizontalAdvance(TSuperSubLabel::plainText(text));
}

// Template line with every "n" as 1 (low) or 9 (high).
QString filled(const QString& pattern, QChar digit)
{
    // Works on a copy, so the pattern stays as it is. With '9', "n,nn" becomes "9,99".
    QString text = pattern;
    text.replace(QLatin1Char('n'), digit);
    return text;
}

double low(const QString& pattern) { return filled(pattern, QLatin1Char('1')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
double high(const QString& pattern) { return filled(pattern, QLatin1Char('9')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

} // namespace

class ComparisonDataTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // generatorsWithinBounds registers a random source that lives on its own stack, so the source
    // is reset after every test function before that object is gone.
    void cleanup() { setRandomSource(nullptr); }

    void filesAreClean_data();
    void filesAreClean();
    void generatorsWithinBounds_data();
    void generatorsWithinBounds();
    void ex07Sections();
    void ex08ProductsFitRange();
    void ex14Lines_data();
    void ex14Lines();
};

void ComparisonDataTest::filesAreClean_data()
{
    QTest::addColumn<QString>("file");
    // Every data file of the three exercises, named by its path in the data pack.
    for (const char* name : {"P07do", "P07pres", "P07des", "P07zap", "P08do", "P08pres", "P08des", "P08zap", "P14pres",
                             "P14des", "P14zap", "P14zl"})
        QTest::newRow(name) << QStringLiteral("\\Data\\%1.dat").arg(QLatin1String(name));
}

void ComparisonDataTest::filesAreClean()
{
    QFETCH(QString, file);
    const QStringList lines = datapack::templateLines(file);
    QVERIFY(!lines.isEmpty());
    for (const QString& line : lines) {
        // No empty lines (a generator that drew one would stop), and every
        // character is in code page 1250.
        QVERIFY(!line.trimmed().isEmpty());
        // A round trip through code page 1250 changes any character the code page cannot hold, so
        // equality shows that every character fits.
        QCOMPARE(fromCp1250(toCp1250(line)), line);
        QVERIFY(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
    }
}

void ComparisonDataTest::generatorsWithinBounds_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    // The ranges match the ones ex07Sections, ex08ProductsFitRange and ex14Lines check: 2 to 5 for
    // 07 and 08, 3 to 6 for 14.
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("07 range %d", range) << 7 << range;
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("08 range %d", range) << 8 << range;
    for (int range = 3; range <= 6; ++range)
        QTest::addRow("14 range %d", range) << 14 << range;
}

void ComparisonDataTest::generatorsWithinBounds()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    // The seed is distinct for each row and repeats from run to run: exercise 7, range 3 seeds
    // with 703.
    EngineRandomSource random(quint64(exercise * 100 + range));
    setRandomSource(&random);
    // Each lambda captures table and range by reference. Both outlive the drawing loop below.
    std::function<std::vector<comparison::Sides>()> page;
    TemplateTable table;
    switch (exercise) {
    case 7:
        table = packTable(ex07::dataLayout(), ex07::info().range(range)->dataFile);
        page = [&] {
            std::vector<comparison::Sides> sides;
            for (const ex07::Problem& p : ex07::generate(range, 50, table))
                sides.push_back(p.texts);
            return sides;
        };
        break;
    case 8:
        table = packTable(ex08::dataLayout(), ex08::info().range(range)->dataFile);
        page = [&] {
            std::vector<comparison::Sides> sides;
            for (const ex08::Problem& p : ex08::generate(range, 50, table))
                sides.push_back(p.texts);
            return sides;
        };
        break;
    default:
        table = packTable(ex14::dataLayout(), ex14::info().range(range)->dataFile);
        page = [&] {
            std::vector<comparison::Sides> sides;
            // ex14::generate takes no range; the range only chooses the data file of the table.
            for (const ex14::Problem& p : ex14::generate(50, table))
                sides.push_back(p.texts);
            return sides;
        };
        break;
    }
    QElapsedTimer timer;
    timer.start();
    std::vector<comparison::Sides> all;
    // The last page can carry the total past Draws, and every problem drawn is checked.
    while (int(all.size()) < Draws) {
        const std::vector<comparison::Sides> sides = page();
        all.insert(all.end(), sides.begin(), sides.end());
    }
    // The timer covers only the drawing, not the checks that follow.
    QVERIFY2(timer.elapsed() < TimeBoundMs, qPrintable(QString::number(timer.elapsed())));
    int widest = 0;
    QString widestText;
    for (const comparison::Sides& s : all) {
        // Both sides of every problem must be non-empty and have at most six decimals. The widest
        // side is kept so that a failure can report it.
        for (const QString& side : {s.left, s.right}) {
            QVERIFY(!side.isEmpty());
            QVERIFY2(decimalsIn(side) <= 6, qPrintable(side));
            const int w = widthAtScreenFace(side);
            if (w > widest) {
                widest = w;
                widestText = side;
            }
        }
    }
    QVERIFY2(widest <= comparison::SideLabelWidth, qPrintable(QStringLiteral("%1 px: %2").arg(widest).arg(widestText)));
}

void ComparisonDataTest::ex07Sections()
{
    for (int range = 2; range <= 5; ++range) {
        const TemplateTable t = packTable(ex07::dataLayout(), ex07::info().range(range)->dataFile);
        // Sections 1 and 2 must hold lines; section 3 may be empty and is then skipped.
        QVERIFY(t.SectionCount(1) > 0 && t.SectionCount(2) > 0);
        for (int section = 1; section <= 3; ++section) {
            if (t.SectionCount(section) == 0)
                continue;
            const int first = section == 1 ? 1 : section == 2 ? t.SectionCount(1) + 2 : t.SectionCount(1) + t.SectionCount(2) + 3;
            for (int line = first; line < first + t.SectionCount(section); ++line) {
                const QString a = t.templateAt(line, 1);
                const QString b = t.templateAt(line, 2);
                QVERIFY(!a.isEmpty() && !b.isEmpty());
                // "-" only at a template's start, and only in range 5.
                for (const QString& pattern : {a, b}) {
                    // lastIndexOf gives -1 when there is no '-' and 0 when the only '-' is the
                    // first character. Either result passes.
                    QVERIFY(pattern.lastIndexOf(QLatin1Char('-')) <= 0);
                    QCOMPARE(pattern.contains(QLatin1Char('-')) && range != 5, false);
                    // Filling with 9 turns each n place after the comma into a counted digit.
                    QVERIFY(decimalsIn(filled(pattern, QLatin1Char('9'))) <= 6);
                }
                if (section == 2 && range == 3)
                    QVERIFY2(a.size() > b.size(), qPrintable(a + QLatin1Char(' ') + b)); // A longer than B
                if (section == 2 && range == 4)
                    QVERIFY2(low(a) > high(b), qPrintable(a + QLatin1Char(' ') + b)); // A always above B
                if (section == 3 && range == 4)
                    QVERIFY(decimalsIn(filled(a, QLatin1Char('9'))) + decimalsIn(filled(b, QLatin1Char('9'))) <= 6);
            }
        }
    }
}

void ComparisonDataTest::ex08ProductsFitRange()
{
    for (int range = 2; range <= 5; ++range) {
        const TemplateTable t = packTable(ex08::dataLayout(), ex08::info().range(range)->dataFile);
        QVERIFY(t.TemplateCount() > 0);
        for (int line = 1; line <= t.TemplateCount(); ++line) {
            const QString x = t.templateAt(line, 1);
            const QString y = t.templateAt(line, 2);
            QVERIFY(!x.isEmpty() && !y.isEmpty());
            if (range == 2) {
                QCOMPARE(x, QStringLiteral("n"));
                QCOMPARE(y, QStringLiteral("n"));
                // In range 2 both factors are single digits, so the largest product is 9 times 9,
                // which is 81.
                QVERIFY(high(x) * high(y) < 100);
            }
            if (range == 3)
                QVERIFY2(low(x) * low(y) > 100, qPrintable(x + QLatin1Char(' ') + y));
            if (range == 4)
                QVERIFY(decimalsIn(filled(x, QLatin1Char('9'))) + decimalsIn(filled(y, QLatin1Char('9'))) <= 4);
            if (range != 4)
                QVERIFY(!x.contains(QLatin1Char(',')) && !y.contains(QLatin1Char(',')));
        }
    }
}

void ComparisonDataTest::ex14Lines_data()
{
    QTest::addColumn<int>("range");
    for (int range = 3; range <= 6; ++range)
        QTest::addRow("range %d", range) << range;
}

void ComparisonDataTest::ex14Lines()
{
    QFETCH(int, range);
    const QString file = ex14::info().range(range)->dataFile;
    const QStringList lines = datapack::templateLines(file);
    // The file must hold between 30 and 150 lines.
    QVERIFY(lines.size() >= 30);
    QVERIFY(lines.size() <= 150);
    const TemplateTable t = packTable(ex14::dataLayout(), file);
    // One template per file line, so lines[line - 1] is the text behind templateAt(line, ...) and
    // is used in the failure message at 900.
    QCOMPARE(t.TemplateCount(), int(lines.size()));
    // Matches any letter directly before or after an "A".
    static const QRegularExpression letterBesideA(QStringLiteral("[A-Za-z]A|A[A-Za-z]"));
    for (int line = 1; line <= t.TemplateCount(); ++line) {
        const QString left = t.templateAt(line, 1);
        const QString sign = t.templateAt(line, 2);
        const QString right = t.templateAt(line, 3);
        // Column 2 holds the sign and must be exactly one of "<", "=" or ">".
        QVERIFY(sign == QLatin1String("<") || sign == QLatin1String("=") || sign == QLatin1String(">"));
        // No blank touches the sign; one sign per line.
        QVERIFY2(!left.endsWith(QLatin1Char(' ')) && !right.startsWith(QLatin1Char(' ')), qPrintable(lines[line - 1]));
        QVERIFY(!right.contains(QRegularExpression(QStringLiteral("[<=>]"))));
        for (const QString& side : {left, right}) {
            // "A" only as the digit, never in a unit; exponents as "^2", "^3".
            QVERIFY2(!side.contains(letterBesideA), qPrintable(side));
            QVERIFY(!side.contains(QChar(0xB2)) && !side.contains(QChar(0xB3)));
            // Each search starts just past the last '^' found. A '^' at the end of the side fails
            // the i + 1 check: "m^2" passes, while "m^4" and "m^" fail.
            for (qsizetype i = side.indexOf(QLatin1Char('^')); i >= 0; i = side.indexOf(QLatin1Char('^'), i + 1))
                QVERIFY2(i + 1 < side.size() && (side[i + 1] == QLatin1Char('2') || side[i + 1] == QLatin1Char('3')), qPrintable(side));
            QVERIFY(!side.contains(QLatin1Char('_')));
        }
    }
}

// QTEST_MAIN supplies main() and runs the private slots in the order they are declared, with
// cleanup after each.
QTEST_MAIN(ComparisonDataTest)
#include "tst_comparison_data.moc"
