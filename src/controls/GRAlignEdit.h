#pragma once
// TGRAlignEdit: the single-line box in which pupils type their answers.
//
// It filters typed characters by a text type (any text, no digits, numbers
// only), shows its text left-aligned, right-aligned or centred, and, in a
// numbers box that allows negatives, undoes an edit that leaves something that
// is not a number in the box. An undone edit puts back exactly the text the
// box held before that edit, whatever made it: a key, a paste (Ctrl+V is
// refused, but Shift+Insert, the context menu and a middle click paste), a
// drop, or the program's setText/clear.
//
// In a numbers box that takes the decimal comma, a "." (the decimal key of
// most keypads) is taken as the comma, typed or pasted alike.
//
// The rules themselves are plain functions (acceptsCharacter, keyCharacter,
// typedText, restoredText) so they can be tested without a widget; the
// widget only wires them to key presses and text changes.
//
// How the exercise screens configure an answer box:
//     auto* box = new TGRAlignEdit(screen);
//     box->setGrTextType(TTextType::Numbers);   // negatives and the comma allowed
//     box->setAlignment(TAlignment::taCenter);
//     box->setFrame(false);
// and read the text with textToFloat(box->text()) when checking. Listen to
// OnChange (not textChanged): it comes after the box has repaired its text.
#include <QLineEdit>
#include <functional>
#include <optional>

namespace numlab {

enum class TTextType { All, Letters, Numbers };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// The decimal separator of the program's (Czech) regional settings.
inline constexpr QChar DecimalSeparator = QChar(u',');

// What a box lets through.
struct EditFilter {
    TTextType textType = TTextType::All;
    bool onlyPositive = false;    // Numbers: refuse "-"
    bool incDecSeparator = true;  // Numbers: accept the decimal separator
};

// Whether a typed character passes the filter. Control characters arrive as
// themselves: backspace 8, Enter 13, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26.
// Only set membership is tested, never the place in the text.
bool acceptsCharacter(const EditFilter& filter, QChar c);

// Whether the box takes a "." as its decimal comma: a numbers box that
// accepts the separator.
bool takesDotAsComma(const EditFilter& filter);
// The character as the box takes it: "." becomes the comma where
// takesDotAsComma, every other character stays.
QChar typedCharacter(const EditFilter& filter, QChar c);
// The text as the box takes it: each "." the comma where takesDotAsComma.
QString typedText(const EditFilter& filter, const QString& text);

// The character a key press delivers to the character step, the way a
// keyboard produces characters: Backspace 8, Enter 13, Escape 27, Ctrl+letter
// its control code, Ctrl+Backspace 127, otherwise the printable text of the
// key. Keys that insert no character (arrows, Delete, Home, Tab, Shift+Insert,
// function keys, bare modifiers) give nothing and never reach the filter.
std::optional<QChar> keyCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// The change step's repair: in a Numbers box that allows negatives, a text
// that is not a number (and not empty and not "-" alone) is replaced by the
// previous text. Returns the text to put back, or nothing when the text
// stays. A number is what textToFloat reads, so whatever the box keeps can be
// checked later without a conversion error (except "-" alone).
std::optional<QString> restoredText(const EditFilter& filter, const QString& text, const QString& previousText);

// The standard system beep of a refused character (QApplication::beep).
void systemBeep();
// Replaces the beep, for tests; an empty function restores the real one.
void setBeepFunction(std::function<void()> beep);

class TGRAlignEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TGRAlignEdit(QWidget* parent = nullptr, const QString& objectName = QString());

    // Setting these only stores the value; it takes effect with the next key.
    TTextType grTextType() const { return m_filter.textType; }
    void setGrTextType(TTextType type) { m_filter.textType = type; }
    bool grOnlyPositive() const { return m_filter.onlyPositive; }
    void setGrOnlyPositive(bool on) { m_filter.onlyPositive = on; }
    bool grIncDecSeparator() const { return m_filter.incDecSeparator; }
    void setGrIncDecSeparator(bool on) { m_filter.incDecSeparator = on; }
    // Shown in an error message box when a character is refused; none when empty.
    QString grMessage() const { return m_message; }
    void setGrMessage(const QString& message) { m_message = message; }
    bool grBeep() const { return m_beep; }
    void setGrBeep(bool on) { m_beep = on; }

    // Horizontal alignment of the text; changing it keeps the text.
    using QLineEdit::alignment;
    using QLineEdit::setAlignment;
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);

    const EditFilter& filter() const { return m_filter; }
    // The text the next undone edit puts back: the text the box held when
    // the change step last let a text stand (empty for a new box).
    QString previousText() const { return m_previousText; }

Q_SIGNALS:
    // A character was refused (after the beep and the message).
    void OnGrError(numlab::TGRAlignEdit* sender);
    // Every character key after the filter; key is the null character when
    // refused. A handler may change key (null swallows it).
    void OnKeyPress(QChar& key);
    // Every change of the text, after the change step's repair.
    void OnChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void refuse();
    void changeStep();
    void cursorMoved(int position);

    EditFilter m_filter;
    QString m_message;
    bool m_beep = true;
    TAlignment m_alignment = TAlignment::taLeftJustify;
    QString m_previousText;
    int m_previousCursor = 0; // the caret in the previous text, where it last stood
};

} // namespace numlab
