// The screens of exercises 03 and 06 on the real screens, offscreen with a
// fake clock: from the main menu through the pages to the results table and
// the session log in every range, the controls where the layout puts them,
// the left scratch pad of the fraction range, a data file that can never
// give a problem, and the print path with the records the library receives.
#include "../printing/InstallPrintLibraries.h"
#include "DataPack.h"
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "exercises/Exercises.h"
#include "exercises/ex03/Main03.h"
#include "exercises/ex06/Main06.h"
#include "exercises/framework/Random.h"
#include "base/ExerciseCatalogue.h"
#include "menus/SelectForm.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "base/Locale.h"
#include "base/Paths.h"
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
#include <QtTest>
#include <cmath>
#include <memory>
#include <numeric>

using namespace numlab;
using namespace numlab::test;

namespace {

const QString OkPicture = QStringLiteral("\\Bitmap\\Mat\\ok.bmp");
const QString KoPicture = QStringLiteral("\\Bitmap\\Mat\\ko.bmp");
// Whether a mark shows the right or wrong picture, colour-keyed where the
// mark is transparent (exercise 06).
bool markShows(const TMujImage* mark, const QString& relative)
{
    // An opaque mark is compared with the shared shows() helper. A transparent mark holds a
    // colour-keyed copy of its bitmap, so the expected image is keyed the same way before the two
    // are compared. A mark with no picture never counts as showing either picture.
    if (!mark->isTransparent())
        return shows(mark, relative);
    const QImage expected = colourKeyed(loadBitmap(DataDir + relative)).toImage();
    return !mark->picture().isNull() && mark->picture().toImage() == expected;
}

QString valueText(double value)
{
    // Rounding to nine decimals removes binary noise: 0.1 + 0.2 (0.30000000000000004) becomes 0.3.
    // A tiny negative such as -1e-10 rounds to -0.0, which equals 0, so it is replaced by +0.0 and
    // never printed with a minus sign.
    const double rounded = std::nearbyint(value * 1e9) / 1e9;
    return floatToText(rounded == 0 ? 0.0 : rounded);
}

// What a pupil types for problem k of the page: right, or wrong on purpose.
QStringList answerFor(const ExerciseScreen* form, int k, bool right)
{
    // Exercise 03 is tried first. Any other screen is taken to be exercise 06.
    if (const auto* f = qobject_cast<const ex03::TMainForm03*>(form)) {
        const ex03::Problem& p = f->Problems().at(size_t(k - 1));
        if (p.isFraction()) {
            const double* v = p.record.values;
            const std::array<QString, 2> ops = ex03::operatorsOf(p.pattern);
            const auto sign = [](const QString& op) { return op == QLatin1String("+") ? 1 : -1; };
            // The record is read as three fractions v[0]/v[1], v[2]/v[3] and v[4]/v[5], brought
            // over the common denominator v[1]·v[3]·v[5]. Example: 1/2 + 1/3 − 1/6 gives n = 18 +
            // 12 − 6 = 24 and m = 36.
            long long n = std::llround(v[0] * v[3] * v[5] + sign(ops[0]) * v[2] * v[1] * v[5] +
                                       sign(ops[1]) * v[4] * v[1] * v[3]);
            long long m = std::llround(v[1] * v[3] * v[5]);
            // std::gcd ignores signs, so a negative sum keeps its sign in the numerator. In the
            // example above, gcd(24, 36) = 12 turns 24/36 into 2/3, and the wrong answer becomes
            // 4/6.
            const long long g = std::gcd(n, m);
            n /= g;
            m /= g;
            // Not in lowest terms is wrong.
            return right ? QStringList{QString::number(n), QString::number(m)}
                         : QStringList{QString::number(2 * n), QString::number(2 * m)};
        }
        // One more than the value is the wrong answer for a single box. Both answers go through
        // valueText, so they read the way the screen expects.
        return {valueText(p.value() + (right ? 0 : 1))};
    }
    const auto* f = qobject_cast<const ex06::TMainForm06*>(form);
    const ex06::Problem& p = f->Problems().at(size_t(k - 1));
    return {valueText(p.value() + (right ? 0 : 1))};
}

QByteArray hexOf(const void* data, size_t size)
{
    // The recording file stores what the library received as a hex string, so raw bytes are turned
    // into hex text before they are compared.
    return QByteArray(static_cast<const char*>(data), qsizetype(size)).toHex();
}

} // namespace

// Drives the real screens of exercises 03 and 06 through the shared screen environment. Each test
// starts with startTest and ends with endTest, and the print libraries are installed once for the
// whole run.
class Main03And06Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void wholeSession_data();
    void wholeSession();
    void controlRectangles_data();
    void controlRectangles();
    void fractionRangeHasOnlyTheLeftPad();
    void answersThatAreNoNumberAreWrong();
    void impossibleDataFileIsReported();
    void utf16DataFileIsRefusedAtOpen_data();
    void utf16DataFileIsRefusedAtOpen();
    void printPassesTheRecords_data();
    void printPassesTheRecords();
    void printWritesWorksheet_data();
    void printWritesWorksheet();

private:
    void chooseOnSetup(int exercise, int range, int k, const QString& name);
    ExerciseScreen* openExercise(int exercise, int range, int k, const QString& name = QStringLiteral("Eva"));
    QString resultsFile(int exercise, int range) const;

    // Holds the installation, the program with its stage, the fake message boxes and the random
    // source that every test reads and reseeds.
    ScreenTestEnvironment m_env;
};

void Main03And06Test::initTestCase()
{
    QVERIFY(m_env.install());
    QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
}

void Main03And06Test::init()
{
    m_env.startTest(20030306);
}

void Main03And06Test::cleanup()
{
    m_env.endTest();
}

void Main03And06Test::chooseOnSetup(int exercise, int range, int k, const QString& name)
{
    QVERIFY(test::chooseOnSetup(exercise, range, k, name));
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
}

ExerciseScreen* Main03And06Test::openExercise(int exercise, int range, int k, const QString& name)
{
    // The cast yields null if the opened screen is not an exercise screen, and the callers QVERIFY
    // the result.
    return qobject_cast<ExerciseScreen*>(test::openExercise(m_env.program(), exercise, range, k, name));
}

QString Main03And06Test::resultsFile(int exercise, int range) const
{
    // Any exercise number other than 3 selects exercise 06's catalogue entry.
    const ExerciseInfo& info = exercise == 3 ? ex03::info() : ex06::info();
    return ResultsDir + QLatin1Char('\\') + info.resultsFile(range);
}

// ---- a whole session --------------------------------------------------------

void Main03And06Test::wholeSession_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("k");
    // One entry per page, giving the number of problems that page shows.
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("03 do 100, 30") << 3 << 2 << 3 << QList<int>{10, 10, 10};
    QTest::newRow("03 pres 100, 10") << 3 << 3 << 1 << QList<int>{10};
    QTest::newRow("03 desetinna, 20") << 3 << 4 << 2 << QList<int>{10, 10};
    QTest::newRow("03 zaporna, 10") << 3 << 5 << 1 << QList<int>{10};
    // Exercise 03's fraction range shows five problems on a page, so k = 1 (10 problems) takes two
    // pages of 5.
    QTest::newRow("03 zlomky, 10") << 3 << 6 << 1 << QList<int>{5, 5};
    QTest::newRow("06 do 100, 10") << 6 << 2 << 1 << QList<int>{10};
    QTest::newRow("06 pres 100, 10") << 6 << 3 << 1 << QList<int>{10};
    QTest::newRow("06 desetinna, 10") << 6 << 4 << 1 << QList<int>{10};
    QTest::newRow("06 zaporna, 20") << 6 << 5 << 2 << QList<int>{10, 10};
}

void Main03And06Test::wholeSession()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, k);
    QFETCH(QList<int>, pages);
    const ExerciseInfo& info = exercise == 3 ? ex03::info() : ex06::info();
    const QString name = QStringLiteral("Šárka Dvořáková");
    const QStringList rowsBefore = resultsRows(exercise, range);
    // Only exercise 03's fraction range asks for numerator and denominator. Every other case has
    // one answer box.
    const int boxes = exercise == 3 && range == 6 ? 2 : 1;
    // Two wrong on purpose on every page, and one left empty.
    const QList<int> wrongOnes = {2, 4};
    // The problem left empty is the page's own number. On page 1 problem 1 stays empty and 2 and 4
    // are wrong. On page 2 the empty problem is problem 2, so only 2 and 4 are marked wrong there.
    const auto emptyOn = [](int page) { return page; };

    const auto answer = [&](ExerciseScreen* form, int page) {
        if (page == 1) {
            QCOMPARE(form->RangeTitle, rangeCaption(range));
            QVERIFY(shows(form->T, info.titleBitmap()));
            QVERIFY(shows(form->TT, info.subtitleBitmap(range)));
            QVERIFY(shows(form->Priklad1, info.range(range)->papers.at(0).bitmap));
            QCOMPARE(Tabulka1Form->TableFileName, resultsFile(exercise, range));
            // One paper; the left pad in exercise 03's fraction range only.
            QCOMPARE(form->Priklad1->geometry(), exercise == 3 ? QRect(166, 104, 302, 347) : QRect(166, 104, 303, 349));
            QVERIFY(!form->Priklad2->isVisible());
            QCOMPARE(form->Stitek->isVisible(), exercise == 3 && range == 6);
            // Exercise 06's marks are transparent.
            QCOMPARE(form->problemControls(1).mark->isTransparent(), exercise == 6);
            QVERIFY(!form->PStitek->isVisible());
        }
        const int shown = form->ShownCount();
        QVERIFY(form->Priklad1->isVisible());
        QVERIFY(!form->IPokracuj->isEnabled());
        // Rows are walked up to the laid-out count, not the shown count. Rows past the shown count
        // must keep hidden marks, and every row starts the page with no picture.
        for (int p = 1; p <= form->laidOutCount(); ++p) {
            const ProblemControls& c = form->problemControls(p);
            QCOMPARE(c.answers.size(), size_t(boxes));
            QCOMPARE(c.mark->isVisible(), p <= shown);
            QVERIFY(c.mark->picture().isNull());
            if (p <= shown)
                QVERIFY(c.answers.front()->isEnabled() && c.answers.front()->text().isEmpty());
        }
        // Tab goes through the boxes in problem order, numerator first.
        form->problemControls(1).answers.front()->setFocus();
        for (int p = 1; p <= shown; ++p) {
            for (int b = 0; b < boxes; ++b) {
                QCOMPARE(QApplication::focusWidget(), form->problemControls(p).answers[size_t(b)]);
                // No Tab is pressed after the last box, so the walk ends there.
                if (p < shown || b + 1 < boxes)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        }
        for (int p = 1; p <= shown; ++p) {
            if (p == emptyOn(page))
                continue;
            const QStringList texts = answerFor(form, p, !wrongOnes.contains(p));
            for (int b = 0; b < boxes; ++b) {
                QTest::keyClicks(form->problemControls(p).answers[size_t(b)], texts[b]);
                QCOMPARE(form->problemControls(p).answers[size_t(b)]->text(), texts[b]);
            }
        }
    };
    int expectedRight = 0;
    // Runs after each check. It counts the problems that should be right, so the total can be
    // compared with the session's own count at the end.
    const auto checked = [&](ExerciseScreen* form, int page) {
        for (int p = 1; p <= form->ShownCount(); ++p) {
            const bool ok = !wrongOnes.contains(p) && p != emptyOn(page);
            QVERIFY2(markShows(form->problemControls(p).mark, ok ? OkPicture : KoPicture), qPrintable(QString::number(p)));
            for (TMujEdit* box : form->problemControls(p).answers)
                QVERIFY(!box->isEnabled());
            expectedRight += ok;
        }
    };
    // answer runs before the check of each page and checked after it. A driver failure comes back
    // as text in run.failure.
    const SessionRun run = runWholeSession(m_env.program(), exercise, range, k, name, answer, checked);
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    QCOMPARE(run.shownCounts, pages);
    QCOMPARE(run.right, expectedRight);
    // However the problems are split into pages, right and wrong together must cover all 10·k
    // problems.
    QCOMPARE(run.right + run.wrong, 10 * k);
    QCOMPARE(recordedSession(exercise, range, name, run, rowsBefore), QString());
    // The session log is written in CP1250, so the exercise title is encoded the same way before
    // the bytes are searched.
    QVERIFY(readBytes(nativePath(ResultsDir + QStringLiteral("\\Vysledky.dat")))
                .contains(toCp1250(exercise == 3 ? QStringLiteral("Sčítání a odčítání tří čísel")
                                                 : QStringLiteral("Tři čísla a závorky"))));
    QVERIFY(m_env.fakes().messages.shown.empty());
}

// ---- layout ---------------------------------------------------------------------

namespace {

struct ExpectedRect {
    int row;
    // The last character of the name is the index into the row's labels, extras or answers.
    QString control; // "mark", "labelN", "extraN", "answerN"
    // A width of 0 is checked against the text's advance instead of a fixed rectangle.
    QRect rect;      // width 0: as wide as its text, from the left edge
};

// Row 1 and the last row of a page, as the layout puts them.
QList<ExpectedRect> expectedRects(int exercise, int range)
{
    QList<ExpectedRect> list;
    const auto add = [&](int row, const char* control, const QRect& rect) {
        list.append({row, QString::fromLatin1(control), rect});
    };
    if (exercise == 3 && range != 6) {
        // Rows 35 pixels apart.
        for (const int row : {1, 10}) {
            // Row 1 puts the numbers at y = 109 and row 10 at y = 424. The mark, 32 pixels high,
            // starts 5 pixels higher.
            const int y = 35 * row + 74;
            add(row, "mark", QRect(470, 35 * row + 69, 32, 32));
            add(row, "label0", QRect(181, y, 50, 20));
            add(row, "label1", QRect(255, y, 50, 20));
            add(row, "label2", QRect(329, y, 50, 20));
            add(row, "label3", QRect(230, y, 24, 20));
            add(row, "label4", QRect(304, y, 24, 20));
            add(row, "label5", QRect(378, y, 24, 20));
            add(row, "answer0", QRect(402, y, 50, 20));
        }
    } else if (exercise == 3) {
        // Five rows 70 pixels apart.
        for (const int row : {1, 5}) {
            // Row 1 has the numerator boxes at y = 110 and the denominators at 133. The signs sit
            // at 122, and the two-pixel fraction bars at 131 and 132, in the gap between the two
            // boxes.
            const int top = 70 * row + 40;
            const int bottom = 70 * row + 63;
            add(row, "mark", QRect(470, 70 * row + 45, 32, 32));
            add(row, "label0", QRect(180, top, 50, 20));
            add(row, "label1", QRect(180, bottom, 50, 20));
            add(row, "label3", QRect(254, bottom, 50, 20));
            add(row, "label4", QRect(328, top, 50, 20));
            add(row, "label5", QRect(328, bottom, 50, 20));
            add(row, "label6", QRect(229, 70 * row + 52, 24, 20));
            add(row, "label7", QRect(303, 70 * row + 52, 24, 20));
            add(row, "label8", QRect(377, 70 * row + 52, 24, 20));
            add(row, "extra0", QRect(179, 70 * row + 61, 50, 2));
            add(row, "extra2", QRect(327, 70 * row + 61, 50, 2));
            add(row, "extra3", QRect(402, 70 * row + 61, 50, 2));
            add(row, "answer0", QRect(402, top, 50, 20));
            add(row, "answer1", QRect(402, bottom, 50, 20));
        }
    } else {
        // Ten rows 35 pixels apart; the signs keep their left edges.
        for (const int row : {1, 10}) {
            // Exercise 06's rows sit one pixel lower than exercise 03's. Its sign labels have
            // width 0 here, so only their left edges and heights are fixed.
            const int y = 35 * row + 75;
            add(row, "mark", QRect(469, 35 * row + 70, 32, 32));
            add(row, "label0", QRect(182, y, 50, 20));
            add(row, "label1", QRect(256, y, 50, 20));
            add(row, "label2", QRect(330, y, 50, 20));
            add(row, "label3", QRect(238, y, 0, 20));
            add(row, "label4", QRect(312, y, 0, 20));
            add(row, "label5", QRect(386, y, 0, 20));
            add(row, "answer0", QRect(404, y, 50, 20));
        }
    }
    return list;
}

} // namespace

void Main03And06Test::controlRectangles_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::newRow("03 do 100") << 3 << 2;
    QTest::newRow("03 zaporna") << 3 << 5;
    QTest::newRow("03 zlomky") << 3 << 6;
    QTest::newRow("06 do 100") << 6 << 2;
    QTest::newRow("06 zaporna") << 6 << 5;
}

void Main03And06Test::controlRectangles()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    // Three pages' worth of problems are asked for, but only the first page's controls are
    // inspected.
    ExerciseScreen* form = openExercise(exercise, range, 3);
    QVERIFY(form);
    for (const ExpectedRect& e : expectedRects(exercise, range)) {
        const ProblemControls& c = form->problemControls(e.row);
        const QString what = QStringLiteral("row %1 %2").arg(e.row).arg(e.control);
        // The digit at the end of the control name picks the element. For "mark" the index is
        // unused.
        const int index = e.control.right(1).toInt();
        QWidget* widget = e.control == QLatin1String("mark") ? static_cast<QWidget*>(c.mark)
                          : e.control.startsWith(QLatin1String("label")) ? static_cast<QWidget*>(c.labels.at(size_t(index)))
                          : e.control.startsWith(QLatin1String("extra")) ? c.extras.at(size_t(index))
                                                                          : static_cast<QWidget*>(c.answers.at(size_t(index)));
        // A fixed rectangle must match exactly. The only rows that fall through are exercise 06's
        // sign labels.
        if (e.rect.width() > 0) {
            QVERIFY2(widget->geometry() == e.rect, qPrintable(what));
            continue;
        }
        // An automatic width: as wide as the sign it shows, from its left edge.
        const auto* label = static_cast<QLabel*>(widget);
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(widget->pos() == e.rect.topLeft() && widget->height() == e.rect.height(), qPrintable(what));
        // Up to four pixels beyond the text's advance are allowed.
        QVERIFY2(widget->width() >= advance && widget->width() <= advance + 4, qPrintable(what));
        QCOMPARE(label->text().trimmed().size(), 1);
        // Each sign is a single character. In the negative range the signs other than the last
        // carry whitespace around it, making three characters.
        QCOMPARE(label->text().size(), range == 5 && e.control != QLatin1String("label5") ? 3 : 1);
    }
}

void Main03And06Test::fractionRangeHasOnlyTheLeftPad()
{
    ExerciseScreen* form = openExercise(3, 6, 1);
    QVERIFY(form);
    QVERIFY(form->Stitek->isVisible());
    QVERIFY(!form->PStitek->isVisible());
    QCOMPARE(form->Stitek->geometry(), QRect(-324, 175, 338, 120));
    QVERIFY(shows(form->Stitek->paper, QStringLiteral("\\Bitmap\\Mat\\papir.bmp")));
    QVERIFY(shows(form->Stitek->tab, QStringLiteral("\\Bitmap\\Mat\\papirend.bmp")));
    // None of the pad's boxes beep.
    for (TGRAlignEdit* box : form->Stitek->boxes)
        QVERIFY(!box->grBeep());
    QTest::mouseClick(form->Stitek->tab, Qt::LeftButton);
    QCOMPARE(form->Stitek->x(), 0);
    QVERIFY(form->LeftPadOpen);
    QTest::keyClicks(form->Stitek->boxes[0], QStringLiteral("12"));
    // The pad stays open and keeps what is on it from page to page.
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
    QCOMPARE(form->ShownCount(), 5);
    QCOMPARE(form->Stitek->x(), 0);
    QCOMPARE(form->Stitek->boxes[0]->text(), QStringLiteral("12"));
    // Clicking the paper slides the pad back out to its closed left edge.
    QTest::mouseClick(form->Stitek->paper, Qt::LeftButton);
    QCOMPARE(form->Stitek->x(), -324);
    QVERIFY(!form->LeftPadOpen);
}

void Main03And06Test::answersThatAreNoNumberAreWrong()
{
    // Each exercise is opened in turn. Going back deletes the screen, so the second pass starts
    // from the setup path again.
    for (const int exercise : {3, 6}) {
        // QPointer becomes null once the screen is deleted, which is how the final QVERIFY sees
        // that IZpet closed it.
        QPointer<ExerciseScreen> form = openExercise(exercise, 2, 1);
        QVERIFY(form);
        // A lone minus sign and thirty nines are neither accepted as answers nor reported. Both
        // must come out wrong, with no message and no termination.
        QTest::keyClicks(form->problemControls(1).answers.front(), QStringLiteral("-"));
        QTest::keyClicks(form->problemControls(2).answers.front(), QString(30, QLatin1Char('9')));
        QTest::mouseClick(form->IKontr, Qt::LeftButton);
        QVERIFY(markShows(form->problemControls(1).mark, KoPicture));
        QVERIFY(markShows(form->problemControls(2).mark, KoPicture));
        QVERIFY(m_env.fakes().messages.shown.empty());
        QVERIFY(!NumlabApplication::instance()->terminateRequested());
        QTest::mouseClick(form->IZpet, Qt::LeftButton);
        flushDeletes();
        QVERIFY(!form);
    }
}

void Main03And06Test::impossibleDataFileIsReported()
{
    // Three numbers of 100 or more: never below 100.
    const QString file = nativePath(DataDir + QStringLiteral("\\Data\\P03do.dat"));
    const QByteArray original = readBytes(file);
    // The original bytes are written back right after the click, before any assertion can end the
    // test early, so later tests read the real file.
    m_env.installation().writeFile(file, QByteArray("A nn0 B nn0 C nn0\r\n"));
    chooseOnSetup(3, 2, 1, QStringLiteral("Eva"));
    QTest::mouseClick(SetupForm->IPokracuj, Qt::LeftButton);
    m_env.installation().writeFile(file, original);
    QCOMPARE(m_env.fakes().messages.shown.size(), size_t(1));
    QCOMPARE(m_env.fakes().messages.shown[0].text, dataFileErrorText(file));
    // A data file that can give no problem shows exactly one error naming the file, asks the
    // application to terminate, and leaves no exercise screen once pending deletes run.
    QVERIFY(NumlabApplication::instance()->terminateRequested());
    flushDeletes();
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
}

void Main03And06Test::utf16DataFileIsRefusedAtOpen_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("file");
    QTest::newRow("do 100") << 2 << QStringLiteral("\\Data\\P03do.dat");
    QTest::newRow("přes 100") << 3 << QStringLiteral("\\Data\\P03pres.dat");
    QTest::newRow("desetinná") << 4 << QStringLiteral("\\Data\\P03des.dat");
}

// A data file saved as UTF-16 reads as templates with a broken last line:
// the exercise refuses it when it opens, naming it, not at a later "Nové".
void Main03And06Test::utf16DataFileIsRefusedAtOpen()
{
    QFETCH(int, range);
    QFETCH(QString, file);
    // Returns the path of the file that was replaced, or an empty string if the setup could not be
    // done.
    const QString path = continueWithUtf16DataFile(3, range, file);
    QVERIFY(!path.isEmpty());
    QCOMPARE(m_env.fakes().messages.shown.size(), size_t(1));
    QCOMPARE(m_env.fakes().messages.shown[0].text, dataFileErrorText(path));
    QVERIFY(NumlabApplication::instance()->terminateRequested());
    flushDeletes();
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
}

// ---- print --------------------------------------------------------------------

void Main03And06Test::printPassesTheRecords_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("k");
    QTest::newRow("TR3 do 100, 10") << 3 << 2 << 1;
    QTest::newRow("TR3 desetinna, 50") << 3 << 4 << 5;
    QTest::newRow("TR3 zaporna, 30") << 3 << 5 << 3;
    QTest::newRow("TR3ZL, 20") << 3 << 6 << 2;
    QTest::newRow("TR6 pres 100, 10") << 6 << 3 << 1;
    QTest::newRow("TR6 zaporna, 40") << 6 << 5 << 4;
}

void Main03And06Test::printPassesTheRecords()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, k);
    const int count = 10 * k;
    // The recording library in place of the real ones.
    const QString recordingFile = m_env.installation().root() + QStringLiteral("/recording.txt");
    // The old recording is removed so that its contents cannot pass for this run.
    QFile::remove(recordingFile);
    qputenv("NUMLAB_RECORDING_FILE", QFile::encodeName(recordingFile));
    QVERIFY(installRecordingLibrary(m_env.installation().dataDir(), QStringLiteral(NUMLAB_RECORDING_LIBRARY)));
    chooseOnSetup(exercise, range, k, QStringLiteral("Ema"));
    // The seed is set just before printing, so the problems can be generated again below from the
    // same point.
    m_env.random().seed(4242);
    QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
    // The real print libraries go back in place of the recording one for the tests that follow.
    QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    QVERIFY(m_env.fakes().messages.shown.empty());
    const QMap<QString, QString> r = readRecording(recordingFile);
    // The entry point called must be the one chosen for this exercise and range.
    QCOMPARE(r.value(QStringLiteral("entry")), QString::fromLatin1(print::printEntryPointFor(exercise, range)));
    QCOMPARE(r.value(QStringLiteral("count")), QString::number(count));

    // The same problems again from the same seed: the bytes the library got.
    m_env.random().seed(4242);
    if (exercise == 3) {
        const ex03::Worksheet sheet = ex03::worksheetRecords(ex03::generateForPrint(range, count));
        // sizeof covers the whole fixed arrays, unused slots included, so every passed byte is
        // compared.
        QCOMPARE(r.value(QStringLiteral("records")), QString::fromLatin1(hexOf(sheet.records.data(), sizeof sheet.records)));
        QCOMPARE(r.value(QStringLiteral("extra")), QString::fromLatin1(hexOf(sheet.patterns.data(), sizeof sheet.patterns)));
        // The patterns: codes 1 to 4 for the problems, zeros after them.
        const QByteArray extra = QByteArray::fromHex(r.value(QStringLiteral("extra")).toLatin1());
        // 200 bytes are 50 four-byte codes, one slot for each possible problem.
        QCOMPARE(extra.size(), 200);
        for (int i = 0; i < 50; ++i) {
            std::int32_t code = 0;
            // memcpy reads each code without relying on alignment, in the machine's byte order.
            std::memcpy(&code, extra.constData() + 4 * i, 4);
            // Slots after the last problem are zero. The negative range uses only code 1, and the
            // other ranges use codes 1 to 4.
            if (i >= count)
                QCOMPARE(code, 0);
            else if (range == 5)
                QCOMPARE(code, 1);
            else
                QVERIFY(code >= 1 && code <= 4);
        }
    } else {
        // The problems are generated from the same seed. Exercise 06 passes one whole record
        // struct and no extra block.
        std::vector<ex06::Problem> problems = ex06::generate(range, count);
        const ex06::Worksheet sheet = ex06::worksheetRecords(problems);
        QCOMPARE(r.value(QStringLiteral("records")), QString::fromLatin1(hexOf(sheet.data(), sizeof sheet)));
        QCOMPARE(r.value(QStringLiteral("extra")), QString());
    }
}

void Main03And06Test::printWritesWorksheet_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::newRow("TR3 do 100") << 3 << 2;
    QTest::newRow("TR3ZL") << 3 << 6;
    QTest::newRow("TR6 zaporna") << 6 << 5;
}

void Main03And06Test::printWritesWorksheet()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    const QString pdf = m_env.installation().root() + QStringLiteral("/worksheet.pdf");
    // The worksheet is removed first so that an old PDF cannot satisfy the text checks.
    QFile::remove(pdf);
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    chooseOnSetup(exercise, range, 2, QStringLiteral("Ema"));
    // The results rows are read before printing to show that printing adds no result.
    const QStringList rows = readTextLines(resultsFile(exercise, range));
    QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
    QVERIFY(m_env.fakes().messages.shown.empty());
    // Printing returns to the setup screen, and its exercise screen is deleted once pending
    // deletes run.
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    flushDeletes();
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
    QCOMPARE(readTextLines(resultsFile(exercise, range)), rows);
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("Ema")));
    QVERIFY(text.contains(rangeCaption(range)));
    // With k = 2 the sheet has 20 problems, so the last number, "20.", must appear in the text.
    QVERIFY(text.contains(QStringLiteral("20.")));
}

int main(int argc, char** argv)
{
    // The application object must exist before the test object and before qExec runs the slots.
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    Main03And06Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_main03_06.moc"
