// The worksheets of exercises 03 and 06 through the real print libraries:
// "TR3", "TR3ZL" and "TR6" written to PDF and read back with pdftotext
// (name, caption, title, every problem, every value of the answer key), and
// a pattern code the library does not know.
#include "RecordsToPrint.h"
#include "InstallPrintLibraries.h"
#include "TestSupport.h"
#include "exercises/ex03/Exercise03.h"
#include "exercises/ex06/Exercise06.h"
#include "exercises/framework/Random.h"
#include "base/Signs.h"
#include "base/Locale.h"
#include "printing/PrintLibrary.h"
#include "base/ShortStringText.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <numeric>

using namespace numlab;
using namespace numlab::test;

namespace {

// An operation sign as the sheet prints it: the minus sign and the
// multiplication dot of the screens for the recorded "-" and ".".
QString printedSign(const QString& recorded)
{
    if (recorded == QLatin1String("-"))
        return QString(signs::Minus);
    if (recorded == QLatin1String("."))
        return QString(signs::Times);
    // Any other sign, such as "+", is printed exactly as recorded.
    return recorded;
}

// Matches the tokens in order with any whitespace between them, including line breaks, and
// requires whitespace or the end of the text on both sides. For example, {"3.", "4"} matches "3.
// 4" but not "13. 4".
QRegularExpression sequence(const QStringList& tokens)
{
    QStringList escaped;
    for (const QString& t : tokens)
        escaped << QRegularExpression::escape(t);
    return QRegularExpression(QStringLiteral("(^|\\s)") + escaped.join(QStringLiteral("\\s+")) +
                              QStringLiteral("(\\s|$)"));
}

// A negative value is wrapped in brackets around floatToText's own text, and the minus inside is
// kept.
QString printed(double value)
{
    const QString text = floatToText(value);
    return value < 0 ? QStringLiteral("(%1)").arg(text) : text;
}

// Rounding to nine decimals removes floating-point noise, so 0.1 + 0.2 gives the text of 0.3. A
// result that rounds to zero, including -0, is printed as 0.
QString valueText(double value)
{
    const double rounded = std::nearbyint(value * 1e9) / 1e9;
    return floatToText(rounded == 0 ? 0.0 : rounded);
}

} // namespace

// Worksheets are printed through the real libraries into a PDF file named by NUMLAB_WORKSHEET_PDF,
// and the PDF's text is searched for every problem and every answer.
class ThreeNumberSheetsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void worksheetAsPdf_data();
    void worksheetAsPdf();
    void unknownPatternCodeFails();

private:
    // Prints through the library into a PDF; returns the problem pages' and
    // the key pages' text.
    bool printToPdf(const std::function<PrintResult()>& print, QString* problems, QString* key);

    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<Installation> m_installation;
    // Reseeded to 1303 in each init and installed as the random source, so the problems generated
    // for each row are the same on every run.
    EngineRandomSource m_random{1};
};

void ThreeNumberSheetsTest::initTestCase()
{
    // A missing pdftotext fails the whole test case instead of skipping it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/deps.sh installs poppler-utils");
    m_installation = installWholePack();
    QVERIFY(installPrintLibraries(m_installation->dataDir()));
}

void ThreeNumberSheetsTest::init()
{
    m_fakes = std::make_unique<Fakes>();
    m_installation->load();
    m_random.seed(1303);
    setRandomSource(&m_random);
}

void ThreeNumberSheetsTest::cleanup()
{
    // The random source is reset so that nothing keeps using this test's source after the test
    // ends.
    setRandomSource(nullptr);
    qunsetenv("NUMLAB_WORKSHEET_PDF");
    m_fakes.reset();
}

// Fails if the print returns anything but Printed or shows any message. The first half of the
// pages is treated as problems and the second half as the key. For example, 4 pages gives problems
// from pages 1 to 2 and the key from page 3 onward.
bool ThreeNumberSheetsTest::printToPdf(const std::function<PrintResult()>& print, QString* problems, QString* key)
{
    const QString pdf = m_installation->root() + QStringLiteral("/sheet.pdf");
    // The previous PDF is removed so a file left over from an earlier row cannot pass for this
    // one.
    QFile::remove(pdf);
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    if (print() != PrintResult::Printed || !m_fakes->messages.shown.empty())
        return false;
    // When NUMLAB_KEEP_WORKSHEETS names a directory, a copy of the PDF is kept there, named after
    // the data tag with spaces replaced by dashes.
    if (const QByteArray keep = qgetenv("NUMLAB_KEEP_WORKSHEETS"); !keep.isEmpty()) {
        const QString copy = QString::fromLocal8Bit(keep) + QLatin1Char('/') +
                             QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')) +
                             QStringLiteral(".pdf");
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    if (!pages.hasMatch())
        return false;
    const int count = pages.captured(1).toInt();
    *problems = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-l"),
                                                      QString::number(count / 2), pdf, QStringLiteral("-")});
    *key = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"),
                                                 QString::number(count / 2 + 1), pdf, QStringLiteral("-")});
    // Fewer than two pages, an odd page count, or empty problem text counts as a failed print.
    return count >= 2 && count % 2 == 0 && !problems->isEmpty();
}

void ThreeNumberSheetsTest::worksheetAsPdf_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    // For exercise 03, range 6 maps to TR3ZL; the other rows use TR3 or TR6.
    QTest::newRow("TR3 do 100") << 3 << 2 << 50;
    QTest::newRow("TR3 zaporna") << 3 << 5 << 30;
    QTest::newRow("TR3 desetinna") << 3 << 4 << 10;
    QTest::newRow("TR3ZL zlomky") << 3 << 6 << 20;
    QTest::newRow("TR6 do 100") << 6 << 2 << 50;
    QTest::newRow("TR6 desetinna") << 6 << 4 << 20;
    QTest::newRow("TR6 zaporna") << 6 << 5 << 50;
}

void ThreeNumberSheetsTest::worksheetAsPdf()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, count);
    const QString name = QStringLiteral("Žofie Šťastná");
    const QString caption = rangeCaption(range);
    QString problemText;
    QString keyText;
    QList<QStringList> shown;
    QList<QStringList> answers;
    if (exercise == 3) {
        const std::vector<ex03::Problem> problems = ex03::generateForPrint(range, count);
        QCOMPARE(int(problems.size()), count);
        const ex03::Worksheet sheet = ex03::worksheetRecords(problems);
        QVERIFY(printToPdf(
            [&] {
                return printWorksheet(ex03::info().printLibrary(), print::printEntryPointFor(3, range),
                                      sheet.records.data(), count, name, caption, sheet.patterns.data());
            },
            &problemText, &keyText));
        for (const ex03::Problem& p : problems) {
            const std::array<QString, 2> recordedOps = ex03::operatorsOf(p.pattern);
            const std::array<QString, 2> ops{printedSign(recordedOps[0]), printedSign(recordedOps[1])};
            const double* v = p.record.values;
            // With fractions the values are three fractions v0/v1, v2/v3 and v4/v5. The answer is
            // the numerator over v1*v3*v5, reduced by the gcd. For example, 1/2 + 1/3 - 1/6 gives
            // n = 18 + 12 - 6 = 24 and m = 36; the gcd is 12, so the answer is 2/3.
            if (range == 6) {
                shown << QStringList{QString::number(v[0]), QString::number(v[1]), ops[0], QString::number(v[2]),
                                     QString::number(v[3]), ops[1], QString::number(v[4]), QString::number(v[5]),
                                     QStringLiteral("=")};
                long long n = std::llround(v[0] * v[3] * v[5] + (recordedOps[0] == QLatin1String("+") ? 1 : -1) * v[2] * v[1] * v[5] +
                                           (recordedOps[1] == QLatin1String("+") ? 1 : -1) * v[4] * v[1] * v[3]);
                long long m = std::llround(v[1] * v[3] * v[5]);
                const long long g = std::gcd(n, m);
                answers << QStringList{QString::number(n / g), QString::number(m / g)};
            } else {
                // Every number is printed, a 0 too; negative ones in brackets.
                shown << QStringList{printed(v[0]), ops[0], printed(v[1]), ops[1], printed(v[2]), QStringLiteral("=")};
                answers << QStringList{valueText(p.value())};
            }
        }
        QVERIFY(problemText.contains(QStringLiteral("Sčítání a odčítání tří čísel")));
    } else {
        // Exercise 06 uses generate rather than generateForPrint. Its slot texts are taken as the
        // text the sheet prints.
        const std::vector<ex06::Problem> problems = ex06::generate(range, count);
        const ex06::Worksheet sheet = ex06::worksheetRecords(problems);
        QVERIFY(printToPdf(
            [&] {
                return printWorksheet(ex06::info().printLibrary(), print::printEntryPointFor(6, range), sheet.data(),
                                      count, name, caption);
            },
            &problemText, &keyText));
        for (const ex06::Problem& p : problems) {
            const auto op = [](QChar c) { return printedSign(QString(c)); };
            shown << QStringList{p.slotTexts[0], op(p.operators[0]), p.slotTexts[1], op(p.operators[1]),
                                 p.slotTexts[2], QStringLiteral("=")};
            answers << QStringList{valueText(p.value())};
        }
        QVERIFY(problemText.contains(QStringLiteral("Tři čísla a závorky")));
    }
    QVERIFY2(problemText.contains(name), qPrintable(problemText.left(300)));
    QVERIFY(problemText.contains(caption));
    QVERIFY(keyText.contains(name));
    // Each numbered row must appear on the problem pages without its answer following it, and on
    // the key pages with its answer.
    for (int i = 0; i < count; ++i) {
        const QStringList row = QStringList{QStringLiteral("%1.").arg(i + 1)} + shown.at(i);
        QVERIFY2(sequence(row).match(problemText).hasMatch(),
                 qPrintable(QStringLiteral("problem: ") + row.join(QLatin1Char(' '))));
        QVERIFY2(!sequence(row + answers.at(i)).match(problemText).hasMatch(),
                 qPrintable(QStringLiteral("answer on the problem page: ") + row.join(QLatin1Char(' '))));
        QVERIFY2(sequence(row + answers.at(i)).match(keyText).hasMatch(),
                 qPrintable(QStringLiteral("key: ") + (row + answers.at(i)).join(QLatin1Char(' '))));
    }
    // No problem numbered count + 1 may appear, so the sheet holds exactly count problems.
    QVERIFY(!sequence({QStringLiteral("%1.").arg(count + 1)}).match(problemText).hasMatch());
}

void ThreeNumberSheetsTest::unknownPatternCodeFails()
{
    const std::vector<ex03::Problem> problems = ex03::generateForPrint(2, 10);
    ex03::Worksheet sheet = ex03::worksheetRecords(problems);
    // Pattern code 5 is placed in one slot. The library must reject it with the print warning and
    // write no PDF.
    sheet.patterns[3] = 5;
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(m_installation->root() + QStringLiteral("/bad.pdf")));
    QCOMPARE(printWorksheet(ex03::info().printLibrary(), "TR3", sheet.records.data(), 10, QStringLiteral("Ema"),
                            QStringLiteral("do 100"), sheet.patterns.data()),
             PrintResult::Failed);
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QCOMPARE(m_fakes->messages.shown.front().text, PrintWarningText);
    QVERIFY(!QFile::exists(m_installation->root() + QStringLiteral("/bad.pdf")));
}

QTEST_MAIN(ThreeNumberSheetsTest)
#include "tst_threenumbersheets.moc"
