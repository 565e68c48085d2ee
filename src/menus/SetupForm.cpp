/*
 * Builds the setup screen's controls once, placing each range and count button from a table and
 * wiring its click to a handler that receives its number counted from 1. Every choice is written
 * straight into the session settings, and each handler ends by recomputing whether continue and
 * print may appear. Show adapts the buttons to the exercise the main menu recorded, and Close
 * undoes every choice, restoring the state FormCreate left. Continue and print both create the
 * exercise screen through the factory, with PrintMode set only for the span of that creation.
 */
#include "SetupForm.h"

#include "../platform/Bitmaps.h"
#include "../platform/Cursors.h"
#include "HelpForm.h"
#include "common/Shared.h"
#include "base/ExerciseCatalogue.h"
#include "ExerciseFactory.h"
#include "NameEdit.h"
#include "SelectForm.h"
#include "SessionSettings.h"

#include <QLineEdit>

namespace numlab {

// Set by the first setup screen constructed, after its controls and FormCreate are done; cleared
// only by that same screen's destructor.
TSetupForm* SetupForm = nullptr;

namespace {

// Prefixes a file name with the setup pictures' folder; loadBitmap and the background get DataDir
// in front of it, while loadPicture and AppearButton::load are given it as it stands.
QString setupPicture(const QString& fileName)
{
    return QStringLiteral("\\Bitmap\\Setup\\") + fileName;
}

// One range button: its widget name, place and width, and its pictures for chosen, for the arrow
// pointing at it, and for not offered; off is null where no such picture exists.
struct RangeButton {
    const char* name;
    int left, top, width;
    const char* chosen;
    const char* arrow;
    const char* off;
};

// Indexed by range code minus one, so the order must follow the range codes 1 to 6.
const RangeButton RangeButtons[RangeCount] = {
    {"IDo20", 428, 116, 72, "cdo20h.bmp", "psdo20.bmp", "cdo20off.bmp"},
    {"IDo100", 517, 157, 84, "cdo100h.bmp", "psdo100.bmp", "cdo100of.bmp"},
    {"IPres100", 516, 228, 110, "cpresh.bmp", "pspres.bmp", nullptr},
    {"IDes", 404, 270, 122, "cdesh.bmp", "psdes.bmp", nullptr},
    {"IZap", 309, 228, 100, "czaph.bmp", "pszap.bmp", nullptr},
    {"IZlomky", 320, 157, 90, "czlomh.bmp", "pszlom.bmp", "czlomoff.bmp"},
};

struct CountButton {
    const char* name;
    int left, top, width;
};

// Indexed by count button minus one; I10 and I40 take their lefts from the class constants because
// FormCreate and FormClose move them back there after the memory game has moved I10.
const CountButton CountButtons[5] = {
    {"I10", TSetupForm::I10Left, 238, 56}, {"I20", 201, 278, 57}, {"I30", 200, 355, 56},
    {"I40", TSetupForm::I40Left, 394, 56}, {"I50", 49, 355, 43},
};

constexpr int ButtonHeight = 29;
// The memory game shows its boards on the first four count buttons; the fifth is disabled.
constexpr int MemoryGameBoards = 4;

// True when the recorded exercise is the memory game, which changes the hint, the count buttons
// and the help picture.
bool memoryGame()
{
    return session().ExerciseNumber == MemoryGameExercise;
}

// The picture of board k, where k + 2 is the board side: k = 1 gives pex3.bmp, or pex3h.bmp when
// chosen.
QString boardPicture(int k, bool chosen)
{
    return setupPicture(QStringLiteral("pex%1%2.bmp").arg(k + 2).arg(chosen ? QStringLiteral("h") : QString()));
}

// Resets PrintMode however the creation of the exercise screen ends.
struct PrintModeScope {
    explicit PrintModeScope(bool on) { session().PrintMode = on; }
    ~PrintModeScope() { session().PrintMode = false; }
};

} // namespace

// Range codes outside 1 to 6 give an empty name instead of reading past the table.
QString rangeChosenPicture(int range)
{
    return range >= 1 && range <= RangeCount ? QString::fromLatin1(RangeButtons[range - 1].chosen) : QString();
}

QString rangeArrowPicture(int range)
{
    return range >= 1 && range <= RangeCount ? QString::fromLatin1(RangeButtons[range - 1].arrow) : QString();
}

// Also empty for IPres100, IDes and IZap, whose off entry is null.
QString rangeOffPicture(int range)
{
    return range >= 1 && range <= RangeCount && RangeButtons[range - 1].off ? QString::fromLatin1(RangeButtons[range - 1].off)
                                                                             : QString();
}

TSetupForm::TSetupForm(QWidget* parent) : Screen(QStringLiteral("SetupForm"), parent)
{
    IZpet = new TTarvoImage2Btn(this, QStringLiteral("IZpet"));
    IZpet->place(546, 5, 91, 75);
    connect(IZpet, &PictureControl::clicked, this, &TSetupForm::IZpetClick);
    connect(IZpet, &PictureControl::mouseEnter, this, [this] { feedback::enterClickable(IZpet); });
    connect(IZpet, &PictureControl::mouseLeave, this, [] { feedback::leave(); });

    IZorbeta = new TObrazek(this, QStringLiteral("IZorbeta"));
    IZorbeta->place(16, 8, 521, 65);
    connect(IZorbeta, &PictureControl::clicked, this, &TSetupForm::IZorbetaClick);
    connect(IZorbeta, &PictureControl::mouseEnter, this, [] { feedback::enterHelp(); });
    connect(IZorbeta, &PictureControl::mouseLeave, this, [] { feedback::leave(); });

    Priklady = new PictureControl(this, QStringLiteral("Priklady"));
    Priklady->place(6, 90, 225, 45);
    Priklady->setTransparent(true);
    PravaSipka = new PictureControl(this, QStringLiteral("PravaSipka"));
    PravaSipka->place(416, 157, 88, 100);
    LevaSipka = new PictureControl(this, QStringLiteral("LevaSipka"));
    LevaSipka->place(98, 278, 88, 100);
    Pokyn = new PictureControl(this, QStringLiteral("Pokyn"));
    Pokyn->place(310, 396, 314, 40);

    // Each button's tag and captured number are its range code, so the handler indexes IRange and
    // the table with r - 1.
    for (int r = 1; r <= RangeCount; ++r) {
        const RangeButton& b = RangeButtons[r - 1];
        auto* button = new TObrazek(this, QString::fromLatin1(b.name));
        button->place(b.left, b.top, b.width, ButtonHeight);
        button->setTag(r);
        connect(button, &PictureControl::clicked, this, [this, r] { IRangeClick(r); });
        connect(button, &PictureControl::mouseEnter, this, [button] { feedback::enterClickable(button); });
        connect(button, &PictureControl::mouseLeave, this, [] { feedback::leave(); });
        IRange[r - 1] = button;
    }
    // Count buttons carry 1 to 5; ICountClick turns that into 10 × k problems or, for the memory
    // game, a board side of k + 2.
    for (int k = 1; k <= 5; ++k) {
        const CountButton& b = CountButtons[k - 1];
        auto* button = new TObrazek(this, QString::fromLatin1(b.name));
        button->place(b.left, b.top, b.width, ButtonHeight);
        button->setTag(k);
        connect(button, &PictureControl::clicked, this, [this, k] { ICountClick(k); });
        connect(button, &PictureControl::mouseEnter, this, [button] { feedback::enterClickable(button); });
        connect(button, &PictureControl::mouseLeave, this, [] { feedback::leave(); });
        ICount[k - 1] = button;
    }

    EJmeno = createNameEdit(this);
    EJmeno->setGeometry(397, 366, 195, 20);
    connect(EJmeno, &QLineEdit::textChanged, this, &TSetupForm::EJmenoChange);

    ITiskni = new TObrazek(this, QStringLiteral("ITiskni"));
    ITiskni->place(47, 457, 94, 23);
    // Print and continue start disabled; TlacitkoTiskni and TlacitkoPokracuj decide later through
    // their AppearButton.
    ITiskni->setEnabled(false);
    connect(ITiskni, &PictureControl::clicked, this, &TSetupForm::ITiskniClick);
    connect(ITiskni, &PictureControl::mouseEnter, this, [this] { feedback::enterClickable(ITiskni); });
    connect(ITiskni, &PictureControl::mouseLeave, this, [this] { feedback::leaveIfEnabled(ITiskni); });

    IPokracuj = new TObrazek(this, QStringLiteral("IPokracuj"));
    IPokracuj->place(500, 457, 94, 23);
    IPokracuj->setEnabled(false);
    connect(IPokracuj, &PictureControl::clicked, this, &TSetupForm::IPokracujClick);
    connect(IPokracuj, &PictureControl::mouseEnter, this, [this] { feedback::enterClickable(IPokracuj); });
    connect(IPokracuj, &PictureControl::mouseLeave, this, [this] { feedback::leaveIfEnabled(IPokracuj); });

    // The AppearButtons wrap the buttons once they exist; FormCreate loads their pictures next, so
    // this must come first.
    m_continue = AppearButton(IPokracuj);
    m_print = AppearButton(ITiskni);

    FormCreate();

    // Reachable by the other screens only once it is complete.
    if (!SetupForm)
        SetupForm = this;
}

TSetupForm::~TSetupForm()
{
    // Only the registered screen clears the global, so destroying another setup screen leaves it
    // reachable.
    if (SetupForm == this)
        SetupForm = nullptr;
}

void TSetupForm::FormCreate()
{
    // No range and no count yet, so neither continue nor print can appear until both are chosen.
    session().NumberRange = 0;
    session().ProblemCount = 0;

    setBackgroundPicture(DataDir + setupPicture(QStringLiteral("bckgrnd.bmp")));

    // Back uses two single-picture lists, hovered and normal, at its 91 × 75 size.
    ILZpetON = std::make_shared<ImageList>(91, 75);
    ILZpetOUT = std::make_shared<ImageList>(91, 75);
    ILZpetON->add(loadBitmap(DataDir + setupPicture(QStringLiteral("zpeth.bmp"))));
    ILZpetOUT->add(loadBitmap(DataDir + setupPicture(QStringLiteral("zpet.bmp"))));
    IZpet->setOnObr(ILZpetON);
    IZpet->setOutObr(ILZpetOUT);
    m_continue.load(setupPicture(QStringLiteral("pokrac1.bmp")), setupPicture(QStringLiteral("pokrac2.bmp")));
    m_print.load(setupPicture(QStringLiteral("tiskni1.bmp")), setupPicture(QStringLiteral("tiskni2.bmp")));

    IZpet->loadPicture(setupPicture(QStringLiteral("zpet.bmp")));

    // Up to 20 starts disabled; FormShow enables each range the exercise offers.
    IRange[RangeDo20 - 1]->setEnabled(false);
    for (int r = RangeDo100; r <= RangeCount; ++r)
        IRange[r - 1]->setEnabled(true);

    ICount[0]->move(I10Left, ICount[0]->y());
    ICount[3]->move(I40Left, ICount[3]->y());

    // With range and count zero, both continueDue and printDue are false here.
    TlacitkoPokracuj();
    TlacitkoTiskni();
}

// The controls are adapted to the recorded exercise before the screen appears.
void TSetupForm::Show()
{
    FormShow();
    showScreen();
}

void TSetupForm::loadTitle()
{
    // TitleBitmapPath already holds the full path, so no DataDir is added.
    Priklady->setPicture(loadBitmap(session().TitleBitmapPath));
}

void TSetupForm::FormShow()
{
    loadTitle();
    // The memory game is never printed: its hint names continue alone.
    Pokyn->loadPicture(setupPicture(memoryGame() ? QStringLiteral("pokyn15.bmp") : QStringLiteral("pokyn.bmp")));
    const int exercise = session().ExerciseNumber;
    for (int r = 1; r <= RangeCount; ++r) {
        TObrazek* button = IRange[r - 1];
        // Ranges the exercise does not offer are disabled and given their off picture.
        if (rangeOffered(exercise, r)) {
            button->setEnabled(true);
        } else {
            button->setEnabled(false);
            button->loadPicture(setupPicture(rangeOffPicture(r)));
        }
    }
    if (memoryGame()) {
        // The memory game moves I10 to 119 and turns the first four count buttons into board
        // pictures; FormClose moves it back to 130.
        ICount[0]->move(I10LeftMemoryGame, ICount[0]->y());
        for (int k = 1; k <= MemoryGameBoards; ++k)
            ICount[k - 1]->loadPicture(boardPicture(k, false));
        // The fifth count button has no board, so it shows as off and ignores clicks.
        ICount[4]->loadPicture(setupPicture(QStringLiteral("pr50off.bmp")));
        ICount[4]->setEnabled(false);
    }
    TlacitkoPokracuj();
    TlacitkoTiskni();
}

void TSetupForm::IRangeClick(int range)
{
    // A disabled button is the range already chosen or one not offered, so clicking it changes
    // nothing.
    if (range < 1 || range > RangeCount || !IRange[range - 1]->isEnabled())
        return;
    playClick();
    session().NumberRange = range;
    IRange[range - 1]->loadPicture(setupPicture(rangeChosenPicture(range)));
    IRange[range - 1]->setEnabled(false);
    // Every other offered range is re-enabled and its picture cleared, undoing the previous
    // choice; ranges not offered keep their off picture and stay disabled.
    for (int r = 1; r <= RangeCount; ++r) {
        if (r != range && rangeOffered(session().ExerciseNumber, r)) {
            IRange[r - 1]->setEnabled(true);
            IRange[r - 1]->setPicture(QPixmap());
        }
    }
    // The arrow points at the chosen range, e.g. range 2 shows psdo100.bmp.
    PravaSipka->loadPicture(setupPicture(rangeArrowPicture(range)));
    TlacitkoPokracuj();
    TlacitkoTiskni();
}

void TSetupForm::ICountClick(int k)
{
    if (k < 1 || k > 5 || !ICount[k - 1]->isEnabled())
        return;
    // Keeps a direct call with k = 5 from choosing a board the memory game lacks.
    if (memoryGame() && k > MemoryGameBoards)
        return;
    playClick();
    // The left arrow names the count, e.g. k = 3 gives ls30.bmp; the memory game uses the same
    // arrows for its boards.
    const QString arrow = setupPicture(QStringLiteral("ls%1.bmp").arg(10 * k));
    if (memoryGame()) {
        // The count is the board side here: k = 1 to 4 gives 3 to 6.
        session().ProblemCount = k + 2;
        // Only the four board buttons change: the chosen one is highlighted and disabled, the
        // others show their plain picture and are enabled.
        for (int i = 1; i <= MemoryGameBoards; ++i) {
            ICount[i - 1]->loadPicture(boardPicture(i, i == k));
            ICount[i - 1]->setEnabled(i != k);
        }
    } else {
        // Otherwise 10 × k problems, e.g. k = 4 gives 40; the chosen button shows pr40h.bmp, the
        // others lose their picture.
        session().ProblemCount = 10 * k;
        for (int i = 1; i <= 5; ++i) {
            if (i == k) {
                ICount[i - 1]->loadPicture(setupPicture(QStringLiteral("pr%1h.bmp").arg(10 * i)));
            } else {
                ICount[i - 1]->setPicture(QPixmap());
            }
            ICount[i - 1]->setEnabled(i != k);
        }
    }
    LevaSipka->loadPicture(arrow);
    TlacitkoPokracuj();
    TlacitkoTiskni();
}

QString TSetupForm::jmeno() const
{
    return nameText(EJmeno);
}

void TSetupForm::setJmeno(const QString& name)
{
    setNameText(EJmeno, name);
}

void TSetupForm::EJmenoChange()
{
    // Every edit copies the name into the session, and continue depends on a non-empty name, so
    // both buttons are re-evaluated.
    session().PupilName = jmeno();
    TlacitkoPokracuj();
    TlacitkoTiskni();
}

bool TSetupForm::continueDue() const
{
    return session().NumberRange != 0 && session().ProblemCount != 0 && !jmeno().isEmpty();
}

bool TSetupForm::printDue() const
{
    // Print ignores the name but requires printOffered for the exercise.
    return printOffered(session().ExerciseNumber) && session().NumberRange != 0 && session().ProblemCount != 0;
}

void TSetupForm::TlacitkoPokracuj()
{
    m_continue.update(continueDue());
}

void TSetupForm::TlacitkoTiskni()
{
    m_print.update(printDue());
}

void TSetupForm::IPokracujClick()
{
    // Disabled until continueDue holds, so a direct call does nothing then.
    if (!IPokracuj->isEnabled())
        return;
    playClick();
    {
        // PrintMode is false during the creation and reset when the block is left.
        PrintModeScope printMode(false);
        // Only a screen the factory returned and that still exists is shown.
        if (QPointer<Screen> screen = createExercise(session().ExerciseNumber))
            screen->showScreen();
    }
    // The pointer cursor is restored after the creation, whether or not a screen appeared.
    setScreenCursor(ScreenCursor::Pointer);
}

void TSetupForm::ITiskniClick()
{
    if (!ITiskni->isEnabled())
        return;
    playClick();
    if (printOffered(session().ExerciseNumber)) {
        // In print mode the exercise screen prints its worksheet and closes
        // itself while it is created; it is never shown.
        PrintModeScope printMode(true);
        createExercise(session().ExerciseNumber);
    }
    setScreenCursor(ScreenCursor::Pointer);
}

void TSetupForm::IZpetClick()
{
    playClick();
    // The main menu is shown first, then Close resets every choice and hides this screen.
    if (SelectForm)
        SelectForm->showScreen();
    Close();
}

void TSetupForm::IZorbetaClick()
{
    // The memory game has its own help picture; every other exercise shares one.
    openHelp(memoryGame() ? QStringLiteral("Hs_15.bmp") : QStringLiteral("Hs_01_14.bmp"));
}

void TSetupForm::Close()
{
    // FormClose resets the controls and the session before closeScreen hides the screen.
    FormClose();
    closeScreen();
}

void TSetupForm::FormClose()
{
    // Clears both arrows and every button picture, including the off and highlight pictures set by
    // FormShow and the click handlers.
    PravaSipka->setPicture(QPixmap());
    LevaSipka->setPicture(QPixmap());
    for (TObrazek* button : IRange)
        button->setPicture(QPixmap());
    for (TObrazek* button : ICount)
        button->setPicture(QPixmap());
    // All buttons are re-enabled, then up to 20 is disabled again, matching the state FormCreate
    // leaves.
    for (TObrazek* button : IRange)
        button->setEnabled(true);
    for (TObrazek* button : ICount)
        button->setEnabled(true);
    IRange[RangeDo20 - 1]->setEnabled(false);
    // Clearing a non-empty name box emits textChanged, so EJmenoChange also empties PupilName.
    EJmeno->clear();
    ICount[0]->move(I10Left, ICount[0]->y());
    ICount[3]->move(I40Left, ICount[3]->y());
    // With range and count zero, continue and print are hidden again.
    session().NumberRange = 0;
    session().ProblemCount = 0;
    TlacitkoPokracuj();
    TlacitkoTiskni();
}

} // namespace numlab
