// The CSV export read back by a CSV parser of the usual rules (fields
// split at ";", quoted fields with doubled quotes and line breaks): every
// field, Czech letters intact, the header and forms a Czech spreadsheet
// reads; the file written whole or not at all.
#include "TeacherFixtures.h"
#include "TestSupport.h"
#include "base/Errors.h"
#include "teacher/CsvExport.h"
#include "teacher/LogParser.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

// RFC 4180 with ";" as the separator.
QList<QStringList> parseCsv(const QString& text)
{
    // rows holds finished records, row the fields of the record being read, field the characters
    // of the field being read.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // quoted is true between a field's opening and closing quote; wasQuoted stays true from the
    // opening quote until the next ";" or CR LF, so a quote after a closed quoted field is kept as
    // text instead of opening the field again.
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character: in "a""b" the first
            // quote of the pair is added and i skips the second.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                // A single quote closes quoting; characters up to the next ";" are appended to the
                // same field as plain text.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            // Quoting opens only on a quote that starts a field; a quote later in an unquoted
            // field stays part of it.
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(';')) {
            row << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            // Outside quotes only CR LF ends a record; a lone LF or CR is kept in the field, so
            // the tests also check that records end with CR LF.
            row << field;
            rows << row;
            row.clear();
            field.clear();
            wasQuoted = false;
            // Skips the LF of the pair.
            ++i;
        } else {
            field += c;
        }
    }
    // A last record without CR LF is still returned; text ending in CR LF adds no empty row, and
    // empty text yields no rows, so "a;b" and "a;b\r\n" both give the one row {a, b}.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

// Three sessions read through LogParser: two marked ones and one pexeso one; the second name holds
// a quote and a ";", so its field must be quoted. The expected rows read at() as day, month, hour,
// minute and year, with 2024 where the year is left out.
SessionData sample()
{
    QStringList lines;
    lines += markedRecord(QStringLiteral("Žofie Šťastná"), QStringLiteral("Porovnávání čísel (o kolik?)"),
                          QStringLiteral("záporná čísla"), 18, 2, QStringLiteral("1"), at(5, 3, 9, 5, 2001));
    lines += markedRecord(QStringLiteral("Jan \"Honza\"; Ř"), QStringLiteral("Sčítání dvou čísel"),
                          QStringLiteral("do 20"), 0, 10, QStringLiteral("5"), at(24, 12, 14, 30));
    lines += pexesoRecord(QStringLiteral("Ďábel Ůlehla"), QStringLiteral("6 x 6"), 41, at(1, 1, 0, 0));
    SessionData data;
    LogParser parser(data);
    parser.parse(logBytes(lines));
    return data;
}

} // namespace

class TeacherCsvTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsBackWhole()
    {
        const SessionData data = sample();
        // csvBytes of every row is what writeCsvFile puts into the file, as writesWholeOrNothing
        // checks.
        const QByteArray bytes = csvBytes(data, allRows(data));
        // The export starts with the UTF-8 byte order mark; the text is decoded after its three
        // bytes.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes.mid(3));
        // The header is the first record: Czech column names separated by ";" and ended by CR LF.
        QVERIFY(text.startsWith(
            QStringLiteral("Datum;Čas;Žák;Cvičení;Čísla;Příkladů;Správně;Chybně;Známka;Pokusy\r\n")));
        const QList<QStringList> rows = parseCsv(text);
        // The header and the three sessions.
        QCOMPARE(rows.size(), 4);
        // Příkladů is derived as right plus wrong, 18 + 2 = 20; Pokusy stays empty for a marked
        // session.
        QCOMPARE(rows.at(1), (QStringList{QStringLiteral("5.3.2001"), QStringLiteral("9:05"),
                                          QStringLiteral("Žofie Šťastná"),
                                          QStringLiteral("Porovnávání čísel (o kolik?)"),
                                          QStringLiteral("záporná čísla"), QStringLiteral("20"), QStringLiteral("18"),
                                          QStringLiteral("2"), QStringLiteral("1"), QString()}));
        QCOMPARE(rows.at(2), (QStringList{QStringLiteral("24.12.2024"), QStringLiteral("14:30"),
                                          QStringLiteral("Jan \"Honza\"; Ř"), QStringLiteral("Sčítání dvou čísel"),
                                          QStringLiteral("do 20"), QStringLiteral("10"), QStringLiteral("0"),
                                          QStringLiteral("10"), QStringLiteral("5"), QString()}));
        // The pexeso record puts "Pexeso" in the exercise column and the board size in the range
        // column, leaves the four result columns empty and puts its 41 attempts in the last one.
        QCOMPARE(rows.at(3), (QStringList{QStringLiteral("1.1.2024"), QStringLiteral("0:00"),
                                          QStringLiteral("Ďábel Ůlehla"), QStringLiteral("Pexeso"),
                                          QStringLiteral("6 x 6"), QString(), QString(), QString(), QString(),
                                          QStringLiteral("41")}));
        // The quoted name as it stands in the file.
        QVERIFY(text.contains(QStringLiteral(";\"Jan \"\"Honza\"\"; Ř\";")));
    }

    // csvField quotes a field only when it holds ";", a quote, LF or CR, and doubles each quote
    // inside; Czech letters alone cause no quoting.
    void quotesWhatNeedsIt_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << QStringLiteral("Eva Nová") << QStringLiteral("Eva Nová");
        QTest::newRow("separator") << QStringLiteral("a;b") << QStringLiteral("\"a;b\"");
        QTest::newRow("quote") << QStringLiteral("a\"b") << QStringLiteral("\"a\"\"b\"");
        QTest::newRow("line break") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
        QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("\"a\rb\"");
    }

    void quotesWhatNeedsIt()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(csvField(field), written);
        // Round trip: the written form ended by CR LF parses back to one row holding the original
        // field, line breaks included.
        QCOMPARE(parseCsv(written + QStringLiteral("\r\n")), QList<QStringList>{QStringList{field}});
    }

    // A name typed like a formula stays text in the spreadsheet.
    void formulasStayText_data()
    {
        // A leading "=", "+", "-" or "@" gets an apostrophe in front; the same signs later in a
        // name change nothing.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << QStringLiteral("Eva") << QStringLiteral("Eva");
        QTest::newRow("=") << QStringLiteral("=HYPERLINK(\"x\")") << QStringLiteral("'=HYPERLINK(\"x\")");
        QTest::newRow("+") << QStringLiteral("+1") << QStringLiteral("'+1");
        QTest::newRow("-") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
        QTest::newRow("@") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
        QTest::newRow("inside") << QStringLiteral("Eva=1") << QStringLiteral("Eva=1");
    }

    void formulasStayText()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        SessionData data;
        LogParser parser(data);
        // The name goes through the log format and LogParser first, so the guard is checked on the
        // name as the parser stores it.
        parser.parse(logBytes(markedRecord(name, QStringLiteral("Sčítání dvou čísel"), QStringLiteral("do 20"), 1, 1,
                                           QStringLiteral("3"), at(1, 9, 8, 0))));
        QCOMPARE(data.records.size(), 1);
        // Index 2 is the Žák column; csvFields gives the texts before csvField quoting, so the
        // quotes inside the HYPERLINK case appear single.
        QCOMPARE(csvFields(data, data.records.first()).at(2), written);
    }

    void writesWholeOrNothing()
    {
        const SessionData data = sample();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vysledky.csv"));
        writeCsvFile(path, data, allRows(data));
        QCOMPARE(readBytes(path), csvBytes(data, allRows(data)));
        // Over an older file: the new one replaces it whole.
        writeCsvFile(path, data, {2});
        // After a second write of only row 2 the file holds just those bytes, so nothing of the
        // longer first export remains.
        QCOMPARE(readBytes(path), csvBytes(data, {2}));
        // No temporary or backup file is left in the folder after either write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("vysledky.csv")});

        // The folder "chybí" is never created, so this write cannot succeed.
        const QString nowhere = dir.filePath(QStringLiteral("chybí/vysledky.csv"));
        try {
            writeCsvFile(nowhere, data, allRows(data));
            // Reached only if writeCsvFile returns instead of throwing.
            QFAIL("no error for a folder that does not exist");
        } catch (const FileWriteError& e) {
            // The message begins with "Soubor " and names the path that could not be written.
            QVERIFY(e.message().startsWith(QStringLiteral("Soubor ")));
            QVERIFY(e.message().contains(nowhere));
        }
        // A failed write leaves no file at the target.
        QVERIFY(!QFile::exists(nowhere));
    }
};

QTEST_MAIN(TeacherCsvTest)
#include "tst_teachercsv.moc"
