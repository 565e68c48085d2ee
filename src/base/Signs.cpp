/*
 * Rewrites operation text for display: a dot between two digits stays a decimal point, other dots
 * and the multiplication signs become Times, and a hyphen becomes Minus only as a binary operator.
 */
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

// Whether what ends before position i (blanks skipped) is an operand: a
// number, a quantity's unit or a closing bracket.
bool operandBefore(const QString& text, qsizetype i)
{
    while (i > 0 && text.at(i - 1).isSpace())
        --i;
    if (i == 0)
        return false;
    const QChar c = text.at(i - 1);
    return c.isLetterOrNumber() || c == QLatin1Char(')');
}

} // namespace

QString shownOperation(const QString& text)
{
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        const bool last = i + 1 == shown.size();
        if (c == QLatin1Char('.')) {
            const bool decimalPoint = i > 0 && !last && isDigit(shown.at(i - 1)) && isDigit(shown.at(i + 1));
            if (!decimalPoint)
                shown[i] = Times;
        } else if (isMultiplication(c)) {
            shown[i] = Times;
        } else if (c == QLatin1Char('-')) {
            // Binary when last, before a blank or after an operand ("5 -3" gives Minus), while a
            // sign stuck to a number at the start or after "(" stays a hyphen.
            if (last || shown.at(i + 1).isSpace() || operandBefore(shown, i))
                shown[i] = Minus;
        }
    }
    return shown;
}

} // namespace numlab::signs
