// The answer box: character filter, the repair of non-numbers, alignment.
#include "TestSupport.h"
#include "controls/GRAlignEdit.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QGuiApplication>
#include <QMenu>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

// Lets TTextType serve as a QTest data column read back by QFETCH. The declaration has to sit
// outside any namespace, which is why it comes before the anonymous one.
Q_DECLARE_METATYPE(numlab::TTextType)

namespace {

// Records the beeps of refused characters for one test.
struct BeepCounter {
    // Routes every beep into this object through a lambda that captures this. The counter must
    // therefore stay alive for as long as the box under test can beep.
    BeepCounter() { setBeepFunction([this] { ++beeps; }); }
    // Puts an empty function in place of the counting lambda, so no beep after this test can call
    // into a counter that no longer exists.
    ~BeepCounter() { setBeepFunction({}); }
    // Starts at zero for each test; the typing rows compare it with the number of refused
    // characters they expect.
    int beeps = 0;
};

// Types text as key presses, letters with diacritics included.
void typeText(QWidget* w, const QString& text)
{
    // ASCII characters go through QTest::keyClick, which turns the char into a real key. Letters
    // such as 'ř' or 'ž' have no such key, so they take the hand-built path below.
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        // Key code 0 with the character only in the event's text. The box has to take the
        // character from the text, as it would for a layout key that Qt cannot name.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// The leftmost and rightmost columns holding dark ink in a grabbed widget.
QPair<int, int> inkColumns(QWidget* w)
{
    // Renders the widget off screen and converts it to RGB32, so pixel() returns plain colour
    // values whatever format the grab produced.
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int left = -1;
    int right = -1;
    // Scans column by column from the left and leaves a column at its first dark pixel. Only
    // whether a column holds ink matters, not where in the column it is.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // Gray runs from 0 to 255; below 100 counts as the dark text, while the box's light
            // background stays well above that.
            if (qGray(image.pixel(x, y)) < 100) {
                // Only the first inked column sets left. Right moves on to every later inked
                // column, so text inked from column 3 to 28 gives {3, 28}.
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    // Gives {-1, -1} when nothing is dark, for example an empty box.
    return {left, right};
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name without the suffix.
class GRAlignEditTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filter_data();
    void filter();
    void keyCharacters_data();
    void keyCharacters();
    void restoreRule_data();
    void restoreRule();
    void typing_data();
    void typing();
    void refusedCharacterBeepsMessagesAndSignals();
    void refusedCharacterQuietWithoutBeep();
    void keyPressSeesSwallowedCharacter();
    void deletingAllTextLeavesItEmpty();
    void programSetTextPutsBackPreviousText();
    void contextMenuPasteGoesThroughChangeStep();
    void refusedEditPutsBackTextBeforeIt_data();
    void refusedEditPutsBackTextBeforeIt();
    void dotIsTakenAsComma_data();
    void dotIsTakenAsComma();
    void ctrlVRefusedInNumbersBox();
    void onChangeComesAfterRepair();
    void alignmentChangesKeepText();
};

// Checks acceptsCharacter alone, one character at a time, for each combination of box type and the
// two number flags.
void GRAlignEditTest::filter_data()
{
    QTest::addColumn<TTextType>("type");
    QTest::addColumn<bool>("onlyPositive");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<QString>("characters");
    // The 15 characters are eight printable ones and seven control codes, so every accepted string
    // is 15 flags long, in the same order.
    QTest::addColumn<QString>("accepted"); // one '1' or '0' per character

    // Digits, comma, minus, letters (with Czech ones), dot, blank, then
    // backspace, Enter, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, Escape.
    const QString chars = QStringLiteral("09,-ař. ") + QChar(8) + QChar(13) + QChar(3) + QChar(22) + QChar(24) +
                          QChar(26) + QChar(27);
    // A box for any text takes all 15, and the two flags change nothing.
    QTest::newRow("all") << TTextType::All << false << true << chars << QStringLiteral("111111111111111");
    QTest::newRow("all, flags ignored") << TTextType::All << true << false << chars
                                        << QStringLiteral("111111111111111");
    // A letters box refuses only the digits '0' and '9' (the first two flags). Comma, minus, the
    // dot, the blank and even Escape pass.
    QTest::newRow("letters") << TTextType::Letters << false << true << chars << QStringLiteral("001111111111111");
    QTest::newRow("letters, flags ignored")
        << TTextType::Letters << true << false << chars << QStringLiteral("001111111111111");
    // A numbers box takes digits, comma, minus and backspace only. Here the dot is refused by the
    // filter itself, although typed dots still end as commas in dotIsTakenAsComma. Enter, Escape
    // and the Ctrl codes, Ctrl+V among them, are refused.
    QTest::newRow("numbers") << TTextType::Numbers << false << true << chars << QStringLiteral("111100001000000");
    // Only positive clears the minus flag (the fourth) and nothing else.
    QTest::newRow("numbers, only positive")
        << TTextType::Numbers << true << true << chars << QStringLiteral("111000001000000");
    // Without the separator the comma flag (the third) goes.
    QTest::newRow("numbers, no separator")
        << TTextType::Numbers << false << false << chars << QStringLiteral("110100001000000");
    // Both flags together leave digits and backspace.
    QTest::newRow("numbers, whole positive")
        << TTextType::Numbers << true << false << chars << QStringLiteral("110000001000000");
}

void GRAlignEditTest::filter()
{
    QFETCH(TTextType, type);
    QFETCH(bool, onlyPositive);
    QFETCH(bool, separator);
    QFETCH(QString, characters);
    QFETCH(QString, accepted);
    // Aggregate order is type, only positive, separator, matching the data columns.
    const EditFilter f{type, onlyPositive, separator};
    // Guards against a data row whose flag string does not match its characters, which would make
    // the index below run past the flags.
    QCOMPARE(characters.size(), accepted.size());
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const bool expected = accepted.at(i) == QLatin1Char('1');
        // The failure message gives the character's code, because most of the tested characters
        // are control codes that do not print.
        QVERIFY2(acceptsCharacter(f, characters.at(i)) == expected,
                 qPrintable(QStringLiteral("character code %1").arg(characters.at(i).unicode())));
    }
}

// keyCharacter turns a key, its modifiers and its text into the one character the box handles, or
// into nothing.
void GRAlignEditTest::keyCharacters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("character"); // -1: no character

    QTest::newRow("digit") << int(Qt::Key_7) << 0 << QStringLiteral("7") << int('7');
    QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << QStringLiteral("7") << int('7');
    QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << QStringLiteral(",") << int(',');
    // The key code is the capital letter's, while the text holds the small š. The expected 0x161
    // is the text's character, so the text decides.
    QTest::newRow("czech letter") << 0x160 << 0 << QStringLiteral("š") << 0x161;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << QStringLiteral("\b") << 8;
    // Ctrl+Backspace has no text yet still yields 127, unlike plain Delete below, whose text is
    // 0x7f but yields nothing.
    QTest::newRow("ctrl+backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << QString() << 127;
    QTest::newRow("enter") << int(Qt::Key_Return) << 0 << QStringLiteral("\r") << 13;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringLiteral("\r") << 13;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << QStringLiteral("\x1b") << 27;
    // With Ctrl the result is the control code (3 for C), not the "c" in the text.
    QTest::newRow("ctrl+c") << int(Qt::Key_C) << int(Qt::ControlModifier) << QStringLiteral("c") << 3;
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier) << QStringLiteral("\x16") << 22;
    // Ctrl+X and Ctrl+Z give their codes 24 and 26 even with empty text.
    QTest::newRow("ctrl+x") << int(Qt::Key_X) << int(Qt::ControlModifier) << QString() << 24;
    QTest::newRow("ctrl+z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << QString() << 26;
    // Ctrl together with Alt (AltGr) keeps the printed '@' and gives no control code.
    QTest::newRow("altgr character") << int(Qt::Key_At) << int(Qt::ControlModifier | Qt::AltModifier)
                                     << QStringLiteral("@") << int('@');
    QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << QStringLiteral("\x7f") << -1;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << QString() << -1;
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << QString() << -1;
    // Tab carries text but still yields nothing, so focus keys never reach the filter as
    // characters.
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << QStringLiteral("\t") << -1;
    QTest::newRow("shift+insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << QString() << -1;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << QString() << -1;
}

void GRAlignEditTest::keyCharacters()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, character);
    const std::optional<QChar> c = keyCharacter(key, Qt::KeyboardModifiers(modifiers), text);
    // A row with -1 expects an empty optional; any other row expects exactly that code.
    if (character < 0) {
        QVERIFY(!c.has_value());
    } else {
        QVERIFY(c.has_value());
        QCOMPARE(int(c->unicode()), character);
    }
}

// restoredText returns a value only when the new text must be replaced. value_or(text) in the test
// means that "no value" leaves the text as typed.
void GRAlignEditTest::restoreRule_data()
{
    QTest::addColumn<TTextType>("type");
    QTest::addColumn<bool>("onlyPositive");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("result"); // the text the box ends with

    const TTextType N = TTextType::Numbers;
    // A lone minus stays as the start of a negative number, while a lone comma goes back to the
    // empty previous text.
    QTest::newRow("minus alone kept") << N << false << QStringLiteral("-") << QString() << QStringLiteral("-");
    QTest::newRow("comma alone undone") << N << false << QStringLiteral(",") << QString() << QString();
    // A minus may only lead, so "5-" falls back to "5" while "-5" stays.
    QTest::newRow("minus after digit undone")
        << N << false << QStringLiteral("5-") << QStringLiteral("5") << QStringLiteral("5");
    QTest::newRow("minus before digit kept")
        << N << false << QStringLiteral("-5") << QStringLiteral("5") << QStringLiteral("-5");
    QTest::newRow("second comma undone")
        << N << false << QStringLiteral("1,2,") << QStringLiteral("1,2") << QStringLiteral("1,2");
    // A comma at either end is kept as a number still being typed. A second comma, or a comma
    // straight after the minus, is undone.
    QTest::newRow("comma at the end kept")
        << N << false << QStringLiteral("12,") << QStringLiteral("12") << QStringLiteral("12,");
    QTest::newRow("comma at the start kept")
        << N << false << QStringLiteral(",5") << QStringLiteral(",") << QStringLiteral(",5");
    QTest::newRow("minus comma undone") << N << false << QStringLiteral("-,") << QStringLiteral("-")
                                        << QStringLiteral("-");
    // Empty text is always kept, whatever came before it.
    QTest::newRow("empty kept") << N << false << QString() << QStringLiteral("5") << QString();
    QTest::newRow("blanks around a number kept")
        << N << false << QStringLiteral(" 5 ") << QStringLiteral("5") << QStringLiteral(" 5 ");
    // For this rule only the comma separates, so "1.5" goes back to "1".
    QTest::newRow("dot is not the separator")
        << N << false << QStringLiteral("1.5") << QStringLiteral("1") << QStringLiteral("1");
    QTest::newRow("letters undone") << N << false << QStringLiteral("abc") << QStringLiteral("7")
                                    << QStringLiteral("7");
    // When previous already equals the bad text, the result is that same text.
    QTest::newRow("previous text equal stays") << N << false << QStringLiteral("5-") << QStringLiteral("5-")
                                               << QStringLiteral("5-");
    // The rule applies only to numbers boxes that allow negatives. Only positive, letters and all
    // boxes keep even invalid text.
    QTest::newRow("only positive never restores")
        << N << true << QStringLiteral("1,,") << QStringLiteral("1,") << QStringLiteral("1,,");
    QTest::newRow("letters box never restores")
        << TTextType::Letters << false << QStringLiteral("ab-") << QStringLiteral("ab") << QStringLiteral("ab-");
    QTest::newRow("all box never restores")
        << TTextType::All << false << QStringLiteral("5-") << QStringLiteral("5") << QStringLiteral("5-");
}

void GRAlignEditTest::restoreRule()
{
    QFETCH(TTextType, type);
    QFETCH(bool, onlyPositive);
    QFETCH(QString, text);
    QFETCH(QString, previous);
    QFETCH(QString, result);
    // The separator flag is fixed at true because every row here is about commas that the filter
    // already let through.
    const EditFilter f{type, onlyPositive, true};
    QCOMPARE(restoredText(f, text, previous).value_or(text), result);
}

void GRAlignEditTest::typing_data()
{
    QTest::addColumn<TTextType>("type");
    QTest::addColumn<bool>("onlyPositive");
    QTest::addColumn<bool>("separator");
    // Any other character in keys is typed as itself through typeText.
    QTest::addColumn<QString>("keys"); // '<' is Home, '>' is Right, '#' is Backspace
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");

    const TTextType N = TTextType::Numbers;
    // Restores make no beep; only characters the filter refuses count in the beeps column.
    QTest::newRow("minus into empty box") << N << false << true << QStringLiteral("-") << QStringLiteral("-") << 0;
    QTest::newRow("comma into empty box undone") << N << false << true << QStringLiteral(",") << QString() << 0;
    QTest::newRow("minus after five undone") << N << false << true << QStringLiteral("5-") << QStringLiteral("5")
                                             << 0;
    QTest::newRow("minus in front of five") << N << false << true << QStringLiteral("5<-") << QStringLiteral("-5")
                                            << 0;
    // "1,5", then Home and Right put the caret after the 1. The comma makes "1,,5", which is
    // undone to "1,5" with the caret still after the 1, so the 2 lands there: "12,5".
    QTest::newRow("undone key leaves the caret where it was")
        << N << false << true << QStringLiteral("1,5<>,2") << QStringLiteral("12,5") << 0;
    // "5-" is undone to "5" with the caret at the end, so the 3 follows: "53".
    QTest::newRow("undone minus, typing goes on at the end")
        << N << false << true << QStringLiteral("5-3") << QStringLiteral("53") << 0;
    QTest::newRow("decimal answer") << N << false << true << QStringLiteral("-12,5") << QStringLiteral("-12,5") << 0;
    // "1,2," is undone to "1,2" and the 3 is then appended, giving "1,23".
    QTest::newRow("second comma undone") << N << false << true << QStringLiteral("1,2,3")
                                         << QStringLiteral("1,23") << 0;
    QTest::newRow("second comma stays when only positive")
        << N << true << true << QStringLiteral("1,,") << QStringLiteral("1,,") << 0;
    // The filter refuses the minus with one beep, so the 4 arrives alone.
    QTest::newRow("minus refused when only positive")
        << N << true << true << QStringLiteral("-4") << QStringLiteral("4") << 1;
    QTest::newRow("comma refused without separator")
        << N << false << false << QStringLiteral("2,5") << QStringLiteral("25") << 1;
    // Each of the two letters is refused with its own beep.
    QTest::newRow("letters refused in numbers box") << N << false << true << QStringLiteral("1a2x")
                                                    << QStringLiteral("12") << 2;
    // Typing 1 and 2, erasing the 2 and typing 3 gives "13".
    QTest::newRow("backspace passes") << N << false << true << QStringLiteral("12#3") << QStringLiteral("13") << 0;
    // A letters box refuses only the 7, and minus and comma pass unrepaired.
    QTest::newRow("letters box refuses digit 7")
        << TTextType::Letters << false << true << QStringLiteral("a7b-,ž") << QStringLiteral("ab-,ž") << 1;
    QTest::newRow("all box takes everything")
        << TTextType::All << false << true << QStringLiteral("x5-,") << QStringLiteral("x5-,") << 0;
}

void GRAlignEditTest::typing()
{
    QFETCH(TTextType, type);
    QFETCH(bool, onlyPositive);
    QFETCH(bool, separator);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(int, beeps);

    Fakes fakes;
    BeepCounter counter;
    TGRAlignEdit box;
    box.setGrTextType(type);
    box.setGrOnlyPositive(onlyPositive);
    box.setGrIncDecSeparator(separator);
    // Reads keys one character at a time, turning the markers into caret moves or backspace.
    for (const QChar c : keys) {
        if (c == QLatin1Char('<'))
            QTest::keyClick(&box, Qt::Key_Home);
        else if (c == QLatin1Char('>'))
            QTest::keyClick(&box, Qt::Key_Right);
        else if (c == QLatin1Char('#'))
            QTest::keyClick(&box, Qt::Key_Backspace);
        else
            typeText(&box, QString(c));
    }
    QCOMPARE(box.text(), result);
    QCOMPARE(counter.beeps, beeps);
    // No row brings up a message, beeps or not.
    QVERIFY(fakes.messages.shown.empty());
}

void GRAlignEditTest::refusedCharacterBeepsMessagesAndSignals()
{
    Fakes fakes;
    BeepCounter counter;
    TGRAlignEdit box;
    box.setGrTextType(TTextType::Numbers);
    box.setGrMessage(QStringLiteral("Pište jen čísla."));
    QStringList order;
    // Replaces the counter's function after BeepCounter set it, so this test records order instead
    // of a count. The counter's destructor still clears it afterwards.
    setBeepFunction([&] { order << QStringLiteral("beep"); });
    fakes.messages.onShow = [&](const RecordingMessageService::Shown&) { order << QStringLiteral("message"); };
    TGRAlignEdit* sender = nullptr;
    connect(&box, &TGRAlignEdit::OnGrError, this, [&](TGRAlignEdit* s) {
        sender = s;
        order << QStringLiteral("error");
    });

    // The 4 is accepted. Enter is the refused character, since a numbers box does not take 13.
    QTest::keyClicks(&box, QStringLiteral("4"));
    QTest::keyClick(&box, Qt::Key_Return);

    QCOMPARE(box.text(), QStringLiteral("4"));
    // The order checked is the beep, then the message with the text from setGrMessage, then the
    // OnGrError signal.
    QCOMPARE(order, QStringList({QStringLiteral("beep"), QStringLiteral("message"), QStringLiteral("error")}));
    QCOMPARE(sender, &box);
    QCOMPARE(fakes.messages.shown.size(), size_t(1));
    QCOMPARE(fakes.messages.shown[0].text, QStringLiteral("Pište jen čísla."));
    QCOMPARE(fakes.messages.shown[0].icon, MessageIcon::Stop);
    QCOMPARE(fakes.messages.shown[0].buttons, MessageButtons::Ok);
}

void GRAlignEditTest::refusedCharacterQuietWithoutBeep()
{
    Fakes fakes;
    BeepCounter counter;
    TGRAlignEdit box;
    box.setGrTextType(TTextType::Numbers);
    // With the beep turned off, a refusal neither beeps nor shows a message, yet it still raises
    // OnGrError exactly once.
    box.setGrBeep(false);
    int errors = 0;
    connect(&box, &TGRAlignEdit::OnGrError, this, [&] { ++errors; });
    QTest::keyClicks(&box, QStringLiteral("x"));
    QCOMPARE(counter.beeps, 0);
    QCOMPARE(errors, 1);
    QVERIFY(fakes.messages.shown.empty());
}

void GRAlignEditTest::keyPressSeesSwallowedCharacter()
{
    Fakes fakes;
    BeepCounter counter;
    TGRAlignEdit box;
    box.setGrTextType(TTextType::Numbers);
    QList<int> seen;
    // The handler gets the character by reference, so it sees what the box passes on.
    connect(&box, &TGRAlignEdit::OnKeyPress, this, [&](QChar& key) { seen << key.unicode(); });
    QTest::keyClicks(&box, QStringLiteral("3a"));
    QTest::keyClick(&box, Qt::Key_Left); // no character: no key-press event
    // The refused 'a' reaches the handler as 0, and Left, having no character, raises no event at
    // all.
    QCOMPARE(seen, QList<int>({int('3'), 0}));
    // The refused key leaves the previous text at the last accepted one, "3".
    QCOMPARE(box.previousText(), QStringLiteral("3"));
}

void GRAlignEditTest::deletingAllTextLeavesItEmpty()
{
    Fakes fakes;
    BeepCounter counter;
    TGRAlignEdit box;
    box.setGrTextType(TTextType::Numbers);
    QTest::keyClicks(&box, QStringLiteral("-4,5"));
    QCOMPARE(box.text(), QStringLiteral("-4,5"));
    // Removing all text by selection and Delete ends empty, since empty text is always kept.
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), QString());
    QTest::keyClicks(&box, QStringLiteral("8"));
    // Erasing a single digit also ends empty, without any beep.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QString());
    QCOMPARE(counter.beeps, 0);
}

void GRAlignEditTest::programSetTextPutsBackPreviousText()
{
    Fakes fakes;
    TGRAlignEdit fresh;
    fresh.setGrTextType(TTextType::Numbers);
    fresh.setText(QStringLiteral("abc"));
    // setText goes through the same repair. A fresh box has only the empty text to fall back to,
    // so "abc" becomes empty.
    QCOMPARE(fresh.text(), QString()); // nothing typed yet: the empty text

    TGRAlignEdit box;
    box.setGrTextType(TTextType::Numbers);
    QTest::keyClicks(&box, QStringLiteral("12"));
    box.setText(QStringLiteral("x"));
    // "x" is undone back to what was typed before it. The valid "-" and "7,25" that follow are
    // taken as given.
    QCOMPARE(box.text(), QStringLiteral("12")); // the text before this edit
    box.setText(QStringLiteral("-"));
    QCOMPARE(box.text(), QStringLiteral("-"));
    box.setText(QStringLiteral("7,25"));
    QCOMPARE(box.text(), QStringLiteral("7,25"));

    TGRAlignEdit positive;
    positive.setGrTextType(TTextType::Numbers);
    positive.setGrOnlyPositive(true);
    positive.setText(QStringLiteral("abc"));
    // An only-positive box never restores, so even "abc" stays.
    QCOMPARE(positive.text(), QStringLiteral("abc"));
}

void GRAlignEditTest::contextMenuPasteGoesThroughChangeStep()
{
    Fakes fakes;
    TGRAlignEdit box;
    box.setGrTextType(TTextType::Numbers);
    QTest::keyClicks(&box, QStringLiteral("4"));
    // End puts the caret after the 4, so a paste appends to it.
    QTest::keyClick(&box, Qt::Key_End);

    auto pasteFromMenu = [&box](const QString& clip) {
        QGuiApplication::clipboard()->setText(clip);
        // createStandardContextMenu returns a new menu owned by the caller; unique_ptr deletes it
        // when the lambda ends.
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        // The menu's paste entry, known by its shortcut.
        const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->text().endsWith(QLatin1Char('\t') + shortcut))
                paste = a;
        }
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        paste->trigger();
    };
    pasteFromMenu(QStringLiteral("2"));
    QCOMPARE(box.text(), QStringLiteral("42"));
    pasteFromMenu(QStringLiteral("abc"));
    // A paste that would make "42abc" is undone to the text before the paste.
    QCOMPARE(box.text(), QStringLiteral("42")); // the text before the paste
}

void GRAlignEditTest::ctrlVRefusedInNumbersBox()
{
    Fakes fakes;
    BeepCounter counter;
    // The clipboard is filled first, so a refused Ctrl+V is the only reason the box stays empty.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    TGRAlignEdit numbers;
    numbers.setGrTextType(TTextType::Numbers);
    // The numbers filter refuses character 22, which costs one beep and leaves the clipboard
    // unused.
    QTest::keyClick(&numbers, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(numbers.text(), QString());
    QCOMPARE(counter.beeps, 1);

    TGRAlignEdit all;
    // A box left at its default type pastes "99" and adds no beep, so the count stays at 1.
    QTest::keyClick(&all, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(all.text(), QStringLiteral("99"));
    QCOMPARE(counter.beeps, 1);
}

void GRAlignEditTest::onChangeComesAfterRepair()
{
    Fakes fakes;
    TGRAlignEdit box;
    box.setGrTextType(TTextType::Numbers);
    QStringList seen;
    connect(&box, &TGRAlignEdit::OnChange, this, [&] { seen << box.text(); });
    QTest::keyClicks(&box, QStringLiteral("5-"));
    // Every OnChange sees the repaired text: once for "5", then for the
    // restore and the change that caused it.
    QVERIFY(!seen.isEmpty());
    for (const QString& s : seen)
        QCOMPARE(s, QStringLiteral("5"));
}

void GRAlignEditTest::alignmentChangesKeepText()
{
    Fakes fakes;
    QWidget host;
    // Host and box are both 200 wide, so centred text should sit around column 100.
    host.resize(200, 40);
    auto* box = new TGRAlignEdit(&host);
    box->setGeometry(0, 0, 200, 30);
    // No frame and no antialiasing: only the glyphs are dark and each pixel is either ink or
    // background, which keeps inkColumns exact.
    box->setFrame(false);
    QFont f = box->font();
    f.setPixelSize(16);
    f.setStyleStrategy(QFont::NoAntialias);
    box->setFont(f);
    host.show();
    // The box must be shown at its geometry before grab() paints it as placed.
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Alignment() gives the box's own TAlignment, while the lowercase alignment() checked below
    // gives Qt's flags.
    QCOMPARE(box->Alignment(), TAlignment::taLeftJustify);
    box->setText(QStringLiteral("123"));
    const QPair<int, int> left = inkColumns(box);
    // Left justified text starts within 20 pixels of the left edge.
    QVERIFY(left.first >= 0 && left.first < 20);

    box->setAlignment(TAlignment::taCenter);
    QCOMPARE(box->text(), QStringLiteral("123"));
    QVERIFY(box->alignment() & Qt::AlignHCenter);
    const QPair<int, int> centre = inkColumns(box);
    const int inkWidth = left.second - left.first;
    // The ink's midpoint may differ from column 100 by at most 3 pixels, and the ink keeps its
    // width, so centring moves the text without reshaping it.
    QVERIFY2(qAbs((centre.first + centre.second) / 2 - 100) <= 3, qPrintable(QString::number(centre.first)));
    QCOMPARE(centre.second - centre.first, inkWidth);

    box->setAlignment(TAlignment::taRightJustify);
    const QPair<int, int> right = inkColumns(box);
    // Right justified ink ends in the last 20 of the 200 columns.
    QVERIFY(right.second > 180);

    box->setAlignment(TAlignment::taLeftJustify);
    QCOMPARE(box->text(), QStringLiteral("123"));
    // Going back to left gives exactly the first columns again.
    QCOMPARE(inkColumns(box), left);

    // Setting the same value again changes nothing.
    box->setAlignment(TAlignment::taLeftJustify);
    QCOMPARE(box->Alignment(), TAlignment::taLeftJustify);
    QCOMPARE(box->text(), QStringLiteral("123"));
}

namespace {

// The ways an edit reaches an answer box besides typed characters.
enum class Edit { Keys, ShiftInsert, MenuPaste, MiddleClick, Drop, SetText };

// Triggers the enabled entry whose text ends in the paste shortcut, so it also does nothing when
// there is nothing to paste.
void pasteFromContextMenu(TGRAlignEdit& box)
{
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    // The menu's paste entry ("Vložit" in Czech), known by its shortcut.
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions()) {
        if (a->text().endsWith(QLatin1Char('\t') + shortcut) && a->isEnabled())
            a->trigger();
    }
}

void dropText(TGRAlignEdit& box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    // Two pixels in from the right edge, half way down, so dropped text lands after what is there.
    const QPointF end(box.width() - 2, box.height() / 2);
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drag-enter event goes first, because a widget that has not accepted a drag does not
    // normally take the drop that follows.
    QApplication::sendEvent(&box, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
}

// Brings text into the box by one route, so every route can be checked against the same expected
// result.
void applyEdit(TGRAlignEdit& box, Edit edit, const QString& text)
{
    switch (edit) {
    case Edit::Keys: typeText(&box, text); break;
    case Edit::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        // Shift+Insert pastes from the clipboard like Ctrl+V, but it is not refused as a typed
        // character.
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Edit::MenuPaste:
        QGuiApplication::clipboard()->setText(text);
        pasteFromContextMenu(box);
        break;
    case Edit::MiddleClick:
        // What a middle click does with the selection clipboard (which the
        // offscreen platform lacks): insert at the caret.
        box.insert(text);
        break;
    case Edit::Drop: dropText(box, text); break;
    case Edit::SetText: box.setText(text); break;
    }
}

} // namespace

// Lets the anonymous Edit enum serve as a data column, like TTextType above.
Q_DECLARE_METATYPE(Edit)

void GRAlignEditTest::refusedEditPutsBackTextBeforeIt_data()
{
    QTest::addColumn<QString>("page1");  // typed first
    QTest::addColumn<bool>("nextPage");  // then the box cleared, as between pages
    QTest::addColumn<QString>("typed");  // then typed
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("text");   // what the edit brings
    QTest::addColumn<QString>("result");

    const QString none;
    const QString forty = QStringLiteral("40");
    const QString bad = QStringLiteral("7x");
    // "7x" is not a number, so each route falls back to "40", the text just before the edit.
    QTest::newRow("typed 40, 7x pasted by shift+insert") << forty << false << none << Edit::ShiftInsert << bad << forty;
    QTest::newRow("typed 40, 7x pasted from the menu") << forty << false << none << Edit::MenuPaste << bad << forty;
    QTest::newRow("typed 40, 7x by a middle click") << forty << false << none << Edit::MiddleClick << bad << forty;
    QTest::newRow("typed 40, 7x dropped") << forty << false << none << Edit::Drop << bad << forty;
    QTest::newRow("typed 40, 7x set by the program") << forty << false << none << Edit::SetText << bad << forty;
    QTest::newRow("typed 40, minus typed after it") << forty << false << none << Edit::Keys << QStringLiteral("-")
                                                    << forty;
    // A valid paste stays and lands after the caret at the end: "407".
    QTest::newRow("typed 40, 7 pasted") << forty << false << none << Edit::ShiftInsert << QStringLiteral("7")
                                        << QStringLiteral("407");
    // The refused x changes nothing, so the later bad paste still goes back to "40".
    QTest::newRow("pasted after a refused key") << forty << false << QStringLiteral("x") << Edit::MenuPaste << bad
                                                << forty;
    QTest::newRow("typed 4, letters by a middle click") << QStringLiteral("4") << false << none << Edit::MiddleClick
                                                    << QStringLiteral("abc") << QStringLiteral("4");
    // A page-1 answer must not come back into the cleared box of page 2.
    QTest::newRow("next page, pasted by shift+insert")
        << QStringLiteral("-46") << true << none << Edit::ShiftInsert << QStringLiteral("abc") << none;
    QTest::newRow("next page, middle click") << QStringLiteral("-37") << true << none << Edit::MiddleClick
                                             << QStringLiteral("x") << none;
    QTest::newRow("next page, dropped") << QStringLiteral("-31") << true << none << Edit::Drop
                                        << QStringLiteral("--") << none;
    QTest::newRow("next page, set by the program") << QStringLiteral("-31") << true << none << Edit::SetText
                                                   << QStringLiteral("x") << none;
    // After the clear, the 5 is the text before the paste, so the paste falls back to "5".
    QTest::newRow("next page, typed 5, pasted") << QStringLiteral("-46") << true << QStringLiteral("5")
                                                << Edit::MenuPaste << QStringLiteral("x") << QStringLiteral("5");
}

void GRAlignEditTest::refusedEditPutsBackTextBeforeIt()
{
    QFETCH(QString, page1);
    QFETCH(bool, nextPage);
    QFETCH(QString, typed);
    QFETCH(Edit, edit);
    QFETCH(QString, text);
    QFETCH(QString, result);

    Fakes fakes;
    BeepCounter counter;
    QWidget host;
    host.resize(100, 40);
    TGRAlignEdit box(&host);
    box.setGrTextType(TTextType::Numbers);
    // Centre alignment in a narrow box, as the answer boxes of a page are set.
    box.setAlignment(TAlignment::taCenter);
    box.setGeometry(0, 0, 50, 20);
    // Without this the drop route would leave the text untouched, proving nothing about the
    // restore.
    box.setAcceptDrops(true);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    typeText(&box, page1);
    QCOMPARE(box.text(), page1);
    // clear() stands for the move to the next page.
    if (nextPage)
        box.clear();
    typeText(&box, typed);
    // End puts the caret at the end, so each edit adds to the text rather than going in front of
    // it.
    QTest::keyClick(&box, Qt::Key_End);
    applyEdit(box, edit, text);
    QCOMPARE(box.text(), result);
}

void GRAlignEditTest::dotIsTakenAsComma_data()
{
    QTest::addColumn<TTextType>("type");
    QTest::addColumn<bool>("onlyPositive");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");

    const TTextType N = TTextType::Numbers;
    // Typed dots come out as commas with no beep, so "0.44" reads "0,44".
    QTest::newRow("typed 0.44") << N << false << true << Edit::Keys << QStringLiteral("0.44") << QStringLiteral("0,44")
                                << 0;
    QTest::newRow("typed -12.5") << N << false << true << Edit::Keys << QStringLiteral("-12.5")
                                 << QStringLiteral("-12,5") << 0;
    // The second dot becomes a second comma and is undone like one: "1,2," falls back to "1,2",
    // then the 3 gives "1,23".
    QTest::newRow("second dot undone like a second comma")
        << N << false << true << Edit::Keys << QStringLiteral("1.2.3") << QStringLiteral("1,23") << 0;
    QTest::newRow("dot alone undone like the comma alone") << N << false << true << Edit::Keys << QStringLiteral(".")
                                                           << QString() << 0;
    QTest::newRow("only positive box takes the dot as comma")
        << N << true << true << Edit::Keys << QStringLiteral("3.5") << QStringLiteral("3,5") << 0;
    QTest::newRow("pasted 0.44") << N << false << true << Edit::ShiftInsert << QStringLiteral("0.44")
                                 << QStringLiteral("0,44") << 0;
    QTest::newRow("dropped 2.5") << N << false << true << Edit::Drop << QStringLiteral("2.5") << QStringLiteral("2,5")
                                 << 0;
    // Pasted whole, "1.2.3" holds two separators and falls back to the empty text.
    QTest::newRow("pasted 1.2.3 undone") << N << false << true << Edit::MenuPaste << QStringLiteral("1.2.3")
                                         << QString() << 0;
    // Without the separator the dot is refused with one beep, like a comma, leaving "044".
    QTest::newRow("whole-number box refuses the dot like the comma")
        << N << false << false << Edit::Keys << QStringLiteral("0.44") << QStringLiteral("044") << 1;
    // Only numbers boxes change the dot; a text box keeps it.
    QTest::newRow("text box keeps the dot") << TTextType::All << false << true << Edit::Keys
                                            << QStringLiteral("0.44") << QStringLiteral("0.44") << 0;
}

void GRAlignEditTest::dotIsTakenAsComma()
{
    QFETCH(TTextType, type);
    QFETCH(bool, onlyPositive);
    QFETCH(bool, separator);
    QFETCH(Edit, edit);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(int, beeps);

    Fakes fakes;
    BeepCounter counter;
    QWidget host;
    host.resize(100, 40);
    TGRAlignEdit box(&host);
    box.setGeometry(0, 0, 80, 20);
    box.setGrTextType(type);
    box.setGrOnlyPositive(onlyPositive);
    box.setGrIncDecSeparator(separator);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    applyEdit(box, edit, text);
    QCOMPARE(box.text(), result);
    QCOMPARE(counter.beeps, beeps);

    // The decimal key of a keypad gives "." on most layouts.
    if (type == TTextType::Numbers && separator && edit == Edit::Keys) {
        box.clear();
        QTest::keyClick(&box, Qt::Key_4);
        // The keypad's decimal key arrives as Key_Period with the keypad modifier and must also
        // become the comma.
        QTest::keyClick(&box, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(&box, Qt::Key_5);
        QCOMPARE(box.text(), QStringLiteral("4,5"));
    }
}

// QTEST_MAIN builds the application and runs every test slot in turn. The moc include after it is
// there because GRAlignEditTest, a Q_OBJECT, is declared in this .cpp file.
QTEST_MAIN(GRAlignEditTest)
#include "tst_gralignedit.moc"
