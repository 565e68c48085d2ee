#include "TemplatesEx03.h"

#include <QHash>

namespace numlab::datapack {

namespace {

// Exercise 03: three templates per line. "A" starts the first number's
// template, "B" and "C" the second's and third's; "n" is a random digit 1 to
// 9, "0" a zero, "," the decimal comma. The first number always comes first;
// the generator swaps the second and third at random, so one line serves
// both orders. The first template is the largest on most lines, so that
// a - b - c stays above zero often enough for every pattern. A shape that
// appears on several lines is drawn more often.
const QHash<QString, QStringList>& files()
{
    static const QHash<QString, QStringList> lines = {
        // Range 2, up to 100: every number and every value from 1 to 99; one-
        // and two-digit numbers and round tens.
        {QStringLiteral("\\data\\p03do.dat"),
         {
             QStringLiteral("A nn B n C n"),
             QStringLiteral("A nn B n C n"),
             QStringLiteral("A nn B n C n"),
             QStringLiteral("A nn B nn C n"),
             QStringLiteral("A nn B nn C n"),
             QStringLiteral("A nn B n0 C n"),
             QStringLiteral("A nn B nn C nn"),
             QStringLiteral("A n0 B n C n"),
             QStringLiteral("A n0 B nn C n"),
             QStringLiteral("A n0 B n0 C n0"),
             QStringLiteral("A nn B n0 C n0"),
             QStringLiteral("A nn B nn C n0"),
             QStringLiteral("A n0 B n0 C n"),
             QStringLiteral("A n0 B nn C nn"),
             QStringLiteral("A n B n C n"),
             QStringLiteral("A n B n C n"),
             QStringLiteral("A n B nn C n"),
         }},
        // Range 3, over 100: a number of three or four digits on every line,
        // with round hundreds and thousands among them.
        {QStringLiteral("\\data\\p03pres.dat"),
         {
             QStringLiteral("A nnn B nn C n"),
             QStringLiteral("A nnn B nn C nn"),
             QStringLiteral("A nnn B nn C nn"),
             QStringLiteral("A nnn B nnn C nn"),
             QStringLiteral("A nnn B nnn C nn"),
             QStringLiteral("A nnn B n0 C n"),
             QStringLiteral("A nnn B nnn C nnn"),
             QStringLiteral("A nn0 B nn C nn"),
             QStringLiteral("A nn0 B nn0 C n0"),
             QStringLiteral("A n00 B nn C n0"),
             QStringLiteral("A n00 B n00 C nn"),
             QStringLiteral("A nnnn B nnn C nn"),
             QStringLiteral("A nnnn B nnn C nnn"),
             QStringLiteral("A nnnn B nn0 C n00"),
             QStringLiteral("A n000 B nnn C nn"),
             QStringLiteral("A nn00 B nn0 C n"),
             QStringLiteral("A nn B nnn C n"),
         }},
        // Range 4, decimal numbers: tenths and hundredths, whole numbers and
        // numbers below one among them; no zero at the end after the comma.
        {QStringLiteral("\\data\\p03des.dat"),
         {
             QStringLiteral("A n,n B n,n C n,n"),
             QStringLiteral("A n,n B n,n C n,n"),
             QStringLiteral("A nn,n B n,n C n,n"),
             QStringLiteral("A nn,n B n,n C n,n"),
             QStringLiteral("A nn,n B nn,n C n,n"),
             QStringLiteral("A n,nn B n,n C n,n"),
             QStringLiteral("A n,nn B n,nn C 0,n"),
             QStringLiteral("A nn,nn B n,n C n,nn"),
             QStringLiteral("A 0,n B 0,n C 0,n"),
             QStringLiteral("A 0,nn B 0,n C 0,nn"),
             QStringLiteral("A n,n B 0,n C 0,nn"),
             QStringLiteral("A nn,n B n C n,n"),
             QStringLiteral("A nnn,n B nn,n C n,n"),
             QStringLiteral("A n,n B n C 0,n"),
             QStringLiteral("A nn B n,n C n,nn"),
             QStringLiteral("A n,nn B 0,nn C 0,nn"),
         }},
    };
    return lines;
}

} // namespace

QStringList exercise03TemplateLines(const QString& lowerCaseName)
{
    return files().value(lowerCaseName);
}

} // namespace numlab::datapack
