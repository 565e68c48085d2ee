// The main menu, the setup screen, the exercise factory, the error handler
// and the single-instance guard, on the real screens with a full data pack.
// Scenarios that end the program or need two copies run in child processes
// of this executable (--scenario ...), each a whole program start with fakes.
#include "ScreenFixtures.h"
#include "TestSupport.h"
#include "controls/Screen.h"
#include "base/ExerciseCatalogue.h"
#include "menus/ExerciseFactory.h"
#include "menus/JustOne.h"
#include "menus/NameEdit.h"
#include "menus/SelectForm.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "platform/Cursors.h"
#include "base/Errors.h"
#include "platform/InstanceLock.h"
#include "base/Paths.h"
#include "platform/Stage.h"
#include "common/Application.h"
#include "menus/HelpForm.h"
#include "menus/IntroForm.h"
#include "shell/LongLivedScreens.h"
#include "common/Shared.h"
#include "shell/Startup.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <memory>

using namespace numlab;
using namespace numlab::test;

namespace {

const QString ConversionErrorStart = QStringLiteral("Možné špatné nastavení reprezentace desetinné čárky");
const QString NoPrinterText = QStringLiteral("Není nainstalována žádná tiskárna.");

// Builds the data-pack path of a main-menu picture, with backslash separators like the title path
// the session stores (checked against DataDir plus such a path in slotShowsSampleAndOpensSetup);
// the result is relative, so callers hand it to shows or prepend DataDir.
QString select(const QString& name)
{
    return QStringLiteral("\\Bitmap\\Select\\") + name;
}

// The same for the setup screen's pictures; the tests pass these relative paths to shows,
// showsTransparent and loadBitmap.
QString setup(const QString& name)
{
    return QStringLiteral("\\Bitmap\\Setup\\") + name;
}

// Types text key by key, any character (QTest::keyClicks takes Latin-1 only).
void typeText(QWidget* widget, const QString& text)
{
    // Iterates UTF-16 units, so a character outside the basic plane (the emoji in nameBoxRefuses)
    // arrives as two events, one for each surrogate half, and the name box must cope with each
    // half on its own.
    for (QChar c : text) {
        // Ordinary characters carry key code 0 and only their text, so the box can tell the
        // character only from the event's text.
        int key = 0;
        // Line breaks and tabs are sent as the Return and Tab keys while still carrying the
        // character as text, so the box meets both the key and the character it must refuse.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            key = Qt::Key_Return;
        else if (c == QLatin1Char('\t'))
            key = Qt::Key_Tab;
        // Press and release go straight to the widget through sendEvent, which delivers them at
        // once, so the text is in the box when typeText returns and no event loop has to run.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The control of the screen by its name.
QWidget* control(QWidget* screen, const QString& name)
{
    // findChild searches all descendants by object name and gives null when no control has that
    // name; callers check the pointer with QVERIFY2 so a failure names the missing control.
    return screen->findChild<QWidget*>(name);
}

// A picture drawn transparently: its opaque pixels are those of the file.
bool showsTransparent(const PictureControl* control, const QString& relative)
{
    // Both pictures are converted to 32-bit ARGB, so alpha can be read per pixel and colours
    // compared as plain QRgb values.
    const QImage shown = control->picture().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage file = asImage(loadBitmap(DataDir + relative));
    // A null picture or a size that differs from the file means the control is not showing that
    // file, so there is nothing to compare pixel by pixel.
    if (shown.isNull() || shown.size() != file.size())
        return false;
    int opaque = 0;
    int clear = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            // Fully transparent pixels are counted and skipped: their colour says nothing, since
            // the screen shows through them.
            if (qAlpha(p) == 0) {
                ++clear;
                continue;
            }
            ++opaque;
            // Opaque pixels must match the file in colour; masking with 0xffffff drops the alpha
            // byte, which differs between the drawn picture and the loaded file.
            if ((p & 0xffffff) != (file.pixel(x, y) & 0xffffff))
                return false;
        }
    }
    // The colour of the bottom-left pixel is see-through.
    return opaque > 0 && clear > 0 && qAlpha(shown.pixel(0, shown.height() - 1)) == 0;
}


// Moves the pointer onto the control from a place where nothing is, so the
// control gets a fresh enter.
void hover(QWidget* control)
{
    QTest::mouseMove(control->parentWidget(), Neutral);
    // Without a position QTest moves to the control's centre, so the enter arrives after the
    // pointer was somewhere with nothing under it.
    QTest::mouseMove(control);
}

// Counts played sounds whose path ends with the name, ignoring case, so the folder and the case of
// the file name do not matter; each bool match adds 0 or 1.
int playedCount(const RecordingSoundPlayer& sound, const QString& name)
{
    int n = 0;
    for (const QString& p : sound.played)
        n += p.endsWith(name, Qt::CaseInsensitive);
    return n;
}

// The main menu and the setup screen alone: no results tables, no exercise
// registered (each test registers what it needs).
struct MenuProgram : test::Program {
    MenuProgram() : test::Program(Tables::No, Exercises::None) {}
};

// ---- child process scenarios ------------------------------------------------

void say(const QString& line)
{
    // Writes one UTF-8 line to stdout and flushes it at once, so the parent sees every line as it
    // is written, even from a child it kills later (secondCopyEndsAndRaisesFirst reads "ready"
    // from a child that keeps running).
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

// Runs the whole program start with fakes. "run": the program runs until it
// is killed. "throw <kind>": the print of exercise 01 throws the error kind.
int runScenario(NumlabApplication& app, const QString& scenario, const QString& argument)
{
    // These fakes live through the whole startProgram call; the message fake reports every message
    // box it is asked to show as a "message|caption|text" line.
    Fakes fakes;
    fakes.messages.onShow = [](const RecordingMessageService::Shown& m) {
        // Carriage returns become the two characters \r, so a message text with CR LF stays on one
        // output line; missingPictureAtCreationEndsProgram applies the same replacement to the
        // text it expects.
        QString text = m.text;
        text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        say(QStringLiteral("message|%1|%2").arg(m.caption, text));
    };
    loadConfiguration();

    // In the throw scenario exercise 1 gets a factory that throws when the setup screen creates
    // it: "conversion" and "printer" pick those error kinds, and any other argument throws a
    // FileError.
    if (scenario == QLatin1String("throw")) {
        registerExercise(1, [argument]() -> Screen* {
            if (argument == QLatin1String("conversion"))
                throw ConversionError(QStringLiteral("'1.5' is not a valid floating point value"));
            if (argument == QLatin1String("printer"))
                throw NoPrinterError(QStringLiteral("There is no default printer currently selected"));
            throw FileError(QStringLiteral("cannot open P01do20.dat"));
        });
    }

    // Once the main menu is up: report, then act.
    auto* poll = new QTimer(&app);
    // Guards against acting twice: the timer keeps firing every 10 ms for the rest of the run, and
    // this lambda acts on the first tick only.
    bool acted = false;
    QObject::connect(poll, &QTimer::timeout, [&] {
        // Waits until the main menu exists and is visible and the intro screen is gone, so the
        // scenario never clicks into the intro.
        if (acted || !SelectForm || !SelectForm->isVisible() || IntroForm)
            return;
        acted = true;
        say(QStringLiteral("ready"));
        // The parent test waits for "activated" after starting a second copy; it comes from the
        // single-instance guard of the main menu.
        QObject::connect(SelectForm->XJustOne1, &TXJustOne::activated, [] { say(QStringLiteral("activated")); });
        if (scenario == QLatin1String("throw")) {
            // Opens exercise 1 and picks a range and the first count, which makes print available;
            // the print click then calls the throwing factory and the error handler runs inside
            // this click.
            pickExercise(1);
            QTest::mouseClick(SetupForm->IRange[RangeDo100 - 1], Qt::LeftButton);
            QTest::mouseClick(SetupForm->ICount[0], Qt::LeftButton);
            QTest::mouseClick(SetupForm->ITiskni, Qt::LeftButton);
            // Written when the print click returns, whether the handler asked the program to end
            // or let it go on.
            say(QStringLiteral("printed"));
            // A program that goes on can still be left through the exit button.
            if (SelectForm && !NumlabApplication::instance()->terminateRequested()) {
                // Back first, because the exit button lies on the main menu; its question then
                // ends the program, which errorHandlerCases checks for the printer case.
                SetupForm->IZpetClick();
                QTest::mouseClick(SelectForm->IKonec, Qt::LeftButton);
            }
        }
    });
    // Polls every 10 ms instead of relying on a signal, because the main menu and the intro screen
    // are created inside startProgram.
    poll->start(10);

    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { say(QStringLiteral("quit")); });
    // Runs the whole program start, including the single-instance check, and returns only when the
    // program ends; the four state lines after it come in a fixed order that the tests compare
    // exactly.
    const int code = startProgram(app);
    say(QStringLiteral("intro-clicked=%1").arg(IntroClicked ? 1 : 0));
    say(QStringLiteral("terminate=%1").arg(app.terminateRequested() ? 1 : 0));
    // restoreCalls counts how often the fake display mode was put back; the tests expect 1 after a
    // real start and 0 when the program ended before touching the display.
    say(QStringLiteral("restored=%1").arg(fakes.display.restoreCalls));
    say(QStringLiteral("end"));
    return code;
}

} // namespace

// QtTest runs the private slots in declaration order, feeding each _data slot's rows to its test;
// init and cleanup surround every test, and initTestCase runs once before the first.
class MenusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // both screens
    void layout_data();
    void layout();
    void hoverConvention_data();
    void hoverConvention();

    // main menu
    void nothingBeforeACategory();
    void categoryShowsItsSlots_data();
    void categoryShowsItsSlots();
    void slotShowsSampleAndOpensSetup_data();
    void slotShowsSampleAndOpensSetup();
    void thirdSlotOfTwoExerciseCategoryIsDead();
    void newCategoryClearsSlotsAndSample();
    void clickWithoutEnterOpensExerciseUnderPointer();
    void chosenCategoryTakesNoClick();
    void doubleClickClicksOnce();
    void exitQuestion_data();
    void exitQuestion();
    void stageCloseAsksToo();
    void logoOpensCredits();

    // setup screen
    void offeredRanges_data();
    void offeredRanges();
    void rangeChoiceMovesArrowAndReenables();
    void countChoice();
    void memoryGameBoards();
    void continueAndPrintAvailability();
    void animationOvertakenByEmptiedName();
    void animationOvertakenByBack();
    void refreshDuringAnimationDoesNotRestartIt();
    void nameBoxRefuses_data();
    void nameBoxRefuses();
    void nameBoxRefusesInputMethodText();
    void backResetsEverything();
    void setupLogoHelp_data();
    void setupLogoHelp();
    void titleAndNameBoxOnEveryShowing();

    // exercise factory
    void unavailableExerciseIsReported();
    void factoryCreatesWithSessionSettings();

    // single-instance guard, in this process
    void guardFindsHolderAndAsksItToFront();
    void bringToFrontRestoresMinimised();

    // whole program runs in child processes
    void missingPictureAtCreationEndsProgram_data();
    void missingPictureAtCreationEndsProgram();
    void errorHandlerCases_data();
    void errorHandlerCases();
    void secondCopyEndsAndRaisesFirst();
    void simultaneousStartsLeaveOneRunning();
    void renderScreens();

private:
    // Both helpers use QVERIFY, which on failure returns only from the helper; the caller goes on,
    // but the test is already marked as failed.
    void openSetup(MenuProgram& program, int exercise);
    void chooseRangeAndCount(MenuProgram& program, int range, int k);
    QProcess* startChild(const QStringList& args);
    QStringList finish(QProcess* child, int timeoutMs = 30000);

    // Held for the whole run, so every lock the tests and their child processes take lives in this
    // directory.
    std::unique_ptr<PrivateRuntimeDir> m_runtime;
    // The data pack is installed once; missingPictureAtCreationEndsProgram moves one of its files
    // aside and back, so it must be restored before the next test.
    std::unique_ptr<Installation> m_install;
    // Recreated for every test and destroyed after it, so recorded sounds, messages, sleeps and
    // waits never carry over from one test to the next.
    std::unique_ptr<Fakes> m_fakes;
};

void MenusTest::initTestCase()
{
    // A lock directory of our own, so no real copy and no other test meets ours.
    m_runtime = std::make_unique<PrivateRuntimeDir>();
    // A QVERIFY failure in initTestCase stops the whole run, since no test could run without its
    // own lock directory.
    QVERIFY(m_runtime->isValid());
    m_install = installWholePack();
}

void MenusTest::init()
{
    m_fakes = std::make_unique<Fakes>();
    m_install->load();
    // Back to the default settings; tests such as thirdSlotOfTwoExerciseCategoryIsDead rely on the
    // exercise number starting at 0 and the range and count being unset.
    session() = SessionSettings();
    // The screen cursor is program-wide: no test inherits the last one's.
    setScreenCursor(ScreenCursor::Pointer);
    // Every exercise gets an empty factory, so a factory registered by one test never survives
    // into the next; without a factory an exercise counts as unavailable, which
    // unavailableExerciseIsReported relies on.
    for (int exercise = 1; exercise <= ExerciseCount; ++exercise)
        registerExercise(exercise, {});
}

void MenusTest::cleanup()
{
    // Dropping the fakes after each test; init makes fresh ones before the next.
    m_fakes.reset();
}

void MenusTest::openSetup(MenuProgram& program, int exercise)
{
    // After picking, the setup screen must be visible and on top of the stage's screens; later
    // steps of the calling test click its controls.
    pickExercise(exercise);
    QVERIFY(program.setupForm()->isVisible());
    QCOMPARE(program.stage.topScreen(), program.setupForm());
}

void MenusTest::chooseRangeAndCount(MenuProgram& program, int range, int k)
{
    // Ranges and counts are numbered from 1 in the tests and indexed from 0 in the control arrays:
    // range 2 and count 1 click IRange[1] and ICount[0].
    QTest::mouseClick(program.setupForm()->IRange[range - 1], Qt::LeftButton);
    QTest::mouseClick(program.setupForm()->ICount[k - 1], Qt::LeftButton);
}

// ---- both screens ---------------------------------------------------------------

void MenusTest::layout_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // Main-menu rows carry exercise 0, which makes layout skip opening the setup screen; the
    // rectangle is left, top, width, height.
    const auto menu = [](const char* name, int l, int t, int w, int h) {
        QTest::addRow("menu %s", name) << QStringLiteral("SelectForm") << 0 << QString::fromLatin1(name) << QRect(l, t, w, h);
    };
    menu("IKonec", 546, 5, 91, 75);
    menu("Right", 333, 113, 300, 358);
    menu("Sample", 333, 303, 299, 159);
    menu("ILeft1", 8, 113, 300, 53);
    menu("ILeft2", 8, 174, 300, 53);
    menu("ILeft3", 8, 235, 300, 53);
    menu("ILeft4", 8, 296, 300, 53);
    menu("ILeft5", 8, 357, 300, 53);
    menu("ILeft6", 8, 418, 300, 53);
    menu("IRight1", 343, 123, 278, 52);
    menu("IRight2", 343, 174, 278, 51);
    menu("IRight3", 343, 224, 278, 52);
    menu("IZorbeta", 16, 8, 521, 65);
    // Setup rows name the exercise whose setup screen is opened first, because some controls are
    // placed differently per exercise.
    const auto setupRow = [](int exercise, const char* name, int l, int t, int w, int h) {
        QTest::addRow("setup %02d %s", exercise, name)
            << QStringLiteral("SetupForm") << exercise << QString::fromLatin1(name) << QRect(l, t, w, h);
    };
    setupRow(1, "IZpet", 546, 5, 91, 75);
    setupRow(1, "IZorbeta", 16, 8, 521, 65);
    setupRow(1, "Priklady", 6, 90, 225, 45);
    setupRow(1, "PravaSipka", 416, 157, 88, 100);
    setupRow(1, "LevaSipka", 98, 278, 88, 100);
    setupRow(1, "IDo20", 428, 116, 72, 29);
    setupRow(1, "IDo100", 517, 157, 84, 29);
    setupRow(1, "IPres100", 516, 228, 110, 29);
    setupRow(1, "IDes", 404, 270, 122, 29);
    setupRow(1, "IZap", 309, 228, 100, 29);
    setupRow(1, "IZlomky", 320, 157, 90, 29);
    setupRow(1, "I10", 130, 238, 56, 29);
    setupRow(1, "I20", 201, 278, 57, 29);
    setupRow(1, "I30", 200, 355, 56, 29);
    setupRow(1, "I40", 125, 394, 56, 29);
    setupRow(1, "I50", 49, 355, 43, 29);
    setupRow(1, "EJmeno", 397, 366, 195, 20);
    setupRow(1, "ITiskni", 47, 457, 94, 23);
    setupRow(1, "IPokracuj", 500, 457, 94, 23);
    setupRow(1, "Pokyn", 310, 396, 314, 40);
    // The memory game moves the first board button only.
    setupRow(15, "I10", 119, 238, 56, 29);
    setupRow(15, "I40", 125, 394, 56, 29);
}

void MenusTest::layout()
{
    QFETCH(QString, screen);
    QFETCH(int, exercise);
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    MenuProgram program;
    if (exercise != 0)
        openSetup(program, exercise);
    // Both screens must be exactly 640 by 480, the size the control rectangles above are laid out
    // for.
    QWidget* form = screen == QLatin1String("SelectForm") ? static_cast<QWidget*>(program.menu()) : program.setupForm();
    QCOMPARE(form->size(), QSize(640, 480));
    QWidget* w = control(form, name);
    QVERIFY2(w, qPrintable(name));
    // Geometry is compared exactly, so moving a control by one pixel fails its row.
    QCOMPARE(w->geometry(), rect);
    // Pictures take no keyboard focus; the name box is the only control that does.
    QCOMPARE(w->focusPolicy() != Qt::NoFocus, name == QLatin1String("EJmeno"));
}

void MenusTest::hoverConvention_data()
{
    QTest::addColumn<int>("exercise"); // 0: the main menu with category 2 chosen
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("leaveResets");
    // Cursors are kept as plain ints in the table and compared as ints, so the cursor enum needs
    // no registration for test data.
    const int hand = int(ScreenCursor::Hand);
    const int help = int(ScreenCursor::Help);
    const int pointer = int(ScreenCursor::Pointer);
    QTest::newRow("menu category") << 0 << "ILeft1" << true << hand << true;
    // Category 2 is chosen before each row with exercise 0, so its button is the chosen one: no
    // sound and the arrow stays.
    QTest::newRow("menu chosen category") << 0 << "ILeft2" << false << pointer << true;
    QTest::newRow("menu exercise") << 0 << "IRight3" << true << hand << true;
    QTest::newRow("menu exit") << 0 << "IKonec" << true << hand << true;
    QTest::newRow("menu logo") << 0 << "IZorbeta" << true << help << true;
    QTest::newRow("setup range") << 3 << "IDo100" << true << hand << true;
    // Exercise 3 does not offer the first range, so its button is disabled and pointing at it does
    // nothing.
    QTest::newRow("setup range not offered") << 3 << "IDo20" << false << pointer << true;
    QTest::newRow("setup count") << 3 << "I50" << true << hand << true;
    // The memory game has no fifth board, so its button stays off.
    QTest::newRow("setup board 50 off") << 15 << "I50" << false << pointer << true;
    QTest::newRow("setup back") << 3 << "IZpet" << true << hand << true;
    QTest::newRow("setup logo") << 3 << "IZorbeta" << true << help << true;
    // Continue and print start unavailable; per the comment below their leave keeps the hand that
    // the test sets, instead of putting back the arrow.
    QTest::newRow("setup continue unavailable") << 3 << "IPokracuj" << false << pointer << false;
    QTest::newRow("setup print unavailable") << 3 << "ITiskni" << false << pointer << false;
}

void MenusTest::hoverConvention()
{
    QFETCH(int, exercise);
    QFETCH(QString, name);
    QFETCH(bool, sound);
    QFETCH(int, cursor);
    QFETCH(bool, leaveResets);
    MenuProgram program;
    QWidget* form = program.menu();
    if (exercise == 0) {
        // Exercise 0 rows: choosing category 2 on the main menu makes the row controls those of a
        // chosen category.
        QTest::mouseClick(program.menu()->ILeft[1], Qt::LeftButton);
    } else {
        openSetup(program, exercise);
        form = program.setupForm();
    }
    QWidget* w = control(form, name);
    QVERIFY2(w, qPrintable(name));
    // Moving to a free spot and then clearing the record leaves only what the enter of this
    // control plays.
    QTest::mouseMove(form, Neutral);
    m_fakes->sound.played.clear();
    QTest::mouseMove(w);
    QCOMPARE(playedCount(m_fakes->sound, QStringLiteral("Enter.wav")), sound ? 1 : 0);
    // The total must be 1 or 0 too, so no other sound may play on the enter.
    QCOMPARE(m_fakes->sound.played.size(), sound ? 1 : 0);
    QCOMPARE(int(currentScreenCursor()), cursor);
    // Leaving restores the arrow; a picture that can be disabled leaves the
    // cursor alone while it is disabled.
    setScreenCursor(ScreenCursor::Hand);
    // Leaving the control for the same free spot that the test started from.
    QTest::mouseMove(form, Neutral);
    QCOMPARE(currentScreenCursor(), leaveResets ? ScreenCursor::Pointer : ScreenCursor::Hand);
}

// ---- main menu ----------------------------------------------------------------

void MenusTest::nothingBeforeACategory()
{
    MenuProgram program;
    TSelectForm* menu = program.menu();
    QVERIFY(menu->isVisible());
    // No category is chosen before the first click; the number 0 stands for none.
    QCOMPARE(menu->CategoryNumber, 0);
    for (TObrazek* slot : menu->IRight)
        QVERIFY(!slot->isVisible());
    // Pointing at the exercise area: no sound, no sample, no hand.
    QTest::mouseMove(menu, QPoint(400, 150));
    // (400, 150) lies in the first exercise slot (343..621 by 123..175) and (400, 250) in the
    // third (224..276), both hidden while no category is chosen.
    QTest::mouseMove(menu, QPoint(400, 250));
    QCOMPARE(playedCount(m_fakes->sound, QStringLiteral("Enter.wav")), 0);
    QVERIFY(menu->Sample->picture().isNull());
    QCOMPARE(currentScreenCursor(), ScreenCursor::Pointer);
    // Until then the background alone shows the category buttons.
    for (TObrazek* left : menu->ILeft)
        QVERIFY(left->picture().isNull());
}

void MenusTest::categoryShowsItsSlots_data()
{
    QTest::addColumn<int>("category");
    for (int c = 1; c <= CategoryCount; ++c)
        QTest::addRow("category %d", c) << c;
}

void MenusTest::categoryShowsItsSlots()
{
    QFETCH(int, category);
    MenuProgram program;
    TSelectForm* menu = program.menu();
    // Another category first, so the reset of the others shows.
    const int before = category == 1 ? 2 : 1;
    // The other category is category 2 for category 1 and category 1 for all others, so a reset of
    // every other category always shows.
    QTest::mouseClick(menu->ILeft[before - 1], Qt::LeftButton);
    // Hovering the first slot leaves a highlight and a sample, which choosing the new category
    // must clear.
    hover(menu->IRight[0]);
    m_fakes->sound.played.clear();

    QTest::mouseClick(menu->ILeft[category - 1], Qt::LeftButton);
    QCOMPARE(playedCount(m_fakes->sound, QStringLiteral("Click.wav")), 1);
    QCOMPARE(menu->CategoryNumber, category);
    for (int n = 1; n <= CategoryCount; ++n) {
        // The chosen category's button is disabled and shows its picture with "h" after the
        // two-digit number; every other button is enabled and shows the plain picture.
        QCOMPARE(menu->ILeft[n - 1]->isEnabled(), n != category);
        const QString picture = QStringLiteral("left_%1%2.bmp").arg(twoDigits(n), n == category ? "h" : "");
        QVERIFY2(shows(menu->ILeft[n - 1], select(picture)), qPrintable(picture));
    }
    QVERIFY(shows(menu->Right, select(categoryPanelPicture(category))));
    QVERIFY(menu->IRight[0]->isVisible());
    QVERIFY(menu->IRight[1]->isVisible());
    // Categories 1 to 3 hold three exercises and show a third slot; the others hold two and hide
    // and disable it.
    const bool three = category <= 3;
    QCOMPARE(menu->IRight[2]->isVisible(), three);
    QCOMPARE(menu->IRight[2]->isEnabled(), three);
    // Slots show no picture of their own until one is pointed at; the category panel alone draws
    // them.
    for (TObrazek* slot : menu->IRight)
        QVERIFY(slot->picture().isNull());
    QVERIFY(menu->Sample->picture().isNull());
}

void MenusTest::slotShowsSampleAndOpensSetup_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("top");
    for (int c = 1; c <= CategoryCount; ++c) {
        for (int k = 1; k <= categoryExerciseCount(c); ++k) {
            const int exercise = exerciseInSlot(c, k);
            // The sample's top depends on the exercise: 303 for exercises 1 to 9, 280 for the
            // others.
            QTest::addRow("exercise %02d", exercise) << c << k << exercise << (exercise <= 9 ? 303 : 280);
        }
    }
}

void MenusTest::slotShowsSampleAndOpensSetup()
{
    QFETCH(int, category);
    QFETCH(int, slot);
    QFETCH(int, exercise);
    QFETCH(int, top);
    MenuProgram program;
    TSelectForm* menu = program.menu();
    // Start from the other sample height, so the move shows.
    QTest::mouseClick(menu->ILeft[(top == 303 ? 4 : 1) - 1], Qt::LeftButton);
    hover(menu->IRight[0]);
    // Category 4 is chosen when the expected top is 303 and category 1 otherwise, so hovering its
    // first slot leaves the sample at the other height and the move to the expected height can be
    // seen.
    QVERIFY(menu->Sample->y() != top);

    QTest::mouseClick(menu->ILeft[category - 1], Qt::LeftButton);
    m_fakes->sound.played.clear();
    hover(menu->IRight[slot - 1]);
    QCOMPARE(playedCount(m_fakes->sound, QStringLiteral("Enter.wav")), 1);
    QCOMPARE(currentScreenCursor(), ScreenCursor::Hand);
    // The sample keeps x 333 and only its top changes with the exercise.
    QCOMPARE(menu->Sample->y(), top);
    QCOMPARE(menu->Sample->x(), 333);
    QVERIFY(shows(menu->Sample, select(QStringLiteral("smpl_%1.bmp").arg(twoDigits(exercise)))));
    // Exactly the hovered slot shows its "h" picture; the other slots of the category show their
    // plain buttons.
    for (int k = 1; k <= categoryExerciseCount(category); ++k) {
        const QString picture =
            QStringLiteral("butt_%1%2.bmp").arg(twoDigits(exerciseInSlot(category, k)), k == slot ? "h" : "");
        QVERIFY2(shows(menu->IRight[k - 1], select(picture)), qPrintable(picture));
    }
    // Leaving keeps the highlight and the sample, and restores the arrow.
    QTest::mouseMove(menu, Neutral);
    QCOMPARE(currentScreenCursor(), ScreenCursor::Pointer);
    QVERIFY(!menu->Sample->picture().isNull());

    // The click records the exercise and its title picture, keeps the clicked slot highlighted,
    // clears the other slots, and puts the setup screen on top while the menu stays visible
    // beneath it.
    QTest::mouseClick(menu->IRight[slot - 1], Qt::LeftButton);
    QCOMPARE(session().ExerciseNumber, exercise);
    QCOMPARE(session().TitleBitmapPath, DataDir + QStringLiteral("\\Bitmap\\Setup\\t_%1.bmp").arg(twoDigits(exercise)));
    QVERIFY(shows(menu->IRight[slot - 1], select(QStringLiteral("butt_%1h.bmp").arg(twoDigits(exercise)))));
    for (int k = 1; k <= categoryExerciseCount(category); ++k) {
        if (k != slot)
            QVERIFY(menu->IRight[k - 1]->picture().isNull());
    }
    QCOMPARE(program.stage.topScreen(), program.setupForm());
    QVERIFY(menu->isVisible());
}

void MenusTest::thirdSlotOfTwoExerciseCategoryIsDead()
{
    MenuProgram program;
    TSelectForm* menu = program.menu();
    // Category 4 holds two exercises, so its third slot is hidden.
    QTest::mouseClick(menu->ILeft[3], Qt::LeftButton);
    QTest::mouseMove(menu, Neutral);
    m_fakes->sound.played.clear();
    // (443, 244) lies inside the hidden third slot's rectangle (343..621 by 224..276); nothing may
    // answer there.
    QTest::mouseMove(menu, QPoint(343 + 100, 224 + 20));
    QVERIFY2(m_fakes->sound.played.isEmpty(), qPrintable(m_fakes->sound.played.join(QLatin1Char(' '))));
    QVERIFY(menu->Sample->picture().isNull());
    // Even a stray call for slot 3 chooses nothing.
    menu->IRightMouseEnter(3);
    // A direct enter call for slot 3 must still set no sample, because the category has no third
    // exercise.
    QVERIFY(menu->Sample->picture().isNull());
    // The hidden slot's clicked signal is emitted by hand; the exercise number stays at the 0 that
    // init set.
    Q_EMIT menu->IRight[2]->clicked();
    QCOMPARE(session().ExerciseNumber, 0);
}

void MenusTest::newCategoryClearsSlotsAndSample()
{
    MenuProgram program;
    TSelectForm* menu = program.menu();
    QTest::mouseClick(menu->ILeft[0], Qt::LeftButton);
    hover(menu->IRight[0]);
    QVERIFY(!menu->Sample->picture().isNull());
    QTest::mouseClick(menu->ILeft[1], Qt::LeftButton);
    QVERIFY(menu->Sample->picture().isNull());
    for (TObrazek* slot : menu->IRight)
        QVERIFY(slot->picture().isNull());
    QTest::mouseMove(menu, Neutral);
    hover(menu->IRight[0]);
    // The first slot of category 2 shows exercise 4's sample, so the clearing above did not stop
    // later enters from working.
    QVERIFY(shows(menu->Sample, select(QStringLiteral("smpl_04.bmp"))));
    QTest::mouseClick(menu->IRight[0], Qt::LeftButton);
    QCOMPARE(session().ExerciseNumber, 4);
}

void MenusTest::clickWithoutEnterOpensExerciseUnderPointer()
{
    MenuProgram program;
    TSelectForm* menu = program.menu();
    // Category 1, pointer on its first slot; then category 3 is chosen and a
    // click reaches the second slot without an enter before it.
    QTest::mouseClick(menu->ILeft[0], Qt::LeftButton);
    hover(menu->IRight[0]);
    // Choosing category 3 straight through ILeftClick moves no pointer, so the second slot gets no
    // enter before the click below; the click still picks that slot's exercise, 8.
    menu->ILeftClick(3);
    Q_EMIT menu->IRight[1]->clicked();
    QCOMPARE(session().ExerciseNumber, 8);
    QCOMPARE(program.stage.topScreen(), program.setupForm());
}

void MenusTest::chosenCategoryTakesNoClick()
{
    MenuProgram program;
    TSelectForm* menu = program.menu();
    QTest::mouseClick(menu->ILeft[4], Qt::LeftButton);
    m_fakes->sound.played.clear();
    // The chosen category's button is disabled, so a second click plays no sound and leaves the
    // category at 5.
    QTest::mouseClick(menu->ILeft[4], Qt::LeftButton);
    QVERIFY(m_fakes->sound.played.isEmpty());
    QCOMPARE(menu->CategoryNumber, 5);
}

void MenusTest::doubleClickClicksOnce()
{
    // A double click whose first click changes the screen does not click what
    // appears under the pointer: a double-clicked exercise chooses no range,
    // a double-clicked back button does not ask to end the program.
    MenuProgram program;
    TSelectForm* menu = program.menu();
    // The double click goes to the stage's window, not to a widget, so the second click lands on
    // whichever screen is under the pointer after the first.
    QWindow* window = program.stage.windowHandle();
    QVERIFY(window);
    // Maps a point of a screen to stage coordinates, which the window's events use.
    const auto onStage = [&](QWidget* w, QPoint p) { return w->mapTo(&program.stage, p); };
    QTest::mouseClick(menu->ILeft[0], Qt::LeftButton);
    // Slot 3 of category 1 lies where the setup screen has "záporná čísla".
    TObrazek* zap = program.setupForm()->IRange[RangeZap - 1];
    // The centre of the setup screen's negative-numbers button; the next line proves it lies
    // inside slot 3, so the double click really tests the overlap.
    const QPoint overZap = zap->geometry().center();
    QVERIFY(menu->IRight[2]->geometry().contains(overZap));
    hover(menu->IRight[2]);
    QTest::mouseDClick(window, Qt::LeftButton, {}, onStage(menu, overZap));
    QCOMPARE(session().ExerciseNumber, 3);
    QCOMPARE(program.stage.topScreen(), program.setupForm());
    // The second click chose no range: the number stays 0 and the button stays enabled.
    QCOMPARE(session().NumberRange, 0);
    QVERIFY(zap->isEnabled());

    // Back lies where the main menu has its exit button.
    TSetupForm* form = program.setupForm();
    // The second click of this double click would hit the main menu's exit button; no exit
    // question may appear.
    QTest::mouseDClick(window, Qt::LeftButton, {}, onStage(form, form->IZpet->geometry().center()));
    QCOMPARE(program.stage.topScreen(), menu);
    QVERIFY(m_fakes->messages.shown.empty());
}

void MenusTest::exitQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void MenusTest::exitQuestion()
{
    QFETCH(bool, yes);
    MenuProgram program;
    TSelectForm* menu = program.menu();
    QTest::mouseClick(menu->ILeft[1], Qt::LeftButton);
    QSignalSpy closed(menu, &Screen::closed);
    // The message fake answers the exit question with the one queued answer.
    m_fakes->messages.answers = {yes ? MessageAnswer::Yes : MessageAnswer::No};
    hover(menu->IKonec);
    // Entering the exit button made the fake clock's last sleep 10 ms.
    QCOMPARE(m_fakes->clock.sleeps.back(), 10);
    QTest::mouseClick(menu->IKonec, Qt::LeftButton);
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    const auto& question = m_fakes->messages.shown.front();
    QCOMPARE(question.caption, QStringLiteral("Ukončení aplikace"));
    QCOMPARE(question.text, QStringLiteral("Opravdu chcete ukončit tento program?"));
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    // Yes closes the menu once and hides it; No leaves it open.
    QCOMPARE(closed.count(), yes ? 1 : 0);
    QCOMPARE(menu->isVisible(), !yes);
    // No keeps the menu as it was.
    if (!yes) {
        // No keeps category 2 chosen with its third slot visible, as the menu was before the
        // question.
        QCOMPARE(menu->CategoryNumber, 2);
        QVERIFY(menu->IRight[2]->isVisible());
    }
}

void MenusTest::stageCloseAsksToo()
{
    MenuProgram program;
    m_fakes->messages.answers = {MessageAnswer::No};
    program.stage.close();
    // QTRY_COMPARE keeps processing events until the question appears, since the close request may
    // be handled after close() returns.
    QTRY_COMPARE(m_fakes->messages.shown.size(), size_t(1));
    QCOMPARE(m_fakes->messages.shown.front().caption, QStringLiteral("Ukončení aplikace"));
    QVERIFY(program.stage.isVisible());
    QVERIFY(program.menu()->isVisible());

    // The application's own quit closes the stage without asking.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // quit is queued with a zero timer, then exec runs the loop until that quit; the message count
    // staying at 1 shows the stage closed without asking.
    qApp->exec();
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QVERIFY(!program.stage.isVisible());

    // Yes to a close request of the window system ends the program.
    program.stage.show();
    // Shown again, the stage answers its next close request with the question; Yes closes the
    // menu, and the message count becomes 2.
    m_fakes->messages.answers = {MessageAnswer::Yes};
    QSignalSpy closed(program.menu(), &Screen::closed);
    program.stage.close();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(m_fakes->messages.shown.size(), size_t(2));
}

void MenusTest::logoOpensCredits()
{
    MenuProgram program;
    TSelectForm* menu = program.menu();
    hover(menu->IZorbeta);
    // The logo shows the help cursor, not the hand; clicking it plays one click sound and opens
    // the help screen with the authors' picture.
    QCOMPARE(currentScreenCursor(), ScreenCursor::Help);
    QTest::mouseClick(menu->IZorbeta, Qt::LeftButton);
    QCOMPARE(playedCount(m_fakes->sound, QStringLiteral("Click.wav")), 1);
    QCOMPARE(HelpForm->HelpBitmapPath, DataDir + QStringLiteral("\\Bitmap\\Help\\autori.bmp"));
    QCOMPARE(program.stage.topScreen(), HelpForm);
    // A click anywhere on the help screen returns to the screen beneath it.
    QTest::mouseClick(HelpForm, Qt::LeftButton);
    QCOMPARE(program.stage.topScreen(), menu);
}

// ---- setup screen -------------------------------------------------------------

void MenusTest::offeredRanges_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("offered");
    // For each exercise, the digits of the ranges it offers, in exercise order; for example
    // exercise 14 has "3456" and offers ranges 3 to 6 but not 1 or 2.
    const char* offered[ExerciseCount] = {"123456", "123456", "23456", "23456", "23456", "2345", "2345", "2345",
                                          "23456",  "2345",   "2345",  "23456", "2345",  "3456", "3456"};
    for (int e = 1; e <= ExerciseCount; ++e)
        QTest::addRow("exercise %02d", e) << e << QString::fromLatin1(offered[e - 1]);
}

void MenusTest::offeredRanges()
{
    QFETCH(int, exercise);
    QFETCH(QString, offered);
    MenuProgram program;
    // Through another exercise first, so leftovers of it would show.
    openSetup(program, exercise == 15 ? 1 : 15);
    // Leaving the first setup screen through back, so the screen shown next is the same form
    // refilled for the tested exercise.
    program.setupForm()->IZpetClick();
    openSetup(program, exercise);
    TSetupForm* form = program.setupForm();
    QVERIFY(showsTransparent(form->Priklady, setup(QStringLiteral("t_%1.bmp").arg(twoDigits(exercise)))));
    for (int r = 1; r <= RangeCount; ++r) {
        const bool isOffered = offered.contains(QString::number(r));
        QCOMPARE(rangeOffered(exercise, r), isOffered);
        QCOMPARE(form->IRange[r - 1]->isEnabled(), isOffered);
        // An offered range shows no picture of its own, so the background draws it; a range not
        // offered shows its "off" picture and is disabled.
        if (isOffered)
            QVERIFY(form->IRange[r - 1]->picture().isNull());
        else
            QVERIFY(shows(form->IRange[r - 1], setup(rangeOffPicture(r))));
    }
    if (exercise == MemoryGameExercise) {
        // The memory game moves the first board button to x 119; its four boards show pex3 to pex6
        // (board k shows pex with k + 2), and the fifth button is off.
        QCOMPARE(form->ICount[0]->x(), 119);
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(form->ICount[k - 1]->isEnabled());
            QVERIFY(shows(form->ICount[k - 1], setup(QStringLiteral("pex%1.bmp").arg(k + 2))));
        }
        QVERIFY(!form->ICount[4]->isEnabled());
        QVERIFY(shows(form->ICount[4], setup(QStringLiteral("pr50off.bmp"))));
    } else {
        QCOMPARE(form->ICount[0]->x(), 130);
        for (TObrazek* count : form->ICount) {
            QVERIFY(count->isEnabled());
            QVERIFY(count->picture().isNull());
        }
    }
    // Continue and print are both unavailable until a range and a count are chosen, and show their
    // first pictures.
    QVERIFY(!form->IPokracuj->isEnabled());
    QVERIFY(!form->ITiskni->isEnabled());
    QVERIFY(shows(form->IPokracuj, setup(QStringLiteral("pokrac1.bmp"))));
    QVERIFY(shows(form->ITiskni, setup(QStringLiteral("tiskni1.bmp"))));
}

void MenusTest::rangeChoiceMovesArrowAndReenables()
{
    MenuProgram program;
    openSetup(program, 3);
    TSetupForm* form = program.setupForm();
    m_fakes->sound.played.clear();
    hover(form->IRange[0]);
    // Range 1 is not offered for exercise 3, so the click changes nothing: the range stays 0, no
    // sound plays and the arrow stays.
    QTest::mouseClick(form->IRange[0], Qt::LeftButton);
    QCOMPARE(session().NumberRange, 0);
    QVERIFY2(m_fakes->sound.played.isEmpty(), qPrintable(m_fakes->sound.played.join(QLatin1Char(' '))));
    QCOMPARE(currentScreenCursor(), ScreenCursor::Pointer);

    QTest::mouseClick(form->IRange[1], Qt::LeftButton);
    // A chosen range disables its button, shows its "h" picture and points the right arrow at it.
    QCOMPARE(session().NumberRange, 2);
    QVERIFY(!form->IRange[1]->isEnabled());
    QVERIFY(shows(form->IRange[1], setup(QStringLiteral("cdo100h.bmp"))));
    QVERIFY(shows(form->PravaSipka, setup(QStringLiteral("psdo100.bmp"))));

    // Choosing range 6 gives range 2 back: enabled again with no picture of its own.
    QTest::mouseClick(form->IRange[5], Qt::LeftButton);
    QCOMPARE(session().NumberRange, 6);
    QVERIFY(form->IRange[1]->isEnabled());
    QVERIFY(form->IRange[1]->picture().isNull());
    QVERIFY(shows(form->IRange[5], setup(QStringLiteral("czlomh.bmp"))));
    QVERIFY(shows(form->PravaSipka, setup(QStringLiteral("pszlom.bmp"))));
    // The range that is not offered stays as it was.
    QVERIFY(!form->IRange[0]->isEnabled());
    QVERIFY(shows(form->IRange[0], setup(QStringLiteral("cdo20off.bmp"))));
    QCOMPARE(session().rangeCaption(), QStringLiteral("zlomky"));
    QCOMPARE(session().rangeWord(), QStringLiteral("zl"));
}

void MenusTest::countChoice()
{
    MenuProgram program;
    openSetup(program, 1);
    TSetupForm* form = program.setupForm();
    QTest::mouseClick(form->ICount[0], Qt::LeftButton);
    // Count buttons stand for 10 to 50 problems (button k for 10 × k); the chosen one is disabled,
    // highlighted, and the left arrow points at it.
    QCOMPARE(session().ProblemCount, 10);
    QVERIFY(!form->ICount[0]->isEnabled());
    QVERIFY(shows(form->ICount[0], setup(QStringLiteral("pr10h.bmp"))));
    QVERIFY(shows(form->LevaSipka, setup(QStringLiteral("ls10.bmp"))));
    QTest::mouseClick(form->ICount[3], Qt::LeftButton);
    QCOMPARE(session().ProblemCount, 40);
    // Choosing another count re-enables the previous button and clears its picture.
    QVERIFY(form->ICount[0]->isEnabled());
    QVERIFY(form->ICount[0]->picture().isNull());
    QVERIFY(shows(form->ICount[3], setup(QStringLiteral("pr40h.bmp"))));
    QVERIFY(shows(form->LevaSipka, setup(QStringLiteral("ls40.bmp"))));
    QTest::mouseClick(form->ICount[4], Qt::LeftButton);
    QCOMPARE(session().ProblemCount, 50);
    QVERIFY(shows(form->LevaSipka, setup(QStringLiteral("ls50.bmp"))));
}

void MenusTest::memoryGameBoards()
{
    MenuProgram program;
    openSetup(program, 15);
    TSetupForm* form = program.setupForm();
    QTest::mouseClick(form->IRange[2], Qt::LeftButton);
    QTest::mouseClick(form->ICount[2], Qt::LeftButton);
    // On the memory game the third board button means 5 (board k means k + 2), while the left
    // arrow uses the picture of the third position, ls30.
    QCOMPARE(session().ProblemCount, 5);
    QVERIFY(shows(form->ICount[2], setup(QStringLiteral("pex5h.bmp"))));
    QVERIFY(!form->ICount[2]->isEnabled());
    for (int k : {1, 2, 4}) {
        QVERIFY(form->ICount[k - 1]->isEnabled());
        QVERIFY(shows(form->ICount[k - 1], setup(QStringLiteral("pex%1.bmp").arg(k + 2))));
    }
    // The other boards stay enabled with their plain pictures while the chosen one is highlighted.
    QVERIFY(shows(form->LevaSipka, setup(QStringLiteral("ls30.bmp"))));
    QTest::mouseClick(form->ICount[0], Qt::LeftButton);
    QCOMPARE(session().ProblemCount, 3);
    QVERIFY(shows(form->ICount[2], setup(QStringLiteral("pex5.bmp"))));
    QTest::mouseClick(form->ICount[4], Qt::LeftButton);
    // The fifth board is off, so clicking it keeps the 3 chosen before.
    QCOMPARE(session().ProblemCount, 3);
    // Print is never offered for the memory game, and its hint names
    // continue alone; continue comes with a name.
    QVERIFY(shows(form->Pokyn, setup(QStringLiteral("pokyn15.bmp"))));
    // Even with range, board and name chosen the memory game leaves print off with its first
    // picture.
    QVERIFY(!form->ITiskni->isEnabled());
    QVERIFY(shows(form->ITiskni, setup(QStringLiteral("tiskni1.bmp"))));
    QTest::keyClicks(form->EJmeno, QStringLiteral("Eva"));
    QVERIFY(form->IPokracuj->isEnabled());
    QVERIFY(!form->ITiskni->isEnabled());
}

void MenusTest::continueAndPrintAvailability()
{
    MenuProgram program;
    openSetup(program, 2);
    TSetupForm* form = program.setupForm();
    // The exercises that print: the hint names continue and print.
    QVERIFY(shows(form->Pokyn, setup(QStringLiteral("pokyn.bmp"))));
    // Cuts the print strip into 94 × 23 frames; the test expects 23 frames, and after the
    // animation the button must show exactly the last one.
    const ImageList strip = [] {
        ImageList l(94, 23);
        l.add(loadBitmap(DataDir + setup(QStringLiteral("tiskni2.bmp"))));
        return l;
    }();
    QCOMPARE(strip.count(), 23);

    QTest::mouseClick(form->IRange[0], Qt::LeftButton);
    QVERIFY(!form->ITiskni->isEnabled());
    // The fake clock counts each wait, so the frames of the print animation can be counted without
    // real time passing.
    const int waitsBefore = m_fakes->clock.waits;
    QTest::mouseClick(form->ICount[1], Qt::LeftButton);
    // Print appears in 23 frames of 20 ms; continue still needs a name.
    QCOMPARE(m_fakes->clock.waits - waitsBefore, 23);
    QVERIFY(form->ITiskni->isEnabled());
    QVERIFY(form->PrintShown());
    QCOMPARE(asImage(form->ITiskni->picture()), asImage(strip.frame(22)));
    QVERIFY(!form->IPokracuj->isEnabled());

    // A single space counts as a name: continue becomes available and the session holds the space
    // as it was typed.
    QTest::keyClicks(form->EJmeno, QStringLiteral(" "));
    QVERIFY(form->IPokracuj->isEnabled());
    QVERIFY(form->ContinueShown());
    QCOMPARE(session().PupilName, QStringLiteral(" "));

    // A new range or count keeps both available without another animation.
    const int waitsAfter = m_fakes->clock.waits;
    // Both are already shown, so a new range and count start no animation: the wait count stays
    // the same.
    QTest::mouseClick(form->IRange[4], Qt::LeftButton);
    QTest::mouseClick(form->ICount[4], Qt::LeftButton);
    QCOMPARE(m_fakes->clock.waits, waitsAfter);
    QVERIFY(form->IPokracuj->isEnabled());

    // Backspace empties the name: continue goes back to unavailable with its first picture, while
    // print, which needs no name, stays.
    QTest::keyClick(form->EJmeno, Qt::Key_Backspace);
    QVERIFY(!form->IPokracuj->isEnabled());
    QVERIFY(shows(form->IPokracuj, setup(QStringLiteral("pokrac1.bmp"))));
    QVERIFY(form->ITiskni->isEnabled());

    // Hover over the unavailable continue: no sound, no hand.
    m_fakes->sound.played.clear();
    // The unavailable continue plays nothing when entered.
    hover(form->IPokracuj);
    QVERIFY(m_fakes->sound.played.isEmpty());
}

void MenusTest::animationOvertakenByEmptiedName()
{
    MenuProgram program;
    openSetup(program, 1);
    TSetupForm* form = program.setupForm();
    chooseRangeAndCount(program, 2, 1);
    int pass = 0;
    // The hook runs inside every wait of the fake clock; on the fifth wait of the continue
    // animation it empties the name.
    m_fakes->clock.duringWait = [&] {
        if (++pass == 5)
            form->setJmeno(QString());
    };
    form->setJmeno(QStringLiteral("Jan"));
    // The hook captures locals, so it is cleared before the test ends and no later wait calls it.
    m_fakes->clock.duringWait = nullptr;
    // The emptied name wins over the running animation: continue ends unavailable, not shown, with
    // its first picture.
    QVERIFY(!form->IPokracuj->isEnabled());
    QVERIFY(!form->ContinueShown());
    QVERIFY(shows(form->IPokracuj, setup(QStringLiteral("pokrac1.bmp"))));
}

void MenusTest::animationOvertakenByBack()
{
    MenuProgram program;
    openSetup(program, 4);
    TSetupForm* form = program.setupForm();
    QTest::mouseClick(form->IRange[2], Qt::LeftButton);
    int pass = 0;
    m_fakes->clock.duringWait = [&] {
        // Back on the third frame of the print animation; afterwards the hidden form must keep
        // print unavailable and reset.
        if (++pass == 3)
            form->IZpetClick();
    };
    QTest::mouseClick(form->ICount[0], Qt::LeftButton);
    m_fakes->clock.duringWait = nullptr;
    QVERIFY(!form->isVisible());
    QVERIFY(!form->ITiskni->isEnabled());
    QVERIFY(!form->PrintShown());
    QVERIFY(shows(form->ITiskni, setup(QStringLiteral("tiskni1.bmp"))));
}

void MenusTest::refreshDuringAnimationDoesNotRestartIt()
{
    MenuProgram program;
    openSetup(program, 1);
    TSetupForm* form = program.setupForm();
    chooseRangeAndCount(program, 3, 2);
    const int before = m_fakes->clock.waits;
    int pass = 0;
    m_fakes->clock.duringWait = [&] {
        // A second name arrives on the second frame; the animation must go on instead of starting
        // again.
        if (++pass == 2)
            form->setJmeno(QStringLiteral("Ja"));
    };
    form->setJmeno(QStringLiteral("J"));
    m_fakes->clock.duringWait = nullptr;
    // Exactly 23 waits in all, the length of one animation, prove the change in mid-animation
    // started no second one.
    QCOMPARE(m_fakes->clock.waits - before, 23);
    QVERIFY(form->IPokracuj->isEnabled());
    QCOMPARE(form->jmeno(), QStringLiteral("Ja"));
}

void MenusTest::nameBoxRefuses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("czech letters") << QStringLiteral("Žluťoučký kůň Ěšč") << QStringLiteral("Žluťoučký kůň Ěšč");
    QTest::newRow("bar") << QStringLiteral("Jan|Novák") << QStringLiteral("JanNovák");
    QTest::newRow("line breaks") << QStringLiteral("Jan\r\nNovák\n") << QStringLiteral("JanNovák");
    QTest::newRow("tab") << QStringLiteral("Jan\tNovák") << QStringLiteral("JanNovák");
    // Characters outside code page 1250 are dropped, not replaced: "Petr Ω 😀 ñ" loses Ω, the emoji
    // and ñ and keeps the three spaces between them, giving "Petr" and three spaces.
    QTest::newRow("not in code page 1250") << QStringLiteral("Petr Ω 😀 ñ") << QStringLiteral("Petr   ");
    QTest::newRow("35 characters") << QString(35, QLatin1Char('a')) << QString(35, QLatin1Char('a'));
    // The box keeps at most 35 characters, so the 36th is cut.
    QTest::newRow("36 characters") << QString(36, QLatin1Char('b')) << QString(35, QLatin1Char('b'));
    // 34 "c", two bars and "d" make 37 characters; typed one by one, the bars are refused and take
    // no room, so "d" fits as the 35th.
    QTest::newRow("long with bars") << (QString(34, QLatin1Char('c')) + QStringLiteral("||d")) << (QString(34, QLatin1Char('c')) + QStringLiteral("d"));
}

void MenusTest::nameBoxRefuses()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    MenuProgram program;
    openSetup(program, 1);
    TSetupForm* form = program.setupForm();
    QCOMPARE(form->EJmeno->maxLength(), 35);
    // cleanPupilName must agree with the box, so the same rows check both.
    QCOMPARE(cleanPupilName(typed), kept);

    // Typed key by key.
    form->EJmeno->setFocus();
    // Typed through key events, Return and Tab included, so the box's refusal works on keys and
    // not only on set text.
    typeText(form->EJmeno, typed);
    QCOMPARE(form->jmeno(), kept);
    QCOMPARE(session().PupilName, kept);

    // Pasted into an empty box, and into a box that already holds a name.
    form->EJmeno->clear();
    // The clipboard is the application's; the typed text is put there and pasted.
    QGuiApplication::clipboard()->setText(typed);
    form->EJmeno->paste();
    // A paste is first cut to the room left, then refused characters go.
    QCOMPARE(form->jmeno(), cleanPupilName(typed.left(35)));
    // "Ann" leaves room for 32 more, and the cursor goes to the end without selecting, so the
    // paste is appended.
    form->EJmeno->setText(QStringLiteral("Ann"));
    form->EJmeno->end(false);
    form->EJmeno->paste();
    QCOMPARE(form->jmeno(), cleanPupilName(QStringLiteral("Ann") + typed.left(32)));
    QVERIFY(form->jmeno().size() <= 35);
    QVERIFY(!form->jmeno().contains(QLatin1Char('|')));
}

void MenusTest::nameBoxRefusesInputMethodText()
{
    MenuProgram program;
    openSetup(program, 1);
    TSetupForm* form = program.setupForm();
    form->EJmeno->setFocus();
    // Text committed by an input method passes the same filter: "ë" is in code page 1250 and
    // stays, while the bar and Ω go.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("Zoë|Ω"));
    QApplication::sendEvent(form->EJmeno, &commit);
    QCOMPARE(form->jmeno(), QStringLiteral("Zoë"));
}

void MenusTest::backResetsEverything()
{
    MenuProgram program;
    openSetup(program, 15);
    TSetupForm* form = program.setupForm();
    // Memory game with range 4 and board 3, which moves board buttons and sets both arrows, so the
    // reset has something to undo.
    chooseRangeAndCount(program, 4, 3);
    QTest::keyClicks(form->EJmeno, QStringLiteral("Eva"));
    QVERIFY(form->IPokracuj->isEnabled());
    m_fakes->sound.played.clear();

    QTest::mouseClick(form->IZpet, Qt::LeftButton);
    // Back plays one click sound and puts the main menu on top.
    QCOMPARE(playedCount(m_fakes->sound, QStringLiteral("Click.wav")), 1);
    QVERIFY(!form->isVisible());
    QCOMPARE(program.stage.topScreen(), program.menu());
    QCOMPARE(session().NumberRange, 0);
    QCOMPARE(session().ProblemCount, 0);
    QCOMPARE(form->jmeno(), QString());
    QCOMPARE(session().PupilName, QString());
    QVERIFY(form->PravaSipka->picture().isNull());
    QVERIFY(form->LevaSipka->picture().isNull());
    // Board button 1 returns from the memory game's 119 to 130; button 4 keeps 125.
    QCOMPARE(form->ICount[0]->x(), 130);
    QCOMPARE(form->ICount[3]->x(), 125);
    QVERIFY(!form->ContinueShown());
    QVERIFY(!form->PrintShown());
    QVERIFY(!form->IPokracuj->isEnabled());
    QVERIFY(shows(form->IPokracuj, setup(QStringLiteral("pokrac1.bmp"))));
    // The exercise stays recorded.
    QCOMPARE(session().ExerciseNumber, 15);

    // Into another exercise: nothing preselected.
    openSetup(program, 1);
    // The next exercise starts with every range and count enabled and with no picture of its own,
    // so nothing of the memory game is left behind.
    for (TObrazek* range : form->IRange) {
        QVERIFY(range->isEnabled());
        QVERIFY(range->picture().isNull());
    }
    for (TObrazek* count : form->ICount) {
        QVERIFY(count->isEnabled());
        QVERIFY(count->picture().isNull());
    }
    QVERIFY(!form->IPokracuj->isEnabled());
    QVERIFY(!form->ITiskni->isEnabled());
}

void MenusTest::setupLogoHelp_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("picture");
    // Exercises 1 and 14 share one help picture; the memory game has its own.
    QTest::newRow("01") << 1 << QStringLiteral("Hs_01_14.bmp");
    QTest::newRow("14") << 14 << QStringLiteral("Hs_01_14.bmp");
    QTest::newRow("15") << 15 << QStringLiteral("Hs_15.bmp");
}

void MenusTest::setupLogoHelp()
{
    QFETCH(int, exercise);
    QFETCH(QString, picture);
    MenuProgram program;
    openSetup(program, exercise);
    QTest::mouseClick(program.setupForm()->IZorbeta, Qt::LeftButton);
    // The setup logo opens the help screen with the exercise's picture; a click on it returns to
    // the setup screen.
    QCOMPARE(HelpForm->HelpBitmapPath, DataDir + QStringLiteral("\\Bitmap\\Help\\") + picture);
    QCOMPARE(program.stage.topScreen(), HelpForm);
    QTest::mouseClick(HelpForm, Qt::LeftButton);
    QCOMPARE(program.stage.topScreen(), program.setupForm());
}

void MenusTest::titleAndNameBoxOnEveryShowing()
{
    MenuProgram program;
    // The stage is activated, so the focus check below sees real keyboard focus.
    program.stage.activateWindow();
    // The memory game sits between two other exercises, so a title or focus left by a differently
    // laid out screen would show.
    for (int exercise : {2, 15, 9}) {
        openSetup(program, exercise);
        TSetupForm* form = program.setupForm();
        // The exercise's own title, drawn transparently.
        QVERIFY2(showsTransparent(form->Priklady, setup(QStringLiteral("t_%1.bmp").arg(twoDigits(exercise)))),
                 qPrintable(QString::number(exercise)));
        // The name box is first in the tab order: typing goes there at once.
        QCOMPARE(QApplication::focusWidget(), form->EJmeno);
        // Back before the next exercise, so each pass opens the setup screen afresh.
        form->IZpetClick();
    }
}

// ---- exercise factory ---------------------------------------------------------

void MenusTest::unavailableExerciseIsReported()
{
    MenuProgram program;
    openSetup(program, 5);
    TSetupForm* form = program.setupForm();
    chooseRangeAndCount(program, 2, 1);
    QTest::keyClicks(form->EJmeno, QStringLiteral("Eva"));
    // Exercise 5 has only the empty factory from init, so continue shows the unavailable message
    // instead of opening an exercise.
    QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QCOMPARE(m_fakes->messages.shown[0].caption, exerciseUnavailableCaption());
    QCOMPARE(m_fakes->messages.shown[0].text, exerciseUnavailableText());
    QCOMPARE(m_fakes->messages.shown[0].icon, MessageIcon::Information);
    // Print meets the same unavailable exercise and shows the message a second time; the setup
    // screen stays on top, print mode is off again, and the program does not end.
    QTest::mouseClick(form->ITiskni, Qt::LeftButton);
    QCOMPARE(m_fakes->messages.shown.size(), size_t(2));
    QCOMPARE(program.stage.topScreen(), form);
    QVERIFY(!session().PrintMode);
    QVERIFY(!NumlabApplication::instance()->terminateRequested());
}

void MenusTest::factoryCreatesWithSessionSettings()
{
    struct Seen {
        bool printMode;
        int range;
        int count;
        QString name;
    };
    std::vector<Seen> seen;
    // The factory records the session as it is when the exercise is created; in print mode the
    // screen closes itself at once, and being freed on close means the factory makes a new one
    // each time.
    registerExercise(7, [&seen]() -> Screen* {
        seen.push_back({session().PrintMode, session().NumberRange, session().ProblemCount, session().PupilName});
        auto* screen = new Screen(QStringLiteral("MainForm07"));
        screen->setFreeOnClose(true);
        if (session().PrintMode)
            screen->closeScreen();
        return screen;
    });
    QVERIFY(isExerciseAvailable(7));
    MenuProgram program;
    openSetup(program, 7);
    TSetupForm* form = program.setupForm();
    // Range 5 and count 3, which the factory must see as range 5 and 30 problems.
    chooseRangeAndCount(program, 5, 3);
    QTest::keyClicks(form->EJmeno, QStringLiteral("Ota"));

    QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
    QCOMPARE(seen.size(), size_t(1));
    QVERIFY(!seen[0].printMode);
    QCOMPARE(seen[0].range, 5);
    QCOMPARE(seen[0].count, 30);
    QCOMPARE(seen[0].name, QStringLiteral("Ota"));
    // The created screen is on top; closing it returns to the setup screen.
    auto* exercise = qobject_cast<Screen*>(program.stage.topScreen());
    QVERIFY(exercise);
    QCOMPARE(exercise->objectName(), QStringLiteral("MainForm07"));
    exercise->closeScreen();
    QCOMPARE(program.stage.topScreen(), form);

    // Continue again: the same exercise with the same settings.
    QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
    QCOMPARE(seen.size(), size_t(2));
    QCOMPARE(seen[1].count, 30);
    qobject_cast<Screen*>(program.stage.topScreen())->closeScreen();

    // Print creates the exercise a third time with print mode on; afterwards print mode is off
    // again, the setup screen is on top, the cursor is the arrow, and no message was shown.
    QTest::mouseClick(form->ITiskni, Qt::LeftButton);
    QCOMPARE(seen.size(), size_t(3));
    QVERIFY(seen[2].printMode);
    QVERIFY(!session().PrintMode);
    QCOMPARE(program.stage.topScreen(), form);
    QCOMPARE(currentScreenCursor(), ScreenCursor::Pointer);
    QVERIFY(m_fakes->messages.shown.empty());
    // The factory captures a local vector, so it is replaced by an empty one before the test
    // returns.
    registerExercise(7, {});
}

// ---- single-instance guard ----------------------------------------------------

void MenusTest::guardFindsHolderAndAsksItToFront()
{
    // The process id in the name keeps concurrent runs of this test from meeting each other's
    // lock.
    const QString name = QStringLiteral("numlab guard test %1").arg(QCoreApplication::applicationPid());
    InstanceLock holder(name);
    QVERIFY(holder.acquire());
    QSignalSpy activation(&holder, &InstanceLock::activationRequested);

    // A second claimant of the same name in this process; Terminate false keeps it from ending the
    // test program.
    TXJustOne guard(name);
    guard.Terminate = false;
    QSignalSpy exists(&guard, &TXJustOne::AlreadyExist);
    // The guard does not load, and reports the other holder once, passing itself as the sender.
    QVERIFY(!guard.Loaded());
    QCOMPARE(exists.count(), 1);
    QCOMPARE(exists.at(0).at(0).value<QObject*>(), &guard);
    // The activation request may arrive before wait starts, in which case wait returns false but
    // the spy already holds the signal; either way counts.
    QVERIFY(activation.wait(3000) || activation.count() == 1);
    QVERIFY(!NumlabApplication::instance()->terminateRequested());

    // Once the holder is gone the name is free again.
    holder.release();
    // With the holder released the name is free, so the next guard loads, owns the lock and
    // reports no other copy; while it holds the lock the name reads as locked.
    TXJustOne next(name);
    QSignalSpy nextExists(&next, &TXJustOne::AlreadyExist);
    QVERIFY(next.Loaded());
    QVERIFY(next.ownsLock());
    QCOMPARE(nextExists.count(), 0);
    QVERIFY(InstanceLock::isLockedByOther(name));
}

void MenusTest::bringToFrontRestoresMinimised()
{
    QWidget window;
    window.resize(100, 100);
    window.showMinimized();
    QVERIFY(window.isMinimized());
    // A minimised window is brought back: no longer minimised, and visible.
    bringWindowToFront(&window);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());

    QWidget fullScreen;
    fullScreen.showFullScreen();
    fullScreen.setWindowState(fullScreen.windowState() | Qt::WindowMinimized);
    // A full-screen window that was minimised comes back full screen, not as a normal window.
    bringWindowToFront(&fullScreen);
    QVERIFY(!fullScreen.isMinimized());
    QVERIFY(fullScreen.isFullScreen());
}

// ---- child processes ------------------------------------------------------------

QProcess* MenusTest::startChild(const QStringList& args)
{
    // Each child runs this same executable with --scenario and the given arguments; it is parented
    // to the test object, and its stdout, carrying the scenario lines, is kept apart from its
    // stderr.
    auto* child = new QProcess(this);
    child->setProgram(QCoreApplication::applicationFilePath());
    child->setArguments(QStringList{QStringLiteral("--scenario")} + args);
    child->setProcessChannelMode(QProcess::SeparateChannels);
    child->start();
    return child;
}

QStringList MenusTest::finish(QProcess* child, int timeoutMs)
{
    // A child still running at the timeout is killed and reaped, its stderr is logged, and the
    // single line "timeout" makes the caller's comparison fail visibly.
    if (!child->waitForFinished(timeoutMs)) {
        child->kill();
        child->waitForFinished();
        qWarning() << "child did not end:" << child->readAllStandardError();
        return {QStringLiteral("timeout")};
    }
    const QString out = QString::fromUtf8(child->readAllStandardOutput());
    // Output lines split on line feeds, with empty pieces dropped, so the final newline adds no
    // empty entry.
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void MenusTest::missingPictureAtCreationEndsProgram_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("menu background") << QStringLiteral("/Bitmap/Select/bckgrnd.bmp");
    QTest::newRow("exit highlight") << QStringLiteral("/Bitmap/Select/konech.bmp");
    QTest::newRow("last sample") << QStringLiteral("/Bitmap/Select/smpl_15.bmp");
    QTest::newRow("setup background") << QStringLiteral("/Bitmap/Setup/bckgrnd.bmp");
    QTest::newRow("continue strip") << QStringLiteral("/Bitmap/Setup/pokrac2.bmp");
    QTest::newRow("print picture") << QStringLiteral("/Bitmap/Setup/tiskni1.bmp");
}

void MenusTest::missingPictureAtCreationEndsProgram()
{
    QFETCH(QString, picture);
    const QString path = m_install->dataDir() + picture;
    // The picture is moved aside so the child's start meets it missing, and it is moved back right
    // after the child ends and before any check, because a failing QCOMPARE returns at once.
    const QString aside = path + QStringLiteral(".aside");
    QVERIFY(QFile::rename(path, aside));
    QProcess* child = startChild({QStringLiteral("run")});
    const QStringList lines = finish(child);
    QFile::rename(aside, path);
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(child->exitCode(), 0);
    // The expected message is escaped the same way runScenario writes it, carriage returns as \r.
    const QString expected = QStringLiteral("message|Chyba aplikace|") + dataFileErrorText(path).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    // No "ready": the program ends before the main menu shows, after one error message, with
    // termination requested and the display put back once.
    QCOMPARE(lines, (QStringList{expected, QStringLiteral("intro-clicked=0"), QStringLiteral("terminate=1"),
                                 QStringLiteral("restored=1"), QStringLiteral("end")}));
}

void MenusTest::errorHandlerCases_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("textStart");
    QTest::addColumn<bool>("goesOn");
    // Conversion and file errors end the program; the printer error only warns and the program
    // goes on.
    QTest::newRow("conversion") << QStringLiteral("conversion") << QStringLiteral("Chyba aplikace") << ConversionErrorStart << false;
    QTest::newRow("printer") << QStringLiteral("printer") << QStringLiteral("Upozornění při tisku") << NoPrinterText << true;
    QTest::newRow("file") << QStringLiteral("file") << QStringLiteral("Chyba aplikace") << QStringLiteral("Nelze načíst grafické") << false;
}

void MenusTest::errorHandlerCases()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, textStart);
    QFETCH(bool, goesOn);
    QProcess* child = startChild({QStringLiteral("throw"), kind});
    const QStringList lines = finish(child);
    QCOMPARE(child->exitCode(), 0);
    // At least three lines before indexing them: "ready", the error message, and "printed".
    QVERIFY2(lines.size() >= 3, qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(lines.at(0), QStringLiteral("ready"));
    // Only the start of the message is compared, with the caption and text starts from the row.
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("message|%1|%2").arg(caption, textStart)), qPrintable(lines.at(1)));
    QVERIFY(lines.contains(QStringLiteral("printed")));
    if (goesOn) {
        // The program went on: the exit question was asked and answered Yes.
        QVERIFY(lines.contains(QStringLiteral("message|Ukončení aplikace|Opravdu chcete ukončit tento program?")));
        QVERIFY(lines.contains(QStringLiteral("terminate=0")));
    } else {
        QVERIFY(lines.contains(QStringLiteral("terminate=1")));
        // A program that ends shows exactly one message, the error; no exit question follows.
        QCOMPARE(lines.filter(QStringLiteral("message|")).size(), 1);
    }
    // However it ended, the display mode was put back.
    QVERIFY(lines.contains(QStringLiteral("restored=1")));
    QCOMPARE(lines.last(), QStringLiteral("end"));
}

void MenusTest::secondCopyEndsAndRaisesFirst()
{
    QProcess* first = startChild({QStringLiteral("run")});
    // Waits for output, then for a whole line, since waitForReadyRead may see only part of it.
    QVERIFY(first->waitForReadyRead(30000));
    QTRY_VERIFY_WITH_TIMEOUT(first->canReadLine(), 30000);
    QCOMPARE(first->readLine().trimmed(), QByteArray("ready"));
    // The running first copy holds the program's lock.
    QVERIFY(InstanceLock::isLockedByOther(ApplicationTitle));

    // The second copy ends before it shows anything or touches the display.
    QProcess* second = startChild({QStringLiteral("run")});
    // The second copy writes only the final state lines: no "ready" and no message, and restored=0
    // because it never changed the display.
    const QStringList lines = finish(second, 20000);
    QCOMPARE(lines, (QStringList{QStringLiteral("intro-clicked=0"), QStringLiteral("terminate=0"),
                                 QStringLiteral("restored=0"), QStringLiteral("end")}));
    QTRY_VERIFY_WITH_TIMEOUT(first->canReadLine(), 10000);
    // The first copy reports it was asked to come to the front, and keeps running.
    QCOMPARE(first->readLine().trimmed(), QByteArray("activated"));
    QCOMPARE(first->state(), QProcess::Running);

    // A copy that is killed leaves no lock behind.
    first->kill();
    // Killed without any chance to clean up, the first copy still leaves the lock free, and a
    // third copy starts up to "ready".
    QVERIFY(first->waitForFinished(10000));
    QVERIFY(!InstanceLock::isLockedByOther(ApplicationTitle));
    QProcess* third = startChild({QStringLiteral("run")});
    QTRY_VERIFY_WITH_TIMEOUT(third->canReadLine(), 30000);
    QCOMPARE(third->readLine().trimmed(), QByteArray("ready"));
    third->kill();
    third->waitForFinished(10000);
}

void MenusTest::simultaneousStartsLeaveOneRunning()
{
    QProcess* a = startChild({QStringLiteral("run")});
    QProcess* b = startChild({QStringLiteral("run")});
    // Both start at once; waits until one of them has ended.
    QTRY_VERIFY_WITH_TIMEOUT(a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning, 30000);
    // Give the other one time to end too, if it (wrongly) would.
    QTest::qWait(1000);
    // One second later exactly one copy must still run; the one that ended never touched the
    // display (restored=0) and the survivor holds the lock.
    QProcess* ended = a->state() == QProcess::NotRunning ? a : b;
    QProcess* running = ended == a ? b : a;
    QCOMPARE(running->state(), QProcess::Running);
    QVERIFY(QString::fromUtf8(ended->readAllStandardOutput()).contains(QStringLiteral("restored=0")));
    QVERIFY(InstanceLock::isLockedByOther(ApplicationTitle));
    running->kill();
    running->waitForFinished(10000);
}

void MenusTest::renderScreens()
{
    // The screens as drawn (saved as PNGs where NUMLAB_SAVE_RENDERS names a
    // directory): each state shows its pictures in their places and the
    // typed name in dark ink.
    const auto rendered = [](QWidget* screen, const QString& name) {
        // The screen as drawn, in 32-bit RGB so its pixels compare directly with a picture's; it
        // is saved as a PNG only when the variable names a directory.
        const QImage image = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!qEnvironmentVariableIsEmpty("NUMLAB_SAVE_RENDERS"))
            image.save(qEnvironmentVariable("NUMLAB_SAVE_RENDERS") + QLatin1Char('/') + name + QStringLiteral(".png"));
        return image;
    };
    // Most of the control's place shows its picture (a picture drawn with
    // transparency lets the screen show through in places).
    const auto drawnInPlace = [](const QImage& image, const PictureControl* control) {
        // Compares the control's picture pixel by pixel with the screen at the control's place;
        // pixels outside the picture do not count as matches.
        const QImage picture = asImage(control->picture());
        const QRect place = control->geometry().intersected(image.rect());
        // A control without a picture, or placed outside the image, cannot show it.
        if (control->picture().isNull() || place.isEmpty())
            return false;
        int same = 0;
        for (int y = 0; y < place.height(); ++y)
            for (int x = 0; x < place.width(); ++x)
                same += picture.valid(x, y) && picture.pixel(x, y) == image.pixel(place.x() + x, place.y() + y);
        // True when at least 80 percent of the place matches: a 94 × 23 place has 2162 pixels and
        // needs 1730 matches, since 1730 × 10 ≥ 2162 × 8.
        return same * 10 >= place.width() * place.height() * 8;
    };
    const auto darkInk = [](const QImage& image, const QRect& rect) {
        int ink = 0;
        // Counts pixels darker than grey level 80 inside the rectangle, both edges included, as
        // traces of the typed name.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ink += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
        return ink;
    };

    MenuProgram program;
    TSelectForm* menu = program.menu();
    // At the start only the exit button is checked, since slots and sample have no pictures yet.
    QVERIFY(drawnInPlace(rendered(menu, QStringLiteral("menus_select_start")), menu->IKonec));
    // Category 4 with its first slot hovered shows that slot's highlight and the sample.
    QTest::mouseClick(menu->ILeft[3], Qt::LeftButton);
    hover(menu->IRight[0]);
    QImage image = rendered(menu, QStringLiteral("menus_select_10"));
    QVERIFY(drawnInPlace(image, menu->IRight[0]));
    QVERIFY(drawnInPlace(image, menu->Sample));
    // Category 1 with its second slot hovered: the highlight and the chosen category's button must
    // both be drawn.
    QTest::mouseClick(menu->ILeft[0], Qt::LeftButton);
    hover(menu->IRight[1]);
    image = rendered(menu, QStringLiteral("menus_select"));
    QVERIFY(drawnInPlace(image, menu->IRight[1]));
    QVERIFY(drawnInPlace(image, menu->ILeft[0]));
    // Clicking the hovered slot opens its setup screen, drawn with range 2, count 3 and a typed
    // name.
    QTest::mouseClick(menu->IRight[1], Qt::LeftButton);
    TSetupForm* form = program.setupForm();
    chooseRangeAndCount(program, 2, 3);
    typeText(form->EJmeno, QStringLiteral("Šárka Dvořáková"));
    image = rendered(form, QStringLiteral("menus_setup"));
    // A name with Czech letters must leave more than 20 dark pixels in the name box.
    QVERIFY(darkInk(image, form->EJmeno->geometry()) > 20);
    QVERIFY(drawnInPlace(image, form->IRange[1]));
    QVERIFY(drawnInPlace(image, form->ICount[2]));
    form->IZpetClick();
    // The memory game's setup screen with range 3 and board 2 chosen.
    openSetup(program, 15);
    chooseRangeAndCount(program, 3, 2);
    image = rendered(form, QStringLiteral("menus_setup15"));
    QVERIFY(drawnInPlace(image, form->IRange[2]));
    QVERIFY(drawnInPlace(image, form->ICount[1]));
    form->IZpetClick();
    openSetup(program, 3);
    // Exercise 3 with range 6 and count 5 and a short name, which needs only more than 5 dark
    // pixels.
    chooseRangeAndCount(program, 6, 5);
    typeText(form->EJmeno, QStringLiteral("Ota"));
    image = rendered(form, QStringLiteral("menus_setup03"));
    QVERIFY(darkInk(image, form->EJmeno->geometry()) > 5);
    QVERIFY(drawnInPlace(image, form->IRange[5]));
}

int main(int argc, char** argv)
{
    // One application object serves both the test run and the child scenarios.
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    // "--scenario" as the first argument makes this run a child: the second argument names the
    // scenario and an optional third one is its argument; any other start runs the tests.
    if (argc >= 3 && QByteArray(argv[1]) == "--scenario")
        return runScenario(app, QString::fromLocal8Bit(argv[2]), argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    MenusTest test;
    // Lets QtTest find this source file's directory for test data and for the locations in failure
    // reports.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menus.moc"
