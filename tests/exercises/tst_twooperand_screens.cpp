// The screens of exercises 01, 02, 04 and 05 on the real screens: from the main
// menu through every page of a round to the results table and the session
// log, in every range each exercise offers; the numbers, signs and answer
// boxes on their slotLayout (exercise 05's reversed forms and its range 4
// layout), the marks, the scratch pads of the fraction range, and the print
// path through the real print library. Then, for each of the four, what
// every exercise screen does: an empty check, new set, the continue
// animation, back (also during it), answers that are no number, help and
// the table, the pointer over the buttons, and a print that fails or finds
// no library. What exercise 01 alone shows is in tst_main01.
#include "../printing/InstallPrintLibraries.h"
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "Tables.h"
#include "TwoOperandAnswers.h"
#include "exercises/Exercises.h"
#include "exercises/ex01/Main01.h"
#include "exercises/ex02/Main02.h"
#include "exercises/ex04/Main04.h"
#include "exercises/ex05/Main05.h"
#include "exercises/framework/Random.h"
#include "base/Signs.h"
#include "base/ExerciseCatalogue.h"
#include "menus/SelectForm.h"
#include "controls/Pictures.h"
#include "printing/PrintLibrary.h"
#include "platform/Cursors.h"
#include "menus/HelpForm.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "base/Locale.h"
#include "platform/Stage.h"
#include "base/TextFile.h"
#include "results/Grading.h"
#include "results/SessionLog.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "shell/LongLivedScreens.h"
#include "common/Shared.h"

#include <QFile>
#include <QPointer>
#include <QtTest>
#include <cmath>
#include <memory>
#include <numeric>

using namespace numlab;
using namespace numlab::test;

namespace {

// A problem of any of the four screens, as the tests look at it.
struct Shown {
    // Index of the problem's missing slot, 0 to 2: it picks the label the answer box covers and,
    // outside the fraction range, the number rightAnswer computes through missingNumber.
    int slot = 2;
    twooperand::Record record{};
    // The operand and result texts: all four are used in the fraction range, only the first three
    // otherwise.
    std::array<QString, 4> labels;
};

// Copies each problem's missing slot, record and labels in the order of Problems(), so entry k-1
// belongs to problem k on the screen, as every caller indexes it.
template <typename Screen>
std::vector<Shown> shownOf(const Screen* form)
{
    std::vector<Shown> out;
    for (const auto& p : form->Problems())
        out.push_back(Shown{p.missingSlot(), p.record, p.labels});
    return out;
}

// Tries the four screen classes in turn; for any other screen, or null, it returns an empty
// vector, and callers that then index problems[k-1] would read past its end.
std::vector<Shown> problemsOn(ExerciseScreen* screen)
{
    if (auto* f = qobject_cast<ex01::TMainForm01*>(screen))
        return shownOf(f);
    if (auto* f = qobject_cast<ex02::TMainForm02*>(screen))
        return shownOf(f);
    if (auto* f = qobject_cast<ex04::TMainForm04*>(screen))
        return shownOf(f);
    if (auto* f = qobject_cast<ex05::TMainForm05*>(screen))
        return shownOf(f);
    return {};
}

// Every number other than 1, 2 and 4 falls through to exercise 05; for example 3 would give ex05's
// info.
const ExerciseInfo& infoOf(int exercise)
{
    switch (exercise) {
    case 1: return ex01::info();
    case 2: return ex02::info();
    case 4: return ex04::info();
    default: return ex05::info();
    }
}

// Falls through to ":" for any number other than 1, 2 and 4, like infoOf.
QString signOf(int exercise)
{
    switch (exercise) {
    case 1: return QStringLiteral("+");
    case 2: return QString(signs::Minus);
    case 4: return QString(signs::Times);
    default: return QStringLiteral(":");
    }
}

// What the pupil types for a right answer.
QStringList rightAnswer(int exercise, const Shown& p, bool fractions)
{
    // The fraction range has two boxes per problem, so the answer is two texts: numerator and
    // denominator of the result in lowest terms.
    if (fractions) {
        const LowestTerms f = fractionResult(exercise, p.record);
        return {QString::number(f.numerator), QString::number(f.denominator)};
    }
    // Rounding to nine decimals drops floating noise before the text is made: 0.30000000000000004
    // times 1e9 rounds to 300000000, which gives back 0.3.
    const double v = missingNumber(exercise, p.record, p.slot);
    return {floatToText(std::nearbyint(v * 1e9) / 1e9)};
}

QStringList wrongAnswer(int exercise, const Shown& p, bool fractions)
{
    const QStringList right = rightAnswer(exercise, p, fractions);
    // Adding 1 to the numerator of a fraction in lowest terms always changes its value, since the
    // denominator stays the same; 3/4 becomes 4/4.
    if (fractions)
        return {QString::number(right[0].toLongLong() + 1), right[1]};
    // Outside fractions the value is just one more than the right one: "7" becomes "8".
    return {floatToText(textToFloat(right[0]) + 1)};
}

// The mark pictures that a checked problem shows, right and wrong.
const QString OkPicture = QStringLiteral("\\Bitmap\\Mat\\ok.bmp");
const QString KoPicture = QStringLiteral("\\Bitmap\\Mat\\ko.bmp");

// k counts problems from 1, and i picks the box: 0, or 1 for the denominator in the fraction
// range; at() throws for a box that does not exist.
TMujEdit* box(const ExerciseScreen* form, int k, int i = 0)
{
    return form->problemControls(k).answers.at(size_t(i));
}

// Types the answers of the page: right ones except for the problems in
// `wrong` (a wrong number) and `empty` (nothing typed).
void answerPage(ExerciseScreen* form, int exercise, const QList<int>& wrong = {}, const QList<int>& empty = {})
{
    // The fraction range is number range 6, read from the session, so the session must still be
    // the one the screen was opened with.
    const bool fractions = session().NumberRange == 6;
    const std::vector<Shown> problems = problemsOn(form);
    // Only the shown problems get answers; problems holds exactly ShownCount entries, indexed k-1.
    for (int k = 1; k <= form->ShownCount(); ++k) {
        if (empty.contains(k))
            continue;
        const Shown& p = problems[size_t(k - 1)];
        const QStringList texts = wrong.contains(k) ? wrongAnswer(exercise, p, fractions) : rightAnswer(exercise, p, fractions);
        for (int i = 0; i < texts.size(); ++i)
            QTest::keyClicks(box(form, k, i), texts[i]);
    }
}

// Counts the played sounds whose path ends in name, ignoring case; each match adds the bool's 1.
int playedCount(const RecordingSoundPlayer& sound, const QString& name)
{
    int n = 0;
    for (const QString& p : sound.played)
        n += p.endsWith(name, Qt::CaseInsensitive);
    return n;
}

// One row per exercise of the family.
void familyRows()
{
    // Rows are named "01", "02", "04" and "05", one per screen of the family.
    QTest::addColumn<int>("exercise");
    for (int exercise : {1, 2, 4, 5})
        QTest::addRow("%02d", exercise) << exercise;
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around every test function and data row,
// so each row starts from the environment's fresh test state.
class TwoOperandScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void wholeRound_data();
    void wholeRound();
    void divisorZeroIsWrong();
    void printWritesWorksheet_data();
    void printWritesWorksheet();

    // Each family-wide test takes its exercise column from familyRows.
    void emptyCheckMarksEverythingWrong_data() { familyRows(); }
    void emptyCheckMarksEverythingWrong();
    void newSetBeforeCheckMarksNothing_data() { familyRows(); }
    void newSetBeforeCheckMarksNothing();
    void checkAnimatesContinue_data() { familyRows(); }
    void checkAnimatesContinue();
    void backAfterLastCheckRecordsNothing_data() { familyRows(); }
    void backAfterLastCheckRecordsNothing();
    void backDuringContinueAnimation_data() { familyRows(); }
    void backDuringContinueAnimation();
    void answersThatAreNoNumberAreWrong_data();
    void answersThatAreNoNumberAreWrong();
    void titleOpensHelp_data() { familyRows(); }
    void titleOpensHelp();
    void hoverConvention_data() { familyRows(); }
    void hoverConvention();
    void printerFailureClosesScreen_data() { familyRows(); }
    void printerFailureClosesScreen();
    void printWithoutLibraryReturnsToSetup_data() { familyRows(); }
    void printWithoutLibraryReturnsToSetup();

private:
    // With print false the screen is opened through the shared helper; with print true the choices
    // are made on the setup screen and its print button is pressed instead.
    ExerciseScreen* openExercise(int exercise, int range, int k, const QString& name, bool print = false);
    QString resultsFile(int exercise, int range) const
    {
        // The results file of one exercise and range, under ResultsDir, joined with a backslash.
        return ResultsDir + QLatin1Char('\\') + infoOf(exercise).resultsFile(range);
    }
    // The session log shared by all exercises; tests that record nothing expect it to have no
    // lines.
    QStringList sessionLogLines() const { return readTextLines(ResultsDir + QStringLiteral("\\Vysledky.dat")); }

    ScreenTestEnvironment m_env;
};

void TwoOperandScreensTest::initTestCase()
{
    // Installed once for all tests; the print libraries go into the data directory so the print
    // tests run through the real library.
    QVERIFY(m_env.install());
    QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
}

void TwoOperandScreensTest::init()
{
    m_env.startTest(20010405);
}

void TwoOperandScreensTest::cleanup()
{
    // Undoes what startTest set up, so no screen or fake state leaks into the next test.
    m_env.endTest();
}

ExerciseScreen* TwoOperandScreensTest::openExercise(int exercise, int range, int k, const QString& name, bool print)
{
    // Returns null when setup fails or when the top screen is no exercise screen; after a print
    // the setup screen is on top, so print callers expect null.
    if (!print)
        return qobject_cast<ExerciseScreen*>(test::openExercise(m_env.program(), exercise, range, k, name));
    if (!chooseOnSetup(exercise, range, k, name))
        return nullptr;
    QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
    return qobject_cast<ExerciseScreen*>(m_env.program().stage.topScreen());
}

void TwoOperandScreensTest::wholeRound_data()
{
    // One row for each range that each of the four exercises offers.
    addOfferedRangeRows({1, 2, 4, 5});
}

void TwoOperandScreensTest::wholeRound()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    // Range 6 is the fraction range, with two boxes per problem and its scratch pads.
    const bool fractions = range == 6;
    const QString name = QStringLiteral("Šárka Dvořáková");
    // The rows before the round, so recordedSession can judge just the rows this round adds.
    const QStringList rowsBefore = resultsRows(exercise, range);
    // Only exercise 05 has a layout of its own per range; the other three use the default
    // SlotLayout.
    const twooperand::SlotLayout slotLayout = exercise == 5 ? ex05::slotLayout(range) : twooperand::SlotLayout{};
    // On every page two answers wrong on purpose and one left empty.
    const QList<int> wrongOnes = {2, 7};
    // Problem page+2 is left empty: 3 on page 1, 4 on page 2, and on page 5 of the fraction range
    // problem 7, which is also in wrongOnes; it is then left empty and marked wrong just once.
    const auto emptyOn = [](int page) { return page + 2; };

    // Runs on every page before the check: page 1 also checks what stays fixed for the round, then
    // every page checks layout and types the answers.
    const auto answer = [&](ExerciseScreen* form, int page) {
        if (page == 1) {
            QCOMPARE(form->objectName(), QStringLiteral("MainForm0%1").arg(exercise));
            QCOMPARE(form->RangeTitle, rangeCaption(range));
            QVERIFY(shows(form->T, QStringLiteral("\\Bitmap\\Mat\\t_0%1.bmp").arg(exercise)));
            QVERIFY(shows(form->TT, infoOf(exercise).subtitleBitmap(range)));
            QVERIFY(shows(form->Priklad1, fractions ? QStringLiteral("\\Bitmap\\Mat\\01zl.bmp")
                                                    : QStringLiteral("\\Bitmap\\Mat\\01obyc.bmp")));
            // The table form already points at this exercise and range's results file, before any
            // check.
            QCOMPARE(Tabulka1Form->TableFileName, resultsFile(exercise, range));
            // The scratch pads in the fraction range only.
            QCOMPARE(form->Stitek->isVisible(), fractions);
            QCOMPARE(form->PStitek->isVisible(), fractions);
            if (fractions) {
                QVERIFY(shows(form->Stitek->paper, QStringLiteral("\\Bitmap\\Mat\\papir.bmp")));
                QVERIFY(shows(form->Stitek->tab, QStringLiteral("\\Bitmap\\Mat\\papirend.bmp")));
                QVERIFY(shows(form->PStitek->tab, QStringLiteral("\\Bitmap\\Mat\\ppapiren.bmp")));
            }
        }
        const int shown = form->ShownCount();
        QCOMPARE(form->Priklad1->isVisible(), true);
        // The second sample picture shows in the fraction range and on full pages of 20; outside
        // fractions the third page shows 10, so it is hidden there.
        QCOMPARE(form->Priklad2->isVisible(), fractions || shown == 20);
        // A fresh page: check, new set and table usable, continue not yet;
        // empty enabled boxes and no marks on the page, nothing past it.
        QVERIFY(!form->IPokracuj->isEnabled());
        QVERIFY(form->IKontr->isEnabled() && form->INove->isEnabled() && form->ITabulka->isEnabled());
        // Controls past the shown count, up to all laid out, must stay hidden; only the shown ones
        // must be empty and enabled.
        for (int k = 1; k <= form->laidOutCount(); ++k) {
            const ProblemControls& c = form->problemControls(k);
            QCOMPARE(c.mark->isVisible(), k <= shown);
            QCOMPARE(c.answers.front()->isVisible(), k <= shown);
            QVERIFY(c.mark->picture().isNull());
            if (k <= shown)
                QVERIFY(c.answers.front()->isEnabled() && c.answers.front()->text().isEmpty());
        }
        const std::vector<Shown> problems = problemsOn(form);
        QCOMPARE(int(problems.size()), shown);
        for (int k = 1; k <= shown; ++k) {
            const ProblemControls& c = form->problemControls(k);
            const Shown& p = problems[size_t(k - 1)];
            // The expected rectangles come from twooperand::geometry for this problem's number,
            // range kind, missing slot and exercise layout.
            const twooperand::ProblemGeometry g = twooperand::geometry(k, fractions, p.slot, slotLayout);
            QCOMPARE(c.mark->geometry(), g.mark);
            for (int i = 0; i < (fractions ? 4 : 3); ++i) {
                QCOMPARE(c.labels[size_t(i)]->text(), p.labels[size_t(i)]);
                QCOMPARE(c.labels[size_t(i)]->geometry(), g.labels[size_t(i)]);
            }
            // The signs: the exercise's operator and "=", each in its gap.
            const TMujLabel* sign = c.labels[fractions ? 4 : 3];
            QCOMPARE(sign->text(), signOf(exercise));
            QCOMPARE(sign->geometry(), g.operatorSign);
            QCOMPARE(c.labels[fractions ? 5 : 4]->text(), QStringLiteral("="));
            // Fraction problems have fixed numerator and denominator boxes, so the missing-slot
            // checks below do not apply.
            if (fractions) {
                QCOMPARE(c.answers[0]->geometry(), g.answer);
                QCOMPARE(c.answers[1]->geometry(), g.denominatorAnswer);
                continue;
            }
            // The box covers the missing slot, at its usual place.
            QCOMPARE(c.labels[size_t(p.slot)]->text(), QStringLiteral("0"));
            // Problems 1 to 10 are column 0 and 11 to 20 column 1; e.g. problem 12 with slot 1
            // gives x = 157 + 290 = 447 and y = 75 + 35 * 2 = 145, and problems 1 and 11 share y =
            // 110.
            const int column = (k - 1) / 10;
            QCOMPARE(c.answers[0]->geometry(),
                     QRect(std::array<int, 3>{83, 157, 231}[size_t(p.slot)] + 290 * column, 75 + 35 * (k - 10 * column), 50, 20));
        }
        // Exercise 05's range 4 layout widens the first operand and moves the second, checked on
        // one problem of each column.
        if (exercise == 5 && range == 4) {
            QCOMPARE(form->problemControls(1).labels[0]->geometry(), QRect(81, 110, 70, 20));
            QCOMPARE(form->problemControls(11).labels[1]->geometry(), QRect(451, 110, 46, 20));
        }
        for (int k = 1; k <= shown; ++k) {
            if (k == emptyOn(page))
                continue;
            const Shown& p = problems[size_t(k - 1)];
            const QStringList texts =
                wrongOnes.contains(k) ? wrongAnswer(exercise, p, fractions) : rightAnswer(exercise, p, fractions);
            for (int i = 0; i < texts.size(); ++i) {
                TMujEdit* edit = form->problemControls(k).answers.at(size_t(i));
                QTest::keyClicks(edit, texts[i]);
                // The box keeps exactly what was typed, so it accepts every character of the
                // answer.
                QCOMPARE(edit->text(), texts[i]);
            }
        }
    };
    // Summed page by page in checked: outside fractions 17 + 17 + 7 = 41 right, in the fraction
    // range 7 on each of four pages plus 8 on page 5, which makes 36.
    int expectedRight = 0;
    const auto checked = [&](ExerciseScreen* form, int page) {
        // A marked page: only continue is left, the boxes are closed.
        QVERIFY(!form->IKontr->isEnabled() && !form->INove->isEnabled() && !form->ITabulka->isEnabled());
        for (int k = 1; k <= form->ShownCount(); ++k) {
            const bool ok = !wrongOnes.contains(k) && k != emptyOn(page);
            QVERIFY2(shows(form->problemControls(k).mark, ok ? QStringLiteral("\\Bitmap\\Mat\\ok.bmp")
                                                             : QStringLiteral("\\Bitmap\\Mat\\ko.bmp")),
                     qPrintable(QString::number(k)));
            QVERIFY(!form->problemControls(k).answers.front()->isEnabled());
            // The bool adds 1 for each problem that should be marked right.
            expectedRight += ok;
        }
        // Marking a page, wrong and empty answers included, shows no message box.
        QVERIFY(m_env.fakes().messages.shown.empty());
    };
    const SessionRun run = runWholeSession(m_env.program(), exercise, range, 5, name, answer, checked);
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    // Both splits add up to 50 problems: five pages of 10 in the fraction range, otherwise 20, 20
    // and 10.
    QCOMPARE(run.shownCounts, (fractions ? QList<int>{10, 10, 10, 10, 10} : QList<int>{20, 20, 10}));
    QCOMPARE(run.right, expectedRight);
    QCOMPARE(run.right + run.wrong, 50);
    // recordedSession compares the new results rows with the round; an empty text means they
    // agree.
    QCOMPARE(recordedSession(exercise, range, name, run, rowsBefore), QString());
    // The session log holds the exercise's title in CP1250 bytes, so the text is encoded the same
    // way before it is searched for.
    QVERIFY(readBytes(m_env.installation().resultsDir() + QStringLiteral("/Vysledky.dat"))
                .contains(toCp1250(exercise == 1   ? QStringLiteral("Sčítání dvou čísel")
                                   : exercise == 2 ? QStringLiteral("Odčítání dvou čísel")
                                   : exercise == 4 ? QStringLiteral("Násobení dvou čísel")
                                                   : QStringLiteral("Dělení dvou čísel"))));
    QVERIFY(m_env.fakes().messages.shown.empty());
    // Leaving the table: the setup screen is next, the table file as it was.
    const QStringList rows = resultsRows(exercise, range);
    // Leaving the table after the round must not rewrite it.
    QTest::mouseClick(Tabulka1Form->findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    QCOMPARE(resultsRows(exercise, range), rows);
}

void TwoOperandScreensTest::divisorZeroIsWrong()
{
    // Exercise 05 in range 2: slot 1 is the second operand of a : b = c, the divisor, so typing 0
    // there can never be right.
    QPointer<ExerciseScreen> form = openExercise(5, 2, 1, QStringLiteral("Eva"));
    QVERIFY(form);
    const std::vector<Shown> problems = problemsOn(form);
    int divisors = 0;
    for (int k = 1; k <= form->ShownCount(); ++k) {
        const Shown& p = problems[size_t(k - 1)];
        QTest::keyClicks(form->problemControls(k).answers[0],
                         p.slot == 1 ? QStringLiteral("0") : rightAnswer(5, p, false).front());
        divisors += p.slot == 1;
    }
    // Without at least one divisor slot on the page the counts below would prove nothing.
    QVERIFY(divisors > 0);
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QCOMPARE(form->WrongCount(), divisors);
    QCOMPARE(form->RightCount(), form->ShownCount() - divisors);
    // A zero divisor is simply wrong; no message box comes up.
    QVERIFY(m_env.fakes().messages.shown.empty());
}

void TwoOperandScreensTest::printWritesWorksheet_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    // A chosen mix of ranges per exercise, each fraction range included, rather than every offered
    // one.
    QTest::newRow("01 do 20") << 1 << 1;
    QTest::newRow("01 záporná") << 1 << 5;
    QTest::newRow("01 zlomky") << 1 << 6;
    QTest::newRow("02 do 20") << 2 << 1;
    QTest::newRow("02 zlomky") << 2 << 6;
    QTest::newRow("04 přes 100") << 4 << 3;
    QTest::newRow("04 zlomky") << 4 << 6;
    QTest::newRow("05 desetinná") << 5 << 4;
    QTest::newRow("05 zlomky") << 5 << 6;
}

void TwoOperandScreensTest::printWritesWorksheet()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    const QString pdf = m_env.installation().root() + QStringLiteral("/print.pdf");
    // Removing the old file makes sure the text read below comes from this print.
    QFile::remove(pdf);
    // The print path writes its worksheet to the PDF named by this variable.
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    // After printing the setup screen is on top again, so no exercise screen is returned.
    QVERIFY(!openExercise(exercise, range, 3, QStringLiteral("Ema"), true));
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    QVERIFY(m_env.fakes().messages.shown.empty());
    // pdftotext writes the PDF's text to standard output, given as "-".
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(infoOf(exercise).title()), qPrintable(text.left(200)));
    // The worksheet is numbered up to 30 and no further.
    QVERIFY(text.contains(QStringLiteral("30.")) && !text.contains(QStringLiteral("31.")));
}

// ---- what every exercise screen does, for each of the four ------------------

void TwoOperandScreensTest::emptyCheckMarksEverythingWrong()
{
    QFETCH(int, exercise);
    ExerciseScreen* form = openExercise(exercise, 2, 2, QStringLiteral("Eva"));
    QVERIFY(form);
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    // Range 2 shows 20 problems here, and with nothing typed each one is marked wrong.
    for (int k = 1; k <= 20; ++k)
        QVERIFY(shows(form->problemControls(k).mark, KoPicture));
    QCOMPARE(form->RightCount(), 0);
    QCOMPARE(form->WrongCount(), 20);
}

void TwoOperandScreensTest::newSetBeforeCheckMarksNothing()
{
    QFETCH(int, exercise);
    ExerciseScreen* form = openExercise(exercise, 3, 2, QStringLiteral("Eva"));
    QVERIFY(form);
    answerPage(form, exercise);
    // Joins each problem's first three labels, so any changed problem changes the list.
    const auto texts = [&] {
        QStringList all;
        for (const Shown& p : problemsOn(form))
            all << p.labels[0] + p.labels[1] + p.labels[2];
        return all;
    };
    const QStringList before = texts();
    QTest::mouseClick(form->INove, Qt::LeftButton);
    // New set replaces the problems and, as checked below, resets every count to a fresh 20 with
    // no marks and empty boxes.
    QVERIFY(texts() != before);
    QCOMPARE(form->state(), PageState::Answering);
    QCOMPARE(form->RightCount(), 0);
    QCOMPARE(form->WrongCount(), 0);
    QCOMPARE(form->RemainingCount(), 20);
    const std::vector<Shown> problems = problemsOn(form);
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(form->problemControls(k).mark->picture().isNull());
        QVERIFY(box(form, k)->text().isEmpty());
        // The box sits on the new problem's missing slot.
        const int slot = problems[size_t(k - 1)].slot;
        // The box of each new problem moves onto that problem's missing slot label.
        QCOMPARE(box(form, k)->pos(), form->problemControls(k).labels[size_t(slot)]->pos());
    }
    QVERIFY(!form->IPokracuj->isEnabled());
}

void TwoOperandScreensTest::checkAnimatesContinue()
{
    QFETCH(int, exercise);
    ExerciseScreen* form = openExercise(exercise, 2, 1, QStringLiteral("Eva"));
    QVERIFY(form);
    // The continue animation has 23 frames, each one wait on the fake clock.
    QCOMPARE(form->continueFrameCount(), 23);
    QVERIFY(shows(form->IPokracuj, QStringLiteral("\\Bitmap\\Setup\\pokrac1.bmp")));
    const int waitsBefore = m_env.fakes().clock.waits;
    const qint64 ticksBefore = m_env.fakes().clock.ticks;
    bool disabledWhilePlaying = true;
    // Runs at every wait, so continue must stay disabled for every frame, not just at the end.
    m_env.fakes().clock.duringWait = [&] { disabledWhilePlaying = disabledWhilePlaying && !form->IPokracuj->isEnabled(); };
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    // Cleared before the captured locals go out of scope, so later waits never call into them.
    m_env.fakes().clock.duringWait = nullptr;
    QCOMPARE(m_env.fakes().clock.waits - waitsBefore, 23);
    // Each frame waits at least 20 ticks: 23 frames give at least 460.
    QVERIFY(m_env.fakes().clock.ticks - ticksBefore >= 23 * 20);
    QVERIFY(disabledWhilePlaying);
    QVERIFY(form->IPokracuj->isEnabled());
    QVERIFY(shows(form->IKontr, QStringLiteral("\\Bitmap\\Mat\\mkont.bmp")));
    // Continue works once the animation has ended.
    QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
}

void TwoOperandScreensTest::backAfterLastCheckRecordsNothing()
{
    QFETCH(int, exercise);
    // The table file before the test; back after the check must leave it unchanged.
    const QStringList rows = readTextLines(resultsFile(exercise, 2));
    QPointer<ExerciseScreen> form = openExercise(exercise, 2, 1, QStringLiteral("Eva"));
    QVERIFY(form);
    answerPage(form, exercise);
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QTest::mouseClick(form->IZpet, Qt::LeftButton);
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    // Deferred deletions are processed here, so a closed screen's QPointer turns null.
    flushDeletes();
    QVERIFY(!form);
    QCOMPARE(readTextLines(resultsFile(exercise, 2)), rows);
    QVERIFY(sessionLogLines().isEmpty());
}

void TwoOperandScreensTest::backDuringContinueAnimation()
{
    QFETCH(int, exercise);
    const QStringList rows = readTextLines(resultsFile(exercise, 2));
    QPointer<ExerciseScreen> form = openExercise(exercise, 2, 1, QStringLiteral("Eva"));
    QVERIFY(form);
    answerPage(form, exercise);
    int waits = 0;
    bool hiddenAtOnce = false;
    bool keptWhileChecking = false;
    m_env.fakes().clock.duringWait = [&] {
        // Back is pressed from inside the animation, at its fifth wait.
        if (++waits == 5 && form) {
            QTest::mouseClick(form->IZpet, Qt::LeftButton);
            hiddenAtOnce = !form->isVisible() && m_env.program().stage.topScreen() == SetupForm;
            // The check still runs on the screen: it must outlive this.
            flushDeletes();
            keptWhileChecking = !form.isNull();
        }
    };
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    m_env.fakes().clock.duringWait = nullptr;
    QVERIFY(hiddenAtOnce);
    QVERIFY(keptWhileChecking);
    // The animation stopped at once.
    QVERIFY(waits < 7);
    flushDeletes();
    QVERIFY(!form);
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    QCOMPARE(readTextLines(resultsFile(exercise, 2)), rows);
    QVERIFY(sessionLogLines().isEmpty());
    QVERIFY(m_env.fakes().messages.shown.empty());
    // And the setup screen goes on working.
    QTest::mouseClick(SetupForm->IPokracuj, Qt::LeftButton);
    auto* next = qobject_cast<ExerciseScreen*>(m_env.program().stage.topScreen());
    QVERIFY(next);
    QCOMPARE(next->objectName(), QStringLiteral("MainForm0%1").arg(exercise));
}

void TwoOperandScreensTest::answersThatAreNoNumberAreWrong_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("typed");
    for (int exercise : {1, 2, 4, 5}) {
        const auto row = [&](const char* what, int range, const QString& typed) {
            // Only ranges the exercise offers get a row, so each exercise has as many rows as it
            // has offered ranges.
            if (rangeOffered(exercise, range))
                QTest::addRow("%02d %s", exercise, what) << exercise << range << typed;
        };
        row("minus alone", 1, QStringLiteral("-"));
        row("minus alone, negatives", 5, QStringLiteral("-"));
        row("comma alone", 4, QStringLiteral(","));
        // 400 nines, longer than any number the range allows.
        row("too long", 3, QString(400, QLatin1Char('9')));
        row("fraction minus alone", 6, QStringLiteral("-"));
    }
}

void TwoOperandScreensTest::answersThatAreNoNumberAreWrong()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(QString, typed);
    ExerciseScreen* form = openExercise(exercise, range, 1, QStringLiteral("Eva"));
    QVERIFY(form);
    // Problem 1 is left empty at first; the others get right answers, so only problem 1 can turn
    // out wrong.
    answerPage(form, exercise, {}, {1});
    // In the fraction range the text goes into both boxes of problem 1.
    for (int i = 0; i < int(form->problemControls(1).answers.size()); ++i)
        QTest::keyClicks(box(form, 1, i), typed);
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QVERIFY(shows(form->problemControls(1).mark, KoPicture));
    QVERIFY(shows(form->problemControls(2).mark, OkPicture));
    // The page shows 10 problems here: 9 right and problem 1 wrong.
    QCOMPARE(form->RightCount(), 9);
    QCOMPARE(form->WrongCount(), 1);
    QVERIFY(m_env.fakes().messages.shown.empty());
    // Text that is no number must not end the program through the error handler.
    QVERIFY(!NumlabApplication::instance()->terminateRequested());
}

void TwoOperandScreensTest::titleOpensHelp()
{
    QFETCH(int, exercise);
    ExerciseScreen* form = openExercise(exercise, 2, 1, QStringLiteral("Eva"));
    QVERIFY(form);
    // Both title pictures open the same help for the exercise.
    for (TObrazek* title : {form->T, form->TT}) {
        const int clicks = playedCount(m_env.fakes().sound, QStringLiteral("Click.wav"));
        QTest::mouseClick(title, Qt::LeftButton);
        QCOMPARE(playedCount(m_env.fakes().sound, QStringLiteral("Click.wav")), clicks + 1);
        QCOMPARE(m_env.program().stage.topScreen(), HelpForm);
        QCOMPARE(HelpForm->HelpBitmapPath, DataDir + QStringLiteral("\\Bitmap\\Help\\help0%1.bmp").arg(exercise));
        // A click on the help screen returns to the exercise underneath.
        QTest::mouseClick(HelpForm, Qt::LeftButton);
        QCOMPARE(m_env.program().stage.topScreen(), form);
    }
    // The table button shows the table over the exercise; its back returns.
    QTest::mouseClick(form->ITabulka, Qt::LeftButton);
    QCOMPARE(m_env.program().stage.topScreen(), Tabulka1Form);
    QTest::mouseClick(Tabulka1Form->findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    QCOMPARE(m_env.program().stage.topScreen(), form);
}

void TwoOperandScreensTest::hoverConvention()
{
    QFETCH(int, exercise);
    // Range 6 is used so the scratch pad tab is shown and can be hovered.
    ExerciseScreen* form = openExercise(exercise, 6, 1, QStringLiteral("Eva"));
    QVERIFY(form);
    // Moves to the neutral point and resets the cursor, then moves onto w and returns how many
    // Enter.wav sounds that one move played.
    auto hover = [&](QWidget* w) {
        QTest::mouseMove(form, Neutral);
        setScreenCursor(ScreenCursor::Pointer);
        const int enters = playedCount(m_env.fakes().sound, QStringLiteral("Enter.wav"));
        QTest::mouseMove(w);
        return playedCount(m_env.fakes().sound, QStringLiteral("Enter.wav")) - enters;
    };
    // Each button with the name of its normal picture, whose highlighted twin it shows on hover.
    const std::pair<TTarvoImage2Btn*, const char*> buttons[] = {
        {form->IKontr, "mkont"}, {form->INove, "mnove"}, {form->ITabulka, "mtab"}, {form->IZpet, "mzpet"}};
    for (const auto& [button, picture] : buttons) {
        QCOMPARE(hover(button), 1);
        QCOMPARE(currentScreenCursor(), ScreenCursor::Hand);
        // Its highlighted twin shows while the pointer is over it.
        QVERIFY(shows(button, highlightName(QStringLiteral("\\Bitmap\\Mat\\%1.bmp").arg(QLatin1String(picture)))));
        QTest::mouseMove(form, Neutral);
        QCOMPARE(currentScreenCursor(), ScreenCursor::Pointer);
    }
    // The title gives the help cursor, not the hand.
    QCOMPARE(hover(form->T), 1);
    QCOMPARE(currentScreenCursor(), ScreenCursor::Help);
    QCOMPARE(hover(form->Stitek->tab), 1);
    QCOMPARE(currentScreenCursor(), ScreenCursor::Hand);
    // The unavailable continue button neither sounds nor shows the hand.
    QCOMPARE(hover(form->IPokracuj), 0);
    QCOMPARE(currentScreenCursor(), ScreenCursor::Pointer);
}

void TwoOperandScreensTest::printerFailureClosesScreen()
{
    QFETCH(int, exercise);
    // A PDF that cannot be written is a printer failure.
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(m_env.installation().root() + QStringLiteral("/no/such/dir/x.pdf")));
    QVERIFY(!openExercise(exercise, 2, 2, QStringLiteral("Eva"), true));
    // Exactly one information message, with the print warning's caption and text.
    QCOMPARE(m_env.fakes().messages.shown.size(), size_t(1));
    QCOMPARE(m_env.fakes().messages.shown[0].caption, PrintWarningCaption);
    QCOMPARE(m_env.fakes().messages.shown[0].text, PrintWarningText);
    QCOMPARE(m_env.fakes().messages.shown[0].icon, MessageIcon::Information);
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    flushDeletes();
    // After deferred deletions no exercise screen is left on the stage.
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
    QVERIFY(!NumlabApplication::instance()->terminateRequested());
}

void TwoOperandScreensTest::printWithoutLibraryReturnsToSetup()
{
    QFETCH(int, exercise);
    const QString library = printLibraryPath(infoOf(exercise).printLibrary());
    const QString aside = library + QStringLiteral(".aside");
    // The library file is moved aside; the next open must fail without it.
    QVERIFY(QFile::rename(library, aside));
    QVERIFY(!openExercise(exercise, 2, 1, QStringLiteral("Eva"), true));
    // Put back right after the open, so a later failed check does not leave the library missing
    // for the tests after it.
    QVERIFY(QFile::rename(aside, library));
    // A missing library shows no message; the setup screen simply stays on top.
    QVERIFY(m_env.fakes().messages.shown.empty());
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    flushDeletes();
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
}

int main(int argc, char** argv)
{
    // The application object comes first, since the screens under test need it.
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    TwoOperandScreensTest test;
    // Gives Qt Test the source path, so its test data lookups search next to this source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_twooperand_screens.moc"
