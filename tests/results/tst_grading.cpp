// The grading table and the session log, byte for byte.
#include "TestSupport.h"
#include "base/Errors.h"
#include "results/Grading.h"
#include "results/SessionLog.h"
#include "common/Shared.h"

#include <QtTest>

using namespace numlab;
using namespace numlab::test;

// Each private slot runs as one test case; a slot ending in _data adds the rows that the slot of
// the same name without the suffix reads with QFETCH, once per row.
class GradingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mark_data();
    void mark();
    void malformedTables_data();
    void malformedTables();
    void loadsFromResultsDirectory();
    void timeText_data();
    void timeText();
    void goldenRecordMarked();
    void goldenRecordAttempts();
    void paddingEdges();
    void badCountWritesNothing();
    void missingLogIsFileError();
    void twoSessionsAppend();
};

// Each table line is "low|high|mark". The result is right out of total as a percentage, and the
// expected mark is the one of the band that holds it, or an empty string when no band does.
void GradingTest::mark_data()
{
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("mark");
    const QStringList two{"90|100|1", "75|90|2"};
    // 9 of 10 is 90, which lies in both bands, one as the top and one as the bottom; "2" shows
    // that the later line decides.
    QTest::newRow("shared bound: later wins") << two << 9.0 << 10.0 << "2";
    QTest::newRow("inside band") << two << 19.0 << 20.0 << "1";
    QTest::newRow("all right") << two << 20.0 << 20.0 << "1";
    // 1 of 10 is 10, under the lowest bound of 75, so no mark is given.
    QTest::newRow("below every band") << two << 1.0 << 10.0 << "";
    const QStringList gap{"0|49|5", "50|66|3", "67|74|2", "75|100|1"};
    // 2 of 3 is 66.67, above 66 and under 67, so bounds are not widened to close the gap.
    QTest::newRow("between bands") << gap << 2.0 << 3.0 << "";
    QTest::newRow("none right") << gap << 0.0 << 10.0 << "5";
    QTest::newRow("one band") << QStringList{"0|100|1"} << 3.0 << 7.0 << "1";
    // The mark field "01" comes back as "1", so the mark is read as a number and written anew.
    QTest::newRow("leading zero lost") << QStringList{"0|100|01"} << 3.0 << 7.0 << "1";
    // 29 / 50 * 100 is 57.99999999999999 in doubles; the mark must see 58.
    QTest::newRow("29 of 50 on a bound") << QStringList{"0|57|4", "58|100|3"} << 29.0 << 50.0 << "3";
}

void GradingTest::mark()
{
    QFETCH(QStringList, table);
    QFETCH(double, right);
    QFETCH(double, total);
    QFETCH(QString, mark);
    // The table is global state that each row replaces before MarkForResult reads it.
    setGradingTable(parseGradingTable(table));
    QCOMPARE(MarkForResult(right, total), mark);
}

// Every row must be refused whole with ConversionError: no lines, a blank line, a field count
// other than three, or a bound that is not a whole number.
void GradingTest::malformedTables_data()
{
    QTest::addColumn<QStringList>("table");
    QTest::newRow("empty file") << QStringList{};
    QTest::newRow("empty line") << QStringList{"0|100|1", ""};
    QTest::newRow("two fields") << QStringList{"0|100"};
    QTest::newRow("four fields") << QStringList{"0|100|1|2"};
    QTest::newRow("letters") << QStringList{"0|sto|1"};
    QTest::newRow("decimal") << QStringList{"0|99,5|1"};
}

void GradingTest::malformedTables()
{
    QFETCH(QStringList, table);
    QVERIFY_THROWS_EXCEPTION(ConversionError, parseGradingTable(table));
}

// LoadGradingTable reads ZNAMKY.DAT from the results folder. Before that file exists it throws
// FileError; after it exists, 1 of 2 (50) falls in the one band 0 to 100.
void GradingTest::loadsFromResultsDirectory()
{
    Installation inst;
    inst.writeStandardIni();
    inst.load();
    QVERIFY_THROWS_EXCEPTION(FileError, LoadGradingTable());
    inst.writeFile(inst.resultsDir() + QStringLiteral("/ZNAMKY.DAT"), "0|100|1\r\n");
    LoadGradingTable();
    QCOMPARE(gradingTable().size(), 1);
    QCOMPARE(MarkForResult(1, 2), QStringLiteral("1"));
}

void GradingTest::timeText_data()
{
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("text");
    // Seconds are dropped, and an hour under 10 gets a leading space so the text is always five
    // characters wide.
    QTest::newRow("9:05") << "9:05:00" << " 9:05";
    QTest::newRow("14:05") << "14:05:59" << "14:05";
    QTest::newRow("0:00") << "0:00:00" << " 0:00";
}

void GradingTest::timeText()
{
    QFETCH(QString, longTime);
    QFETCH(QString, text);
    QCOMPARE(logTimeText(longTime), text);
}

// The wall clock is fixed, so the whole record can be compared byte for byte: four lines ending in
// CRLF, the last of 75 '=' signs.
void GradingTest::goldenRecordMarked()
{
    Fakes fakes;
    fakes.clock.wallTime = QDateTime(QDate(2001, 3, 5), QTime(9, 5, 0));
    fakes.clock.ticks = 0;
    Installation inst;
    inst.writeStandardIni();
    // The log must exist beforehand; missingLogIsFileError shows the append does not create it.
    inst.writeFile(inst.resultsDir() + QStringLiteral("/Vysledky.dat"), QByteArray());
    inst.load();
    AppendSessionLog(LogVariant::Marked, QStringLiteral("Eva"), QStringLiteral("Sčítání dvou čísel"),
                     QStringLiteral("do 20"), QStringLiteral("18"), QStringLiteral("2"), QStringLiteral("1"));
    // The count of examples, 20, is derived as right 18 plus wrong 2. The date field is padded to
    // 13 characters: "5.3.2001" plus 5 spaces.
    const QByteArray expected =
        "Jm\xe9no: Eva                                   Datum: 5.3.2001     \xc8" "as:  9:05\r\n"
        "Hra: S\xe8\xedt\xe1n\xed dvou \xe8\xedsel                          Typ \xe8\xedsel: do 20          \r\n"
        "Po\xe8" "et p\xf8\xedklad\xf9:  20       Spr\xe1vn\xec:  18       \x8apatn\xec:  2          Zn\xe1mka:  1\r\n" +
        QByteArray(75, '=') + "\r\n";
    QCOMPARE(readBytes(inst.resultsDir() + QStringLiteral("/Vysledky.dat")), expected);
}

void GradingTest::goldenRecordAttempts()
{
    Fakes fakes;
    fakes.clock.wallTime = QDateTime(QDate(2024, 12, 24), QTime(14, 5, 30));
    fakes.clock.ticks = 0;
    Installation inst;
    inst.writeStandardIni();
    inst.writeFile(inst.resultsDir() + QStringLiteral("/Vysledky.dat"), QByteArray());
    inst.load();
    AppendSessionLog(LogVariant::Attempts, QStringLiteral("Petr Novák"), QStringLiteral("Pexeso"),
                     QStringLiteral("4 x 4"), QStringLiteral("23"), QString(), QString());
    // Splitting on CRLF gives five parts for a four-line record, because the final CRLF leaves an
    // empty last part.
    const QStringList lines = QString::fromLatin1(readBytes(inst.resultsDir() + QStringLiteral("/Vysledky.dat")))
                                  .split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    // "24.12.2024" is 10 characters plus 3 spaces, the same 13-character date field as in the
    // marked record.
    QVERIFY(lines[0].endsWith(QStringLiteral("Datum: 24.12.2024   \xc8" "as: 14:05")));
    QCOMPARE(lines[2], QStringLiteral("Po\xe8" "et pokus\xf9:  23"));
    QCOMPARE(lines[3], QString(75, QLatin1Char('=')));
}

// sessionLogRecord builds the lines without writing them, so widths can be checked directly.
void GradingTest::paddingEdges()
{
    const QDateTime when(QDate(2001, 3, 5), QTime(14, 5));
    const QString name35(35, QLatin1Char('x'));
    const QStringList r = sessionLogRecord(LogVariant::Marked, name35, QStringLiteral("Pyramidy"),
                                           QStringLiteral("desetinná čísla"), QStringLiteral("7"),
                                           QStringLiteral("13"), QStringLiteral("5"), when);
    // A 35-character name fills its field exactly, leaving only the fixed three spaces before
    // "Datum: ".
    QVERIFY(r[0].startsWith(QStringLiteral("Jméno: ") + name35 + QStringLiteral("   Datum: ")));
    // "desetinná čísla" is 15 characters, the width that pads "do 20" with 10 spaces, so no
    // trailing space follows it.
    QVERIFY(r[1].endsWith(QStringLiteral("Typ čísel: desetinná čísla")));
    // 7 right plus 13 wrong gives the count 20.
    QVERIFY(r[2].startsWith(QStringLiteral("Počet příkladů:  20    ")));
    // A longer name is written whole.
    const QString name40(40, QLatin1Char('y'));
    const QStringList r2 = sessionLogRecord(LogVariant::Marked, name40, QString(), QString(), QStringLiteral("1"),
                                            QStringLiteral("0"), QString(), when);
    QVERIFY(r2[0].startsWith(QStringLiteral("Jméno: ") + name40 + QStringLiteral("   Datum: ")));
}

// The right count "x" is not a number. The append throws before touching the file, so the existing
// bytes stay as they were.
void GradingTest::badCountWritesNothing()
{
    Installation inst;
    inst.writeStandardIni();
    inst.writeFile(inst.resultsDir() + QStringLiteral("/Vysledky.dat"), "old\r\n");
    inst.load();
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             AppendSessionLog(LogVariant::Marked, QStringLiteral("A"), QStringLiteral("B"),
                                              QStringLiteral("C"), QStringLiteral("x"), QStringLiteral("2"),
                                              QStringLiteral("1")));
    QCOMPARE(readBytes(inst.resultsDir() + QStringLiteral("/Vysledky.dat")), QByteArray("old\r\n"));
}

void GradingTest::missingLogIsFileError()
{
    Installation inst;
    inst.writeStandardIni();
    inst.load();
    QVERIFY_THROWS_EXCEPTION(FileError, AppendSessionLog(LogVariant::Marked, QStringLiteral("A"), QStringLiteral("B"),
                                                         QStringLiteral("C"), QStringLiteral("1"),
                                                         QStringLiteral("2"), QStringLiteral("1")));
    QVERIFY(!QFile::exists(inst.resultsDir() + QStringLiteral("/Vysledky.dat")));
}

// The log exists only under a different letter case and is still found and appended to. Two
// four-line records give 8 CRLFs and 2 separator lines.
void GradingTest::twoSessionsAppend()
{
    Fakes fakes;
    Installation inst;
    inst.writeStandardIni();
    inst.writeFile(inst.resultsDir() + QStringLiteral("/vysledky.DAT"), QByteArray());
    inst.load();
    for (int i = 0; i < 2; ++i)
        AppendSessionLog(LogVariant::Marked, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                         QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    const QByteArray bytes = readBytes(inst.resultsDir() + QStringLiteral("/vysledky.DAT"));
    QCOMPARE(bytes.count(QByteArray(75, '=') + "\r\n"), 2);
    QCOMPARE(bytes.count("\r\n"), 8);
}

QTEST_MAIN(GradingTest)
#include "tst_grading.moc"
