// Picture buttons: frame strips, enter/leave sequences with their pauses,
// the hover and click convention, the help screen and keyboard focus on the
// stage.
#include "TestSupport.h"
#include "controls/ImageList.h"
#include "controls/Pictures.h"
#include "controls/Screen.h"
#include "platform/Cursors.h"
#include "platform/Stage.h"
#include "menus/HelpForm.h"
#include "common/Shared.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

// Every pixel gets the one colour, so colourOf, which reads pixel (1, 1), reports it for any
// picture of at least 2 x 2.
QPixmap solid(int w, int h, const QColor& c)
{
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

// Frame i fills columns [i * w, (i + 1) * w) with colours[i]. For example, three colours at 10 x 8
// give a 30 x 8 image that an ImageList of 10 x 8 frames should slice back into three.
QPixmap strip(const QList<QColor>& colours, int w, int h)
{
    // RGB32 carries no alpha, so every frame comes out opaque.
    QImage image(w * int(colours.size()), h, QImage::Format_RGB32);
    for (int i = 0; i < colours.size(); ++i)
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                image.setPixelColor(i * w + x, y, colours[i]);
    return QPixmap::fromImage(image);
}

// Identifies the frame on show by one pixel; this works because every test picture is a single
// colour per frame.
QColor colourOf(const PictureControl& c)
{
    return c.picture().toImage().pixelColor(1, 1);
}

// A 640 x 480 parent with one button at (10, 10) sized 20 x 20.
struct Rig {
    QWidget parent;
    // Created with parent as its Qt parent, so it is deleted together with parent when the Rig
    // goes away.
    TTarvoImage2Btn* button;
    Rig()
    {
        parent.resize(640, 480);
        button = new TTarvoImage2Btn(&parent, QStringLiteral("IZpet"));
        button->setGeometry(10, 10, 20, 20);
        // This gray is the picture the tests compare against to show that no frame was played.
        button->setPicture(solid(20, 20, Qt::gray));
        parent.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&parent), "window");
        // (300, 300) lies far outside the button's square from 10 to 30, so the first enter() is a
        // real crossing into the button.
        QTest::mouseMove(&parent, QPoint(300, 300));
        // Let the window system's own enter/leave notices for the new window
        // arrive before the test moves the pointer.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Through the real pointer, as the window system delivers it.
    void enter() { QTest::mouseMove(&parent, QPoint(20, 20)); }
    void leave() { QTest::mouseMove(&parent, QPoint(300, 300)); }
    // The notifications alone (the test tool's pointer state does not always
    // survive the window of an earlier test).
    void sendEnter()
    {
        // Local (5, 5) inside the button; the button sits at (10, 10), so the window and screen
        // positions are 5 + 10 = 15.
        QEnterEvent e(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
        QApplication::sendEvent(button, &e);
    }
    void sendLeave()
    {
        // A plain Leave event carries no position, unlike the enter event.
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(button, &e);
    }
};

} // namespace

// QtTest runs these private slots in declaration order, and a slot named X_data supplies the rows
// for X, which then runs once per row.
class PicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stripSlicesIntoFrames();
    void enterAndLeavePlayTheirFrames_data();
    void enterAndLeavePlayTheirFrames();
    void disabledKeepsPictureButReports();
    void emptyListOnlyReports();
    void clickNeverWaits();
    void plainAndHighlightTwins();
    void hoverConvention();
    void helpShowsReloadsAndHides();
    void tabStaysOnTopScreen();
    // Last: the test tool keeps the pointer grabbed after this one.
    void releaseOutsideIsNoClick();
    void doubleClickIsOneClick();
    void colourKeyTransparency();
};

// ImageList(10, 8) fixes the frame size, so the 30 x 8 strip yields three frames and frame 2 is
// the blue one. A default-constructed list is expected to take its frame width from the first
// picture added: a 91-wide picture gives one frame 91 wide.
void PicturesTest::stripSlicesIntoFrames()
{
    ImageList list(10, 8);
    list.add(strip({Qt::red, Qt::green, Qt::blue}, 10, 8));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.frame(0).size(), QSize(10, 8));
    QCOMPARE(list.frame(2).toImage().pixelColor(5, 5), QColor(Qt::blue));
    ImageList sized;
    sized.add(solid(91, 75, Qt::red));
    QCOMPARE(sized.count(), 1);
    QCOMPARE(sized.frameWidth(), 91);
}

// Each row reruns the test with one pause value; 50 is also the default checked before it is
// overridden.
void PicturesTest::enterAndLeavePlayTheirFrames_data()
{
    QTest::addColumn<int>("prodleva");
    QTest::newRow("default pause") << 50;
    QTest::newRow("no pause") << 0;
    QTest::newRow("exit button") << 10;
}

void PicturesTest::enterAndLeavePlayTheirFrames()
{
    QFETCH(int, prodleva);
    // Fakes records the pauses (clock.sleeps) and sounds (sound.played) that the code asks for, so
    // the sequences can be compared exactly.
    Fakes fakes;
    Rig rig;
    QCOMPARE(rig.button->prodleva(), 50);
    rig.button->setProdleva(prodleva);
    auto on = std::make_shared<ImageList>(20, 20);
    on->add(strip({Qt::red, Qt::green, Qt::yellow}, 20, 20));
    auto out = std::make_shared<ImageList>(20, 20);
    out->add(solid(20, 20, Qt::blue));
    rig.button->setOnObr(on);
    rig.button->setOutObr(out);
    QSignalSpy entered(rig.button, &PictureControl::mouseEnter);
    QSignalSpy left(rig.button, &PictureControl::mouseLeave);

    // Cleared after the Rig is built, so that only the enter sequence's pauses are compared.
    fakes.clock.sleeps.clear();
    rig.enter();
    QCOMPARE(entered.count(), 1);
    QCOMPARE(colourOf(*rig.button), QColor(Qt::yellow)); // the last frame stays
    // One pause after each of the three frames. With prodleva 0, three zeros are still expected,
    // so a zero pause is still requested and recorded.
    QCOMPARE(fakes.clock.sleeps, (std::vector<int>{prodleva, prodleva, prodleva}));

    fakes.clock.sleeps.clear();
    rig.leave();
    QCOMPARE(left.count(), 1);
    QCOMPARE(colourOf(*rig.button), QColor(Qt::blue));
    // The out list has one frame, so leaving gives one pause.
    QCOMPARE(fakes.clock.sleeps, std::vector<int>{prodleva});
}

// A disabled button still emits mouseEnter and mouseLeave, but it shows no frame and asks for no
// pause, so the gray picture stays.
void PicturesTest::disabledKeepsPictureButReports()
{
    Fakes fakes;
    Rig rig;
    auto on = std::make_shared<ImageList>();
    on->add(solid(20, 20, Qt::red));
    rig.button->setOnObr(on);
    rig.button->setEnabled(false);
    QSignalSpy entered(rig.button, &PictureControl::mouseEnter);
    QSignalSpy left(rig.button, &PictureControl::mouseLeave);
    rig.sendEnter();
    rig.sendLeave();
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
    QCOMPARE(colourOf(*rig.button), QColor(Qt::gray));
    QVERIFY(fakes.clock.sleeps.empty());
}

// With no on list set, entering only emits the signal: the picture stays gray and no pause is
// requested.
void PicturesTest::emptyListOnlyReports()
{
    Fakes fakes;
    Rig rig;
    QSignalSpy entered(rig.button, &PictureControl::mouseEnter);
    rig.sendEnter();
    QCOMPARE(entered.count(), 1);
    QCOMPARE(colourOf(*rig.button), QColor(Qt::gray));
    QVERIFY(fakes.clock.sleeps.empty());
}

void PicturesTest::clickNeverWaits()
{
    Fakes fakes;
    Rig rig;
    auto on = std::make_shared<ImageList>();
    on->add(solid(20, 20, Qt::red));
    rig.button->setOnObr(on);
    rig.sendEnter();
    // Cleared after the enter, so any pause the click itself asked for would show.
    fakes.clock.sleeps.clear();
    QSignalSpy clicked(rig.button, &PictureControl::clicked);
    QTest::mouseClick(rig.button, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(fakes.clock.sleeps.empty());
}

// The press at (5, 5) is inside the 20 x 20 button and the release at (50, 50) is outside, so no
// clicked is expected.
void PicturesTest::releaseOutsideIsNoClick()
{
    Fakes fakes;
    Rig rig;
    QSignalSpy clicked(rig.button, &PictureControl::clicked);
    QTest::mousePress(rig.button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(rig.button, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(clicked.count(), 0);
}

void PicturesTest::doubleClickIsOneClick()
{
    // A pupil's double click on a button acts once; a later click counts again.
    Fakes fakes;
    Rig rig;
    QSignalSpy clicked(rig.button, &PictureControl::clicked);
    // What a widget gets for a double click: press, release, double click
    // (standing for the second press), release.
    QTest::mousePress(rig.button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(rig.button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(rig.button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(rig.button, Qt::LeftButton, {}, QPoint(5, 5));
    // The double-click event must not add a second clicked; the ordinary click afterwards shows
    // that counting resumes.
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(rig.button, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 2);
}

// loadPlainAndHighlight shows the named picture and keeps its highlight twin for entering; leaving
// restores the plain one.
void PicturesTest::plainAndHighlightTwins()
{
    Fakes fakes;
    Installation inst;
    inst.writeStandardIni();
    inst.writeDataPicture(QStringLiteral("/Bitmap/Mat/mzpet.bmp"), 20, 20, Qt::darkGreen);
    // The files are written with lower- and upper-case names and slashes, while the code asks with
    // backslashes; the colour checks below expect both to be found.
    inst.writeDataPicture(QStringLiteral("/Bitmap/Mat/MZPETH.BMP"), 20, 20, Qt::green);
    inst.load();
    // The twin's name inserts "h" before the extension.
    QCOMPARE(highlightName(QStringLiteral("\\Bitmap\\Mat\\mzpet.bmp")), QStringLiteral("\\Bitmap\\Mat\\mzpeth.bmp"));
    Rig rig;
    rig.button->loadPlainAndHighlight(QStringLiteral("\\Bitmap\\Mat\\mzpet.bmp"));
    QCOMPARE(colourOf(*rig.button), QColor(Qt::darkGreen));
    rig.sendEnter();
    QCOMPARE(colourOf(*rig.button), QColor(Qt::green));
    rig.sendLeave();
    QCOMPARE(colourOf(*rig.button), QColor(Qt::darkGreen));
}

// enterClickable on an enabled widget plays Enter.wav and shows the hand; on a disabled one it
// adds no sound and keeps the pointer. The Help cursor set by enterHelp survives leaveIfEnabled on
// a disabled widget.
void PicturesTest::hoverConvention()
{
    Fakes fakes;
    Installation inst;
    inst.writeStandardIni();
    inst.load();
    QWidget picture;
    feedback::enterClickable(&picture);
    QCOMPARE(fakes.sound.played.size(), 1);
    QVERIFY(fakes.sound.played.last().endsWith(QStringLiteral("Sound/Enter.wav")));
    QVERIFY(currentScreenCursor() == ScreenCursor::Hand);
    feedback::leave();
    QVERIFY(currentScreenCursor() == ScreenCursor::Pointer);

    picture.setEnabled(false);
    feedback::enterClickable(&picture);
    // Still one sound: the disabled widget added none.
    QCOMPARE(fakes.sound.played.size(), 1);
    QVERIFY(currentScreenCursor() == ScreenCursor::Pointer);

    feedback::enterHelp();
    QVERIFY(currentScreenCursor() == ScreenCursor::Help);
    feedback::leaveIfEnabled(&picture);
    QVERIFY(currentScreenCursor() == ScreenCursor::Help);
    // click plays Click.wav whatever the cursor is.
    feedback::click();
    QVERIFY(fakes.sound.played.last().endsWith(QStringLiteral("Sound/Click.wav")));

    // The pointers are 32 x 32 with their hot spots.
    const QCursor hand = makeCursor(ScreenCursor::Hand);
    // The hot spot is given as (x, y) within the 32 x 32 image.
    QCOMPARE(hand.hotSpot(), QPoint(15, 7));
    QCOMPARE(hand.pixmap().size(), QSize(32, 32));
    QCOMPARE(makeCursor(ScreenCursor::Pointer).hotSpot(), QPoint(15, 10));
    QCOMPARE(makeCursor(ScreenCursor::Help).hotSpot(), QPoint(12, 7));
}

// openHelp raises THelpForm to the top with the named picture as its background and plays the
// click. A click anywhere hides it and returns the caller to the top; opening again reloads the
// background; an unknown picture throws.
void PicturesTest::helpShowsReloadsAndHides()
{
    Fakes fakes;
    Installation inst;
    inst.writeStandardIni();
    inst.writeDataPicture(QStringLiteral("/Bitmap/Help/help07.bmp"), 640, 480, Qt::red);
    inst.writeDataPicture(QStringLiteral("/Bitmap/Help/Hs_15.bmp"), 640, 480, Qt::green);
    inst.load();
    Stage stage;
    stage.resize(640, 480);
    stage.show();
    Screen caller(QStringLiteral("Caller"));
    caller.showScreen();
    THelpForm help;
    // Hidden first, so that isVisible afterwards proves openHelp showed it.
    help.hide();

    openHelp(QStringLiteral("help07.bmp"));
    QVERIFY(help.isVisible());
    QCOMPARE(stage.topScreen(), &help);
    QCOMPARE(help.background().toImage().pixelColor(5, 5), QColor(Qt::red));
    QVERIFY(fakes.sound.played.last().endsWith(QStringLiteral("Click.wav")));

    QTest::mouseClick(&help, Qt::LeftButton, {}, QPoint(300, 200));
    QVERIFY(!help.isVisible());
    QCOMPARE(stage.topScreen(), &caller);

    // Asked for as "HS_15.BMP" while the file was written as "Hs_15.bmp"; the green check expects
    // name matching to ignore case.
    openHelp(QStringLiteral("HS_15.BMP"));
    QCOMPARE(help.background().toImage().pixelColor(5, 5), QColor(Qt::green));

    // A missing picture is a file error for the program-wide handler.
    QVERIFY_THROWS_EXCEPTION(std::exception, openHelp(QStringLiteral("help99.bmp")));
}

// Showing a screen focuses its first line edit. Tab on the top screen must never reach an edit of
// the screen below, and hiding the top screen hands focus back down.
void PicturesTest::tabStaysOnTopScreen()
{
    Fakes fakes;
    Stage stage;
    stage.resize(640, 480);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    Screen below(QStringLiteral("Below"));
    auto* hiddenBox = new QLineEdit(&below);
    hiddenBox->setObjectName(QStringLiteral("EJmeno"));
    below.showScreen();
    QCOMPARE(QApplication::focusWidget(), hiddenBox);

    Screen top(QStringLiteral("Top"));
    auto* a = new QLineEdit(&top);
    auto* b = new QLineEdit(&top);
    // Moved down 40 so that a, at (0, 0), comes first and takes the focus when the screen is
    // shown.
    b->move(0, 40);
    top.showScreen();
    QCOMPARE(QApplication::focusWidget(), a);
    // Five Tabs cycle past both edits more than once, so any escape from the top screen would land
    // on hiddenBox.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != hiddenBox);
    }
    top.hideScreen();
    // Lets the focus changes that hideScreen queued be handled before the check.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), hiddenBox);
}

// The bottom-left pixel's colour is the key: with transparency on, every pixel of that colour gets
// alpha 0 and every other pixel stays 255.
void PicturesTest::colourKeyTransparency()
{
    // A picture whose bottom-left pixel is magenta, with a red square and
    // magenta elsewhere too.
    QImage image(8, 6, QImage::Format_RGB32);
    // In 8 x 6 the bottom-left pixel is (0, 5); the red square covers x 2 to 5 and y 1 to 3.
    image.fill(Qt::magenta);
    for (int x = 2; x < 6; ++x)
        for (int y = 1; y < 4; ++y)
            image.setPixelColor(x, y, Qt::red);
    const QPixmap picture = QPixmap::fromImage(image);

    PictureControl control;
    control.setPicture(picture);
    // Off by default: every pixel as drawn.
    QVERIFY(!control.isTransparent());
    QVERIFY(!control.picture().hasAlpha());

    // Converts to ARGB32 so that qAlpha reads a real alpha; it re-reads picture() on each call, so
    // it always sees the current picture.
    auto alphaAt = [&](int x, int y) { return qAlpha(control.picture().toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y)); };
    // Turning it on applies it to the picture shown, and to later ones.
    control.setTransparent(true);
    // Both (0, 5) and the top-right (7, 0) are magenta and vanish; (3, 2) lies in the red square
    // and stays.
    QCOMPARE(alphaAt(0, 5), 0);
    QCOMPARE(alphaAt(7, 0), 0);
    QCOMPARE(alphaAt(3, 2), 255);
    QImage other = image;
    other.setPixelColor(0, 5, Qt::red);
    // A picture set while transparency is on is keyed from its own bottom-left pixel, which is now
    // red.
    control.setPicture(QPixmap::fromImage(other));
    // Now red is the key: the square goes, the magenta stays.
    QCOMPARE(alphaAt(3, 2), 0);
    QCOMPARE(alphaAt(7, 0), 255);
    // A null pixmap gives back a null pixmap rather than failing.
    QVERIFY(colourKeyed(QPixmap()).isNull());
}

// QTEST_MAIN supplies main(), which creates the application and runs the slots; the .moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
