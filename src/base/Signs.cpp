#include "Signs.h"

namespace numlab::signs {

namespace {

bool isMultiplication(QChar c)
{
    return c == QLatin1Char('*') || c == QChar(0x00B7) || c == QChar(0x22C5) || c == Times;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether the "." at i is no sign at all: a decimal point between two digits
// ("1.5") or the full stop of an ordinal or an abbreviation, right after a
// letter or a digit and before a blank or the end ("1. patro", "tis. Kč").
bool isPunctuation(const QString& text, qsizetype i)
{
    if (i == 0 || !text.at(i - 1).isLetterOrNumber())
        return false;
    const bool last = i + 1 == text.size();
    return last || text.at(i + 1).isSpace() || (isDigit(text.at(i - 1)) && isDigit(text.at(i + 1)));
}

// Whether the "-" at i joins two words ("Frýdek-Místek").
bool isHyphen(const QString& text, qsizetype i)
{
    return i > 0 && i + 1 < text.size() && text.at(i - 1).isLetter() && text.at(i + 1).isLetter();
}

} // namespace

QString shownOperation(const QString& text)
{
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c == QLatin1Char('.')) {
            if (!isPunctuation(shown, i))
                shown[i] = Times;
        } else if (isMultiplication(c)) {
            shown[i] = Times;
        } else if (c == QLatin1Char('-') && !isHyphen(shown, i)) {
            shown[i] = Minus;
        }
    }
    return shown;
}

} // namespace numlab::signs
