// The printed reports "Přehled žáka" and "Přehled třídy" read back from the
// PDF with pdftotext: the heading, every row with its figures, the pupils
// who need help, page numbers on every page, text rather than pictures
// (well under 1 MB); and the command that writes them without a display.
#include "TeacherFixtures.h"
#include "TestSupport.h"
#include "base/ExerciseCatalogue.h"
#include "teacher/LogParser.h"
#include "teacher/Statistics.h"
#include "teacher/reports/Report.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

const QString Pupil = QStringLiteral("Žofie Dvořáková");
const QString Struggling = QStringLiteral("Zdeněk Černý");

// Žofie practises every exercise with marks in every range it offers, two
// sessions each (right answers growing with the exercise and the range);
// Zdeněk gets three 5s in exercise 01.
QStringList schoolLines()
{
    QStringList lines;
    int day = 0;
    for (int exercise = 1; exercise <= 14; ++exercise) {
        for (int range = 1; range <= RangeCount; ++range) {
            for (int session = 0; session < 2; ++session) {
                // right = 5 + (exercise + range + session) % 16, so it runs from 5 to 20, and
                // wrong is 20 − right. The mark is 1 + wrong / 4 in integer division: 20 right
                // gives mark 1, and 5 right with 15 wrong gives 1 + 3 = 4.
                const int right = 5 + (exercise + range + session) % 16;
                // Days start at 2.9.2024 and wrap every 200 days. That date is therefore the
                // earliest session, which the report's Období line checks.
                const QDateTime when = QDateTime(QDate(2024, 9, 2).addDays(day++ % 200), QTime(9, 0));
                lines += markedRecord(Pupil, exerciseTitle(exercise), rangeCaption(range), right, 20 - right,
                                      QString::number(1 + (20 - right) / 4), when);
            }
        }
    }
    // Three sessions with 4 right and 16 wrong, each marked 5, on 10.–12.10. These form the row
    // under Kdo potřebuje pomoc.
    for (int k = 0; k < 3; ++k)
        lines += markedRecord(Struggling, exerciseTitle(1), rangeCaption(1), 4, 16, QStringLiteral("5"),
                              at(10 + k, 10, 9, 0));
    // The single memory-game session has 23 attempts, which the class report shows as 23,0 pokusu.
    lines += pexesoRecord(Pupil, QStringLiteral("4 x 4"), 23, at(3, 10, 9, 0));
    return lines;
}

SessionData school()
{
    SessionData data;
    LogParser parser(data);
    parser.parse(logBytes(schoolLines()));
    return data;
}

// The report's text, whitespace folded to single spaces.
QString pdfText(const QByteArray& pdf, const QTemporaryDir& dir)
{
    // A failed write returns an empty string, so every later contains check fails. -layout keeps
    // rows on one line, "-" sends the text to standard output, and simplified folds the spacing so
    // rows can be matched with single spaces.
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    f.close();
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}).simplified();
}

int pageCount(const QString& text)
{
    // Takes the total from the first page's footer. It returns 0 when no footer is found, which
    // fails the page checks.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Strana 1 z (\\d+)")).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

class TeacherReportsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pupilReportHasEveryRow()
    {
        const SessionData data = school();
        ReportRequest request;
        request.pupil = data.pupils.find(Pupil);
        request.printed = QDate(2025, 6, 30);
        QVERIFY(request.pupil >= 0);
        QString failure;
        const QByteArray pdf = reportPdf(data, request, failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(pdf.size() < 1024 * 1024, qPrintable(QString::number(pdf.size())));
        QTemporaryDir dir;
        const QString text = pdfText(pdf, dir);
        QVERIFY(text.contains(QStringLiteral("Přehled žáka")));
        QVERIFY(text.contains(Pupil));
        QVERIFY(text.contains(QStringLiteral("Vytištěno: 30.6.2025")));
        QVERIFY(text.contains(QStringLiteral("Období: 2.9.2024 –")));
        // Every row: its exercise, range and share right, in the order of
        // the pupil's page.
        const PupilSummary summary = pupilSummary(data, request.pupil);
        QVERIFY(summary.groups.size() > 60);
        // Each row is searched from where the previous row was found, so the rows must appear in
        // the summary's order.
        qsizetype at = 0;
        for (const GroupStats& g : summary.groups) {
            // The memory game: its attempts (pdftotext joins "4 x 4" as "4x4").
            const QString row = g.attempts ? czechCount(g.last(), QStringLiteral("pokus"), QStringLiteral("pokusy"), QStringLiteral("pokusů"))
                                           : QStringLiteral("%1 %2 %3").arg(data.ranges.text(g.range))
                                                 .arg(g.totals.sessions).arg(g.totals.problems);
            const qsizetype found = text.indexOf(row.trimmed(), at);
            QVERIFY2(found >= 0, qPrintable(data.exercises.text(g.exercise) + QStringLiteral(": ") + row));
            if (!g.attempts)
                QVERIFY(text.indexOf(percentText(g.totals.shareRight()), found) >= 0);
            at = found;
        }
        // Several pages, each numbered.
        const int pages = pageCount(text);
        QVERIFY2(pages >= 2, qPrintable(text.left(200)));
        for (int page = 1; page <= pages; ++page)
            QVERIFY(text.contains(QStringLiteral("Strana %1 z %2").arg(page).arg(pages)));
        // The charts are drawn, not pictured: no image in the file.
        QVERIFY(!pdf.contains("/Subtype /Image"));
    }

    void classReportNamesWhoNeedsHelp()
    {
        const SessionData data = school();
        QString failure;
        // A default ReportRequest, which names no pupil, produces the class report.
        const QByteArray pdf = reportPdf(data, ReportRequest{}, failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QTemporaryDir dir;
        const QString text = pdfText(pdf, dir);
        QVERIFY(text.contains(QStringLiteral("Přehled třídy")));
        QVERIFY(text.contains(QStringLiteral("Žáků: 2")));
        QVERIFY(text.contains(QStringLiteral("Kdo potřebuje pomoc")));
        QVERIFY(text.contains(Struggling + QStringLiteral(" ") + exerciseTitle(1) + QStringLiteral(" 5, 5, 5")));
        for (int exercise = 1; exercise <= 14; ++exercise)
            QVERIFY2(text.contains(exerciseTitle(exercise)), qPrintable(exerciseTitle(exercise)));
        QVERIFY(text.contains(QStringLiteral("23,0 pokusu")));
        QVERIFY(pageCount(text) >= 1);
        QVERIFY(pdf.size() < 1024 * 1024);
    }

    void periodKeepsItsSessions()
    {
        const SessionData data = school();
        // October holds Zdeněk's three sessions, the memory game on 3.10. and some of Žofie's, so
        // there are more than three. Empty dates on both ends keep every record.
        const SessionData october = recordsOfPeriod(data, QDate(2024, 10, 1), QDate(2024, 10, 31));
        for (const SessionRecord& r : october.records)
            QVERIFY(r.date.month() == 10 && r.date.year() == 2024);
        QVERIFY(october.records.size() > 3);
        QCOMPARE(recordsOfPeriod(data, {}, {}).records.size(), data.records.size());
    }

    // The command without a display; its failures exit 2 and leave no file.
    void commandWritesTheReport_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected"); // in the PDF, or in the message
        QTest::newRow("pupil") << QStringList{QStringLiteral("--report-pupil"), Pupil} << 0 << QStringLiteral("Přehled žáka");
        // An upper-cased name must still find the pupil, and the PDF must then show the name as
        // stored.
        QTest::newRow("pupil in other letter case") << QStringList{QStringLiteral("--report-pupil"), Pupil.toUpper()} << 0 << Pupil;
        // --from in ISO form and --to in Czech form are both accepted and give the same period
        // line.
        QTest::newRow("class in October") << QStringList{QStringLiteral("--report-class"), QStringLiteral("--from"), QStringLiteral("2024-10-01"), QStringLiteral("--to"), QStringLiteral("31.10.2024")}
                                          << 0 << QStringLiteral("Období: 1.10.2024 – 31.10.2024");
        QTest::newRow("unknown pupil") << QStringList{QStringLiteral("--report-pupil"), QStringLiteral("Nikdo")} << 2 << QStringLiteral("Žák „Nikdo“ nemá v záznamu žádné sezení.");
        QTest::newRow("bad date") << QStringList{QStringLiteral("--report-class"), QStringLiteral("--from"), QStringLiteral("včera")} << 2 << QStringLiteral("Volba --from potřebuje datum");
        // Writing to /dev/full fails with no free space, so the error path is tested without
        // filling a real disk.
        QTest::newRow("full device") << QStringList{QStringLiteral("--report-class"), QStringLiteral("--output"), QStringLiteral("/dev/full")} << 2 << QStringLiteral("Soubor /dev/full nelze zapsat: na disku není volné místo.");
    }

    void commandWritesTheReport()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("vysledky"));
        QDir().mkpath(folder);
        QFile log(folder + QStringLiteral("/Vysledky.dat"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(logBytes(schoolLines()));
        log.close();
        const QString pdf = dir.filePath(QStringLiteral("prehled.pdf"));
        // Rows that supply --output keep their own path. All others write into the temporary
        // folder.
        if (!arguments.contains(QStringLiteral("--output")))
            arguments << QStringLiteral("--output") << pdf;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the display variables and QT_QPA_PLATFORM removed, the command must work with no
        // display. XDG_CONFIG_HOME points into the temporary folder so the user's settings are
        // neither read nor changed.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(NUMLAB_UCITEL), arguments + QStringList{QStringLiteral("--folder"), folder});
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), status);
        if (status == 0) {
            const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
            QVERIFY2(text.contains(expected), qPrintable(text.left(300)));
        } else {
            QVERIFY2(err.contains(expected), qPrintable(err));
            QVERIFY(!QFile::exists(pdf));
            // Only files are listed, hidden ones included, so the vysledky and config folders do
            // not count. A failed command must leave no half-written or temporary file behind.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }
};

QTEST_MAIN(TeacherReportsTest)
#include "tst_teacherreports.moc"
