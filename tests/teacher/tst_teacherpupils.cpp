// One pupil however the name was typed: a table of spellings and the pupil
// each becomes, the name a pupil is shown under, and joins and partings of
// the register on the pupils of a log.
#include "TeacherFixtures.h"
#include "teacher/LogParser.h"
#include "teacher/register/PupilNames.h"
#include "teacher/register/Register.h"
#include "teacher/register/SessionScope.h"

#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

// Every record uses this one exercise, so the pupil's name is the only thing that differs between
// records.
const QString Ex01 = QStringLiteral("Sčítání dvou čísel");

// Sessions of each spelling, in this order.
SessionData logOf(const QList<std::pair<QString, int>>& spellings)
{
    QStringList lines;
    // The first record gets the day argument 1 + 1 % 28 = 2, and each later record gets the next
    // day, wrapping after 28 records. scope() relies on this: Anna's first three sessions fall on
    // 2–4 September 2024.
    int day = 1;
    // Records come out in the order the spellings are listed, with as many records for each
    // spelling as its count says.
    for (const auto& [name, sessions] : spellings) {
        for (int i = 0; i < sessions; ++i)
            lines += markedRecord(name, Ex01, QStringLiteral("do 20"), 18, 2, QStringLiteral("1"),
                                  at(1 + (day++ % 28), 9, 8, 0));
    }
    SessionData data;
    // Turns the lines into log bytes and lets LogParser fill data, so the tests see the names
    // exactly as the parser stores them.
    LogParser(data).parse(logBytes(lines));
    return data;
}

// Lists the shown names in the order index.ordered() gives. The tests expect, for example, Jan
// Novák, then Zofka Novakova, then Žofie Nováková.
QStringList namesOf(const PupilIndex& index)
{
    QStringList out;
    for (int p : index.ordered())
        out << index.name(p);
    return out;
}

} // namespace

class TeacherPupilsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a typed name with its expected key. The key is in lower case, has all
    // diacritics removed (including ones typed as combining marks), and has every kind of
    // whitespace dropped (tab and no-break space included). Hyphens and dots stay in the key.
    void spellings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::newRow("as written") << QStringLiteral("Žofie Nováková") << QStringLiteral("zofienovakova");
        QTest::newRow("small letters") << QStringLiteral("žofie nováková") << QStringLiteral("zofienovakova");
        QTest::newRow("capitals") << QStringLiteral("ŽOFIE NOVÁKOVÁ") << QStringLiteral("zofienovakova");
        QTest::newRow("no diacritics") << QStringLiteral("Zofie Novakova") << QStringLiteral("zofienovakova");
        QTest::newRow("double space") << QStringLiteral("Žofie  Nováková") << QStringLiteral("zofienovakova");
        QTest::newRow("trailing space") << QStringLiteral("Žofie Nováková ") << QStringLiteral("zofienovakova");
        QTest::newRow("leading space") << QStringLiteral(" Žofie Nováková") << QStringLiteral("zofienovakova");
        QTest::newRow("no space") << QStringLiteral("ŽofieNováková") << QStringLiteral("zofienovakova");
        QTest::newRow("tab") << QStringLiteral("Žofie\tNováková") << QStringLiteral("zofienovakova");
        QTest::newRow("no-break space") << QStringLiteral("Žofie\u00A0Nováková") << QStringLiteral("zofienovakova");
        QTest::newRow("decomposed letters") << QStringLiteral("Z\u030Cofie Nova\u0301kova\u0301")
                                            << QStringLiteral("zofienovakova");
        QTest::newRow("ů and ě") << QStringLiteral("Růžena Dvořáčková-Pěnkavová")
                                << QStringLiteral("ruzenadvorackova-penkavova");
        // Folding never merges names whose letters differ: Zofka and Zofie keep separate keys.
        QTest::newRow("another name") << QStringLiteral("Zofka Novakova") << QStringLiteral("zofkanovakova");
        QTest::newRow("initial with dot") << QStringLiteral("Žofie N.") << QStringLiteral("zofien.");
        // A name of spaces only gives an empty key.
        QTest::newRow("spaces only") << QStringLiteral("   ") << QString();
    }
    void spellings()
    {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QCOMPARE(pupilKey(typed), key);
    }

    // The seven spellings of one girl are one pupil, shown as typed most
    // often; another girl stays apart.
    void oneGirlNotSeven()
    {
        // Seven spellings with 2+5+3+1+1+1+1 = 14 sessions all fold to one key. Anna keeps a key
        // of her own.
        const SessionData data = logOf({{QStringLiteral("žofie nováková"), 2},
                                        {QStringLiteral("Žofie Nováková"), 5},
                                        {QStringLiteral("Zofie Novakova"), 3},
                                        {QStringLiteral("Žofie  Nováková"), 1},
                                        {QStringLiteral("ŽOFIE NOVÁKOVÁ"), 1},
                                        {QStringLiteral("zofie novakova"), 1},
                                        {QStringLiteral("Žofie Nováková "), 1},
                                        {QStringLiteral("Anna Malá"), 2}});
        const Register reg;
        const PupilIndex index(data, reg);
        QCOMPARE(index.size(), 2);
        QCOMPARE(namesOf(index), (QStringList{QStringLiteral("Anna Malá"), QStringLiteral("Žofie Nováková")}));
        const int zofie = index.find(QStringLiteral("zofie novakova"));
        // The shown name is the spelling with the most sessions, here the one typed five times.
        QCOMPARE(index.name(zofie), QStringLiteral("Žofie Nováková"));
        QCOMPARE(index.sessions(zofie), 14);
        QCOMPARE(index.spellings(zofie).size(), 6); // "Žofie Nováková " is the log's "Žofie Nováková"
    }

    // On a tie of sessions the spelling typed with care wins.
    void tieGoesToCarefulSpelling()
    {
        // preferredSpelling returns the position of the winning spelling. On a tie, the spelling
        // with diacritics and capitals wins. In the second case, diacritics outweigh capitals: the
        // lower-case "žofie nováková" beats "Zofie Novakova".
        QCOMPARE(preferredSpelling({QStringLiteral("zofie novakova"), QStringLiteral("Žofie Nováková")}, {2, 2}), 1);
        QCOMPARE(preferredSpelling({QStringLiteral("Zofie Novakova"), QStringLiteral("žofie nováková")}, {1, 1}), 1);
        // More sessions beat careful typing: 3 against 2 keeps the plain spelling at position 0.
        QCOMPARE(preferredSpelling({QStringLiteral("zofie novakova"), QStringLiteral("Žofie Nováková")}, {3, 2}), 0);
    }

    void joinAndPart()
    {
        const SessionData data = logOf({{QStringLiteral("Žofie Nováková"), 3},
                                        {QStringLiteral("Zofka Novakova"), 1},
                                        {QStringLiteral("Žofka"), 1},
                                        {QStringLiteral("Jan Novák"), 1}});
        Register reg;
        // join and the other Register changes return an empty string on success and a message
        // otherwise. The names may be given in any spelling that folds to the same key.
        QVERIFY(reg.join(QStringLiteral("zofka novakova"), QStringLiteral("Žofie Nováková")).isEmpty());
        // Joining to a name that is already in a group extends that group instead of starting a
        // new one, so only one join exists afterwards.
        QVERIFY(reg.join(QStringLiteral("Žofka"), QStringLiteral("Zofka Novakova")).isEmpty());
        // Refused because both names already belong to the same group.
        QVERIFY(!reg.join(QStringLiteral("Žofka"), QStringLiteral("zofie novakova")).isEmpty()); // one already
        QCOMPARE(reg.joins().size(), 1);
        PupilIndex index(data, reg);
        QCOMPARE(namesOf(index), (QStringList{QStringLiteral("Jan Novák"), QStringLiteral("Žofie Nováková")}));
        // Any spelling in the group finds the whole group: 3 + 1 + 1 = 5 sessions.
        QCOMPARE(index.sessions(index.find(QStringLiteral("Žofka"))), 5);

        // A class names the pupil by the name that is then parted off: the
        // rest of the group stays in the class under another name.
        QVERIFY(reg.addClass(QStringLiteral("3.A")).isEmpty());
        QVERIFY(reg.putPupils(QStringLiteral("3.A"), {QStringLiteral("Zofka Novakova")}).isEmpty());
        // A pupil can be parted by any spelling whose key matches. Parting "Jan Novák" is refused
        // because he belongs to no join.
        QVERIFY(reg.part(QStringLiteral("ZOFKA NOVAKOVA")).isEmpty());
        QVERIFY(!reg.part(QStringLiteral("Jan Novák")).isEmpty());
        // The index is built from the register at construction, so it is built again to see the
        // parting.
        index = PupilIndex(data, reg);
        QCOMPARE(namesOf(index), (QStringList{QStringLiteral("Jan Novák"), QStringLiteral("Zofka Novakova"),
                                              QStringLiteral("Žofie Nováková")}));
        // Once Zofka is parted, the group left holds Žofie's 3 sessions and Žofka's 1, which makes
        // 4.
        QCOMPARE(index.sessions(index.find(QStringLiteral("Žofka"))), 4);
        // Before the parting, the class entry "Zofka Novakova" stood for the whole group.
        // Afterwards, 3.A counts both the parted Zofka and the rest of the group, shown as Žofie
        // Nováková, which gives 2 pupils.
        QCOMPARE(pupilsOf(index, reg, 0).size(), 2);
    }

    void classes()
    {
        Register reg;
        QVERIFY(reg.addClass(QStringLiteral("3.A")).isEmpty());
        // The name is stored with its surrounding spaces trimmed. The duplicate check below also
        // ignores case and inner spaces, so "3. a" is refused as a copy of 3.A.
        QVERIFY(reg.addClass(QStringLiteral(" 4.B ")).isEmpty());
        QCOMPARE(reg.addClass(QStringLiteral("3. a")), QStringLiteral("Třída „3.A“ už v rejstříku je."));
        QVERIFY(!reg.addClass(QString()).isEmpty());
        // A name that is empty or 41 characters long is refused.
        QVERIFY(!reg.addClass(QString(41, QLatin1Char('x'))).isEmpty());
        QCOMPARE(reg.classes().at(1).name, QStringLiteral("4.B"));
        QVERIFY(reg.putPupils(QStringLiteral("3.A"), {QStringLiteral("Anna"), QStringLiteral("Ben")}).isEmpty());
        // One class at a time: Ben moves.
        QVERIFY(reg.putPupils(QStringLiteral("4.b"), {QStringLiteral("ben")}).isEmpty());
        QCOMPARE(reg.classes().at(0).pupils, QStringList{QStringLiteral("Anna")});
        // classOf gives the position in classes(), or -1 when the pupil is in no current class.
        QCOMPARE(reg.classOf(QStringLiteral("BEN")), 1);
        // A new school year: 3.A becomes 4.A; 4.B ends and keeps its pupils.
        QVERIFY(reg.renameClass(QStringLiteral("3.A"), QStringLiteral("4.A")).isEmpty());
        // Renaming onto a name another class already has is refused.
        QVERIFY(!reg.renameClass(QStringLiteral("4.A"), QStringLiteral("4.B")).isEmpty());
        QVERIFY(reg.endClass(QStringLiteral("4.B")).isEmpty());
        // Once 4.B is ended, Ben no longer counts as being in any class, and no pupils can be put
        // into the ended class.
        QCOMPARE(reg.classOf(QStringLiteral("Ben")), -1);
        QVERIFY(!reg.putPupils(QStringLiteral("4.B"), {QStringLiteral("Anna")}).isEmpty());
        QVERIFY(reg.putPupils(QStringLiteral("4.A"), {QStringLiteral("Ben")}).isEmpty());
        // The ended class keeps its list exactly as typed, "ben", even after Ben is put into 4.A.
        QCOMPARE(reg.classes().at(1).pupils, QStringList{QStringLiteral("ben")}); // history kept
        // Taking an ended class up again while its pupil sits elsewhere.
        QVERIFY(!reg.endClass(QStringLiteral("4.B"), false).isEmpty());
        // takePupils removes Anna from 4.A, which still sits first because renaming keeps a
        // class's position.
        QVERIFY(reg.takePupils(QStringLiteral("4.A"), {QStringLiteral("Anna")}).isEmpty());
        QCOMPARE(reg.classes().at(0).pupils, QStringList{QStringLiteral("Ben")});
        QVERIFY(reg.removeClass(QStringLiteral("4.B")).isEmpty());
        QCOMPARE(reg.classes().size(), 1);
    }

    // A class and a period pick records; pupils are the folded ones, and
    // every pupil of the class is there, even one with no session then.
    void scope()
    {
        // There are 3 + 1 + 2 + 1 = 7 records. "anna " folds into Anna, so there are three pupils.
        const SessionData data = logOf({{QStringLiteral("Anna"), 3}, {QStringLiteral("anna "), 1},
                                        {QStringLiteral("Ben"), 2}, {QStringLiteral("Cyril"), 1}});
        Register reg;
        reg.addClass(QStringLiteral("3.A"));
        reg.putPupils(QStringLiteral("3.A"), {QStringLiteral("ANNA"), QStringLiteral("Cyril")});
        const PupilIndex index(data, reg);
        Scope scope;
        // A default Scope keeps every record and every pupil.
        SessionData all = scopedData(data, index, reg, scope);
        QCOMPARE(all.records.size(), 7);
        QCOMPARE(all.pupils.size(), 3);
        scope.schoolClass = 0;
        // Class 0 is 3.A. "ANNA" in the register matches Anna's key, so her 4 records and Cyril's
        // 1 make 5.
        SessionData a = scopedData(data, index, reg, scope);
        QCOMPARE(a.records.size(), 5);
        // The pupil keeps the name typed most often in the log, "Anna", rather than the register's
        // "ANNA".
        QCOMPARE(a.pupilName(a.records.first()), QStringLiteral("Anna"));
        scope.span = {QDate(2024, 9, 2), QDate(2024, 9, 4)}; // Anna's first three sessions
        a = scopedData(data, index, reg, scope);
        QCOMPARE(a.records.size(), 3);
        // Cyril's only session comes after 4 September, so no record of his is left, yet he is
        // still listed as a pupil of the class.
        QCOMPARE(a.pupils.size(), 2); // Cyril without a session then
        // NoClass picks the pupils who are in no class, which here is Ben alone.
        scope.schoolClass = Scope::NoClass;
        scope.span = {};
        const SessionData none = scopedData(data, index, reg, scope);
        QCOMPARE(none.pupils.size(), 1);
        QCOMPARE(none.pupils.text(0), QStringLiteral("Ben"));
    }
};

QTEST_GUILESS_MAIN(TeacherPupilsTest)
#include "tst_teacherpupils.moc"
