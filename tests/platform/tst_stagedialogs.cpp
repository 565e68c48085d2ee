// Dialogs over the stage: message boxes (the quit question), the print
// dialog and any other dialog are drawn at the scale of the screens and
// centred on them. The test runs once on a 1024 x 768 display and once on a
// 1920 x 1080 one (two platform configurations, see CMakeLists.txt).
#include "platform/Messages.h"
#include "platform/Stage.h"
#include "platform/StageDialogs.h"
#include "platform/StageScale.h"
#include "platform/StageWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace numlab;

namespace {

// The stage shown on the whole display, as the program shows it.
struct ShownStage {
    Stage* stage = new Stage;
    // Members are initialised in declaration order, so the stage exists before the window is built
    // from it.
    StageWindow window{stage};

    ShownStage()
    {
        window.showOnWholeScreen(QGuiApplication::primaryScreen());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    ~ShownStage() { delete stage; }

    // Where the screens lie on the display.
    QRectF screens() const
    {
        // The fit's target is in viewport coordinates; its corner is mapped to global ones to
        // compare with a top-level dialog's frameGeometry.
        const QRectF target = window.fit().target;
        return QRectF(QPointF(window.viewport()->mapToGlobal(target.topLeft().toPoint())), target.size());
    }
};

qreal pixelSize(const QFont& font)
{
    // QFontInfo gives the pixel size the font really resolves to, even for a font set in points.
    return QFontInfo(font).pixelSize();
}

// The text of a dialog is the desktop's own times the scale (whole pixels).
void verifyTextScaled(const QWidget* dialog, const QFont& desktop, qreal scale)
{
    // One pixel of tolerance covers rounding: a 13 px desktop font at 2.25 expects 29.25, so 29 or
    // 30 passes.
    const qreal expected = pixelSize(desktop) * scale;
    QVERIFY2(std::abs(pixelSize(dialog->font()) - expected) <= 1.0,
             qPrintable(QStringLiteral("%1 px, expected %2 px").arg(pixelSize(dialog->font())).arg(expected)));
}

void verifyCentredOn(const QWidget* dialog, const QRectF& screens)
{
    const QRect frame = dialog->frameGeometry();
    // The frame may stick out by half a pixel on each side, for the screens' fractional edges.
    QVERIFY2(screens.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(frame)),
             qPrintable(QStringLiteral("dialog %1,%2 %3x%4")
                            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    // The centres may differ by up to 1.5 px on each axis.
    const QPointF offset = QRectF(frame).center() - screens.center();
    QVERIFY2(std::abs(offset.x()) <= 1.5 && std::abs(offset.y()) <= 1.5,
             qPrintable(QStringLiteral("off the centre by %1, %2").arg(offset.x()).arg(offset.y())));
}

} // namespace

class StageDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scaleOfADialog_data();
    void scaleOfADialog();
    void quitQuestionGrowsWithTheScreens();
    void dialogsGrowWithTheScreens_data();
    void dialogsGrowWithTheScreens();
    void withoutTheStageDialogsKeepTheDesktopSize();
};

void StageDialogsTest::scaleOfADialog_data()
{
    QTest::addColumn<qreal>("stageScale");
    QTest::addColumn<QSizeF>("hintAtOne");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("the screens' scale") << 2.25 << QSizeF(300, 120) << 2.25;
    QTest::newRow("4.5 on a 4K display") << 4.5 << QSizeF(300, 120) << 4.5;
    // At 2.25 the screens are 1440 x 1080; a 540-tall hint would need 1215, so the scale becomes
    // 0.95 * 1080 / 540 = 1.9.
    QTest::newRow("too tall: as large as fits") << 2.25 << QSizeF(400, 540) << 0.95 * 1080 / 540;
    // Here the width limits: 0.95 * 1440 / 760 = 1.8.
    QTest::newRow("too wide: as large as fits") << 2.25 << QSizeF(760, 300) << 0.95 * 1440 / 760;
    // A stage scale of 0.5 is raised to 1.0, the desktop's own size.
    QTest::newRow("never below the desktop's size") << 0.5 << QSizeF(300, 120) << 1.0;
    // Fitting would give 0.95 * 1080 / 1200 = 0.855, below 1, so the floor of 1.0 wins.
    QTest::newRow("larger than the screens at 1x") << 2.25 << QSizeF(1500, 1200) << 1.0;
    // An empty hint cannot be fitted, so the stage scale is used as it is.
    QTest::newRow("unknown size") << 1.6 << QSizeF() << 1.6;
}

void StageDialogsTest::scaleOfADialog()
{
    QFETCH(qreal, stageScale);
    QFETCH(QSizeF, hintAtOne);
    QFETCH(qreal, scale);
    // The screens are 640 x 480 times the stage scale, e.g. 1440 x 1080 at 2.25.
    const QSizeF screens(640 * stageScale, 480 * stageScale);
    QCOMPARE(dialogScale(stageScale, hintAtOne, screens), scale);
}

void StageDialogsTest::quitQuestionGrowsWithTheScreens()
{
    ShownStage s;
    const qreal stageScale = s.window.fit().scale;
    // At scale 1 the checks below could not tell a scaled dialog from a plain one.
    QVERIFY2(stageScale > 1.5, "the display is larger than 640 x 480");
    BoxMessageService boxes;
    bool inspected = false;
    // A zero timer fires once the event loop runs again, which happens while the question box is
    // open.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // "Ne" whatever the checks find, so the box never stays open.
        const auto answerNe = qScopeGuard([box] {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("Ne"))
                    button->click();
            }
        });
        QCOMPARE(box->text(), QStringLiteral("Opravdu chcete ukončit tento program?"));
        // The box must carry exactly the stage's scale, as no fit limit applies to a box this
        // small.
        QCOMPARE(StageDialogs::scaleOf(box), stageScale);
        verifyTextScaled(box, QApplication::font("QMessageBox"), stageScale);
        for (QPushButton* button : box->findChildren<QPushButton*>())
            verifyTextScaled(button, QApplication::font("QMessageBox"), stageScale);
        // This is the object name Qt gives the icon label of a QMessageBox.
        auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        QVERIFY(icon);
        // The icon side comes from the style and is scaled and rounded: a 32 px side at 2.25 gives
        // 72 px.
        const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(),
                 QSize(qRound(side * stageScale), qRound(side * stageScale)));
        verifyCentredOn(box, s.screens());
        // Pictures of the box as the pupil sees it, for a look by eye.
        if (const QString dir = qEnvironmentVariable("NUMLAB_DIALOG_SHOTS"); !dir.isEmpty())
            box->grab().save(QStringLiteral("%1/quit-%2x%3.png").arg(dir).arg(s.window.width()).arg(s.window.height()));
        inspected = true;
    });
    const MessageAnswer answer = boxes.show(QStringLiteral("Ukončení aplikace"),
                                            QStringLiteral("Opravdu chcete ukončit tento program?"),
                                            MessageIcon::Question, MessageButtons::YesNo);
    QVERIFY(inspected);
    // The scope guard clicked "Ne", so the answer must be No.
    QCOMPARE(answer, MessageAnswer::No);
}

void StageDialogsTest::dialogsGrowWithTheScreens_data()
{
    using Make = std::function<QDialog*(QPrinter*)>;
    QTest::addColumn<Make>("make");
    // The print libraries open the print dialog over whatever window is
    // active, possibly none; other dialogs come without a parent too.
    QTest::newRow("print dialog") << Make([](QPrinter* printer) { return new QPrintDialog(printer, nullptr); });
    QTest::newRow("folder dialog") << Make([](QPrinter*) {
        auto* d = new QFileDialog(nullptr, QStringLiteral("Vyberte složku"), QDir::tempPath());
        d->setFileMode(QFileDialog::Directory);
        // Without the native dialog it stays a Qt widget whose font and frame the checks can read.
        d->setOption(QFileDialog::DontUseNativeDialog);
        return d;
    });
    QTest::newRow("dialog over the stage window") << Make([](QPrinter*) {
        // Unlike the other two rows, this dialog has the stage window as its parent.
        auto* d = new QDialog(StageWindow::instance());
        d->setLayout(new QVBoxLayout);
        d->layout()->addWidget(new QLabel(QStringLiteral("Tisk pracovního listu")));
        return d;
    });
}

void StageDialogsTest::dialogsGrowWithTheScreens()
{
    QFETCH(std::function<QDialog*(QPrinter*)>, make);
    ShownStage s;
    // The printer is declared before the dialog, so the dialog that refers to it is destroyed
    // first.
    QPrinter printer;
    std::unique_ptr<QDialog> dialog(make(&printer));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const qreal scale = StageDialogs::scaleOf(dialog.get());
    // As large as the screens, or as large as fits on them.
    QVERIFY(scale > 1.0);
    QVERIFY(scale <= s.window.fit().scale);
    // The expected size starts from the desktop font for this dialog's own class.
    verifyTextScaled(dialog.get(), QApplication::font(dialog.get()), scale);
    verifyCentredOn(dialog.get(), s.screens());
    if (const QString dir = qEnvironmentVariable("NUMLAB_DIALOG_SHOTS"); !dir.isEmpty())
        dialog->grab().save(QStringLiteral("%1/%2-%3x%4.png")
                                .arg(dir, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))
                                .arg(s.window.width())
                                .arg(s.window.height()));
}

void StageDialogsTest::withoutTheStageDialogsKeepTheDesktopSize()
{
    QDialog dialog;
    dialog.setLayout(new QVBoxLayout);
    dialog.layout()->addWidget(new QLabel(QStringLiteral("Zpráva")));
    {
        ShownStage s;
        s.window.hide();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // With no stage on show the dialog keeps scale 1 and the desktop's font size.
    QCOMPARE(StageDialogs::scaleOf(&dialog), 1.0);
    QCOMPARE(pixelSize(dialog.font()), pixelSize(QApplication::font(&dialog)));
}

QTEST_MAIN(StageDialogsTest)
#include "tst_stagedialogs.moc"
