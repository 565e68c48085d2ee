#include "TemplatesTrainsPyramids.h"

#include <QHash>

namespace numlab::datapack {

namespace {

// Exercise 10, number trains: "A" to "E" start the templates of x1 to x5. A
// train starts at x1 x x2 + x3 and runs "- x3", ": x2", ". x4", "+ x5", so x1
// never appears on its own: it is only the result after the division. The
// operands x2 to x5 stand in labels 40 pixels wide, so they have at most two
// digits, or one digit on each side of the comma. x2 always holds an "n" (it
// divides). The generator keeps "," only in ranges 4 and 5 and never keeps
// "-" (range 5 draws each number's sign itself).
//
// Exercise 11, number pyramids: "A" to "D" start the templates of the four
// base numbers. Range 4 draws one digit per template and arranges the four
// values at random; a template "n" would give 0 and "0,00n" 0,1, so the
// files hold neither.
const QHash<QString, QStringList>& files()
{
    static const QHash<QString, QStringList> all = {
        // Range 2, up to 100: one-digit operands, so the start (at most
        // 9 x 9 + 9) and every running result stay below 100.
        {QStringLiteral("\\data\\p10do.dat"),
         {
             QStringLiteral("A n B n C n D n E n"),
         }},
        // Range 3, over 100: x1 has three digits or x2 is a round ten, so
        // the start is always over 100 while the operands keep two digits.
        {QStringLiteral("\\data\\p10pres.dat"),
         {
             QStringLiteral("A nn0 B n C nn D n E nn"),
             QStringLiteral("A nnn B n C nn D n E nn"),
             QStringLiteral("A n00 B n C nn D n E n0"),
             QStringLiteral("A nn B n0 C nn D n E nn"),
             QStringLiteral("A nnn B n C n0 D n E nn"),
         }},
        // Range 4, decimal numbers: one decimal place in every operand and in
        // x1, so no running result has more than two.
        {QStringLiteral("\\data\\p10des.dat"),
         {
             QStringLiteral("A n,n B n C n,n D n E n,n"),
             QStringLiteral("A n,n B n C n D n,n E n"),
             QStringLiteral("A nn,n B n C n,n D n E nn"),
             QStringLiteral("A n,n B n,n C n D n E n,n"),
             QStringLiteral("A 0,n B n C n,n D n E n,n"),
             QStringLiteral("A n B 0,n C n,n D n E n"),
         }},
        // Range 5, negative numbers: whole numbers, each with its own sign;
        // operands of one digit and a few of two.
        {QStringLiteral("\\data\\p10zap.dat"),
         {
             QStringLiteral("A n B n C n D n E n"),
             QStringLiteral("A n B n C n D n E n"),
             QStringLiteral("A n B n C nn D n E nn"),
             QStringLiteral("A nn B n C n D n E n"),
         }},
        // Exercise 11, range 2, up to 100: one-digit bases, so the top brick
        // (at most 9 + 3 x 9 + 3 x 8 + 7) stays below 100.
        {QStringLiteral("\\data\\p11do.dat"),
         {
             QStringLiteral("A n B n C n D n"),
         }},
        // Exercise 11, range 4, decimal numbers: tenths below one and numbers
        // with the same digit on both sides of the comma (3,3).
        {QStringLiteral("\\data\\p11des.dat"),
         {
             QStringLiteral("A 0,n B 0,n C 0,n D 0,n"),
             QStringLiteral("A 0,n B 0,n C 0,n D 0,n"),
             QStringLiteral("A n,n B 0,n C 0,n D 0,n"),
             QStringLiteral("A n,n B n,n C 0,n D 0,n"),
         }},
    };
    return all;
}

} // namespace

QStringList trainAndPyramidTemplateLines(const QString& lowerCaseName)
{
    return files().value(lowerCaseName);
}

} // namespace numlab::datapack
