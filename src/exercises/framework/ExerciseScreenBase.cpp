/*
 * Builds the top row and continue button shared by every exercise screen, then runs its creation,
 * which splits into a print path and a practice path. It also handles back, table and help, and
 * ends a session. FormCreate reads the session settings. In print mode it prints under a guard
 * that closes the screen on return or on a throw; otherwise it loads the common pictures and hands
 * over to practicePath. closeExercise and the Running counter work together: a close while a
 * waiting handler is on the stack only hides the screen, and the last Running to unwind frees it.
 * Handlers test m_closing first, so a leaving screen does nothing more.
 */
#include "ExerciseScreenBase.h"

#include "base/ExerciseCatalogue.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "platform/Bitmaps.h"
#include "platform/Cursors.h"
#include "results/FinishedSession.h"
#include "results/TableForms.h"
#include "menus/HelpForm.h"
#include "common/Shared.h"

namespace numlab {

namespace {

QString matPicture(const char* name)
{
    return QStringLiteral("\\Bitmap\\Mat\\") + QString::fromLatin1(name);
}

QString setupPicture(const char* name)
{
    return QStringLiteral("\\Bitmap\\Setup\\") + QString::fromLatin1(name);
}

// The file name part of a data-directory name ("\Bitmap\Help\help01.bmp").
QString fileNamePart(const QString& relativeName)
{
    // When there is no backslash, lastIndexOf gives -1 and mid(0) keeps the whole name; for
    // "\Bitmap\Help\help01.bmp" the last backslash is at index 12, giving "help01.bmp".
    return relativeName.mid(relativeName.lastIndexOf(QLatin1Char('\\')) + 1);
}

} // namespace

ExerciseScreenBase::ExerciseScreenBase(const QString& objectName, const ExerciseInfo& info, CheckButton checkButton,
                                       QWidget* parent)
    : Screen(objectName, parent), m_info(info)
{
    // Freeing on close is the default; closeExercise turns it off while a handler of the screen is
    // still running.
    setFreeOnClose(true);

    T = new TObrazek(this, QStringLiteral("T"));
    T->place(6, 6, 225, 44);
    TT = new TObrazek(this, QStringLiteral("TT"));
    TT->place(6, 50, 230, 30);
    for (TObrazek* title : {T, TT}) {
        connect(title, &PictureControl::clicked, this, &ExerciseScreenBase::TClick);
        connectHover(title, true);
    }

    // The entry holds a reference to the member pointer, so the loop below assigns IZpet,
    // ITabulka, INove and IKontr directly.
    struct Button {
        TTarvoImage2Btn*& button;
        const char* name;
        int left;
        void (ExerciseScreenBase::*click)();
    };
    const Button buttons[] = {
        {IZpet, "IZpet", 546, &ExerciseScreenBase::IZpetClick},
        {ITabulka, "ITabulka", 455, &ExerciseScreenBase::ITabulkaClick},
        {INove, "INove", 364, &ExerciseScreenBase::INoveClick},
        {IKontr, "IKontr", 273, &ExerciseScreenBase::IKontrClick},
    };
    for (const Button& b : buttons) {
        // Matching by address skips the check button, which leaves IKontr nullptr; loadTopRow and
        // setTopButtonsEnabled test for that.
        if (&b.button == &IKontr && checkButton == CheckButton::No)
            continue;
        b.button = new TTarvoImage2Btn(this, QString::fromLatin1(b.name));
        b.button->place(b.left, 5, 91, 75);
        // Through a lambda: the handler may be an exercise's override.
        connect(b.button, &PictureControl::clicked, this, [this, click = b.click] { (this->*click)(); });
        connectHover(b.button, false);
    }

    IPokracuj = new TObrazek(this, QStringLiteral("IPokracuj"));
    IPokracuj->place(520, 457, 94, 23);
    IPokracuj->setEnabled(false);
    // IPokracujClick is pure virtual here, so the call goes through the lambda to the exercise's
    // override.
    connect(IPokracuj, &PictureControl::clicked, this, [this] { IPokracujClick(); });
    connectHover(IPokracuj, false);
    // m_continue was built around nullptr; it is rebound now that IPokracuj exists.
    m_continue = AppearButton(IPokracuj);
}

ExerciseScreenBase::~ExerciseScreenBase() = default;

void ExerciseScreenBase::connectHover(PictureControl* control, bool help)
{
    if (help) {
        connect(control, &PictureControl::mouseEnter, this, [] { feedback::enterHelp(); });
        connect(control, &PictureControl::mouseLeave, this, [] { feedback::leave(); });
        return;
    }
    connect(control, &PictureControl::mouseEnter, this, [control] { feedback::enterClickable(control); });
    connect(control, &PictureControl::mouseLeave, this, [control] { feedback::leaveIfEnabled(control); });
}

TTabulkaForm* resultsTableScreenFor(int exercise)
{
    // Every exercise number except the memory game's shares Tabulka1Form.
    if (exercise == MemoryGameExercise)
        return Tabulka2Form;
    return Tabulka1Form;
}

// --- creation -----------------------------------------------------------

void ExerciseScreenBase::FormCreate()
{
    m_range = session().NumberRange;
    m_rangeSettings = m_info.range(m_range);
    PupilName = cutTo255(session().PupilName);
    ExerciseTitle = m_info.title();
    // The print path needs both print mode and a named print library; an exercise without one
    // falls through to practice even in print mode.
    if (session().PrintMode && !m_info.printLibrary().isEmpty()) {
        // The screen closes whatever happens in the print path; it is never
        // shown.
        struct CloseWhenDone {
            ExerciseScreenBase* screen;
            ~CloseWhenDone() { screen->closeExercise(); }
        } closing{this};
        printPath();
        return;
    }
    loadTopRow();
    // A null m_rangeSettings means the range is not offered; closing here keeps rangeSettings()
    // from dereferencing null inside practicePath.
    if (!m_rangeSettings) {
        // The setup screen offers only the exercise's ranges.
        closeExercise();
        return;
    }
    RangeTitle = rangeCaption(m_range);
    practicePath();
}

void ExerciseScreenBase::loadTopRow()
{
    setBackgroundPicture(DataDir + matPicture("bckgrnd.bmp"));
    T->loadPicture(m_info.titleBitmap());
    m_continue.load(setupPicture("pokrac1.bmp"), setupPicture("pokrac2.bmp"));
    // The continue button starts hidden and unusable until a page is marked.
    m_continue.update(false);
    IZpet->loadPlainAndHighlight(matPicture("mzpet.bmp"));
    ITabulka->loadPlainAndHighlight(matPicture("mtab.bmp"));
    INove->loadPlainAndHighlight(matPicture("mnove.bmp"));
    if (IKontr)
        IKontr->loadPlainAndHighlight(matPicture("mkont.bmp"));
}

void ExerciseScreenBase::loadResultsTable()
{
    if (TTabulkaForm* table = resultsTable())
        table->loadTable(m_info.number, m_range);
}

void ExerciseScreenBase::loadSubtitle()
{
    TT->loadPicture(m_info.subtitleBitmap(m_range));
}

// --- buttons -------------------------------------------------------------

void ExerciseScreenBase::setTopButtonsEnabled(bool enabled)
{
    if (IKontr)
        IKontr->setEnabled(enabled);
    ITabulka->setEnabled(enabled);
    INove->setEnabled(enabled);
}

void ExerciseScreenBase::showContinue()
{
    // The animation waits and so handles events: back may close the screen
    // meanwhile, which stops the animation; the screen is freed once the
    // handler that called this has returned.
    const Running running(this);
    m_continue.update(true);
}

void ExerciseScreenBase::hideContinue()
{
    m_continue.update(false);
}

// --- the end -------------------------------------------------------------

void ExerciseScreenBase::finishSession(const FinishedSession& finished)
{
    const Running running(this);
    const QString name = session().PupilName;
    TTabulkaForm* table = resultsTable();
    // An index past the end of the log list yields an empty text, so a short list still fills all
    // four log fields.
    const auto field = [](const QStringList& list, int i) { return i < list.size() ? list.at(i) : QString(); };
    const QStringList& l = finished.logFields;
    // The log record first, then the row into the table as it is on disk,
    // both written at once (FinishedSession.h).
    recordFinishedSession(table,
                          {finished.logVariant, name, ExerciseTitle, field(l, 0), field(l, 1), field(l, 2),
                           field(l, 3)},
                          name, finished.tableFields);
    setScreenCursor(ScreenCursor::Pointer);
    if (table)
        table->showTable();
    // A zero pause, the default for paged exercises, closes at once.
    if (finished.pauseMilliseconds > 0)
        WaitMilliseconds(finished.pauseMilliseconds);
    closeExercise();
}

void ExerciseScreenBase::closeExercise()
{
    // Repeated calls, such as back pressed during finishSession, do nothing after the first.
    if (m_closing)
        return;
    m_closing = true;
    // While a handler of this screen still runs further down the stack (the
    // check waiting for its animation), the screen is only hidden; that
    // handler frees it when it returns.
    m_freeWhenIdle = m_running > 0;
    setFreeOnClose(!m_freeWhenIdle);
    closeScreen();
}

ExerciseScreenBase::Running::Running(ExerciseScreenBase* screen) : m_screen(screen)
{
    ++m_screen->m_running;
}

ExerciseScreenBase::Running::~Running()
{
    // deleteLater defers the deletion to the event loop, because this destructor itself runs
    // inside one of the screen's handlers.
    if (--m_screen->m_running == 0 && m_screen->m_freeWhenIdle)
        m_screen->deleteLater();
}

// --- handlers -------------------------------------------------------------

void ExerciseScreenBase::IZpetClick()
{
    // Esc also reaches this handler, so a disabled button or a closing screen must be refused here
    // as well.
    if (m_closing || !IZpet->isEnabled())
        return;
    playClick();
    // A continue animation still playing stops at its next frame.
    m_continue.update(false);
    if (SetupForm)
        SetupForm->showScreen();
    setScreenCursor(ScreenCursor::Pointer);
    closeExercise();
}

void ExerciseScreenBase::ITabulkaClick()
{
    if (m_closing || !ITabulka->isEnabled())
        return;
    playClick();
    if (TTabulkaForm* table = resultsTable())
        table->showTable();
}

void ExerciseScreenBase::TClick()
{
    if (m_closing)
        return;
    openHelp(fileNamePart(m_info.helpBitmap()));
}

} // namespace numlab
