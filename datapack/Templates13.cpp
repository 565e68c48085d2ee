#include "Templates13.h"

namespace numlab::datapack {

// One line per table: "A".."D" the four column headings, "X".."Z" the three
// row headings; "n" is a digit 1 to 9, "0" a zero, "," the decimal comma.
// File 1 of a range holds its addition tables, file 2 its multiplication
// tables. Every heading holds an "n" (so the headings of a group can differ)
// and no "0" stands before a digit (the headings show as expanded). A shape
// on several lines is drawn more often.
const QHash<QString, QStringList>& exercise13Templates()
{
    static const QHash<QString, QStringList> files = {
        // Range 2, up to 100: sums below 100 (round tens with units, units
        // with units); one-digit factors.
        {QStringLiteral("\\data\\p13do1.dat"),
         {
             QStringLiteral("A n0 B n0 C n0 D n0 X n Y n Z n"),
             QStringLiteral("A n0 B n0 C n0 D n0 X n Y n Z n"),
             QStringLiteral("A n B n C n D n X n0 Y n0 Z n0"),
             QStringLiteral("A n B n C n D n X n Y n Z n"),
             QStringLiteral("A n0 B n C n0 D n X n Y n Z n"),
             QStringLiteral("A n B n C n D n X n0 Y n Z n0"),
         }},
        {QStringLiteral("\\data\\p13do2.dat"),
         {
             QStringLiteral("A n B n C n D n X n Y n Z n"),
         }},
        // Range 3, over 100: three-digit headings, or products of two- and
        // one-digit numbers.
        {QStringLiteral("\\data\\p13pres1.dat"),
         {
             QStringLiteral("A nnn B nnn C nnn D nnn X nn Y nn Z nn"),
             QStringLiteral("A nnn B nnn C nnn D nnn X nnn Y nnn Z nnn"),
             QStringLiteral("A nn0 B nn0 C nn0 D nn0 X nnn Y nnn Z nnn"),
             QStringLiteral("A nn B nn C nn D nn X nnn Y nnn Z nnn"),
             QStringLiteral("A n00 B n00 C n00 D n00 X nnn Y nnn Z nnn"),
             QStringLiteral("A nnn B nnn C nnn D nnn X n00 Y n00 Z n00"),
         }},
        {QStringLiteral("\\data\\p13pres2.dat"),
         {
             QStringLiteral("A nn B nn C nn D nn X n Y n Z n"),
             QStringLiteral("A nn B nn C nn D nn X n Y n Z n"),
             QStringLiteral("A n B n C n D n X nn Y nn Z nn"),
             QStringLiteral("A nnn B nnn C nnn D nnn X n Y n Z n"),
             QStringLiteral("A n0 B n0 C n0 D n0 X nn Y nn Z nn"),
             QStringLiteral("A n00 B n00 C n00 D n00 X n Y n Z n"),
         }},
        // Range 4, decimal numbers: one decimal place, whole numbers among
        // the factors.
        {QStringLiteral("\\data\\p13des1.dat"),
         {
             QStringLiteral("A n,n B n,n C n,n D n,n X n,n Y n,n Z n,n"),
             QStringLiteral("A nn,n B nn,n C nn,n D nn,n X n,n Y n,n Z n,n"),
             QStringLiteral("A n,n B n,n C n,n D n,n X nn,n Y nn,n Z nn,n"),
             QStringLiteral("A 0,n B 0,n C 0,n D 0,n X n,n Y n,n Z n,n"),
             QStringLiteral("A n,n B n C n,n D n X n,n Y n Z n,n"),
         }},
        {QStringLiteral("\\data\\p13des2.dat"),
         {
             QStringLiteral("A n,n B n,n C n,n D n,n X n Y n Z n"),
             QStringLiteral("A n B n C n D n X n,n Y n,n Z n,n"),
             QStringLiteral("A 0,n B 0,n C 0,n D 0,n X n Y n Z n"),
             QStringLiteral("A nn,n B nn,n C nn,n D nn,n X n Y n Z n"),
             QStringLiteral("A n0 B n0 C n0 D n0 X 0,n Y 0,n Z 0,n"),
         }},
        // Range 5, negative numbers: one or two digits, each heading with a
        // sign of its own.
        {QStringLiteral("\\data\\p13zap1.dat"),
         {
             QStringLiteral("A n B n C n D n X n Y n Z n"),
             QStringLiteral("A nn B nn C nn D nn X n Y n Z n"),
             QStringLiteral("A n B n C n D n X nn Y nn Z nn"),
             QStringLiteral("A nn B nn C nn D nn X nn Y nn Z nn"),
             QStringLiteral("A n0 B n0 C n0 D n0 X n Y n Z n"),
         }},
        {QStringLiteral("\\data\\p13zap2.dat"),
         {
             QStringLiteral("A n B n C n D n X n Y n Z n"),
             QStringLiteral("A n B n C n D n X n Y n Z n"),
             QStringLiteral("A nn B nn C nn D nn X n Y n Z n"),
             QStringLiteral("A n B n C n D n X nn Y nn Z nn"),
             QStringLiteral("A n0 B n0 C n0 D n0 X n Y n Z n"),
         }},
    };
    return files;
}

} // namespace numlab::datapack
