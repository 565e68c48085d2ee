// The teacher's program's log reader: every whole record of both variants,
// whatever a pupil's program, a hand edit or a full disk left in the file;
// every other piece skipped and reported once in Czech; a growing log read
// by its appended bytes; the log never written.
#include "TeacherFixtures.h"
#include "TestSupport.h"
#include "base/Errors.h"
#include "base/ExerciseCatalogue.h"
#include "common/Shared.h"
#include "teacher/CsvExport.h"
#include "teacher/LogReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

const QString Addition = QStringLiteral("Sčítání dvou čísel");

// A whole marked record: 18 right, 2 wrong, mark 1, on 5.3.2001 at 9:05.
QStringList eva()
{
    return markedRecord(QStringLiteral("Eva"), Addition, QStringLiteral("do 20"), 18, 2, QStringLiteral("1"),
                        at(5, 3, 9, 5, 2001));
}
// What rows() makes of eva(): csvFields joined by "|", with 20 examples from 18 + 2 and an empty
// last field for attempts.
const char* const EvaRow = "5.3.2001|9:05|Eva|Sčítání dvou čísel|do 20|20|18|2|1|";

QStringList zofie()
{
    // A pexeso record on a "4 x 4" board with 23 attempts, the next day at 14:05.
    return pexesoRecord(QStringLiteral("Žofie"), QStringLiteral("4 x 4"), 23, at(6, 3, 14, 5, 2001));
}
// The four result columns are empty and the attempts go last.
const char* const ZofieRow = "6.3.2001|14:05|Žofie|Pexeso|4 x 4|||||23";

// A record whose third line has one number spoiled.
QStringList spoiled(const QString& from, const QString& to)
{
    // Only the third line is changed; the cases below rely on it holding the right count "18", the
    // word "Správně" and "Známka:  1". If from does not occur there, the record stays whole.
    QStringList r = eva();
    r[2].replace(from, to);
    return r;
}

QStringList rows(const SessionData& data)
{
    // Each record as csvFields joined by "|", taken before CSV quoting, so ";" and quotes in names
    // show as they are.
    QStringList out;
    for (const SessionRecord& r : data.records)
        out << csvFields(data, r).join(QLatin1Char('|'));
    return out;
}

struct Parsed {
    QStringList rows;
    QString report;
};

Parsed parseAll(const QByteArray& bytes)
{
    SessionData data;
    LogParser parser(data);
    const ParseResult result = parser.parse(bytes);
    // A torn tail comes back apart from the skipped pieces; it is added last so the report covers
    // it too. The expected empty reports show that nothing skipped gives an empty text.
    QList<SkippedPiece> skipped = result.skipped;
    if (result.tail)
        skipped.append(*result.tail);
    return {rows(data), skippedReport(skipped)};
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Truncate makes each call replace the whole file.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

void appendFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Append adds after the current end, the way a growing log gets new sessions.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TeacherLogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsSnippets_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("report");
        const QStringList both{QString::fromUtf8(EvaRow), QString::fromUtf8(ZofieRow)};

        // logBytes ends lines with CR LF unless its second argument is false.
        QTest::newRow("both variants, CR LF") << logBytes(eva() + zofie()) << both << QString();
        QTest::newRow("both variants, LF") << logBytes(eva() + zofie(), false) << both << QString();
        // The first record with LF line ends, the second with CR LF.
        QTest::newRow("mixed line ends") << logBytes(eva(), false) + logBytes(zofie()) << both << QString();
        // An empty log gives no rows and an empty report.
        QTest::newRow("empty log") << QByteArray() << QStringList() << QString();
        // Blank lines between records are neither read nor reported.
        QTest::newRow("blank lines between records")
            << logBytes(QStringList{QString()} + eva() + QStringList{QString(), QString()} + zofie()) << both
            << QString();

        // A full disk cut the last record: it is reported, not read.
        QByteArray torn = logBytes(eva() + zofie().mid(0, 2)) + toCp1250(zofie().at(2).left(9));
        QTest::newRow("torn tail") << torn << QStringList{QString::fromUtf8(EvaRow)}
                                   << QStringLiteral("1 záznam nelze přečíst: řádky 5-7");
        // ...and the next session, appended later, is read again.
        QTest::newRow("torn record, then a whole one")
            << logBytes(zofie().mid(0, 2) + eva()) << QStringList{QString::fromUtf8(EvaRow)}
            << QStringLiteral("1 záznam nelze přečíst: řádky 1-2");
        // The final CR LF is cut off; a separator that ends the file still closes the record.
        QTest::newRow("separator without a line end at the end")
            << logBytes(eva()).chopped(2) << QStringList{QString::fromUtf8(EvaRow)} << QString();

        // The name box allows 35 characters of anything but "|" and controls,
        // "   Datum: " too.
        const QString oddName = QStringLiteral("Žofie Přívětivá   Datum: 1.1.2000 X");
        // The label inside the name must not be taken for the start of the date; 9 right + 1 wrong
        // gives 10 examples.
        QTest::newRow("35-character name holding a label")
            << logBytes(markedRecord(oddName, Addition, QStringLiteral("přes 100"), 9, 1, QStringLiteral("2"),
                                     at(1, 9, 8, 0)))
            << QStringList{QStringLiteral("1.9.2024|8:00|%1|Sčítání dvou čísel|přes 100|10|9|1|2|").arg(oddName)}
            << QString();
        // Quotes, ";" and ":" stay in the name as they are.
        QTest::newRow("name with separators and quotes")
            << logBytes(markedRecord(QStringLiteral("Jan \"Honza\"; Malý:"), Addition, QStringLiteral("do 100"), 5,
                                     5, QStringLiteral("4"), at(2, 9, 10, 30)))
            << QStringList{QStringLiteral("2.9.2024|10:30|Jan \"Honza\"; Malý:|Sčítání dvou čísel|do 100|10|5|5|4|")}
            << QString();
        const QString longTitle = QStringLiteral("Sčítání a odčítání tří čísel se závorkami a zlomky");
        // Neither the long title nor the 15-character range is cut.
        QTest::newRow("overlong title, 15-character range")
            << logBytes(markedRecord(QStringLiteral("Petr"), longTitle, QStringLiteral("desetinná čísla"), 30, 0,
                                     QStringLiteral("1"), at(3, 9, 11, 15)))
            << QStringList{QStringLiteral("3.9.2024|11:15|Petr|%1|desetinná čísla|30|30|0|1|").arg(longTitle)}
            << QString();
        // A title and range the reader does not know are kept as text, not refused.
        QTest::newRow("unknown title and range kept")
            << logBytes(markedRecord(QStringLiteral("Petr"), QStringLiteral("Dělení se zbytkem"),
                                     QStringLiteral("velká čísla"), 7, 3, QStringLiteral("3"), at(4, 9, 12, 0)))
            << QStringList{QStringLiteral("4.9.2024|12:00|Petr|Dělení se zbytkem|velká čísla|10|7|3|3|")}
            << QString();
        // An empty mark leaves the Známka column empty and the record stays valid.
        QTest::newRow("no mark") << logBytes(markedRecord(QStringLiteral("Eva"), Addition, QStringLiteral("do 20"), 1,
                                                          0, QString(), at(5, 9, 7, 45)))
                                 << QStringList{QStringLiteral("5.9.2024|7:45|Eva|Sčítání dvou čísel|do 20|1|1|0||")}
                                 << QString();

        QTest::newRow("bad right count") << logBytes(spoiled(QStringLiteral("18"), QStringLiteral("1x")) + zofie())
                                         << QStringList{QString::fromUtf8(ZofieRow)}
                                         << QStringLiteral("1 záznam nelze přečíst: řádky 1-4");
        // A negative count and one beyond the range of int are both refused; the two bad records
        // touch, so their lines merge into one range 1-8 while the count stays 2.
        QTest::newRow("negative and huge numbers")
            << logBytes(spoiled(QStringLiteral("18"), QStringLiteral("-18")) +
                        spoiled(QStringLiteral("18"), QStringLiteral("99999999999")) + zofie())
            << QStringList{QString::fromUtf8(ZofieRow)} << QStringLiteral("2 záznamy nelze přečíst: řádky 1-8");
        QTest::newRow("bad mark")
            << logBytes(eva() + spoiled(QStringLiteral("Známka:  1"), QStringLiteral("Známka:  jedna")))
            << QStringList{QString::fromUtf8(EvaRow)} << QStringLiteral("1 záznam nelze přečíst: řádky 5-8");
        // A stray line is a piece of its own; a single line is reported as "řádek", not "řádky".
        QTest::newRow("a line between records")
            << logBytes(eva() + QStringList{QStringLiteral("poznámka paní učitelky")} + zofie()) << both
            << QStringLiteral("1 záznam nelze přečíst: řádek 5");
        // Three bad records in a row, each spoiled differently, are counted one by one but
        // reported as one range 1-12.
        QTest::newRow("three bad records in a row")
            << logBytes(spoiled(QStringLiteral("18"), QStringLiteral("x")) +
                        spoiled(QStringLiteral("Správně"), QStringLiteral("Dobře")) +
                        spoiled(QStringLiteral("Známka"), QStringLiteral("Znamka")) + eva())
            << QStringList{QString::fromUtf8(EvaRow)} << QStringLiteral("3 záznamy nelze přečíst: řádky 1-12");
        // Five spoiled records of four lines each, twenty lines in all.
        QStringList fiveBad;
        for (int i = 0; i < 5; ++i)
            fiveBad += spoiled(QStringLiteral("18"), QStringLiteral("?"));
        // Two bad records (5-12) after the first Eva and three (17-28) after the second; ranges
        // that do not touch are joined by ", ", and 5 takes "záznamů".
        QTest::newRow("five bad records apart")
            << logBytes(eva() + fiveBad.mid(0, 8) + eva() + fiveBad.mid(8)) << QStringList{EvaRow, EvaRow}
            << QStringLiteral("5 záznamů nelze přečíst: řádky 5-12, 17-28");
        // Three lines without their separator are one piece, 1-3, and the next record is read
        // afresh.
        QTest::newRow("record missing its separator")
            << logBytes(eva().mid(0, 3) + zofie()) << QStringList{QString::fromUtf8(ZofieRow)}
            << QStringLiteral("1 záznam nelze přečíst: řádky 1-3");
        QTest::newRow("lone separators") << logBytes(QStringList{QString(75, QLatin1Char('='))} + eva() +
                                                     QStringList{QString(75, QLatin1Char('='))})
                                         << QStringList{QString::fromUtf8(EvaRow)}
                                         << QStringLiteral("2 záznamy nelze přečíst: řádky 1, 6");
        // An ISO date and a time with seconds give the same row as the log's padded forms, so the
        // reader writes dates and times out in one form.
        QTest::newRow("other date and time forms")
            << logBytes(QStringList(eva()).replaceInStrings(QStringLiteral("5.3.2001  "), QStringLiteral("2001-03-05"))
                            .replaceInStrings(QStringLiteral(" 9:05"), QStringLiteral("9:05:30")))
            << QStringList{QString::fromUtf8(EvaRow)} << QString();
        // A date that cannot be read is kept as its text instead of the record being skipped.
        QTest::newRow("unreadable date kept as text")
            << logBytes(QStringList(eva()).replaceInStrings(QStringLiteral("5.3.2001"), QStringLiteral("pondělí ")))
            << QStringList{QStringLiteral("pondělí|9:05|Eva|Sčítání dvou čísel|do 20|20|18|2|1|")} << QString();
        QTest::newRow("bytes that are no text") << QByteArray("\x00\x81\xff\r\n\x00\x00", 7) << QStringList()
                                                << QStringLiteral("1 záznam nelze přečíst: řádky 1-2");
    }

    void readsSnippets()
    {
        QFETCH(QByteArray, log);
        QFETCH(QStringList, expected);
        QFETCH(QString, report);
        const Parsed parsed = parseAll(log);
        QCOMPARE(parsed.rows, expected);
        QCOMPARE(parsed.report, report);
    }

    // parseLogDate returns an invalid QDate for a day that does not exist, for words and for a
    // year too large, rather than a wrong date.
    void readsDateForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("log's own") << QStringLiteral("5.3.2001") << QDate(2001, 3, 5);
        QTest::newRow("padded") << QStringLiteral("05.03.2001  ") << QDate(2001, 3, 5);
        QTest::newRow("spaced") << QStringLiteral("5. 3. 2001") << QDate(2001, 3, 5);
        // A two-digit year 01 is read as 2001.
        QTest::newRow("two-digit year") << QStringLiteral("5.3.01") << QDate(2001, 3, 5);
        QTest::newRow("ISO") << QStringLiteral("2001-03-05") << QDate(2001, 3, 5);
        QTest::newRow("slashes") << QStringLiteral("5/3/2001") << QDate(2001, 3, 5);
        QTest::newRow("no such day") << QStringLiteral("31.2.2001") << QDate();
        QTest::newRow("words") << QStringLiteral("včera") << QDate();
        QTest::newRow("huge") << QStringLiteral("5.3.99999999999") << QDate();
    }

    void readsDateForms()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(parseLogDate(text), date);
    }

    // Czech takes "záznam" for 1, "záznamy" for 2 to 4 and "záznamů" from 5 on; 12 shows the form
    // follows the whole number, not its last digit.
    void czechPluralForms_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QString>("report");
        QTest::newRow("1") << 1 << QStringLiteral("1 záznam nelze přečíst: řádky 1-4");
        QTest::newRow("2") << 2 << QStringLiteral("2 záznamy nelze přečíst: řádky 1-8");
        QTest::newRow("4") << 4 << QStringLiteral("4 záznamy nelze přečíst: řádky 1-16");
        QTest::newRow("5") << 5 << QStringLiteral("5 záznamů nelze přečíst: řádky 1-20");
        QTest::newRow("12") << 12 << QStringLiteral("12 záznamů nelze přečíst: řádky 1-48");
    }

    void czechPluralForms()
    {
        QFETCH(int, pieces);
        QFETCH(QString, report);
        QList<SkippedPiece> list;
        // Pieces of four lines that touch, so the report is one range from 1 to 4 × pieces, e.g.
        // 1-20 for 5.
        for (int i = 0; i < pieces; ++i)
            list.append({1 + 4 * i, 4 + 4 * i});
        QCOMPARE(skippedReport(list), report);
    }

    // A growing log: only the appended bytes are read; a record being
    // written is read once it is whole.
    void readsAppendedBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vysledky.dat"));
        writeFile(path, logBytes(eva()));
        SessionData data;
        SessionLogReader reader(data);
        reader.setPath(path);
        // The first read of a path starts from nothing and says so with reset.
        QVERIFY(reader.read().reset);
        QCOMPARE(data.records.size(), 1);

        const QByteArray next = logBytes(zofie());
        // Only the first 30 bytes of the Žofie record, so it is not whole yet.
        appendFile(path, next.left(30));
        SessionLogReader::Update u = reader.read();
        QVERIFY(!u.reset);
        QCOMPARE(u.added, 0);
        QCOMPARE(reader.report(), QStringLiteral("1 záznam nelze přečíst: řádek 5"));
        appendFile(path, next.mid(30));
        // Once the rest is appended the record is read and the report is empty again, so an
        // unfinished tail is tried again on the next read instead of staying skipped.
        u = reader.read();
        QVERIFY(!u.reset);
        QCOMPARE(u.added, 1);
        QCOMPARE(reader.report(), QString());
        // The read position reaches the end of the file.
        QCOMPARE(reader.offset(), QFileInfo(path).size());
        QCOMPARE(rows(data), (QStringList{EvaRow, ZofieRow}));
        QCOMPARE(data.records.at(1).line, 5);
        // Nothing new: nothing read.
        u = reader.read();
        QVERIFY(!u.reset);
        QCOMPARE(u.added, 0);
    }

    // A last separator without a line end is read; what is appended later
    // continues that line.
    void readsOnAfterSeparatorWithoutLineEnd_data()
    {
        QTest::addColumn<QByteArray>("glued");
        QTest::addColumn<QString>("report");
        QTest::newRow("its line end") << QByteArray("\r\n") << QString();
        QTest::newRow("a longer separator") << QByteArray("===\r\n") << QString();
        QTest::newRow("a fragment") << QByteArray("Jm\r\n") << QStringLiteral("1 záznam nelze přečíst: řádek 4");
    }

    void readsOnAfterSeparatorWithoutLineEnd()
    {
        QFETCH(QByteArray, glued);
        QFETCH(QString, report);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vysledky.dat"));
        // chopped(2) drops the last CR LF, leaving the separator line open.
        writeFile(path, logBytes(eva()).chopped(2));
        SessionData data;
        SessionLogReader reader(data);
        reader.setPath(path);
        reader.read();
        // The record counts though its separator line is still open.
        QCOMPARE(data.records.size(), 1);
        appendFile(path, glued + logBytes(zofie()));
        QCOMPARE(reader.read().added, 1);
        QCOMPARE(rows(data), (QStringList{EvaRow, ZofieRow}));
        QCOMPARE(data.records.at(1).line, 5);
        QCOMPARE(reader.report(), report);
    }

    // A log cut, replaced or changed before the read position is read again.
    void readsChangedLogAgain_data()
    {
        // 0: the file rewritten shorter than the read position; 1: replaced through remove and
        // rename by a longer one; 2: a byte before the read position changed and a record
        // appended, so the file only grows.
        QTest::addColumn<int>("change");
        QTest::newRow("cut shorter") << 0;
        QTest::newRow("replaced by another file") << 1;
        QTest::newRow("last record edited, then one appended") << 2;
    }

    void readsChangedLogAgain()
    {
        QFETCH(int, change);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vysledky.dat"));
        writeFile(path, logBytes(eva() + eva()));
        SessionData data;
        SessionLogReader reader(data);
        reader.setPath(path);
        reader.read();
        QCOMPARE(data.records.size(), 2);
        if (change == 0) {
            writeFile(path, logBytes(zofie()));
        } else if (change == 1) {
            const QString other = dir.filePath(QStringLiteral("new"));
            writeFile(other, logBytes(zofie() + eva() + zofie()));
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(other, path));
        } else {
            QByteArray bytes = logBytes(eva() + eva());
            // lastIndexOf("1\r\n") finds the second Eva's mark 1 at the end of its line; it
            // becomes 5 and the size stays the same.
            bytes.replace(bytes.lastIndexOf("1\r\n"), 1, "5");
            // Žofie is then appended, so the size alone shows only growth and the reader must
            // notice the changed byte before its position.
            writeFile(path, bytes + logBytes(zofie()));
        }
        const SessionLogReader::Update u = reader.read();
        // In every case the reader starts over and the data holds only what the file now holds.
        QVERIFY(u.reset);
        const QStringList expected = change == 0   ? QStringList{ZofieRow}
                                     : change == 1 ? QStringList{ZofieRow, EvaRow, ZofieRow}
                                                   : QStringList{EvaRow, QString::fromUtf8(EvaRow).replace(
                                                                             QStringLiteral("|1|"), QStringLiteral("|5|")),
                                                                 ZofieRow};
        QCOMPARE(rows(data), expected);
    }

    // The reader opens the log read-only and leaves no trace: a log the
    // teacher may only read is read, bytes and time stamp stay, no lock.
    void neverWritesTheLog()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vysledky.dat"));
        const QByteArray bytes = logBytes(eva() + zofie());
        writeFile(path, bytes);
        // Read-only permissions make any opening for writing fail.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // The time stamp before reading, compared after it.
        const QDateTime modified = QFileInfo(path).lastModified();
        SessionData data;
        SessionLogReader reader(data);
        // sessionLogFile gives the Vysledky.dat path in the folder, the same file as path.
        reader.setPath(sessionLogFile(dir.path()));
        reader.read();
        QCOMPARE(data.records.size(), 2);
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        // No lock or other file is left beside the log.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Vysledky.dat")});
    }

    void missingLogIsAnError()
    {
        QTemporaryDir dir;
        SessionData data;
        SessionLogReader reader(data);
        reader.setPath(dir.filePath(QStringLiteral("Vysledky.dat")));
        // A missing log throws FileError instead of giving empty data.
        QVERIFY_THROWS_EXCEPTION(FileError, reader.read());
    }

    // The log the pupils' program writes (its own append, clock and lock),
    // read back whole. With NUMLAB_TEACHER_SEEDS set the logs are kept there
    // as seeds of the reader's fuzz corpus.
    void readsWhatThePupilsProgramWrites()
    {
        Installation inst;
        // Sets up and loads an installation so AppendSessionLog writes into its results folder.
        inst.writeStartFiles();
        inst.writeStandardIni();
        inst.load();
        // The fake clock starts at 5.3.2001 9:05; the expected times are read from the same clock.
        Fakes fakes;
        fakes.clock.wallTime = at(5, 3, 9, 5, 2001);
        QStringList expected;
        // exercise and range are numbers turned into text by exerciseTitle and rangeCaption.
        const struct {
            LogVariant variant;
            const char* name;
            int exercise;
            int range;
            int right, wrong;
            const char* mark;
        } sessions[] = {
            {LogVariant::Marked, "Eva", 1, 1, 18, 2, "1"},
            {LogVariant::Marked, "Žofie Šťastná", 14, 4, 7, 13, "5"},
            {LogVariant::Attempts, "Žofie Šťastná", 15, 4, 31, 0, ""},
            {LogVariant::Marked, "Přemysl Oráč z Kněžic nad Vltavou X", 8, 2, 0, 50, "5"},
            {LogVariant::Marked, "Ondřej", 12, 6, 10, 0, ""},
        };
        for (const auto& s : sessions) {
            // An Attempts session puts the board "5 x 5" where a marked one has its range caption.
            const QString range = s.variant == LogVariant::Attempts ? QStringLiteral("5 x 5") : rangeCaption(s.range);
            // The wrong count is passed only for a marked session; for the Attempts variant right
            // carries the attempts.
            AppendSessionLog(s.variant, QString::fromUtf8(s.name), exerciseTitle(s.exercise), range,
                             QString::number(s.right), s.variant == LogVariant::Marked ? QString::number(s.wrong) : QString(),
                             QString::fromUtf8(s.mark));
            const QDateTime when = fakes.clock.now();
            // Hour without a leading zero, minutes padded to two digits: 9:05, then 10:05 and so
            // on.
            const QString time = QStringLiteral("%1:%2").arg(when.time().hour()).arg(when.time().minute(), 2, 10,
                                                                                       QLatin1Char('0'));
            // The date stays 5.3.2001 because five sessions an hour apart end at 13:05.
            QStringList fields{QStringLiteral("5.3.2001"), time, QString::fromUtf8(s.name), exerciseTitle(s.exercise),
                               range};
            // A marked row holds the total from right + wrong, right, wrong, the mark (empty for
            // Ondřej) and no attempts; an Attempts row leaves those four empty and puts right
            // last.
            if (s.variant == LogVariant::Marked)
                fields << QString::number(s.right + s.wrong) << QString::number(s.right) << QString::number(s.wrong)
                       << QString::fromUtf8(s.mark) << QString();
            else
                fields << QString() << QString() << QString() << QString() << QString::number(s.right);
            expected << fields.join(QLatin1Char('|'));
            // Moves the fake clock one hour on before the next session.
            fakes.clock.ticks += 3600 * 1000; // an hour later
        }
        SessionData data;
        SessionLogReader reader(data);
        reader.setPath(sessionLogFile(inst.resultsDir()));
        reader.read();
        QCOMPARE(rows(data), expected);
        // Every record the pupils' program wrote is read, with nothing to report.
        QCOMPARE(reader.report(), QString());

        // Each seed starts with the byte the fuzz target takes as the place
        // where it splits the log in two reads.
        const QByteArray seeds = qgetenv("NUMLAB_TEACHER_SEEDS");
        // Seeds are written only when the variable names a folder.
        if (!seeds.isEmpty()) {
            const QByteArray log = readBytes(reader.path());
            const QString out = QString::fromLocal8Bit(seeds);
            QDir().mkpath(out);
            // Seed variants: the log as written, with LF line ends, with its last 100 bytes cut,
            // without its last CR LF, and with a note and a blank line inserted before the first
            // "Hra:".
            writeFile(out + QStringLiteral("/written"), "\x80" + log);
            writeFile(out + QStringLiteral("/written-lf"), "\x40" + QByteArray(log).replace("\r\n", "\n"));
            writeFile(out + QStringLiteral("/written-torn"), "\xc0" + log.left(log.size() - 100));
            writeFile(out + QStringLiteral("/written-no-last-line-end"), "\xff" + log.chopped(2));
            QByteArray edited = log;
            edited.insert(log.indexOf("Hra:"), "poznámka\r\n\r\n");
            writeFile(out + QStringLiteral("/written-edited"), "\x10" + edited);
        }
    }
};

QTEST_MAIN(TeacherLogTest)
#include "tst_teacherlog.moc"
