// The shapes an exercise screen can take, each on a small fixture screen on
// the real framework: the catalogue's derived facts, papers and pads per
// range, label kinds, controls on a panel, the sign card, verdicts with
// several marks, answers kept usable after the check, the exercise's
// clearing hook, the focus, and a screen on the base without a check
// button that ends with the memory game's table and log variant.
#include "TestSupport.h"
#include "ScreenFixtures.h"
#include "exercises/framework/ExerciseScreen.h"
#include "base/ExerciseCatalogue.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "platform/Cursors.h"
#include "base/TextFile.h"
#include "results/Grading.h"
#include "results/ResultsTable.h"
#include "results/SessionLog.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "common/Shared.h"

#include <QMouseEvent>
#include <QtTest>
#include <memory>

using namespace numlab;
using namespace numlab::test;

namespace {

// What the fixture exercise does differently, set by each test.
struct FixtureOptions {
    bool answersStayUsable = false;
    bool clearsAtCreation = true;
    // Problem 1's first box is hidden at layout (a given cell).
    bool firstBoxHidden = false;
};
FixtureOptions g_options;

const QString Koliko = QStringLiteral("\\Bitmap\\Mat\\slkoliko.Bmp");
const QString Otaz = QStringLiteral("\\Bitmap\\Mat\\slotaz.bmp");
const QString Ok = QStringLiteral("\\Bitmap\\Mat\\ok.bmp");
const QString Ko = QStringLiteral("\\Bitmap\\Mat\\ko.bmp");

RangeSettings fixtureRange(int range)
{
    RangeSettings r;
    r.numberRange = range;
    r.pages = PageRules{4, 1};
    switch (range) {
    case 2: // the usual two sheets and both pads
        r.papers = twoPapers(QStringLiteral("\\Bitmap\\Mat\\07obyc.bmp"));
        r.pads = ScratchPads::Both;
        break;
    case 3: // one sheet of its own size and place, there from the start; the left pad
        r.papers = {PaperSheet{QRect(166, 104, 302, 347), QStringLiteral("\\Bitmap\\Mat\\07obyc.bmp"), true}};
        r.pads = ScratchPads::LeftOnly;
        break;
    case 4: // no paper, no pad
        break;
    case 5: // one sheet hidden until a page fills it
        r.papers = {PaperSheet{QRect(166, 104, 302, 347), QStringLiteral("\\Bitmap\\Mat\\07obyc.bmp"), false}};
        break;
    }
    return r;
}

const ExerciseInfo& fixtureInfo()
{
    static const ExerciseInfo info = [] {
        ExerciseInfo e;
        e.number = 7;
        e.answerColour = QColor(255, 235, 181);
        for (int range = 2; range <= 5; ++range)
            e.ranges.push_back(fixtureRange(range));
        return e;
    }();
    return info;
}

LabelStyle redLabel()
{
    LabelStyle s;
    s.colour = Qt::red;
    s.pixelSize = pixelsForPoints(9);
    s.weight = QFont::Bold;
    return s;
}

LabelStyle superSubLabel()
{
    LabelStyle s;
    s.superSub = true;
    return s;
}

// Four problems a page in two columns on a panel: two marks (the second
// colour-keyed), a red label, a super/subscript label, two boxes, a sign
// card. Right when the first box holds "1" (first mark) and the card "="
// (second mark).
class FixtureScreen : public ExerciseScreen {
    Q_OBJECT
public:
    FixtureScreen() : ExerciseScreen(QStringLiteral("FixtureScreen"), fixtureInfo(), DataFileLayout{}) {}

    QWidget* Panel1 = nullptr;
    std::vector<int> clearCalls = std::vector<int>(5, 0);
    int generated = 0;

protected:
    void VygenerujSestavu() override
    {
        Panel1 = new QWidget(this);
        Panel1->setObjectName(QStringLiteral("Panel1"));
        Panel1->setGeometry(60, 100, 520, 300);
        for (int k = 1; k <= ShownCount(); ++k) {
            const int x = 260 * ((k - 1) / 2);
            const int y = 120 * ((k - 1) % 2);
            addMark(k, QRect(x + 200, y, 32, 32), Panel1);
            addMark(k, QRect(x + 200, y + 40, 32, 32), Panel1)->setTransparent(true);
            addLabel(k, QRect(x, y, 40, 20), QString(), redLabel(), Panel1);
            addLabel(k, QRect(x + 50, y, 89, 22), QStringLiteral("m^2"), superSubLabel(), Panel1);
            addAnswerBox(k, QRect(x, y + 40, 50, 20), Panel1);
            addAnswerBox(k, QRect(x, y + 70, 50, 20), Panel1)->hide();
            addSign(k, QRect(x + 150, y, 24, 32), Panel1)->loadPicture(Koliko);
        }
        if (g_options.firstBoxHidden)
            problemControls(1).answers[0]->hide();
    }
    void generatePage(int count) override
    {
        ++generated;
        for (int k = 1; k <= count; ++k)
            problemControls(k).labels[0]->setText(QString::number(k));
    }
    bool isProblemRight(int k) override { return judgeProblem(k).right; }
    ProblemVerdict judgeProblem(int k) override
    {
        const ProblemControls& c = problemControls(k);
        const bool box = c.answers[0]->answerText() == QLatin1String("1");
        const bool sign = c.signs[0]->answerText() == QLatin1String("=");
        return ProblemVerdict(box && sign, {box, sign});
    }
    bool answersStayUsableAfterCheck() const override { return g_options.answersStayUsable; }
    void clearProblem(int k) override
    {
        ++clearCalls[size_t(k)];
        ExerciseScreen::clearProblem(k);
    }
    bool clearsAtCreation() const override { return g_options.clearsAtCreation; }
    PrintResult VytiskniSestavu(const char*, int) override { return PrintResult::NotOffered; }
};

// A screen on the base alone, as the memory game is: no check button, the
// second results table; "new set" ends the session with 7 attempts.
class BaseOnlyScreen : public ExerciseScreenBase {
    Q_OBJECT
public:
    static const ExerciseInfo& info()
    {
        static const ExerciseInfo i = [] {
            ExerciseInfo e;
            e.number = MemoryGameExercise;
            for (int range = 3; range <= 6; ++range) {
                RangeSettings r;
                r.numberRange = range;
                e.ranges.push_back(r);
            }
            return e;
        }();
        return i;
    }
    BaseOnlyScreen() : ExerciseScreenBase(QStringLiteral("BaseOnly"), info(), CheckButton::No, nullptr) {}

    void INoveClick() override
    {
        FinishedSession finished;
        finished.tableFields = {pexesoBoardText(4), QStringLiteral("7")};
        finished.logVariant = LogVariant::Attempts;
        finished.logFields = {pexesoBoardText(4), QStringLiteral("7"), QString(), QString()};
        finished.pauseMilliseconds = 500;
        finishSession(finished);
    }
    void IPokracujClick() override {}

protected:
    void practicePath() override
    {
        loadResultsTable();
        loadSubtitle();
    }
};

void sendMouse(QWidget* w, QEvent::Type type)
{
    const QPointF at(5, 5);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The columns of the label that hold ink (pixels darker than the paper).
std::pair<int, int> inkColumns(QWidget* label)
{
    QPixmap canvas(label->size());
    canvas.fill(Qt::white);
    label->render(&canvas);
    const QImage image = canvas.toImage();
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class ScreenKindsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueDerivesEverything();
    void papersAndPads_data();
    void papersAndPads();
    void labelKinds();
    void controlsOnAnotherParent();
    void signCard();
    void severalMarksCountOnce_data();
    void severalMarksCountOnce();
    void clearingIsTheExercises_data();
    void clearingIsTheExercises();
    void focusGoesToFirstVisibleEnabledBox();
    void baseWithoutCheckEndsWithItsTable();
    void backDuringTheEndPause();

private:
    // Creates and shows the screen of the fixture exercise as the setup
    // screen would.
    template <typename S>
    S* open(int range, int problemCount);

    ScreenTestEnvironment m_env;
};

void ScreenKindsTest::initTestCase()
{
    QVERIFY(m_env.install());
}

void ScreenKindsTest::init()
{
    g_options = FixtureOptions();
    m_env.startTest(1);
}

void ScreenKindsTest::cleanup()
{
    m_env.endTest();
}

template <typename S>
S* ScreenKindsTest::open(int range, int problemCount)
{
    session().ExerciseNumber = std::is_same_v<S, BaseOnlyScreen> ? MemoryGameExercise : 7;
    session().NumberRange = range;
    session().ProblemCount = problemCount;
    session().PupilName = QStringLiteral("Eva");
    Screen* screen = createExerciseScreen<S>();
    if (!screen)
        return nullptr;
    screen->showScreen();
    QTest::mouseMove(screen, Neutral);
    return static_cast<S*>(screen);
}

void ScreenKindsTest::catalogueDerivesEverything()
{
    const ExerciseInfo& info = fixtureInfo();
    QVERIFY(listsExactlyTheOfferedRanges(info));
    QCOMPARE(info.title(), QStringLiteral("Porovnávání čísel"));
    QCOMPARE(info.titleBitmap(), QStringLiteral("\\Bitmap\\Mat\\t_07.bmp"));
    QCOMPARE(info.helpBitmap(), QStringLiteral("\\Bitmap\\Help\\help07.bmp"));
    QCOMPARE(info.printLibrary(), QStringLiteral("\\Data\\Tisk2.dll"));
    QCOMPARE(info.subtitleBitmap(4), QStringLiteral("\\Bitmap\\Mat\\tt_del.bmp"));
    QCOMPARE(info.resultsFile(2), QStringLiteral("P07do100.res"));
    QCOMPARE(QString::fromLatin1(info.printEntry(3)), QStringLiteral("TR7"));
    QVERIFY(info.printEntry(6) == nullptr);
    QVERIFY(info.range(2) != nullptr);
    // Not offered, whatever a list says.
    ExerciseInfo wrong = info;
    wrong.ranges.push_back(fixtureRange(2));
    wrong.ranges.back().numberRange = 1;
    QVERIFY(wrong.range(1) == nullptr);
    QVERIFY(!listsExactlyTheOfferedRanges(wrong));
    ExerciseInfo missing = info;
    missing.ranges.pop_back();
    QVERIFY(!listsExactlyTheOfferedRanges(missing));
    // The memory game prints nothing; its table is the second one.
    QVERIFY(BaseOnlyScreen::info().printLibrary().isEmpty());
    QVERIFY(listsExactlyTheOfferedRanges(BaseOnlyScreen::info()));
    QVERIFY(!printOffered(15));
    QVERIFY(printOffered(1) && printOffered(14));
}

void ScreenKindsTest::papersAndPads_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QRect>("left");
    QTest::addColumn<bool>("leftShown");
    QTest::addColumn<bool>("rightShown");
    QTest::addColumn<bool>("leftPad");
    QTest::addColumn<bool>("rightPad");
    QTest::newRow("two sheets, both pads") << 2 << QRect(70, 104, 231, 350) << true << true << true << true;
    QTest::newRow("one sheet of its own, left pad") << 3 << QRect(166, 104, 302, 347) << true << false << true << false;
    QTest::newRow("no sheet, no pad") << 4 << QRect(70, 104, 231, 350) << false << false << false << false;
    QTest::newRow("one sheet, shown by the page") << 5 << QRect(166, 104, 302, 347) << true << false << false << false;
}

void ScreenKindsTest::papersAndPads()
{
    QFETCH(int, range);
    QFETCH(QRect, left);
    QFETCH(bool, leftShown);
    QFETCH(bool, rightShown);
    QFETCH(bool, leftPad);
    QFETCH(bool, rightPad);
    FixtureScreen* form = open<FixtureScreen>(range, 10);
    QVERIFY(form);
    QCOMPARE(form->Priklad1->geometry(), left);
    QCOMPARE(form->Priklad1->isVisible(), leftShown);
    QCOMPARE(form->Priklad2->isVisible(), rightShown);
    QCOMPARE(form->Stitek->isVisible(), leftPad);
    QCOMPARE(form->PStitek->isVisible(), rightPad);
    if (leftShown)
        QVERIFY(shows(form->Priklad1, QStringLiteral("\\Bitmap\\Mat\\07obyc.bmp")));
    if (leftPad)
        QVERIFY(shows(form->Stitek->tab, QStringLiteral("\\Bitmap\\Mat\\papirend.bmp")));
    // A new set and the next pages keep them so; a sheet the range lacks never shows.
    QTest::mouseClick(form->INove, Qt::LeftButton);
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
    QCOMPARE(form->Priklad1->isVisible(), leftShown);
    QCOMPARE(form->Priklad2->isVisible(), rightShown);
    // The papers lie under the problems.
    QVERIFY(form->children().indexOf(form->Priklad1) < form->children().indexOf(form->Panel1));
}

void ScreenKindsTest::labelKinds()
{
    FixtureScreen* form = open<FixtureScreen>(2, 10);
    QVERIFY(form);
    TMujLabel* red = form->problemControls(1).labels[0];
    QCOMPARE(red->text(), QStringLiteral("1"));
    QCOMPARE(red->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(red->font().pixelSize(), 12);
    QCOMPARE(red->font().weight(), QFont::Bold);
    // A text that fits keeps the face; one that does not shrinks it, never
    // the label, and never below 10 pixels.
    red->setText(QStringLiteral("12"));
    QCOMPARE(red->font().pixelSize(), 12);
    red->setText(QStringLiteral("1234,5678"));
    QVERIFY(red->font().pixelSize() < 12);
    QVERIFY(red->font().pixelSize() >= 10);
    QCOMPARE(red->size(), QSize(40, 20));
    red->setText(QStringLiteral("7"));
    QCOMPARE(red->font().pixelSize(), 12);
    QVERIFY(inkColumns(red).first >= 0);

    // Super/subscript: centred by its plain text "m2", markers never drawn.
    TMujLabel* unit = form->problemControls(1).labels[1];
    QVERIFY(unit->style().superSub);
    QCOMPARE(unit->size(), QSize(89, 22));
    QCOMPARE(TSuperSubLabel::plainText(unit->text()), QStringLiteral("m2"));
    const int plainWidth = QFontMetrics(unit->font()).horizontalAdvance(QStringLiteral("m2"));
    const auto [first, last] = inkColumns(unit);
    QVERIFY(first >= 0);
    QVERIFY2(std::abs(first - (89 - plainWidth) / 2) <= 2, qPrintable(QStringLiteral("%1 %2").arg(first).arg(plainWidth)));
    // The raised 2 is narrower: the ink ends short of the plain text's end.
    QVERIFY(last <= (89 - plainWidth) / 2 + plainWidth);
    // A plain label with the same text draws the markers.
    TMujLabel plain(form, QStringLiteral("plain"), Qt::AlignCenter);
    plain.resize(89, 22);
    plain.setText(QStringLiteral("m^2"));
    QVERIFY(inkColumns(&plain).second - inkColumns(&plain).first > last - first);
}

void ScreenKindsTest::controlsOnAnotherParent()
{
    FixtureScreen* form = open<FixtureScreen>(2, 10);
    QVERIFY(form);
    const ProblemControls& c = form->problemControls(3);
    for (QWidget* w : std::initializer_list<QWidget*>{c.marks[0], c.marks[1], c.labels[0], c.answers[0], c.signs[0]})
        QCOMPARE(w->parentWidget(), form->Panel1);
    // Placed in the panel's coordinates, found by name from the screen.
    QCOMPARE(c.answers[0]->geometry(), QRect(260, 40, 50, 20));
    QCOMPARE(form->findChild<TMujEdit*>(QStringLiteral("AnswerEdits3")), c.answers[0]);
    QCOMPARE(form->findChild<TMujEdit*>(QStringLiteral("AnswerEdits3_2")), c.answers[1]);
    QCOMPARE(form->findChild<TMujImage*>(QStringLiteral("MarkImages3_2")), c.marks[1]);
    // The exercise's box colour.
    QCOMPARE(c.answers[0]->palette().color(QPalette::Base), QColor(255, 235, 181));
    // Colour-keyed mark: the bottom-left colour of ok.bmp is see-through.
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QVERIFY(!c.marks[0]->picture().hasAlpha());
    const QImage keyed = c.marks[1]->picture().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(keyed.pixel(0, keyed.height() - 1)), 0);
}

void ScreenKindsTest::signCard()
{
    FixtureScreen* form = open<FixtureScreen>(2, 10);
    QVERIFY(form);
    TMujZnamImage* card = form->problemControls(2).signs[0];
    QCOMPARE(card->size(), QSize(TMujZnamImage::Width, TMujZnamImage::Height));
    QCOMPARE(card->tag(), 2);
    QCOMPARE(card->focusPolicy(), Qt::NoFocus);
    QCOMPARE(card->SignIndex(), 0);
    QCOMPARE(card->answerText(), QStringLiteral("?"));
    QVERIFY(card->isAnswerEmpty());
    QSignalSpy chosen(card, &TMujZnamImage::signChosen);
    const int soundsBefore = int(m_env.fakes().sound.played.size());

    // Each press advances: = < > =; it acts on the press.
    const QStringList signs = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("=")};
    const QStringList pictures = {QStringLiteral("slrovno.bmp"), QStringLiteral("slmensi.bmp"),
                                  QStringLiteral("slvetsi.bmp"), QStringLiteral("slrovno.bmp")};
    for (int i = 0; i < 4; ++i) {
        sendMouse(card, QEvent::MouseButtonPress);
        QCOMPARE(card->chosenSign(), signs[i]);
        QVERIFY(shows(card, QStringLiteral("\\Bitmap\\Mat\\") + pictures[i]));
        sendMouse(card, QEvent::MouseButtonRelease);
    }
    QCOMPARE(chosen.count(), 4);
    QCOMPARE(chosen.last().at(0).toInt(), 2);
    // Two quick presses are two presses: the second arrives as a double click.
    sendMouse(card, QEvent::MouseButtonPress);
    sendMouse(card, QEvent::MouseButtonRelease);
    sendMouse(card, QEvent::MouseButtonDblClick);
    sendMouse(card, QEvent::MouseButtonRelease);
    QCOMPARE(card->chosenSign(), QStringLiteral(">"));
    // Hand over an enabled card, the arrow when leaving; no sound at all.
    QTest::mouseMove(card);
    QCOMPARE(currentScreenCursor(), ScreenCursor::Hand);
    QTest::mouseMove(form, Neutral);
    QCOMPARE(currentScreenCursor(), ScreenCursor::Pointer);
    QCOMPARE(int(m_env.fakes().sound.played.size()), soundsBefore);
    // A disabled card ignores presses and shows no hand.
    card->setEnabled(false);
    QTest::mousePress(card, Qt::LeftButton);
    QCOMPARE(card->chosenSign(), QStringLiteral(">"));
    QTest::mouseMove(card);
    QCOMPARE(currentScreenCursor(), ScreenCursor::Pointer);
    // Cleared: no sign, the question mark.
    card->clearAnswer();
    QCOMPARE(card->SignIndex(), 0);
    QVERIFY(shows(card, Otaz));
}

void ScreenKindsTest::severalMarksCountOnce_data()
{
    QTest::addColumn<bool>("usable");
    QTest::newRow("answers disabled by the check") << false;
    QTest::newRow("answers kept usable") << true;
}

void ScreenKindsTest::severalMarksCountOnce()
{
    QFETCH(bool, usable);
    g_options.answersStayUsable = usable;
    FixtureScreen* form = open<FixtureScreen>(2, 10);
    QVERIFY(form);
    auto answer = [&](int k, const QString& box, int presses) {
        const ProblemControls& c = form->problemControls(k);
        QTest::keyClicks(c.answers[0], box);
        for (int i = 0; i < presses; ++i)
            QTest::mousePress(c.signs[0], Qt::LeftButton);
    };
    answer(1, QStringLiteral("1"), 1); // both right
    answer(2, QStringLiteral("1"), 2); // box right, sign "<"
    answer(3, QString(), 0);           // nothing
    answer(4, QStringLiteral("5"), 4); // box wrong, sign "="
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    const QList<QList<bool>> marks = {{true, true}, {true, false}, {false, false}, {false, true}};
    for (int k = 1; k <= 4; ++k) {
        const ProblemControls& c = form->problemControls(k);
        QVERIFY2(shows(c.marks[0], marks[k - 1][0] ? Ok : Ko), qPrintable(QString::number(k)));
        // The second mark is colour-keyed.
        const QPixmap second = colourKeyed(loadBitmap(DataDir + (marks[k - 1][1] ? Ok : Ko)));
        QVERIFY2(c.marks[1]->picture().toImage() == second.toImage(), qPrintable(QString::number(k)));
        QCOMPARE(c.answers[0]->isEnabled(), usable);
        QCOMPARE(c.signs[0]->isEnabled(), usable);
    }
    // Each problem once, however many marks.
    QCOMPARE(form->RightCount(), 1);
    QCOMPARE(form->WrongCount(), 3);
    QCOMPARE(form->state(), PageState::Marked);
    QVERIFY(!form->IKontr->isEnabled());
    // Changing an answer after the check changes nothing judged.
    if (usable) {
        QTest::keyClicks(form->problemControls(4).answers[0], QStringLiteral("1"));
        form->IKontrClick();
        QCOMPARE(form->RightCount(), 1);
        QCOMPARE(form->WrongCount(), 3);
    }
    QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
    QCOMPARE(form->state(), PageState::Answering);
    QVERIFY(form->problemControls(1).answers[0]->isEnabled());
    QVERIFY(form->problemControls(1).signs[0]->isEnabled());
}

void ScreenKindsTest::clearingIsTheExercises_data()
{
    QTest::addColumn<bool>("atCreation");
    QTest::newRow("cleared at creation") << true;
    QTest::newRow("first set kept") << false;
}

void ScreenKindsTest::clearingIsTheExercises()
{
    QFETCH(bool, atCreation);
    g_options.clearsAtCreation = atCreation;
    // 10 problems in pages of 4: 4, 4, 2.
    QPointer<FixtureScreen> form = open<FixtureScreen>(2, 10);
    QVERIFY(form);
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(form->clearCalls[size_t(k)], atCreation ? 1 : 0);
        // The first set shows what the layout put there, or the cleared card.
        QVERIFY(shows(form->problemControls(k).signs[0], atCreation ? Otaz : Koliko));
    }
    QTest::mouseClick(form->INove, Qt::LeftButton);
    for (int k = 1; k <= 4; ++k) {
        const ProblemControls& c = form->problemControls(k);
        QCOMPARE(form->clearCalls[size_t(k)], atCreation ? 2 : 1);
        QVERIFY(shows(c.signs[0], Otaz));
        // What the exercise keeps hidden stays hidden.
        QVERIFY(!c.answers[1]->isVisible());
        QVERIFY(c.answers[0]->isVisible());
    }
    for (int page = 2; page <= 3; ++page) {
        QTest::keyClicks(form->problemControls(1).answers[0], QStringLiteral("1"));
        QTest::mouseClick(form->IKontr, Qt::LeftButton);
        QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
        QVERIFY(form);
        QCOMPARE(form->ShownCount(), page == 2 ? 4 : 2);
        const ProblemControls& first = form->problemControls(1);
        QVERIFY(first.answers[0]->text().isEmpty());
        QVERIFY(first.marks[0]->picture().isNull() && first.marks[1]->picture().isNull());
        QVERIFY(!first.answers[1]->isVisible());
    }
    // The short last page: problems 3 and 4 are gone, with all their controls.
    for (int k = 3; k <= 4; ++k) {
        const ProblemControls& c = form->problemControls(k);
        QVERIFY(!c.marks[0]->isVisible() && !c.marks[1]->isVisible());
        QVERIFY(!c.labels[0]->isVisible() && !c.labels[1]->isVisible());
        QVERIFY(!c.answers[0]->isVisible() && !c.signs[0]->isVisible());
    }
    QVERIFY(form->problemControls(2).answers[0]->isVisible());
    QCOMPARE(form->clearCalls[3], atCreation ? 3 : 2);
}

void ScreenKindsTest::focusGoesToFirstVisibleEnabledBox()
{
    g_options.firstBoxHidden = true;
    FixtureScreen* form = open<FixtureScreen>(4, 10);
    QVERIFY(form);
    // Problem 1 has no visible box (its card takes no focus): problem 2's.
    QCOMPARE(QApplication::focusWidget(), form->problemControls(2).answers[0]);
    QTest::mouseClick(form->INove, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form->problemControls(2).answers[0]);
    QTest::mouseClick(form->IKontr, Qt::LeftButton);
    QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form->problemControls(2).answers[0]);
}

void ScreenKindsTest::baseWithoutCheckEndsWithItsTable()
{
    const QString file = ResultsDir + QStringLiteral("\\P15pres.res");
    const QStringList before = readTextLines(file);
    QPointer<BaseOnlyScreen> form = open<BaseOnlyScreen>(3, 4);
    QVERIFY(form);
    QVERIFY(form->IKontr == nullptr);
    QVERIFY(!form->findChild<QWidget*>(QStringLiteral("IKontr")));
    QVERIFY(shows(form->TT, QStringLiteral("\\Bitmap\\Mat\\tt_pres.bmp")));
    QCOMPARE(form->resultsTable(), Tabulka2Form);
    QCOMPARE(Tabulka2Form->TableFileName, file);
    // The table button shows the memory game's table over the screen.
    QTest::mouseClick(form->ITabulka, Qt::LeftButton);
    QCOMPARE(m_env.program().stage.topScreen(), Tabulka2Form);
    QTest::mouseClick(Tabulka2Form->findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    QCOMPARE(m_env.program().stage.topScreen(), form);

    const qint64 ticks = m_env.fakes().clock.ticks;
    form->INoveClick();
    QVERIFY(m_env.fakes().clock.ticks - ticks >= 500);
    QCOMPARE(m_env.program().stage.topScreen(), Tabulka2Form);
    const QStringList rows = readTextLines(file);
    QCOMPARE(rows.size(), before.size() + 1);
    QVERIFY(rows.contains(QStringLiteral("Eva|4 x 4|7")));
    QCOMPARE(readTextLines(ResultsDir + QStringLiteral("\\Vysledky.dat")),
             sessionLogRecord(LogVariant::Attempts, QStringLiteral("Eva"), QStringLiteral("Pexeso"),
                              QStringLiteral("4 x 4"), QStringLiteral("7"), QString(), QString(),
                              numlab::clock().now()));
    flushDeletes();
    QVERIFY(!form);
}

void ScreenKindsTest::backDuringTheEndPause()
{
    QPointer<BaseOnlyScreen> form = open<BaseOnlyScreen>(4, 4);
    QVERIFY(form);
    bool keptWhileWaiting = false;
    int backs = 0;
    m_env.fakes().clock.duringWait = [&] {
        if (form && backs++ < 2) {
            // Back, twice: the screen closes once, and lives until the
            // waiting handler returns.
            form->IZpetClick();
            flushDeletes();
            keptWhileWaiting = !form.isNull() && form->isClosing();
        }
    };
    form->INoveClick();
    m_env.fakes().clock.duringWait = nullptr;
    QVERIFY(keptWhileWaiting);
    flushDeletes();
    QVERIFY(!form);
    QVERIFY(m_env.fakes().messages.shown.empty());
}

int main(int argc, char** argv)
{
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    ScreenKindsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenkinds.moc"
