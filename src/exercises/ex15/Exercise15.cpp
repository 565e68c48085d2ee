/*
 * Sets up the pexeso exercise: its ranges and data files, the board geometry, the deal and the
 * game's card states. Vygeneruj fills a Deal with each card's record and faces. Game::newBoard
 * turns that deal into per-card states. press and finishAttempt then move cards between Down, Up
 * and Removed, with a pending attempt in between that only its own serial can finish. Every
 * per-card array is indexed by card number from 1, with index 0 unused.
 */
#include "Exercise15.h"

#include "exercises/framework/Random.h"

#include <algorithm>
#include <vector>

namespace numlab::ex15 {

const ExerciseInfo& info()
{
    // Only the number and the four ranges are set; no print function is given.
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 15;
        const std::pair<int, const char*> files[] = {
            {3, "\\Data\\P15pres.dat"},
            {4, "\\Data\\P15des.dat"},
            {5, "\\Data\\P15zap.dat"},
            {6, "\\Data\\P15zl.dat"},
        };
        for (const auto& [range, file] : files) {
            RangeSettings r;
            r.numberRange = range;
            r.dataFile = QString::fromLatin1(file);
            e.ranges.push_back(r);
        }
        return e;
    }();
    return exercise;
}

DataFileLayout dataLayout()
{
    return pairLayout();
}

bool isBoardSize(int n)
{
    return n >= MinBoardSize && n <= MaxBoardSize;
}

int centreCard(int n)
{
    // Card 5 of 3 x 3 is column 2, row 2; card 13 of 5 x 5 is (3 - 1) 5 + 3. Even sides return 0,
    // which Vygeneruj treats as no centre.
    switch (n) {
    case 3: return 5;
    case 5: return 13;
    default: return 0;
    }
}

int boardOffset(int n)
{
    // 65 N / 2 cards' width around 196, less the first column's 65.
    switch (n) {
    // For N = 3 the cards span 98 to 293, centred near 196.
    case 3: return 33;
    case 4: return 1;
    case 5: return -31;
    default: return -63;
    }
}

QRect cardRect(int k, int n)
{
    // Numbers run down columns. For example, k = 4 on 3 x 3 is column 2, row 1, so the card stands
    // at (163, 98).
    const int column = (k - 1) / n + 1;
    const int row = (k - 1) % n + 1;
    const int o = boardOffset(n);
    return QRect(CardSize * column + o, CardSize * row + o, CardSize, CardSize);
}

QRect topLabelRect(int k, int n)
{
    const QRect card = cardRect(k, n);
    return QRect(card.x() + 8, card.y() + 13, LabelWidth, LabelHeight);
}

QRect bottomLabelRect(int k, int n)
{
    const QRect card = cardRect(k, n);
    return QRect(card.x() + 8, card.y() + 33, LabelWidth, LabelHeight);
}

QString withDigits(const QString& field, int a, int b)
{
    QString text = field;
    for (QChar& c : text) {
        // With a = 3 and b = 7, "A+B" becomes "3+7".
        if (c == QLatin1Char('A'))
            c = QChar(u'0' + a);
        else if (c == QLatin1Char('B'))
            c = QChar(u'0' + b);
    }
    return text;
}

Deal Vygeneruj(int n, const TemplateTable& table)
{
    Deal deal;
    deal.boardSize = n;
    if (!isBoardSize(n))
        return deal;
    // The centre is marked before any pair is dealt, so it is never among the free cards.
    if (const int centre = centreCard(n))
        deal.CardRecords[size_t(centre)] = CentreRecord;
    Randomize();
    // a is drawn before b; both are 1 to 9 and may be equal.
    deal.a = Random(9) + 1;
    deal.b = Random(9) + 1;

    // Both faces of every record with this deal's digits.
    const int records = table.TemplateCount();
    // Faces are indexed by record number and depend on this deal's digits, so they are computed
    // once per deal.
    std::vector<std::pair<CardFace, CardFace>> faces(size_t(records) + 1);
    for (int r = 1; r <= records; ++r) {
        const auto field = [&](int i) { return withDigits(table.templateAt(r, i), deal.a, deal.b); };
        faces[size_t(r)] = {CardFace{field(1), field(2)}, CardFace{field(3), field(4)}};
    }
    std::vector<bool> dealt(size_t(records) + 1, false);
    std::vector<CardFace> onBoard;
    const auto isOnBoard = [&](const CardFace& face) {
        return std::find(onBoard.begin(), onBoard.end(), face) != onBoard.end();
    };

    // For example, 3 x 3 deals 4 pairs on 8 cards beside the centre, 4 x 4 deals 8 pairs and 6 x 6
    // deals 18.
    for (int pair = 1; pair <= pairCount(n); ++pair) {
        // A record drawn uniformly among the usable ones: the same as
        // drawing again while the record is dealt or would show a card
        // already on the board, without the loop that could never end.
        std::vector<int> usable;
        for (int r = 1; r <= records; ++r) {
            if (!dealt[size_t(r)] && !isOnBoard(faces[size_t(r)].first) && !isOnBoard(faces[size_t(r)].second))
                usable.push_back(r);
        }
        // The message sets the pairs already dealt (pair - 1) against the pairs the board needs.
        if (usable.empty()) {
            table.failData(QStringLiteral("a board of %1 x %1 needs %2 records that give different cards, "
                                          "the file gives %3 of its %4 (digits %5 and %6)")
                               .arg(n)
                               .arg(pairCount(n))
                               .arg(pair - 1)
                               .arg(records)
                               .arg(deal.a)
                               .arg(deal.b));
        }
        const int r = usable[size_t(Random(int(usable.size())))];
        dealt[size_t(r)] = true;

        // Two different free cards, uniformly among the ordered pairs: what
        // drawing both again while either is taken gives.
        std::vector<int> free;
        // At least two cards stay free. For example, on 3 x 3 the fourth pair finds 9 - 1 - 6 = 2.
        for (int k = 1; k <= cardCount(n); ++k) {
            if (deal.CardRecords[size_t(k)] == NoRecord)
                free.push_back(k);
        }
        const size_t first = size_t(Random(int(free.size())));
        const int c1 = free[first];
        // Removing the first choice before the second draw keeps c2 different from c1.
        free.erase(free.begin() + std::ptrdiff_t(first));
        const int c2 = free[size_t(Random(int(free.size())))];

        deal.CardRecords[size_t(c1)] = r;
        deal.CardRecords[size_t(c2)] = r;
        deal.faces[size_t(c1)] = faces[size_t(r)].first;
        deal.faces[size_t(c2)] = faces[size_t(r)].second;
        // Both faces are kept, so no later record may show either of them again.
        onBoard.push_back(faces[size_t(r)].first);
        onBoard.push_back(faces[size_t(r)].second);
    }
    return deal;
}

QList<std::pair<int, int>> pairsOnBoard(const Deal& deal)
{
    QList<std::pair<int, int>> pairs;
    const int cards = cardCount(deal.boardSize);
    for (int k = 1; k <= cards; ++k) {
        const int record = deal.CardRecords[size_t(k)];
        // Undealt and centre cards have no partner; each pair is found from its lower card.
        if (record == NoRecord || record == CentreRecord)
            continue;
        for (int l = k + 1; l <= cards; ++l) {
            if (deal.CardRecords[size_t(l)] == record)
                pairs << std::pair{k, l};
        }
    }
    return pairs;
}

// --- the game ----------------------------------------------------------------

void Game::newBoard(const Deal& deal)
{
    // After endSession the board stays as it is.
    if (m_ended)
        return;
    m_deal = deal;
    for (int k = 1; k <= MaxCards; ++k) {
        const int record = deal.CardRecords[size_t(k)];
        // Cards past the board, such as 17 to 36 on 4 x 4, become Removed, so OutOfPlay treats
        // them as out of play.
        m_states[size_t(k)] = record == CentreRecord ? CardState::Centre
                              : k <= cardCount(deal.boardSize) ? CardState::Down
                                                               : CardState::Removed;
    }
    // Dropping the pending attempt makes a later finishAttempt with its serial return false.
    // m_attempts is kept for the session.
    m_pending.reset();
    m_turnCount = 0;
    m_first = 0;
    m_second = 0;
}

Game::Turn Game::press(int k)
{
    // While an attempt is pending, every press waits for finishAttempt.
    if (m_ended || m_pending || k < 1 || k > cardCount(m_deal.boardSize))
        return Turn::Ignored;
    const CardState s = m_states[size_t(k)];
    // A removed card, or the centre; a face-up card only as the second
    // press of its own attempt.
    if (s == CardState::Removed || s == CardState::Centre)
        return Turn::Ignored;
    // Pressing the first card again completes the attempt, as a miss, since m_first equals
    // m_second.
    if (s == CardState::Up && !(m_turnCount == 1 && k == m_first))
        return Turn::Ignored;
    m_states[size_t(k)] = CardState::Up;
    if (++m_turnCount == 1) {
        m_first = k;
        return Turn::First;
    }
    m_second = k;
    m_turnCount = 0;
    ++m_attempts;
    const int record = m_deal.CardRecords[size_t(m_first)];
    const bool pair = m_first != m_second && record != NoRecord && record == m_deal.CardRecords[size_t(m_second)];
    // Each attempt gets a new serial, which the screen passes back to finishAttempt after the
    // pause.
    m_pending = Attempt{m_first, m_second, pair, ++m_serial};
    return Turn::Second;
}

bool Game::finishAttempt(int serial)
{
    if (m_ended || !m_pending || m_pending->serial != serial)
        return false;
    // When the same card was pressed twice, both writes set that one card Down.
    const CardState after = m_pending->pair ? CardState::Removed : CardState::Down;
    m_states[size_t(m_pending->first)] = after;
    m_states[size_t(m_pending->second)] = after;
    m_pending.reset();
    return true;
}

bool Game::boardCleared() const
{
    // Before any deal boardSize is 0, so the board does not count as cleared.
    if (!isBoardSize(m_deal.boardSize))
        return false;
    for (int k = 1; k <= cardCount(m_deal.boardSize); ++k) {
        if (!OutOfPlay(k))
            return false;
    }
    return true;
}

CardState Game::state(int k) const
{
    // Numbers outside 1 to 36 read as Removed, so OutOfPlay holds for them.
    if (k < 1 || k > MaxCards)
        return CardState::Removed;
    return m_states[size_t(k)];
}

bool Game::OutOfPlay(int k) const
{
    const CardState s = state(k);
    return s == CardState::Removed || s == CardState::Centre;
}

} // namespace numlab::ex15
