#include "GRAlignEdit.h"

#include "base/Locale.h"
#include "../platform/Messages.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace numlab {

namespace {

std::function<void()>& beepFunction()
{
    static std::function<void()> f;
    return f;
}

const QChar Backspace(8);
const QChar Minus(u'-');
const QChar Dot(u'.');

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

Qt::Alignment qtAlignment(TAlignment a)
{
    switch (a) {
    case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TAlignment::taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

bool acceptsCharacter(const EditFilter& filter, QChar c)
{
    switch (filter.textType) {
    case TTextType::All:
        return true;
    case TTextType::Letters:
        return !isAsciiDigit(c);
    case TTextType::Numbers:
        if (isAsciiDigit(c) || c == Backspace)
            return true;
        if (c == DecimalSeparator)
            return filter.incDecSeparator;
        if (c == Minus)
            return !filter.onlyPositive;
        return false;
    }
    return false;
}

bool takesDotAsComma(const EditFilter& filter)
{
    return filter.textType == TTextType::Numbers && filter.incDecSeparator;
}

QChar typedCharacter(const EditFilter& filter, QChar c)
{
    return c == Dot && takesDotAsComma(filter) ? DecimalSeparator : c;
}

QString typedText(const EditFilter& filter, const QString& text)
{
    if (!takesDotAsComma(filter))
        return text;
    QString typed = text;
    return typed.replace(Dot, DecimalSeparator);
}

std::optional<QChar> keyCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    switch (key) {
    case Qt::Key_Backspace: return ctrl ? QChar(127) : QChar(8);
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return std::nullopt;
    default: break;
    }
    // Ctrl with a letter gives the letter's control code (Ctrl+C is 3); with
    // Alt as well it is AltGr, which types the character of the key.
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(key - Qt::Key_A + 1);
    if (text.isEmpty())
        return std::nullopt;
    const QChar c = text.at(0);
    if (c.unicode() < 32 || c.unicode() == 127)
        return std::nullopt;
    return c;
}

std::optional<QString> restoredText(const EditFilter& filter, const QString& text, const QString& previousText)
{
    if (filter.textType != TTextType::Numbers || filter.onlyPositive)
        return std::nullopt;
    if (text.isEmpty() || text == QStringLiteral("-") || tryTextToFloat(text, nullptr))
        return std::nullopt;
    // Putting back the same text would change nothing.
    if (text == previousText)
        return std::nullopt;
    return previousText;
}

void systemBeep()
{
    if (beepFunction())
        beepFunction()();
    else
        QApplication::beep();
}

void setBeepFunction(std::function<void()> beep)
{
    beepFunction() = std::move(beep);
}

TGRAlignEdit::TGRAlignEdit(QWidget* parent, const QString& objectName) : QLineEdit(parent)
{
    if (!objectName.isEmpty())
        setObjectName(objectName);
    QLineEdit::setAlignment(qtAlignment(m_alignment));
    connect(this, &QLineEdit::textChanged, this, &TGRAlignEdit::changeStep);
    // A text change reports the new caret after the change step has run, so
    // the caret recorded here is always one in the text that stood.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int position) { cursorMoved(position); });
}

void TGRAlignEdit::setAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    QLineEdit::setAlignment(qtAlignment(alignment));
}

void TGRAlignEdit::refuse()
{
    if (m_beep)
        systemBeep();
    if (!m_message.isEmpty())
        showMessage(QStringLiteral("Chyba"), m_message, MessageIcon::Stop);
    Q_EMIT OnGrError(this);
}

void TGRAlignEdit::keyPressEvent(QKeyEvent* event)
{
    const std::optional<QChar> character = keyCharacter(event->key(), event->modifiers(), event->text());
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = typedCharacter(m_filter, *character);
    if (!acceptsCharacter(m_filter, key)) {
        key = QChar();
        refuse();
    }
    Q_EMIT OnKeyPress(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key == *character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The box or a handler of OnKeyPress replaced the character: type the
    // new one.
    QKeyEvent replaced(event->type(), 0, Qt::NoModifier, QString(key));
    QLineEdit::keyPressEvent(&replaced);
}

void TGRAlignEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Characters composed by an input method (dead keys) pass the same filter.
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString accepted;
    for (const QChar c : commit) {
        const QChar typed = typedCharacter(m_filter, c);
        if (acceptsCharacter(m_filter, typed))
            accepted += typed;
        else
            refuse();
    }
    if (accepted == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TGRAlignEdit::cursorMoved(int position)
{
    if (text() == m_previousText)
        m_previousCursor = position;
}

void TGRAlignEdit::changeStep()
{
    // Every change passes here, whatever made it, so the text that last
    // stood is the text from before the change being judged.
    const QString typed = typedText(m_filter, text());
    if (typed != text()) {
        // A pasted or dropped "." taken as the comma; the caret stays.
        const int caret = cursorPosition();
        setText(typed); // judged by the change step it runs
        if (text() == typed)
            setCursorPosition(std::min(caret, static_cast<int>(text().size())));
        return;
    }
    if (const std::optional<QString> restore = restoredText(m_filter, text(), m_previousText)) {
        // The caret goes back to where it stood before the undone edit, so
        // the pupil goes on typing at the same place.
        const int caret = m_previousCursor;
        setText(*restore); // runs the change step again for the restored text
        if (text() == m_previousText)
            setCursorPosition(std::min(caret, static_cast<int>(text().size())));
    } else {
        m_previousText = text();
        m_previousCursor = cursorPosition();
    }
    Q_EMIT OnChange();
}

} // namespace numlab
