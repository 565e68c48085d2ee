// The whole program by keyboard, on the real screens: the focus order per
// screen (a table of screen, keys and the control then focused), Enter and
// Esc per screen, the sign cards and the memory cards by keys, the focus
// ring (shown only once a key was used, hidden by a mouse press, drawn
// around the focused control) and a whole session of exercise 01 from the
// main menu to its results table by keys alone.
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "controls/KeyboardNavigation.h"
#include "exercises/ex15/Main15.h"
#include "exercises/framework/ExerciseScreen.h"
#include "base/ExerciseCatalogue.h"
#include "menus/HelpForm.h"
#include "menus/SelectForm.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Stage.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/Shared.h"

#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

// The control that has the stage's focus (the top screen when none does).
QWidget* focused(Stage& stage)
{
    QWidget* f = stage.focusWidget();
    return f ? f : stage.topScreen();
}

// Presses the keys, each to the control that has the focus then: "Tab",
// "Backtab", "Enter", "Ctrl+Enter", "Esc", "Space", "Left", "Right", "Up",
// "Down", or a character to type.
void press(Stage& stage, const QString& keys)
{
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QWidget* target = focused(stage);
        QVERIFY(target);
        static const QHash<QString, Qt::Key> named = {
            {QStringLiteral("Tab"), Qt::Key_Tab},     {QStringLiteral("Backtab"), Qt::Key_Backtab},
            {QStringLiteral("Enter"), Qt::Key_Return}, {QStringLiteral("Esc"), Qt::Key_Escape},
            {QStringLiteral("Space"), Qt::Key_Space}, {QStringLiteral("Left"), Qt::Key_Left},
            {QStringLiteral("Right"), Qt::Key_Right}, {QStringLiteral("Up"), Qt::Key_Up},
            {QStringLiteral("Down"), Qt::Key_Down},
        };
        if (key == QLatin1String("Ctrl+Enter"))
            QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
        else if (named.contains(key))
            QTest::keyClick(target, named.value(key));
        else
            QTest::keyClicks(target, key);
        QCoreApplication::processEvents();
    }
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void arrowNeighbour_data();
    void arrowNeighbour();
    void focusOrder_data();
    void focusOrder();
    void escGoesBackOneScreen_data();
    void escGoesBackOneScreen();
    void enterOnSetupContinues();
    void enterInLastBoxChecksThenContinues();
    void signCardsTakeTypedSigns();
    void memoryCardsByArrowsAndEnter();
    void ringOnlyAfterAKey();
    void wholeSessionByKeysAlone();

private:
    // The screen named: "menu", "setup" (exercise 01), "setup15", "ex01"
    // (range 1, 10 problems), "ex07", "ex15" (3 x 3), "table", "help".
    QWidget* open(const QString& screen);
    Stage& stage() { return m_env.program().stage; }

    ScreenTestEnvironment m_env;
};

void KeyboardTest::initTestCase()
{
    QVERIFY(m_env.install());
}

void KeyboardTest::init()
{
    m_env.startTest(35);
}

void KeyboardTest::cleanup()
{
    if (KeyboardNavigation* navigation = KeyboardNavigation::instance())
        navigation->setFocusVisible(false);
    m_env.endTest();
}

QWidget* KeyboardTest::open(const QString& screen)
{
    if (screen == QLatin1String("menu"))
        return SelectForm;
    if (screen == QLatin1String("setup"))
        return pickExercise(1) ? SetupForm : nullptr;
    if (screen == QLatin1String("setup15"))
        return pickExercise(MemoryGameExercise) ? SetupForm : nullptr;
    if (screen == QLatin1String("ex01"))
        return openExercise(m_env.program(), 1, 1, 1, QStringLiteral("Eva"));
    if (screen == QLatin1String("ex07"))
        return openExercise(m_env.program(), 7, 2, 1, QStringLiteral("Eva"));
    if (screen == QLatin1String("ex15"))
        return openExercise(m_env.program(), MemoryGameExercise, 3, 1, QStringLiteral("Eva"));
    if (screen == QLatin1String("table")) {
        QWidget* exercise = openExercise(m_env.program(), 1, 1, 1, QStringLiteral("Eva"));
        if (!exercise)
            return nullptr;
        QTest::mouseClick(static_cast<ExerciseScreen*>(exercise)->ITabulka, Qt::LeftButton);
        return stage().topScreen();
    }
    if (screen == QLatin1String("help")) {
        openHelp(QStringLiteral("autori.bmp"));
        return HelpForm;
    }
    return nullptr;
}

// ---- the arrows' geometry -----------------------------------------------------

void KeyboardTest::arrowNeighbour_data()
{
    QTest::addColumn<QRect>("from");
    QTest::addColumn<QList<QRect>>("candidates");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expected");
    const QList<QRect> grid = {QRect(0, 0, 50, 50), QRect(60, 0, 50, 50), QRect(0, 60, 50, 50), QRect(60, 60, 50, 50)};
    QTest::newRow("right in a row") << grid[0] << grid << int(ArrowDirection::Right) << 1;
    QTest::newRow("down in a column") << grid[0] << grid << int(ArrowDirection::Down) << 2;
    QTest::newRow("left of the first: none") << grid[0] << grid << int(ArrowDirection::Left) << -1;
    QTest::newRow("up from below") << grid[3] << grid << int(ArrowDirection::Up) << 1;
    // Straight ahead beats nearer but aside.
    QTest::newRow("straight ahead first")
        << QRect(0, 0, 40, 40) << QList<QRect>{QRect(50, 70, 40, 40), QRect(150, 0, 40, 40)}
        << int(ArrowDirection::Right) << 1;
}

void KeyboardTest::arrowNeighbour()
{
    QFETCH(QRect, from);
    QFETCH(QList<QRect>, candidates);
    QFETCH(int, direction);
    QFETCH(int, expected);
    QCOMPARE(numlab::arrowNeighbour(from, candidates, ArrowDirection(direction)), expected);
}

// ---- focus order ----------------------------------------------------------------

void KeyboardTest::focusOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus"); // the focused control's objectName

    QTest::newRow("menu: first Tab shows the first category") << "menu" << "Tab" << "ILeft1";
    QTest::newRow("menu: Tab Tab") << "menu" << "Tab Tab" << "ILeft2";
    QTest::newRow("menu: Shift+Tab wraps to the credits") << "menu" << "Backtab Backtab" << "IZorbeta";
    QTest::newRow("menu: Down in the categories") << "menu" << "Down Down Down" << "ILeft3";
    QTest::newRow("menu: a category leads to its first exercise") << "menu" << "Tab Tab Enter" << "IRight1";
    QTest::newRow("menu: Down among the exercises") << "menu" << "Tab Tab Enter Down" << "IRight2";
    QTest::newRow("menu: Left back to the categories") << "menu" << "Tab Enter Down Left" << "ILeft2";
    QTest::newRow("menu: Right to the exercise beside") << "menu" << "Tab Enter Left Right" << "IRight2";
    QTest::newRow("setup: the name first") << "setup" << "" << "EJmeno";
    QTest::newRow("setup: then the ranges") << "setup" << "Tab" << "IDo20";
    QTest::newRow("setup: then the counts") << "setup" << "Tab Tab Tab Tab Tab Tab Tab" << "I10";
    QTest::newRow("setup: back before the name") << "setup" << "Backtab" << "IZpet";
    QTest::newRow("setup: a chosen range passes the focus on") << "setup" << "Tab Enter" << "IDo100";
    QTest::newRow("setup: Down to the count below") << "setup" << "Backtab Tab Tab Tab Tab Tab Tab Tab Tab Down"
                                                    << "I40";
    QTest::newRow("exercise: the first box first") << "ex01" << "" << "AnswerEdits1";
    QTest::newRow("exercise: Tab walks the boxes") << "ex01" << "Tab Tab" << "AnswerEdits3";
    QTest::newRow("exercise: Down from a box") << "ex01" << "Down" << "AnswerEdits2";
    QTest::newRow("exercise: the check after the boxes") << "ex01"
                                                        << "Backtab Backtab Backtab Backtab Backtab Backtab" << "IKontr";
    QTest::newRow("exercise: the titles last") << "ex01" << "Backtab" << "TT";
    QTest::newRow("comparison: the first sign card") << "ex07" << "Tab" << "SignImages1";
    QTest::newRow("comparison: the next card") << "ex07" << "Tab Tab" << "SignImages2";
    QTest::newRow("memory game: the first card") << "ex15" << "Tab" << "Card1";
    QTest::newRow("memory game: right in the row") << "ex15" << "Tab Right" << "Card4";
    QTest::newRow("memory game: down in the column") << "ex15" << "Tab Down" << "Card2";
    QTest::newRow("memory game: Tab goes row by row") << "ex15" << "Tab Tab" << "Card4";
    QTest::newRow("table: back") << "table" << "Tab" << "IZpet";
}

void KeyboardTest::focusOrder()
{
    QFETCH(QString, screen);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QWidget* shown = open(screen);
    QVERIFY(shown);
    QCOMPARE(stage().topScreen(), shown);
    press(stage(), keys);
    QWidget* f = focused(stage());
    QVERIFY(f);
    QCOMPARE(f->objectName(), focus);
    QVERIFY(shown->isAncestorOf(f));
}

// ---- Enter and Esc ----------------------------------------------------------------

void KeyboardTest::escGoesBackOneScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("then"); // the top screen afterwards; "question": the closing question
    QTest::newRow("menu") << "menu" << "question";
    QTest::newRow("setup") << "setup" << "SelectForm";
    QTest::newRow("exercise") << "ex01" << "SetupForm";
    QTest::newRow("memory game") << "ex15" << "SetupForm";
    QTest::newRow("results table") << "table" << "MainForm01";
    QTest::newRow("help") << "help" << "SelectForm";
}

void KeyboardTest::escGoesBackOneScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, then);
    QVERIFY(open(screen));
    m_env.fakes().messages.answers = {MessageAnswer::No};
    press(stage(), QStringLiteral("Esc"));
    flushDeletes();
    if (then == QLatin1String("question")) {
        QCOMPARE(m_env.fakes().messages.shown.size(), size_t(1));
        QCOMPARE(m_env.fakes().messages.shown.front().text, QStringLiteral("Opravdu chcete ukončit tento program?"));
        QCOMPARE(stage().topScreen(), SelectForm);
        return;
    }
    QVERIFY(m_env.fakes().messages.shown.empty());
    QVERIFY(stage().topScreen());
    QCOMPARE(stage().topScreen()->objectName(), then);
}

void KeyboardTest::enterOnSetupContinues()
{
    QVERIFY(open(QStringLiteral("setup")));
    // Without range and count Enter in the name box does nothing.
    press(stage(), QStringLiteral("Eva Enter"));
    QCOMPARE(stage().topScreen(), SetupForm);
    // Range and count by keys, back to the name, Enter: the exercise.
    press(stage(), QStringLiteral("Tab Enter"));
    QCOMPARE(session().NumberRange, 1);
    QTest::mouseClick(SetupForm->ICount[0], Qt::LeftButton);
    SetupForm->EJmeno->setFocus();
    press(stage(), QStringLiteral("Enter"));
    QVERIFY(stage().topScreen());
    QCOMPARE(stage().topScreen()->objectName(), QStringLiteral("MainForm01"));
}

void KeyboardTest::enterInLastBoxChecksThenContinues()
{
    auto* form = qobject_cast<ExerciseScreen*>(open(QStringLiteral("ex01")));
    QVERIFY(form);
    // Enter in a box that is not the last goes to the next box.
    press(stage(), QStringLiteral("Enter"));
    QCOMPARE(focused(stage())->objectName(), QStringLiteral("AnswerEdits2"));
    QCOMPARE(form->state(), PageState::Answering);
    // Ctrl+Enter anywhere is the check; continue takes the focus.
    press(stage(), QStringLiteral("Ctrl+Enter"));
    QCOMPARE(form->state(), PageState::Marked);
    QCOMPARE(focused(stage()), form->IPokracuj);
    // Enter on continue: the session (one page) ends with its table.
    QPointer<ExerciseScreen> guard(form);
    press(stage(), QStringLiteral("Enter"));
    flushDeletes();
    QVERIFY(!guard);
    QCOMPARE(stage().topScreen(), resultsTableScreenFor(1));
}

void KeyboardTest::signCardsTakeTypedSigns()
{
    auto* form = qobject_cast<ExerciseScreen*>(open(QStringLiteral("ex07")));
    QVERIFY(form);
    TMujZnamImage* card = form->problemControls(1).signs.front();
    press(stage(), QStringLiteral("Tab"));
    QCOMPARE(focused(stage()), card);
    press(stage(), QStringLiteral("<"));
    QCOMPARE(card->chosenSign(), QStringLiteral("<"));
    press(stage(), QStringLiteral(">"));
    QCOMPARE(card->chosenSign(), QStringLiteral(">"));
    press(stage(), QStringLiteral("="));
    QCOMPARE(card->chosenSign(), QStringLiteral("="));
    // Space advances as a press does.
    press(stage(), QStringLiteral("Space"));
    QCOMPARE(card->chosenSign(), QStringLiteral("<"));
    // Another character changes nothing.
    press(stage(), QStringLiteral("x"));
    QCOMPARE(card->chosenSign(), QStringLiteral("<"));
}

void KeyboardTest::memoryCardsByArrowsAndEnter()
{
    auto* form = qobject_cast<ex15::TMainForm15*>(open(QStringLiteral("ex15")));
    QVERIFY(form);
    press(stage(), QStringLiteral("Tab Enter"));
    QCOMPARE(form->card(1)->state(), ex15::CardState::Up);
    press(stage(), QStringLiteral("Right Enter"));
    QCOMPARE(form->card(4)->state() == ex15::CardState::Up || form->card(4)->state() == ex15::CardState::Removed ||
                 form->card(1)->state() == ex15::CardState::Down,
             true);
}

void KeyboardTest::ringOnlyAfterAKey()
{
    QVERIFY(open(QStringLiteral("menu")));
    KeyboardNavigation* navigation = KeyboardNavigation::instance();
    QVERIFY(navigation);
    QVERIFY(!navigation->focusVisible());
    QVERIFY(!navigation->ring() || !navigation->ring()->isVisible());
    press(stage(), QStringLiteral("Tab Tab"));
    QVERIFY(navigation->focusVisible());
    QWidget* ring = navigation->ring();
    QVERIFY(ring && ring->isVisible());
    QCOMPARE(ring->parentWidget(), SelectForm);
    QCOMPARE(ring->geometry(), SelectForm->ILeft[1]->geometry().adjusted(-5, -5, 5, 5));
    // It lets the pointer through and takes no focus.
    QVERIFY(ring->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(ring->focusPolicy(), Qt::NoFocus);
    // A mouse press hides it; the mouse moves no focus.
    QTest::mouseClick(SelectForm, Qt::LeftButton, {}, Neutral);
    QVERIFY(!navigation->focusVisible());
    QVERIFY(!ring->isVisible());
    QTest::mouseClick(SelectForm->ILeft[3], Qt::LeftButton);
    QCOMPARE(focused(stage()), SelectForm->ILeft[1]);
    QVERIFY(!ring->isVisible());
}

void KeyboardTest::wholeSessionByKeysAlone()
{
    const QStringList rowsBefore = resultsRows(1, 1);
    // Category 1 holds exercise 01 in its first slot.
    QCOMPARE(exerciseInSlot(1, 1), 1);
    press(stage(), QStringLiteral("Tab Enter Enter"));
    QCOMPARE(stage().topScreen(), SetupForm);
    // The name, range "do 20", ten problems, back to the name, Enter.
    press(stage(), QStringLiteral("Eva Tab Enter"));
    QCOMPARE(session().NumberRange, 1);
    // The chosen range passed the focus to the next one; on to "10".
    press(stage(), QStringLiteral("Tab Tab Tab Tab Tab"));
    QCOMPARE(focused(stage()), SetupForm->ICount[0]);
    press(stage(), QStringLiteral("Enter"));
    QCOMPARE(session().ProblemCount, 10);
    // Back over the ranges (the chosen ones are skipped) to the name.
    press(stage(), QStringLiteral("Backtab Backtab Backtab Backtab Backtab Backtab"));
    QCOMPARE(focused(stage()), SetupForm->EJmeno);
    press(stage(), QStringLiteral("Enter"));
    auto* form = qobject_cast<ExerciseScreen*>(stage().topScreen());
    QVERIFY(form);
    // Every box left empty (all wrong), Enter through the boxes to the check.
    for (int k = 0; k < 10; ++k)
        press(stage(), QStringLiteral("Enter"));
    QCOMPARE(form->state(), PageState::Marked);
    press(stage(), QStringLiteral("Enter"));
    flushDeletes();
    QCOMPARE(stage().topScreen(), resultsTableScreenFor(1));
    SessionRun run;
    run.shownCounts = {10};
    run.problemCount = 10;
    run.right = 0;
    run.wrong = 10;
    run.ended = true;
    QCOMPARE(recordedSession(1, 1, QStringLiteral("Eva"), run, rowsBefore), QString());
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    KeyboardTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboard.moc"
