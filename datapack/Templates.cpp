#include "Templates.h"
#include "TemplatesTrainsPyramids.h"

#include "TemplatesEx03.h"

#include "ComparisonTemplates.h"
#include "Templates13.h"
#include "Templates15.h"
#include "TemplatesTwoOperand.h"

#include <QHash>

namespace numlab::datapack {

namespace {

// Template lines: "A" starts the first number's template, "B" the second's;
// "n" is a random digit 1 to 9, "0" a zero, "," the decimal comma; blanks
// are only for the reader's eye. Exercise 01 swaps the two templates of a
// line at random, so one line serves both orders; a shape that appears on
// several lines is drawn more often.
const QHash<QString, QStringList>& allTemplates()
{
    static const QHash<QString, QStringList> files = {
        // Range 2, up to 100: every number and every sum below 100. Lines of
        // two one- or two-digit numbers; round tens among them.
        {QStringLiteral("\\data\\p01do.dat"),
         {
             QStringLiteral("A n B n"),
             QStringLiteral("A n B n"),
             QStringLiteral("A nn B n"),
             QStringLiteral("A nn B n"),
             QStringLiteral("A nn B n"),
             QStringLiteral("A n0 B n"),
             QStringLiteral("A n0 B n0"),
             QStringLiteral("A n0 B nn"),
             QStringLiteral("A n0 B nn"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A nn B n0"),
         }},
        // Range 3, over 100: three- and four-digit numbers with two-, three-
        // and four-digit partners, round hundreds and thousands among them.
        {QStringLiteral("\\data\\p01pres.dat"),
         {
             QStringLiteral("A nnn B nn"),
             QStringLiteral("A nnn B nn"),
             QStringLiteral("A nnn B n"),
             QStringLiteral("A nnn B n0"),
             QStringLiteral("A nnn B nnn"),
             QStringLiteral("A nnn B nnn"),
             QStringLiteral("A nnn B nnn"),
             QStringLiteral("A nn0 B nnn"),
             QStringLiteral("A nn0 B nn0"),
             QStringLiteral("A n00 B nnn"),
             QStringLiteral("A n00 B nn"),
             QStringLiteral("A n00 B n00"),
             QStringLiteral("A nnnn B nnn"),
             QStringLiteral("A nnnn B nn"),
             QStringLiteral("A nnnn B nnnn"),
             QStringLiteral("A nnnn B nn0"),
             QStringLiteral("A n000 B nnn"),
             QStringLiteral("A n000 B n00"),
             QStringLiteral("A nn00 B nnn"),
         }},
        // Range 4, decimal numbers: tenths and hundredths, with whole numbers
        // and numbers below one among them; no trailing zeros after the comma.
        {QStringLiteral("\\data\\p01des.dat"),
         {
             QStringLiteral("A n,n B n,n"),
             QStringLiteral("A n,n B n,n"),
             QStringLiteral("A nn,n B n,n"),
             QStringLiteral("A nn,n B nn,n"),
             QStringLiteral("A n,n B n"),
             QStringLiteral("A nn,n B nn"),
             QStringLiteral("A 0,n B 0,n"),
             QStringLiteral("A 0,n B n,n"),
             QStringLiteral("A n,nn B n,n"),
             QStringLiteral("A n,nn B n,nn"),
             QStringLiteral("A nn,nn B n,n"),
             QStringLiteral("A 0,nn B 0,n"),
             QStringLiteral("A 0,nn B n,nn"),
             QStringLiteral("A n,n B n0"),
             QStringLiteral("A nnn,n B nn,n"),
         }},
        // Range 5, negative numbers: the generator gives each number its own
        // random sign; the templates give whole numbers up to 99 and a few
        // round tens.
        {QStringLiteral("\\data\\p01zap.dat"),
         {
             QStringLiteral("A n B n"),
             QStringLiteral("A n B n"),
             QStringLiteral("A n B n"),
             QStringLiteral("A nn B n"),
             QStringLiteral("A nn B n"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A n0 B n"),
             QStringLiteral("A n0 B nn"),
             QStringLiteral("A n0 B n0"),
         }},
    };
    return files;
}

} // namespace

QStringList templateLines(const QString& relativeName)
{
    if (const QStringList comparison = comparisonTemplateLines(relativeName); !comparison.isEmpty())
        return comparison;
    const QString name = relativeName.toLower();
    if (const QStringList lines = twoOperandTemplateLines(name); !lines.isEmpty())
        return lines;
    if (const auto found = exercise13Templates().constFind(name); found != exercise13Templates().constEnd())
        return found.value();
    if (const auto found = exercise15Templates().constFind(name); found != exercise15Templates().constEnd())
        return found.value();
    if (QStringList lines = exercise03TemplateLines(name); !lines.isEmpty())
        return lines;
    const QStringList lines = allTemplates().value(name);
    return lines.isEmpty() ? trainAndPyramidTemplateLines(name) : lines;
}

} // namespace numlab::datapack
