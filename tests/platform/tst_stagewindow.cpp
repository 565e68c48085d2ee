// The stage shown at any display size: the fit of the 640 x 480 screens,
// clicks and hover that land on the screen pixel under the display pixel at
// 1x, 1.6x and 2.25x, the pointers scaled with the screens, and a window that
// follows its size.
#include "controls/ImageList.h"
#include "controls/Pictures.h"
#include "controls/Screen.h"
#include "platform/Bitmaps.h"
#include "platform/Cursors.h"
#include "base/Errors.h"
#include "platform/Stage.h"
#include "platform/StageScale.h"
#include "platform/StageWindow.h"

#include <QApplication>
#include <QBitmap>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace numlab;

namespace {

// A screen with one picture button at (100, 60), 50 x 40, that counts clicks
// and hover.
struct ButtonScreen {
    Stage* stage = new Stage;
    StageWindow window{stage};
    Screen* screen = nullptr;
    TObrazek* button = nullptr;
    int clicks = 0;
    int enters = 0;
    int leaves = 0;

    explicit ButtonScreen(QSize size)
    {
        screen = new Screen(QStringLiteral("TestForm"), stage);
        button = new TObrazek(screen, QStringLiteral("IButton"));
        QPixmap picture(50, 40);
        picture.fill(Qt::red);
        button->setPicture(picture);
        button->place(100, 60, 50, 40);
        QObject::connect(button, &PictureControl::clicked, [this] { ++clicks; });
        QObject::connect(button, &PictureControl::mouseEnter, [this] { ++enters; });
        QObject::connect(button, &PictureControl::mouseLeave, [this] { ++leaves; });
        window.resize(size);
        window.show();
        screen->showScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    ~ButtonScreen() { delete stage; }

    QWidget* viewport() { return window.viewport(); }
};

// A data pack in `folder` with one picture, Bitmap/Mat/<name>.bmp, red and
// of `size`, and its twin at 2x only, green (so a test sees which was read).
bool writeRedPictureWithGreenTwin(const QString& folder, const QString& name, QSize size)
{
    QDir().mkpath(folder + QStringLiteral("/Bitmap/Mat"));
    QDir().mkpath(folder + QStringLiteral("/Bitmap@2x/Mat"));
    QImage plain(size, QImage::Format_RGB32);
    plain.fill(Qt::red);
    QImage twin(size * 2, QImage::Format_RGB32);
    twin.fill(Qt::green);
    return plain.save(folder + QStringLiteral("/Bitmap/Mat/%1.bmp").arg(name), "BMP") &&
           twin.save(folder + QStringLiteral("/Bitmap@2x/Mat/%1.png").arg(name), "PNG");
}

// The first display pixel whose centre lies at or right of the screen
// coordinate x (on one axis), for a fit.
int firstPixelFrom(qreal screenX, qreal offset, qreal scale)
{
    return int(std::ceil(offset + screenX * scale - 0.5));
}

} // namespace

class StageWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fit_data();
    void fit();
    void clickAtTheEdges_data();
    void clickAtTheEdges();
    void hoverFollowsTheScaledButton();
    void textIsDrawnAtTheDisplayResolution();
    void pointersScaleWithTheScreens_data();
    void pointersScaleWithTheScreens();
    void windowFollowsItsSize();
    void keysReachTheTopScreenOnly();
    void closeAsksTheStage();
    void twinNames_data();
    void twinNames();
    void nearestPictureScale_data();
    void nearestPictureScale();
    void stageLoadsTheTwinNearestItsScale_data();
    void stageLoadsTheTwinNearestItsScale();
    void shownWindowIsOnTheDisplay_data();
    void shownWindowIsOnTheDisplay();
    void onlyTheTopScreenHoldsItsBackground();
};

void StageWindowTest::fit_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRectF>("target");
    QTest::newRow("640x480") << QSize(640, 480) << 1.0 << QRectF(0, 0, 640, 480);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 2.25 << QRectF(240, 0, 1440, 1080);
    QTest::newRow("1366x768") << QSize(1366, 768) << 1.6 << QRectF(171, 0, 1024, 768);
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 2.0 << QRectF(0, 32, 1280, 960);
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.6 << QRectF(0, 0, 1024, 768);
    QTest::newRow("smaller: 320x240") << QSize(320, 240) << 0.5 << QRectF(0, 0, 320, 240);
    QTest::newRow("smaller: 600x480") << QSize(600, 480) << 0.9375 << QRectF(0, 15, 600, 450);
    QTest::newRow("empty") << QSize(0, 0) << 1.0 << QRectF(0, 0, 640, 480);
}

void StageWindowTest::fit()
{
    QFETCH(QSize, area);
    QFETCH(qreal, scale);
    QFETCH(QRectF, target);
    const StageFit fit = fitStage(area);
    QCOMPARE(fit.scale, scale);
    QCOMPARE(fit.target, target);
    // The screens' corners map back onto themselves (below 1x one display
    // pixel covers several screen pixels).
    if (!area.isEmpty() && scale >= 1) {
        QCOMPARE(fit.screenPixelAt(target.topLeft().toPoint()), QPoint(0, 0));
        QCOMPARE(fit.screenPixelAt(QPoint(int(target.right()) - 1, int(target.bottom()) - 1)), QPoint(639, 479));
    }
}

void StageWindowTest::clickAtTheEdges_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1x") << QSize(640, 480);
    QTest::newRow("1.6x") << QSize(1024, 768);
    QTest::newRow("2.25x") << QSize(1440, 1080);
    QTest::newRow("2.25x with black bars") << QSize(1920, 1080);
    QTest::newRow("1.6x with black bars") << QSize(1366, 768);
}

void StageWindowTest::clickAtTheEdges()
{
    QFETCH(QSize, size);
    ButtonScreen s(size);
    QCOMPARE(s.window.viewport()->size(), size);
    const StageFit fit = s.window.fit();
    const qreal x0 = fit.target.x(), y0 = fit.target.y(), k = fit.scale;
    // The button covers screen pixels 100..149 x 60..99.
    const int left = firstPixelFrom(100, x0, k), right = firstPixelFrom(150, x0, k) - 1;
    const int top = firstPixelFrom(60, y0, k), bottom = firstPixelFrom(100, y0, k) - 1;
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    const struct {
        QPoint at;
        bool hits;
    } cases[] = {
        {{left, midY}, true},       {{left - 1, midY}, false},  {{right, midY}, true},
        {{right + 1, midY}, false}, {{midX, top}, true},        {{midX, top - 1}, false},
        {{midX, bottom}, true},     {{midX, bottom + 1}, false}, {{left, top}, true},
        {{right, bottom}, true},
    };
    for (const auto& c : cases) {
        const int before = s.clicks;
        QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, c.at);
        QVERIFY2((s.clicks > before) == c.hits,
                 qPrintable(QStringLiteral("display pixel %1,%2 at scale %3").arg(c.at.x()).arg(c.at.y()).arg(k)));
    }
}

void StageWindowTest::hoverFollowsTheScaledButton()
{
    ButtonScreen s(QSize(1440, 1080));
    const StageFit fit = s.window.fit();
    QTest::mouseMove(s.viewport(), QPoint(10, 10));
    QCOMPARE(s.enters, 0);
    // The display pixel just inside the left edge: 100 * 2.25 = 225.
    QTest::mouseMove(s.viewport(), QPoint(int(fit.target.x()) + 225, 200));
    QCOMPARE(s.enters, 1);
    QTest::mouseMove(s.viewport(), QPoint(int(fit.target.x()) + 224, 200));
    QCOMPARE(s.leaves, 1);
}

void StageWindowTest::textIsDrawnAtTheDisplayResolution()
{
    // A text box at 2.25x: its letters have edges finer than a screen pixel,
    // so the picture is not a 640 x 480 picture enlarged (which would show
    // runs of equal pixels 2 or 3 wide everywhere).
    ButtonScreen s(QSize(1440, 1080));
    auto* edit = new QLineEdit(s.screen);
    edit->setGeometry(200, 200, 200, 40);
    edit->setText(QStringLiteral("Žluťoučký kůň 12 345"));
    edit->show();
    const QImage shot = s.window.viewport()->grab().toImage();
    const QRect box(int(200 * 2.25), int(200 * 2.25), int(200 * 2.25), int(40 * 2.25));
    int singlePixelRuns = 0;
    for (int y = box.top(); y < box.bottom(); ++y) {
        int run = 1;
        for (int x = box.left() + 1; x < box.right(); ++x) {
            if (shot.pixel(x, y) == shot.pixel(x - 1, y)) {
                ++run;
            } else {
                singlePixelRuns += run == 1;
                run = 1;
            }
        }
    }
    QVERIFY2(singlePixelRuns > 50, qPrintable(QString::number(singlePixelRuns)));
}

void StageWindowTest::pointersScaleWithTheScreens_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("side");
    QTest::newRow("1x") << 1.0 << 32;
    QTest::newRow("1.6x") << 1.6 << 51;
    QTest::newRow("2.25x") << 2.25 << 72;
}

void StageWindowTest::pointersScaleWithTheScreens()
{
    QFETCH(qreal, scale);
    QFETCH(int, side);
    for (ScreenCursor which : {ScreenCursor::Pointer, ScreenCursor::Hand, ScreenCursor::Help}) {
        const QCursor c = makeCursor(which, scale);
        // A picture (Wayland draws no other pointer), in two colours.
        QCOMPARE(c.shape(), Qt::BitmapCursor);
        QCOMPARE(c.pixmap().size(), QSize(side, side));
        const QImage image = c.pixmap().toImage();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY(qAlpha(p) == 0 || p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0));
            }
        }
        const QPoint hot = cursorHotSpot(which);
        QCOMPARE(c.hotSpot(), QPoint(qRound(hot.x() * scale), qRound(hot.y() * scale)));
        // The hot spot lies on the drawn shape, as at 1x; the corner is clear.
        QVERIFY(qAlpha(image.pixel(c.hotSpot())) == 255);
        QVERIFY(qAlpha(image.pixel(0, 0)) == 0);
    }
    // The window sets the scale of the pointer on the screen.
    setScreenCursor(ScreenCursor::Hand);
    {
        ButtonScreen s(QSize(qRound(640 * scale), qRound(480 * scale)));
        QCOMPARE(QGuiApplication::overrideCursor()->pixmap().size(), QSize(side, side));
        QCOMPARE(currentScreenCursor(), ScreenCursor::Hand);
    }
    setScreenCursorScale(1);
    QCOMPARE(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
}

void StageWindowTest::windowFollowsItsSize()
{
    ButtonScreen s(QSize(640, 480));
    QCOMPARE(s.window.fit().scale, 1.0);
    s.window.resize(1280, 1024);
    QTRY_COMPARE(s.window.fit().scale, 2.0);
    QCOMPARE(s.window.fit().target, QRectF(0, 32, 1280, 960));
    // The screen's corner is drawn at the target's corner.
    QCOMPARE(s.window.mapFromScene(QPointF(0, 0)), QPoint(0, 32));
    QCOMPARE(s.window.mapFromScene(QPointF(640, 480)), QPoint(1280, 992));
    // The screen keeps its own coordinates.
    QCOMPARE(s.screen->geometry(), QRect(0, 0, 640, 480));
    // Smaller than the screens: they shrink to fit.
    s.window.resize(320, 300);
    QTRY_COMPARE(s.window.fit().scale, 0.5);
    QCOMPARE(s.window.fit().target, QRectF(0, 30, 320, 240));
}

void StageWindowTest::keysReachTheTopScreenOnly()
{
    // Keys arrive at the window; typing and Tab stay inside the top screen,
    // even with a covered screen still visible below it.
    ButtonScreen s(QSize(1440, 1080));
    auto* coveredBox = new QLineEdit(s.screen);
    coveredBox->setGeometry(10, 10, 100, 30);
    coveredBox->show();
    auto* top = new Screen(QStringLiteral("TopForm"), s.stage);
    auto* first = new QLineEdit(top);
    first->setGeometry(10, 200, 100, 30);
    auto* second = new QLineEdit(top);
    second->setGeometry(10, 250, 100, 30);
    top->showScreen();
    s.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    // The window has the application's focus; the stage passes it on.
    QTRY_COMPARE(s.stage->focusWidget(), first);

    QTest::keyClicks(&s.window, QStringLiteral("12"));
    QCOMPARE(first->text(), QStringLiteral("12"));
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&s.window, Qt::Key_Tab);
        QVERIFY(s.stage->focusWidget() == first || s.stage->focusWidget() == second);
    }
    QTest::keyClick(&s.window, Qt::Key_Tab);
    QTest::keyClicks(&s.window, QStringLiteral("7"));
    QCOMPARE(coveredBox->text(), QString());
    QCOMPARE(first->text() + second->text(), QStringLiteral("127"));
}

void StageWindowTest::closeAsksTheStage()
{
    ButtonScreen s(QSize(640, 480));
    // A stage that refuses to close keeps the window open.
    struct Refuse : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() != QEvent::Close)
                return false;
            e->ignore();
            return true;
        }
    } refuse;
    s.stage->installEventFilter(&refuse);
    QVERIFY(!s.window.close());
    QVERIFY(s.window.isVisible());
    s.stage->removeEventFilter(&refuse);
    QVERIFY(s.window.close());
}

void StageWindowTest::twinNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("twin");
    QTest::newRow("plain") << QStringLiteral("\\Bitmap\\Mat\\ok.bmp") << 1 << QStringLiteral("\\Bitmap\\Mat\\ok.bmp");
    QTest::newRow("2x") << QStringLiteral("\\Bitmap\\Mat\\ok.bmp") << 2 << QStringLiteral("\\Bitmap@2x\\Mat\\ok.png");
    QTest::newRow("4x, under the data folder") << QStringLiteral("/srv/data\\Bitmap\\Select\\left_01.bmp") << 4
                                               << QStringLiteral("/srv/data\\Bitmap@4x\\Select\\left_01.png");
    QTest::newRow("letter case as written") << QStringLiteral("\\bitmap\\mat\\Ok.BMP") << 2
                                            << QStringLiteral("\\bitmap@2x\\mat\\Ok.png");
    QTest::newRow("not a picture folder") << QStringLiteral("\\Sound\\Click.wav") << 2 << QStringLiteral("\\Sound\\Click.wav");
}

void StageWindowTest::twinNames()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    QFETCH(QString, twin);
    QCOMPARE(scaledPictureName(name, scale), twin);
}

void StageWindowTest::nearestPictureScale_data()
{
    QTest::addColumn<qreal>("display");
    QTest::addColumn<int>("scale");
    QTest::newRow("smaller than the screens") << 0.5 << 1;
    QTest::newRow("640 x 480") << 1.0 << 1;
    QTest::newRow("1.4") << 1.4 << 1;
    QTest::newRow("1024 x 768") << 1.6 << 2;
    QTest::newRow("1920 x 1080") << 2.25 << 2;
    QTest::newRow("half way: the sharper") << 3.0 << 4;
    QTest::newRow("3840 x 2160") << 4.5 << 4;
    QTest::newRow("beyond") << 8.0 << 4;
}

void StageWindowTest::nearestPictureScale()
{
    QFETCH(qreal, display);
    QFETCH(int, scale);
    QCOMPARE(numlab::nearestPictureScale(display), scale);
}

void StageWindowTest::stageLoadsTheTwinNearestItsScale_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour"); // which file was read
    QTest::addColumn<qreal>("ratio");
    // A pack with twins at 2x only: 4x falls back on the plain picture.
    QTest::newRow("640 x 480: plain") << QSize(640, 480) << QColor(Qt::red) << 1.0;
    QTest::newRow("1024 x 768: 2x") << QSize(1024, 768) << QColor(Qt::green) << 2.0;
    QTest::newRow("1920 x 1080: 2x") << QSize(1920, 1080) << QColor(Qt::green) << 2.0;
    QTest::newRow("2880 x 2160: no 4x, plain") << QSize(2880, 2160) << QColor(Qt::red) << 1.0;
}

void StageWindowTest::stageLoadsTheTwinNearestItsScale()
{
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    QFETCH(qreal, ratio);
    QTemporaryDir data;
    QVERIFY(writeRedPictureWithGreenTwin(data.path(), QStringLiteral("ok"), QSize(10, 8)));

    ButtonScreen s(size);
    const QPixmap picture = loadBitmap(data.path() + QStringLiteral("\\Bitmap\\Mat\\ok.bmp"));
    QCOMPARE(picture.toImage().pixelColor(0, 0), colour);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    // In the screens' coordinates the picture keeps its size.
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(10, 8));
    // A strip of frames is cut in the screens' pixels whatever the twin.
    ImageList frames(5, 8);
    frames.add(picture);
    QCOMPARE(frames.count(), 2);
    QCOMPARE(frames.frame(1).deviceIndependentSize(), QSizeF(5, 8));
}

void StageWindowTest::shownWindowIsOnTheDisplay_data()
{
    QTest::addColumn<bool>("wholeScreen");
    QTest::newRow("whole screen") << true;
    QTest::newRow("window") << false;
}

// The intro is painted at once after the window is shown, before the long
// work of the start: the display must show the window by then, or the paint
// is dropped and the intro appears only after that work.
void StageWindowTest::shownWindowIsOnTheDisplay()
{
    QFETCH(bool, wholeScreen);
    auto* stage = new Stage;
    StageWindow window(stage);
    if (wholeScreen)
        window.showOnWholeScreen();
    else
        window.showAsWindow();
    QVERIFY(window.windowHandle());
    QVERIFY(window.windowHandle()->isExposed());
    delete stage;
}

// A background is held only by the screen on top: covered and hidden screens
// let theirs go and load it again, at the scale of that moment, when seen.
void StageWindowTest::onlyTheTopScreenHoldsItsBackground()
{
    QTemporaryDir data;
    QVERIFY(writeRedPictureWithGreenTwin(data.path(), QStringLiteral("bckgrnd"), QSize(640, 480)));
    const QString name = data.path() + QStringLiteral("\\Bitmap\\Mat\\bckgrnd.bmp");

    ButtonScreen s(QSize(640, 480));
    auto* below = new Screen(QStringLiteral("Below"), s.stage);
    auto* above = new Screen(QStringLiteral("Above"), s.stage);
    // Made hidden: checked, not loaded.
    below->setBackgroundPicture(name);
    above->setBackgroundPicture(name);
    QVERIFY(!below->holdsBackground() && !above->holdsBackground());
    QVERIFY_THROWS_EXCEPTION(FileError, below->setBackgroundPicture(data.path() + QStringLiteral("\\nic.bmp")));

    below->showScreen();
    QVERIFY(below->holdsBackground());
    QCOMPARE(below->background().devicePixelRatio(), 1.0);
    above->showScreen();
    QVERIFY(above->holdsBackground());
    QVERIFY(!below->holdsBackground());
    QVERIFY(below->isVisible());

    // Uncovered on a larger display: painted again with the sharper twin.
    s.window.resize(1280, 960);
    QTRY_COMPARE(s.window.fit().scale, 2.0);
    above->hideScreen();
    QVERIFY(!above->holdsBackground());
    QTRY_VERIFY(below->holdsBackground());
    QCOMPARE(below->background().devicePixelRatio(), 2.0);
    QCOMPARE(below->background().toImage().pixelColor(0, 0), QColor(Qt::green));
}

QTEST_MAIN(StageWindowTest)
#include "tst_stagewindow.moc"
