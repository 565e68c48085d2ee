/*
 * Runs the main menu: six category buttons on the left, up to three exercise slots on the right, a
 * sample picture, the help banner and the exit button. Clicking a category marks it chosen and
 * disables it, shows its slots and panel, and clears the slot and sample pictures. Entering a slot
 * highlights it and shows the exercise's sample; clicking a slot stores the exercise in the
 * session settings and opens the setup screen. CategoryNumber, set by the category click, is the
 * state every slot handler reads. Event filters on the stage and on the application make a
 * window-manager close ask the quit question, while the application's own quit does not.
 */
#include "SelectForm.h"

#include "../platform/Bitmaps.h"
#include "../platform/Cursors.h"
#include "../platform/Messages.h"
#include "../platform/Stage.h"
#include "common/Application.h"
#include "common/ErrorHandler.h"
#include "HelpForm.h"
#include "IntroForm.h"
#include "common/Shared.h"
#include "base/ExerciseCatalogue.h"
#include "JustOne.h"
#include "SessionSettings.h"
#include "SetupForm.h"

#include <QApplication>
#include <QCloseEvent>

namespace numlab {

TSelectForm* SelectForm = nullptr;

namespace {

// The path is relative; setBackgroundPicture, loadBitmap and samplePicture get it with DataDir in
// front, while loadPicture calls get it bare.
QString selectPicture(const QString& fileName)
{
    return QStringLiteral("\\Bitmap\\Select\\") + fileName;
}

QString categoryButtonPicture(int category, bool chosen)
{
    return selectPicture(QStringLiteral("left_%1%2.bmp").arg(twoDigits(category), chosen ? QStringLiteral("h") : QString()));
}

QString exerciseButtonPicture(int exercise, bool highlighted)
{
    return selectPicture(QStringLiteral("butt_%1%2.bmp").arg(twoDigits(exercise), highlighted ? QStringLiteral("h") : QString()));
}

} // namespace

TSelectForm::TSelectForm(QWidget* parent) : Screen(QStringLiteral("SelectForm"), parent)
{
    IKonec = new TTarvoImage2Btn(this, QStringLiteral("IKonec"));
    IKonec->place(546, 5, 91, 75);
    IKonec->setProdleva(10);

    Right = new PictureControl(this, QStringLiteral("Right"));
    Right->place(333, 113, 300, 358);
    Sample = new PictureControl(this, QStringLiteral("Sample"));
    Sample->place(333, 303, 299, 159);

    for (int n = 1; n <= 6; ++n) {
        auto* left = new TObrazek(this, QStringLiteral("ILeft%1").arg(n));
        // The buttons are 53 pixels tall and stacked 61 pixels apart, so button 6 sits at y 418.
        left->place(8, 113 + 61 * (n - 1), 300, 53);
        left->setTag(n);
        connect(left, &PictureControl::clicked, this, [this, n] { ILeftClick(n); });
        connect(left, &PictureControl::mouseEnter, this, [left] { feedback::enterClickable(left); });
        connect(left, &PictureControl::mouseLeave, this, [] { feedback::leave(); });
        ILeft[n - 1] = left;
    }

    const int slotTop[3] = {123, 174, 224};
    const int slotHeight[3] = {52, 51, 52};
    for (int k = 1; k <= 3; ++k) {
        auto* slot = new TObrazek(this, QStringLiteral("IRight%1").arg(k));
        slot->place(343, slotTop[k - 1], 278, slotHeight[k - 1]);
        // The slots stay hidden until a category is chosen.
        slot->hide();
        connect(slot, &PictureControl::clicked, this, [this, k] { IRightClick(k); });
        connect(slot, &PictureControl::mouseEnter, this, [this, k] { IRightMouseEnter(k); });
        connect(slot, &PictureControl::mouseLeave, this, [] { feedback::leave(); });
        IRight[k - 1] = slot;
    }

    IZorbeta = new TObrazek(this, QStringLiteral("IZorbeta"));
    IZorbeta->place(16, 8, 521, 65);
    connect(IZorbeta, &PictureControl::clicked, this, &TSelectForm::IZorbetaClick);
    connect(IZorbeta, &PictureControl::mouseEnter, this, [] { feedback::enterHelp(); });
    connect(IZorbeta, &PictureControl::mouseLeave, this, [] { feedback::leave(); });

    connect(IKonec, &PictureControl::clicked, this, &TSelectForm::IKonecClick);
    connect(IKonec, &PictureControl::mouseEnter, this, [this] { feedback::enterClickable(IKonec); });
    connect(IKonec, &PictureControl::mouseLeave, this, [] { feedback::leave(); });

    // The guard checks once its handler is connected, before the pictures load.
    XJustOne1 = new TXJustOne(ApplicationTitle, this);
    XJustOne1->SwitchToPrevious = true;
    XJustOne1->Terminate = true;
    connect(XJustOne1, &TXJustOne::AlreadyExist, this, &TSelectForm::XJustOne1AlreadyExist);
    // A running copy is reported through the AlreadyExist slot connected just above, so the
    // handler is in place before Loaded can emit.
    XJustOne1->Loaded();

    FormCreate();

    // A close request for the whole program (the window manager closing the
    // stage) gets the closing question too; the application's own quit (the
    // menu closed, a termination request) closes the stage without it.
    if (Stage* stage = Stage::instance())
        stage->installEventFilter(this);
    // The application-wide filter is what lets eventFilter see QEvent::Quit on qApp.
    qApp->installEventFilter(this);

    // Reachable by the other screens only once it is complete.
    if (!SelectForm)
        SelectForm = this;
}

TSelectForm::~TSelectForm()
{
    // The global is cleared only when it points to this screen.
    if (SelectForm == this)
        SelectForm = nullptr;
}

void TSelectForm::FormCreate()
{
    if (NumlabApplication* app = NumlabApplication::instance())
        app->setErrorHandler(AppOnException);

    setBackgroundPicture(DataDir + selectPicture(QStringLiteral("bckgrnd.bmp")));

    // Two one-picture lists hold the exit button's hover and normal images.
    ILKonecON = std::make_shared<ImageList>(91, 75);
    ILKonecOUT = std::make_shared<ImageList>(91, 75);
    ILKonecON->add(loadBitmap(DataDir + selectPicture(QStringLiteral("konech.bmp"))));
    ILKonecOUT->add(loadBitmap(DataDir + selectPicture(QStringLiteral("konec.bmp"))));
    IKonec->setOnObr(ILKonecON);
    IKonec->setOutObr(ILKonecOUT);
    IKonec->loadPicture(selectPicture(QStringLiteral("konec.bmp")));

    // Each exercise's sample bitmap is checked at start, before any of them is shown.
    for (int exercise = 1; exercise <= ExerciseCount; ++exercise)
        checkBitmap(samplePicture(exercise));
}

void TSelectForm::ILeftClick(int category)
{
    if (category < 1 || category > CategoryCount)
        return;
    playClick();
    ILeft[category - 1]->loadPicture(categoryButtonPicture(category, true));
    IRight[0]->show();
    IRight[1]->show();
    // The third slot is shown and clickable only when the category holds three exercises.
    const bool three = categoryExerciseCount(category) == 3;
    IRight[2]->setVisible(three);
    IRight[2]->setEnabled(three);
    // The chosen category button is disabled so it cannot be chosen again; every other button is
    // enabled again.
    for (int n = 1; n <= CategoryCount; ++n)
        ILeft[n - 1]->setEnabled(n != category);
    for (int n = 1; n <= CategoryCount; ++n) {
        if (n != category)
            ILeft[n - 1]->loadPicture(categoryButtonPicture(n, false));
    }
    Right->loadPicture(selectPicture(categoryPanelPicture(category)));
    CategoryNumber = category;
    // Clears the previous category's slot and sample pictures; a slot picture comes back when the
    // pointer enters a slot.
    Nulovani();
}

void TSelectForm::IRightMouseEnter(int slot)
{
    playEnter();
    const int exercise = exerciseInSlot(CategoryNumber, slot);
    // With no category chosen yet or an empty slot, only the enter sound plays.
    if (exercise == 0)
        return;
    setScreenCursor(ScreenCursor::Hand);
    ShowSample(exercise);
    // Reloads the picture of every used slot, with only the entered one highlighted.
    for (int k = 1; k <= categoryExerciseCount(CategoryNumber); ++k)
        IRight[k - 1]->loadPicture(exerciseButtonPicture(exerciseInSlot(CategoryNumber, k), k == slot));
}

void TSelectForm::IRightClick(int slot)
{
    // The exercise is the one shown in this slot when the click arrives,
    // whether or not the pointer was seen entering it.
    const int exercise = exerciseInSlot(CategoryNumber, slot);
    // A hidden or disabled third slot ignores clicks even when the table has an entry for it.
    if (exercise != 0 && IRight[slot - 1]->isVisible() && IRight[slot - 1]->isEnabled())
        RightClick(exercise, slot);
}

QString TSelectForm::samplePicture(int exercise)
{
    return DataDir + selectPicture(QStringLiteral("smpl_%1.bmp").arg(twoDigits(exercise)));
}

int TSelectForm::sampleTop(int exercise)
{
    // The samples of exercises 1 to 9 sit at y 303; those of exercises 10 and up sit higher, at
    // 280.
    return exercise <= 9 ? 303 : 280;
}

void TSelectForm::ShowSample(int exercise)
{
    if (exercise < 1 || exercise > ExerciseCount)
        return;
    const int top = sampleTop(exercise);
    if (Sample->y() != top)
        Sample->move(Sample->x(), top);
    Sample->setPicture(loadBitmap(samplePicture(exercise)));
    Sample->repaint();
}

void TSelectForm::RightClick(int exercise, int slot)
{
    playClick();
    IRight[slot - 1]->loadPicture(exerciseButtonPicture(exercise, true));
    // The other slots are cleared, so only the chosen exercise stays visible.
    for (int k = 1; k <= categoryExerciseCount(CategoryNumber); ++k) {
        if (k != slot)
            IRight[k - 1]->setPicture(QPixmap());
    }
    session().ExerciseNumber = exercise;
    session().TitleBitmapPath = DataDir + QStringLiteral("\\Bitmap\\Setup\\t_%1.bmp").arg(twoDigits(exercise));
    // Without a setup screen, the choice is still stored in the session but nothing opens.
    if (SetupForm)
        SetupForm->Show();
}

void TSelectForm::Nulovani()
{
    for (TObrazek* slot : IRight)
        slot->setPicture(QPixmap());
    Sample->setPicture(QPixmap());
}

void TSelectForm::IKonecClick()
{
    playClick();
    requestClose();
}

void TSelectForm::IZorbetaClick()
{
    openHelp(QStringLiteral("autori.bmp"));
}

void TSelectForm::XJustOne1AlreadyExist(QObject*)
{
    markIntroClicked();
    if (NumlabApplication* app = NumlabApplication::instance())
        app->requestTerminate();
}

bool TSelectForm::FormCloseQuery()
{
    return messages().show(QStringLiteral("Ukončení aplikace"), QStringLiteral("Opravdu chcete ukončit tento program?"),
                           MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

bool TSelectForm::requestClose()
{
    // Once the quit has been confirmed, further requests go through without asking again.
    if (m_closeAccepted)
        return true;
    if (!FormCloseQuery())
        return false;
    m_closeAccepted = true;
    closeScreen();
    return true;
}

bool TSelectForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Quit && watched == qApp && !m_appQuitting) {
        // The application closes its windows while it handles the quit;
        // the stage's close is then part of it and asks nothing.
        m_appQuitting = true;
        // Hands the quit to the application's own handler while the flag is set, so the stage
        // close it causes is let through; the event is then reported as handled so it is not
        // delivered a second time.
        const bool handled = static_cast<QObject*>(qApp)->event(event);
        m_appQuitting = false;
        return handled;
    }
    if (event->type() == QEvent::Close && watched == Stage::instance()) {
        const NumlabApplication* app = NumlabApplication::instance();
        // The stage's close asks nothing when the quit is already confirmed, the application is
        // quitting, or termination was requested.
        const bool ending = m_closeAccepted || m_appQuitting || (app && app->terminateRequested());
        if (!ending) {
            // Ask outside the close event; the stage stays.
            event->ignore();
            // Queued so the question runs after the close event has returned; the stage closes
            // later through requestClose only on Yes.
            QMetaObject::invokeMethod(this, [this] { requestClose(); }, Qt::QueuedConnection);
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

} // namespace numlab
