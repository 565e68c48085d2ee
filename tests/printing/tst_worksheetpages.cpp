// How many pages a worksheet of 50 problems takes, per exercise and range:
// rows that fit two columns at a readable size stand in two columns, so a
// sheet of three-number problems is one page of problems and one of the
// key, not two of each with a third of every page empty.
#include "ComparisonSheets.h"
#include "TestSupport.h"
#include "ThreeNumberSheets.h"
#include "WorksheetRenderer.h"
#include "exercises/ex03/Exercise03.h"
#include "exercises/ex06/Exercise06.h"
#include "exercises/ex08/Exercise08.h"
#include "exercises/framework/Random.h"

#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;
using namespace numlab::worksheets;

namespace {

constexpr int Count = 50;

// Rows never print smaller than this share of their natural size.
constexpr double ReadableScale = 0.75;

Worksheet sheetOf(int exercise, int range)
{
    switch (exercise) {
    case 3: {
        const ex03::Worksheet records = ex03::worksheetRecords(ex03::generateForPrint(range, Count));
        return threeNumberWorksheet(records.records.data(), records.patterns.data(), Count, range == 6).value();
    }
    case 6:
        return bracketWorksheet(ex06::worksheetRecords(ex06::generate(range, Count)).data(), Count);
    default:
        return comparisonWorksheet(ComparisonKind::Difference,
                                   comparison::worksheetRecords(ex08::generateForPrint(range, Count)).data(), Count);
    }
}

// With NUMLAB_KEEP_WORKSHEETS set, the sheet as a PDF in that folder, to be
// looked at.
void keepAsPdf(const WorksheetRenderer& renderer, const QString& name)
{
    const QByteArray keep = qgetenv("NUMLAB_KEEP_WORKSHEETS");
    if (keep.isEmpty())
        return;
    QPdfWriter writer(QString::fromLocal8Bit(keep) + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter(&writer);
    renderer.paintPages(painter, writer, 0, renderer.pageCount() - 1);
}

} // namespace

class WorksheetPagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_installation = installWholePack();
    }
    void init()
    {
        m_fakes = std::make_unique<Fakes>();
        m_installation->load();
    }
    void cleanup()
    {
        setRandomSource(nullptr);
        m_fakes.reset();
    }

    void fiftyProblems_data();
    void fiftyProblems();

private:
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<Installation> m_installation;
};

void WorksheetPagesTest::fiftyProblems_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("pages"); // problem pages; as many key pages follow
    QTest::addColumn<int>("columns");
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("03 range %d", range) << 3 << range << 1 << 2;
    // Fractions stand twice as tall: two pages of two columns.
    QTest::addRow("03 range 6") << 3 << 6 << 2 << 2;
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("06 range %d", range) << 6 << range << 1 << 2;
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("08 range %d", range) << 8 << range << 1 << 2;
}

void WorksheetPagesTest::fiftyProblems()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, pages);
    QFETCH(int, columns);
    // The longest numbers each range gives, over several draws.
    for (quint64 seed = 1; seed <= 5; ++seed) {
        EngineRandomSource random(seed * 100 + quint64(exercise * 10 + range));
        setRandomSource(&random);
        const WorksheetRenderer renderer(sheetOf(exercise, range));
        if (seed == 1)
            keepAsPdf(renderer, QStringLiteral("pages-%1-%2").arg(exercise, 2, 10, QLatin1Char('0')).arg(range));
        QCOMPARE(renderer.problemPageCount(), pages);
        QCOMPARE(renderer.pageCount(), 2 * pages);
        QCOMPARE(renderer.columnCount(), columns);
        QVERIFY2(renderer.rowScale() >= ReadableScale, qPrintable(QString::number(renderer.rowScale())));
    }
}

QTEST_MAIN(WorksheetPagesTest)
#include "tst_worksheetpages.moc"
