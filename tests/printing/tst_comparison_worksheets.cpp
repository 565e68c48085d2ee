// The comparison worksheets TR7, TR8 and TR14 of the real print libraries,
// fed by the exercises' own generators and data files, written to PDF and
// read back with pdftotext: name, caption, title, every side text (markers
// not printed), and on the key pages the signs and differences the screens'
// rules ask for.
#include "RecordsToPrint.h"
#include "InstallPrintLibraries.h"
#include "TestSupport.h"
#include "exercises/ex07/Exercise07.h"
#include "exercises/ex08/Exercise08.h"
#include "exercises/ex14/Exercise14.h"
#include "exercises/framework/Random.h"
#include "base/Signs.h"
#include "base/Locale.h"
#include "printing/PrintLibrary.h"
#include "base/ExerciseCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

// Holds one problem's tokens in print order, label excluded; sequence() turns each list into a
// pattern that pdftotext's output must match.
struct Expected {
    // Tokens of the problem page; for TR8 this ends with a trailing "o" token.
    QStringList shown;  // the problem as printed
    // Tokens of the key page: the same sides with the sign between them, plus TR8's "o" and
    // difference.
    QStringList solved; // the same on the key
};

// A side as the sheet prints it: in the screen's signs, "^" and "_" acting.
QString printedText(const QString& side)
{
    // Converts to the screen's signs first, then drops "^" and "_", because the sheet applies
    // these markers to the layout instead of printing them, as the checks after printing confirm.
    QString t = signs::shownOperation(side);
    t.remove(QLatin1Char('^'));
    t.remove(QLatin1Char('_'));
    return t;
}

// Builds a pattern requiring the tokens in order with only whitespace between; each token is split
// on spaces so its words may also fall on separate lines of the extracted text. For {"3.", "1 2",
// "<"} the pattern is (^|\s)3\.\s+1\s+2\s+<(\s|$).
QRegularExpression sequence(const QStringList& tokens)
{
    QStringList escaped;
    for (const QString& t : tokens) {
        // A side's words may break anywhere between them.
        QStringList words;
        for (const QString& w : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            words << QRegularExpression::escape(w);
        escaped << words.join(QStringLiteral("\\s+"));
    }
    // The boundary groups keep "3." from matching inside "13." and keep a token from matching the
    // front of a longer number.
    return QRegularExpression(QStringLiteral("(^|\\s)") + escaped.join(QStringLiteral("\\s+")) + QStringLiteral("(\\s|$)"));
}

} // namespace

class ComparisonWorksheetsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void worksheetAsPdf_data();
    void worksheetAsPdf();

private:
    // Recorded message boxes; every successful print must leave its list empty.
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<Installation> m_installation;
    // Reseeded for each data row in init(), so the seed given here matters only when no row is
    // running.
    EngineRandomSource m_random{1};
};

void ComparisonWorksheetsTest::initTestCase()
{
    // The whole run stops when pdftotext is not on the PATH, since every row reads its PDF back
    // with it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/deps.sh installs poppler-utils");
}

void ComparisonWorksheetsTest::init()
{
    m_fakes = std::make_unique<Fakes>();
    m_installation = installWholePack();
    m_installation->load();
    QVERIFY(installPrintLibraries(m_installation->dataDir()));
    // Seeds from a hash of the row's tag, so each row gets its own problems and a rerun of that
    // row gets the same ones.
    m_random.seed(QTest::currentDataTag() ? qHash(QByteArray(QTest::currentDataTag())) : 1);
    // The generators draw from this source; cleanup() clears it before the installation goes away.
    setRandomSource(&m_random);
}

void ComparisonWorksheetsTest::cleanup()
{
    setRandomSource(nullptr);
    qunsetenv("NUMLAB_WORKSHEET_PDF");
    m_installation.reset();
    m_fakes.reset();
}

void ComparisonWorksheetsTest::worksheetAsPdf_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    // TR7 and TR8 run ranges 2 to 5 and TR14 runs ranges 3 to 6, all with 50 problems; three rows
    // with smaller counts follow.
    for (int range = 2; range <= 5; ++range) {
        QTest::addRow("TR7 range %d, 50", range) << 7 << range << 50;
        QTest::addRow("TR8 range %d, 50", range) << 8 << range << 50;
    }
    for (int range = 3; range <= 6; ++range)
        QTest::addRow("TR14 range %d, 50", range) << 14 << range << 50;
    QTest::addRow("TR7 range 2, 10") << 7 << 2 << 10;
    QTest::addRow("TR8 range 4, 20") << 8 << 4 << 20;
    QTest::addRow("TR14 range 6, 30") << 14 << 6 << 30;
}

void ComparisonWorksheetsTest::worksheetAsPdf()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, count);
    const QString pdf = m_installation->root() + QStringLiteral("/worksheet.pdf");
    // The print library writes its PDF to the path in this variable; cleanup() unsets it so it
    // cannot reach the next row.
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));

    comparison::Worksheet records{};
    std::vector<Expected> expected;
    QString library;
    QString entry;
    QString title = exerciseTitle(exercise);
    // A problem page shows only the two sides, with no sign between them.
    auto sides = [](const comparison::Sides& s) { return QStringList{printedText(s.left), printedText(s.right)}; };
    switch (exercise) {
    case 7: {
        const std::vector<ex07::Problem> problems = ex07::generateForPrint(range, count);
        records = comparison::worksheetRecords(problems);
        library = ex07::info().printLibrary();
        entry = QString::fromLatin1(ex07::info().printEntry(range));
        for (const ex07::Problem& p : problems) {
            const QString sign = comparison::signText(ex07::rightSign(range, p));
            // TR7's key puts the sign from ex07::rightSign(range, p) between the two sides.
            expected.push_back({sides(p.texts), {printedText(p.texts.left), sign, printedText(p.texts.right)}});
        }
        break;
    }
    case 8: {
        const std::vector<ex08::Problem> problems = ex08::generateForPrint(range, count);
        records = comparison::worksheetRecords(problems);
        library = ex08::info().printLibrary();
        entry = QString::fromLatin1(ex08::info().printEntry(range));
        for (const ex08::Problem& p : problems) {
            const comparison::Sign sign = ex08::rightSign(p);
            QStringList solved{printedText(p.texts.left), comparison::signText(sign), printedText(p.texts.right),
                               QStringLiteral("o")};
            if (sign != comparison::Sign::Equal)
                solved << floatToText(ex08::rightDifference(p));
            expected.push_back({sides(p.texts) << QStringLiteral("o"), solved});
        }
        break;
    }
    // Every exercise except 7 and 8 is built here, which in the rows above means TR14 only; its
    // problem already carries the sign as text.
    default: {
        const std::vector<ex14::Problem> problems = ex14::generateForPrint(range, count);
        records = comparison::worksheetRecords(problems);
        library = ex14::info().printLibrary();
        entry = QString::fromLatin1(ex14::info().printEntry(range));
        for (const ex14::Problem& p : problems)
            expected.push_back({sides(p.texts), {printedText(p.texts.left), p.correctSign, printedText(p.texts.right)}});
        break;
    }
    }
    // The generators must return exactly the requested count, or the label checks below would
    // drift.
    QCOMPARE(int(expected.size()), count);

    // The name's accented letters show whether non-ASCII text survives into the PDF's text layer.
    const QString name = QStringLiteral("Žofie Šťastná-Čermáková");
    const QString caption = rangeCaption(range);
    QCOMPARE(printWorksheet(library, entry.toLatin1().constData(), records.data(), count, name, caption),
             PrintResult::Printed);
    QVERIFY(m_fakes->messages.shown.empty());
    // When NUMLAB_KEEP_WORKSHEETS names a directory, the PDF is kept there as
    // TR<exercise>-<range>-<count>.pdf; the old copy is removed first because QFile::copy does not
    // overwrite.
    if (const QByteArray keep = qgetenv("NUMLAB_KEEP_WORKSHEETS"); !keep.isEmpty()) {
        const QString copy = QString::fromLocal8Bit(keep) + QStringLiteral("/TR%1-%2-%3.pdf").arg(exercise).arg(range).arg(count);
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }

    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    const int pageCount = pages.captured(1).toInt();
    // The first half of the pages holds the problems and the second half the key. With 4 pages,
    // problems come from pages 1 to 2 and the key from pages 3 to 4.
    QVERIFY(pageCount >= 2 && pageCount % 2 == 0);
    // -raw keeps the text in content-stream order, so tokens come out in print order rather than
    // in layout columns.
    const QString problemText = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-l"),
                                                                      QString::number(pageCount / 2), pdf, QStringLiteral("-")});
    const QString keyText = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"),
                                                                  QString::number(pageCount / 2 + 1), pdf, QStringLiteral("-")});
    QVERIFY(problemText.contains(name) && keyText.contains(name));
    QVERIFY(problemText.contains(caption));
    QVERIFY2(problemText.contains(title), qPrintable(problemText.left(300)));
    // Markers are never printed.
    QVERIFY(!problemText.contains(QLatin1Char('^')) && !keyText.contains(QLatin1Char('^')));
    // Only the problem pages are checked for "_"; the key is checked for "^" alone.
    QVERIFY(!problemText.contains(QLatin1Char('_')));
    // Each problem n is found by its label "n." followed by its tokens, on both the problem pages
    // and the key.
    for (int i = 0; i < count; ++i) {
        const QString label = QStringLiteral("%1.").arg(i + 1);
        const Expected& e = expected[size_t(i)];
        QVERIFY2(sequence(QStringList{label} + e.shown).match(problemText).hasMatch(),
                 qPrintable(QStringLiteral("problem %1: %2").arg(i + 1).arg(e.shown.join(QLatin1Char('|')))));
        QVERIFY2(sequence(QStringList{label} + e.solved).match(keyText).hasMatch(),
                 qPrintable(QStringLiteral("key %1: %2").arg(i + 1).arg(e.solved.join(QLatin1Char('|')))));
    }
    // Checks that no label past count is found, so nothing beyond the requested problems was
    // printed.
    QVERIFY(!sequence({QStringLiteral("%1.").arg(count + 1)}).match(problemText).hasMatch());
}

QTEST_MAIN(ComparisonWorksheetsTest)
#include "tst_comparison_worksheets.moc"
