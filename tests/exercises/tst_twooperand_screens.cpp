// The screens of exercises 01, 02, 04 and 05 on the real screens: from the main
// menu through every page of a round to the results table and the session
// log, in every range each exercise offers; the numbers, signs and answer
// boxes on their slotLayout (exercise 05's reversed forms and its range 4
// layout), the marks, the scratch pads of the fraction range, and the print
// path through the real print library.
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
#include "exercises/framework/Signs.h"
#include "menus/ExerciseCatalog.h"
#include "menus/SelectForm.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "platform/Locale.h"
#include "platform/Stage.h"
#include "platform/TextFile.h"
#include "results/Grading.h"
#include "results/SessionLog.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "shell/LongLivedScreens.h"
#include "common/Shared.h"

#include <QFile>
#include <QtTest>
#include <cmath>
#include <memory>
#include <numeric>

using namespace numlab;
using namespace numlab::test;

namespace {

// A problem of any of the four screens, as the tests look at it.
struct Shown {
    int slot = 2;
    twooperand::Record record{};
    std::array<QString, 4> labels;
};

template <typename Screen>
std::vector<Shown> shownOf(const Screen* form)
{
    std::vector<Shown> out;
    for (const auto& p : form->Problems())
        out.push_back(Shown{p.missingSlot(), p.record, p.labels});
    return out;
}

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

const ExerciseInfo& infoOf(int exercise)
{
    switch (exercise) {
    case 1: return ex01::info();
    case 2: return ex02::info();
    case 4: return ex04::info();
    default: return ex05::info();
    }
}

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
    if (fractions) {
        const LowestTerms f = fractionResult(exercise, p.record);
        return {QString::number(f.numerator), QString::number(f.denominator)};
    }
    const double v = missingNumber(exercise, p.record, p.slot);
    return {floatToText(std::nearbyint(v * 1e9) / 1e9)};
}

QStringList wrongAnswer(int exercise, const Shown& p, bool fractions)
{
    const QStringList right = rightAnswer(exercise, p, fractions);
    if (fractions)
        return {QString::number(right[0].toLongLong() + 1), right[1]};
    return {floatToText(textToFloat(right[0]) + 1)};
}

} // namespace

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

private:
    ExerciseScreen* openExercise(int exercise, int range, int k, const QString& name, bool print = false);
    QString resultsFile(int exercise, int range) const
    {
        return ResultsDir + QLatin1Char('\\') + infoOf(exercise).resultsFile(range);
    }

    ScreenTestEnvironment m_env;
};

void TwoOperandScreensTest::initTestCase()
{
    QVERIFY(m_env.install());
    QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
}

void TwoOperandScreensTest::init()
{
    m_env.startTest(20010405);
}

void TwoOperandScreensTest::cleanup()
{
    m_env.endTest();
}

ExerciseScreen* TwoOperandScreensTest::openExercise(int exercise, int range, int k, const QString& name, bool print)
{
    if (!print)
        return qobject_cast<ExerciseScreen*>(test::openExercise(m_env.program(), exercise, range, k, name));
    if (!chooseOnSetup(exercise, range, k, name))
        return nullptr;
    QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
    return qobject_cast<ExerciseScreen*>(m_env.program().stage.topScreen());
}

void TwoOperandScreensTest::wholeRound_data()
{
    addOfferedRangeRows({1, 2, 4, 5});
}

void TwoOperandScreensTest::wholeRound()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    const bool fractions = range == 6;
    const QString name = QStringLiteral("Šárka Dvořáková");
    const QStringList rowsBefore = resultsRows(exercise, range);
    const twooperand::SlotLayout slotLayout = exercise == 5 ? ex05::slotLayout(range) : twooperand::SlotLayout{};
    // On every page two answers wrong on purpose and one left empty.
    const QList<int> wrongOnes = {2, 7};
    const auto emptyOn = [](int page) { return page + 2; };

    const auto answer = [&](ExerciseScreen* form, int page) {
        if (page == 1) {
            QCOMPARE(form->objectName(), QStringLiteral("MainForm0%1").arg(exercise));
            QCOMPARE(form->RangeTitle, rangeCaption(range));
            QVERIFY(shows(form->T, QStringLiteral("\\Bitmap\\Mat\\t_0%1.bmp").arg(exercise)));
            QVERIFY(shows(form->TT, infoOf(exercise).subtitleBitmap(range)));
            QVERIFY(shows(form->Priklad1, fractions ? QStringLiteral("\\Bitmap\\Mat\\01zl.bmp")
                                                    : QStringLiteral("\\Bitmap\\Mat\\01obyc.bmp")));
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
        QCOMPARE(form->Priklad2->isVisible(), fractions || shown == 20);
        // A fresh page: check, new set and table usable, continue not yet;
        // empty enabled boxes and no marks on the page, nothing past it.
        QVERIFY(!form->IPokracuj->isEnabled());
        QVERIFY(form->IKontr->isEnabled() && form->INove->isEnabled() && form->ITabulka->isEnabled());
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
            if (fractions) {
                QCOMPARE(c.answers[0]->geometry(), g.answer);
                QCOMPARE(c.answers[1]->geometry(), g.denominatorAnswer);
                continue;
            }
            // The box covers the missing slot, at its usual place.
            QCOMPARE(c.labels[size_t(p.slot)]->text(), QStringLiteral("0"));
            const int column = (k - 1) / 10;
            QCOMPARE(c.answers[0]->geometry(),
                     QRect(std::array<int, 3>{83, 157, 231}[size_t(p.slot)] + 290 * column, 75 + 35 * (k - 10 * column), 50, 20));
        }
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
                QCOMPARE(edit->text(), texts[i]);
            }
        }
    };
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
            expectedRight += ok;
        }
        QVERIFY(m_env.fakes().messages.shown.empty());
    };
    const SessionRun run = runWholeSession(m_env.program(), exercise, range, 5, name, answer, checked);
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    QCOMPARE(run.shownCounts, (fractions ? QList<int>{10, 10, 10, 10, 10} : QList<int>{20, 20, 10}));
    QCOMPARE(run.right, expectedRight);
    QCOMPARE(run.right + run.wrong, 50);
    QCOMPARE(recordedSession(exercise, range, name, run, rowsBefore), QString());
    QVERIFY(readBytes(m_env.installation().resultsDir() + QStringLiteral("/Vysledky.dat"))
                .contains(toCp1250(exercise == 1   ? QStringLiteral("Sčítání dvou čísel")
                                   : exercise == 2 ? QStringLiteral("Odčítání dvou čísel")
                                   : exercise == 4 ? QStringLiteral("Násobení dvou čísel")
                                                   : QStringLiteral("Dělení dvou čísel"))));
    QVERIFY(m_env.fakes().messages.shown.empty());
    // Leaving the table: the setup screen is next, the table file as it was.
    const QStringList rows = resultsRows(exercise, range);
    QTest::mouseClick(Tabulka1Form->findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    QCOMPARE(resultsRows(exercise, range), rows);
}

void TwoOperandScreensTest::divisorZeroIsWrong()
{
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
    QVERIFY(divisors > 0);
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QCOMPARE(form->WrongCount(), divisors);
    QCOMPARE(form->RightCount(), form->ShownCount() - divisors);
    QVERIFY(m_env.fakes().messages.shown.empty());
}

void TwoOperandScreensTest::printWritesWorksheet_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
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
    QFile::remove(pdf);
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    QVERIFY(!openExercise(exercise, range, 3, QStringLiteral("Ema"), true));
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    QVERIFY(m_env.fakes().messages.shown.empty());
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(infoOf(exercise).title()), qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("30.")) && !text.contains(QStringLiteral("31.")));
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    TwoOperandScreensTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_twooperand_screens.moc"
