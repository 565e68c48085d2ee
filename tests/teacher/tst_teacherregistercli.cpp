// The register on the command line: --export-csv of one class in a span of
// dates (spellings folded, joins of the folder's register), --classes, and
// a Czech message with status 2 for a class or date that cannot be used.
#include "TeacherFixtures.h"
#include "UcitelProcess.h"
#include "teacher/register/RegisterFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

// Makes one marked record for the pupil on the given day at 9:00. The exercise and the other
// values are the same for every record.
QStringList session(const char* pupil, const QDate& date)
{
    return markedRecord(QString::fromUtf8(pupil), QStringLiteral("Sčítání dvou čísel"), QStringLiteral("do 20"), 18,
                        2, QStringLiteral("1"), QDateTime(date, QTime(9, 0)));
}

} // namespace

class TeacherRegisterCliTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The log holds five sessions, one a day from 31.1 to 4.2.2025. Žofie and Zofka are joined
        // into one group, 3.A holds that group and Ben, and 4.B is ended while empty, which leaves
        // Cyril in no class.
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("vysledky"));
        QDir().mkpath(m_folder);
        QFile log(m_folder + QStringLiteral("/Vysledky.dat"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(logBytes(session("Žofie Nováková", QDate(2025, 1, 31)) + session("zofie novakova", QDate(2025, 2, 1)) +
                           session("Zofka", QDate(2025, 2, 2)) + session("Ben", QDate(2025, 2, 3)) +
                           session("Cyril", QDate(2025, 2, 4))));
        log.close();
        RegisterStore store;
        store.setFolder(m_folder);
        // change passes back the message from its lambda. Here that message comes from the last
        // step, endClass, so an empty result confirms that step.
        QCOMPARE(store.change([](Register& r) {
            r.join(QStringLiteral("Žofie Nováková"), QStringLiteral("Zofka"));
            r.addClass(QStringLiteral("3.A"));
            r.addClass(QStringLiteral("4.B"));
            r.putPupils(QStringLiteral("3.A"), {QStringLiteral("Žofie Nováková"), QStringLiteral("Ben")});
            return r.endClass(QStringLiteral("4.B"));
        }),
                 QString());
    }

    void exportOfAClass_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("rows");
        // The class name is matched whatever its case. 3.A has Žofie on 31.1, "zofie novakova" on
        // 1.2, the joined Zofka on 2.2, and Ben on 3.2, which makes 4 rows.
        QTest::newRow("the class") << QStringList{QStringLiteral("--class"), QStringLiteral("3.a")} << 4;
        // Starting from 1.2 drops the session of 31.1, which leaves 3 rows.
        QTest::newRow("from 1 February") << QStringList{QStringLiteral("--class"), QStringLiteral("3.A"),
                                                        QStringLiteral("--from"), QStringLiteral("1.2.2025")}
                                         << 3;
        // Both date forms work in the option=value form too. With no class given, the export
        // covers every pupil, and only Zofka's session falls on 2.2.
        QTest::newRow("one day") << QStringList{QStringLiteral("--from=2025-02-02"), QStringLiteral("--to=2.2.2025")}
                                 << 1;
        QTest::newRow("until 31 January") << QStringList{QStringLiteral("--to"), QStringLiteral("31.1.2025")} << 1;
    }
    void exportOfAClass()
    {
        QFETCH(QStringList, options);
        QFETCH(int, rows);
        const QString csv = m_dir.filePath(QStringLiteral("out.csv"));
        // Removing the file first keeps the rows of an earlier run from being counted.
        QFile::remove(csv);
        const Run r = runUcitel(QStringList{QStringLiteral("--export-csv"), csv, QStringLiteral("--folder"), m_folder} +
                                    options,
                                m_dir.filePath(QStringLiteral("config")));
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every row ends in CR LF, and one of those rows is the header.
        QCOMPARE(int(file.readAll().count("\r\n")) - 1, rows); // the header row besides
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown class") << QStringList{QStringLiteral("--class"), QStringLiteral("9.C")}
                                       << QStringLiteral("Třída „9.C“ v rejstříku složky");
        // 2025 is not a leap year, so 29.2.2025 does not exist.
        QTest::newRow("no such day") << QStringList{QStringLiteral("--from"), QStringLiteral("29.2.2025")}
                                     << QStringLiteral("Datum „29.2.2025“ u volby --from nelze přečíst");
        QTest::newRow("words") << QStringList{QStringLiteral("--to"), QStringLiteral("zítra")}
                               << QStringLiteral("Datum „zítra“ u volby --to nelze přečíst");
        QTest::newRow("from after to") << QStringList{QStringLiteral("--from"), QStringLiteral("2.2.2025"),
                                                      QStringLiteral("--to"), QStringLiteral("1.2.2025")}
                                       << QStringLiteral("Datum --from (2.2.2025) je po datu --to (1.2.2025).");
    }
    void refused()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        const QString csv = m_dir.filePath(QStringLiteral("refused.csv"));
        const Run r = runUcitel(QStringList{QStringLiteral("--export-csv"), csv, QStringLiteral("--folder"), m_folder} +
                                    options,
                                m_dir.filePath(QStringLiteral("config")));
        // Every refusal exits with status 2, prints a message containing the expected text, and
        // writes no CSV file.
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFile::exists(csv));
    }

    void classWithoutExport()
    {
        const Run r = runUcitel({QStringLiteral("--class"), QStringLiteral("3.A"), QStringLiteral("--folder"), m_folder},
                                m_dir.filePath(QStringLiteral("config")));
        QCOMPARE(r.status, 2);
        // --class on its own, without --export-csv, is refused with status 2.
        QVERIFY2(r.err.contains(QStringLiteral("platí jen s volbou --export-csv")), qPrintable(r.err));
    }

    void classes()
    {
        const Run r = runUcitel({QStringLiteral("--classes"), QStringLiteral("--folder"), m_folder},
                                m_dir.filePath(QStringLiteral("config")));
        QCOMPARE(r.status, 0);
        // The output is tab-separated: a header row, then each class with its pupil count, with an
        // ended class marked as such. 3.A counts the Žofie group and Ben as 2, the empty ended 4.B
        // counts 0, and the last row counts the pupils in no class, which is Cyril alone.
        QCOMPARE(r.out, QStringLiteral("Třída\tŽáků\n3.A\t2\n4.B (ukončená)\t0\n(bez třídy)\t1\n"));
        const Run help = runUcitel({QStringLiteral("--help")}, m_dir.filePath(QStringLiteral("config")));
        QVERIFY(help.out.contains(QStringLiteral("--classes\n")));
        QVERIFY(help.out.contains(QStringLiteral("--class TRIDA")));
    }

private:
    // The directory lives as long as the test object, so the log and register written in
    // initTestCase are there for every test.
    QTemporaryDir m_dir;
    QString m_folder;
};

QTEST_GUILESS_MAIN(TeacherRegisterCliTest)
#include "tst_teacherregistercli.moc"
