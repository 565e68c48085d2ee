// Exercise 15, the memory game, without widgets: the board's places per
// size, the deal's invariants over many seeded deals, files that cannot give
// a board, and the turning of cards as a table of presses.
#include "TestSupport.h"
#include "Tables.h"
#include "Templates.h"
#include "exercises/ex15/Exercise15.h"
#include "exercises/framework/Random.h"
#include "base/Errors.h"

#include <QElapsedTimer>
#include <QtTest>
#include <map>
#include <set>

using namespace numlab;
using namespace numlab::test;
using namespace numlab::ex15;

namespace {

// count records whose faces never meet: "A+i" over "B" against "i+A" over
// "=B", some with raised characters.
QStringList recordLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines << (i % 3 == 0 ? QStringLiteral("A^2+%1:B#%1+A^2:=B").arg(i)
                             : QStringLiteral("A+%1:B#%1+A:=B").arg(i));
    }
    return lines;
}

// A 3 x 3 board with pairs 1-2, 3-4, 6-7 and 8-9 (records 1 to 4).
Deal fixedDeal()
{
    Deal deal;
    deal.boardSize = 3;
    const int records[] = {0, 1, 1, 2, 2, CentreRecord, 3, 3, 4, 4};
    for (int k = 1; k <= 9; ++k)
        deal.CardRecords[size_t(k)] = records[k];
    return deal;
}

QString statesOf(const Game& game)
{
    QString s;
    for (int k = 1; k <= cardCount(game.boardSize()); ++k) {
        switch (game.state(k)) {
        case CardState::Down: s += QLatin1Char('d'); break;
        case CardState::Up: s += QLatin1Char('u'); break;
        case CardState::Removed: s += QLatin1Char('r'); break;
        case CardState::Centre: s += QLatin1Char('c'); break;
        }
    }
    return s;
}

} // namespace

class Exercise15Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_random.seed(20150314);
        setRandomSource(&m_random);
    }
    void cleanup() { setRandomSource(nullptr); }

    void layout_data();
    void layout();
    void dealInvariants_data();
    void dealInvariants();
    void cardsPickedUniformly();
    void tooFewRecords_data();
    void tooFewRecords();
    void equalFacesNeverShareABoard();
    void turning_data();
    void turning();
    void shippedFilesDealEveryBoard_data();
    void shippedFilesDealEveryBoard();

private:
    EngineRandomSource m_random{1};
};

void Exercise15Test::layout_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("centre");
    QTest::newRow("3 x 3") << 3 << 5;
    QTest::newRow("4 x 4") << 4 << 0;
    QTest::newRow("5 x 5") << 5 << 13;
    QTest::newRow("6 x 6") << 6 << 0;
}

void Exercise15Test::layout()
{
    QFETCH(int, n);
    QFETCH(int, centre);
    const QRect first = cardRect(1, n);
    // Numbers run down the first column first; the last card is in the last
    // column and row.
    QCOMPARE(cardNumber(1, n, n), n);
    QCOMPARE(cardNumber(2, 1, n), n + 1);
    QCOMPARE(cardNumber(n, n, n), n * n);
    QCOMPARE(cardRect(n, n).x(), first.x());
    QVERIFY(cardRect(n, n).y() > first.y());
    QCOMPARE(cardRect(n + 1, n).y(), first.y());
    QVERIFY(cardRect(n + 1, n).x() > first.x());
    QCOMPARE(cardRect(n * n, n).topLeft(), QPoint(cardRect(n * n - n + 1, n).x(), cardRect(n, n).y()));
    // The board is centred on (196, 196) to a pixel, its cards apart.
    QRect board;
    for (int k = 1; k <= n * n; ++k) {
        board |= cardRect(k, n);
        for (int j = k + 1; j <= n * n; ++j)
            QVERIFY(!cardRect(k, n).intersects(cardRect(j, n)));
    }
    QVERIFY(std::abs(board.x() + board.width() / 2.0 - 196) <= 1);
    QVERIFY(std::abs(board.y() + board.height() / 2.0 - 196) <= 1);
    // Inside the panel, clear of the mark.
    QVERIFY(QRect(QPoint(0, 0), PanelRect.size()).contains(board));
    QVERIFY(!board.intersects(MarkRect));
    QCOMPARE(centreCard(n), centre);
    if (centre)
        QCOMPARE(cardRect(centre, n).center(), board.center());
    // The texts on their card, the top one above the bottom one.
    for (int k = 1; k <= n * n; ++k) {
        QVERIFY(cardRect(k, n).contains(topLabelRect(k, n)));
        QVERIFY(cardRect(k, n).contains(bottomLabelRect(k, n)));
        QVERIFY(topLabelRect(k, n).bottom() < bottomLabelRect(k, n).top());
    }
}

void Exercise15Test::dealInvariants_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("records");
    QTest::newRow("3 x 3") << 3 << 4 << 20;
    QTest::newRow("4 x 4") << 4 << 8 << 20;
    QTest::newRow("5 x 5") << 5 << 12 << 20;
    QTest::newRow("6 x 6") << 6 << 18 << 30;
    QTest::newRow("6 x 6, every record") << 6 << 18 << 18;
}

void Exercise15Test::dealInvariants()
{
    QFETCH(int, n);
    QFETCH(int, pairs);
    QFETCH(int, records);
    const TemplateTable table = tableOf(dataLayout(), recordLines(records), QStringLiteral("P15test.dat"));
    QCOMPARE(pairCount(n), pairs);
    std::set<std::pair<int, int>> digits;
    for (int round = 0; round < 300; ++round) {
        const Deal deal = Vygeneruj(n, table);
        QCOMPARE(deal.boardSize, n);
        QVERIFY(deal.a >= 1 && deal.a <= 9 && deal.b >= 1 && deal.b <= 9);
        digits.insert({deal.a, deal.b});
        std::map<int, QList<int>> cardsOf;
        for (int k = 1; k <= MaxCards; ++k) {
            const int r = deal.CardRecords[size_t(k)];
            if (k > n * n) {
                QCOMPARE(r, NoRecord);
                continue;
            }
            if (k == centreCard(n)) {
                QCOMPARE(r, CentreRecord);
                continue;
            }
            // Every card in play holds a record of the file.
            QVERIFY2(r >= 1 && r <= records, qPrintable(QStringLiteral("card %1 holds %2").arg(k).arg(r)));
            cardsOf[r] << k;
        }
        // Each dealt record on exactly two cards, none twice.
        QCOMPARE(int(cardsOf.size()), pairs);
        QCOMPARE(int(pairsOnBoard(deal).size()), pairs);
        for (const auto& [r, cards] : cardsOf) {
            QCOMPARE(cards.size(), 2);
            // Fields 1-2 on one card, 3-4 on the other, every "A" the digit
            // a and every "B" the digit b.
            const CardFace one{withDigits(table.templateAt(r, 1), deal.a, deal.b),
                               withDigits(table.templateAt(r, 2), deal.a, deal.b)};
            const CardFace other{withDigits(table.templateAt(r, 3), deal.a, deal.b),
                                 withDigits(table.templateAt(r, 4), deal.a, deal.b)};
            const CardFace& f1 = deal.faces[size_t(cards[0])];
            const CardFace& f2 = deal.faces[size_t(cards[1])];
            QVERIFY((f1 == one && f2 == other) || (f1 == other && f2 == one));
            for (const CardFace& f : {f1, f2}) {
                QVERIFY(!f.top.contains(QLatin1Char('A')) && !f.top.contains(QLatin1Char('B')));
                QVERIFY(!f.bottom.contains(QLatin1Char('A')) && !f.bottom.contains(QLatin1Char('B')));
            }
            QVERIFY(one.bottom == QString::number(deal.b));
        }
    }
    // The digits are drawn for every deal.
    QVERIFY(digits.size() > 40);
}

void Exercise15Test::cardsPickedUniformly()
{
    // Four records on 3 x 3: every two of the eight cards in play are a pair
    // equally often.
    const TemplateTable table = tableOf(dataLayout(), recordLines(4), QStringLiteral("P15test.dat"));
    std::map<std::pair<int, int>, int> together;
    const int deals = 7000;
    for (int round = 0; round < deals; ++round) {
        const Deal deal = Vygeneruj(3, table);
        for (int k = 1; k <= 9; ++k) {
            for (int l = k + 1; l <= 9; ++l) {
                if (deal.CardRecords[size_t(k)] == deal.CardRecords[size_t(l)] && k != 5)
                    ++together[{k, l}];
            }
        }
    }
    QCOMPARE(int(together.size()), 28);
    const double expected = deals * 4.0 / 28;
    for (const auto& [cards, count] : together) {
        QVERIFY2(std::abs(count - expected) < expected * 0.15,
                 qPrintable(QStringLiteral("cards %1 and %2: %3 times, %4 expected")
                                .arg(cards.first).arg(cards.second).arg(count).arg(expected)));
    }
}

void Exercise15Test::tooFewRecords_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("deals");
    QTest::newRow("17 records on 6 x 6") << 6 << recordLines(17) << false;
    QTest::newRow("18 records on 6 x 6") << 6 << recordLines(18) << true;
    QTest::newRow("3 records on 3 x 3") << 3 << recordLines(3) << false;
    QTest::newRow("4 records on 3 x 3") << 3 << recordLines(4) << true;
    QTest::newRow("11 records on 5 x 5") << 5 << recordLines(11) << false;
    // Five records, but every one gives the same cards.
    QTest::newRow("five alike on 3 x 3") << 3 << QStringList(5, QStringLiteral("A+B:=#B+A:=")) << false;
}

void Exercise15Test::tooFewRecords()
{
    QFETCH(int, n);
    QFETCH(QStringList, lines);
    QFETCH(bool, deals);
    const TemplateTable table = tableOf(dataLayout(), lines, QStringLiteral("P15test.dat"));
    for (int round = 0; round < 50; ++round) {
        try {
            Vygeneruj(n, table);
            QVERIFY(deals);
        } catch (const FileError& e) {
            QVERIFY2(!deals, qPrintable(e.message()));
            // The data file's error, naming the file.
            QVERIFY(e.message().contains(QStringLiteral("P15test.dat")));
        }
    }
}

void Exercise15Test::equalFacesNeverShareABoard()
{
    // "AB" and "BA" read alike whenever a = b: never both on one board, so a
    // pair that looks right is right.
    QStringList lines = recordLines(7);
    lines << QStringLiteral("AB:+1#1+:AB") << QStringLiteral("BA:+1#1+:BA");
    const TemplateTable table = tableOf(dataLayout(), lines, QStringLiteral("P15test.dat"));
    int equalDigits = 0;
    for (int round = 0; round < 2000; ++round) {
        const Deal deal = Vygeneruj(4, table);
        equalDigits += deal.a == deal.b;
        for (int k = 1; k <= 16; ++k) {
            for (int l = k + 1; l <= 16; ++l) {
                if (deal.CardRecords[size_t(k)] != deal.CardRecords[size_t(l)])
                    QVERIFY(!(deal.faces[size_t(k)] == deal.faces[size_t(l)]));
            }
        }
    }
    QVERIFY(equalDigits > 100);
}

void Exercise15Test::turning_data()
{
    // On the fixed 3 x 3 board (pairs 1-2, 3-4, 6-7, 8-9, centre 5): "pK"
    // presses card K, "f" ends the attempt shown, "n" lays the same board
    // anew, "e" begins the end of the session. What happened: F first card,
    // S second card (an attempt), I ignored; + attempt finished, - nothing
    // to finish.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("happened");
    QTest::addColumn<QString>("states");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("one card") << "p1" << "F" << "udddcdddd" << 0 << false;
    QTest::newRow("a pair shown") << "p1 p2" << "FS" << "uuddcdddd" << 1 << false;
    QTest::newRow("a pair removed") << "p1 p2 f" << "FS+" << "rrddcdddd" << 1 << false;
    QTest::newRow("a miss turned back") << "p1 p3 f" << "FS+" << "ddddcdddd" << 1 << false;
    QTest::newRow("same card twice") << "p1 p1 f" << "FS+" << "ddddcdddd" << 1 << false;
    QTest::newRow("centre ignored") << "p5 p1 p5" << "IFI" << "udddcdddd" << 0 << false;
    QTest::newRow("removed cards ignored") << "p1 p2 f p1 p2 p3 p1 p4 f" << "FS+IIFIS+" << "rrrrcdddd" << 2 << false;
    QTest::newRow("presses during the pause") << "p1 p3 p4 p1 f" << "FSII+" << "ddddcdddd" << 1 << false;
    QTest::newRow("a face-up card as another attempt") << "p1 p3 p1 f p3" << "FSI+F" << "ddudcdddd" << 1 << false;
    QTest::newRow("new board drops the attempt") << "p1 p2 n f p1" << "FS-F" << "udddcdddd" << 1 << false;
    QTest::newRow("board cleared") << "p1 p2 f p4 p3 f p6 p7 f p9 p8 f" << "FS+FS+FS+FS+" << "rrrrcrrrr" << 4 << true;
    QTest::newRow("attempts count misses") << "p1 p3 f p1 p1 f p1 p2 f p3 p4 f p6 p7 f p8 p9 f"
                                           << "FS+FS+FS+FS+FS+FS+" << "rrrrcrrrr" << 6 << true;
    QTest::newRow("nothing after the end") << "p1 p2 f e p3 p4 f n" << "FS+II-" << "rrddcdddd" << 1 << false;
}

void Exercise15Test::turning()
{
    QFETCH(QString, script);
    QFETCH(QString, happened);
    QFETCH(QString, states);
    QFETCH(int, attempts);
    QFETCH(bool, cleared);
    Game game;
    game.newBoard(fixedDeal());
    QString log;
    int shownSerial = 0;
    for (const QString& step : script.split(QLatin1Char(' '))) {
        if (step.startsWith(QLatin1Char('p'))) {
            const Game::Turn turn = game.press(step.mid(1).toInt());
            log += turn == Game::Turn::First ? QLatin1Char('F') : turn == Game::Turn::Second ? QLatin1Char('S') : QLatin1Char('I');
            if (turn == Game::Turn::Second) {
                shownSerial = game.pending()->serial;
                QCOMPARE(game.TurnCount(), 0);
                QCOMPARE(game.pending()->pair,
                         game.FirstCard() != game.SecondCard() &&
                             fixedDeal().CardRecords[size_t(game.FirstCard())] ==
                                 fixedDeal().CardRecords[size_t(game.SecondCard())]);
            }
            if (turn == Game::Turn::First)
                QCOMPARE(game.TurnCount(), 1);
        } else if (step == QLatin1String("f")) {
            log += game.finishAttempt(shownSerial) ? QLatin1Char('+') : QLatin1Char('-');
        } else if (step == QLatin1String("n")) {
            game.newBoard(fixedDeal());
        } else if (step == QLatin1String("e")) {
            game.endSession();
        }
    }
    QCOMPARE(log, happened);
    QCOMPARE(statesOf(game), states);
    QCOMPARE(game.AttemptCount(), attempts);
    QCOMPARE(game.boardCleared(), cleared);
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(game.OutOfPlay(k), states.at(k - 1) == QLatin1Char('r') || states.at(k - 1) == QLatin1Char('c'));
}

void Exercise15Test::shippedFilesDealEveryBoard_data()
{
    QTest::addColumn<int>("range");
    for (int range = 3; range <= 6; ++range)
        QTest::addRow("%s", qPrintable(info().range(range)->dataFile)) << range;
}

void Exercise15Test::shippedFilesDealEveryBoard()
{
    // 1000 deals of 6 x 6 on each card file of the data pack, every one a
    // full board, none of them failing or hanging.
    QFETCH(int, range);
    const QString file = info().range(range)->dataFile;
    const QStringList lines = datapack::templateLines(file);
    if (lines.isEmpty())
        QSKIP("the data pack has no card file for this range");
    const TemplateTable table = tableOf(dataLayout(), lines, QStringLiteral("P15test.dat"));
    QVERIFY(table.TemplateCount() >= pairCount(MaxBoardSize));
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < 1000; ++round) {
        const Deal deal = Vygeneruj(MaxBoardSize, table);
        for (int k = 1; k <= MaxCards; ++k)
            QVERIFY(deal.CardRecords[size_t(k)] != NoRecord);
    }
    qInfo("%s: 1000 deals of 6 x 6 in %lld ms", qPrintable(file), timer.elapsed());
}

QTEST_GUILESS_MAIN(Exercise15Test)
#include "tst_exercise15.moc"
