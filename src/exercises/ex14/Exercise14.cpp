#include "Exercise14.h"

#include "exercises/framework/Random.h"
#include "shell/Names.h"

#include <algorithm>

namespace numlab::ex14 {

namespace {

RangeSettings rangeSettings(int range, const char* subtitle, const char* results, const char* data)
{
    RangeSettings r;
    r.numberRange = range;
    r.subtitleBitmap = QString::fromLatin1(subtitle);
    r.resultsFile = QString::fromLatin1(results);
    r.dataFile = QString::fromLatin1(data);
    r.paperBitmap = QStringLiteral("\\Bitmap\\Mat\\07obyc.bmp");
    r.pages = PageRules{20, 9};
    r.printEntry = QStringLiteral("TR14");
    return r;
}

} // namespace

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 14;
        e.title = exerciseTitle(14);
        e.titleBitmap = QStringLiteral("\\Bitmap\\Mat\\t_14.bmp");
        e.helpBitmap = QStringLiteral("\\Bitmap\\Help\\help14.bmp");
        e.printLibrary = QStringLiteral("\\Data\\Tisk3.dll");
        e.ranges = {
            rangeSettings(3, "\\Bitmap\\Mat\\tt_pres.bmp", "\\P14pres.res", "\\Data\\P14pres.dat"),
            rangeSettings(4, "\\Bitmap\\Mat\\tt_dla.bmp", "\\P14des.res", "\\Data\\P14des.dat"),
            rangeSettings(5, "\\Bitmap\\Mat\\tt_zla.bmp", "\\P14zap.res", "\\Data\\P14zap.dat"),
            rangeSettings(6, "\\Bitmap\\Mat\\tt_zky.bmp", "\\P14zl.res", "\\Data\\P14zl.dat"),
        };
        return e;
    }();
    return exercise;
}

DataFileLayout dataLayout()
{
    return comparisonLayout();
}

comparison::ProblemGeometry geometry(int k)
{
    return comparison::twentyPlaceGeometry(k, LabelHeight);
}

QString withDigit(const QString& pattern, int digit)
{
    QString text = pattern;
    text.replace(QLatin1Char('A'), QChar(QLatin1Char('0').unicode() + std::clamp(digit, 0, 9)));
    return text;
}

std::vector<Problem> generate(int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k) {
        const int line = table.drawLine();
        Problem p;
        p.correctSign = table.templateAt(line, 2);
        p.digit = Random(9) + 1;
        p.texts.left = withDigit(table.templateAt(line, 1), p.digit);
        p.texts.right = withDigit(table.templateAt(line, 3), p.digit);
        problems.push_back(p);
    }
    return problems;
}

std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table)
{
    return generate(count, table);
}

std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table)
{
    return generate(count, table);
}

std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table)
{
    return generate(count, table);
}

std::vector<Problem> VygenerujZlomky(int count, const TemplateTable& table)
{
    return generate(count, table);
}

bool isRight(const Problem& problem, const QString& chosenSign)
{
    return comparison::signFromText(chosenSign) != Sign::None && chosenSign == problem.correctSign;
}

std::vector<Problem> generateForPrint(int numberRange, int problemCount)
{
    const std::optional<TemplateTable> table = comparison::worksheetTable(info(), dataLayout(), numberRange);
    return table ? generate(comparison::worksheetCount(problemCount), *table) : std::vector<Problem>();
}

} // namespace numlab::ex14
