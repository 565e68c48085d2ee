// Results tables as records and files: parsing, the insertion pass, and
// load/insert/save round trips against golden files.
#include "TestSupport.h"
#include "base/Errors.h"
#include "results/ResultsTable.h"
#include "results/TableForms.h"
#include "common/Shared.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

using namespace numlab;
using namespace numlab::test;

namespace {

// GOLDEN_DIR is a build-time macro naming the folder of expected files.
QString golden(const QString& name)
{
    return QStringLiteral(GOLDEN_DIR "/") + name;
}

// Records named r0, r1, ... with the given marks.
QList<TableRecord> marked(const QStringList& marks)
{
    QList<TableRecord> records;
    for (int i = 0; i < marks.size(); ++i)
        records.append({QStringLiteral("r%1").arg(i), QStringLiteral("1"), QStringLiteral("0"), marks.at(i)});
    return records;
}

QStringList names(const QList<TableRecord>& records)
{
    QStringList out;
    for (const TableRecord& r : records)
        out << r.Name;
    return out;
}

// One data pack for all tests; each test uses results files of its own.
std::unique_ptr<Installation> g_inst;

// Returns 0 when stat fails. The inode tells whether a save wrote into the old file or put a new
// file in its place.
ino_t inodeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_ino;
}

} // namespace

class ResultsTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One pack is installed for the whole class and removed at the end; each test calls load() and
    // writes the results files it needs.
    void initTestCase() { g_inst = installWholePack(); }
    void cleanupTestCase() { g_inst.reset(); }
    void fileNames_data();
    void fileNames();
    void parseFields();
    void insertPass_data();
    void insertPass();
    void pexesoFewerAttemptsRankHigher();
    void roundTripExerciseTable();
    void roundTripPexesoTable();
    void handEditedTableKeepsEveryRow();
    void loadAndSaveUnchangedKeepsBytes();
    void fileFoundIgnoringCaseAndKeptUnderItsName();
    void saveReplacesFileWhole();
    void saveFailureKeepsOldFileAndList();
    void missingFileIsFileError();
};

// The file name is "P", the exercise in two digits, a suffix chosen by range 1 to 6, then ".res".
// Exercise 16 or range 7 gives an empty name.
void ResultsTableTest::fileNames_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("name");
    QTest::newRow("01 do 20") << 1 << 1 << QStringLiteral("P01do20.res");
    QTest::newRow("09 do 100") << 9 << 2 << QStringLiteral("P09do100.res");
    QTest::newRow("15 over 100") << 15 << 3 << QStringLiteral("P15pres.res");
    QTest::newRow("01 decimal") << 1 << 4 << QStringLiteral("P01des.res");
    QTest::newRow("04 negative") << 4 << 5 << QStringLiteral("P04zap.res");
    QTest::newRow("12 fractions") << 12 << 6 << QStringLiteral("P12zl.res");
    QTest::newRow("no exercise 16") << 16 << 1 << QString();
    QTest::newRow("no range 7") << 1 << 7 << QString();
}

void ResultsTableTest::fileNames()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(QString, name);
    QCOMPARE(resultsTableFileName(exercise, range), name);
}

// Fields are split on '|'. Missing fields come back empty, and fields past the record's count are
// dropped, so "A|1|2|3|4|5" keeps mark "3" and is written back as "A|1|2|3". A blank line becomes
// an all-empty record written as "|||".
void ResultsTableTest::parseFields()
{
    const QList<TableRecord> records = parseTableLines<TableRecord>(
        {QStringLiteral("Jan Novák|17|3|2"), QStringLiteral("Eva|8"), QString(), QStringLiteral("A|1|2|3|4|5")});
    QCOMPARE(records.size(), 4);
    QCOMPARE(records[0], (TableRecord{QStringLiteral("Jan Novák"), QStringLiteral("17"), QStringLiteral("3"),
                                      QStringLiteral("2")}));
    QCOMPARE(records[1], (TableRecord{QStringLiteral("Eva"), QStringLiteral("8"), QString(), QString()}));
    QCOMPARE(records[2], TableRecord{});
    QCOMPARE(records[3].Mark, QStringLiteral("3"));
    QCOMPARE(tableLines(records), QStringList({QStringLiteral("Jan Novák|17|3|2"), QStringLiteral("Eva|8||"),
                                               QStringLiteral("|||"), QStringLiteral("A|1|2|3")}));

    // A pexeso record has three fields, so the fourth, "x", is dropped on reading and absent on
    // writing.
    const QList<PexesoTableRecord> pexeso = parseTableLines<PexesoTableRecord>({QStringLiteral("Ema|4 x 4|20|x")});
    QCOMPARE(pexeso[0], (PexesoTableRecord{QStringLiteral("Ema"), QStringLiteral("4 x 4"), QStringLiteral("20")}));
    QCOMPARE(tableLines(pexeso), QStringList({QStringLiteral("Ema|4 x 4|20")}));
}

// Rows give the existing marks of r0, r1 and so on, the new record's mark, the expected order, and
// the index insertRecord must return.
void ResultsTableTest::insertPass_data()
{
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("position");

    const auto L = [](const char* s) { return QString::fromLatin1(s).split(QLatin1Char(';')); };
    // The new 2 goes before the older 2, so among equal marks the newest comes first.
    QTest::newRow("mark 2 into 1,2,3: second, before the older 2")
        << L("1;2;3") << QStringLiteral("2") << L("r0;new;r1;r2") << 1;
    QTest::newRow("mark 5 into 1,2,3: last") << L("1;2;3") << QStringLiteral("5") << L("r0;r1;r2;new") << 3;
    QTest::newRow("mark 1 into 1,2,3: first") << L("1;2;3") << QStringLiteral("1") << L("new;r0;r1;r2") << 0;
    QTest::newRow("empty table") << QStringList() << QStringLiteral("3") << L("new") << 0;
    QTest::newRow("empty mark into empty table stays") << QStringList() << QString() << L("new") << 0;
    // A mark that is not a number goes below every numeric mark.
    QTest::newRow("empty mark sinks below numbers")
        << L("1;2;3") << QString() << L("r0;r1;r2;new") << 3;
    QTest::newRow("word mark sinks below numbers") << L("1;4") << QStringLiteral("x") << L("r0;r1;new") << 2;
    // Besides the new 2 landing at index 1, the row with an empty mark ends up below the 3.
    QTest::newRow("number passes a broken row above it")
        << L("1;;3") << QStringLiteral("2") << L("r0;new;r2;r1") << 1;
    // The new 5 goes above both rows without a numeric mark, and those two keep their order.
    QTest::newRow("broken rows keep their order")
        << L("1;x;") << QStringLiteral("5") << L("r0;new;r1;r2") << 1;
    // " 2 " and "+4" are read as 2 and 4, so 3 lands between them.
    QTest::newRow("blanks and sign read as numbers")
        << L(" 2 ;+4") << QStringLiteral("3") << L("r0;new;r1") << 1;
    // The 20-digit mark is not taken as a whole number, so the 2 is placed above it.
    QTest::newRow("huge number is not a whole number")
        << L("1;99999999999999999999") << QStringLiteral("2") << L("r0;new;r1") << 1;
}

void ResultsTableTest::insertPass()
{
    QFETCH(QStringList, marks);
    QFETCH(QString, mark);
    QFETCH(QStringList, order);
    QFETCH(int, position);
    QList<TableRecord> records = marked(marks);
    const qsizetype at =
        insertRecord(records, TableRecord{QStringLiteral("new"), QStringLiteral("1"), QStringLiteral("0"), mark});
    QCOMPARE(names(records), order);
    QCOMPARE(int(at), position);
    // The insert adds exactly one record; none are dropped or merged.
    QCOMPARE(records.size(), marks.size() + 1);
}

// D has the same board and attempts as B and lands above it, newest first among equals, while A,
// with 10 attempts, stays above both.
void ResultsTableTest::pexesoFewerAttemptsRankHigher()
{
    QList<PexesoTableRecord> records = parseTableLines<PexesoTableRecord>(
        {QStringLiteral("A|3 x 3|10"), QStringLiteral("B|4 x 4|18"), QStringLiteral("C|6 x 6|40")});
    insertRecord(records, PexesoTableRecord{QStringLiteral("D"), pexesoBoardText(4), QStringLiteral("18")});
    QCOMPARE(tableLines(records),
             QStringList({QStringLiteral("A|3 x 3|10"), QStringLiteral("D|4 x 4|18"), QStringLiteral("B|4 x 4|18"),
                          QStringLiteral("C|6 x 6|40")}));
    // pexesoBoardText(n) gives "n x n".
    QCOMPARE(pexesoBoardText(3), QStringLiteral("3 x 3"));
    QCOMPARE(pexesoBoardText(6), QStringLiteral("6 x 6"));
}

// Exercise 1, range 1 opens P01do20.res, as fileNames shows. The file changes only when UlozSoubor
// runs, and the result must match the golden file exactly.
void ResultsTableTest::roundTripExerciseTable()
{
    Fakes fakes;
    Installation& inst = *g_inst;
    inst.load();
    const QString file = inst.resultsDir() + QStringLiteral("/P01do20.res");
    inst.writeFile(file, readBytes(golden(QStringLiteral("P01do20.res"))));

    TTabulka1Form form;
    form.loadTable(1, 1);
    QCOMPARE(form.recordCount(), 3);
    QCOMPARE(form.records().at(0).Name, QStringLiteral("Šárka Dvořáková"));
    QCOMPARE(form.records().at(1).Name, QStringLiteral("Jan Novák ml."));
    form.VlozNovyZaznam(QStringLiteral("Žofie Čermáková"), QStringLiteral("18"), QStringLiteral("2"),
                        QStringLiteral("2"));
    // Inserting alone does not write the file.
    QCOMPARE(readBytes(file), readBytes(golden(QStringLiteral("P01do20.res"))));
    form.UlozSoubor();
    QCOMPARE(readBytes(file), readBytes(golden(QStringLiteral("P01do20-inserted.res"))));
}

void ResultsTableTest::roundTripPexesoTable()
{
    Fakes fakes;
    Installation& inst = *g_inst;
    inst.load();
    const QString file = inst.resultsDir() + QStringLiteral("/P15des.res");
    inst.writeFile(file, readBytes(golden(QStringLiteral("P15des.res"))));

    TTabulka2Form form;
    // Exercise 15, range 4 maps to P15des.res.
    form.loadTable(15, 4);
    form.VlozNovyZaznam(QStringLiteral("Tomáš Hájek"), pexesoBoardText(5), QStringLiteral("15"));
    form.UlozSoubor();
    QCOMPARE(readBytes(file), readBytes(golden(QStringLiteral("P15des-inserted.res"))));
}

// Every row of the hand-edited P03zap.res must survive loading and saving, whatever its mark
// holds.
void ResultsTableTest::handEditedTableKeepsEveryRow()
{
    Fakes fakes;
    Installation& inst = *g_inst;
    inst.load();
    const QString file = inst.resultsDir() + QStringLiteral("/P03zap.res");
    inst.writeFile(file, readBytes(golden(QStringLiteral("P03zap.res"))));

    TTabulka1Form form;
    form.loadTable(3, 5);
    QCOMPARE(form.recordCount(), 6);
    form.VlozNovyZaznam(QStringLiteral("Nový žák"), QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("1"));
    QCOMPARE(form.recordCount(), 7);
    form.UlozSoubor();
    QCOMPARE(readBytes(file), readBytes(golden(QStringLiteral("P03zap-inserted.res"))));

    // A session whose mark came out empty sinks below the numeric rows above
    // the first row without a mark; nothing is lost.
    form.VlozNovyZaznam(QStringLiteral("Bez známky"), QStringLiteral("0"), QStringLiteral("0"), QString());
    QCOMPARE(form.recordCount(), 8);
    // Among the rows of P03zap-inserted.res, the empty-mark row lands at index 2, directly above
    // Bedřich.
    QCOMPARE(form.records().at(2).Name, QStringLiteral("Bez známky"));
    QCOMPARE(form.records().at(3).Name, QStringLiteral("Bedřich"));
}

// A file already in the written form comes back byte for byte after load and save, with no rows
// inserted.
void ResultsTableTest::loadAndSaveUnchangedKeepsBytes()
{
    Fakes fakes;
    Installation& inst = *g_inst;
    inst.load();
    const QString file = inst.resultsDir() + QStringLiteral("/P01do20.res");
    inst.writeFile(file, readBytes(golden(QStringLiteral("P01do20-inserted.res"))));
    TTabulka1Form form;
    form.loadTable(1, 1);
    form.UlozSoubor();
    QCOMPARE(readBytes(file), readBytes(golden(QStringLiteral("P01do20-inserted.res"))));
}

// QVERIFY requires the pack's own P07pres.res, which is removed so that only the differently cased
// file remains to be found.
void ResultsTableTest::fileFoundIgnoringCaseAndKeptUnderItsName()
{
    Fakes fakes;
    Installation& inst = *g_inst;
    inst.load();
    QDir results(inst.resultsDir());
    QVERIFY(results.remove(QStringLiteral("P07pres.res")));
    const QString file = inst.resultsDir() + QStringLiteral("/p07PRES.RES");
    inst.writeFile(file, "Ema|19|1|1\r\n");

    TTabulka1Form form;
    form.loadTable(7, 3);
    QCOMPARE(form.recordCount(), 1);
    form.VlozNovyZaznam(QStringLiteral("Jiří"), QStringLiteral("15"), QStringLiteral("5"), QStringLiteral("3"));
    form.UlozSoubor();

    // Ema's mark 1 stays above the new mark 3, and the file keeps its lowercase-and-uppercase
    // name.
    QCOMPARE(readBytes(file), QByteArray("Ema|19|1|1\r\nJi\xf8\xed|15|5|3\r\n"));
    // Without QDir::CaseSensitive the pattern matches any letter case, and the trailing '*' also
    // catches names that extend the file name. Exactly one entry means no second copy was made.
    const QStringList matching =
        results.entryList({QStringLiteral("p07pres.res*")}, QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(matching, QStringList({QStringLiteral("p07PRES.RES")}));
}

// A new file must take the old one's place: the inode changes, and the folder listing matches the
// earlier one, so nothing extra is left.
void ResultsTableTest::saveReplacesFileWhole()
{
    Fakes fakes;
    Installation& inst = *g_inst;
    inst.load();
    const QString file = inst.resultsDir() + QStringLiteral("/P02do100.res");
    inst.writeFile(file, "A|1|0|1\r\n");
    const QStringList before = QDir(inst.resultsDir()).entryList(QDir::Files | QDir::Hidden);
    const ino_t oldInode = inodeOf(file);

    TTabulka1Form form;
    form.loadTable(2, 2);
    form.VlozNovyZaznam(QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("2"));
    form.UlozSoubor();

    // A new file took the old one's place; no temporary file is left behind.
    QVERIFY(inodeOf(file) != oldInode);
    QCOMPARE(readBytes(file), QByteArray("A|1|0|1\r\nB|2|0|2\r\n"));
    QCOMPARE(QDir(inst.resultsDir()).entryList(QDir::Files | QDir::Hidden), before);
}

void ResultsTableTest::saveFailureKeepsOldFileAndList()
{
    Fakes fakes;
    Installation& inst = *g_inst;
    inst.load();
    TTabulka1Form form;
    // Exercise 1, range 2 opens P01do100.res. The insert changes only the in-memory list.
    form.loadTable(1, 2);
    form.VlozNovyZaznam(QStringLiteral("A"), QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("1"));

    // The results directory went away (a removed USB stick, a network share).
    const QString moved = inst.root() + QStringLiteral("/moved");
    QVERIFY(QDir().rename(inst.resultsDir(), moved));
    // With the folder gone the save throws FileError, and the in-memory list still holds its one
    // row so the save can be repeated.
    QVERIFY_THROWS_EXCEPTION(FileError, form.UlozSoubor());
    QCOMPARE(form.recordCount(), 1);
    QVERIFY(!QFileInfo::exists(inst.resultsDir()));
    // The file in the moved folder still reads as empty bytes, so the failed save wrote nothing
    // into it.
    QCOMPARE(readBytes(moved + QStringLiteral("/P01do100.res")), QByteArray());

    // Back in place, the same list is written.
    QVERIFY(QDir().rename(moved, inst.resultsDir()));
    // The same list, kept through the failure, is now written.
    form.UlozSoubor();
    QCOMPARE(readBytes(inst.resultsDir() + QStringLiteral("/P01do100.res")), QByteArray("A|20|0|1\r\n"));
}

void ResultsTableTest::missingFileIsFileError()
{
    Fakes fakes;
    Installation& inst = *g_inst;
    inst.load();
    QVERIFY(QFile::remove(inst.resultsDir() + QStringLiteral("/P05zap.res")));
    TTabulka1Form form;
    // Both loading through the form and readTableFile on a missing path must throw FileError
    // rather than yield an empty table.
    QVERIFY_THROWS_EXCEPTION(FileError, form.loadTable(5, 5));
    QVERIFY_THROWS_EXCEPTION(FileError, readTableFile<PexesoTableRecord>(inst.resultsDir() + QStringLiteral("/none")));
}

QTEST_MAIN(ResultsTableTest)
#include "tst_resultstable.moc"
