#include "Main15.h"

#include "controls/ScreenFont.h"
#include "base/Signs.h"
#include "menus/SessionSettings.h"
#include "platform/Bitmaps.h"
#include "results/ResultsTable.h"
#include "common/Shared.h"

namespace numlab::ex15 {

namespace {

QString matPicture(const char* name)
{
    return QStringLiteral("\\Bitmap\\Mat\\") + QString::fromLatin1(name);
}

// The card texts: red, 15 pixels, centred, with raised and lowered
// characters.
LabelStyle cardTextStyle()
{
    LabelStyle style;
    style.colour = QColor(255, 0, 0);
    style.pixelSize = CardFontPixels;
    style.superSub = true;
    return style;
}

} // namespace

TMainForm15::TMainForm15(QWidget* parent)
    : ExerciseScreenBase(QStringLiteral("MainForm15"), info(), CheckButton::No, parent), m_table(dataLayout())
{
    setFont(screenFont(CardFontPixels));
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(PanelRect);
    // No bevel; the screen's colour where the board picture does not reach.
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, QColor(33, 89, 140));
    Panel1->setPalette(palette);
    Panel1->setAutoFillBackground(true);
    Priklad1 = new TMujImage(Panel1, QStringLiteral("Priklad1"));
    Priklad1->place(0, 0, PanelRect.width(), PanelRect.height());
    // Until the board is cleared nothing of the continue button shows.
    IPokracuj->hide();
}

TMujPexesoImage* TMainForm15::card(int k) const
{
    return k >= 1 && k <= MaxCards ? m_cards[size_t(k)] : nullptr;
}

TMujLabel* TMainForm15::topLabel(int k) const
{
    return k >= 1 && k <= MaxCards ? m_top[size_t(k)] : nullptr;
}

TMujLabel* TMainForm15::bottomLabel(int k) const
{
    return k >= 1 && k <= MaxCards ? m_bottom[size_t(k)] : nullptr;
}

// --- creation ------------------------------------------------------------------

void TMainForm15::practicePath()
{
    Priklad1->loadPicture(matPicture("Blue.bmp"));
    m_pictures = CardPictures::load();
    m_ok = loadBitmap(DataDir + matPicture("ok.bmp"));
    m_ko = loadBitmap(DataDir + matPicture("ko.bmp"));
    // The setup screen offers the board sizes 3 x 3 to 6 x 6 only.
    if (!isBoardSize(session().ProblemCount)) {
        closeExercise();
        return;
    }
    m_boardSize = session().ProblemCount;
    RangeTitle = pexesoBoardText(m_boardSize);
    VygenerujSestavu();
    loadResultsTable();
    loadSubtitle();
    loadRangeData(m_table, rangeSettings());
    Vygeneruj();
}

void TMainForm15::VygenerujSestavu()
{
    const int n = m_boardSize;
    // Column by column, row by row within a column: the card, then its top
    // and its bottom text, so that each card's texts lie over it.
    for (int column = 1; column <= n; ++column) {
        for (int row = 1; row <= n; ++row) {
            const int k = cardNumber(column, row, n);
            auto* c = new TMujPexesoImage(Panel1, k);
            c->setGeometry(cardRect(k, n));
            connect(c, &TMujPexesoImage::turned, this, &TMainForm15::cardPressed);
            m_cards[size_t(k)] = c;
            m_top[size_t(k)] = new TMujLabel(Panel1, QStringLiteral("Card%1Top").arg(k), cardTextStyle());
            m_top[size_t(k)]->setGeometry(topLabelRect(k, n));
            m_bottom[size_t(k)] = new TMujLabel(Panel1, QStringLiteral("Card%1Bottom").arg(k), cardTextStyle());
            m_bottom[size_t(k)]->setGeometry(bottomLabelRect(k, n));
        }
    }
    MarkImage = new TMujImage(Panel1, QStringLiteral("MarkImage"));
    MarkImage->setGeometry(MarkRect);
    MarkImage->setTransparent(true);
    MarkImage->setEnabled(false);
}

void TMainForm15::Vygeneruj()
{
    // Dealt before anything changes: a data file that cannot give the board
    // leaves it as it was.
    const Deal deal = ex15::Vygeneruj(m_boardSize, m_table);
    m_game.newBoard(deal);
    for (int k = 1; k <= cardCount(m_boardSize); ++k) {
        // The data files write "·" for times; the cards show the screens' dot.
        m_top[size_t(k)]->setText(signs::shownOperation(deal.faces[size_t(k)].top));
        m_bottom[size_t(k)]->setText(signs::shownOperation(deal.faces[size_t(k)].bottom));
    }
    showBoard();
}

// --- showing ---------------------------------------------------------------------

void TMainForm15::showBoard()
{
    for (int k = 1; k <= cardCount(m_boardSize); ++k)
        showCard(k);
}

void TMainForm15::showCard(int k)
{
    const CardState state = m_game.state(k);
    m_cards[size_t(k)]->showState(state, m_pictures);
    // The texts only face up, in front of their card.
    const bool up = state == CardState::Up;
    for (TMujLabel* label : {m_top[size_t(k)], m_bottom[size_t(k)]}) {
        label->setVisible(up);
        if (up)
            label->raise();
    }
}

void TMainForm15::gameOver()
{
    // The whole board stays in sight, its bottom row too; the button comes
    // in front of the panel's empty corner.
    IPokracuj->show();
    IPokracuj->raise();
    // Enabled after its animation only if the board is still clear then: a
    // new board meanwhile makes it unavailable again (boardInPlay).
    showContinue();
}

void TMainForm15::boardInPlay()
{
    hideContinue();
    IPokracuj->hide();
    MarkImage->setPicture(QPixmap());
    Panel1->setEnabled(true);
    IZpet->setEnabled(true);
}

// --- handlers ----------------------------------------------------------------------

void TMainForm15::cardPressed(int k)
{
    if (isClosing() || m_ending)
        return;
    const Game::Turn turn = m_game.press(k);
    if (turn == Game::Turn::Ignored)
        return;
    showCard(k);
    if (turn == Game::Turn::First)
        return;

    // The attempt shows with its mark; the board and back wait meanwhile.
    const Game::Attempt attempt = *m_game.pending();
    const Running running(this);
    MarkImage->setPicture(attempt.pair ? m_ok : m_ko);
    Panel1->setEnabled(false);
    IZpet->setEnabled(false);
    WaitMilliseconds(AttemptPauseMilliseconds);
    // A new board during the pause dropped this attempt and tidied up.
    if (isClosing() || !m_game.finishAttempt(attempt.serial))
        return;
    MarkImage->setPicture(QPixmap());
    Panel1->setEnabled(true);
    showCard(attempt.first);
    showCard(attempt.second);
    IZpet->setEnabled(true);
    if (m_game.boardCleared())
        gameOver();
}

void TMainForm15::INoveClick()
{
    if (isClosing() || m_ending || !INove->isEnabled())
        return;
    playClick();
    Vygeneruj();
    boardInPlay();
}

void TMainForm15::IPokracujClick()
{
    if (isClosing() || m_ending || !m_game.boardCleared() || !IPokracuj->isEnabled())
        return;
    // The end runs once: continue, new board and cards do nothing from now.
    m_ending = true;
    m_game.endSession();
    playClick();
    hideContinue();
    const QString board = pexesoBoardText(m_boardSize);
    const QString attempts = QString::number(m_game.AttemptCount());
    FinishedSession finished;
    finished.tableFields = {board, attempts};
    finished.logVariant = LogVariant::Attempts;
    finished.logFields = {RangeTitle, attempts, QString(), QString()};
    finished.pauseMilliseconds = EndPauseMilliseconds;
    finishSession(finished);
}

} // namespace numlab::ex15
