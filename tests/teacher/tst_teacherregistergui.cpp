// The register in the teacher's window on the offscreen platform: names of
// one pupil folded on every page, a class made and filled from the pupils
// not yet in a class, two names joined, the window's class and period
// filtering the pages, another computer's change seen, and a pupil's two
// periods side by side.
#include "TeacherFixtures.h"
#include "TestSupport.h"
#include "teacher/gui/ClassPage.h"
#include "teacher/gui/ClassesPage.h"
#include "teacher/gui/PupilPage.h"
#include "teacher/gui/SessionModel.h"
#include "teacher/gui/SessionsPage.h"
#include "teacher/gui/TeacherData.h"
#include "teacher/gui/TeacherWindow.h"
#include "teacher/register/RegisterFile.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::test;

namespace {

const PageEntry Pages[] = {
    {QStringLiteral("Všechna sezení"), createSessionsPage},
    {QStringLiteral("Žák"), createPupilPage},
    {QStringLiteral("Třída"), createClassPage},
    {QStringLiteral("Třídy a jména"), createClassesPage},
};

const QString Ex01 = QStringLiteral("Sčítání dvou čísel");

// Every session has 20 problems, with 3 × mark wrong and the rest right. For example, mark 4 gives
// 8 right and 12 wrong, and mark 1 gives 17 right and 3 wrong. The time is always 9:00, so dates
// alone order the sessions.
QStringList record(const char* pupil, int mark, const QDate& date)
{
    return markedRecord(QString::fromUtf8(pupil), Ex01, QStringLiteral("do 20"), 20 - 3 * mark, 3 * mark,
                        QString::number(mark), QDateTime(date, QTime(9, 0)));
}

// Žofie typed her name three ways and once as "Zofka Novakova"; Anna and
// Ben once each. Two sessions of Žofie fall in the first half-year
// 2024/25, two in the second.
QByteArray schoolLog()
{
    // Sorted by date, the sessions run: 1.10.2024 Žofie (mark 4), 31.1.2025 žofie (3), 3.2. Anna
    // (1), 4.2. Zofie (2), 1.3. Zofka (1), 2.3. Ben (5). The checks below use these row positions.
    return logBytes(record("Žofie Nováková", 4, QDate(2024, 10, 1)) + record("žofie nováková", 3, QDate(2025, 1, 31)) +
                    record("Anna", 1, QDate(2025, 2, 3)) + record("Zofie  Novakova ", 2, QDate(2025, 2, 4)) +
                    record("Zofka Novakova", 1, QDate(2025, 3, 1)) + record("Ben", 5, QDate(2025, 3, 2)));
}

// Looks a control up by its object name. qFatal stops the whole run at once instead of letting a
// renamed control fail later through a null pointer.
template <class T>
T* child(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Matches names against the Qt::UserRole data, not the shown text. The selection is cleared first,
// so afterwards exactly the listed names are selected.
void pick(QListWidget* list, const QStringList& names)
{
    list->clearSelection();
    for (int row = 0; row < list->count(); ++row) {
        if (names.contains(list->item(row)->data(Qt::UserRole).toString()))
            list->item(row)->setSelected(true);
    }
}

// Returns the Qt::UserRole values in row order, so a comparison against it checks the order as
// well as the contents.
QStringList shown(QListWidget* list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->data(Qt::UserRole).toString();
    return out;
}

} // namespace

class TeacherRegisterGuiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void classesJoinsAndScope()
    {
        Installation inst;
        const QString folder = inst.resultsDir();
        QDir().mkpath(folder);
        // The log must be in the results folder before openFolder reads it.
        inst.writeFile(folder + QStringLiteral("/Vysledky.dat"), schoolLog());

        TeacherData data;
        TeacherWindow window(data, Pages);
        window.openFolder(folder);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Every spelling shows the name typed most often.
        auto* table = child<QTableView>(window, "sessionsTable");
        // With an ascending date sort, row 1 is the 31.1. session and row 3 is the 4.2. session,
        // both spelt differently from the shown name. Row 4, the Zofka session, keeps its own name
        // until the join below.
        table->sortByColumn(SessionModel::Date, Qt::AscendingOrder);
        QCOMPARE(table->model()->index(1, SessionModel::Pupil).data().toString(), QStringLiteral("Žofie Nováková"));
        QCOMPARE(table->model()->index(3, SessionModel::Pupil).data().toString(), QStringLiteral("Žofie Nováková"));
        QCOMPARE(table->model()->index(4, SessionModel::Pupil).data().toString(), QStringLiteral("Zofka Novakova"));

        // A class made and filled with two pupils at once.
        auto* pages = child<QTabWidget>(window, "pages");
        // Tab 3 is the fourth entry of Pages, the classes-and-names page.
        pages->setCurrentIndex(3);
        auto* unassigned = child<QListWidget>(window, "unassigned");
        // Zofka Novakova is still a separate pupil here, so four names are unassigned. Czech order
        // puts Z before Ž.
        QCOMPARE(shown(unassigned), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben"),
                                                 QStringLiteral("Zofka Novakova"), QStringLiteral("Žofie Nováková")}));
        child<QLineEdit>(window, "className")->setText(QStringLiteral("3.A"));
        QTest::mouseClick(child<QPushButton>(window, "addClass"), Qt::LeftButton);
        QCOMPARE(child<QListWidget>(window, "classList")->count(), 1);
        // Both pupils are selected together, so a single putIn click moves both into 3.A.
        pick(unassigned, {QStringLiteral("Anna"), QStringLiteral("Žofie Nováková")});
        QTest::mouseClick(child<QPushButton>(window, "putIn"), Qt::LeftButton);
        QCOMPARE(shown(child<QListWidget>(window, "classPupils")),
                 (QStringList{QStringLiteral("Anna"), QStringLiteral("Žofie Nováková")}));
        QCOMPARE(shown(unassigned), (QStringList{QStringLiteral("Ben"), QStringLiteral("Zofka Novakova")}));

        // Zofka joined into Žofie: one pupil, in the class, in the file.
        auto* all = child<QListWidget>(window, "allPupils");
        pick(all, {QStringLiteral("Žofie Nováková"), QStringLiteral("Zofka Novakova")});
        QTest::mouseClick(child<QPushButton>(window, "joinNames"), Qt::LeftButton);
        // After the join only one entry is left for Žofie. Zofka's sessions now belong to a pupil
        // already in 3.A, so Ben is the only pupil left without a class.
        QCOMPARE(shown(all), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Žofie Nováková")}));
        QCOMPARE(shown(unassigned), QStringList{QStringLiteral("Ben")});
        // Reads the register straight from disk, to show that the join and the class were saved
        // and not only shown. An unreadable file yields an empty byte array, so the size checks
        // then fail.
        const RegisterRead file = parseRegister([&] {
            QFile f(registerFile(folder));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }());
        QCOMPARE(file.reg.joins().size(), 1);
        QCOMPARE(file.reg.classes().size(), 1);
        QVERIFY(child<QLabel>(window, "registerMessage")->text().contains(QStringLiteral("jeden žák")));

        // The window's class: the sessions page and the pupil's page show
        // 3.A only.
        auto* scopeClass = child<QComboBox>(window, "scopeClass");
        scopeClass->setCurrentIndex(scopeClass->findText(QStringLiteral("3.A")));
        pages->setCurrentIndex(0);
        // With the class scope set to 3.A, Ben's session drops out: Anna's one session plus
        // Žofie's four make 5 rows. Row 4 under the kept date sort is the 1.3. session, which was
        // typed as Zofka and now shows Žofie's name.
        QCOMPARE(table->model()->rowCount(), 5);
        QCOMPARE(table->model()->index(4, SessionModel::Pupil).data().toString(), QStringLiteral("Žofie Nováková"));
        pages->setCurrentIndex(1);
        auto* pupil = child<QComboBox>(window, "pupilChoice");
        // Only Anna and Žofie are in 3.A.
        QCOMPARE(pupil->count(), 2);
        // The lower-case spelling of the joined name still finds Žofie, and her summary counts all
        // four sessions.
        QVERIFY(qobject_cast<PupilPage*>(pages->currentWidget())->showPupil(QStringLiteral("zofka novakova")));
        QVERIFY(child<QLabel>(window, "pupilSummary")->text().contains(QStringLiteral("Sezení: <b>4</b>")));

        // Two half-years side by side: 4 and 3, then 2 and 1.
        auto* first = child<QComboBox>(window, "compareFirst");
        auto* second = child<QComboBox>(window, "compareSecond");
        // The first period holds marks 4 and 3 (average 3,5), the second holds 2 and 1 (average
        // 1,5). Column 7 holds their difference, 1,5 − 3,5 = −2,0, written with a minus sign and a
        // decimal comma. Both sets of dates are set before each combo is switched to vlastní.
        child<QDateEdit>(window, "compareFirstFrom")->setDate(QDate(2024, 9, 1));
        child<QDateEdit>(window, "compareFirstTo")->setDate(QDate(2025, 1, 31));
        first->setCurrentIndex(first->findText(QStringLiteral("vlastní")));
        child<QDateEdit>(window, "compareSecondFrom")->setDate(QDate(2025, 2, 1));
        child<QDateEdit>(window, "compareSecondTo")->setDate(QDate(2025, 8, 31));
        second->setCurrentIndex(second->findText(QStringLiteral("vlastní")));
        auto* compare = child<QTableView>(window, "pupilCompare");
        QCOMPARE(compare->model()->rowCount(), 1);
        QCOMPARE(compare->model()->index(0, 3).data().toString(), QStringLiteral("3,5"));
        QCOMPARE(compare->model()->index(0, 5).data().toString(), QStringLiteral("1,5"));
        QCOMPARE(compare->model()->index(0, 7).data().toString(), QStringLiteral("−2,0"));

        // The window's period: February 2025 only.
        child<QDateEdit>(window, "scopePeriodFrom")->setDate(QDate(2025, 2, 1));
        child<QDateEdit>(window, "scopePeriodTo")->setDate(QDate(2025, 2, 28));
        auto* period = child<QComboBox>(window, "scopePeriod");
        period->setCurrentIndex(period->findText(QStringLiteral("vlastní")));
        pages->setCurrentIndex(0);
        // February with class 3.A leaves Anna on 3.2. and Žofie on 4.2., so 2 rows; Ben's 2.3.
        // session is outside both the class and the period.
        QCOMPARE(table->model()->rowCount(), 2);
        pages->setCurrentIndex(2);
        QVERIFY(child<QLabel>(window, "classTitle")->text().contains(QStringLiteral("Třída 3.A")));
        // The first group row of the class page reads 2 in column 2, in line with the two February
        // sessions of 3.A.
        QCOMPARE(child<QTableView>(window, "classGroups")->model()->index(0, 2).data().toString(), QStringLiteral("2"));

        // Another computer adds a class: seen within a few seconds.
        RegisterStore other;
        other.setFolder(folder);
        QCOMPARE(other.change([](Register& r) { return r.addClass(QStringLiteral("4.B")); }), QString());
        // Polls for up to 3000 ms until the window lists 4.B. The next check requires the reload
        // to keep 3.A selected.
        QTRY_COMPARE_WITH_TIMEOUT(scopeClass->findText(QStringLiteral("4.B")) >= 0, true, 3000);
        QCOMPARE(scopeClass->currentText(), QStringLiteral("3.A"));
    }
};

QTEST_MAIN(TeacherRegisterGuiTest)
#include "tst_teacherregistergui.moc"
