// The problem data file reader: the three formats, sections, the table
// limits, data-file errors, template expansion and the draw guard.
#include "TestSupport.h"
#include "exercises/framework/DataFiles.h"
#include "exercises/framework/ProblemData.h"
#include "exercises/framework/Random.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "common/Shared.h"

#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

// Collects every template slot of one table line, 1-based in both line and slot, in the order the
// tests compare them; the slot count comes from the table's layout, so a two-marker layout yields
// two strings, a comparison layout three and a pair layout four.
QStringList templatesOf(const TemplateTable& table, int line)
{
    QStringList out;
    for (int i = 1; i <= table.layout().templatesPerLine; ++i)
        out << table.templateAt(line, i);
    return out;
}

} // namespace

class ProblemDataTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every draw the framework makes in these tests goes through this seeded source, so the loops
    // that sample hundreds of draws and then compare the set of results give the same outcome on
    // every run.
    void init() { setRandomSource(&m_random); }
    // Detaches the source after each test so the framework keeps no pointer to this member beyond
    // the test that installed it.
    void cleanup() { setRandomSource(nullptr); }

    void markerLines_data();
    void markerLines();
    void templateCarriesOverLineStart();
    void tableLimits();
    void sections();
    void emptySectionFailsWhenDrawn_data();
    void emptySectionFailsWhenDrawn();
    void drawAmongFirstLines();
    void twoFilesTwoTables();
    void sectionFaults_data();
    void sectionFaults();
    void loadResetsTable();
    void comparisonFormat();
    void pairFormat();
    void malformedLines_data();
    void malformedLines();
    void fileNameIgnoresCaseAndReadsCp1250_data();
    void fileNameIgnoresCaseAndReadsCp1250();
    void missingFileIsFileError();
    void expansion();
    void numberFromBadTemplateIsFileError();
    void drawGuardBoundsRetries();
    void everyDrawableTemplateIsChecked_data();
    void everyDrawableTemplateIsChecked();

private:
    // The fixed seed 1234 makes each draw sequence repeatable, including the ones that sample
    // until every allowed line has appeared.
    EngineRandomSource m_random{1234};
};

// Each row gives a marker set, the characters a template keeps and one line; the expected list
// holds one template per marker, in marker order.
void ProblemDataTest::markerLines_data()
{
    QTest::addColumn<QString>("markers");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("templates");
    QTest::newRow("two digits, one digit") << "AB" << "n0," << "AnnBn" << QStringList{"nn", "n"};
    QTest::newRow("round tens") << "AB" << "n0," << "Ann0Bnn" << QStringList{"nn0", "nn"};
    QTest::newRow("decimal") << "AB" << "n0," << "An,nBnn" << QStringList{"n,n", "nn"};
    QTest::newRow("blanks") << "AB" << "n0," << "A nn0 B nn" << QStringList{"nn0", "nn"};
    // Digits other than the kept '0' are dropped, so "A12B3" leaves both templates empty.
    QTest::newRow("digits ignored") << "AB" << "n0," << "A12B3" << QStringList{"", ""};
    QTest::newRow("minus dropped") << "AB" << "n0," << "A-nB-n" << QStringList{"n", "n"};
    // Once '-' is among the kept characters, the minus stays part of each template instead of
    // being skipped.
    QTest::newRow("minus kept") << "AB" << "n0,-" << "A-nB-n" << QStringList{"-n", "-n"};
    QTest::newRow("markers X Y") << "XY" << "n0," << "X nn Y n0" << QStringList{"nn", "n0"};
    QTest::newRow("seven templates") << "ABCDXYZ" << "n0,-"
                                     << "An Bnn Cn0 D-n Xn,n Y0,n Zn" << QStringList{"n", "nn", "n0", "-n", "n,n", "0,n", "n"};
    // A repeated B moves past the last slot, so the characters after the second and third B are
    // dropped and both templates stay "n".
    QTest::newRow("past the width") << "AB" << "n0," << "AnBnBnnBnnn" << QStringList{"n", "n"};
    // Returning to A appends to the first template rather than replacing it: "n" plus "nn" gives
    // "nnn".
    QTest::newRow("back to the start") << "AB" << "n0," << "AnBnAnn" << QStringList{"nnn", "n"};
}

void ProblemDataTest::markerLines()
{
    QFETCH(QString, markers);
    QFETCH(QString, kept);
    QFETCH(QString, line);
    QFETCH(QStringList, templates);
    TemplateTable table(markerLayout(markers, kept));
    table.loadLines({line}, QStringLiteral("test.dat"));
    // One input line gives a table of exactly one line.
    QCOMPARE(table.TemplateCount(), 1);
    QCOMPARE(templatesOf(table, 1), templates);
}

void ProblemDataTest::templateCarriesOverLineStart()
{
    // The current template is not reset at a new line: a line without the
    // start marker goes on filling the template the previous line ended in,
    // and an empty line counts like any other.
    TemplateTable table(markerLayout(QStringLiteral("AB")));
    table.loadLines({QStringLiteral("AnnBn"), QStringLiteral("nn0"), QString(), QStringLiteral("AnBn")},
                    QStringLiteral("t.dat"));
    // Four input lines give four table lines, and the empty third one is counted as well.
    QCOMPARE(table.TemplateCount(), 4);
    QCOMPARE(templatesOf(table, 2), (QStringList{"", "nn0"}));
    QCOMPARE(templatesOf(table, 3), (QStringList{"", ""}));
    QCOMPARE(templatesOf(table, 4), (QStringList{"n", "n"}));
}

void ProblemDataTest::tableLimits()
{
    QStringList lines;
    for (int i = 1; i <= 160; ++i)
        lines << QStringLiteral("A%1Bn").arg(QString(i % 5 + 1, QLatin1Char('n')));
    TemplateTable marker(markerLayout(QStringLiteral("AB")));
    marker.loadLines(lines, QStringLiteral("t.dat"));
    QCOMPARE(marker.TemplateCount(), 100);
    QCOMPARE(marker.templateAt(100, 1), QString(100 % 5 + 1, QLatin1Char('n')));
    QCOMPARE(marker.templateAt(101, 1), QString());
    for (int i = 0; i < 1000; ++i) {
        const int line = marker.drawLine();
        QVERIFY(line >= 1 && line <= 100);
    }

    QStringList comparisons;
    for (int i = 1; i <= 160; ++i)
        comparisons << QStringLiteral("%1 m=%100 cm").arg(i);
    TemplateTable comparison(comparisonLayout());
    comparison.loadLines(comparisons, QStringLiteral("t.dat"));
    QCOMPARE(comparison.TemplateCount(), 150);
    QCOMPARE(comparison.templateAt(150, 1), QStringLiteral("150 m"));
}

void ProblemDataTest::sections()
{
    TemplateTable table(markerLayout(QStringLiteral("AB"), QStringLiteral("n0,-"), true));
    table.loadLines({"AnnBn", "AnBn", ";", "An0Bn", "$", "AnnnBn", "AnnBnn", "A-nBn"}, QStringLiteral("P05do.dat"));
    QCOMPARE(table.TemplateCount(), 8);
    QCOMPARE(table.SectionCount(1), 2);
    QCOMPARE(table.SectionCount(2), 1);
    QCOMPARE(table.SectionCount(3), 3);
    // drawSectionLine returns a line number of the whole table, not a position inside the section;
    // with the seeded source, 2000 rounds meet every line of each section.
    QSet<int> seen[3];
    for (int i = 0; i < 2000; ++i) {
        for (int s = 1; s <= 3; ++s)
            seen[s - 1].insert(table.drawSectionLine(s));
    }
    QCOMPARE(seen[0], (QSet<int>{1, 2}));
    QCOMPARE(seen[1], (QSet<int>{4}));
    QCOMPARE(seen[2], (QSet<int>{6, 7, 8}));
    QCOMPARE(table.templateAt(8, 1), QStringLiteral("-n"));
}

void ProblemDataTest::emptySectionFailsWhenDrawn_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("empty");
    // The rows move the empty section by where ';' and '$' sit relative to the two content lines.
    QTest::newRow("empty first section") << QStringList{";", "AnBn", "$", "AnBn"} << 1;
    QTest::newRow("empty second section") << QStringList{"AnBn", ";", "$", "AnBn"} << 2;
    QTest::newRow("empty third section") << QStringList{"AnBn", ";", "AnBn", "$"} << 3;
}

void ProblemDataTest::emptySectionFailsWhenDrawn()
{
    // A file may leave a section empty that its range never draws from (the
    // third section of P07zap.dat): it loads, the other sections draw, and
    // only a draw from the empty one is a data-file error.
    QFETCH(QStringList, lines);
    QFETCH(int, empty);
    TemplateTable table(markerLayout(QStringLiteral("AB"), QStringLiteral("n0,-"), true));
    table.loadLines(lines, QStringLiteral("P07zap.dat"));
    // Separator lines count toward TemplateCount, so each four-line row loads four table lines.
    QCOMPARE(table.TemplateCount(), int(lines.size()));
    QCOMPARE(table.SectionCount(empty), 0);
    for (int s = 1; s <= 3; ++s) {
        if (s == empty)
            continue;
        QCOMPARE(table.SectionCount(s), 1);
        QCOMPARE(templatesOf(table, table.drawSectionLine(s)), (QStringList{"n", "n"}));
    }
    try {
        table.drawSectionLine(empty);
        QFAIL("an empty section was drawn from");
    } catch (const FileError& e) {
        // The error names the data file the table was loaded from.
        QVERIFY2(e.message().contains(QStringLiteral("P07zap.dat")), qPrintable(e.message()));
    }
}

void ProblemDataTest::drawAmongFirstLines()
{
    // Exercise 05's decimal range draws among the first s3 lines of its file,
    // whatever section they belong to.
    TemplateTable table(markerLayout(QStringLiteral("AB"), QStringLiteral("n0,-"), true));
    table.loadLines({"AnnBn", "AnBn", "AnnnBn", ";", "An0Bn", "$", "AnnBnn", "A-nBn"}, QStringLiteral("P05des.dat"));
    QCOMPARE(table.SectionCount(3), 2);
    QSet<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(table.drawLineAmongFirst(table.SectionCount(3)));
    QCOMPARE(seen, (QSet<int>{1, 2}));
    // The count must lie in 1..TemplateCount: 0 and 9 fail on this eight-line table, 8 passes, and
    // on an empty table even 1 fails.
    QVERIFY_THROWS_EXCEPTION(FileError, table.drawLineAmongFirst(0));
    QVERIFY_THROWS_EXCEPTION(FileError, table.drawLineAmongFirst(9));
    QCOMPARE(table.drawLineAmongFirst(8) >= 1, true);
    TemplateTable none(markerLayout(QStringLiteral("AB")));
    QVERIFY_THROWS_EXCEPTION(FileError, none.drawLineAmongFirst(1));
}

void ProblemDataTest::twoFilesTwoTables()
{
    // Exercise 13 reads two files per range, one per kind of table, each into
    // a table of its own.
    const DataFileLayout layout = markerLayout(QStringLiteral("ABCDXYZ"), QStringLiteral("n0,-"));
    Installation installation;
    installation.writeStandardIni();
    installation.load();
    installation.writeFile(installation.dataDir() + QStringLiteral("/Data/P13do1.dat"),
                           "AnBnCnDnXnYnZn\r\nAnnBnCnDnXnYnZn\r\n");
    // The second file is installed as "p13DO2.DAT" but requested as "P13do2.dat"; it is still
    // found, and fileName reports the requested spelling.
    installation.writeFile(installation.dataDir() + QStringLiteral("/Data/p13DO2.DAT"), "An0Bn0Cn0Dn0Xn0Yn0Zn0\r\n");
    RangeTables tables(layout);
    // The names are relative, with backslashes, and resolve under the data directory; each file
    // fills the table at the same index.
    tables.load({QStringLiteral("\\Data\\P13do1.dat"), QStringLiteral("\\Data\\P13do2.dat")});
    QCOMPARE(tables.count(), 2);
    QCOMPARE(tables.table(0).TemplateCount(), 2);
    QCOMPARE(tables.table(1).TemplateCount(), 1);
    QCOMPARE(templatesOf(tables.table(0), 2), (QStringList{"nn", "n", "n", "n", "n", "n", "n"}));
    QCOMPARE(templatesOf(tables.table(1), 1), (QStringList{"n0", "n0", "n0", "n0", "n0", "n0", "n0"}));
    QVERIFY(tables.table(1).fileName().endsWith(QStringLiteral("P13do2.dat")));

    // A missing second file stops the load and leaves no tables.
    QVERIFY_THROWS_EXCEPTION(FileError, tables.load({QStringLiteral("\\Data\\P13do1.dat"),
                                                     QStringLiteral("\\Data\\P13pres2.dat")}));
    // The first file was already read, yet a failure on the second leaves no tables at all.
    QCOMPARE(tables.count(), 0);

    // loadLines pairs the line lists and names index by index, without touching the disk.
    tables.loadLines({{"AnBnCnDnXnYnZn"}, {"AnBnCnDnXnYnZn", "AnBnCnDnXnYnZn", "AnBnCnDnXnYnZn"}},
                     {QStringLiteral("a.dat"), QStringLiteral("b.dat")});
    QCOMPARE(tables.table(0).TemplateCount(), 1);
    QCOMPARE(tables.table(1).TemplateCount(), 3);
    QCOMPARE(tables.table(1).fileName(), QStringLiteral("b.dat"));
}

void ProblemDataTest::sectionFaults_data()
{
    QTest::addColumn<QStringList>("lines");
    // Each row breaks the section rule: no separator, ';' without '$', '$' before ';', or no lines
    // at all.
    QTest::newRow("no separators") << QStringList{"AnBn", "AnBn", "AnBn"};
    QTest::newRow("no dollar") << QStringList{"AnBn", ";", "AnBn", "AnBn"};
    QTest::newRow("separators swapped") << QStringList{"AnBn", "$", "AnBn", ";", "AnBn"};
    QTest::newRow("no lines") << QStringList{};
}

void ProblemDataTest::sectionFaults()
{
    QFETCH(QStringList, lines);
    TemplateTable table(markerLayout(QStringLiteral("AB"), QStringLiteral("n0,-"), true));
    QVERIFY_THROWS_EXCEPTION(FileError, table.loadLines(lines, QStringLiteral("P05do.dat")));
    // A failed load leaves the table empty, every section count zero, and both kinds of draw
    // failing.
    QCOMPARE(table.TemplateCount(), 0);
    for (int s = 1; s <= 3; ++s)
        QCOMPARE(table.SectionCount(s), 0);
    QVERIFY_THROWS_EXCEPTION(FileError, table.drawSectionLine(1));
    QVERIFY_THROWS_EXCEPTION(FileError, table.drawLine());
}

void ProblemDataTest::loadResetsTable()
{
    TemplateTable table(markerLayout(QStringLiteral("AB"), QStringLiteral("n0,-"), true));
    table.loadLines({"AnBn", "AnnBn", ";", "AnBn", "$", "AnBn"}, QStringLiteral("first.dat"));
    QCOMPARE(table.SectionCount(1), 2);
    // A second load starts from nothing: the counts of the first file do not
    // make up for the missing separators of the second.
    QVERIFY_THROWS_EXCEPTION(FileError, table.loadLines({"AnBn", "AnBn"}, QStringLiteral("second.dat")));
    // After the failed second load nothing of the first file survives, neither its section counts
    // nor its templates.
    QCOMPARE(table.SectionCount(1), 0);
    QCOMPARE(table.templateAt(1, 1), QString());

    TemplateTable plain(markerLayout(QStringLiteral("AB")));
    plain.loadLines({"AnnBn", "AnBn", "AnBn0"}, QStringLiteral("a.dat"));
    plain.loadLines({"An0Bn"}, QStringLiteral("b.dat"));
    QCOMPARE(plain.TemplateCount(), 1);
    QCOMPARE(templatesOf(plain, 1), (QStringList{"n0", "n"}));
    QCOMPARE(templatesOf(plain, 2), (QStringList{"", ""}));
    QCOMPARE(plain.fileName(), QStringLiteral("b.dat"));
}

void ProblemDataTest::comparisonFormat()
{
    TemplateTable table(comparisonLayout());
    table.loadLines({"1 m>50 cm", "A m=A00 cm", "<5<3", "2 kg<3000 g"}, QStringLiteral("P14pres.dat"));
    QCOMPARE(table.TemplateCount(), 4);
    QCOMPARE(templatesOf(table, 1), (QStringList{"1 m", ">", "50 cm"}));
    QCOMPARE(templatesOf(table, 2), (QStringList{"A m", "=", "A00 cm"}));
    QCOMPARE(templatesOf(table, 3), (QStringList{"<5", "<", "3"}));
    QCOMPARE(templatesOf(table, 4), (QStringList{"2 kg", "<", "3000 g"}));
}

void ProblemDataTest::pairFormat()
{
    TemplateTable table(pairLayout());
    // '#' splits the line into two pairs, and each pair splits at its first colon past the start:
    // ":x:y" gives ":x" and "y", while "z:w:v" gives "z" and "w:v".
    table.loadLines({"2:dva#3:tři", ":x:y#z:w:v", "1/2:0,5#3/4:0,75"}, QStringLiteral("P15zl.dat"));
    QCOMPARE(table.TemplateCount(), 3);
    QCOMPARE(templatesOf(table, 1), (QStringList{"2", "dva", "3", "tři"}));
    QCOMPARE(templatesOf(table, 2), (QStringList{":x", "y", "z", "w:v"}));
    QCOMPARE(templatesOf(table, 3), (QStringList{"1/2", "0,5", "3/4", "0,75"}));
}

void ProblemDataTest::malformedLines_data()
{
    QTest::addColumn<bool>("pair");
    QTest::addColumn<QString>("line");
    // Comparison rows lack a dividing sign or leave one side of it empty; pair rows lack '#' or
    // leave one side of a colon empty; an empty line fails in both formats.
    QTest::newRow("no sign") << false << "1 m 50 cm";
    QTest::newRow("sign last") << false << "1 m>";
    QTest::newRow("sign first only") << false << ">50";
    QTest::newRow("empty comparison line") << false << "";
    QTest::newRow("pair without hash") << true << "1:2:3";
    QTest::newRow("pair empty part") << true << "1:#3:4";
    QTest::newRow("pair empty end") << true << "1:2#3:";
    QTest::newRow("empty pair line") << true << "";
}

void ProblemDataTest::malformedLines()
{
    QFETCH(bool, pair);
    QFETCH(QString, line);
    TemplateTable table(pair ? pairLayout() : comparisonLayout());
    // The first line is valid in both layouts (as a comparison "1 m", "=", "100 cm:a#b:c"; as
    // pairs "1 m=100 cm", "a", "b", "c"). The failure therefore comes from the second line, and
    // TemplateCount 0 shows the line already read is discarded.
    QVERIFY_THROWS_EXCEPTION(FileError, table.loadLines({QStringLiteral("1 m=100 cm:a#b:c"), line},
                                                        QStringLiteral("bad.dat")));
    QCOMPARE(table.TemplateCount(), 0);
}

void ProblemDataTest::fileNameIgnoresCaseAndReadsCp1250_data()
{
    QTest::addColumn<int>("format"); // 0 marker, 1 sectioned, 2 comparison, 3 pair
    QTest::addColumn<QString>("installedAs");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QList<int>>("counts"); // TemplateCount, then the sections
    QTest::addColumn<QStringList>("lastLine");
    // Each file is installed under a path with different letter case and forward slashes, while
    // the requested name uses backslashes.
    QTest::newRow("marker") << 0 << "/DATA/p01DO.DAT" << "\\Data\\P01do.dat"
                            << "A nn B n\r\nA n0 B nn\r\nA nn0 B n" << QList<int>{3}
                            << QStringList{"nn0", "n"};
    // Six lines, separators included; section 1 has one line, section 2 two, section 3 one. Blanks
    // are dropped, so the last line gives "n,n" and "n".
    QTest::newRow("sections") << 1 << "/data/P05DO.dat" << "\\Data\\P05do.dat"
                              << "A nn B n\r\n;\r\nA n B -n\r\nA n B n\r\n$\r\nA n,n B n\r\n"
                              << QList<int>{6, 1, 2, 1} << QStringList{"n,n", "n"};
    QTest::newRow("comparison") << 2 << "/Data/p14pres.dat" << "\\Data\\P14pres.dat"
                                << "1 m>50 cm\r\n2 t=2000 kg\r\n3 č<4 č\r\n" << QList<int>{3}
                                << QStringList{"3 č", "<", "4 č"};
    QTest::newRow("pair") << 3 << "/dATA/P15ZL.DAT" << "\\Data\\P15zl.dat"
                          << "1/2:0,5#1/4:0,25\r\nčtvrt:1/4#půl:1/2" << QList<int>{2}
                          << QStringList{"čtvrt", "1/4", "půl", "1/2"};
}

void ProblemDataTest::fileNameIgnoresCaseAndReadsCp1250()
{
    QFETCH(int, format);
    QFETCH(QString, installedAs);
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, lastLine);
    Installation inst;
    inst.writeStandardIni();
    inst.load();
    // The file holds CP1250 bytes, and reading must decode them back, as the č, ř, ů in the
    // expected templates require.
    inst.writeFile(inst.dataDir() + installedAs, toCp1250(content));
    const DataFileLayout layouts[] = {markerLayout(QStringLiteral("AB")),
                                      markerLayout(QStringLiteral("AB"), QStringLiteral("n0,-"), true),
                                      comparisonLayout(), pairLayout()};
    TemplateTable table(layouts[format]);
    table.NactiSoubor(DataDir + name);
    QCOMPARE(table.TemplateCount(), counts.at(0));
    for (int s = 1; s < counts.size(); ++s)
        QCOMPARE(table.SectionCount(s), counts.at(s));
    // The last line's number equals TemplateCount, because every line is kept, separators
    // included.
    QCOMPARE(templatesOf(table, table.TemplateCount()), lastLine);
    // fileName keeps the requested path, not the spelling on disk.
    QCOMPARE(table.fileName(), DataDir + name);
}

void ProblemDataTest::missingFileIsFileError()
{
    Installation inst;
    inst.writeStandardIni();
    inst.load();
    TemplateTable table;
    table.loadLines({"AnBn"}, QStringLiteral("old.dat"));
    // A failed read also clears the line loaded before it.
    QVERIFY_THROWS_EXCEPTION(FileError, table.NactiSoubor(DataDir + QStringLiteral("\\Data\\P01do.dat")));
    QCOMPARE(table.TemplateCount(), 0);
}

void ProblemDataTest::expansion()
{
    for (int i = 0; i < 500; ++i) {
        // With no range given each 'n' becomes a digit from 1 to 9, while '0' and ',' are copied,
        // so "nn0,n" always yields five characters with "0," at positions 2 and 3.
        const QString t = expandTemplate(QStringLiteral("nn0,n"));
        QCOMPARE(t.size(), 5);
        QVERIFY(t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('9'));
        QVERIFY(t[1] >= QLatin1Char('1') && t[1] <= QLatin1Char('9'));
        QCOMPARE(t.mid(2, 2), QStringLiteral("0,"));
        QVERIFY(t[4] >= QLatin1Char('1') && t[4] <= QLatin1Char('9'));
    }
    QSet<QChar> digits;
    for (int i = 0; i < 500; ++i)
        digits.insert(expandTemplate(QStringLiteral("n"), 3, 9).at(0));
    QCOMPARE(digits.size(), 7);
    QVERIFY(!digits.contains(QLatin1Char('2')));
    digits.clear();
    for (int i = 0; i < 500; ++i)
        digits.insert(expandTemplate(QStringLiteral("n"), 0, 9).at(0));
    QCOMPARE(digits.size(), 10);
    // Characters a generator does not use are skipped.
    QCOMPARE(expandTemplate(QStringLiteral("-0,0"), 1, 9, QStringLiteral("0")), QStringLiteral("00"));
    QCOMPARE(expandTemplate(QStringLiteral("-0,0"), 1, 9, QStringLiteral("0,-")), QStringLiteral("-0,0"));
}

void ProblemDataTest::numberFromBadTemplateIsFileError()
{
    TemplateTable table;
    // "AB" has markers but no content, so template 1 is empty, its expansion is empty, and
    // numberFrom rejects it with an error naming the table's file.
    table.loadLines({"AB"}, QStringLiteral("P01do.dat"));
    // A comma is read as the decimal separator.
    QCOMPARE(table.numberFrom(QStringLiteral("12,5")), 12.5);
    try {
        table.numberFrom(expandTemplate(table.templateAt(1, 1)));
        QFAIL("an empty template is not a number");
    } catch (const FileError& e) {
        QVERIFY(e.message().contains(QStringLiteral("P01do.dat")));
    }
    QVERIFY_THROWS_EXCEPTION(FileError, table.numberFrom(QStringLiteral("1,,2")));
}

void ProblemDataTest::drawGuardBoundsRetries()
{
    // A guard built with 3 lets three attempts through and raises a FileError on the fourth.
    DrawGuard guard(QStringLiteral("P01do.dat"), 3);
    guard.attempt();
    guard.attempt();
    guard.attempt();
    QVERIFY_THROWS_EXCEPTION(FileError, guard.attempt());
}

void ProblemDataTest::everyDrawableTemplateIsChecked_data()
{
    QTest::addColumn<bool>("sections");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("badLine"); // 0: the file passes
    QTest::newRow("whole numbers and decimals") << false << QStringList{"AnnBn0", "An,nBnnn"} << 0;
    QTest::newRow("empty last line") << false << QStringList{"AnnBn", ""} << 2;
    QTest::newRow("second template missing") << false << QStringList{"AnnBn", "AnnB", "AnBn"} << 2;
    QTest::newRow("two commas") << false << QStringList{"An,n,Bn"} << 1;
    QTest::newRow("separators are not drawn") << true << QStringList{"AnBn", ";", "AnnBn", "$", "AnBnn"} << 0;
    QTest::newRow("empty line in section 3") << true << QStringList{"AnBn", ";", "AnnBn", "$", "AnBnn", ""} << 6;
}

// Every line a generator may draw is checked when the file is opened, not
// only the lines the first draws happen to meet.
void ProblemDataTest::everyDrawableTemplateIsChecked()
{
    QFETCH(bool, sections);
    QFETCH(QStringList, lines);
    QFETCH(int, badLine);
    TemplateTable table(markerLayout(QStringLiteral("AB"), QStringLiteral("n0,"), sections));
    table.loadLines(lines, QStringLiteral("/data/Data/P03do.dat"));
    try {
        // Checks templates 1 and 2 of every drawable line; when nothing throws, the row must
        // expect no bad line.
        table.checkNumberTemplates(1, 2);
        QCOMPARE(badLine, 0);
    } catch (const FileError& error) {
        QVERIFY2(badLine > 0, qPrintable(error.message()));
        QVERIFY2(error.message().contains(QStringLiteral("line %1 ").arg(badLine)), qPrintable(error.message()));
        // The error lists exactly the one file the table was loaded from.
        QCOMPARE(error.files(), QStringList{"/data/Data/P03do.dat"});
    }
}

// Runs the tests under an application object without a GUI.
QTEST_GUILESS_MAIN(ProblemDataTest)
#include "tst_problemdata.moc"
