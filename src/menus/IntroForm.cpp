/*
 * Shows the intro picture. Zaviradlo waits on the clock until IntroDeadline, a click or a
 * termination request, then closes the screen, which frees itself because of setFreeOnClose.
 * markIntroClicked sets the shared flag and wakes the clock so the wait checks again at once.
 */
#include "IntroForm.h"

#include "platform/Bitmaps.h"
#include "base/Clock.h"
#include "common/Application.h"
#include "common/Shared.h"

namespace numlab {

bool IntroClicked = false;
TIntroForm* IntroForm = nullptr;

TIntroForm::TIntroForm(QWidget* parent) : Screen(QStringLiteral("IntroForm"), parent)
{
    setBackgroundColor(QColor(33, 89, 140));
    setBackgroundPicture(DataDir + QStringLiteral("\\Bitmap\\Intro\\bckgrnd.bmp"));
    setFreeOnClose(true);
    // Each new intro starts unclicked.
    IntroClicked = false;
    IntroForm = this;
    connect(this, &QObject::destroyed, [] { IntroForm = nullptr; });
}

void TIntroForm::Zaviradlo()
{
    // The predicate also ends the wait early when the application has been asked to terminate.
    clock().waitUntil(IntroDeadline, [] {
        const NumlabApplication* app = NumlabApplication::instance();
        return IntroClicked || (app && app->terminateRequested());
    });
    closeScreen();
}

void TIntroForm::mousePressEvent(QMouseEvent*)
{
    markIntroClicked();
}

void markIntroClicked()
{
    IntroClicked = true;
    clock().wake();
}

} // namespace numlab
