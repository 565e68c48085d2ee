// The memory game on its real screen, from the main menu through the setup
// screen (offscreen, fake clock): the board per size, faces, the attempt's
// pause with its mark, a whole game to the second results table and the
// session log, the end running once, new boards, and data files that cannot
// give a board.
#include "TestSupport.h"
#include "ScreenFixtures.h"
#include "exercises/ex15/Main15.h"
#include "base/Signs.h"
#include "menus/SessionSettings.h"
#include "menus/SetupForm.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "results/SessionLog.h"
#include "results/TableForms.h"
#include "common/Application.h"
#include "common/Shared.h"

#include <QFile>
#include <QPointer>
#include <QtTest>
#include <memory>

using namespace numlab;
using namespace numlab::test;
using ex15::CardState;
using ex15::TMainForm15;

namespace {

// Picture paths in the program's backslash form, compared with what a card or the mark shows: Back
// on a face-down card, Removed on a card of a found pair, and Ok or Ko on the mark during the
// pause after a pair or a miss.
const QString Back = QStringLiteral("\\Bitmap\\Mat\\pexeso.bmp");
const QString Removed = QStringLiteral("\\Bitmap\\Mat\\pexesoz.bmp");
const QString Ok = QStringLiteral("\\Bitmap\\Mat\\ok.bmp");
const QString Ko = QStringLiteral("\\Bitmap\\Mat\\ko.bmp");
// Data-file suffixes indexed by range minus 3, so ranges 3 to 6 map to the four entries; the same
// words name each range's results table.
const char* const RangeWords[] = {"pres", "des", "zap", "zl"};

QString dataFile(int range)
{
    // Builds the data path in the program's own form, for example range 4 gives DataDir +
    // "\Data\P15des.dat"; only ranges 3 to 6 index into RangeWords.
    return DataDir + QStringLiteral("\\Data\\P15%1.dat").arg(QLatin1String(RangeWords[range - 3]));
}

QByteArray logBytes()
{
    // Reads the log as raw bytes so tests compare it exactly, CR LF endings and cp1250 encoding
    // included.
    return readBytes(nativePath(ResultsDir + QStringLiteral("\\Vysledky.dat")));
}

// count records in the pair format, CRLF, cp1250.
QByteArray fixtureRecords(int count)
{
    QStringList lines;
    // Each record holds problem fields and result fields split by "#", each side split by ":",
    // with A and B left for the deal to fill; the running number makes every record differ, so
    // count 3 gives three distinct lines.
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("A^2+%1:B#%1+A^2:=B").arg(i);
    // The join puts CR LF between records, and the one appended ends the last line too, so the
    // file ends in CR LF.
    return toCp1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}


} // namespace

// Drives exercise 15 through the real stage with the environment's fake clock, sound and message
// boxes; init starts and cleanup ends an environment test around each slot, and each slot opens
// its own screen.
class Main15Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void setupOffersBoardsAndNoPrint();
    void board_data();
    void board();
    void printModeStillPlays();
    void aTextTakesAPressLikeItsCard_data();
    void aTextTakesAPressLikeItsCard();
    void attemptPause_data();
    void attemptPause();
    void wholeGame();
    void newBoardAfterAFinishedGame();
    void clearedBoardStaysWhole_data();
    void clearedBoardStaysWhole();
    void newBoardDuringThePause();
    void newBoardDuringTheContinueAnimation();
    void tooFewRecordsOnTheBoard();
    void cardsShowTheScreensTimesDot();

private:
    // Opens exercise 15 through setup for a range from 3 to 6 and a board side; openExercise is
    // given the side minus 2, so side 3 is choice 1 and side 6 choice 4; null when no TMainForm15
    // results.
    TMainForm15* open(int range, int board, const QString& name = QStringLiteral("Eva"));
    // Presses a mouse button at the control's centre (or at a point of it)
    // through the window, as a pupil does.
    void pressAt(QWidget* control, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint());
    // Presses card k, from 1 to n*n, through the window, so the press passes the same hit testing
    // a pupil's mouse does.
    void pressCard(TMainForm15* form, int k) { pressAt(form->card(k)); }
    // Clears the board pair by pair.
    void clearBoard(TMainForm15* form);

    // The installed program, its stage and the fakes, shared by every slot.
    ScreenTestEnvironment m_env;
};

void Main15Test::initTestCase()
{
    // A failed QVERIFY in initTestCase stops the whole run, since every slot needs the
    // installation.
    QVERIFY(m_env.install());
    // Card data of our own where the pack has none.
    Installation& install = m_env.installation();
    // Writes 24 fixture records only where a file is missing, so existing data is kept; 24 is
    // above the 18 a 6 x 6 board needs, as tooFewRecordsOnTheBoard shows.
    for (const char* word : RangeWords) {
        const QString file = install.dataDir() + QStringLiteral("/Data/P15%1.dat").arg(QLatin1String(word));
        if (!QFile::exists(file))
            install.writeFile(file, fixtureRecords(24));
    }
}

void Main15Test::init()
{
    m_env.startTest(20150314);
}

void Main15Test::cleanup()
{
    // The hook is cleared before ending, so a lambda capturing a finished slot's locals cannot run
    // in the next one.
    m_env.fakes().clock.duringWait = nullptr;
    m_env.endTest();
}

TMainForm15* Main15Test::open(int range, int board, const QString& name)
{
    // qobject_cast gives null when the opened screen is not a TMainForm15, as when a data file
    // cannot give a board.
    return qobject_cast<TMainForm15*>(openExercise(m_env.program(), 15, range, board - 2, name));
}

void Main15Test::pressAt(QWidget* control, Qt::MouseButton button, QPoint at)
{
    QWindow* window = m_env.program().stage.windowHandle();
    QVERIFY(window);
    // A null point, which is also QPoint(0, 0), means the centre; the point is then mapped into
    // stage coordinates, so whatever widget lies on top there receives the click.
    const QPoint local = at.isNull() ? control->rect().center() : at;
    QTest::mouseClick(window, button, {}, control->mapTo(&m_env.program().stage, local));
}

void Main15Test::clearBoard(TMainForm15* form)
{
    // Presses both cards of every pair from the deal, so a board clears with one attempt per pair
    // and no misses, as the attempt counts in later slots rely on.
    for (const auto& [k, l] : ex15::pairsOnBoard(form->game().deal())) {
        pressCard(form, k);
        pressCard(form, l);
    }
}

void Main15Test::setupOffersBoardsAndNoPrint()
{
    // Board choice 2 is stored as ProblemCount 4, the side of the board, matching open's side
    // minus 2.
    QVERIFY(chooseOnSetup(15, 6, 2, QStringLiteral("Eva")));
    QCOMPARE(session().ProblemCount, 4);
    // Whatever is chosen, printing is never offered, and its button does
    // nothing.
    QVERIFY(!SetupForm->ITiskni->isEnabled());
    QVERIFY(shows(SetupForm->ITiskni, QStringLiteral("\\Bitmap\\Setup\\tiskni1.bmp")));
    // Calling the handler directly passes over the disabled state, showing the handler itself
    // neither leaves setup nor creates a game screen.
    SetupForm->ITiskniClick();
    QCOMPARE(m_env.program().stage.topScreen(), SetupForm);
    QVERIFY(m_env.program().stage.findChildren<TMainForm15*>().isEmpty());
    QVERIFY(SetupForm->IPokracuj->isEnabled());
}

void Main15Test::board_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("subtitle");
    // Each row pairs a range with a board of the same side and the subtitle picture expected for
    // that range.
    QTest::newRow("3 x 3, over 100") << 3 << 3 << "tt_pres";
    QTest::newRow("4 x 4, decimals") << 4 << 4 << "tt_dla";
    QTest::newRow("5 x 5, negatives") << 5 << 5 << "tt_zla";
    QTest::newRow("6 x 6, fractions") << 6 << 6 << "tt_zky";
}

void Main15Test::board()
{
    QFETCH(int, range);
    QFETCH(int, n);
    QFETCH(QString, subtitle);
    QPointer<TMainForm15> form = open(range, n);
    QVERIFY(form);
    QCOMPARE(m_env.program().stage.topScreen(), form.data());
    QCOMPARE(form->ExerciseTitle, QStringLiteral("Pexeso"));
    QCOMPARE(form->RangeTitle, QStringLiteral("%1 x %1").arg(n));
    QCOMPARE(form->BoardSize(), n);
    QVERIFY(form->TemplateCount() >= ex15::pairCount(n));
    // The game has no checking button, so IKontr stays null.
    QVERIFY(form->IKontr == nullptr);
    QVERIFY(shows(form->T, QStringLiteral("\\Bitmap\\Mat\\t_15.bmp")));
    QVERIFY(shows(form->TT, QStringLiteral("\\Bitmap\\Mat\\%1.bmp").arg(subtitle)));
    // Opening the game points the second results table at the range's .res file.
    QCOMPARE(Tabulka2Form->TableFileName,
             ResultsDir + QStringLiteral("\\P15%1.res").arg(QLatin1String(RangeWords[range - 3])));
    QVERIFY(!form->IPokracuj->isEnabled());
    QVERIFY(shows(form->IPokracuj, QStringLiteral("\\Bitmap\\Setup\\pokrac1.bmp")));
    // No piece of the continue button shows beside the board in play.
    QVERIFY(!form->IPokracuj->isVisibleTo(form));

    QCOMPARE(form->Panel1->geometry(), QRect(112, 83, 450, 392));
    QCOMPARE(form->Priklad1->geometry(), QRect(0, 0, 450, 392));
    QVERIFY(shows(form->Priklad1, QStringLiteral("\\Bitmap\\Mat\\Blue.bmp")));
    QCOMPARE(form->MarkImage->parentWidget(), form->Panel1);
    QCOMPARE(form->MarkImage->geometry(), QRect(400, 10, 32, 32));
    QVERIFY(form->MarkImage->isTransparent());
    QVERIFY(!form->MarkImage->isEnabled());
    QVERIFY(form->MarkImage->picture().isNull());

    const int centre = ex15::centreCard(n);
    // Walks every slot up to MaxCards: slots past n*n have neither card nor label, and the centre
    // card is hidden, out of play and holds CentreRecord.
    for (int k = 1; k <= ex15::MaxCards; ++k) {
        ex15::TMujPexesoImage* card = form->card(k);
        if (k > n * n) {
            QVERIFY(!card && !form->topLabel(k));
            continue;
        }
        QVERIFY(card);
        QCOMPARE(card->parentWidget(), form->Panel1);
        QCOMPARE(card->tag(), k);
        QCOMPARE(card->geometry(), ex15::cardRect(k, n));
        QCOMPARE(form->topLabel(k)->geometry(), ex15::topLabelRect(k, n));
        QCOMPARE(form->bottomLabel(k)->geometry(), ex15::bottomLabelRect(k, n));
        // Face down: the back, and no text drawn at all.
        QVERIFY(!form->topLabel(k)->isVisibleTo(form) && !form->bottomLabel(k)->isVisibleTo(form));
        if (k == centre) {
            QVERIFY(!card->isVisibleTo(form));
            QVERIFY(card->OutOfPlay());
            QCOMPARE(form->game().deal().CardRecords[size_t(k)], ex15::CentreRecord);
        } else {
            QVERIFY(card->isVisibleTo(form));
            QVERIFY(!card->OutOfPlay());
            QVERIFY(shows(card, Back));
            // The texts are already set while the card is face down; they are only hidden, not
            // empty.
            QVERIFY(!form->topLabel(k)->text().isEmpty() && !form->bottomLabel(k)->text().isEmpty());
        }
    }
    // The texts use the 15-pixel face, red.
    const ex15::TMujPexesoImage* first = form->card(1);
    QCOMPARE(form->topLabel(1)->style().pixelSize, 15);
    QCOMPARE(form->topLabel(1)->style().colour, QColor(255, 0, 0));
    QVERIFY(form->topLabel(1)->style().superSub);
    // The top label lies within card 1's rectangle, so the texts sit on their card.
    QVERIFY(first->geometry().contains(form->topLabel(1)->geometry()));

    // The table button shows the second results table over the game.
    m_env.fakes().sound.played.clear();
    QTest::mouseClick(form->ITabulka, Qt::LeftButton);
    QCOMPARE(m_env.program().stage.topScreen(), Tabulka2Form);
    QCOMPARE(m_env.fakes().sound.played.size(), 1);
    QVERIFY(m_env.fakes().sound.played.at(0).endsWith(QStringLiteral("Click.wav")));
    // The table's back button is found by object name and returns to the game.
    QTest::mouseClick(Tabulka2Form->findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    QCOMPARE(m_env.program().stage.topScreen(), form.data());
}

void Main15Test::printModeStillPlays()
{
    // The game has no worksheet: whatever PrintMode says, no library is
    // loaded and the board is laid.
    session().ExerciseNumber = 15;
    session().NumberRange = 3;
    session().ProblemCount = 4;
    session().PupilName = QStringLiteral("Eva");
    session().PrintMode = true;
    QPointer<TMainForm15> form = static_cast<TMainForm15*>(createExerciseScreen<TMainForm15>());
    session().PrintMode = false;
    QVERIFY(form);
    QVERIFY(!form->isClosing());
    // ProblemCount 4 gives a 4 x 4 board, so card 16 exists and lies face down.
    QCOMPARE(form->card(16)->state(), CardState::Down);
    // The slot deletes the screen itself; deleting through a null QPointer does nothing.
    delete form.data();
}

void Main15Test::aTextTakesAPressLikeItsCard_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("button");
    // Text 0 is the card itself, 1 its top label and 2 its bottom label; the right button must
    // turn a card just as the left does.
    QTest::newRow("card, left button") << 0 << int(Qt::LeftButton);
    QTest::newRow("top text") << 1 << int(Qt::LeftButton);
    QTest::newRow("bottom text") << 2 << int(Qt::LeftButton);
    QTest::newRow("card, right button") << 0 << int(Qt::RightButton);
    QTest::newRow("bottom text, right button") << 2 << int(Qt::RightButton);
}

void Main15Test::aTextTakesAPressLikeItsCard()
{
    QFETCH(int, text);
    QFETCH(int, button);
    QPointer<TMainForm15> form = open(4, 4);
    QVERIFY(form);
    // Where the text lies on card 6 (hidden while face down).
    ex15::TMujPexesoImage* card = form->card(6);
    // Moves a label's rectangle into the card's coordinates, so the press lands where the hidden
    // text will lie; pressAt maps it back out through the card.
    const QRect place = text == 0 ? card->rect()
                        : text == 1 ? form->topLabel(6)->geometry().translated(-card->pos())
                                    : form->bottomLabel(6)->geometry().translated(-card->pos());
    pressAt(card, Qt::MouseButton(button), place.center());
    QCOMPARE(card->state(), CardState::Up);
    QCOMPARE(form->game().FirstCard(), 6);
    QVERIFY(form->topLabel(6)->isVisibleTo(form) && form->bottomLabel(6)->isVisibleTo(form));
    // Face up, a press on a text lands on its card: the same card twice.
    m_env.fakes().clock.ticks = 0;
    if (text == 0)
        pressAt(card, Qt::MouseButton(button));
    else
        pressAt(text == 1 ? static_cast<QWidget*>(form->topLabel(6)) : form->bottomLabel(6), Qt::MouseButton(button));
    // A second press on the same card, on it or on its now visible label, ends the attempt as a
    // miss: counted once, paused at least AttemptPauseMilliseconds, then turned down.
    QCOMPARE(form->AttemptCount(), 1);
    QVERIFY(m_env.fakes().clock.ticks >= ex15::AttemptPauseMilliseconds);
    QCOMPARE(card->state(), CardState::Down);
    QVERIFY(!form->topLabel(6)->isVisibleTo(form));
}

void Main15Test::attemptPause_data()
{
    QTest::addColumn<bool>("pair");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("pair") << true << false;
    QTest::newRow("miss") << false << false;
    QTest::newRow("double click on one card") << false << true;
}

void Main15Test::attemptPause()
{
    QFETCH(bool, pair);
    QFETCH(bool, doubleClick);
    QPointer<TMainForm15> form = open(5, 4);
    QVERIFY(form);
    // Takes the first pair; for a miss the second card is the lowest index that is neither card of
    // the pair, so pair (1, 2) gives 3 and pair (2, 7) gives 1.
    const auto [first, partner] = ex15::pairsOnBoard(form->game().deal()).at(0);
    int second = partner;
    if (!pair) {
        second = 1;
        while (second == first || second == partner)
            ++second;
    }
    // A double click sends both presses to the first card, so the attempt pairs a card with itself
    // and counts as a miss.
    if (doubleClick)
        second = first;

    // What shows during the pause, once.
    bool seen = false;
    bool markShown = false;
    bool boardEnabled = true;
    bool backEnabled = true;
    bool newEnabled = false;
    bool bothUp = false;
    int redPixels = 0;
    // The fake clock calls duringWait while the game waits, so the lambda inspects the screen
    // mid-pause; the null check covers a screen already deleted.
    m_env.fakes().clock.duringWait = [&] {
        if (seen || !form)
            return;
        seen = true;
        markShown = shows(form->MarkImage, pair ? Ok : Ko);
        boardEnabled = form->Panel1->isEnabled();
        backEnabled = form->IZpet->isEnabled();
        newEnabled = form->INove->isEnabled();
        bothUp = form->card(first)->state() == CardState::Up && form->card(second)->state() == CardState::Up &&
                 form->topLabel(second)->isVisibleTo(form);
        // The texts of the turned cards stay red on the waiting board.
        const QImage face = form->grab(form->card(second)->geometry().translated(form->Panel1->pos())).toImage();
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                const QColor c = face.pixelColor(x, y);
                redPixels += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        }
        // A press on a third card is ignored.
        QTest::mouseClick(form->card(pair ? 4 : partner), Qt::LeftButton);
        form->cardPressed(pair ? 4 : partner);
    };
    m_env.fakes().clock.ticks = 0;
    if (doubleClick) {
        QTest::mouseDClick(m_env.program().stage.windowHandle(), Qt::LeftButton, {},
                           form->card(first)->mapTo(&m_env.program().stage, form->card(first)->rect().center()));
    } else {
        pressCard(form, first);
        pressCard(form, second);
    }
    // The hook is removed before the checks so no later press is intercepted.
    m_env.fakes().clock.duringWait = nullptr;
    QVERIFY(seen);
    QVERIFY(markShown);
    QVERIFY(!boardEnabled);
    QVERIFY(!backEnabled);
    QVERIFY(newEnabled);
    QVERIFY(bothUp);
    QVERIFY2(redPixels > 10, qPrintable(QString::number(redPixels)));
    QVERIFY(m_env.fakes().clock.ticks >= ex15::AttemptPauseMilliseconds);
    QCOMPARE(form->AttemptCount(), 1);
    // After the pause: the mark gone, the board and back usable again.
    QVERIFY(form->MarkImage->picture().isNull());
    QVERIFY(form->Panel1->isEnabled());
    QVERIFY(form->IZpet->isEnabled());
    for (int k : {first, second}) {
        QCOMPARE(form->card(k)->state(), pair ? CardState::Removed : CardState::Down);
        QVERIFY(shows(form->card(k), pair ? Removed : Back));
        QVERIFY(!form->topLabel(k)->isVisibleTo(form) && !form->bottomLabel(k)->isVisibleTo(form));
        QCOMPARE(form->card(k)->OutOfPlay(), pair);
    }
    // The card pressed in the pause stays down; it counts as removed only when it is itself the
    // found partner.
    QCOMPARE(form->card(pair ? 4 : partner)->state(), pair && partner == 4 ? CardState::Removed : CardState::Down);
    if (pair) {
        // A removed card ignores presses.
        pressCard(form, first);
        QCOMPARE(form->card(first)->state(), CardState::Removed);
        QCOMPARE(form->game().TurnCount(), 0);
    }
}

void Main15Test::wholeGame()
{
    // The table is read before the game so exactly one new row can be checked, whatever earlier
    // runs left there.
    const QString table = ResultsDir + QStringLiteral("\\P15zl.res");
    const QStringList rowsBefore = readTextLines(table);
    QPointer<TMainForm15> form = open(6, 4);
    QVERIFY(form);
    const QList<std::pair<int, int>> pairs = ex15::pairsOnBoard(form->game().deal());
    QCOMPARE(pairs.size(), 8);
    // One miss, one card pressed twice, then every pair.
    pressCard(form, pairs[0].first);
    pressCard(form, pairs[1].first);
    pressCard(form, pairs[2].second);
    pressCard(form, pairs[2].second);
    QCOMPARE(form->AttemptCount(), 2);
    QVERIFY(!form->IPokracuj->isEnabled());
    for (int i = 0; i < pairs.size(); ++i) {
        pressCard(form, pairs[i].first);
        pressCard(form, pairs[i].second);
        // Continue only once the last pair is gone.
        QCOMPARE(form->IPokracuj->isEnabled(), i == pairs.size() - 1);
    }
    QCOMPARE(form->AttemptCount(), 10);
    QVERIFY(form->game().boardCleared());
    QCOMPARE(form->Panel1->geometry(), QRect(112, 83, 450, 392));
    QVERIFY(form->IPokracuj->isVisibleTo(form));
    QVERIFY(form->IPokracuj->isEnabled());
    // Once the board is cleared the continue button no longer shows the picture it has while
    // unavailable.
    QVERIFY(shows(form->IPokracuj, QStringLiteral("\\Bitmap\\Setup\\pokrac1.bmp")) == false);
    // widgetAt at a point inside the button finds the button itself, so nothing covers it.
    QCOMPARE(QApplication::widgetAt(form->IPokracuj->mapToGlobal(QPoint(80, 20))), form->IPokracuj);

    // The end: the row and the log record at once, the table shown, 500 ms,
    // the screen closed. Within the pause the table is left with its back
    // button, continue is pressed again and back too: nothing more is
    // recorded and nothing breaks.
    const QByteArray expectedLog = toCp1250(
        QStringLiteral("Jméno: Eva                                   Datum: 5.3.2001     Čas:  9:05\r\n"
                       "Hra: Pexeso                                      Typ čísel: 4 x 4          \r\n"
                       "Počet pokusů:  10\r\n") +
        QString(75, QLatin1Char('=')) + QStringLiteral("\r\n"));
    // Only the first wait is inspected: it checks that the row and log were written before the
    // pause and the table shown, then tries every way of ending or playing on, none of which may
    // record again or break.
    bool recordedAtOnce = false;
    bool tableShown = false;
    int passes = 0;
    m_env.fakes().clock.duringWait = [&] {
        if (passes++ != 0)
            return;
        const QStringList rows = readTextLines(table);
        const QByteArray log = logBytes();
        // A row is name, board and attempt count separated by "|".
        recordedAtOnce = rows.size() == rowsBefore.size() + 1 && rows.contains(QStringLiteral("Eva|4 x 4|10")) &&
                         log == expectedLog;
        tableShown = m_env.program().stage.topScreen() == Tabulka2Form;
        QTest::mouseClick(Tabulka2Form->findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
        if (!form)
            return;
        form->IPokracujClick();
        QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
        form->INoveClick();
        form->cardPressed(1);
        QTest::mouseClick(form->IZpet, Qt::LeftButton);
    };
    const qint64 before = m_env.fakes().clock.ticks;
    QTest::mouseClick(form->IPokracuj, Qt::LeftButton);
    m_env.fakes().clock.duringWait = nullptr;
    QVERIFY(m_env.fakes().clock.ticks - before >= ex15::EndPauseMilliseconds);
    QVERIFY(recordedAtOnce);
    QVERIFY(tableShown);
    // Runs pending deletions so the closed screen is really gone and the QPointer reads null.
    flushDeletes();
    QVERIFY(!form);
    // The log and the single row are unchanged after the pause, so the presses made inside it
    // wrote nothing.
    QCOMPARE(logBytes(), expectedLog);
    const QStringList rows = readTextLines(table);
    QCOMPARE(rows.size(), rowsBefore.size() + 1);
    QCOMPARE(rows.count(QStringLiteral("Eva|4 x 4|10")), 1);
    QVERIFY(m_env.fakes().messages.shown.empty());
    // A normal end requests no termination, unlike a data-file error.
    QVERIFY(!NumlabApplication::instance()->terminateRequested());
}

void Main15Test::newBoardAfterAFinishedGame()
{
    QPointer<TMainForm15> form = open(3, 3);
    QVERIFY(form);
    clearBoard(form);
    // A 3 x 3 board has four pairs, so clearing it takes four attempts.
    QCOMPARE(form->AttemptCount(), 4);
    QVERIFY(form->IPokracuj->isEnabled());
    QCOMPARE(form->Panel1->height(), 392);
    const ex15::Deal old = form->game().deal();
    m_env.fakes().sound.played.clear();
    QTest::mouseClick(form->INove, Qt::LeftButton);
    QCOMPARE(int(m_env.fakes().sound.played.size()), 1);
    // Continue unavailable and out of sight, the panel whole, the count
    // kept, a fresh board of face-down cards.
    QVERIFY(!form->IPokracuj->isEnabled());
    QVERIFY(!form->IPokracuj->isVisibleTo(form));
    QVERIFY(shows(form->IPokracuj, QStringLiteral("\\Bitmap\\Setup\\pokrac1.bmp")));
    QCOMPARE(form->Panel1->geometry(), QRect(112, 83, 450, 392));
    QCOMPARE(form->AttemptCount(), 4);
    QVERIFY(!form->game().boardCleared());
    for (int k = 1; k <= 9; ++k) {
        // On 3 x 3 the centre is card 5, hidden in the Centre state; every other card lies face
        // down.
        QCOMPARE(form->card(k)->state(), k == 5 ? CardState::Centre : CardState::Down);
        QCOMPARE(form->card(k)->isVisibleTo(form), k != 5);
    }
    // A difference in the records or in either deal digit a or b counts as a new deal.
    QVERIFY(old.CardRecords != form->game().deal().CardRecords || old.a != form->game().deal().a ||
            old.b != form->game().deal().b);
    // The new game counts on.
    clearBoard(form);
    // The count carries over: 4 from the first board plus 4 gives 8.
    QCOMPARE(form->AttemptCount(), 8);
    QVERIFY(form->IPokracuj->isEnabled());
}

void Main15Test::clearedBoardStaysWhole_data()
{
    QTest::addColumn<int>("n");
    // One row for each side from 3 to 6, all on range 3.
    for (int n = 3; n <= 6; ++n)
        QTest::addRow("%d x %d", n, n) << n;
}

void Main15Test::clearedBoardStaysWhole()
{
    // Once cleared, every card of the board is still in sight, to its
    // bottom edge, and the continue button covers none of them.
    QFETCH(int, n);
    QPointer<TMainForm15> form = open(3, n);
    QVERIFY(form);
    clearBoard(form);
    QVERIFY(form->IPokracuj->isEnabled());
    const QRect button = form->IPokracuj->geometry();
    for (int k = 1; k <= n * n; ++k) {
        if (k == ex15::centreCard(n))
            continue;
        ex15::TMujPexesoImage* card = form->card(k);
        // Moves the card's panel rectangle into the form's coordinates to compare it with the
        // button.
        const QRect onScreen = card->geometry().translated(form->Panel1->pos());
        QVERIFY2(!onScreen.intersects(button), qPrintable(QString::number(k)));
        // Probes 3 pixels in from two opposite corners, so a card cut short at its bottom edge or
        // covered there fails.
        for (const QPoint at : {onScreen.topLeft() + QPoint(3, 3), onScreen.bottomRight() - QPoint(3, 3)})
            QVERIFY2(QApplication::widgetAt(form->mapToGlobal(at)) == card, qPrintable(QString::number(k)));
    }
    QCOMPARE(QApplication::widgetAt(form->IPokracuj->mapToGlobal(QPoint(80, 20))), form->IPokracuj);
}

void Main15Test::newBoardDuringThePause()
{
    QPointer<TMainForm15> form = open(4, 3);
    QVERIFY(form);
    const auto [first, second] = ex15::pairsOnBoard(form->game().deal()).at(0);
    bool once = false;
    // Presses New once, during the pause after the first pair.
    m_env.fakes().clock.duringWait = [&] {
        if (once || !form)
            return;
        once = true;
        QTest::mouseClick(form->INove, Qt::LeftButton);
    };
    pressCard(form, first);
    pressCard(form, second);
    m_env.fakes().clock.duringWait = nullptr;
    QVERIFY(once);
    // The attempt counted, then dropped: the new board is left alone.
    QCOMPARE(form->AttemptCount(), 1);
    QVERIFY(form->MarkImage->picture().isNull());
    QVERIFY(form->Panel1->isEnabled());
    QVERIFY(form->IZpet->isEnabled());
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(form->card(k)->state(), k == 5 ? CardState::Centre : CardState::Down);
    // And it plays on.
    clearBoard(form);
    // One interrupted attempt plus four for the new board gives 5.
    QCOMPARE(form->AttemptCount(), 5);
    QVERIFY(form->IPokracuj->isEnabled());
}

void Main15Test::newBoardDuringTheContinueAnimation()
{
    QPointer<TMainForm15> form = open(3, 3);
    QVERIFY(form);
    const QList<std::pair<int, int>> pairs = ex15::pairsOnBoard(form->game().deal());
    // Clears three of the four pairs of the 3 x 3 board, leaving the last for the hooked attempt.
    for (int i = 0; i < 3; ++i) {
        pressCard(form, pairs[i].first);
        pressCard(form, pairs[i].second);
    }
    // The last pair: once its pause is over the continue button appears;
    // a new board while it does leaves it unavailable.
    bool pressedNew = false;
    // Presses New once, at the first wait in which the board already counts as cleared, that is
    // while continue appears.
    m_env.fakes().clock.duringWait = [&] {
        if (!pressedNew && form && form->game().boardCleared()) {
            pressedNew = true;
            QTest::mouseClick(form->INove, Qt::LeftButton);
        }
    };
    pressCard(form, pairs[3].first);
    pressCard(form, pairs[3].second);
    m_env.fakes().clock.duringWait = nullptr;
    QVERIFY(pressedNew);
    QVERIFY(!form->game().boardCleared());
    QVERIFY(!form->IPokracuj->isEnabled());
    QVERIFY(shows(form->IPokracuj, QStringLiteral("\\Bitmap\\Setup\\pokrac1.bmp")));
    QVERIFY(!form->IPokracuj->isVisibleTo(form));
    QCOMPARE(form->Panel1->height(), 392);
    // Continue on an unfinished board records nothing.
    const QByteArray log = logBytes();
    // The handler is called directly to pass over the disabled button; the log bytes and the top
    // screen must stay as they were.
    form->IPokracujClick();
    QCOMPARE(logBytes(), log);
    QCOMPARE(m_env.program().stage.topScreen(), form.data());
}

void Main15Test::tooFewRecordsOnTheBoard()
{
    // 17 records cannot fill 6 x 6: the data file's error when the board is
    // dealt, never a hang. 18 can.
    const QString file = nativePath(dataFile(3));
    // The file's bytes are kept so they can be restored after both openings.
    const QByteArray original = readBytes(file);
    m_env.installation().writeFile(file, fixtureRecords(17));
    // With 17 records the opening fails with a single message, the data file's error, and a
    // termination request.
    QVERIFY(!open(3, 6));
    QCOMPARE(m_env.fakes().messages.shown.size(), size_t(1));
    QCOMPARE(m_env.fakes().messages.shown[0].text, dataFileErrorText(file));
    QVERIFY(NumlabApplication::instance()->terminateRequested());
    flushDeletes();
    QVERIFY(m_env.program().stage.findChildren<TMainForm15*>().isEmpty());

    // Termination request and messages are cleared so the second opening starts clean.
    NumlabApplication::instance()->clearTerminateRequest();
    m_env.fakes().messages.shown.clear();
    m_env.installation().writeFile(file, fixtureRecords(18));
    // Setup's back handler runs before the game is opened again.
    SetupForm->IZpetClick();
    TMainForm15* form = open(3, 6);
    // Original bytes are restored before any check, so a failing QVERIFY cannot leave the
    // 18-record file for later slots.
    m_env.installation().writeFile(file, original);
    QVERIFY(form);
    QVERIFY(m_env.fakes().messages.shown.empty());
}

// The data files write "·" for times; a card shows the dot of every other
// screen, so "5 ∙ 10" looks the same on a card as in exercise 04.
void Main15Test::cardsShowTheScreensTimesDot()
{
    // U+00B7, the middle dot the data files write for times.
    const QChar middleDot(0x00B7);
    QPointer<TMainForm15> form = open(3, 6);
    QVERIFY(form);
    bool seen = false;
    // Deals up to 20 boards until a card's face holds the dot, checking on every board that no
    // label shows it and that such a card shows signs::Times instead.
    for (int board = 0; board < 20 && !seen; ++board) {
        if (board > 0)
            form->INoveClick();
        const ex15::Deal& deal = form->game().deal();
        for (int k = 1; k <= ex15::cardCount(6); ++k) {
            if (k == ex15::centreCard(6))
                continue;
            const QString shown = form->topLabel(k)->text() + form->bottomLabel(k)->text();
            QVERIFY2(!shown.contains(middleDot), qPrintable(shown));
            if ((deal.faces[size_t(k)].top + deal.faces[size_t(k)].bottom).contains(middleDot)) {
                QVERIFY2(shown.contains(signs::Times), qPrintable(shown));
                seen = true;
            }
        }
    }
    // Fails when none of the 20 boards dealt a card that multiplies.
    QVERIFY2(seen, "no card of the shipped over-100 data multiplies");
}

int main(int argc, char** argv)
{
    // The application object is created before the test object, so the screens the slots open have
    // it.
    NumlabApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numlab"));
    Main15Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main15.moc"

