// The number-line exercise on the real screens: whole sessions answered
// from what the screen shows (which number line, where its arrow stands),
// boxes usable after the check, arrows that never drift over new sets, the
// single box of ranges 2 to 5, and the print path through the real library.
#include "../printing/InstallPrintLibraries.h"
#include "DataPack.h"
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "exercises/ex09/Main09.h"
#include "exercises/framework/Random.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "base/Locale.h"
#include "results/Grading.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "common/Shared.h"

#include <QtTest>
#include <memory>
#include <numeric>

using namespace numlab;
using namespace numlab::test;
using ex09::TMainForm09;

namespace {

// What the screen shows of problem k: its line (found by its picture) and
// its place (found from where the arrow stands).
struct SeenProblem {
    const ex09::NumberLineKind* line = nullptr;
    int place = 0;
};

SeenProblem seen(const TMainForm09* form, int k)
{
    SeenProblem s;
    for (const ex09::NumberLineKind& line : ex09::NumberLineKinds) {
        const QString name = QStringLiteral("\\Bitmap\\Mat\\osa_%1.bmp").arg(line.picture, 2, 10, QLatin1Char('0'));
        if (line.numberRange == session().NumberRange && shows(form->numberLinePicture(k), name))
            s.line = &line;
    }
    if (s.line) {
        const int offset = form->arrowPicture(k)->x() - ex09::geometry(k, true).arrow.x();
        s.place = ex09::placeOfOffset(*s.line, offset).value_or(-1000);
    }
    return s;
}

// Types the answers of the page: right ones, except for problem 3, which
// gets the value one place further on.
void answerPage(TMainForm09* form, bool fractions, QString* failure)
{
    for (int k = 1; k <= form->ShownCount(); ++k) {
        const SeenProblem s = seen(form, k);
        if (!s.line || s.place == -1000) {
            *failure = QStringLiteral("problem %1 shows no line or no place").arg(k);
            return;
        }
        const int place = k == 3 ? s.place + 1 : s.place;
        const long long n = static_cast<long long>(place) * s.line->valueNumerator;
        const long long m = s.line->valueDenominator;
        const ProblemControls& c = form->problemControls(k);
        if (fractions) {
            // Not reduced, and the minus on the denominator: still right.
            QTest::keyClicks(c.answers[0], QString::number(std::llabs(n) * 2));
            QTest::keyClicks(c.answers[1], QString::number(n < 0 ? -2 * m : 2 * m));
        } else {
            QTest::keyClicks(c.answers[0], floatToText(double(n) / double(m)));
        }
    }
}

} // namespace

class Main09Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_env.install());
        QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
    }
    void init()
    {
        m_env.startTest(19090909);
    }
    void cleanup()
    {
        m_env.endTest();
    }

    void wholeSession_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("k"); // count button: 10 k problems
        QTest::addColumn<QList<int>>("pages");
        for (int range = 2; range <= 5; ++range)
            QTest::addRow("%s", qPrintable(rangeCaption(range))) << range << 1 << QList<int>{10};
        QTest::newRow("zlomky, 20") << 6 << 2 << QList<int>{10, 10};
        QTest::newRow("do 100, 50") << 2 << 5 << QList<int>{10, 10, 10, 10, 10};
    }
    void wholeSession()
    {
        QFETCH(int, range);
        QFETCH(int, k);
        QFETCH(QList<int>, pages);
        const QStringList rowsBefore = resultsRows(9, range);
        QString failure;
        bool layoutRight = true;
        const SessionRun run = runWholeSession(m_env.program(), 9, range, k, QStringLiteral("Eva"),
                                               [&](ExerciseScreen* screen, int) {
            auto* form = qobject_cast<TMainForm09*>(screen);
            if (!form) {
                failure = QStringLiteral("not the number-line screen");
                return;
            }
            for (int p = 1; p <= form->ShownCount(); ++p) {
                const ProblemControls& c = form->problemControls(p);
                // One box in ranges 2 to 5, level with its line; the
                // fraction boxes and bar in range 6, on every page.
                layoutRight = layoutRight && c.answers[1]->isVisible() == (range == 6) &&
                              c.extras.at(2)->isVisible() == (range == 6) &&
                              c.answers[0]->geometry() == ex09::geometry(p, range == 6).answer;
            }
            layoutRight = layoutRight && form->Priklad1->isVisible() && form->Priklad2->isVisible();
            answerPage(form, range == 6, &failure);
        });
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(layoutRight);
        QVERIFY(run.ended);
        QCOMPARE(run.shownCounts, pages);
        QCOMPARE(run.wrong, int(pages.size()));
        QCOMPARE(run.right, 10 * int(pages.size()) - int(pages.size()));
        QCOMPARE(recordedSession(9, range, QStringLiteral("Eva"), run, rowsBefore), QString());
    }

    void boxesStayUsableAfterTheCheck()
    {
        auto* form = qobject_cast<TMainForm09*>(openExercise(m_env.program(), 9, 6, 2, QStringLiteral("Eva")));
        QVERIFY(form);
        QVERIFY(form->problemControls(1).answers[0]->hasFocus());
        QTest::mouseClick(form->IKontr, Qt::LeftButton);
        QCOMPARE(form->state(), PageState::Marked);
        QCOMPARE(form->WrongCount(), 10);
        for (int k = 1; k <= 10; ++k) {
            for (TMujEdit* box : form->problemControls(k).answers)
                QVERIFY(box->isEnabled());
        }
        // Typing now changes nothing that was counted.
        QTest::keyClicks(form->problemControls(1).answers[0], QStringLiteral("1"));
        QCOMPARE(form->WrongCount(), 10);
        QCOMPARE(form->RightCount(), 0);
    }

    void arrowsNeverDriftOverNewSets()
    {
        auto* form = qobject_cast<TMainForm09*>(openExercise(m_env.program(), 9, 5, 1, QStringLiteral("Eva")));
        QVERIFY(form);
        for (int set = 0; set < 10; ++set) {
            for (int k = 1; k <= 10; ++k) {
                const ex09::Problem& p = form->Problems().at(size_t(k - 1));
                QCOMPARE(form->arrowPicture(k)->pos(),
                         ex09::geometry(k, false).arrow.topLeft() + QPoint(p.offset, 0));
                QVERIFY(shows(form->numberLinePicture(k), p.picture()));
                // Pictures take no clicks: the pupil's click reaches the paper.
                QVERIFY(form->numberLinePicture(k)->testAttribute(Qt::WA_TransparentForMouseEvents));
                QVERIFY(!form->problemControls(k).answers[1]->isVisible());
            }
            QTest::mouseClick(form->INove, Qt::LeftButton);
        }
    }

    void printWritesWorksheet()
    {
        const QString pdf = m_env.installation().root() + QStringLiteral("/osa.pdf");
        qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
        QVERIFY(chooseOnSetup(9, 6, 1, QStringLiteral("Eva")));
        QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
        flushDeletes();
        QVERIFY(m_env.fakes().messages.shown.empty());
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

private:
    ScreenTestEnvironment m_env;
};

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    Main09Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_main09.moc"
