// The Excel workbook read back as a spreadsheet reads it (openpyxl): the
// three sheets, typed cells (dates and times as dates and times, counts and
// marks as numbers, names as text without a guard), the header row frozen
// and the columns sized.
#include "TeacherFixtures.h"
#include "TestSupport.h"
#include "base/Errors.h"
#include "teacher/CsvExport.h"
#include "teacher/LogParser.h"
#include "teacher/XlsxExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

// Three log records: two marked sessions of one exercise and range, then one pexeso game. The cell
// rows below read them back. For example, 18 right and 2 wrong give 20 problems, and 18/20 gives
// the pupil's share of 0.9. The marks "1" and "5" average to the class mark 3.0. at(5, 3, 9, 5,
// 2001) reads back as the date 2001-03-05 and the time 09:05.
SessionData sample()
{
    QStringList lines;
    lines += markedRecord(QStringLiteral("Žofie Šťastná"), QStringLiteral("Sčítání dvou čísel"), QStringLiteral("do 20"),
                          18, 2, QStringLiteral("1"), at(5, 3, 9, 5, 2001));
    // The name starts with "=" so the test can check it is written as plain text, with no formula
    // and no guard character added in front.
    lines += markedRecord(QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("Sčítání dvou čísel"),
                          QStringLiteral("do 20"), 5, 15, QStringLiteral("5"), at(24, 12, 14, 30));
    // The same pupil again, so the pupils sheet counts two sessions for her. The test expects her
    // last session at 2024-01-01 00:00 from at(1, 1, 0, 0).
    lines += pexesoRecord(QStringLiteral("Žofie Šťastná"), QStringLiteral("4 x 4"), 23, at(1, 1, 0, 0));
    SessionData data;
    LogParser parser(data);
    parser.parse(logBytes(lines));
    return data;
}

// The workbook as openpyxl reads it.
QJsonObject readBack(const QString& path)
{
    // The script prints one JSON object: "sheets" (the names in order), "frozen" and "widths" per
    // sheet, and "cells" mapping "Sheet!A1" to a [type, value] pair.
    QProcess p;
    // Debian's Python, which has python3-openpyxl.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(NUMLAB_READ_XLSX), path});
    // A timeout, a crash or a nonzero exit gives an empty object, so initTestCase's check on
    // m_book fails instead of every later test failing one by one.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace

class TeacherXlsxTest : public QObject {
    Q_OBJECT
private:
    // Holds the workbook for the whole test case; it is removed when the test object is destroyed.
    QTemporaryDir m_dir;
    // Written and read once in initTestCase; every test except failuresLeaveNoFile reads only this
    // object.
    QJsonObject m_book;

private Q_SLOTS:
    void initTestCase()
    {
        const SessionData data = sample();
        const QString path = m_dir.filePath(QStringLiteral("vysledky.xlsx"));
        writeXlsxFile(path, data, allRows(data));
        m_book = readBack(path);
        QVERIFY(!m_book.isEmpty());
    }

    void sheetsFrozenAndSized()
    {
        QStringList sheets;
        for (const QJsonValue& v : m_book.value(QStringLiteral("sheets")).toArray())
            sheets << v.toString();
        // The sheet order must match xlsxSheetNames() exactly, not just the same set of names.
        QCOMPARE(sheets, xlsxSheetNames());
        for (const QString& sheet : sheets) {
            // "A2" means the first row stays in place while the rest scrolls.
            QCOMPARE(m_book[QStringLiteral("frozen")][sheet].toString(), QStringLiteral("A2"));
            // The names' column is wider than a spreadsheet's default (8.43).
            const QJsonObject widths = m_book[QStringLiteral("widths")][sheet].toObject();
            QVERIFY2(widths.value(QStringLiteral("A")).toDouble() > 10, qPrintable(sheet));
        }
    }

    void cellsAreTyped_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("value");
        // Sessions in the log's order under the header.
        QTest::newRow("header") << QStringLiteral("Sezení!E1") << QStringLiteral("str") << QVariant(QStringLiteral("Obor čísel"));
        QTest::newRow("date") << QStringLiteral("Sezení!A2") << QStringLiteral("datetime") << QVariant(QStringLiteral("2001-03-05T00:00:00"));
        QTest::newRow("time") << QStringLiteral("Sezení!B2") << QStringLiteral("time") << QVariant(QStringLiteral("09:05:00"));
        QTest::newRow("name") << QStringLiteral("Sezení!C2") << QStringLiteral("str") << QVariant(QStringLiteral("Žofie Šťastná"));
        QTest::newRow("problems") << QStringLiteral("Sezení!F2") << QStringLiteral("number") << QVariant(20);
        QTest::newRow("right") << QStringLiteral("Sezení!G2") << QStringLiteral("number") << QVariant(18);
        QTest::newRow("mark") << QStringLiteral("Sezení!I2") << QStringLiteral("number") << QVariant(1);
        QTest::newRow("formula-like name, no guard") << QStringLiteral("Sezení!C3") << QStringLiteral("str") << QVariant(QStringLiteral("=HYPERLINK(\"x\")"));
        QTest::newRow("board") << QStringLiteral("Sezení!E4") << QStringLiteral("str") << QVariant(QStringLiteral("4 x 4"));
        QTest::newRow("attempts") << QStringLiteral("Sezení!J4") << QStringLiteral("number") << QVariant(23);
        // Pupils in Czech order: "=HYPERLINK..." before "Žofie".
        QTest::newRow("pupil") << QStringLiteral("Žáci!A3") << QStringLiteral("str") << QVariant(QStringLiteral("Žofie Šťastná"));
        QTest::newRow("pupil's sessions") << QStringLiteral("Žáci!B3") << QStringLiteral("number") << QVariant(2);
        QTest::newRow("pupil's share right") << QStringLiteral("Žáci!D3") << QStringLiteral("number") << QVariant(0.9);
        QTest::newRow("pupil's last session") << QStringLiteral("Žáci!F3") << QStringLiteral("datetime") << QVariant(QStringLiteral("2024-01-01T00:00:00"));
        // The class: exercise 01 "do 20" with two sessions.
        QTest::newRow("class exercise") << QStringLiteral("Třída!A2") << QStringLiteral("str") << QVariant(QStringLiteral("Sčítání dvou čísel"));
        QTest::newRow("class sessions") << QStringLiteral("Třída!C2") << QStringLiteral("number") << QVariant(2);
        QTest::newRow("class average mark") << QStringLiteral("Třída!F2") << QStringLiteral("number") << QVariant(3.0);
    }

    void cellsAreTyped()
    {
        QFETCH(QString, cell);
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        // A cell missing from "cells" gives an empty array, so the check below reports it as empty
        // rather than with a wrong type.
        const QJsonArray read = m_book[QStringLiteral("cells")][cell].toArray();
        QVERIFY2(read.size() == 2, qPrintable(cell + QStringLiteral(" is empty")));
        // A number reads as int or float, as its digits have it.
        const QString kind = read.at(0).toString();
        QCOMPARE(kind == QLatin1String("int") || kind == QLatin1String("float") ? QStringLiteral("number") : kind, type);
        // Text values are compared as strings, including dates and times in ISO form. Numbers are
        // compared as doubles, so 1 and 1.0 count as equal.
        if (value.typeId() == QMetaType::QString)
            QCOMPARE(read.at(1).toString(), value.toString());
        else
            QCOMPARE(read.at(1).toDouble(), value.toDouble());
    }

    // A full device or a missing folder: a Czech message naming the file,
    // and no file.
    void failuresLeaveNoFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // Writing to /dev/full fails for lack of space. The temporary directory is never touched
        // in this case, so the emptiness check below only has real work to do for the missing
        // folder.
        QTest::newRow("full device") << QStringLiteral("/dev/full") << QStringLiteral("Soubor /dev/full nelze zapsat: na disku není volné místo.");
        QTest::newRow("no folder") << QStringLiteral("%1/chybí/sesit.xlsx") << QStringLiteral("Soubor %1/chybí/sesit.xlsx nelze zapsat: složka neexistuje.");
    }

    void failuresLeaveNoFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        const SessionData data = sample();
        QTemporaryDir dir;
        // "%1" stands for this row's fresh temporary directory, in both the path and the expected
        // message.
        path.replace(QStringLiteral("%1"), dir.path());
        message.replace(QStringLiteral("%1"), dir.path());
        try {
            writeXlsxFile(path, data, allRows(data));
            // Reached only if writeXlsxFile returns normally, so a write that fails without
            // throwing still fails the test.
            QFAIL("no failure");
        } catch (const NumlabError& e) {
            QCOMPARE(e.message(), message);
        }
        // The directory must stay completely empty, hidden files included, so neither the missing
        // subfolder nor a partial or temporary file may be left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_GUILESS_MAIN(TeacherXlsxTest)
#include "tst_teacherxlsx.moc"
