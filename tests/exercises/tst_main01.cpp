// The exercise screen of exercise 01 on the real screens, what it alone
// shows: a one-page session through the whole-session driver, its problems'
// places on the papers, the scratch pads sliding, data files that can never
// give a problem or give a bare 0, and its worksheet's problems read back
// from the PDF. Its whole rounds in every range, and what every screen of
// the two-operand family does (check, new set, back, help, hover, print
// failures), are rows of tst_twooperand_screens.
#include "../printing/InstallPrintLibraries.h"
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "TwoOperandAnswers.h"
#include "DataPack.h"
#include "exercises/Exercises.h"
#include "exercises/ex01/Main01.h"
#include "exercises/framework/Random.h"
#include "base/ExerciseCatalogue.h"
#include "menus/ExerciseFactory.h"
#include "menus/SelectForm.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "platform/Cursors.h"
#include "base/Locale.h"
#include "base/Paths.h"
#include "platform/Stage.h"
#include "base/TextFile.h"
#include "results/Grading.h"
#include "results/SessionLog.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "menus/HelpForm.h"
#include "shell/LongLivedScreens.h"
#include "common/Shared.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>
#include <numeric>

using namespace numlab;
using namespace numlab::test;
using ex01::Missing;
using ex01::Problem;
using ex01::TMainForm01;

namespace {


const QString OkPicture = QStringLiteral("\\Bitmap\\Mat\\ok.bmp");
const QString KoPicture = QStringLiteral("\\Bitmap\\Mat\\ko.bmp");

// What the pupil types for a right answer: one box, or numerator and
// denominator in lowest terms (the family's answers, TwoOperandAnswers.h).
QStringList rightAnswer(const Problem& p, bool fractions)
{
    if (fractions) {
        const LowestTerms f = fractionResult(1, p.record);
        return {QString::number(f.numerator), QString::number(f.denominator)};
    }
    const double v = missingNumber(1, p.record, p.missingSlot());
    return {floatToText(std::nearbyint(v * 1e9) / 1e9)};
}

// A wrong answer of the same shape: one more, or the sum not in lowest terms.
QStringList wrongAnswer(const Problem& p, bool fractions)
{
    QStringList right = rightAnswer(p, fractions);
    if (fractions)
        return {QString::number(right[0].toLongLong() * 2), QString::number(right[1].toLongLong() * 2)};
    return {floatToText(textToFloat(right[0]) + 1)};
}

TMujEdit* box(const TMainForm01* form, int k, int i = 0)
{
    return form->problemControls(k).answers.at(size_t(i));
}

} // namespace

class Main01Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tenProblemsAreOnePage();
    void layoutOnThePapers_data();
    void layoutOnThePapers();
    void scratchPadsSlide();
    void impossibleDataFileIsReported();
    void givenZeroKeepsTheBoxOnTheMissingSlot();
    void printWritesWorksheet_data();
    void printWritesWorksheet();

private:
    // Setup screen of exercise 01: range, count button k (10 k problems),
    // name, then continue (or print). Returns the exercise screen (practice).
    void chooseOnSetup(int range, int k, const QString& name);
    TMainForm01* openExercise(int range, int k, const QString& name = QStringLiteral("Eva"));
    // Types the answers of the page: right ones except for the problems in
    // `wrong` (a wrong number) and `empty` (nothing typed).
    void answerPage(TMainForm01* form, const QList<int>& wrong = {}, const QList<int>& empty = {});
    void check(TMainForm01* form);
    QString resultsFile(int range) const;
    QStringList sessionLogLines() const;

    ScreenTestEnvironment m_env;
};

void Main01Test::initTestCase()
{
    QVERIFY(m_env.install());
    QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
}

void Main01Test::init()
{
    m_env.startTest(20010305);
}

void Main01Test::cleanup()
{
    m_env.endTest();
}

void Main01Test::chooseOnSetup(int range, int k, const QString& name)
{
    QVERIFY(test::chooseOnSetup(1, range, k, name));
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
}

TMainForm01* Main01Test::openExercise(int range, int k, const QString& name)
{
    return qobject_cast<TMainForm01*>(test::openExercise(m_env.program(), 1, range, k, name));
}

void Main01Test::answerPage(TMainForm01* form, const QList<int>& wrong, const QList<int>& empty)
{
    const bool fractions = session().NumberRange == 6;
    for (int k = 1; k <= form->ShownCount(); ++k) {
        if (empty.contains(k))
            continue;
        const Problem& p = form->Problems().at(size_t(k - 1));
        const QStringList texts = wrong.contains(k) ? wrongAnswer(p, fractions) : rightAnswer(p, fractions);
        for (int i = 0; i < texts.size(); ++i) {
            TMujEdit* edit = box(form, k, i);
            QTest::keyClicks(edit, texts[i]);
            QCOMPARE(edit->text(), texts[i]);
        }
    }
}

void Main01Test::check(TMainForm01* form)
{
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
}

QString Main01Test::resultsFile(int range) const
{
    return ResultsDir + QLatin1Char('\\') + ex01::info().resultsFile(range);
}

QStringList Main01Test::sessionLogLines() const
{
    return readTextLines(ResultsDir + QStringLiteral("\\Vysledky.dat"));
}

// ---- a whole session --------------------------------------------------------

void Main01Test::tenProblemsAreOnePage()
{
    // Through the whole-session driver every exercise's test uses.
    const QStringList rowsBefore = resultsRows(1, 1);
    bool layoutSeen = false;
    const SessionRun run = runWholeSession(m_env.program(), 1, 1, 1, QStringLiteral("Eva"), [&](ExerciseScreen* screen, int) {
        auto* form = qobject_cast<TMainForm01*>(screen);
        layoutSeen = form && form->ShownCount() == 10 && form->laidOutCount() == 10 && form->Priklad1->isVisible() &&
                     !form->Priklad2->isVisible();
        if (form)
            answerPage(form, {4});
    });
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    QVERIFY(layoutSeen);
    QVERIFY(run.ended);
    QCOMPARE(run.shownCounts, QList<int>{10});
    QCOMPARE(run.right, 9);
    QCOMPARE(run.wrong, 1);
    QCOMPARE(recordedSession(1, 1, QStringLiteral("Eva"), run, rowsBefore), QString());
}

// ---- layout -------------------------------------------------------------------

void Main01Test::layoutOnThePapers_data()
{
    QTest::addColumn<int>("range");
    for (int range = 1; range <= 6; ++range)
        QTest::addRow("%d", range) << range;
}

void Main01Test::layoutOnThePapers()
{
    QFETCH(int, range);
    TMainForm01* form = openExercise(range, 2);
    QVERIFY(form);
    const bool fractions = range == 6;
    for (int k = 1; k <= form->ShownCount(); ++k) {
        const ProblemControls& c = form->problemControls(k);
        const ex01::ProblemGeometry g = ex01::geometry(k, fractions);
        QCOMPARE(c.mark->geometry(), g.mark);
        const PictureControl* paper = k <= (fractions ? 5 : 10) ? form->Priklad1 : form->Priklad2;
        // Numbers and boxes lie on the paper, the mark right of its text.
        for (int i = 0; i < (fractions ? 4 : 3); ++i)
            QVERIFY(paper->geometry().contains(c.labels[size_t(i)]->geometry()));
        QVERIFY(c.mark->x() > g.answer.right());
        QVERIFY(c.mark->geometry().top() <= g.answer.center().y() && c.mark->geometry().bottom() >= g.answer.center().y());
        if (fractions) {
            QCOMPARE(c.answers[0]->geometry(), g.answer);
            QCOMPARE(c.answers[1]->geometry(), g.denominatorAnswer);
            QCOMPARE(c.extras.size(), size_t(3));
        } else {
            const Problem& p = form->Problems()[size_t(k - 1)];
            QCOMPARE(c.labels[size_t(p.missingSlot())]->text(), ex01::MissingMarker);
            QCOMPARE(c.answers[0]->geometry(), c.labels[size_t(p.missingSlot())]->geometry());
        }
        // The signs sit centred between the numbers.
        const QRect plus = c.labels[fractions ? 4 : 3]->geometry();
        const QRect equals = c.labels[fractions ? 5 : 4]->geometry();
        QCOMPARE(c.labels[fractions ? 4 : 3]->text(), QStringLiteral("+"));
        QCOMPARE(c.labels[fractions ? 5 : 4]->text(), QStringLiteral("="));
        QCOMPARE(plus.center().x(), (g.labels[0].right() + g.labels[fractions ? 2 : 1].left()) / 2);
        QCOMPARE(equals.center().x(), (g.labels[fractions ? 2 : 1].right() + g.answer.left()) / 2);
        for (TMujEdit* e : c.answers) {
            QCOMPARE(e->size(), QSize(50, 20));
            QVERIFY(!e->hasFrame());
            QCOMPARE(e->grTextType(), TTextType::Numbers);
            QVERIFY(!e->grOnlyPositive());
            QCOMPARE(e->palette().color(QPalette::Base), QColor(255, 236, 182));
        }
    }
}

void Main01Test::scratchPadsSlide()
{
    TMainForm01* form = openExercise(6, 1);
    QVERIFY(form);
    QVERIFY(form->Stitek->isVisible() && form->PStitek->isVisible());
    QCOMPARE(form->Stitek->geometry(), QRect(-324, 175, 338, 120));
    QCOMPARE(form->PStitek->geometry(), QRect(626, 175, 338, 120));
    QVERIFY(shows(form->Stitek->paper, QStringLiteral("\\Bitmap\\Mat\\papir.bmp")));
    QVERIFY(shows(form->Stitek->tab, QStringLiteral("\\Bitmap\\Mat\\papirend.bmp")));
    QVERIFY(shows(form->PStitek->tab, QStringLiteral("\\Bitmap\\Mat\\ppapiren.bmp")));

    // Every left edge a pad takes, as it moves.
    struct MoveRecorder : QObject {
        QList<int> lefts;
        QWidget* zpet = nullptr;
        bool zpetDisabled = true;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Move) {
                lefts << static_cast<QWidget*>(o)->x();
                zpetDisabled = zpetDisabled && !zpet->isEnabled();
            }
            return false;
        }
    };
    auto slide = [&](ScratchPad* pad, QWidget* clicked) {
        MoveRecorder recorder;
        recorder.zpet = form->IZpet;
        pad->installEventFilter(&recorder);
        QTest::mouseClick(clicked, Qt::LeftButton);
        pad->removeEventFilter(&recorder);
        [&] { QVERIFY(recorder.zpetDisabled); }();
        return recorder.lefts;
    };
    auto steps = [](int from, int to, int step) {
        QList<int> list;
        for (int x = from; step > 0 ? x <= to : x >= to; x += step)
            list << x;
        return list;
    };

    // Left pad in by its tab: -318 ... -6 in steps of 6, then 0.
    QCOMPARE(slide(form->Stitek, form->Stitek->tab), steps(-318, -6, 6) << 0);
    QVERIFY(form->LeftPadOpen);
    QVERIFY(form->IZpet->isEnabled());
    // Out again by its paper: -6 ... -324.
    QCOMPARE(slide(form->Stitek, form->Stitek->paper), steps(-6, -324, -6));
    QVERIFY(!form->LeftPadOpen);
    // Right pad: 620 ... 302, and back 308 ... 626.
    QCOMPARE(slide(form->PStitek, form->PStitek->tab), steps(620, 302, -6));
    QVERIFY(form->RightPadOpen);
    QCOMPARE(form->PStitek->x(), 302);
    QCOMPARE(slide(form->PStitek, form->PStitek->paper), steps(308, 626, 6));
    QVERIFY(!form->RightPadOpen);

    QCOMPARE(ex01::geometry(1, true).mark.width(), 32);
    // The whole sequences, the positions set before the final one included.
    QCOMPARE(padSlidePositions(-324, 0, -10).size(), size_t(55));
    QCOMPARE(padSlidePositions(0, -324, -324).size(), size_t(56));
    QCOMPARE(padSlidePositions(626, 302, 302).size(), size_t(56));

    // The pupil writes on the pad; the check never reads it.
    QTest::keyClicks(form->Stitek->boxes[0], QStringLiteral("abc"));
    QCOMPARE(form->Stitek->boxes[0]->text(), QStringLiteral("abc"));
    check(form);
    QCOMPARE(form->Stitek->boxes[0]->text(), QStringLiteral("abc"));
}

// ---- failures -------------------------------------------------------------------

void Main01Test::impossibleDataFileIsReported()
{
    // Every sum of these templates is 200 or more: never below 100.
    const QString file = nativePath(DataDir + QStringLiteral("\\Data\\P01do.dat"));
    const QByteArray original = readBytes(file);
    m_env.installation().writeFile(file, QByteArray("AnnnBnnn\r\n"));
    chooseOnSetup(2, 1, QStringLiteral("Eva"));
    QTest::mouseClick(SetupForm->IPokracuj, Qt::LeftButton);
    m_env.installation().writeFile(file, original);
    QCOMPARE(m_env.fakes().messages.shown.size(), size_t(1));
    QCOMPARE(m_env.fakes().messages.shown[0].text, dataFileErrorText(file));
    QVERIFY(NumlabApplication::instance()->terminateRequested());
    flushDeletes();
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
}

void Main01Test::givenZeroKeepsTheBoxOnTheMissingSlot()
{
    // A data file of the negative range whose first template is a bare 0:
    // many given numbers read "0", like the missing sum. The box still goes
    // onto the sum, where the check looks for the answer.
    const QString file = nativePath(DataDir + QStringLiteral("\\Data\\P01zap.dat"));
    const QByteArray original = readBytes(file);
    m_env.installation().writeFile(file, QByteArray("A0Bn\r\n"));
    TMainForm01* form = openExercise(5, 2);
    m_env.installation().writeFile(file, original);
    QVERIFY(form);
    int givenZeros = 0;
    for (int k = 1; k <= form->ShownCount(); ++k) {
        const ProblemControls& c = form->problemControls(k);
        givenZeros += int(c.labels[0]->text() == ex01::MissingMarker || c.labels[1]->text() == ex01::MissingMarker);
        QCOMPARE(c.labels[2]->text(), ex01::MissingMarker);
        QCOMPARE(box(form, k)->geometry(), c.labels[2]->geometry());
    }
    QVERIFY(givenZeros > 0);
    answerPage(form);
    check(form);
    QCOMPARE(form->RightCount(), form->ShownCount());
}

// ---- print path -------------------------------------------------------------------

void Main01Test::printWritesWorksheet_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("k");
    QTest::newRow("do 20, 50") << 1 << 5;
    QTest::newRow("zaporna, 30") << 5 << 3;
    QTest::newRow("zlomky, 50") << 6 << 5;
}

void Main01Test::printWritesWorksheet()
{
    QFETCH(int, range);
    QFETCH(int, k);
    const int count = 10 * k;
    const QString pdf = m_env.installation().root() + QStringLiteral("/worksheet.pdf");
    QFile::remove(pdf);
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    const QString name = QStringLiteral("Žofie Šťastná");
    chooseOnSetup(range, k, name);
    const QStringList rows = readTextLines(resultsFile(range));
    QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
    QVERIFY(m_env.fakes().messages.shown.empty());
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    flushDeletes();
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
    QVERIFY(!session().PrintMode);
    QCOMPARE(readTextLines(resultsFile(range)), rows);
    QVERIFY(QFile::exists(pdf));

    // The same problems again from the same seed.
    m_env.random().seed(20010305);
    const std::vector<Problem> problems = ex01::rules().generateForPrint(range, count);
    QCOMPARE(problems.size(), size_t(count));
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(name), qPrintable(text.left(300)));
    QVERIFY(text.contains(rangeCaption(range)));
    for (int i = 0; i < count; ++i) {
        const Problem& p = problems[size_t(i)];
        QStringList tokens{QStringLiteral("%1.").arg(i + 1)};
        if (range == 6) {
            tokens << p.labels[0] << p.labels[1] << QStringLiteral("+") << p.labels[2] << p.labels[3];
        } else {
            for (int s = 0; s < 3; ++s) {
                if (s != p.missingSlot())
                    tokens << p.labels[size_t(s)];
                if (s < 2)
                    tokens << (s == 0 ? QStringLiteral("+") : QStringLiteral("="));
            }
        }
        for (QString& t : tokens)
            t = QRegularExpression::escape(t);
        const QRegularExpression sequence(QStringLiteral("(^|\\s)") + tokens.join(QStringLiteral("\\s+")) +
                                          QStringLiteral("(\\s|$)"));
        QVERIFY2(sequence.match(text).hasMatch(), qPrintable(QStringLiteral("problem %1").arg(i + 1)));
    }
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    Main01Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main01.moc"
