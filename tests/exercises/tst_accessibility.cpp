// The screens as a screen reader and the speech see them, on the real
// screens: every control a pupil can use has a role and a Czech name (a
// table over the catalogue), a problem of every exercise reads as a
// sentence (the sentence rules as a table of their own), the marks read
// "správně" or "špatně" after a check, screens underneath are not exposed,
// and F5 and the speech option say the exact sentences through the speech
// service.
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "controls/Accessibility.h"
#include "exercises/framework/ExerciseScreen.h"
#include "exercises/framework/ProblemSentence.h"
#include "base/ExerciseCatalogue.h"
#include "menus/SelectForm.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Speech.h"
#include "platform/Stage.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/Shared.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

using Kind = SentencePiece::Kind;

// What a screen reader gets for the widget: role and name.
QAccessible::Role roleOf(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->role() : QAccessible::NoRole;
}

QString nameOf(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

// The controls of the screen the pupil can use now, with what the reader
// misses on each ("IKontr: no name"); empty when nothing is missing.
QStringList unnamedControls(Screen* screen)
{
    QStringList missing;
    for (QWidget* w : screen->keyboardOrder()) {
        if (!takesKeyboardFocus(w, screen))
            continue;
        const QAccessible::Role role = roleOf(w);
        if (role != QAccessible::Button && role != QAccessible::EditableText && role != QAccessible::CheckBox)
            missing << QStringLiteral("%1: role %2").arg(w->objectName()).arg(int(role));
        if (nameOf(w).trimmed().isEmpty())
            missing << QStringLiteral("%1: no name").arg(w->objectName());
    }
    return missing;
}

// The first range the exercise offers.
int firstRange(int exercise)
{
    for (int range = 1; range <= RangeCount; ++range) {
        if (rangeOffered(exercise, range))
            return range;
    }
    return 0;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sentence_data();
    void sentence();
    void menusAndTablesAreNamed();
    void everyExerciseIsNamedAndReads_data();
    void everyExerciseIsNamedAndReads();
    void marksReadAfterCheck();
    void coveredScreensAreNotExposed();
    void f5SaysTheProblemInFocus();
    void speechOptionReadsAsTheFocusMoves();
    void speechOptionSaysWhenThereIsNoService();

private:
    ExerciseScreen* openExercise(int exercise, int range);
    Stage& stage() { return m_env.program().stage; }
    ScreenTestEnvironment m_env;
};

void AccessibilityTest::initTestCase()
{
    QVERIFY(m_env.install());
}

void AccessibilityTest::init()
{
    m_env.startTest(3535);
}

void AccessibilityTest::cleanup()
{
    m_env.endTest();
}

ExerciseScreen* AccessibilityTest::openExercise(int exercise, int range)
{
    return qobject_cast<ExerciseScreen*>(test::openExercise(m_env.program(), exercise, range, 1, QStringLiteral("Eva")));
}

// ---- the sentence rules ----------------------------------------------------------

void AccessibilityTest::sentence_data()
{
    QTest::addColumn<QList<SentencePiece>>("pieces");
    QTest::addColumn<QList<QRect>>("bars");
    QTest::addColumn<QString>("expected");
    const auto at = [](int x, int y, int w = 20, int h = 20) { return QRect(x, y, w, h); };
    // Made in another order than they are read.
    QTest::newRow("sum") << QList<SentencePiece>{{at(100, 0), QStringLiteral("="), Kind::Text},
                                                 {at(0, 0), QStringLiteral("9"), Kind::Text},
                                                 {at(130, 0, 40), QString(), Kind::Answer},
                                                 {at(30, 0), QStringLiteral("+"), Kind::Text},
                                                 {at(60, 0), QStringLiteral("6"), Kind::Text}}
                         << QList<QRect>{} << QStringLiteral("9 plus 6 je rovno, odpověď");
    QTest::newRow("missing first, answered")
        << QList<SentencePiece>{{at(0, 0, 40), QStringLiteral("12"), Kind::Answer},
                                {at(50, 0, 60), QStringLiteral("· 3 = 36"), Kind::Text}}
        << QList<QRect>{} << QStringLiteral("odpověď 12, krát 3 je rovno 36");
    QTest::newRow("brackets and division")
        << QList<SentencePiece>{{at(0, 0, 120), QStringLiteral("(20 - 8) : 4 ="), Kind::Text},
                                {at(130, 0), QString(), Kind::Answer}}
        << QList<QRect>{} << QStringLiteral("závorka 20 minus 8 konec závorky děleno 4 je rovno, odpověď");
    QTest::newRow("comparison card")
        << QList<SentencePiece>{{at(0, 0, 50), QStringLiteral("5 + 3"), Kind::Text},
                                {at(60, 0), QStringLiteral("?"), Kind::Sign},
                                {at(90, 0), QStringLiteral("9"), Kind::Text}}
        << QList<QRect>{} << QStringLiteral("5 plus 3, znaménko, 9");
    QTest::newRow("comparison card chosen")
        << QList<SentencePiece>{{at(0, 0, 50), QStringLiteral("5 + 3"), Kind::Text},
                                {at(60, 0), QStringLiteral("<"), Kind::Sign},
                                {at(90, 0), QStringLiteral("9"), Kind::Text}}
        << QList<QRect>{} << QStringLiteral("5 plus 3, znaménko je menší než, 9");
    // 3/4 + 1/4 = box over bar over box.
    QTest::newRow("fractions")
        << QList<SentencePiece>{{at(0, 0), QStringLiteral("3"), Kind::Text},     {at(0, 30), QStringLiteral("4"), Kind::Text},
                                {at(30, 15), QStringLiteral("+"), Kind::Text},   {at(60, 0), QStringLiteral("1"), Kind::Text},
                                {at(60, 30), QStringLiteral("4"), Kind::Text},   {at(90, 15), QStringLiteral("="), Kind::Text},
                                {at(120, 0), QString(), Kind::Answer},           {at(120, 30), QString(), Kind::Answer}}
        << QList<QRect>{QRect(0, 24, 20, 2), QRect(60, 24, 20, 2), QRect(120, 24, 20, 2)}
        << QStringLiteral("tři čtvrtiny plus jedna čtvrtina je rovno, zlomek, čitatel odpověď, jmenovatel odpověď");
    QTest::newRow("two rows") << QList<SentencePiece>{{at(0, 40), QStringLiteral("b"), Kind::Text},
                                                      {at(50, 0), QStringLiteral("a2"), Kind::Text},
                                                      {at(0, 0), QStringLiteral("a1"), Kind::Text}}
                              << QList<QRect>{} << QStringLiteral("a1 a2 b");
}

void AccessibilityTest::sentence()
{
    QFETCH(QList<SentencePiece>, pieces);
    QFETCH(QList<QRect>, bars);
    QFETCH(QString, expected);
    QCOMPARE(problemSentence(pieces, bars), expected);
    QCOMPARE(fractionWords(QStringLiteral("5"), QStringLiteral("8")), QStringLiteral("5 osmin"));
    QCOMPARE(fractionWords(QStringLiteral("2"), QStringLiteral("3")), QStringLiteral("dvě třetiny"));
    QCOMPARE(fractionWords(QStringLiteral("7"), QStringLiteral("13")), QStringLiteral("7 lomeno 13"));
}

// ---- names and roles --------------------------------------------------------------

void AccessibilityTest::menusAndTablesAreNamed()
{
    QCOMPARE(unnamedControls(SelectForm), QStringList());
    QCOMPARE(nameOf(SelectForm->IKonec), QStringLiteral("Konec"));
    SelectForm->ILeftClick(1);
    QCOMPARE(unnamedControls(SelectForm), QStringList());
    QCOMPARE(nameOf(SelectForm->IRight[0]), exerciseTitle(exerciseInSlot(1, 1)));
    QCOMPARE(roleOf(SelectForm->IRight[0]), QAccessible::Button);
    // A plain picture is a picture, not a button.
    QCOMPARE(roleOf(SelectForm->Sample), QAccessible::Graphic);

    QVERIFY(pickExercise(1));
    QCOMPARE(unnamedControls(SetupForm), QStringList());
    QCOMPARE(nameOf(SetupForm->IRange[0]), rangeCaption(1));
    QCOMPARE(nameOf(SetupForm->ICount[1]), QStringLiteral("20 příkladů"));
    QCOMPARE(nameOf(SetupForm->EJmeno), QStringLiteral("Jméno"));

    // The results table: its back button and its rows by their headings.
    auto* form = openExercise(1, 1);
    QVERIFY(form);
    QTest::mouseClick(form->ITabulka, Qt::LeftButton);
    auto* table = qobject_cast<TTabulkaForm*>(stage().topScreen());
    QVERIFY(table);
    QCOMPARE(unnamedControls(table), QStringList());
    if (table->recordCount() > 0)
        QVERIFY(nameOf(table->rowLabel(1, 1)).startsWith(QStringLiteral("Jméno: ")));
}

void AccessibilityTest::everyExerciseIsNamedAndReads_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise = 1; exercise <= ExerciseCount; ++exercise)
        QTest::addRow("%02d", exercise) << exercise;
}

void AccessibilityTest::everyExerciseIsNamedAndReads()
{
    QFETCH(int, exercise);
    const int range = firstRange(exercise);
    QVERIFY(range > 0);
    auto* screen = qobject_cast<Screen*>(test::openExercise(m_env.program(), exercise, range, 1, QStringLiteral("Eva")));
    QVERIFY(screen);
    QCOMPARE(screen->accessibleName(), exerciseTitle(exercise));
    QCOMPARE(unnamedControls(screen), QStringList());
    auto* paged = qobject_cast<ExerciseScreen*>(screen);
    if (!paged)
        return; // the memory game: its cards are named by their faces
    // Every problem of the page reads as a sentence without a bare sign,
    // and its answer controls are named by it.
    for (int k = 1; k <= std::min(paged->ShownCount(), paged->laidOutCount()); ++k) {
        const QString sentence = paged->problemSentence(k);
        QVERIFY2(!sentence.isEmpty(), qPrintable(QString::number(k)));
        for (const QChar sign : {u'+', u'=', u'<', u'>', u'·', u'∙', u':'})
            QVERIFY2(!sentence.contains(sign), qPrintable(sentence));
        const ProblemControls& c = paged->problemControls(k);
        if (!c.answerControls.empty()) {
            QVERIFY2(sentence.contains(QStringLiteral("odpověď")) || sentence.contains(QStringLiteral("znaménko")),
                     qPrintable(sentence));
            QVERIFY(nameOf(c.answerControls.front()->answerWidget()).contains(sentence));
        }
        if (k == 1)
            qInfo("%02d: %s", exercise, qPrintable(sentence));
    }
}

void AccessibilityTest::marksReadAfterCheck()
{
    auto* form = openExercise(1, 1);
    QVERIFY(form);
    const ProblemControls& c = form->problemControls(1);
    QCOMPARE(nameOf(c.mark), QString());
    // Nothing typed: every problem is wrong.
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QCOMPARE(nameOf(c.mark), QStringLiteral("špatně"));
    QCOMPARE(form->accessibleDescription(), QStringLiteral("Správně 0, špatně 10"));
}

void AccessibilityTest::coveredScreensAreNotExposed()
{
    QVERIFY(pickExercise(1));
    // The menu lies under the setup screen: not shown to the reader, nor its controls.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(SelectForm);
    QVERIFY(menu);
    QVERIFY(menu->state().invisible);
    QCOMPARE(menu->childCount(), 0);
    QVERIFY(QAccessible::queryAccessibleInterface(SelectForm->IKonec)->state().invisible);
    QAccessibleInterface* setup = QAccessible::queryAccessibleInterface(SetupForm);
    QVERIFY(!setup->state().invisible);
    QVERIFY(setup->childCount() > 0);
    // Positions and sizes as drawn: the stage here is not scaled.
    QCOMPARE(QAccessible::queryAccessibleInterface(SetupForm->IZpet)->rect().size(), SetupForm->IZpet->size());
}

void AccessibilityTest::f5SaysTheProblemInFocus()
{
    auto* form = openExercise(1, 1);
    QVERIFY(form);
    QWidget* second = form->problemControls(2).answers.front();
    second->setFocus();
    QTest::keyClick(second, Qt::Key_F5);
    QCOMPARE(m_env.fakes().speech.said, QStringList{form->problemSentence(2)});
    // After the check the mark follows the problem.
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    m_env.fakes().speech.said.clear();
    QTest::keyClick(stage().focusWidget(), Qt::Key_F5);
    QCOMPARE(m_env.fakes().speech.said, QStringList{form->problemSentence(1) + QStringLiteral(", špatně")});
}

void AccessibilityTest::speechOptionReadsAsTheFocusMoves()
{
    QVERIFY(pickExercise(1));
    QCheckBox* option = SetupForm->CPredcitat;
    QVERIFY(option);
    option->setChecked(true);
    QVERIFY(speechOn());
    auto* form = openExercise(1, 1);
    QVERIFY(form);
    // The first box took the focus: its problem was read.
    QCOMPARE(m_env.fakes().speech.said, QStringList{form->problemSentence(1)});
    QTest::keyClick(stage().focusWidget(), Qt::Key_Tab);
    QCOMPARE(m_env.fakes().speech.said.last(), form->problemSentence(2));
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QVERIFY(m_env.fakes().speech.said.contains(QStringLiteral("Správně 0, špatně 10")));
}

void AccessibilityTest::speechOptionSaysWhenThereIsNoService()
{
    m_env.fakes().speech.isAvailable = false;
    QVERIFY(pickExercise(1));
    SetupForm->CPredcitat->setChecked(true);
    QVERIFY(!SetupForm->CPredcitat->isChecked());
    QVERIFY(!speechOn());
    QCOMPARE(m_env.fakes().messages.shown.size(), size_t(1));
    QCOMPARE(m_env.fakes().messages.shown.front().text, m_env.fakes().speech.whyUnavailable());
    // The program goes on: the exercise opens.
    QVERIFY(openExercise(1, 1));
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    AccessibilityTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
