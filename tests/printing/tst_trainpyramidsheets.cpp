// The worksheets of exercises 10 ("TR10", trains) and 11 ("TR11",
// pyramids) printed through the real Tisk2 from the exercises' own
// generators on the shipped data files, written to PDF and read back with
// pdftotext: the header, every problem's numbers and, on the key pages,
// every result. A record the key cannot be worked out for fails the print.
#include "RecordsToPrint.h"
#include "InstallPrintLibraries.h"
#include "TestSupport.h"
#include "exercises/ex10/Exercise10.h"
#include "exercises/ex11/Exercise11.h"
#include "exercises/framework/Random.h"
#include "base/Signs.h"
#include "printing/PrintLibrary.h"
#include "base/ShortStringText.h"
#include "base/Locale.h"
#include "base/ExerciseCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

using namespace numlab;
using namespace numlab::test;

namespace {

// A result as the key writes it.
QString written(long double value)
{
    // Rounds to nine decimal places so conversion noise disappears: for example,
    // 2.9999999999999996 becomes 3. A result that rounds to minus zero is passed on as plain zero.
    const double v = std::nearbyint(static_cast<double>(value) * 1e9) / 1e9;
    return floatToText(v == 0 ? 0.0 : v);
}

// The printed text of a term, in the tokens pdftotext separates: "- (-7)"
// gives the minus sign and "(-7)"; "." prints as the multiplication dot.
QStringList tokensOf(const QString& text)
{
    // Works on a copy, and only ever replaces the first character. For example, "- (-7)" becomes
    // the minus sign followed by " (-7)".
    QString t = text;
    if (t.startsWith(QLatin1Char('.')))
        t.replace(0, 1, signs::Times);
    else if (t.startsWith(QLatin1String("- ")))
        t.replace(0, 1, signs::Minus);
    // Empty parts are dropped so that doubled spaces yield no empty tokens.
    return t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Matches the tokens in the given order, separated only by whitespace. Each end must touch
// whitespace or the text's edge, so ["3.", "5"] matches "2. 3. 5" but not "13. 5".
QRegularExpression sequence(const QStringList& tokens)
{
    // Each token is escaped so that ".", "(" and "+" in labels and terms match literally.
    QStringList escaped;
    for (const QString& t : tokens)
        escaped << QRegularExpression::escape(t);
    return QRegularExpression(QStringLiteral("(^|\\s)") + escaped.join(QStringLiteral("\\s+")) +
                              QStringLiteral("(\\s|$)"));
}

} // namespace

// QtTest runs initTestCase once, then init and cleanup around every test function and data row.
// The installation is shared, while the fakes and the random seed are renewed each time.
class TrainPyramidSheetsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void trains_data();
    void trains();
    void pyramids_data();
    void pyramids();
    void unreadableTrainFailsThePrint();

private:
    // Prints and returns the problem pages' and the key pages' text.
    bool print(const char* entry, const void* records, int count, const QString& caption, QString* problems,
               QString* key);

    // Recreated in init and dropped in cleanup. Its messages.shown must stay empty for a print to
    // pass.
    std::unique_ptr<Fakes> m_fakes;
    // Installed once in initTestCase and reloaded in every init.
    std::unique_ptr<Installation> m_installation;
    // Reseeded to 1011 in every init, so each row generates the same records whatever ran before
    // it.
    EngineRandomSource m_random{1};
};

void TrainPyramidSheetsTest::initTestCase()
{
    // The whole pack is installed a single time for all tests.
    m_installation = installWholePack();
}

void TrainPyramidSheetsTest::init()
{
    m_fakes = std::make_unique<Fakes>();
    // Reloaded and given the print libraries afresh for every test; a failed install fails the
    // test.
    m_installation->load();
    QVERIFY(installPrintLibraries(m_installation->dataDir()));
    // The exercises' generators draw from m_random once it is set as the random source, so the
    // printed records are repeatable.
    m_random.seed(1011);
    setRandomSource(&m_random);
}

void TrainPyramidSheetsTest::cleanup()
{
    // Undoes the global state set in init and print: the random source and the PDF path variable.
    setRandomSource(nullptr);
    qunsetenv("NUMLAB_WORKSHEET_PDF");
    m_fakes.reset();
}

bool TrainPyramidSheetsTest::print(const char* entry, const void* records, int count, const QString& caption,
                                   QString* problems, QString* key)
{
    // One PDF per entry under the installation root, such as "<root>/TR10.pdf". It is removed
    // first so that a stale file from an earlier row is never read back.
    const QString pdf = m_installation->root() + QStringLiteral("/%1.pdf").arg(QLatin1String(entry));
    QFile::remove(pdf);
    // The PDF is written where NUMLAB_WORKSHEET_PDF points, and this function reads it back from
    // there.
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    // Any result other than Printed makes this function return false before any file is read.
    if (printWorksheet(QString::fromLatin1(print::Tisk2Library), entry, records, count,
                       QStringLiteral("Žofie Šťastná"), caption) != PrintResult::Printed)
        return false;
    // When NUMLAB_KEEP_WORKSHEETS names a directory, the PDF is also copied there as
    // "<entry>-<caption>.pdf".
    if (const QByteArray keep = qgetenv("NUMLAB_KEEP_WORKSHEETS"); !keep.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/%1-%2.pdf").arg(QLatin1String(entry), caption));
    // Takes the page count from pdfinfo's "Pages: N" line. With no match the captured text is
    // empty, toInt gives 0, and the check below fails.
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    // The key has as many pages as the problems, so the count must be even and at least two. For 4
    // pages, problems are read with "-l 2" and the key with "-f 3". "-raw" keeps the drawing order
    // and "-" sends the text to the tool's output.
    if (pages < 2 || pages % 2 != 0)
        return false;
    *problems = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-l"),
                                                      QString::number(pages / 2), pdf, QStringLiteral("-")});
    *key = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"),
                                                 QString::number(pages / 2 + 1), pdf, QStringLiteral("-")});
    return true;
}

void TrainPyramidSheetsTest::trains_data()
{
    // Each row is a range and the number of records to print.
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    // Ranges 2 to 5, with ten trains each, named by the range's caption.
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("%s, 10", qPrintable(rangeCaption(range))) << range << 10;
    // One larger sheet of 50 trains in range 5.
    QTest::addRow("zaporna, 50") << 5 << 50;
}

void TrainPyramidSheetsTest::trains()
{
    QFETCH(int, range);
    QFETCH(int, count);
    // The generator must give exactly the requested number of trains, since print is told that
    // count.
    const std::vector<ex10::Train> trains = ex10::generateForPrint(range, count);
    QCOMPARE(int(trains.size()), count);
    // The records built from the trains are handed to the library as untyped data.
    const ex10::Worksheet records = ex10::worksheetRecords(trains);
    QString problems;
    QString key;
    QVERIFY(print("TR10", records.data(), count, rangeCaption(range), &problems, &key));
    // Printing must not show the pupil any message.
    QVERIFY(m_fakes->messages.shown.empty());
    // Both halves carry the header: the pupil's name, the range caption and the exercise's title
    // text.
    for (const QString& text : {problems, key}) {
        QVERIFY2(text.contains(QStringLiteral("Žofie Šťastná")), qPrintable(text.left(300)));
        QVERIFY(text.contains(rangeCaption(range)));
        QVERIFY(text.contains(QStringLiteral("Vláček")));
    }
    QVERIFY(problems.contains(QStringLiteral("Počítej zleva doprava")));
    // For each train the problems must show the label, start and four operations, and the key must
    // show each operation followed by its result. For example, "1." "12", "+ 5" gives "1. 12 + 5
    // ..." on the problems and "1. 12 + 5 17 ..." on the key.
    for (int k = 0; k < count; ++k) {
        const ex10::Train& t = trains[size_t(k)];
        // results[i] is placed right after operation i, so it is the value after that step.
        const auto results = ex10::expectedResults(t);
        QStringList shown{QStringLiteral("%1.").arg(k + 1), t.startLabel};
        QStringList solved = shown;
        for (int i = 0; i < 4; ++i) {
            // The stored short string is converted to text, then split into the tokens pdftotext
            // yields.
            const QStringList op = tokensOf(print::fromShortString(t.record.operations[i]));
            shown << op;
            solved << op << written(results[size_t(i)]);
        }
        // On failure, the expected tokens are printed for the row.
        QVERIFY2(sequence(shown).match(problems).hasMatch(), qPrintable(shown.join(QLatin1Char(' '))));
        QVERIFY2(sequence(solved).match(key).hasMatch(), qPrintable(solved.join(QLatin1Char(' '))));
    }
    // No label past the last record, such as "11." for ten trains, may appear on the problems.
    QVERIFY(!sequence({QStringLiteral("%1.").arg(count + 1)}).match(problems).hasMatch());
}

void TrainPyramidSheetsTest::pyramids_data()
{
    // The same rows as the trains, but the larger sheet is 50 pyramids in range 4.
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("%s, 10", qPrintable(rangeCaption(range))) << range << 10;
    QTest::addRow("desetinna, 50") << 4 << 50;
}

void TrainPyramidSheetsTest::pyramids()
{
    QFETCH(int, range);
    QFETCH(int, count);
    // The count must match for the same reason as with the trains.
    const std::vector<ex11::Pyramid> pyramids = ex11::generateForPrint(range, count);
    QCOMPARE(int(pyramids.size()), count);
    const ex11::Worksheet records = ex11::worksheetRecords(pyramids);
    QString problems;
    QString key;
    QVERIFY(print("TR11", records.data(), count, rangeCaption(range), &problems, &key));
    QVERIFY(m_fakes->messages.shown.empty());
    // On failure the first 300 characters are printed to show what was read.
    QVERIFY2(problems.contains(QStringLiteral("Pyramida")), qPrintable(problems.left(300)));
    QVERIFY(problems.contains(QStringLiteral("Žofie Šťastná")) && problems.contains(rangeCaption(range)));
    QVERIFY(problems.contains(QStringLiteral("Každá cihla je součtem dvou cihel pod ní.")));
    // The key's text is reduced to a set of whole tokens. Sums are then only checked for presence,
    // not for their place in the figure.
    const auto tokens = [](const QString& text) {
        const QStringList list = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        return QSet<QString>(list.begin(), list.end());
    };
    const QSet<QString> onKey = tokens(key);
    for (const ex11::Pyramid& p : pyramids) {
        // The base on both, in the order of the base (the figure's last row).
        QVERIFY2(sequence({p.labels[0], p.labels[1], p.labels[2], p.labels[3]}).match(problems).hasMatch(),
                 qPrintable(p.labels[0] + QLatin1Char(' ') + p.labels[1]));
        // The base must also appear in order on the key pages.
        QVERIFY(sequence({p.labels[0], p.labels[1], p.labels[2], p.labels[3]}).match(key).hasMatch());
        // Every sum on the key.
        for (const long double sum : ex11::expectedSums(p))
            QVERIFY2(onKey.contains(written(sum)), qPrintable(written(sum)));
    }
    // The problem pages leave the sums out: the key shows every pyramid's
    // top more often than the problem pages do.
    for (const ex11::Pyramid& p : pyramids) {
        // Index 5 is the last of the six sums of a four-brick base (3 + 2 + 1), which is the top
        // brick.
        const QString top = written(ex11::expectedSums(p)[5]);
        // count() counts substrings, and a top's digits can recur on the problem pages inside
        // other numbers. Only "fewer than on the key" is required, not zero.
        QVERIFY(problems.count(top) < key.count(top));
    }
}

void TrainPyramidSheetsTest::unreadableTrainFailsThePrint()
{
    // Empty records (a count past the generated trains) hold no start
    // number: no key can be worked out, so nothing wrong is printed.
    const ex10::Worksheet empty{};
    // The records are value-initialised, so every field is zero. The PDF path is set so that any
    // output would be visible.
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(m_installation->root() + QStringLiteral("/empty.pdf")));
    // Ten empty records given to TR10 must make the print report Failed.
    QCOMPARE(printWorksheet(QString::fromLatin1(print::Tisk2Library), "TR10", empty.data(), 10,
                            QStringLiteral("Ema"), QStringLiteral("do 100")),
             PrintResult::Failed);
    // A failed print leaves no PDF behind. cleanup unsets the variable afterwards.
    QVERIFY(!QFile::exists(m_installation->root() + QStringLiteral("/empty.pdf")));
}

QTEST_MAIN(TrainPyramidSheetsTest)
#include "tst_trainpyramidsheets.moc"
