#pragma once
// TMainForm15: the screen of exercise 15, the pexeso memory game. The top
// row, help, back, the table button (Tabulka2Form) and the continue button
// come from ExerciseScreenBase; there is no check button, no page and no
// worksheet. Panel1 (112, 83, 450 x 392) holds the board on Priklad1
// (Blue.bmp): the cards (TMujPexesoImage), two texts on each, and the mark
// of an attempt. The game itself is ex15::Game (Exercise15.h).
#include "Exercise15.h"
#include "PexesoCard.h"
#include "exercises/framework/ExerciseControls.h"
#include "exercises/framework/ExerciseScreenBase.h"

#include <array>

namespace numlab::ex15 {

class TMainForm15 : public ExerciseScreenBase {
    Q_OBJECT
public:
    explicit TMainForm15(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    TMujImage* Priklad1 = nullptr;
    // The mark of an attempt (ok.bmp or ko.bmp), empty between attempts.
    TMujImage* MarkImage = nullptr;
    // Card k (1 to N x N) and its top and bottom text; nullptr outside.
    TMujPexesoImage* card(int k) const;
    TMujLabel* topLabel(int k) const;
    TMujLabel* bottomLabel(int k) const;

    int BoardSize() const { return m_boardSize; }
    int TemplateCount() const { return m_table.TemplateCount(); }
    const Game& game() const { return m_game; }
    int AttemptCount() const { return m_game.AttemptCount(); }

    // INove: a new board; the attempts of the session stay.
    void INoveClick() override;
    // IPokracuj, once the board is cleared: records the game and ends the
    // session.
    void IPokracujClick() override;
    // A press on card k or on one of its texts.
    void cardPressed(int k);

protected:
    void practicePath() override;
    // The cards row by row.
    QList<QWidget*> answerOrder() const override;

private:
    void VygenerujSestavu();
    void Vygeneruj();
    // Shows every card as the game has it.
    void showBoard();
    void showCard(int k);
    // The board cleared: the panel makes room for the continue button,
    // which appears.
    void gameOver();
    // Back to a board in play: the panel at full height, continue
    // unavailable.
    void boardInPlay();

    TemplateTable m_table;
    Game m_game;
    CardPictures m_pictures;
    QPixmap m_ok;
    QPixmap m_ko;
    int m_boardSize = 0;
    // Set when the end of the session begins: from then on nothing changes.
    bool m_ending = false;
    std::array<TMujPexesoImage*, MaxCards + 1> m_cards{};
    std::array<TMujLabel*, MaxCards + 1> m_top{};
    std::array<TMujLabel*, MaxCards + 1> m_bottom{};
};

} // namespace numlab::ex15
