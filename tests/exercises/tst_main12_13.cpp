// The screens of exercises 12 (magic squares) and 13 (operation tables) on
// the real program with the data pack: whole sessions in every range from
// the main menu to the results table and the log record, answered from what
// the screen shows (the red given cells solved as the worksheet key solves
// them; the red headings added or multiplied) with some squares and tables
// wrong; the marks; boxes usable after the check; short pages that hide
// panels or the right sheet, also over a new set; the keyboard focus and the
// Tab order; a missing template file; printing from the setup screen.
#include "../printing/InstallPrintLibraries.h"
#include "DataPack.h"
#include "GridSheets.h"
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "exercises/ex12/Main12.h"
#include "exercises/ex13/Main13.h"
#include "exercises/framework/Random.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "base/ShortStringText.h"
#include "results/Grading.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "base/ExerciseCatalogue.h"
#include "common/Shared.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QtTest>
#include <memory>

using namespace numlab;
using namespace numlab::test;
using ex12::TMainForm12;
using ex13::TMainForm13;

namespace {

// What square k (1 to 6) or table k (1 to 4) of a page gets typed, and
// whether it is then right:
// 1 all right; 2 one value off by one; 3 one box left empty; 4 all right,
// written otherwise (a trailing zero after the comma: "7,50", "12,0"; in
// range 6 every fraction doubled, 2/4 for 1/2); squares only: 5 a lone "-"
// (range 6: a denominator of 0); 6 all right (range 6: a lone "-" in a
// numerator).
enum class Typed { Right, OffByOne, OneEmpty, RightWrittenOtherwise, Broken, RightOrMinus };
constexpr Typed Pattern[] = {Typed::Right, Typed::OffByOne, Typed::OneEmpty, Typed::RightWrittenOtherwise,
                             Typed::Broken, Typed::RightOrMinus};

bool patternIsRight(int k, int range)
{
    const Typed t = Pattern[k - 1];
    return t == Typed::Right || t == Typed::RightWrittenOtherwise || (t == Typed::RightOrMinus && range != 6);
}

int rightOnPage(int shown, int range)
{
    int right = 0;
    for (int k = 1; k <= shown; ++k)
        right += patternIsRight(k, range);
    return right;
}

QString withTrailingZero(const QString& text)
{
    return text.contains(QLatin1Char(',')) ? text + QLatin1Char('0') : text + QStringLiteral(",0");
}

bool typeInto(TMujEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
    return box->text() == text;
}

// The nine values of square k as the screen gives them: its red labels,
// solved as the worksheet's key solves a square.
std::array<Rational, 9> solvedSquare(const TMainForm12* form, int k, bool fractions)
{
    std::array<std::optional<Rational>, 9> given;
    for (int cell = 1; cell <= 9; ++cell) {
        if (form->label(k, cell)->isHidden())
            continue;
        const std::optional<Rational> n = Rational::fromText(form->label(k, cell)->text());
        if (!fractions) {
            given[size_t(cell - 1)] = n;
            continue;
        }
        const std::optional<Rational> d = Rational::fromText(form->denominatorLabel(k, cell)->text());
        if (n && d)
            given[size_t(cell - 1)] = *n / *d;
    }
    return worksheets::solveMagicSquare(given);
}

// Types square k of the page as Pattern says; returns what went wrong.
QString typeSquare(TMainForm12* form, int k, bool fractions)
{
    const std::array<Rational, 9> values = solvedSquare(form, k, fractions);
    const Typed typed = Pattern[k - 1];
    bool first = true;
    for (int cell = 1; cell <= 9; ++cell) {
        TMujEdit* box = form->box(k, cell);
        if (box->isHidden())
            continue;
        const bool firstFree = first;
        first = false;
        Rational v = values[size_t(cell - 1)];
        if (typed == Typed::OneEmpty && firstFree)
            continue;
        if (typed == Typed::OffByOne && firstFree)
            v = v + Rational(1);
        if (!fractions) {
            QString text = v.toText();
            if (typed == Typed::RightWrittenOtherwise)
                text = withTrailingZero(text);
            if (typed == Typed::Broken && firstFree)
                text = QStringLiteral("-");
            if (!typeInto(box, text))
                return QStringLiteral("square %1 cell %2 takes no %3").arg(k).arg(cell).arg(text);
            continue;
        }
        const int times = typed == Typed::RightWrittenOtherwise ? 2 : 1;
        QString numerator = QString::number(v.numerator() * times);
        QString denominator = QString::number(v.denominator() * times);
        if (typed == Typed::Broken && firstFree)
            denominator = QStringLiteral("0");
        if (typed == Typed::RightOrMinus && firstFree)
            numerator = QStringLiteral("-");
        if (!typeInto(box, numerator) || !typeInto(form->denominatorBox(k, cell), denominator))
            return QStringLiteral("square %1 cell %2 takes no %3/%4").arg(k).arg(cell).arg(numerator, denominator);
    }
    return QString();
}

// The value cell i (0 to 11, row by row) of table k must hold, from what its
// heading labels show.
QString tableCell(const TMainForm13* form, int k, int i)
{
    const ProblemControls& c = form->problemControls(k);
    const std::optional<Rational> column = Rational::fromText(c.labels[size_t(i % 4)]->text());
    const std::optional<Rational> row = Rational::fromText(c.labels[size_t(4 + i / 4)]->text());
    if (!column || !row)
        return QStringLiteral("?");
    return (ex13::kindAt(k) == ex13::Kind::Addition ? *row + *column : *row * *column).toText();
}

QString typeTable(TMainForm13* form, int k)
{
    const Typed typed = Pattern[k - 1];
    for (int i = 0; i < 12; ++i) {
        QString text = tableCell(form, k, i);
        if (typed == Typed::OneEmpty && i == 11)
            continue;
        if (typed == Typed::OffByOne && i == 0)
            text = (*Rational::fromText(text) + Rational(1)).toText();
        if (typed == Typed::RightWrittenOtherwise)
            text = withTrailingZero(text);
        if (!typeInto(form->problemControls(k).answers[size_t(i)], text))
            return QStringLiteral("table %1 cell %2 takes no %3").arg(k).arg(i + 1).arg(text);
    }
    return QString();
}

// Types the whole page as Pattern says.
QString typePage(ExerciseScreen* screen)
{
    if (auto* form = qobject_cast<TMainForm12*>(screen)) {
        for (int k = 1; k <= form->ShownCount(); ++k) {
            const QString failure = typeSquare(form, k, session().NumberRange == 6);
            if (!failure.isEmpty())
                return failure;
        }
        return QString();
    }
    auto* form = qobject_cast<TMainForm13*>(screen);
    if (!form)
        return QStringLiteral("neither exercise 12 nor 13");
    for (int k = 1; k <= form->ShownCount(); ++k) {
        const QString failure = typeTable(form, k);
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

// What is wrong with a fresh page of exercise 12 (empty when nothing):
// panels by the page's length, four given cells (range 6: both parts) in
// red on their tiles with their hidden boxes holding the values, the other
// boxes empty, no marks, the focus in the first free box.
QString freshSquaresPage(const TMainForm12* form, int range)
{
    const bool fractions = range == 6;
    const int shown = form->ShownCount();
    for (int p = 1; p <= 3; ++p) {
        if (form->Panel(p)->isVisible() != (shown > 2 * (p - 1)))
            return QStringLiteral("Panel%1 shown wrongly on a page of %2").arg(p).arg(shown);
        if (!shows(form->IPanel(p), ex12::panelBitmap(range)))
            return QStringLiteral("IPanel%1 without its picture").arg(p);
    }
    for (int k = 1; k <= shown; ++k) {
        const ProblemControls& c = form->problemControls(k);
        if (!c.mark->picture().isNull())
            return QStringLiteral("square %1 keeps its mark").arg(k);
        // The pupil sees the whole mark: its panel does not cut it.
        if (!c.mark->parentWidget()->rect().contains(c.mark->geometry()))
            return QStringLiteral("square %1: its panel cuts its mark").arg(k);
        int given = 0;
        for (int cell = 1; cell <= 9; ++cell) {
            TMujLabel* label = form->label(k, cell);
            TMujEdit* box = form->box(k, cell);
            const bool isGiven = !label->isHidden();
            given += isGiven;
            if (isGiven != form->Given()[size_t(k - 1)].isGiven(cell) || box->isHidden() != isGiven)
                return QStringLiteral("square %1 cell %2: label and box disagree").arg(k).arg(cell);
            if (label->palette().color(QPalette::WindowText) != QColor(255, 0, 0))
                return QStringLiteral("square %1 cell %2: label not red").arg(k).arg(cell);
            if (isGiven ? !shows(form->tile(k, cell), ex12::tilePicture(cell, fractions))
                        : !form->tile(k, cell)->picture().isNull())
                return QStringLiteral("square %1 cell %2: tile").arg(k).arg(cell);
            if (box->palette().color(QPalette::Base) != QColor(255, 236, 182))
                return QStringLiteral("square %1 cell %2: box colour").arg(k).arg(cell);
            if (isGiven ? box->text() != label->text() : !box->text().isEmpty())
                return QStringLiteral("square %1 cell %2: box holds %3").arg(k).arg(cell).arg(box->text());
            if (fractions && (form->denominatorBox(k, cell)->isHidden() != isGiven ||
                              form->denominatorLabel(k, cell)->isHidden() == isGiven ||
                              (isGiven && form->denominatorBox(k, cell)->text() !=
                                              form->denominatorLabel(k, cell)->text())))
                return QStringLiteral("square %1 cell %2: denominator").arg(k).arg(cell);
        }
        if (given != 4)
            return QStringLiteral("square %1 gives %2 cells").arg(k).arg(given);
    }
    QWidget* firstFree = nullptr;
    for (int cell = 9; cell >= 1; --cell) {
        if (!form->box(1, cell)->isHidden())
            firstFree = form->box(1, cell);
    }
    if (QApplication::focusWidget() != firstFree)
        return QStringLiteral("the focus is not in the first free box");
    return QString();
}

// The same for exercise 13: the right sheet and slots 3 and 4 by the page's
// length, the corners, the red headings, empty cells, the focus in the
// first cell.
QString freshTablesPage(const TMainForm13* form)
{
    const int shown = form->ShownCount();
    if (!form->Priklad1->isVisible() || form->Priklad2->isVisible() != (shown > 2))
        return QStringLiteral("sheets shown wrongly on a page of %1").arg(shown);
    for (int k = 1; k <= 4; ++k) {
        const ProblemControls& c = form->problemControls(k);
        const bool inUse = k <= shown;
        if (form->corner(k)->isVisible() != inUse || (inUse && !shows(form->corner(k), ex13::cornerPicture(k))) ||
            !form->corner(k)->isTransparent() || form->corner(k)->isEnabled())
            return QStringLiteral("corner of slot %1").arg(k);
        if (!c.mark->picture().isNull())
            return QStringLiteral("slot %1 keeps its mark").arg(k);
        for (TMujLabel* label : c.labels) {
            if (label->isVisible() != inUse || (inUse && label->text().isEmpty()) ||
                label->palette().color(QPalette::WindowText) != QColor(255, 0, 0))
                return QStringLiteral("heading of slot %1").arg(k);
        }
        for (TMujEdit* box : c.answers) {
            if (box->isVisible() != inUse || (inUse && !box->text().isEmpty()) ||
                box->palette().color(QPalette::Base) != QColor(255, 235, 181))
                return QStringLiteral("cell of slot %1").arg(k);
        }
    }
    if (QApplication::focusWidget() != form->problemControls(1).answers[0])
        return QStringLiteral("the focus is not in the first cell");
    return QString();
}

QString freshPage(const ExerciseScreen* screen)
{
    if (const auto* form = qobject_cast<const TMainForm12*>(screen))
        return freshSquaresPage(form, session().NumberRange);
    return freshTablesPage(qobject_cast<const TMainForm13*>(screen));
}

// What is wrong with a page just checked (empty when nothing): a right or
// wrong mark per square or table as Pattern says, the boxes still usable,
// check, new set and table unavailable.
QString checkedPage(const ExerciseScreen* screen)
{
    const int range = session().NumberRange;
    for (int k = 1; k <= screen->ShownCount(); ++k) {
        const ProblemControls& c = screen->problemControls(k);
        const bool right = patternIsRight(k, range);
        const QString& mark = right ? RightMarkPicture : WrongMarkPicture;
        const QString& other = right ? WrongMarkPicture : RightMarkPicture;
        if (!shows(c.mark, mark) || shows(c.mark, other))
            return QStringLiteral("mark %1 does not show %2").arg(k).arg(mark);
        if (!c.mark->isTransparent() || c.mark->isEnabled())
            return QStringLiteral("mark %1 not transparent and disabled").arg(k);
        for (const TMujEdit* box : c.answers) {
            if (!box->isEnabled())
                return QStringLiteral("a box of %1 disabled").arg(k);
        }
    }
    if (screen->IKontr->isEnabled() || screen->INove->isEnabled() || screen->ITabulka->isEnabled())
        return QStringLiteral("check, new set or table still available");
    return QString();
}

void saveShot(QWidget* screen, const QString& name)
{
    screen->grab().save(QDir::currentPath() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class Main12And13Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_env.install());
        QVERIFY(installPrintLibraries(m_env.installation().dataDir()));
    }
    void init() { m_env.startTest(12131213); }
    void cleanup() { m_env.endTest(); }

    void wholeSession_data();
    void wholeSession();
    void editingAfterCheckCountsNothing_data();
    void editingAfterCheckCountsNothing();
    void shortPages_data();
    void shortPages();
    void tabOrder_data();
    void tabOrder();
    void missingTemplateFileStopsCreation_data();
    void missingTemplateFileStopsCreation();
    void utf16TemplateFileIsRefusedAtOpen_data() { missingTemplateFileStopsCreation_data(); }
    void utf16TemplateFileIsRefusedAtOpen();
    void backWhileMarkedRecordsNothing_data();
    void backWhileMarkedRecordsNothing();
    void printFromSetup_data();
    void printFromSetup();

private:
    ExerciseScreen* open(int exercise, int range, int k)
    {
        return qobject_cast<ExerciseScreen*>(openExercise(m_env.program(), exercise, range, k, QStringLiteral("Eva")));
    }
    // Checks and continues until the page holds `shown` problems.
    static bool playUntilPageOf(const QPointer<ExerciseScreen>& form, int shown)
    {
        for (int page = 0; page < 20 && form && form->ShownCount() != shown; ++page) {
            QTest::mouseClick(form->IKontr, Qt::LeftButton);
            QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
        }
        return form && form->ShownCount() == shown;
    }

    ScreenTestEnvironment m_env;
};

void Main12And13Test::wholeSession_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("k"); // count button: 10 k problems
    QTest::addColumn<QList<int>>("pages");
    for (int range = 2; range <= 6; ++range)
        QTest::addRow("12 %s, 10", qPrintable(rangeCaption(range))) << 12 << range << 1 << QList<int>{6, 4};
    QTest::addRow("12 zlomky, 20") << 12 << 6 << 2 << QList<int>{6, 6, 6, 2};
    QTest::addRow("12 do 100, 50") << 12 << 2 << 5 << QList<int>{6, 6, 6, 6, 6, 6, 6, 6, 2};
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("13 %s, 10", qPrintable(rangeCaption(range))) << 13 << range << 1 << QList<int>{4, 4, 2};
    QTest::addRow("13 přes 100, 20") << 13 << 3 << 2 << QList<int>{4, 4, 4, 4, 4};
}

void Main12And13Test::wholeSession()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, k);
    QFETCH(QList<int>, pages);
    const QString name = QStringLiteral("Šárka Dvořáková");
    const QStringList rowsBefore = resultsRows(exercise, range);
    QString failure;
    const auto note = [&failure](int page, const QString& what) {
        if (failure.isEmpty() && !what.isEmpty())
            failure = QStringLiteral("page %1: %2").arg(page).arg(what);
    };
    const auto answer = [&](ExerciseScreen* screen, int page) {
        note(page, freshPage(screen));
        if (failure.isEmpty())
            note(page, typePage(screen));
    };
    const auto checked = [&](ExerciseScreen* screen, int page) { note(page, checkedPage(screen)); };
    const SessionRun run = runWholeSession(m_env.program(), exercise, range, k, name, answer, checked);
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(run.ended);
    QCOMPARE(run.shownCounts, pages);
    int right = 0;
    for (const int shown : pages)
        right += rightOnPage(shown, range);
    QCOMPARE(run.right, right);
    QCOMPARE(run.wrong, 10 * k - right);
    QVERIFY(m_env.fakes().messages.shown.empty());
    QCOMPARE(recordedSession(exercise, range, name, run, rowsBefore), QString());
}

void Main12And13Test::editingAfterCheckCountsNothing_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    for (int range = 2; range <= 6; ++range)
        QTest::addRow("12 %s", qPrintable(rangeCaption(range))) << 12 << range;
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("13 %s", qPrintable(rangeCaption(range))) << 13 << range;
}

void Main12And13Test::editingAfterCheckCountsNothing()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QPointer<ExerciseScreen> form = open(exercise, range, 1);
    QVERIFY(form);
    // Each range is captioned with its own words: fractions "zlomky".
    QVERIFY(shows(form->TT, QStringLiteral("\\Bitmap\\Mat\\tt_%1.bmp")
                                .arg(QLatin1String(range == 2 ? "do100" : range == 3 ? "pres" : range == 4 ? "dla"
                                                                      : range == 5 ? "zla" : "zky"))));
    const QString shot = QStringLiteral("main%1_range%2").arg(exercise).arg(range);
    saveShot(form, shot + QStringLiteral("_fresh"));
    QCOMPARE(typePage(form), QString());
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QCOMPARE(form->state(), PageState::Marked);
    QCOMPARE(checkedPage(form), QString());
    saveShot(form, shot + QStringLiteral("_marked"));
    const int shown = form->ShownCount();
    // Mending the empty box of problem 3 now changes nothing: the page was
    // judged once, and a second check is not possible.
    TMujEdit* mended = nullptr;
    for (TMujEdit* box : form->problemControls(3).answers) {
        if (!mended && box->isVisible() && box->text().isEmpty())
            mended = box;
    }
    QVERIFY(mended);
    QTest::keyClicks(mended, QStringLiteral("1"));
    QCOMPARE(mended->text(), QStringLiteral("1"));
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QCOMPARE(form->RightCount(), rightOnPage(shown, range));
    QCOMPARE(form->WrongCount(), shown - rightOnPage(shown, range));
    QCOMPARE(checkedPage(form), QString());
    QVERIFY(m_env.fakes().messages.shown.empty());
}

void Main12And13Test::shortPages_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("shown"); // the short page's length
    QTest::newRow("12 page of 4") << 12 << 4 << 1 << 4;
    QTest::newRow("12 page of 2") << 12 << 6 << 2 << 2;
    QTest::newRow("13 page of 2") << 13 << 5 << 1 << 2;
}

void Main12And13Test::shortPages()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(int, k);
    QFETCH(int, shown);
    QPointer<ExerciseScreen> form = open(exercise, range, k);
    QVERIFY(form);
    QVERIFY(playUntilPageOf(form, shown));
    QCOMPARE(freshPage(form), QString());
    if (exercise == 12) {
        QVERIFY(!qobject_cast<TMainForm12*>(form)->Panel(3)->isVisible());
        QCOMPARE(qobject_cast<TMainForm12*>(form)->Panel(2)->isVisible(), shown > 2);
    } else {
        QVERIFY(!form->Priklad2->isVisible());
    }
    saveShot(form, QStringLiteral("main%1_range%2_page_of_%3").arg(exercise).arg(range).arg(shown));
    // A new set keeps what the short page hides hidden, and shows the rest
    // afresh (13: the corners of slots 1 and 2 again).
    for (int set = 0; set < 3; ++set) {
        QTest::mouseClick(form->INove, Qt::LeftButton);
        QCOMPARE(form->ShownCount(), shown);
        QCOMPARE(freshPage(form), QString());
    }
    QCOMPARE(typePage(form), QString());
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    // The pages before were checked with nothing typed.
    QCOMPARE(form->RightCount(), rightOnPage(shown, range));
}

void Main12And13Test::tabOrder_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::newRow("12 do 100") << 12 << 2;
    QTest::newRow("12 zlomky: numerator, then its denominator") << 12 << 6;
    QTest::newRow("13 row by row, table by table") << 13 << 5;
}

void Main12And13Test::tabOrder()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QPointer<ExerciseScreen> form = open(exercise, range, 1);
    QVERIFY(form);
    // The free boxes of the first two problems in the order Tab must take.
    QList<QWidget*> expected;
    for (int k = 1; k <= 2; ++k) {
        if (auto* squares = qobject_cast<TMainForm12*>(form)) {
            for (int cell = 1; cell <= 9; ++cell) {
                if (squares->box(k, cell)->isHidden())
                    continue;
                expected << squares->box(k, cell);
                if (range == 6)
                    expected << squares->denominatorBox(k, cell);
            }
        } else {
            for (TMujEdit* box : form->problemControls(k).answers)
                expected << box;
        }
    }
    QList<QWidget*> visited{QApplication::focusWidget()};
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, expected);
}

void Main12And13Test::missingTemplateFileStopsCreation_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("file");
    QTest::newRow("addition tables") << 2 << QStringLiteral("\\Data\\P13do1.dat");
    QTest::newRow("multiplication tables") << 4 << QStringLiteral("\\Data\\P13des2.dat");
}

void Main12And13Test::missingTemplateFileStopsCreation()
{
    QFETCH(int, range);
    QFETCH(QString, file);
    const QString path = nativePath(DataDir + file);
    QVERIFY(QFile::rename(path, path + QStringLiteral(".away")));
    QVERIFY(chooseOnSetup(13, range, 1, QStringLiteral("Eva")));
    QTest::mouseClick(SetupForm->IPokracuj, Qt::LeftButton);
    QVERIFY(QFile::rename(path + QStringLiteral(".away"), path));
    QCOMPARE(m_env.fakes().messages.shown.size(), size_t(1));
    QCOMPARE(m_env.fakes().messages.shown[0].text, dataFileErrorText(path));
    QVERIFY(NumlabApplication::instance()->terminateRequested());
    flushDeletes();
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
}

// Saved as UTF-16, the file's last line is no template of numbers: refused
// with its name when the exercise opens, before the first table is drawn.
void Main12And13Test::utf16TemplateFileIsRefusedAtOpen()
{
    QFETCH(int, range);
    QFETCH(QString, file);
    const QString path = continueWithUtf16DataFile(13, range, file);
    QVERIFY(!path.isEmpty());
    QCOMPARE(m_env.fakes().messages.shown.size(), size_t(1));
    QCOMPARE(m_env.fakes().messages.shown[0].text, dataFileErrorText(path));
    QVERIFY(NumlabApplication::instance()->terminateRequested());
    flushDeletes();
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
}

void Main12And13Test::backWhileMarkedRecordsNothing_data()
{
    QTest::addColumn<int>("exercise");
    QTest::newRow("12") << 12;
    QTest::newRow("13") << 13;
}

void Main12And13Test::backWhileMarkedRecordsNothing()
{
    QFETCH(int, exercise);
    const QStringList before = resultsRows(exercise, 5);
    QPointer<ExerciseScreen> form = open(exercise, 5, 1);
    QVERIFY(form);
    QVERIFY(playUntilPageOf(form, exercise == 12 ? 4 : 2));
    QCOMPARE(test::backWhileMarkedRecordsNothing(m_env.program(), form, exercise, 5, before), QString());
}

void Main12And13Test::printFromSetup_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    for (int range = 2; range <= 6; ++range)
        QTest::addRow("TR12 %s", qPrintable(rangeCaption(range))) << 12 << range;
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("TR13 %s", qPrintable(rangeCaption(range))) << 13 << range;
}

void Main12And13Test::printFromSetup()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    const QString pdf = m_env.installation().root() + QStringLiteral("/worksheet%1_%2.pdf").arg(exercise).arg(range);
    QFile::remove(pdf);
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
    const QString name = QStringLiteral("Žofie Šťastná");
    QVERIFY(chooseOnSetup(exercise, range, 1, name));
    QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
    flushDeletes();
    QVERIFY(m_env.fakes().messages.shown.empty());
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    QVERIFY(m_env.program().stage.findChildren<ExerciseScreen*>().isEmpty());
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(name), qPrintable(text.left(300)));
    QVERIFY(text.contains(rangeCaption(range)));
    QVERIFY(text.contains(exerciseTitle(exercise)));
    // The same worksheet again from the same seed: the given cells of its
    // first square, or the headings of its first table, are on the sheet.
    m_env.random().seed(12131213);
    QStringList given;
    if (exercise == 12) {
        const print::MagicSquareRecord square = ex12::generateForPrint(range, 10)[0];
        for (const print::ShortString& cell : square.cells)
            given << print::fromShortString(cell);
    } else {
        const print::OperationTableRecord table = ex13::generateForPrint(range, 10)[0];
        for (const print::ShortString& heading : table.columnHeadings)
            given << print::fromShortString(heading);
        for (const print::ShortString& heading : table.rowHeadings)
            given << print::fromShortString(heading);
    }
    given.removeAll(QString());
    QVERIFY(given.size() >= 4);
    for (const QString& g : given)
        QVERIFY2(text.contains(g), qPrintable(g));
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    Main12And13Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main12_13.moc"
