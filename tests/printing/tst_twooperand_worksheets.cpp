// The worksheets of exercises 01, 02, 04 and 05 through the real print
// libraries: each entry point ("TR1", "TR1ZL", "TR2", "TR2ZL", "TR4",
// "TR4ZL", "TR5", "TR5ZL") prints to PDF what the exercise's own generator makes from the
// shipped data files, in every offered range; the problems and the answer
// key are read back with pdftotext.
#include "RecordsToPrint.h"
#include "Exercise01Sheets.h"
#include "InstallPrintLibraries.h"
#include "TestSupport.h"
#include "Tables.h"
#include "../exercises/TwoOperandAnswers.h"
#include "exercises/ex02/Exercise02.h"
#include "exercises/ex04/Exercise04.h"
#include "exercises/ex05/Exercise05.h"
#include "base/Signs.h"
#include "printing/PrintLibrary.h"
#include "common/Shared.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <numeric>

using namespace numlab;
using namespace numlab::test;

namespace {

// Builds the shared two-operand records from the chosen exercise's generator. Exercise 5, and any
// other number, falls to the default case.
twooperand::Worksheet recordsFor(int exercise, int range, int count)
{
    switch (exercise) {
    case 1: return twooperand::worksheetRecords(ex01::rules().generateForPrint(range, count));
    case 2: return twooperand::worksheetRecords(ex02::rules().generateForPrint(range, count));
    case 4: return twooperand::worksheetRecords(ex04::rules().generateForPrint(range, count));
    default: return twooperand::worksheetRecords(ex05::rules().generateForPrint(range, count));
    }
}

// The operation sign as the test expects pdftotext to read it. Addition and division use ASCII,
// the others the signs constants.
QString signOf(int exercise)
{
    switch (exercise) {
    case 1: return QStringLiteral("+");
    case 2: return QString(signs::Minus);
    case 4: return QString(signs::Times);
    default: return QStringLiteral(":");
    }
}

// The title expected in the header of the problem pages.
QString titleOf(int exercise)
{
    return exercise == 1   ? QStringLiteral("Sčítání dvou čísel")
           : exercise == 2 ? QStringLiteral("Odčítání dvou čísel")
           : exercise == 4 ? QStringLiteral("Násobení dvou čísel")
                           : QStringLiteral("Dělení dvou čísel");
}


// Tokens in order with only whitespace between them, bounded by whitespace or the text's ends, so
// "1." never matches inside "11.".
QRegularExpression sequence(const QStringList& tokens)
{
    QStringList escaped;
    for (const QString& t : tokens)
        escaped << QRegularExpression::escape(t);
    return QRegularExpression(QStringLiteral("(^|\\s)") + escaped.join(QStringLiteral("\\s+")) + QStringLiteral("(\\s|$)"));
}

} // namespace

// A single data-driven test covers every exercise-and-range row. The installation and fakes are
// set up once for all rows.
class TwoOperandWorksheetsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void worksheetAsPdf_data();
    void worksheetAsPdf();
    void cleanupTestCase();

private:
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<Installation> m_installation;
};

void TwoOperandWorksheetsTest::initTestCase()
{
    // Fails only when both checks fail: running "pdftotext -v" gives no output and no pdftotext is
    // found on the PATH.
    if (runTool(QStringLiteral("pdftotext"), {QStringLiteral("-v")}).isNull() &&
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/deps.sh installs poppler-utils");
    // Built once, so messages from earlier rows are cleared in every row below.
    m_fakes = std::make_unique<Fakes>();
    m_installation = installWholePack();
    m_installation->load();
    QVERIFY(installPrintLibraries(m_installation->dataDir()));
}

void TwoOperandWorksheetsTest::cleanupTestCase()
{
    qunsetenv("NUMLAB_WORKSHEET_PDF");
    m_installation.reset();
    m_fakes.reset();
}

void TwoOperandWorksheetsTest::worksheetAsPdf_data()
{
    // Supplies the exercise and range columns for exercises 1, 2, 4 and 5.
    addOfferedRangeRows({1, 2, 4, 5});
}

void TwoOperandWorksheetsTest::worksheetAsPdf()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    // Fifty problems per sheet.
    const int count = 50;
    // For example, "worksheet-2-6.pdf" for exercise 2 in range 6.
    const QString pdf = m_installation->root() + QStringLiteral("/worksheet-%1-%2.pdf").arg(exercise).arg(range);
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    const twooperand::Worksheet problems = recordsFor(exercise, range, count);
    const QString name = QStringLiteral("Žofie Šťastná");
    const QString caption = rangeCaption(range);
    // The fakes outlive the rows, so messages left by an earlier row are cleared first.
    m_fakes->messages.shown.clear();
    // The library and entry point are chosen from the exercise and the range.
    QCOMPARE(printWorksheet(QString::fromLatin1(print::printLibraryFor(exercise)),
                            print::printEntryPointFor(exercise, range), problems.data(), count, name, caption),
             PrintResult::Printed);
    QVERIFY(m_fakes->messages.shown.empty());
    // The kept copy is removed first because QFile::copy does not overwrite an existing file.
    if (const QByteArray keep = qgetenv("NUMLAB_KEEP_WORKSHEETS"); !keep.isEmpty()) {
        const QString copy = QString::fromLocal8Bit(keep) + QStringLiteral("/TR%1-%2.pdf").arg(exercise).arg(range);
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }

    // Problems first, then the answer key on pages of its own.
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    // A missing "Pages:" line fails with pdfinfo's whole output.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    const int pageCount = pages.captured(1).toInt();
    // Half the pages are problems and half are key; the halves are split at pageCount / 2 below.
    QVERIFY(pageCount >= 2 && pageCount % 2 == 0);
    const QString problemText = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-l"),
                                                                      QString::number(pageCount / 2), pdf, QStringLiteral("-")});
    const QString keyText = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"),
                                                                  QString::number(pageCount / 2 + 1), pdf, QStringLiteral("-")});
    // The problem pages carry the title, caption and name; the key is only checked for the name.
    QVERIFY(problemText.contains(titleOf(exercise)) && problemText.contains(caption) && problemText.contains(name));
    QVERIFY(keyText.contains(name));
    // Range 6 is fractions, with one instruction per exercise, indexed by the exercise number. The
    // empty entries 0 and 3 are never picked, because only 1, 2, 4 and 5 run. Every other range
    // shares one instruction.
    const QString instruction = range == 6 ? QStringList{"", "Sečti zlomky.", "Odečti zlomky.", "",
                                                         "Vynásob zlomky.", "Vyděl zlomky."}[exercise]
                                           : QStringLiteral("Doplň chybějící čísla.");
    // simplified() joins lines, so an instruction wrapped by pdftotext still matches.
    QVERIFY2(problemText.simplified().contains(instruction), qPrintable(problemText.left(300)));
    if (range == 6)
        QVERIFY(problemText.simplified().contains(QStringLiteral("Výsledek napiš v základním tvaru.")));

    const QString sign = signOf(exercise);
    for (int i = 0; i < count; ++i) {
        const print::TwoOperandRecord& r = problems[size_t(i)];
        const QString label = QStringLiteral("%1.").arg(i + 1);
        QStringList shown;
        QStringList solved;
        // A fraction line reads as A B sign C D "=". The key adds the lowest-terms numerator and
        // denominator. For example, 1/2 + 1/3 gives "1. 1 2 + 1 3 =" and then "5 6" on the key.
        if (range == 6) {
            const LowestTerms f = fractionResult(exercise, r);
            const long long n = f.numerator;
            const long long m = f.denominator;
            const auto a = std::llround(r.A), b = std::llround(r.B), c = std::llround(r.C), d = std::llround(r.D);
            // A zero result must be written as 0 over 1.
            if (n == 0)
                QCOMPARE(m, 1LL);
            shown = {label, QString::number(a), QString::number(b), sign, QString::number(c), QString::number(d),
                     QStringLiteral("=")};
            solved = shown + QStringList{QString::number(n), QString::number(m)};
        } else {
            // The field stored as 0 is the box.
            const int slot = r.C == 0 ? 2 : r.A == 0 ? 0 : 1;
            QStringList given = {printedOperand(r.A), printedOperand(r.B), printedOperand(r.C)};
            // The missing number is solved for that slot and rounded to nine decimal places before
            // formatting.
            const double v = missingNumber(exercise, r, slot);
            const QString answer = floatToText(std::nearbyint(v * 1e9) / 1e9);
            // The key fills the slot with the answer. The problem blanks it, and removeAll drops
            // the blank, so "3 + ? = 7" must read "1. 3 + = 7".
            QStringList filled = given;
            filled[slot] = answer;
            given[slot] = QString();
            shown = {label, given[0], sign, given[1], QStringLiteral("="), given[2]};
            shown.removeAll(QString());
            solved = {label, filled[0], sign, filled[1], QStringLiteral("="), filled[2]};
        }
        QVERIFY2(sequence(shown).match(problemText).hasMatch(),
                 qPrintable(QStringLiteral("problem %1: %2").arg(i + 1).arg(shown.join(QLatin1Char(' ')))));
        QVERIFY2(sequence(solved).match(keyText).hasMatch(),
                 qPrintable(QStringLiteral("key %1: %2").arg(i + 1).arg(solved.join(QLatin1Char(' ')))));
    }
    // No label beyond the 50th problem may appear.
    QVERIFY(!sequence({QStringLiteral("%1.").arg(count + 1)}).match(problemText).hasMatch());
}

QTEST_MAIN(TwoOperandWorksheetsTest)
#include "tst_twooperand_worksheets.moc"
