#pragma once
// Exercise 15, the pexeso memory game ("Pexeso"), without widgets.
//
// A square board of N x N face-down cards (N = 3 to 6) holds N x N div 2
// pairs; on 3 x 3 and 5 x 5 the centre card takes no part. Both cards of a
// pair come from one record of the range's data file ("f1:f2#f3:f4"): one
// card shows fields 1 and 2 (top and bottom line), the other fields 3 and 4,
// with every "A" and "B" replaced by the two digits of the deal. The pupil
// turns two cards per attempt; a pair is removed, a miss turned face down
// again after a pause. When every card is out of play the game is over and
// the number of attempts is the result.
//
// Here: the board layout, the deal (Vygeneruj) and the game's states
// (Game). The screen (Main15.h) only shows what these say.
#include "exercises/framework/Exercise.h"

#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

namespace numlab::ex15 {

// Board sides.
inline constexpr int MinBoardSize = 3;
inline constexpr int MaxBoardSize = 6;
// Cards are numbered 1 to MaxCards; index 0 of the card tables is unused.
inline constexpr int MaxCards = MaxBoardSize * MaxBoardSize;
// CardRecords of a card that holds no record, and of the centre card of a
// 3 x 3 or 5 x 5 board.
inline constexpr int NoRecord = 0;
inline constexpr int CentreRecord = 999;

// The board's place on the screen and its sizes.
// The continue button overlaps the panel's lower right corner, where no
// card of any board lies: hidden while a board is in play, shown in front
// of the whole panel once it is cleared.
inline constexpr QRect PanelRect{112, 83, 450, 392};
inline constexpr int CardSize = 65;
inline constexpr int LabelWidth = 50;
inline constexpr int LabelHeight = 20;
// The card texts' face: 15 pixels.
inline constexpr int CardFontPixels = 15;
// The mark of an attempt, on the panel.
inline constexpr QRect MarkRect{400, 10, 32, 32};
// How long an attempt shows its mark, and the pause before the screen
// closes at the end.
inline constexpr int AttemptPauseMilliseconds = 2000;
inline constexpr int EndPauseMilliseconds = 500;

// Title, pictures, ranges 3 to 6 with their data files. Prints nothing.
const ExerciseInfo& info();
// The data files: the pair format, 150 records.
DataFileLayout dataLayout();

// Whether n is a board side the game offers (3 to 6).
bool isBoardSize(int n);
// Cards on the board (N x N) and pairs dealt (N x N div 2).
inline int cardCount(int n) { return n * n; }
inline int pairCount(int n) { return n * n / 2; }
// The centre card, out of play: 5 on 3 x 3, 13 on 5 x 5, else 0.
int centreCard(int n);
// Card number k = (column - 1) N + row, column and row from 1: numbers run
// down the first column first.
inline int cardNumber(int column, int row, int n) { return (column - 1) * n + row; }
// Places on the panel (column i, row j of card k): the card at
// (65 i + o, 65 j + o), o = 33, 1, -31, -63 for N = 3 to 6, so that every
// board is centred on (196, 196); its top and bottom text 8 pixels in and
// 13 and 33 pixels down.
int boardOffset(int n);
QRect cardRect(int k, int n);
QRect topLabelRect(int k, int n);
QRect bottomLabelRect(int k, int n);

// A field with every "A" replaced by digit a and every "B" by digit b.
QString withDigits(const QString& field, int a, int b);

// The two texts of a card.
struct CardFace {
    QString top;
    QString bottom;
    bool operator==(const CardFace&) const = default;
};

using CardTable = std::array<int, MaxCards + 1>;
using FaceTable = std::array<CardFace, MaxCards + 1>;

struct Deal {
    int boardSize = 0;
    // The digits of the deal, 1 to 9: every "A" is a, every "B" is b.
    int a = 1;
    int b = 1;
    // For cards 1 to 36: the record dealt onto the card (a line of the
    // data file, from 1), NoRecord, or CentreRecord.
    CardTable CardRecords{};
    FaceTable faces{};
};

// Vygeneruj: deals a board of side n from the loaded table. Seeds the
// random source (Randomize), draws a = Random(9) + 1, then b; then for each
// pair a record uniformly among those not dealt yet whose two faces differ
// from every face already on the board (so no card can be taken for
// another), and two cards uniformly among the free ones. A file with fewer
// usable records than the board has pairs throws FileError naming it.
Deal Vygeneruj(int n, const TemplateTable& table);

// The two cards of every record dealt, the lower card number first, in the
// order of their first cards.
QList<std::pair<int, int>> pairsOnBoard(const Deal& deal);

// How a card shows.
enum class CardState {
    Down,     // face down: the back, no text
    Up,       // face up: the texts, red
    Removed,  // out of play after its pair was found
    Centre,   // the centre of a 3 x 3 or 5 x 5 board: hidden, out of play
};

// The game on one screen: the board's cards, the attempt in progress and
// the attempts of the session.
//
// A press on a card in play turns it face up. The second press of an
// attempt (on another card, or on the same card again, which is no pair)
// counts an attempt and leaves the attempt pending: the screen shows it
// with its mark for a pause, then calls finishAttempt(), which removes a
// pair or turns a miss face down. While an attempt is pending, and on
// removed cards, presses are ignored. A new board (newBoard) drops a
// pending attempt: finishAttempt() for it then changes nothing. Once the
// session ends (endSession) nothing changes any more.
class Game {
public:
    enum class Turn { Ignored, First, Second };
    struct Attempt {
        int first = 0;
        int second = 0;
        bool pair = false;
        // Tells this attempt from a later one.
        int serial = 0;
    };

    // SmazaniFormulare and the new deal: every card in play face down, no
    // attempt in progress. AttemptCount stays.
    void newBoard(const Deal& deal);

    // A press on card k.
    Turn press(int k);
    // The attempt shown, until finishAttempt().
    const std::optional<Attempt>& pending() const { return m_pending; }
    // After the pause: a pair is removed, a miss turned face down. False,
    // and nothing changes, when that attempt is no longer pending.
    bool finishAttempt(int serial);

    // Every card is out of play (and the board was dealt).
    bool boardCleared() const;
    // The end of the session has begun: nothing changes from now on.
    void endSession() { m_ended = true; }
    bool ended() const { return m_ended; }

    int boardSize() const { return m_deal.boardSize; }
    const Deal& deal() const { return m_deal; }
    CardState state(int k) const;
    bool OutOfPlay(int k) const;
    int AttemptCount() const { return m_attempts; }
    int TurnCount() const { return m_turnCount; }
    int FirstCard() const { return m_first; }
    int SecondCard() const { return m_second; }

private:
    Deal m_deal;
    std::array<CardState, MaxCards + 1> m_states{};
    std::optional<Attempt> m_pending;
    int m_attempts = 0;
    int m_turnCount = 0;
    int m_first = 0;
    int m_second = 0;
    int m_serial = 0;
    bool m_ended = false;
};

} // namespace numlab::ex15
