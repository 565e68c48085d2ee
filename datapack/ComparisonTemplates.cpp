#include "ComparisonTemplates.h"

#include <QHash>

namespace numlab::datapack {

namespace {

// Every side of these problems is shown in a label 89 pixels wide at the
// screen's 16-pixel face, where a digit takes 10 pixels: a side holds at most
// seven digits with " - " between them, fewer with " + " or brackets.
const QHash<QString, QStringList>& comparisonTemplates()
{
    static const QHash<QString, QStringList> files = {
        // Exercise 07. Three sections: sums, a line with ";", differences (in
        // range 5 products), a line with "$", products. "A" starts the first
        // number's template, "B" the second's; the same record gives both
        // sides with their own digits.
        //
        // Range 2 draws its numbers freely; its file is loaded but not used.
        {QStringLiteral("\\data\\p07do.dat"),
         {
             QStringLiteral("A nn B nn"),
             QStringLiteral(";"),
             QStringLiteral("A nn B n"),
             QStringLiteral("$"),
             QStringLiteral("A n B n"),
         }},
        // Range 3, over 100: a digit is 3 to 9 here. A difference has the
        // longer number first, so no side goes below zero.
        {QStringLiteral("\\data\\p07pres.dat"),
         {
             QStringLiteral("A nnn B nn"),
             QStringLiteral("A nnn B nnn"),
             QStringLiteral("A nn0 B nnn"),
             QStringLiteral("A n00 B nn"),
             QStringLiteral("A nnn B n0"),
             QStringLiteral("A n00 B n00"),
             QStringLiteral("A nnn B n"),
             QStringLiteral("A nnn0 B nn"),
             QStringLiteral(";"),
             QStringLiteral("A nnnn B nnn"),
             QStringLiteral("A nnn B nn"),
             QStringLiteral("A nnn B n"),
             QStringLiteral("A n00 B nn"),
             QStringLiteral("A nnn0 B nn"),
             QStringLiteral("A nnnn B nn"),
             QStringLiteral("A nn00 B nnn"),
             QStringLiteral("A nnn B n0"),
             QStringLiteral("$"),
             QStringLiteral("A nn B n"),
             QStringLiteral("A nnn B n"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A n0 B nn"),
             QStringLiteral("A n00 B n"),
             QStringLiteral("A nnn B nn"),
             QStringLiteral("A nn0 B n"),
         }},
        // Range 4, decimal numbers: tenths and hundredths. A difference's
        // first number is above its second whatever the digits (its whole
        // part is larger), so no redraw is needed.
        {QStringLiteral("\\data\\p07des.dat"),
         {
             QStringLiteral("A n,n B n,n"),
             QStringLiteral("A nn,n B n,n"),
             QStringLiteral("A n,nn B n,n"),
             QStringLiteral("A 0,n B 0,nn"),
             QStringLiteral("A n,nn B 0,n"),
             QStringLiteral("A nn B n,n"),
             QStringLiteral(";"),
             QStringLiteral("A n,n B 0,n"),
             QStringLiteral("A nn,n B n,n"),
             QStringLiteral("A n,nn B 0,nn"),
             QStringLiteral("A nn B n,n"),
             QStringLiteral("A n B 0,nn"),
             QStringLiteral("A nn,n B n,nn"),
             QStringLiteral("A n,n B 0,nn"),
             QStringLiteral("$"),
             QStringLiteral("A n,n B n"),
             QStringLiteral("A 0,n B n"),
             QStringLiteral("A 0,nn B n"),
             QStringLiteral("A n,n B n,n"),
             QStringLiteral("A 0,n B 0,n"),
             QStringLiteral("A nn,n B n"),
             QStringLiteral("A 0,nn B 0,n"),
             QStringLiteral("A n,nn B nn"),
         }},
        // Range 5, negative numbers: "-" stands only at a template's start.
        // Section 1 sums, section 2 products; range 5 never draws section 3.
        {QStringLiteral("\\data\\p07zap.dat"),
         {
             QStringLiteral("A -n B -n"),
             QStringLiteral("A -n B n"),
             QStringLiteral("A -nn B n"),
             QStringLiteral("A nn B -n"),
             QStringLiteral("A -n0 B n"),
             QStringLiteral("A -n B nn"),
             QStringLiteral(";"),
             QStringLiteral("A -n B n"),
             QStringLiteral("A -n B -n"),
             QStringLiteral("A -nn B -n"),
             QStringLiteral("A -n,n B -n"),
             QStringLiteral("A -0,n B n"),
             QStringLiteral("A nn B -n"),
             QStringLiteral("A -n0 B -n"),
             QStringLiteral("$"),
             QStringLiteral("A -n B -n"),
         }},

        // Exercise 08: "X" starts the first factor's template, "Y" the
        // second's. The products fit the range: under 100 in range 2, over
        // 100 in range 3, at most four decimals in range 4.
        {QStringLiteral("\\data\\p08do.dat"),
         {
             QStringLiteral("X n Y n"),
             QStringLiteral("X n Y n"),
             QStringLiteral("X n Y n"),
         }},
        {QStringLiteral("\\data\\p08pres.dat"),
         {
             QStringLiteral("X nn Y nn"),
             QStringLiteral("X nnn Y n"),
             QStringLiteral("X nn0 Y n"),
             QStringLiteral("X n0 Y nn"),
             QStringLiteral("X nn Y n0"),
             QStringLiteral("X nnn Y nn"),
             QStringLiteral("X nn Y nn"),
             QStringLiteral("X nnn Y n"),
         }},
        {QStringLiteral("\\data\\p08des.dat"),
         {
             QStringLiteral("X n,n Y n"),
             QStringLiteral("X 0,n Y n"),
             QStringLiteral("X 0,nn Y n00"),
             QStringLiteral("X n,n Y n,n"),
             QStringLiteral("X 0,n Y 0,n"),
             QStringLiteral("X 0,nn Y nn"),
             QStringLiteral("X n,nn Y 0,nn"),
             QStringLiteral("X 0,nn Y n0"),
             QStringLiteral("X nn,n Y n"),
         }},
        // Range 5: each factor gets its own random sign.
        {QStringLiteral("\\data\\p08zap.dat"),
         {
             QStringLiteral("X n Y n"),
             QStringLiteral("X nn Y n"),
             QStringLiteral("X n0 Y n"),
             QStringLiteral("X n Y nn"),
             QStringLiteral("X n Y n"),
         }},

        // Exercise 14: "left quantity", the sign, "right quantity". Every "A"
        // becomes one digit 1 to 9, the same on both sides, and the sign
        // holds for each of them. "^" raises the next character (there is
        // no "²" or "³" in code page 1250).
        //
        // The generator asks for each sign a third of every page and sheet,
        // each from the lines of that sign; the files hold about as many
        // lines of each. A side that
        // is not equal is close to the other: it differs by one in the last
        // place once converted (3 m < 301 cm), or its digits lure the other
        // way (30 cm < 3 m); never more than ten times the other side.
        {QStringLiteral("\\data\\p14pres.dat"),
         {
             QStringLiteral("A m=A00 cm"),
             QStringLiteral("A km=A000 m"),
             QStringLiteral("A kg=A000 g"),
             QStringLiteral("A t=A000 kg"),
             QStringLiteral("A hl=A00 l"),
             QStringLiteral("A0 dm=A00 cm"),
             QStringLiteral("A00 mm=A0 cm"),
             QStringLiteral("A m^2=A00 dm^2"),
             QStringLiteral("A ha=A00 a"),
             QStringLiteral("A m^3=A000 dm^3"),
             QStringLiteral("A000 ml=A l"),
             QStringLiteral("A l=A0 dl"),
             QStringLiteral("A m<A01 cm"),
             QStringLiteral("A km<A010 m"),
             QStringLiteral("A kg<A100 g"),
             QStringLiteral("A0 cm<A m"),
             QStringLiteral("A00 g<A kg"),
             QStringLiteral("A0 min<A h"),
             QStringLiteral("A t<A001 kg"),
             QStringLiteral("A hl<A01 l"),
             QStringLiteral("A0 dm^2<A m^2"),
             QStringLiteral("A00 s<A0 min"),
             QStringLiteral("A ha<A01 a"),
             QStringLiteral("A m<A1 dm"),
             QStringLiteral("A m>A9 cm"),
             QStringLiteral("A01 cm>A m"),
             QStringLiteral("A km>A99 m"),
             QStringLiteral("A kg>A99 g"),
             QStringLiteral("A h>A9 min"),
             QStringLiteral("A min>A9 s"),
             QStringLiteral("A001 g>A kg"),
             QStringLiteral("A1 dm>A m"),
             QStringLiteral("A l>A9 cl"),
             QStringLiteral("A m^2>A9 dm^2"),
             QStringLiteral("A t>A99 kg"),
             QStringLiteral("A01 mm>A dm"),
         }},
        {QStringLiteral("\\data\\p14des.dat"),
         {
             QStringLiteral("A,5 m=A50 cm"),
             QStringLiteral("0,A m=A0 cm"),
             QStringLiteral("0,A kg=A00 g"),
             QStringLiteral("0,0A km=A0 m"),
             QStringLiteral("A,25 l=A25 cl"),
             QStringLiteral("0,A l=A dl"),
             QStringLiteral("0,A t=A00 kg"),
             QStringLiteral("A,5 kg=A500 g"),
             QStringLiteral("0,A cm=A mm"),
             QStringLiteral("0,A km=A00 m"),
             QStringLiteral("0,A m^2=A0 dm^2"),
             QStringLiteral("A0 cm=0,A m"),
             QStringLiteral("A,5 m<A51 cm"),
             QStringLiteral("0,A m<A1 cm"),
             QStringLiteral("0,A kg<A01 g"),
             QStringLiteral("A,05 km<A500 m"),
             QStringLiteral("0,A l<A,5 dl"),
             QStringLiteral("0,A h<A0 min"),
             QStringLiteral("A,5 cm<A6 mm"),
             QStringLiteral("0,0A m<A,5 cm"),
             QStringLiteral("A,25 kg<A300 g"),
             QStringLiteral("A00 g<0,A1 kg"),
             QStringLiteral("0,A t<A01 kg"),
             QStringLiteral("A,1 dm<A11 mm"),
             QStringLiteral("A,5 m>A49 cm"),
             QStringLiteral("0,A m>A cm"),
             QStringLiteral("A,A kg>A kg"),
             QStringLiteral("0,A km>A9 m"),
             QStringLiteral("A,A cm>A0 mm"),
             QStringLiteral("A,5 t>A499 kg"),
             QStringLiteral("0,A m>0,A dm"),
             QStringLiteral("A,05 l>A0 dl"),
             QStringLiteral("0,A dm^3>A0 cm^3"),
             QStringLiteral("A,5 h>A9 min"),
             QStringLiteral("A,2 km>A199 m"),
             QStringLiteral("0,A ha>A a"),
         }},
        // Range 5: only what is below zero in a pupil's world, with the
        // words that say so: temperatures of a Czech winter or a freezer
        // (down to -19 °C), floors below the ground, heights below the sea
        // ("m n. m.", metres above the sea) and money owed (a balance below
        // zero). No bare negative length, mass or time.
        {QStringLiteral("\\data\\p14zap.dat"),
         {
             QStringLiteral("-A000 K\u010D=-A tis. K\u010D"),
             QStringLiteral("-A00 K\u010D=-0,A tis. K\u010D"),
             QStringLiteral("-A500 K\u010D=-A,5 tis. K\u010D"),
             QStringLiteral("-A0 tis. K\u010D=-A0000 K\u010D"),
             QStringLiteral("-A,5 tis. K\u010D=-A500 K\u010D"),
             QStringLiteral("-A tis. K\u010D=-A000 K\u010D"),
             QStringLiteral("-0,A tis. K\u010D=-A00 K\u010D"),
             QStringLiteral("-A \u00B0C<A \u00B0C"),
             QStringLiteral("-A,5 \u00B0C<-A \u00B0C"),
             QStringLiteral("-1A \u00B0C<-A,5 \u00B0C"),
             QStringLiteral("-A \u00B0C<0 \u00B0C"),
             QStringLiteral("-A00 K\u010D<-A0 K\u010D"),
             QStringLiteral("-A tis. K\u010D<-A00 K\u010D"),
             QStringLiteral("-A,5 tis. K\u010D<-A tis. K\u010D"),
             QStringLiteral("-2. patro<-1. patro"),
             QStringLiteral("-1. patro<1. patro"),
             QStringLiteral("-2. patro<1. patro"),
             QStringLiteral("-A m n. m.<0 m n. m."),
             QStringLiteral("-A m n. m.<A m n. m."),
             QStringLiteral("0 \u00B0C>-A \u00B0C"),
             QStringLiteral("A \u00B0C>-A \u00B0C"),
             QStringLiteral("-A,5 \u00B0C>-1A \u00B0C"),
             QStringLiteral("1A \u00B0C>-A \u00B0C"),
             QStringLiteral("-A0 K\u010D>-A00 K\u010D"),
             QStringLiteral("-A99 K\u010D>-A tis. K\u010D"),
             QStringLiteral("-A tis. K\u010D>-A,5 tis. K\u010D"),
             QStringLiteral("-1. patro>-2. patro"),
             QStringLiteral("1. patro>-1. patro"),
             QStringLiteral("2. patro>-1. patro"),
             QStringLiteral("0 m n. m.>-A m n. m."),
             QStringLiteral("A m n. m.>-A m n. m."),
         }},
        {QStringLiteral("\\data\\p14zl.dat"),
         {
             QStringLiteral("A/10 m=A0 cm"),
             QStringLiteral("A/100 m=A cm"),
             QStringLiteral("A/1000 km=A m"),
             QStringLiteral("A/10 kg=A00 g"),
             QStringLiteral("A/10 l=A dl"),
             QStringLiteral("1/2 h=30 min"),
             QStringLiteral("1/4 h=15 min"),
             QStringLiteral("3/4 h=45 min"),
             QStringLiteral("1/2 kg=500 g"),
             QStringLiteral("1/4 m=25 cm"),
             QStringLiteral("3/4 l=75 cl"),
             QStringLiteral("1/5 m=20 cm"),
             QStringLiteral("1/2 m<51 cm"),
             QStringLiteral("1/4 h<16 min"),
             QStringLiteral("A/10 m<A1 cm"),
             QStringLiteral("A/10 km<A01 m"),
             QStringLiteral("3/4 kg<760 g"),
             QStringLiteral("1/3 h<21 min"),
             QStringLiteral("A/10 l<A1 cl"),
             QStringLiteral("1/2 t<510 kg"),
             QStringLiteral("A/10 t<A01 kg"),
             QStringLiteral("1/5 h<13 min"),
             QStringLiteral("A/2 m<A1 dm"),
             QStringLiteral("1/4 l<26 cl"),
             QStringLiteral("1/2 m>49 cm"),
             QStringLiteral("3/4 h>44 min"),
             QStringLiteral("A/10 m>A cm"),
             QStringLiteral("A/2 kg>A00 g"),
             QStringLiteral("A/4 h>A0 min"),
             QStringLiteral("1/2 l>4 dl"),
             QStringLiteral("A/10 km>A9 m"),
             QStringLiteral("1/4 kg>240 g"),
             QStringLiteral("1/3 h>19 min"),
             QStringLiteral("A/100 l>A ml"),
             QStringLiteral("1/2 min>29 s"),
             QStringLiteral("3/4 m>74 cm"),
         }},
    };
    return files;
}

} // namespace

QStringList comparisonTemplateLines(const QString& relativeName)
{
    return comparisonTemplates().value(relativeName.toLower());
}

} // namespace numlab::datapack
