// Exercise 13 without widgets: kinds by position, the tables of the four
// ranges from the data pack's templates, every shipped record alone, a record
// that can never give different headings, the checking rule and the
// worksheet records.
#include "ScreenFixtures.h"
#include "Pictures.h"
#include "Templates.h"
#include "TestSupport.h"
#include "exercises/ex13/Exercise13.h"
#include "exercises/framework/Random.h"
#include "base/Errors.h"
#include "base/ShortStringText.h"

#include <QRegularExpression>
#include <QtTest>
#include <set>

using namespace numlab;
using ex13::Kind;
using ex13::Table;

namespace {

using Cells = std::array<QString, ex13::CellCount>;

// Loads both data files of the range into one RangeTables. The line lists are passed in the order
// dataFiles returns them, together with the file names.
RangeTables packTables(int range)
{
    RangeTables tables(ex13::dataLayout());
    const QStringList files = ex13::dataFiles(range);
    std::vector<QStringList> lines;
    for (const QString& file : files)
        lines.push_back(datapack::templateLines(file));
    tables.loadLines(lines, files);
    return tables;
}

// Fills cell (r, c) at index 4 (r - 1) + c - 1 with the text of its expected value. For example
// row 2, column 3 goes to index 6.
Cells rightCells(const Table& t)
{
    Cells cells;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            cells[static_cast<size_t>(4 * (r - 1) + c - 1)] = t.expected(r, c)->toText();
    return cells;
}

Table tableOf(Kind kind, QStringList columns, QStringList rows)
{
    Table t;
    t.kind = kind;
    // QStringList::value gives an empty string for a missing heading, so short lists leave the
    // last headings empty.
    for (int i = 0; i < 4; ++i)
        t.columns[static_cast<size_t>(i)] = columns.value(i);
    for (int i = 0; i < 3; ++i)
        t.rows[static_cast<size_t>(i)] = rows.value(i);
    return t;
}

} // namespace

class Exercise13Test : public QObject {
    Q_OBJECT

private slots:
    // Installs m_random without reseeding it, so the draws go on across test functions.
    void init() { setRandomSource(&m_random); }
    void cleanup() { setRandomSource(nullptr); }

    void kindsByPosition();
    void filesOfTheRanges();
    void tablesOfEachRange_data();
    void tablesOfEachRange();
    void shippedFiles_data();
    void shippedFiles();
    void recordThatCannotDifferIsADataError();
    void check_data();
    void check();
    void worksheetRecords();
    void cornerPicturesKeepTheirFrameUnderTheColourKey();
    void screenLayout_data();
    void screenLayout();

private:
    EngineRandomSource m_random{13};
};

void Exercise13Test::kindsByPosition()
{
    QString kinds;
    for (int n = 1; n <= 10; ++n)
        kinds += ex13::kindAt(n) == Kind::Addition ? QLatin1Char('+') : QLatin1Char('.');
    // Positions 1, 4, 5, 8 and 9 add; the others multiply.
    QCOMPARE(kinds, QStringLiteral("+..++..++."));
}

void Exercise13Test::filesOfTheRanges()
{
    QCOMPARE(ex13::dataFiles(2), QStringList({"\\Data\\P13do1.dat", "\\Data\\P13do2.dat"}));
    QCOMPARE(ex13::dataFiles(3), QStringList({"\\Data\\P13pres1.dat", "\\Data\\P13pres2.dat"}));
    QCOMPARE(ex13::dataFiles(4), QStringList({"\\Data\\P13des1.dat", "\\Data\\P13des2.dat"}));
    QCOMPARE(ex13::dataFiles(5), QStringList({"\\Data\\P13zap1.dat", "\\Data\\P13zap2.dat"}));
    QVERIFY(ex13::dataFiles(1).isEmpty());
    QVERIFY(ex13::dataFiles(6).isEmpty());
    QVERIFY(!ex13::info().range(1) && !ex13::info().range(6));
    QVERIFY(test::listsExactlyTheOfferedRanges(ex13::info()));
    QCOMPARE(ex13::info().resultsFile(4), QStringLiteral("P13des.res"));
    QCOMPARE(ex13::info().subtitleBitmap(5), QStringLiteral("\\Bitmap\\Mat\\tt_zla.bmp"));
    QCOMPARE(QString::fromLatin1(ex13::info().printEntry(2)), QStringLiteral("TR13"));
    QCOMPARE(ex13::info().title(), QStringLiteral("Tabulka"));
}

void Exercise13Test::tablesOfEachRange_data()
{
    QTest::addColumn<int>("range");
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("%d", range) << range;
}

void Exercise13Test::tablesOfEachRange()
{
    QFETCH(int, range);
    const RangeTables tables = packTables(range);
    int headings = 0;
    int negative = 0;
    // Allows an optional minus, no leading zero and at most one decimal digit, with "0,d" for d
    // from 1 to 9. "12,5" and "-0,3" match; "05", "0,0" and "1,25" don't.
    const QRegularExpression number(QStringLiteral("^-?[1-9][0-9]*(,[0-9])?$|^-?0,[1-9]$"));
    for (int run = 0; run < 500; ++run) {
        // 500 pages of four tables; each table's kind must follow its position on the page.
        const std::vector<Table> page = ex13::generate(range, 4, tables);
        QCOMPARE(page.size(), size_t(4));
        for (int n = 1; n <= 4; ++n) {
            const Table& t = page[static_cast<size_t>(n - 1)];
            QCOMPARE(t.kind, ex13::kindAt(n));
            std::set<double> columns;
            std::set<double> rows;
            for (const QString& h : t.columns)
                columns.insert(Rational::fromText(h)->toDouble());
            for (const QString& h : t.rows)
                rows.insert(Rational::fromText(h)->toDouble());
            // Headings are compared as numbers, so all 4 column headings and all 3 row headings
            // must differ in value.
            QCOMPARE(columns.size(), size_t(4));
            QCOMPARE(rows.size(), size_t(3));
            // Walks both heading arrays through a pointer to their first element, with 4 entries
            // for columns and 3 for rows.
            for (const auto* group : {&t.columns[0], &t.rows[0]}) {
                const int size = group == &t.columns[0] ? 4 : 3;
                for (int i = 0; i < size; ++i) {
                    const QString& h = group[i];
                    QVERIFY2(number.match(h).hasMatch(), qPrintable(h));
                    ++headings;
                    negative += h.startsWith(QLatin1Char('-')) ? 1 : 0;
                }
            }
            // What the range promises.
            for (int r = 1; r <= 3; ++r) {
                for (int c = 1; c <= 4; ++c) {
                    const Rational v = *t.expected(r, c);
                    // Range 2 keeps every cell above 0 and at most 100.
                    if (range == 2)
                        QVERIFY2(v <= 100 && v > 0, qPrintable(v.toText()));
                    if (range == 5)
                        QVERIFY(qAbs(v.toDouble()) < 10000);
                }
            }
            // Range 3 needs at least one cell over 100 in each table.
            if (range == 3) {
                bool large = false;
                for (int r = 1; r <= 3; ++r)
                    for (int c = 1; c <= 4; ++c)
                        large = large || *t.expected(r, c) > 100;
                QVERIFY(large);
            }
            // Range 4 needs a heading with a decimal comma in each table.
            if (range == 4) {
                bool decimals = false;
                for (const QString& h : t.columns)
                    decimals = decimals || h.contains(QLatin1Char(','));
                for (const QString& h : t.rows)
                    decimals = decimals || h.contains(QLatin1Char(','));
                QVERIFY(decimals);
            }
        }
    }
    // Only range 5 shows negative headings, and between 45 % and 55 % of them are negative.
    if (range == 5)
        QVERIFY2(negative > headings * 0.45 && negative < headings * 0.55, qPrintable(QString::number(negative)));
    else
        QCOMPARE(negative, 0);
}

void Exercise13Test::shippedFiles_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("file");
    // One row for each of the two files of each range, named by the file's path.
    for (int range = 2; range <= 5; ++range)
        for (int file = 0; file < 2; ++file)
            QTest::addRow("%s", qPrintable(ex13::dataFiles(range)[file])) << range << file;
}

void Exercise13Test::shippedFiles()
{
    QFETCH(int, range);
    QFETCH(int, file);
    const QString name = ex13::dataFiles(range)[file];
    const QStringList lines = datapack::templateLines(name);
    QVERIFY(!lines.isEmpty());
    QVERIFY(lines.size() <= 100);
    TemplateTable table(ex13::dataLayout());
    table.loadLines(lines, name);
    // Each non-empty line counts as one template record.
    QCOMPARE(table.TemplateCount(), lines.size());
    // The first file of each range holds addition records and the second holds multiplication
    // records.
    const Kind kind = file == 0 ? Kind::Addition : Kind::Multiplication;
    for (int line = 1; line <= lines.size(); ++line) {
        QVERIFY2(!lines[line - 1].trimmed().isEmpty(), "no empty lines");
        // Templates 1 to 7 are the 4 column headings and the 3 row headings; each must contain an
        // n.
        for (int t = 1; t <= 7; ++t) {
            const QString pattern = table.templateAt(line, t);
            QVERIFY2(pattern.contains(QLatin1Char('n')), qPrintable(lines[line - 1]));
            // A heading shows as expanded: no leading zero, no "-0".
            QVERIFY2(!QRegularExpression(QStringLiteral("^0[0n]")).match(pattern).hasMatch(),
                     qPrintable(lines[line - 1]));
        }
        // Each record alone, many times: different headings within the bound.
        for (int run = 0; run < 300; ++run) {
            const Table t = ex13::makeTableFromLine(kind, table, line, range);
            QCOMPARE(t.templateLine, line);
        }
    }
}

void Exercise13Test::recordThatCannotDifferIsADataError()
{
    TemplateTable table(ex13::dataLayout());
    const QString name = QStringLiteral("\\Data\\P13do1.dat");
    // Y and Z are both fixed at 0, so the row headings can never all differ. makeTable must throw
    // a FileError naming the file.
    table.loadLines({QStringLiteral("A n B n C n D n X n Y 0 Z 0")}, name);
    bool failed = false;
    try {
        ex13::makeTable(Kind::Addition, table, 2);
    } catch (const FileError& e) {
        failed = true;
        QVERIFY2(e.message().contains(QStringLiteral("P13do1.dat")), qPrintable(e.message()));
    }
    QVERIFY(failed);
}

void Exercise13Test::check_data()
{
    QTest::addColumn<int>("kind"); // 0 addition, 1 multiplication
    // Cells are numbered row by row: cell (r, c) is 4 (r - 1) + c.
    QTest::addColumn<int>("cell"); // 0: all right; else this cell (1 to 12) holds text
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::newRow("all right") << 0 << 0 << QString() << true;
    QTest::newRow("multiplication, all right") << 1 << 0 << QString() << true;
    QTest::newRow("one cell empty") << 0 << 12 << QString() << false;
    QTest::newRow("one wrong") << 0 << 5 << QStringLiteral("99") << false;
    QTest::newRow("sum in a multiplication slot") << 1 << 1 << QStringLiteral("4,5") << false;
    QTest::newRow("lone minus") << 0 << 3 << QStringLiteral("-") << false;
    // Cell 1: 2,5 + 5 = 7,5 and 2,5 x 5 = 12,5.
    QTest::newRow("7,50 for 7,5") << 0 << 1 << QStringLiteral("7,50") << true;
    // 7,5000000004 is still accepted and 7,500000002 is not, so the tolerance lies between 4e-10
    // and 2e-9.
    QTest::newRow("difference 0,4e-9") << 0 << 1 << QStringLiteral("7,5000000004") << true;
    QTest::newRow("difference 2e-9") << 0 << 1 << QStringLiteral("7,500000002") << false;
    QTest::newRow("product with trailing zero") << 1 << 1 << QStringLiteral("12,50") << true;
}

void Exercise13Test::check()
{
    QFETCH(int, kind);
    QFETCH(int, cell);
    QFETCH(QString, text);
    QFETCH(bool, right);
    const Table t = tableOf(kind == 0 ? Kind::Addition : Kind::Multiplication, {"5", "-3", "12", "0,5"},
                            {"2,5", "-4", "10"});
    Cells cells = rightCells(t);
    // The unchanged right cells must pass before one cell is replaced.
    QVERIFY(ex13::isRight(t, cells));
    if (cell > 0)
        cells[static_cast<size_t>(cell - 1)] = text;
    QCOMPARE(ex13::isRight(t, cells), right);
}

// Ten range 4 tables. Each record carries the kind as text and copies the headings exactly as
// shown.
void Exercise13Test::worksheetRecords()
{
    const RangeTables tables = packTables(4);
    const std::vector<Table> list = ex13::generate(4, 10, tables);
    const ex13::Worksheet sheet = ex13::worksheetRecords(list);
    QString kinds;
    for (int n = 0; n < 10; ++n) {
        const ex13::ProblemRecord& r = sheet[static_cast<size_t>(n)];
        kinds += print::fromShortString(r.kind);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(print::fromShortString(r.columnHeadings[i]), list[static_cast<size_t>(n)].columns[static_cast<size_t>(i)]);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(print::fromShortString(r.rowHeadings[i]), list[static_cast<size_t>(n)].rows[static_cast<size_t>(i)]);
    }
    QCOMPARE(kinds, QStringLiteral("+..++..++."));
    // The 40 records after the first ten, read as raw bytes, must be all zero.
    const auto* bytes = reinterpret_cast<const char*>(sheet.data());
    const QByteArray rest(bytes + 10 * sizeof(ex13::ProblemRecord), int(40 * sizeof(ex13::ProblemRecord)));
    QCOMPARE(rest.count('\0'), rest.size());
}

void Exercise13Test::cornerPicturesKeepTheirFrameUnderTheColourKey()
{
    // The screen makes the bottom-left colour transparent: that colour may
    // stand only in the ground around the frame, never in the frame or the
    // sign.
    for (const QString& name : {QStringLiteral("\\Bitmap\\Mat\\tab_plus.bmp"), QStringLiteral("\\Bitmap\\Mat\\tab_ab.bmp")}) {
        const auto& entries = datapack::manifest();
        // Finds the picture in the data pack's manifest by its relative name.
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const datapack::ManifestEntry& e) { return e.relativeName == name; });
        QVERIFY(entry != entries.end());
        const QImage im = datapack::drawPicture(*entry).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(im.size(), QSize(23, 23));
        // The bottom-left pixel is the colour that the screen makes transparent.
        const QRgb key = im.pixel(0, im.height() - 1);
        int kept = 0;
        // Inside the one-pixel border, all 21 x 21 = 441 pixels must differ from that colour.
        for (int y = 1; y < im.height() - 1; ++y)
            for (int x = 1; x < im.width() - 1; ++x)
                kept += im.pixel(x, y) != key ? 1 : 0;
        QCOMPARE(kept, 21 * 21);
        QVERIFY(im.pixel(1, 1) != im.pixel(5, 5)); // a frame, then the inside
    }
}

void Exercise13Test::screenLayout_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QString>("corner");
    // The corner pictures follow kindAt for positions 1 to 4: add, multiply, multiply, add.
    QTest::newRow("1 top left, adds") << 1 << QPoint(8, 127) << QStringLiteral("tab_plus.bmp");
    QTest::newRow("2 bottom left, multiplies") << 2 << QPoint(8, 325) << QStringLiteral("tab_ab.bmp");
    QTest::newRow("3 top right, multiplies") << 3 << QPoint(324, 127) << QStringLiteral("tab_ab.bmp");
    QTest::newRow("4 bottom right, adds") << 4 << QPoint(324, 325) << QStringLiteral("tab_plus.bmp");
}

void Exercise13Test::screenLayout()
{
    QFETCH(int, slot);
    QFETCH(QPoint, origin);
    QFETCH(QString, corner);
    const ex13::TableGeometry g = ex13::geometry(slot);
    QCOMPARE(g.origin, origin);
    // Every rectangle is an offset from the slot's origin. The corner picture is 23 x 23 at (21,
    // 8), and the mark stands 30 pixels above the origin.
    QCOMPARE(g.corner, QRect(origin + QPoint(21, 8), QSize(23, 23)));
    QCOMPARE(g.mark, QRect(origin + QPoint(140, -30), QSize(32, 32)));
    QCOMPARE(g.columnHeadings[3], QRect(origin + QPoint(249, 9), QSize(50, 20)));
    QCOMPARE(g.rowHeadings[2], QRect(origin + QPoint(9, 99), QSize(50, 20)));
    // Cells row by row: cell (r, c) is number 4 (r - 1) + c.
    QCOMPARE(g.cells[0], QRect(origin + QPoint(69, 39), QSize(50, 20)));
    // Cells are 60 pixels apart across and 30 down. Cell 7 is row 2, column 3: 69 + 2 * 60 = 189
    // and 39 + 30 = 69.
    QCOMPARE(g.cells[6], QRect(origin + QPoint(189, 69), QSize(50, 20)));
    QCOMPARE(g.cells[11], QRect(origin + QPoint(249, 99), QSize(50, 20)));
    QCOMPARE(ex13::cornerPicture(slot), QStringLiteral("\\Bitmap\\Mat\\") + corner);
}

// Uses QTEST_MAIN, which creates a GUI-capable application object, where the other exercises'
// tests use QTEST_GUILESS_MAIN.
QTEST_MAIN(Exercise13Test)
#include "tst_exercise13.moc"
