// The screens of exercises 07, 08 and 14 on the real program: whole
// sessions from the main menu to the results table in every range, answered
// from the problems with some wrong and some left at "?"; the sign card's
// cycle; cards (and 08's boxes) usable after the check without changing the
// verdict; pages of ten that hide the second column; 08's first set with
// slkoliko.Bmp; and printing from the setup screen, which creates no card.
#include "../printing/InstallPrintLibraries.h"
#include "DataPack.h"
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "exercises/ex07/Main07.h"
#include "exercises/ex08/Main08.h"
#include "exercises/ex14/Main14.h"
#include "exercises/framework/Random.h"
#include "base/Signs.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "base/Locale.h"
#include "base/TextFile.h"
#include "results/Grading.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "shell/LongLivedScreens.h"
#include "common/Shared.h"

#include <QFile>
#include <QPointer>
#include <QtTest>
#include <memory>

using namespace numlab;
using namespace numlab::test;
using comparison::Sign;

namespace {

// Picture paths that shows() compares against the mark images after a check: OkPicture marks a
// problem judged right and KoPicture one judged wrong, as cardsStayUsableAfterCheck expects for
// problems 1 and 2.
const QString OkPicture = QStringLiteral("\\Bitmap\\Mat\\ok.bmp");
const QString KoPicture = QStringLiteral("\\Bitmap\\Mat\\ko.bmp");
const QString QuestionCard = QStringLiteral("\\Bitmap\\Mat\\slotaz.bmp");
const QString FirstSetCard = QStringLiteral("\\Bitmap\\Mat\\slkoliko.Bmp");

// What the pupil is to answer for problem k of the page: the sign, and for
// exercise 08 the difference.
struct Answer {
    // The difference stays empty for exercises 07 and 14, where rightAnswer leaves it at its
    // default.
    Sign sign = Sign::None;
    QString difference;
};

// Picks the concrete screen with qobject_cast and reads problem k (counted from 1) from its
// Problems list. Exercise 07 also needs the session's NumberRange to decide the sign, 08 adds the
// difference written by floatToText, and 14 turns its stored correctSign text into a Sign. The
// last branch uses the cast unchecked, so the screen must be one of the three forms.
Answer rightAnswer(const comparison::ComparisonScreen* screen, int k)
{
    const size_t i = size_t(k - 1);
    if (const auto* f = qobject_cast<const ex07::TMainForm07*>(screen))
        return {ex07::rightSign(session().NumberRange, f->Problems().at(i)), {}};
    if (const auto* f = qobject_cast<const ex08::TMainForm08*>(screen)) {
        const ex08::Problem& p = f->Problems().at(i);
        return {ex08::rightSign(p), floatToText(ex08::rightDifference(p))};
    }
    const auto* f = qobject_cast<const ex14::TMainForm14*>(screen);
    return {comparison::signFromText(f->Problems().at(i).correctSign), {}};
}

// Same dispatch as rightAnswer; the two sides are used to check the text of the place's two
// labels.
comparison::Sides sidesOf(const comparison::ComparisonScreen* screen, int k)
{
    const size_t i = size_t(k - 1);
    if (const auto* f = qobject_cast<const ex07::TMainForm07*>(screen))
        return f->Problems().at(i).texts;
    if (const auto* f = qobject_cast<const ex08::TMainForm08*>(screen))
        return f->Problems().at(i).texts;
    return qobject_cast<const ex14::TMainForm14*>(screen)->Problems().at(i).texts;
}

// Presses the card until it shows the sign: "=" one press, "<" two, ">"
// three (from no sign).
void pressTo(TMujZnamImage* card, Sign sign)
{
    // Compares the card's index with the Sign's integer value, so this relies on Sign's values
    // matching the card's SignIndex numbering.
    while (card->SignIndex() != int(sign))
        QTest::mouseClick(card, Qt::LeftButton);
}

Sign otherSign(Sign sign)
{
    // Every sign except Less becomes Less, so a right Equal also gets a wrong sign.
    return sign == Sign::Less ? Sign::Greater : Sign::Less;
}

} // namespace

// Each test function runs inside the environment's startTest/endTest pair and reaches the screens
// either through the main menu or, in printModeCreatesNoCards, by building them directly.
class ComparisonScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void wholeSession_data();
    void wholeSession();
    void cardCyclesThroughSigns();
    void cardsStayUsableAfterCheck_data();
    void cardsStayUsableAfterCheck();
    void printFromSetup_data();
    void printFromSetup();
    void printModeCreatesNoCards();

private:
    // Goes through the main menu with the given exercise, range and k. The result is null when the
    // opened screen is not a comparison screen, so callers QVERIFY it.
    comparison::ComparisonScreen* open(int exercise, int range, int k);

    // Installed once in initTestCase, then started and ended around each test function.
    ScreenTestEnvironment m_env;
};

void ComparisonScreensTest::initTestCase()
{
    QVERIFY(m_env.install());
    // The print libraries go into the installed data directory so the printing tests can write
    // their PDF.
    QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
}

void ComparisonScreensTest::init()
{
    // Every test function starts the environment with the same argument.
    m_env.startTest(20070814);
}

void ComparisonScreensTest::cleanup()
{
    m_env.endTest();
}

comparison::ComparisonScreen* ComparisonScreensTest::open(int exercise, int range, int k)
{
    return qobject_cast<comparison::ComparisonScreen*>(
        openExercise(m_env.program(), exercise, range, k, QStringLiteral("Eva")));
}

// k counts tens of problems: run.right plus run.wrong must equal 10 × k. pages lists the count
// shown on each page, e.g. k = 3 gives 30 problems, paged 20 and 10 in 07 and 14 but 10, 10, 10 in
// 08. Exercise 14 is tested on ranges 3 to 6, the others on 2 to 5.
void ComparisonScreensTest::wholeSession_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("pages");
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("07 range %d, 30", range) << 7 << range << 3 << QList<int>{20, 10};
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("08 range %d, 30", range) << 8 << range << 3 << QList<int>{10, 10, 10};
    for (int range = 3; range <= 6; ++range)
        QTest::addRow("14 range %d, 10", range) << 14 << range << 1 << QList<int>{10};
    QTest::addRow("14 range 6, 30") << 14 << 6 << 3 << QList<int>{20, 10};
}

// The callback runs once per page. Its checks collect text in problems rather than using QVERIFY,
// and everything is reported after runWholeSession returns.
void ComparisonScreensTest::wholeSession()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, k);
    QFETCH(QList<int>, pages);
    const QString name = QStringLiteral("Šárka Dvořáková");
    // Kept so recordedSession can compare the results table before and after the session.
    const QStringList rowsBefore = resultsRows(exercise, range);
    int expectedRight = 0;
    QStringList problems;
    const SessionRun run = runWholeSession(m_env.program(), exercise, range, k, name, [&](ExerciseScreen* s, int page) {
        auto* screen = qobject_cast<comparison::ComparisonScreen*>(s);
        if (!screen) {
            problems << QStringLiteral("not a comparison screen");
            return;
        }
        // 10 or 20, the number of problems this page actually shows.
        const int shown = screen->ShownCount();
        // 07 and 14 always lay out twenty places and hide the unused ones, while 08 lays out ten.
        const bool twentyPlaces = exercise != 8;
        // The page's places: a page of ten hides the second column and its
        // paper; exercise 08 shows both papers always.
        if (screen->laidOutCount() != (twentyPlaces ? 20 : 10))
            problems << QStringLiteral("places %1").arg(screen->laidOutCount());
        // The first paper must always be visible. The second is visible in 08, or on a page of
        // twenty.
        if (screen->Priklad1->isVisible() != true ||
            screen->Priklad2->isVisible() != (exercise == 8 || shown == 20))
            problems << QStringLiteral("papers on page %1").arg(page);
        // Goes over every laid-out place, hidden ones included, so places past shown are checked
        // to be hidden.
        for (int p = 1; p <= screen->laidOutCount(); ++p) {
            const ProblemControls& c = screen->problemControls(p);
            TMujZnamImage* card = c.signs.front();
            if (card->isVisible() != (p <= shown) || c.labels[0]->isVisible() != (p <= shown))
                problems << QStringLiteral("place %1 visible on a page of %2").arg(p).arg(shown);
            if (p > shown)
                continue;
            // Only the first page of 08 starts with FirstSetCard; every other fresh page shows the
            // question card.
            const QString expectedCard = exercise == 8 && page == 1 ? FirstSetCard : QuestionCard;
            // A fresh card must take clicks and report "?" as its chosen sign.
            if (!card->isEnabled() || !shows(card, expectedCard) || screen->ChosenSigns(p) != QLatin1String("?"))
                problems << QStringLiteral("card %1 on page %2").arg(p).arg(page);
            const comparison::Sides sides = sidesOf(screen, p);
            if (c.labels[0]->text() != signs::shownOperation(sides.left) ||
                c.labels[1]->text() != signs::shownOperation(sides.right))
                problems << QStringLiteral("labels of %1").arg(p);
        }
        // Answer: problem 3 left at "?", problems 2 and 7 with a wrong sign,
        // in 08 problem 5 with a wrong difference where the sides differ.
        for (int p = 1; p <= shown; ++p) {
            // Left at "?", so it is never added to expectedRight.
            if (p == 3)
                continue;
            const Answer a = rightAnswer(screen, p);
            // Places 2 and 7 exist on every page, because shown is at least ten.
            const bool wrongSign = p == 2 || p == 7;
            pressTo(screen->problemControls(p).signs.front(), wrongSign ? otherSign(a.sign) : a.sign);
            bool right = !wrongSign;
            // 08 has a difference box to fill only where the sides differ; for "=" the sign alone
            // decides.
            if (exercise == 8 && a.sign != Sign::Equal) {
                TMujEdit* box = screen->problemControls(p).answers.front();
                const bool wrongDifference = p == 5;
                // Appending "1" to the right difference text gives a different number, e.g. "3"
                // becomes "31".
                QTest::keyClicks(box, wrongDifference ? a.difference + QStringLiteral("1") : a.difference);
                right = right && !wrongDifference;
            }
            // Adds 0 or 1. A page of ten in 07 gives 7 (places 3, 2 and 7 lost), a page of twenty
            // gives 17; in 08 place 5 is also lost when its sides differ.
            expectedRight += right;
        }
        // To look at: NUMLAB_SCREENS_DIR=<dir> saves each answered page.
        if (const QString dir = qEnvironmentVariable("NUMLAB_SCREENS_DIR"); !dir.isEmpty())
            screen->grab().save(QStringLiteral("%1/MainForm%2-%3-%4.png").arg(dir).arg(exercise, 2, 10, QLatin1Char('0')).arg(range).arg(page));
    });
    // A non-empty failure means runWholeSession could not finish the session.
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    QVERIFY(run.ended);
    // The pages seen must match the expected paging exactly, in order.
    QCOMPARE(run.shownCounts, pages);
    QCOMPARE(run.right, expectedRight);
    // The unanswered problem counts as wrong, so every problem is in one of the two counts.
    QCOMPARE(run.right + run.wrong, 10 * k);
    // An empty result is the pass; any other text is what recordedSession found different in the
    // results table.
    QCOMPARE(recordedSession(exercise, range, name, run, rowsBefore), QString());
    // No message box may appear anywhere in the session.
    QVERIFY(m_env.fakes().messages.shown.empty());
}

void ComparisonScreensTest::cardCyclesThroughSigns()
{
    // Exercise 07, range 2, two tens of problems.
    comparison::ComparisonScreen* screen = open(7, 2, 2);
    QVERIFY(screen);
    TMujZnamImage* card = screen->problemControls(1).signs.front();
    // From "?", the fourth press wraps back to "=", so the card cycles through three signs and
    // never returns to "?".
    const QStringList signs = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("=")};
    const QStringList pictures = {QStringLiteral("slrovno"), QStringLiteral("slmensi"), QStringLiteral("slvetsi"),
                                  QStringLiteral("slrovno")};
    // Taken after opening, so only sounds from the presses are counted.
    const size_t soundsBefore = m_env.fakes().sound.played.size();
    for (int press = 0; press < 4; ++press) {
        QTest::mouseClick(card, Qt::LeftButton);
        QCOMPARE(screen->ChosenSigns(1), signs[press]);
        QVERIFY(shows(card, QStringLiteral("\\Bitmap\\Mat\\%1.bmp").arg(pictures[press])));
    }
    // The cards are silent.
    QCOMPARE(m_env.fakes().sound.played.size(), soundsBefore);
    // Two quick presses are two presses.
    QTest::mouseClick(card, Qt::LeftButton);
    QTest::mouseClick(card, Qt::LeftButton);
    // After four presses the card showed "=", and two more presses step it to "<" and then ">".
    QCOMPARE(screen->ChosenSigns(1), QStringLiteral(">"));
    // A new set: every card back to the question mark.
    QTest::mouseClick(screen->INove, Qt::LeftButton);
    QCOMPARE(screen->ChosenSigns(1), QStringLiteral("?"));
    QVERIFY(shows(card, QuestionCard));
}

void ComparisonScreensTest::cardsStayUsableAfterCheck_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::newRow("07") << 7 << 3;
    QTest::newRow("08") << 8 << 2;
    QTest::newRow("14") << 14 << 4;
}

// Only problem 1 is answered, and with k = 1 the page has ten problems, so the check gives 1 right
// and 9 wrong.
void ComparisonScreensTest::cardsStayUsableAfterCheck()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    comparison::ComparisonScreen* screen = open(exercise, range, 1);
    QVERIFY(screen);
    const Answer a = rightAnswer(screen, 1);
    pressTo(screen->problemControls(1).signs.front(), a.sign);
    if (exercise == 8)
        QTest::keyClicks(screen->problemControls(1).answers.front(), a.difference);
    // IKontr runs the check, which should leave the page Marked.
    QTest::mouseClick(screen->IKontr, Qt::LeftButton);
    QCOMPARE(screen->state(), PageState::Marked);
    QCOMPARE(screen->RightCount(), 1);
    QVERIFY(shows(screen->problemControls(1).mark, OkPicture));
    // Problem 2 was never answered, so it gets the wrong mark.
    QVERIFY(shows(screen->problemControls(2).mark, KoPicture));
    // Still clickable (and in 08 the box still takes typing); the verdict
    // stays.
    TMujZnamImage* card = screen->problemControls(1).signs.front();
    QVERIFY(card->isEnabled());
    QTest::mouseClick(card, Qt::LeftButton);
    // One press moves the card off the right sign, yet the counts below must stay as the check
    // left them.
    QVERIFY(screen->ChosenSigns(1) != comparison::signText(a.sign));
    if (exercise == 8) {
        TMujEdit* box = screen->problemControls(2).answers.front();
        QVERIFY(box->isEnabled());
        QTest::keyClicks(box, QStringLiteral("7"));
        // Problem 2's box was empty, so after typing it holds exactly "7".
        QCOMPARE(box->text(), QStringLiteral("7"));
    }
    QCOMPARE(screen->RightCount(), 1);
    QCOMPARE(screen->WrongCount(), 9);
    QVERIFY(shows(screen->problemControls(1).mark, OkPicture));
}

// The same ranges per exercise as wholeSession.
void ComparisonScreensTest::printFromSetup_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    for (int range = 2; range <= 5; ++range) {
        QTest::addRow("07 range %d", range) << 7 << range;
        QTest::addRow("08 range %d", range) << 8 << range;
    }
    for (int range = 3; range <= 6; ++range)
        QTest::addRow("14 range %d", range) << 14 << range;
}

void ComparisonScreensTest::printFromSetup()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    const QString pdf = m_env.installation().root() + QStringLiteral("/worksheet.pdf");
    // Removed first so that the existence check proves this print wrote it.
    QFile::remove(pdf);
    // Printing is expected to write to the path in this variable; the file is checked afterwards.
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    const QString name = QStringLiteral("Žofie Šťastná");
    // k = 2, so the worksheet should have twenty problems.
    QVERIFY(chooseOnSetup(exercise, range, 2, name));
    const QStringList rows = resultsRows(exercise, range);
    QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
    QVERIFY(m_env.fakes().messages.shown.empty());
    // The setup form stays on top: printing opens no exercise screen.
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    // Runs deferred deletions so that any screen created for printing and scheduled for deletion
    // is gone before the search below.
    flushDeletes();
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
    // Printing must not add a row to the results table.
    QCOMPARE(resultsRows(exercise, range), rows);
    QVERIFY(QFile::exists(pdf));
    // "-raw" keeps the text in stream order, and "-" sends it to standard output.
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(name), qPrintable(text.left(300)));
    QVERIFY(text.contains(rangeCaption(range)));
    // With k = 2 the numbering reaches "20." and never "21.".
    QVERIFY(text.contains(QStringLiteral("20.")) && !text.contains(QStringLiteral("21.")));
}

// Builds each screen directly with PrintMode set in the session, instead of going through the
// setup form.
void ComparisonScreensTest::printModeCreatesNoCards()
{
    const QString pdf = m_env.installation().root() + QStringLiteral("/worksheet.pdf");
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    for (const int exercise : {7, 8, 14}) {
        QFile::remove(pdf);
        session().ExerciseNumber = exercise;
        // Exercise 14's lowest tested range is 3, like in the data functions.
        session().NumberRange = exercise == 14 ? 3 : 2;
        session().ProblemCount = 50;
        session().PupilName = QStringLiteral("Eva");
        session().PrintMode = true;
        std::unique_ptr<comparison::ComparisonScreen> screen;
        if (exercise == 7)
            screen = std::make_unique<ex07::TMainForm07>();
        else if (exercise == 8)
            screen = std::make_unique<ex08::TMainForm08>();
        else
            screen = std::make_unique<ex14::TMainForm14>();
        // In print mode FormCreate must write the PDF and mark the screen as closing, without
        // laying out any place or card.
        screen->FormCreate();
        QVERIFY(screen->isClosing());
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(screen->laidOutCount(), 0);
        QVERIFY(screen->findChildren<TMujZnamImage*>().isEmpty());
        // Reset so later tests get normal screens.
        session().PrintMode = false;
        // The unique_ptr gives up ownership and the screen is handed to deleteLater. flushDeletes
        // then runs the deletion before the next exercise.
        screen.release()->deleteLater();
        flushDeletes();
    }
}

int main(int argc, char** argv)
{
    // The program's own application object is built before qExec, so the tests run under it.
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    ComparisonScreensTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_comparison_screens.moc"
