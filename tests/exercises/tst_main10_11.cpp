// The screens of exercises 10 (trains) and 11 (pyramids) on the real
// screens with the data pack: whole sessions from the setup screen to the
// results table and the log record, answers worked out from what the labels
// show (some wrong, some missing), the marks, the boxes kept usable after
// the check, the short last page of the pyramids, back while marked, and
// the worksheets through the real Tisk2 read back from the PDF.
#include "../printing/InstallPrintLibraries.h"
#include "DataPack.h"
#include "ScreenFixtures.h"
#include "Tables.h"
#include "TestSupport.h"
#include "exercises/ex10/Main10.h"
#include "exercises/ex11/Main11.h"
#include "exercises/framework/Random.h"
#include "base/Signs.h"
#include "base/ExerciseCatalogue.h"
#include "menus/SelectForm.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "base/Locale.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "results/Grading.h"
#include "results/SessionLog.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "common/Shared.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace numlab;
using namespace numlab::test;
using ex10::TMainForm10;
using ex11::TMainForm11;

namespace {

// The picture a mark must show for a problem expected right; KoPicture below is the one for a
// problem expected wrong. markShows() compares a mark against whichever of the two the test
// expects.
const QString OkPicture = QStringLiteral("\\Bitmap\\Mat\\ok.bmp");
const QString KoPicture = QStringLiteral("\\Bitmap\\Mat\\ko.bmp");

// A result as a pupil writes it.
QString written(long double value)
{
    // Rounds to nine decimal places so that long double drift does not reach the text. For
    // example, 0.1 + 0.2 gives 0.30000000000000004, times 1e9 is 300000000.00000004, nearbyint
    // gives 300000000, and dividing by 1e9 gives 0.3. The v == 0 test turns a negative zero into
    // 0.0, so a zero result is never written with a minus.
    const double v = std::nearbyint(static_cast<double>(value) * 1e9) / 1e9;
    return floatToText(v == 0 ? 0.0 : v);
}

// The number in a label: "12", "(-7)".
long double shownNumber(QString text)
{
    // Dropping both parentheses turns "(-7)" into "-7". The rest is trimmed and read with
    // textToFloat, so a bare "12" passes through unchanged.
    text.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return textToFloat(text.trimmed());
}

// The four running results of a train, from what its labels show.
QStringList trainResults(const ProblemControls& c)
{
    // The first label is the start number. Labels 1 to 4 each hold an operation, and they are
    // applied in order to one running value.
    long double value = shownNumber(c.labels[0]->text());
    QStringList results;
    for (int i = 1; i <= 4; ++i) {
        const QString op = c.labels[size_t(i)]->text();
        // mid(2) skips the sign and the character after it. For example, "- (-45)" leaves "(-45)",
        // which is read as -45, so the value grows by 45.
        const long double operand = shownNumber(op.mid(2));
        // The screen shows the minus sign and the multiplication dot.
        if (op.at(0) == signs::Minus)
            value -= operand;
        else if (op.at(0) == QLatin1Char(':'))
            value /= operand;
        else if (op.at(0) == signs::Times)
            value *= operand;
        else if (op.at(0) == QLatin1Char('+'))
            value += operand;
        else
            return {QStringLiteral("unknown operation ") + op};
        // Only the written copy is rounded. The running value goes on unrounded, so later steps do
        // not build on an earlier rounding.
        results << written(value);
    }
    // Four entries, one per answer box in order. An unrecognised sign instead returns a single
    // entry naming that label.
    return results;
}

// The six sums of a pyramid, from its base labels.
QStringList pyramidSums(const ProblemControls& c)
{
    // The sums come back in box order: the three neighbour sums, the two above them, then the top.
    // For example, a base of 1, 2, 3, 4 gives 3, 5, 7, then 8, 12, and a top of 3+5+5+7 = 20.
    long double b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = shownNumber(c.labels[size_t(i)]->text());
    const long double ab = b[0] + b[1], bc = b[1] + b[2], cd = b[2] + b[3];
    return {written(ab), written(bc), written(cd), written(ab + bc), written(bc + cd), written(ab + bc + bc + cd)};
}

// Whether a colour-keyed mark shows the picture: the same sign in its
// middle (the keyed ground around it is transparent).
bool markShows(const PictureControl* mark, const QString& relative)
{
    // An empty picture means no mark is shown, so it matches neither OkPicture nor KoPicture.
    if (mark->picture().isNull())
        return false;
    // Both images are compared as ARGB32. The colour checks use rgb(), which ignores alpha, and
    // the corner check below then reads alpha alone.
    const QImage shown = mark->picture().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage file = asImage(loadBitmap(DataDir + relative));
    // Four points at and around (16, 16) must match the file pixel for pixel. The keyed ground is
    // transparent on screen, so only the sign in the middle is compared.
    for (const QPoint p : {QPoint(16, 16), QPoint(10, 16), QPoint(22, 16), QPoint(16, 10)}) {
        if (shown.pixelColor(p).rgb() != file.pixelColor(p).rgb())
            return false;
    }
    // The corner is keyed out.
    return qAlpha(shown.pixel(0, 31)) == 0;
}

// Clearing first makes each call replace what the box held. The closing comparison fails the test
// at this point if the box refused or changed any typed character.
void type(TMujEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
    QCOMPARE(box->text(), text);
}

} // namespace

// m_env is installed once for the whole class and started and ended around each test. Every test
// function drives the real screens through the shared program stage.
class TrainsPyramidsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void trainSession();
    void pyramidSession();
    void backWhileMarkedRecordsNothing();
    void everyRangeOpensAndChecks_data();
    void everyRangeOpensAndChecks();
    void worksheets_data();
    void worksheets();

private:
    // Besides choosing, this checks that the setup screen is on top afterwards.
    void chooseOnSetup(int exercise, int range, int k, const QString& name);
    // This returns null when choosing failed, so callers must check the form before using it.
    ExerciseScreen* open(int exercise, int range, int k, const QString& name = QStringLiteral("Eva"));

    ScreenTestEnvironment m_env;
};

void TrainsPyramidsScreenTest::initTestCase()
{
    // The print libraries go into the installed data directory, which worksheets() needs in order
    // to produce its PDFs.
    QVERIFY(m_env.install());
    QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
}

void TrainsPyramidsScreenTest::init()
{
    // worksheets() seeds the random source again with this same number to regenerate the problems
    // it expects on the printed page.
    m_env.startTest(101105);
}

void TrainsPyramidsScreenTest::cleanup()
{
    m_env.endTest();
}

void TrainsPyramidsScreenTest::chooseOnSetup(int exercise, int range, int k, const QString& name)
{
    // The namespace is spelt out so this calls the free helper and not this member of the same
    // name, which would recurse.
    QVERIFY(numlab::test::chooseOnSetup(exercise, range, k, name));
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
}

ExerciseScreen* TrainsPyramidsScreenTest::open(int exercise, int range, int k, const QString& name)
{
    chooseOnSetup(exercise, range, k, name);
    // A failed QVERIFY inside chooseOnSetup returns only from that helper. Without this check the
    // click below would run on a setup screen that was never filled in.
    if (QTest::currentTestFailed())
        return nullptr;
    QTest::mouseClick(SetupForm->IPokracuj, Qt::LeftButton);
    auto* form = qobject_cast<ExerciseScreen*>(m_env.program().stage.topScreen());
    // The pointer is moved to Neutral right after the screen opens, so each test starts with it in
    // the same place.
    if (form)
        QTest::mouseMove(form, Neutral);
    return form;
}

void TrainsPyramidsScreenTest::trainSession()
{
    // A name with diacritics checks that the results table and the log record it unchanged.
    const QString name = QStringLiteral("Vojtěch Řehoř");
    const QStringList rowsBefore = resultsRows(10, 2);
    // Page 1: train 1 all right, 2 a wrong second box with the last right, 3
    // only the last box right, 4 nothing, 5 a lone minus in box 1. Page 2: a
    // wrong train before right ones.
    const auto expectedOn = [](int page) {
        // Page 1: trains 1 and 3 right. Train 3 counts as right with only its last box filled,
        // while train 2 is wrong despite a right last box. Empty boxes are therefore not judged,
        // but a wrong filled box is. The totals are 2 + 4 = 6 right and 3 + 1 = 4 wrong, as
        // compared at the end.
        return page == 1 ? QList<bool>{true, false, true, false, false} : QList<bool>{false, true, true, true, true};
    };
    const auto answer = [&](ExerciseScreen* screen, int page) {
        auto* form = qobject_cast<TMainForm10*>(screen);
        QVERIFY(form);
        if (page == 1) {
            QCOMPARE(form->RangeTitle, QStringLiteral("do 100"));
            QVERIFY(shows(form->T, QStringLiteral("\\Bitmap\\Mat\\t_10.bmp")));
            QVERIFY(shows(form->TT, QStringLiteral("\\Bitmap\\Mat\\tt_do100.bmp")));
            QVERIFY(!form->Priklad1 || !form->Priklad1->isVisible());
            QVERIFY(shows(form->Image(19), QStringLiteral("\\Bitmap\\Mat\\vlloko.bmp")));
            QVERIFY(shows(form->Image(12), QStringLiteral("\\Bitmap\\Mat\\vrloko.bmp")));
            QCOMPARE(form->Image(1)->geometry(), QRect(8, 380, 130, 89));
            QCOMPARE(form->laidOutCount(), 5);
        }
        // Before anything is typed, each start label must match the problem data and no mark may
        // be showing.
        for (int k = 1; k <= 5; ++k) {
            const ProblemControls& c = form->problemControls(k);
            QCOMPARE(c.labels[0]->text(), form->Problems()[size_t(k - 1)].startLabel);
            QVERIFY(c.mark->isTransparent() && !c.mark->isEnabled());
            QVERIFY(c.mark->picture().isNull());
        }
        // The first box of the page has the focus.
        QCOMPARE(QApplication::focusWidget(), form->problemControls(1).answers[0]);
        for (int k = 1; k <= 5; ++k) {
            const ProblemControls& c = form->problemControls(k);
            QStringList answers = trainResults(c);
            if (page == 1 && k == 2)
                answers[1] = written(shownNumber(answers[1]) + 1);
            if (page == 1 && k == 3)
                answers[0] = answers[1] = answers[2] = QString();
            if (page == 1 && k == 4)
                answers = QStringList{QString(), QString(), QString(), QString()};
            if (page == 1 && k == 5)
                answers[0] = QStringLiteral("-");
            if (page == 2 && k == 1)
                answers[3] = written(shownNumber(answers[3]) - 1);
            // Empty entries are skipped rather than typed, so those boxes stay blank; type() would
            // otherwise clear them and compare against an empty string.
            for (int i = 0; i < 4; ++i) {
                if (!answers[i].isEmpty())
                    type(c.answers[size_t(i)], answers[i]);
            }
        }
    };
    const auto checked = [&](ExerciseScreen* form, int page) {
        const QList<bool> expected = expectedOn(page);
        for (int k = 1; k <= 5; ++k) {
            const ProblemControls& c = form->problemControls(k);
            QVERIFY2(markShows(c.mark, expected[k - 1] ? OkPicture : KoPicture), qPrintable(QString::number(k)));
            // The boxes stay usable; the page is judged once.
            for (TMujEdit* box : c.answers)
                QVERIFY(box->isEnabled());
        }
        // A disabled check button after marking is what keeps each page judged only once.
        QVERIFY(!form->IKontr->isEnabled());
        QVERIFY(m_env.fakes().messages.shown.empty());
    };
    // This runs range 2 with count button 1. The answer lambda fills each page, and the checked
    // lambda runs after the page has been marked.
    const SessionRun run = runWholeSession(m_env.program(), 10, 2, 1, name, answer, checked);
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    // Fewer than five left after two pages: the session is over.
    QCOMPARE(run.shownCounts, (QList<int>{5, 5}));
    QCOMPARE(run.right, 6);
    QCOMPARE(run.wrong, 4);
    // recordedSession returns an empty string when the table row and the log record match the run.
    // Otherwise it returns a description of the difference.
    QCOMPARE(recordedSession(10, 2, name, run, rowsBefore), QString());
}

void TrainsPyramidsScreenTest::pyramidSession()
{
    const QString name = QStringLiteral("Anežka");
    const QStringList rowsBefore = resultsRows(11, 4);
    // Filled in by the checked lambda, one count per pyramid whose first mark is right. Over pages
    // of 4, 4 and 2 that comes to 2 + 2 + 1 = 5.
    int expectedRight = 0;
    QList<QList<bool>> marks;
    const auto answer = [&](ExerciseScreen* screen, int page) {
        auto* form = qobject_cast<TMainForm11*>(screen);
        QVERIFY(form);
        if (page == 1) {
            QCOMPARE(form->RangeTitle, QStringLiteral("desetinná čísla"));
            QVERIFY(shows(form->TT, QStringLiteral("\\Bitmap\\Mat\\tt_dla.bmp")));
            QCOMPARE(form->Priklad1->geometry(), QRect(5, 105, 308, 352));
            QCOMPARE(form->Priklad2->geometry(), QRect(325, 105, 308, 352));
            QVERIFY(shows(form->Priklad2, QStringLiteral("\\Bitmap\\Mat\\11obyc.bmp")));
        }
        const int shown = form->ShownCount();
        QVERIFY(form->Priklad1->isVisible());
        // The second picture shows only when more than two pyramids are on the page, so it is
        // hidden on the last page of two.
        QCOMPARE(form->Priklad2->isVisible(), shown > 2);
        for (int k = 1; k <= 4; ++k) {
            const ProblemControls& c = form->problemControls(k);
            QCOMPARE(c.marks.size(), size_t(3));
            for (TMujImage* m : c.marks)
                QVERIFY(m->picture().isNull());
            for (TMujEdit* box : c.answers)
                QCOMPARE(box->isVisible(), k <= shown);
            if (k > shown) {
                for (TMujLabel* label : c.labels)
                    QVERIFY(label->text().isEmpty() || !label->isVisible());
                continue;
            }
            for (int i = 0; i < 4; ++i)
                QCOMPARE(c.labels[size_t(i)]->text(), form->Problems()[size_t(k - 1)].labels[size_t(i)]);
        }
        // Pyramid 1 right; 2 with box 4 empty; 3 a wrong box 2; 4 right.
        marks.clear();
        for (int k = 1; k <= shown; ++k) {
            const ProblemControls& c = form->problemControls(k);
            QStringList sums = pyramidSums(c);
            QList<bool> m{true, true, true};
            if (k == 2) {
                // Leaving box 4 empty makes marks 1 and 2 wrong, while mark 3 stays right.
                sums[3] = QString();
                m = {false, false, true};
            }
            if (k == 3) {
                // A wrong box 2 makes all three marks wrong.
                sums[1] = written(shownNumber(sums[1]) + 1);
                m = {false, false, false};
            }
            marks << m;
            for (int i = 0; i < 6; ++i) {
                if (!sums[i].isEmpty())
                    type(c.answers[size_t(i)], sums[i]);
            }
        }
    };
    const auto checked = [&](ExerciseScreen* form, int) {
        for (int k = 1; k <= form->ShownCount(); ++k) {
            const ProblemControls& c = form->problemControls(k);
            for (int m = 0; m < 3; ++m)
                QVERIFY2(markShows(c.marks[size_t(m)], marks[k - 1][m] ? OkPicture : KoPicture),
                         qPrintable(QStringLiteral("pyramid %1 mark %2").arg(k).arg(m + 1)));
            // The top box stays enabled after marking.
            QVERIFY(c.answers[5]->isEnabled());
            expectedRight += marks[k - 1][0];
        }
    };
    const SessionRun run = runWholeSession(m_env.program(), 11, 4, 1, name, answer, checked);
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    // Ten pyramids at four per page leave a short last page of two.
    QCOMPARE(run.shownCounts, (QList<int>{4, 4, 2}));
    QCOMPARE(run.right, expectedRight);
    QCOMPARE(run.right + run.wrong, 10);
    QCOMPARE(recordedSession(11, 4, name, run, rowsBefore), QString());
}

void TrainsPyramidsScreenTest::backWhileMarkedRecordsNothing()
{
    // Both exercises run at range 5 with one count button. The rows are read before opening, so
    // anything recorded during back would show up as a difference.
    for (const int exercise : {10, 11}) {
        const QStringList before = resultsRows(exercise, 5);
        QPointer<ExerciseScreen> form = open(exercise, 5, 1);
        // The test:: helper is named explicitly so it is not confused with this member. An empty
        // string means nothing was recorded.
        QCOMPARE(test::backWhileMarkedRecordsNothing(m_env.program(), form, exercise, 5, before), QString());
        // Leaves the setup screen through its back button before the next exercise is opened.
        QTest::mouseClick(SetupForm->IZpet, Qt::LeftButton);
    }
}

void TrainsPyramidsScreenTest::everyRangeOpensAndChecks_data()
{
    // One row per offered range of exercises 10 and 11, filling the exercise and range columns
    // fetched below.
    addOfferedRangeRows({10, 11});
}

void TrainsPyramidsScreenTest::everyRangeOpensAndChecks()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QPointer<ExerciseScreen> form = open(exercise, range, 1);
    QVERIFY(form);
    // Every operation label shows its whole text: the face shrinks where
    // "- (-45)" would not fit 40 pixels.
    for (int k = 1; k <= form->laidOutCount(); ++k) {
        const ProblemControls& c = form->problemControls(k);
        for (TMujLabel* label : c.labels)
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        // All right answers.
        const QStringList answers = exercise == 10 ? trainResults(c) : pyramidSums(c);
        for (int i = 0; i < answers.size(); ++i)
            type(c.answers[size_t(i)], answers[i]);
    }
    const QString dir = QDir::currentPath();
    // The typed and marked screens are saved in the working directory for inspection by eye. Only
    // a failed save fails the test.
    QVERIFY(form->grab().save(dir + QStringLiteral("/main%1_range%2_typed.png").arg(exercise).arg(range)));
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QVERIFY(form->grab().save(dir + QStringLiteral("/main%1_range%2_marked.png").arg(exercise).arg(range)));
    // Every answer was typed right, so all shown problems must count as right.
    QCOMPARE(form->RightCount(), form->ShownCount());
    QVERIFY(m_env.fakes().messages.shown.empty());
    QTest::mouseClick(form->IZpet, Qt::LeftButton);
}

void TrainsPyramidsScreenTest::worksheets_data()
{
    addOfferedRangeRows({10, 11});
}

void TrainsPyramidsScreenTest::worksheets()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    // The file is removed first, so the exists check below proves this print wrote it.
    const QString pdf = m_env.installation().root() + QStringLiteral("/worksheet%1_%2.pdf").arg(exercise).arg(range);
    QFile::remove(pdf);
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    const QString name = QStringLiteral("Žofie Šťastná");
    chooseOnSetup(exercise, range, 1, name);
    QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
    QVERIFY(m_env.fakes().messages.shown.empty());
    // Printing leaves the setup screen on top and shows no message.
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    QVERIFY(QFile::exists(pdf));
    // pdftotext -raw writes the extracted text to standard output, and that output is read back
    // here as the page text.
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(name), qPrintable(text.left(300)));
    QVERIFY(text.contains(rangeCaption(range)));
    QVERIFY(text.contains(exercise == 10 ? QStringLiteral("Vláček") : QStringLiteral("Pyramida")));

    // The same problems again from the same seed: their numbers, and on
    // the key pages their results.
    m_env.random().seed(101105);
    const auto contains = [&](const QString& token) {
        // A token counts only when bounded by line start or end, whitespace or a parenthesis, so
        // "12" is not found inside "125". The token is escaped so that its minus and decimal mark
        // match literally.
        return QRegularExpression(QStringLiteral("(^|\\s|\\()") + QRegularExpression::escape(token) +
                                  QStringLiteral("(\\s|\\)|$)"))
            .match(text)
            .hasMatch();
    };
    if (exercise == 10) {
        // Ten trains: each start label and all four running results must appear in the text.
        for (const ex10::Train& t : ex10::generateForPrint(range, 10)) {
            QVERIFY2(contains(t.startLabel), qPrintable(t.startLabel));
            const auto e = ex10::expectedResults(t);
            for (const long double v : e)
                QVERIFY2(contains(written(v)), qPrintable(written(v)));
        }
    } else {
        for (const ex11::Pyramid& p : ex11::generateForPrint(range, 10)) {
            for (const QString& label : p.labels)
                QVERIFY2(contains(label), qPrintable(label));
            // For pyramids only the top sum, index 5, is looked for among the results.
            QVERIFY(contains(written(ex11::expectedSums(p)[5])));
        }
    }
}

int main(int argc, char** argv)
{
    // The numlab application object is created before the test object, so the real screens have
    // their application while the tests run.
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    TrainsPyramidsScreenTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main10_11.moc"
