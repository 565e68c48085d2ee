// The worksheets of exercises 12 and 13 ("TR12", "TR12ZL", "TR13" in Tisk3):
// the magic-square key solver on every orientation, line and extra cell, and
// the worksheets of every range printed to PDF and read back with pdftotext.
#include "RecordsToPrint.h"
#include "GridSheets.h"
#include "InstallPrintLibraries.h"
#include "TestSupport.h"
#include "exercises/ex12/Exercise12.h"
#include "exercises/ex13/Exercise13.h"
#include "exercises/framework/Random.h"
#include "base/Signs.h"
#include "printing/PrintLibrary.h"
#include "base/ShortStringText.h"
#include "base/ExerciseCatalogue.h"
#include "common/Shared.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

// The tokens in order, separated by blanks only.
QRegularExpression sequence(const QStringList& tokens)
{
    // Unlike the comparison sheets, each token is escaped whole and never split on spaces, so each
    // token must be a single word.
    QStringList escaped;
    for (const QString& t : tokens)
        escaped << QRegularExpression::escape(t);
    return QRegularExpression(QStringLiteral("(^|\\s)") + escaped.join(QStringLiteral("\\s+")) +
                              QStringLiteral("(\\s|$)"));
}

// The extracted text of the problem half and the key half; both stay empty when printing fails or
// the page count is odd, and the tests' non-empty checks catch that.
struct PdfText {
    QString problems;
    QString key;
};

} // namespace

class GridWorksheetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keySolverGivesTheSquareBack_data();
    void keySolverGivesTheSquareBack();
    void keySolverRefusesOpenOrContradictoryCells();
    void magicSquaresAsPdf_data();
    void magicSquaresAsPdf();
    void operationTablesAsPdf_data();
    void operationTablesAsPdf();

private:
    // Prints through Tisk3 to a PDF and reads its problem and key pages.
    PdfText print(const char* entry, const void* records, int count, int range);
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<Installation> m_installation;
    // Accented letters check that non-ASCII text reaches the PDF text layer.
    QString m_name = QStringLiteral("Žofie Šťastná");
};

void GridWorksheetsTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/deps.sh installs poppler-utils");
}

void GridWorksheetsTest::init()
{
    m_fakes = std::make_unique<Fakes>();
    // A plain installation with the standard ini only; operationTablesAsPdf writes the full pack
    // itself because its generator reads from it.
    m_installation = std::make_unique<Installation>();
    m_installation->writeStandardIni();
    m_installation->load();
    QVERIFY(installPrintLibraries(m_installation->dataDir()));
}

void GridWorksheetsTest::cleanup()
{
    qunsetenv("NUMLAB_WORKSHEET_PDF");
    setRandomSource(nullptr);
    m_installation.reset();
    m_fakes.reset();
}

void GridWorksheetsTest::keySolverGivesTheSquareBack_data()
{
    QTest::addColumn<int>("range");
    // Ranges 2 to 6, each row named by its caption.
    for (int range = 2; range <= 6; ++range)
        QTest::addRow("%s", qPrintable(rangeCaption(range))) << range;
}

void GridWorksheetsTest::keySolverGivesTheSquareBack()
{
    QFETCH(int, range);
    // Seeded with the range, so each row's squares are repeatable; makeSquare draws from this
    // source.
    EngineRandomSource random(range);
    setRandomSource(&random);
    int solved = 0;
    // Every one of 8 orientations, 8 lines from ex12::Lines and extra cells 1 to 9 gives four
    // known cells: three on the line plus one more.
    for (int orientation = 0; orientation < 8; ++orientation) {
        const ex12::Square square = ex12::makeSquare(range, orientation);
        for (int line = 0; line < 8; ++line) {
            for (int extra = 1; extra <= 9; ++extra) {
                const ex12::GivenCells cells{line, extra};
                const auto& onLine = ex12::Lines[static_cast<size_t>(line)];
                // An extra cell already on the line would leave only three cells given, so it is
                // skipped.
                if (std::find(onLine.begin(), onLine.end(), extra) != onLine.end())
                    continue;
                std::array<std::optional<Rational>, 9> given;
                for (int k = 1; k <= 9; ++k) {
                    if (cells.isGiven(k))
                        given[static_cast<size_t>(k - 1)] = square.cells[static_cast<size_t>(k - 1)];
                }
                // The solver must rebuild all nine cells from the four given ones.
                QCOMPARE(worksheets::solveMagicSquare(given), square.cells);
                ++solved;
            }
        }
    }
    // 8 orientations × 8 lines × 6 cells off each line = 384 solved squares.
    QCOMPARE(solved, 8 * 8 * 6);
}

void GridWorksheetsTest::keySolverRefusesOpenOrContradictoryCells()
{
    // The middle row alone leaves the square open.
    std::array<std::optional<Rational>, 9> open;
    // Indices 3 to 5 are the middle row: three cells, with nothing else fixing the other six.
    open[3] = Rational(3);
    open[4] = Rational(5);
    open[5] = Rational(7);
    // An underdetermined square must throw WorksheetError rather than return a guess.
    QVERIFY_THROWS_EXCEPTION(worksheets::WorksheetError, worksheets::solveMagicSquare(open));
    // A top row summing to 15 with a centre of 6 is no magic square.
    std::array<std::optional<Rational>, 9> wrong;
    wrong[0] = Rational(8);
    wrong[1] = Rational(1);
    wrong[2] = Rational(6);
    wrong[4] = Rational(6);
    // A row of 15 makes the magic sum 15, and a 3×3 magic square's centre is a third of its sum,
    // which is 5, so a centre of 6 contradicts the row.
    QVERIFY_THROWS_EXCEPTION(worksheets::WorksheetError, worksheets::solveMagicSquare(wrong));
}

PdfText GridWorksheetsTest::print(const char* entry, const void* records, int count, int range)
{
    const QString pdf = m_installation->root() + QStringLiteral("/grid.pdf");
    // The old PDF is removed first, so a failed print cannot leave a stale file to be read back.
    QFile::remove(pdf);
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    const PrintResult result = printWorksheet(QString::fromLatin1(print::Tisk3Library), entry, records, count, m_name,
                                              rangeCaption(range));
    // A failed print yields empty text; the callers' checks of message boxes and non-empty text
    // then report it.
    if (result != PrintResult::Printed)
        return {};
    if (const QByteArray keep = qgetenv("NUMLAB_KEEP_WORKSHEETS"); !keep.isEmpty()) {
        // The copy is named after the entry, range and count, for example TR12-3-10.pdf.
        const QString copy = QString::fromLocal8Bit(keep) + QStringLiteral("/%1-%2-%3.pdf").arg(entry).arg(range).arg(count);
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    // With no Pages line the capture is empty and toInt() gives 0, so the check below returns
    // empty text.
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    if (pages < 2 || pages % 2 != 0)
        return {};
    // Problem pages come first and key pages second, split at half the page count.
    return {runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-l"),
                                                  QString::number(pages / 2), pdf, QStringLiteral("-")}),
            runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"),
                                                  QString::number(pages / 2 + 1), pdf, QStringLiteral("-")})};
}

void GridWorksheetsTest::magicSquaresAsPdf_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    // Ranges 2 to 6, each with 10 and with 50 squares.
    for (int range = 2; range <= 6; ++range) {
        QTest::addRow("%s, 10", qPrintable(rangeCaption(range))) << range << 10;
        QTest::addRow("%s, 50", qPrintable(rangeCaption(range))) << range << 50;
    }
}

void GridWorksheetsTest::magicSquaresAsPdf()
{
    QFETCH(int, range);
    QFETCH(int, count);
    // Seeds of 1200 plus the range keep these squares apart from those of the solver test.
    EngineRandomSource random(1200 + range);
    setRandomSource(&random);
    const ex12::Worksheet records = ex12::generateForPrint(range, count);
    // Range 6 prints fractions through the separate entry TR12ZL, with numerator and denominator
    // as separate tokens.
    const bool fractions = range == 6;
    const PdfText text = print(fractions ? "TR12ZL" : "TR12", records.data(), count, range);
    QVERIFY(m_fakes->messages.shown.empty());
    QVERIFY2(!text.problems.isEmpty() && !text.key.isEmpty(), "printed, problems first and the key after");
    QVERIFY(text.problems.contains(m_name));
    QVERIFY(text.problems.contains(rangeCaption(range)));
    QVERIFY(text.problems.contains(QStringLiteral("Čtverec 3 x 3")));
    QVERIFY(text.key.contains(m_name));

    // Every square: its given cells row by row on the problem pages, all nine
    // cells row by row on the key pages.
    for (int n = 0; n < count; ++n) {
        const ex12::ProblemRecord& r = records[static_cast<size_t>(n)];
        std::array<std::optional<Rational>, 9> given;
        QStringList shown{QStringLiteral("%1.").arg(n + 1)};
        for (int k = 0; k < 9; ++k) {
            // An empty cell string marks a cell left open on the sheet.
            const QString cell = print::fromShortString(r.cells[k]);
            if (cell.isEmpty())
                continue;
            const QString denominator = print::fromShortString(r.denominators[k]);
            shown << cell;
            if (fractions)
                shown << denominator;
            // Fractions are built from the two printed numbers; otherwise the cell text is parsed
            // and assumed to be valid.
            given[static_cast<size_t>(k)] =
                fractions ? Rational(cell.toLongLong(), denominator.toLongLong()) : *Rational::fromText(cell);
        }
        // Exactly four cells are given per square: the label plus 4 tokens, or plus 8 with
        // fractions.
        QCOMPARE(shown.size(), 1 + 4 * (fractions ? 2 : 1));
        // The expected key comes from the solver applied to the printed cells, which the solver
        // test above checks against known squares.
        const auto square = worksheets::solveMagicSquare(given);
        QStringList solved{QStringLiteral("%1.").arg(n + 1)};
        for (const Rational& v : square) {
            if (fractions)
                solved << QString::number(v.numerator()) << QString::number(v.denominator());
            else
                solved << v.toText();
        }
        QVERIFY2(sequence(shown).match(text.problems).hasMatch(),
                 qPrintable(QStringLiteral("square %1: %2\n%3").arg(n + 1).arg(shown.join(QLatin1Char(' ')), text.problems.left(600))));
        QVERIFY2(sequence(solved).match(text.key).hasMatch(),
                 qPrintable(QStringLiteral("key %1: %2\n%3").arg(n + 1).arg(solved.join(QLatin1Char(' ')), text.key.left(600))));
    }
    // Checks that no square numbered past count was printed.
    QVERIFY(!sequence({QStringLiteral("%1.").arg(count + 1)}).match(text.problems).hasMatch());
}

void GridWorksheetsTest::operationTablesAsPdf_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    // Ranges 2 to 5, each with 10 and with 30 tables.
    for (int range = 2; range <= 5; ++range) {
        QTest::addRow("%s, 10", qPrintable(rangeCaption(range))) << range << 10;
        QTest::addRow("%s, 30", qPrintable(rangeCaption(range))) << range << 30;
    }
}

void GridWorksheetsTest::operationTablesAsPdf()
{
    QFETCH(int, range);
    QFETCH(int, count);
    // The print path's own generation, from the installed data pack.
    m_installation->writeFullPack();
    // Seeds of 1300 plus the range keep these rows repeatable.
    EngineRandomSource random(1300 + range);
    setRandomSource(&random);
    const ex13::Worksheet records = ex13::generateForPrint(range, count);
    const PdfText text = print("TR13", records.data(), count, range);
    QVERIFY(m_fakes->messages.shown.empty());
    QVERIFY2(!text.problems.isEmpty() && !text.key.isEmpty(), "printed, problems first and the key after");
    QVERIFY(text.problems.contains(m_name));
    QVERIFY(text.problems.contains(rangeCaption(range)));
    QVERIFY(text.problems.contains(QStringLiteral("Tabulka")));
    QVERIFY(text.problems.contains(QStringLiteral("Doplň tabulku.")));

    for (int n = 0; n < count; ++n) {
        const ex13::ProblemRecord& r = records[static_cast<size_t>(n)];
        // The kind "." marks multiplication, and the test checks that it agrees with ex13::kindAt
        // for the 1-based problem number.
        const bool multiplication = print::fromShortString(r.kind) == QStringLiteral(".");
        QCOMPARE(multiplication, ex13::kindAt(n + 1) == ex13::Kind::Multiplication);
        // Multiplication prints as signs::Times, addition as "+".
        QStringList shown{QStringLiteral("%1.").arg(n + 1), multiplication ? QString(signs::Times) : QStringLiteral("+")};
        for (const auto& h : r.columnHeadings)
            shown << print::fromShortString(h);
        // The key starts with the same label, sign and column headings as the problem.
        QStringList solved = shown;
        // Each row shows only its heading on the problem page; the key follows the heading with
        // each column's result. For a "+" table with row 3 and columns 4 and 5, the key reads 3 7
        // 8.
        for (const auto& row : r.rowHeadings) {
            const QString rowText = print::fromShortString(row);
            shown << rowText;
            solved << rowText;
            for (const auto& column : r.columnHeadings) {
                const Rational a = *Rational::fromText(rowText);
                const Rational b = *Rational::fromText(print::fromShortString(column));
                solved << (multiplication ? a * b : a + b).toText();
            }
        }
        QVERIFY2(sequence(shown).match(text.problems).hasMatch(),
                 qPrintable(QStringLiteral("table %1: %2\n%3").arg(n + 1).arg(shown.join(QLatin1Char(' ')), text.problems.left(600))));
        QVERIFY2(sequence(solved).match(text.key).hasMatch(),
                 qPrintable(QStringLiteral("key %1: %2\n%3").arg(n + 1).arg(solved.join(QLatin1Char(' ')), text.key.left(600))));
    }
}

QTEST_MAIN(GridWorksheetsTest)
#include "tst_gridworksheets.moc"
