// Grouping and statistics on a small class whose figures are worked out by
// hand, Czech order of names and titles, and the folded names the filter
// finds.
#include "TeacherFixtures.h"
#include "teacher/LogParser.h"
#include "teacher/Statistics.h"

#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

const QString Ex01 = QStringLiteral("Sčítání dvou čísel");
const QString Ex02 = QStringLiteral("Odčítání dvou čísel");
const QString Do20 = QStringLiteral("do 20");
const QString Do100 = QStringLiteral("do 100");

QStringList marked(const char* pupil, const QString& title, const QString& range, int right, int wrong, int mark,
                   int day, int hour)
{
    // at(day, 9, hour, 0) places the session on that day of September at the given hour. The hour
    // keeps same-day sessions in order.
    return markedRecord(QString::fromUtf8(pupil), title, range, right, wrong, QString::number(mark),
                        at(day, 9, hour, 0));
}

// Anna:  01/do 20: 18/2 mark 1 (5.9.), 15/5 mark 2 (6.9.), 10/10 mark 4 (7.9.)
//        02/do 20: 9/1 mark 1 (8.9.); memory game 4 x 4: 30 (9.9.), 20 (10.9.)
// Ben:   01/do 20: 5/15 mark 5, 6/14 mark 5, 8/12 mark 4 (5.-7.9.);
//        01/do 100: 20/0 mark 1 on 4.9., written last (a computer whose
//        session reached the shared log late)
// Čeněk: 01/do 20: 10/10 mark 4, 8/12 mark 5
QByteArray classLog()
{
    QStringList lines;
    lines += marked("Anna", Ex01, Do20, 18, 2, 1, 5, 8);
    lines += marked("Ben", Ex01, Do20, 5, 15, 5, 5, 9);
    lines += marked("Anna", Ex01, Do20, 15, 5, 2, 6, 8);
    lines += marked("Ben", Ex01, Do20, 6, 14, 5, 6, 9);
    lines += marked("Čeněk", Ex01, Do20, 10, 10, 4, 6, 10);
    lines += marked("Anna", Ex01, Do20, 10, 10, 4, 7, 8);
    lines += marked("Ben", Ex01, Do20, 8, 12, 4, 7, 9);
    lines += marked("Čeněk", Ex01, Do20, 8, 12, 5, 7, 10);
    lines += marked("Anna", Ex02, Do20, 9, 1, 1, 8, 8);
    lines += pexesoRecord(QStringLiteral("Anna"), QStringLiteral("4 x 4"), 30, at(9, 9, 8, 0));
    lines += pexesoRecord(QStringLiteral("Anna"), QStringLiteral("4 x 4"), 20, at(10, 9, 8, 0));
    // Dated 4.9., before Ben's do 20 sessions, although it is written last. Grouping and the help
    // list must order by date, not by position in the log.
    lines += marked("Ben", Ex01, Do100, 20, 0, 1, 4, 9);
    return logBytes(lines);
}

// Parses the class log once on construction. Each test builds its own copy, so tests share no
// state.
struct ClassData {
    ClassData()
    {
        LogParser parser(data);
        parser.parse(classLog());
    }
    int pupil(const char* name) const { return data.pupils.find(QString::fromUtf8(name)); }
    QString title(const GroupStats& g) const
    {
        return data.exercises.text(g.exercise) + QStringLiteral(" / ") + data.ranges.text(g.range);
    }
    SessionData data;
};

} // namespace

class TeacherStatsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pupilFigures()
    {
        ClassData c;
        const PupilSummary anna = pupilSummary(c.data, c.pupil("Anna"));
        // Six sessions, two of them memory games. Problems 20+20+20+10 = 70, right 18+15+10+9 =
        // 52, and 52/70 ≈ 74 %. The average mark (1+2+4+1)/4 = 2.0 leaves the games out.
        QCOMPARE(anna.totals.sessions, 6);
        QCOMPARE(anna.totals.problems, 70);
        QCOMPARE(anna.totals.right, 52);
        QCOMPARE(percentText(anna.totals.shareRight()), QStringLiteral("74 %"));
        QCOMPARE(anna.totals.averageMark(), 2.0);

        QCOMPARE(anna.groups.size(), 3);
        const GroupStats& add = anna.groups.at(0);
        QCOMPARE(c.title(add), QStringLiteral("Sčítání dvou čísel / do 20"));
        QCOMPARE(add.totals.sessions, 3);
        QCOMPARE(add.values, (QList<int>{1, 2, 4}));
        QCOMPARE(add.last(), 4);
        QCOMPARE(add.best(), 1);
        QCOMPARE(add.trend(), Trend::Worse); // 4 against the average 1.5
        // 18+15+10 = 43 right of 60 problems, about 71.7 %, rounded to 72 %.
        QCOMPARE(percentText(add.totals.shareRight()), QStringLiteral("72 %")); // 43 of 60
        QCOMPARE(markText(add.totals.averageMark()), QStringLiteral("2,3"));  // 7 / 3

        const GroupStats& sub = anna.groups.at(1);
        QCOMPARE(c.title(sub), QStringLiteral("Odčítání dvou čísel / do 20"));
        // A group with a single session has no trend.
        QCOMPARE(sub.trend(), Trend::None);

        const GroupStats& game = anna.groups.at(2);
        QCOMPARE(c.title(game), QStringLiteral("Pexeso / 4 x 4"));
        QVERIFY(game.attempts);
        QCOMPARE(game.values, (QList<int>{30, 20}));
        QCOMPARE(game.best(), 20);
        // For attempts a lower value counts as better, so 20 after 30 is Better. The game has no
        // problems, so its share is −1.0.
        QCOMPARE(game.trend(), Trend::Better); // fewer attempts
        QCOMPARE(game.totals.shareRight(), -1.0);
    }

    void trendAgainstThreeBefore_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("trend");
        QTest::newRow("one") << QList<int>{3} << int(Trend::None);
        // Only the last value and the three before it count: 1 against the average of 1, 2, 3,
        // which is 2. The leading 5 is ignored.
        QTest::newRow("better than three before") << QList<int>{5, 1, 2, 3, 1} << int(Trend::Better); // 2 vs 1
        // The last 2 against 2, 2, 2 is Same. Counting the 5 would have made it Better.
        QTest::newRow("only three before count") << QList<int>{5, 2, 2, 2, 2} << int(Trend::Same);
        // The last 2 against the average 1 of the values before it is Worse.
        QTest::newRow("worse") << QList<int>{1, 1, 2} << int(Trend::Worse);
    }

    void trendAgainstThreeBefore()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, trend);
        // The trend depends only on values, so an otherwise empty GroupStats is enough.
        GroupStats g;
        g.values = values;
        QCOMPARE(int(g.trend()), trend);
    }

    void classFigures()
    {
        ClassData c;
        const QList<GroupStats> groups = classGroups(c.data);
        QStringList titles;
        for (const GroupStats& g : groups)
            titles << c.title(g);
        // Groups follow the exercise order first, then the range, with do 20 before do 100.
        QCOMPARE(titles, (QStringList{QStringLiteral("Sčítání dvou čísel / do 20"),
                                      QStringLiteral("Sčítání dvou čísel / do 100"),
                                      QStringLiteral("Odčítání dvou čísel / do 20"), QStringLiteral("Pexeso / 4 x 4")}));
        const GroupStats& add = groups.at(0);
        // Anna 3, Ben 3 and Čeněk 2 make 8 sessions and 160 problems. Right: 43 + 19 + 18 = 80,
        // which is 50 %. Marks: 7 + 14 + 9 = 30, so the average is 30/8 = 3.75.
        QCOMPARE(add.totals.sessions, 8);
        QCOMPARE(add.totals.problems, 160);
        QCOMPARE(add.totals.right, 80);
        QCOMPARE(percentText(add.totals.shareRight()), QStringLiteral("50 %"));
        QCOMPARE(add.totals.averageMark(), 30.0 / 8);
    }

    // Ben's last three marks in exercise 01 are 5, 5, 4 once his session in
    // another range is put at its date; Čeněk has only two; Anna's last
    // three are 1, 2, 4.
    void whoNeedsHelp()
    {
        ClassData c;
        const QList<HelpNeeded> help = pupilsNeedingHelp(c.data);
        QCOMPARE(help.size(), 1);
        QCOMPARE(c.data.pupils.text(help.at(0).pupil), QStringLiteral("Ben"));
        QCOMPARE(c.data.exercises.text(help.at(0).exercise), Ex01);
        QCOMPARE(help.at(0).lastMarks, (QList<int>{5, 5, 4}));
        // The last date is 7.9., the latest of Ben's do 20 sessions, even though the do 100 line
        // comes later in the log.
        QCOMPARE(help.at(0).lastDate, QDate(2024, 9, 7));
    }

    void shareOverTimeOfOneExercise()
    {
        ClassData c;
        const QList<SharePoint> points =
            shareOverTime(c.data, c.pupil("Anna"), c.data.exercises.find(Ex01));
        // One point per session of Anna in exercise 01, with share = right / problems: 18/20 =
        // 0.9, 15/20 = 0.75, 10/20 = 0.5. The first point is at 5.9. 8:00.
        QCOMPARE(points.size(), 3);
        QCOMPARE(points.at(0).when, at(5, 9, 8, 0));
        QCOMPARE(points.at(0).share, 0.9);
        QCOMPARE(points.at(1).share, 0.75);
        QCOMPARE(points.at(2).share, 0.5);
    }

    // Czech order: "Č" after "C", "ch" after "h", "Ž" last; known exercises by
    // number, unknown titles after them.
    void czechOrder()
    {
        TextSet names;
        for (const char* n : {"Žofie", "Chrudoš", "Hana", "Zdena", "Čeněk", "Cyril", "anna", "Ben"})
            names.add(QString::fromUtf8(n));
        QStringList ordered(names.size());
        for (int id = 0; id < names.size(); ++id)
            ordered[names.rank(id)] = names.text(id);
        QCOMPARE(ordered, (QStringList{QStringLiteral("anna"), QStringLiteral("Ben"), QStringLiteral("Cyril"),
                                       QStringLiteral("Čeněk"), QStringLiteral("Hana"), QStringLiteral("Chrudoš"),
                                       QStringLiteral("Zdena"), QStringLiteral("Žofie")}));

        SessionData data;
        for (const char* t : {"Dělení se zbytkem", "Pexeso", "Sčítání dvou čísel", "Číselná osa"})
            data.exercises.add(QString::fromUtf8(t));
        // Ranks are checked for exercises added in a different order than they rank.
        QCOMPARE(data.exercises.rank(data.exercises.find(QStringLiteral("Sčítání dvou čísel"))), 0);
        QCOMPARE(data.exercises.rank(data.exercises.find(QStringLiteral("Číselná osa"))), 1);
        QCOMPARE(data.exercises.rank(data.exercises.find(QStringLiteral("Pexeso"))), 2);
        QCOMPARE(data.exercises.rank(data.exercises.find(QStringLiteral("Dělení se zbytkem"))), 3);
    }

    void foldsNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folded");
        QTest::newRow("Ž") << QStringLiteral("Žofie") << QStringLiteral("zofie");
        QTest::newRow("all Czech letters") << QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ áčďéěíňóřšťúůýž")
                                           << QStringLiteral("acdeeinorstuuyz acdeeinorstuuyz");
        // Ü loses its mark and Ł stays as ł, while both are lower-cased.
        QTest::newRow("other marks kept apart") << QStringLiteral("Łukasz Müller") << QStringLiteral("łukasz muller");
    }

    void foldsNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, folded);
        QCOMPARE(foldForSearch(name), folded);
    }
};

QTEST_MAIN(TeacherStatsTest)
#include "tst_teacherstats.moc"
