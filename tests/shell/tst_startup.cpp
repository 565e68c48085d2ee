// Program start and shutdown on a temporary installation: the checks and
// their messages, the intro's timing, the display switch and its restore.
#include "TestSupport.h"
#include "platform/Stage.h"
#include "platform/StageWindow.h"
#include "common/Application.h"
#include "menus/HelpForm.h"
#include "menus/IntroForm.h"
#include "common/Shared.h"
#include "shell/Startup.h"

#include <QTimer>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

// Trace collects the steps the start reports through the startTrace hook, stamped with the fake
// clock's ticks, which the tests read as milliseconds.
struct Trace {
    QStringList steps;
    qint64 introShownAt = -1;
    qint64 introClosedAt = -1;
    bool clickIntro = false;
    FakeClock* clock = nullptr;
    // The window that showed the stage, as the message loop began.
    bool stageWindowFullScreen = false;
    bool stageWindowExisted = false;
};
// The hook is a plain function without context, so record reaches the current Run's trace through
// this pointer, which each Run sets.
Trace* g_trace = nullptr;

void record(const char* step)
{
    const QString s = QString::fromLatin1(step);
    g_trace->steps << s;
    if (s == QLatin1String("intro shown")) {
        g_trace->introShownAt = g_trace->clock->ticks;
        // Clicking as soon as the intro shows means the click comes before the screens exist.
        if (g_trace->clickIntro && IntroForm)
            QTest::mouseClick(IntroForm, Qt::LeftButton, {}, QPoint(100, 100));
    } else if (s == QLatin1String("intro closed")) {
        g_trace->introClosedAt = g_trace->clock->ticks;
    } else if (s == QLatin1String("message loop")) {
        // The stage window is examined here because it is gone once startProgram returns.
        if (StageWindow* window = StageWindow::instance()) {
            g_trace->stageWindowExisted = true;
            g_trace->stageWindowFullScreen = window->isFullScreen();
        }
        // The quit is queued, so the message loop that startProgram enters ends at its first turn
        // and the start runs through to shutdown.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
}

// One program start on a temporary installation with fakes installed; the
// full data pack unless a test asks for the bare start files.
struct Run {
    Fakes fakes;
    Trace trace;
    Installation inst;
    StartOptions options;
    // fullPack false leaves the installation empty, for tests that build their own files.
    explicit Run(bool fullPack = true)
    {
        trace.clock = &fakes.clock;
        g_trace = &trace;
        if (fullPack) {
            inst.writeFullPack();
            inst.writeStandardIni();
        }
    }
    void start()
    {
        inst.load();
        startProgram(*NumlabApplication::instance(), options);
    }
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The hook is installed before each test and cleared after it, so record never runs without a
    // live trace.
    void init() { startTrace = record; }
    void cleanup() { startTrace = nullptr; }
    void failedChecks_data();
    void failedChecks();
    void introWaitsTenSeconds();
    void clickedIntroClosesOnceScreensExist();
    void displayThatCannotSwitch_data();
    void displayThatCannotSwitch();
    void scaledWithoutSwitchByDefault_data();
    void scaledWithoutSwitchByDefault();
    void malformedGradingTableStops_data();
    void malformedGradingTableStops();
};

void StartupTest::failedChecks_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QStringList>("remove");
    QTest::addColumn<QString>("text");
    const QString iniMsg = QStringLiteral("Nelze nalézt soubor ZORBETA.INI. Nainstalujte aplikaci znovu.");
    const QString dataMsg =
        QStringLiteral("Nelze korektně číst z CD-ROM Zorbeta.\rZkontrolujte, je-li CD-ROM v CD mechanice.");
    const QString resMsg = QStringLiteral("Nelze nalézt soubory s výsledky.\rNainstalujte aplikaci znovu.");
    // "none" writes no INI, an empty string writes the standard one, and any other text is written
    // with %1 as the data folder and %2 as the results folder.
    QTest::newRow("no ini") << "none" << QStringList{} << iniMsg;
    QTest::newRow("no section") << "[OTHER]\r\nCD=x\r\nHD=y\r\n" << QStringList{} << iniMsg;
    QTest::newRow("no HD key") << "[MAT]\r\nCD=%1\r\n" << QStringList{} << iniMsg;
    QTest::newRow("empty CD") << "[MAT]\r\nCD=\r\nHD=%2\r\n" << QStringList{} << dataMsg;
    QTest::newRow("data dir missing") << "[MAT]\r\nCD=%1/nowhere\r\nHD=%2\r\n" << QStringList{} << dataMsg;
    QTest::newRow("results dir missing") << "[MAT]\r\nCD=%1\r\nHD=%2/nowhere\r\n" << QStringList{} << resMsg;
    QTest::newRow("ok.bmp missing") << "" << QStringList{"data/Bitmap/Mat/ok.bmp"} << dataMsg;
    QTest::newRow("table2 missing") << "" << QStringList{"data/Bitmap/Tab/table2.bmp"} << dataMsg;
    QTest::newRow("P12zl missing") << "" << QStringList{"results/P12zl.res"} << resMsg;
    // The pictures are checked before the results, so only the data message appears.
    QTest::newRow("pictures before results")
        << "" << QStringList{"data/Bitmap/Mat/ok.bmp", "results/P01des.res"} << dataMsg;
}

void StartupTest::failedChecks()
{
    QFETCH(QString, ini);
    QFETCH(QStringList, remove);
    QFETCH(QString, text);
    Run run(false);
    Installation& inst = run.inst;
    inst.writeStartFiles();
    if (ini.isEmpty())
        inst.writeStandardIni();
    else if (ini != QLatin1String("none"))
        inst.writeIni(ini.arg(inst.dataDir(), inst.resultsDir()));
    for (const QString& r : remove)
        QVERIFY(QFile::remove(inst.root() + QLatin1Char('/') + r));
    run.start();
    const Fakes& fakes = run.fakes;
    const Trace& trace = run.trace;
    // Exactly one stop message, no traced step, no display switch and no stage: the checks end the
    // start before anything is shown.
    QCOMPARE(fakes.messages.shown.size(), size_t(1));
    QCOMPARE(fakes.messages.shown[0].caption, QStringLiteral("Chyba"));
    QCOMPARE(fakes.messages.shown[0].text, text);
    QVERIFY(fakes.messages.shown[0].icon == MessageIcon::Stop);
    QCOMPARE(fakes.display.switchCalls, 0);
    QCOMPARE(fakes.display.restoreCalls, 0);
    QVERIFY(trace.steps.isEmpty());
    QVERIFY(!Stage::instance());
}

void StartupTest::introWaitsTenSeconds()
{
    Run run;
    run.options.switchDisplay = true;
    run.start();
    QVERIFY(run.fakes.messages.shown.empty());
    QCOMPARE(run.trace.steps, (QStringList{"intro shown", "main screens created", "intro closed",
                                       "table screens created", "message loop", "ended"}));
    // The intro lasts 10000 to 10099 ticks of fake time.
    QVERIFY(run.trace.introClosedAt - run.trace.introShownAt >= 10000);
    QVERIFY(run.trace.introClosedAt - run.trace.introShownAt < 10100);
    // One switch and one restore, ending with the display no longer switched.
    QCOMPARE(run.fakes.display.switchCalls, 1);
    QCOMPARE(run.fakes.display.restoreCalls, 1);
    QVERIFY(!run.fakes.display.switched);
    QVERIFY(!IntroForm);
}

void StartupTest::clickedIntroClosesOnceScreensExist()
{
    Run run;
    run.trace.clickIntro = true;
    run.start();
    // The click came before the screens were created; the intro closed right
    // after they existed, without waiting.
    QCOMPARE(run.trace.steps.mid(0, 3), (QStringList{"intro shown", "main screens created", "intro closed"}));
    QVERIFY(run.trace.introClosedAt - run.trace.introShownAt < 100);
    QVERIFY(IntroClicked);
}

void StartupTest::displayThatCannotSwitch_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("sessionAllows");
    QTest::addColumn<QString>("text");
    // The card message begins with twelve spaces.
    const QString card = QString(12, QLatin1Char(' ')) +
                         QStringLiteral("Grafická karta neumožňuje okamžité přepnutí\rdo celoobrazovkového módu.");
    const QString session = QStringLiteral("V tomto sezení pracovní plochy nelze přepnout\rzobrazovací mód.");
    const QString inWindow = QStringLiteral(" Aplikace bude spuštěna v okně.");
    const QString scaled = QStringLiteral(" Aplikace bude spuštěna na celou obrazovku\rse zvětšeným obrazem.");
    // The message says what then happens: a window only where there is one.
    QTest::newRow("card, whole screen") << false << true << card + scaled;
    QTest::newRow("card, --window") << true << true << card + inWindow;
    QTest::newRow("Wayland, whole screen") << false << false << session + scaled;
    QTest::newRow("Wayland, --window") << true << false << session + inWindow;
}

void StartupTest::displayThatCannotSwitch()
{
    QFETCH(bool, window);
    QFETCH(bool, sessionAllows);
    QFETCH(QString, text);
    Run run;
    run.options.switchDisplay = true;
    run.options.window = window;
    run.fakes.display.canSwitch = false;
    run.fakes.display.sessionAllows = sessionAllows;
    run.start();
    QCOMPARE(run.fakes.messages.shown.size(), size_t(1));
    QCOMPARE(run.fakes.messages.shown[0].caption, QStringLiteral("Chyba přepnutí zobrazovacího módu"));
    QCOMPARE(run.fakes.messages.shown[0].text, text);
    QVERIFY(run.fakes.messages.shown[0].icon == MessageIcon::Information);
    QVERIFY(run.trace.steps.contains(QStringLiteral("message loop")));
    // Without --window the stage window still covers the screen, scaled, even though the switch
    // failed.
    QCOMPARE(run.trace.stageWindowFullScreen, !window);
}

void StartupTest::scaledWithoutSwitchByDefault_data()
{
    QTest::addColumn<bool>("window");
    QTest::newRow("full screen") << false;
    QTest::newRow("window") << true;
}

void StartupTest::scaledWithoutSwitchByDefault()
{
    // Without --switch-display no switch is tried, even where it would fail,
    // and no message shows; the stage's window covers the display, or is an
    // ordinary window with --window.
    QFETCH(bool, window);
    Run run;
    run.options.window = window;
    run.fakes.display.canSwitch = false;
    run.start();
    QVERIFY(run.fakes.messages.shown.empty());
    QCOMPARE(run.fakes.display.switchCalls, 0);
    QVERIFY(run.trace.steps.contains(QStringLiteral("message loop")));
    QVERIFY(run.trace.stageWindowExisted);
    QCOMPARE(run.trace.stageWindowFullScreen, !window);
    QVERIFY(!StageWindow::instance());
}

void StartupTest::malformedGradingTableStops_data()
{
    QTest::addColumn<QByteArray>("znamky");
    QTest::addColumn<bool>("exists");
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("bad line") << QByteArray("0|50|5\r\nx|y\r\n") << true;
    QTest::newRow("missing") << QByteArray() << false;
}

void StartupTest::malformedGradingTableStops()
{
    QFETCH(QByteArray, znamky);
    QFETCH(bool, exists);
    Run run;
    if (exists)
        run.inst.writeFile(run.inst.resultsDir() + QStringLiteral("/Znamky.dat"), znamky);
    else
        QFile::remove(run.inst.resultsDir() + QStringLiteral("/Znamky.dat"));
    run.start();
    QCOMPARE(run.fakes.messages.shown.size(), size_t(1));
    QCOMPARE(run.fakes.messages.shown[0].caption, QStringLiteral("Chyba aplikace"));
    QVERIFY(run.fakes.messages.shown[0].text.endsWith(QStringLiteral("Aplikace bude ukončena.")));
    // Only "ended" is traced, so the grading table stops the start before the intro, yet the
    // display restore still runs once.
    QCOMPARE(run.trace.steps, QStringList{"ended"});
    QCOMPARE(run.fakes.display.restoreCalls, 1);
}

int main(int argc, char** argv)
{
    // One application object serves every test, since Run starts the program through
    // NumlabApplication::instance().
    NumlabApplication app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
