#include "Exercise09.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/TextFile.h"
#include "base/ShortStringText.h"

#include <algorithm>

namespace numlab::ex09 {


QString Problem::picture() const
{
    return QStringLiteral("\\Bitmap\\Mat\\osa_%1.bmp").arg(line->picture, 2, 10, QLatin1Char('0'));
}

Problem problemAt(const NumberLineKind& line, int place)
{
    Problem p;
    p.line = &line;
    p.place = place;
    p.offset = arrowOffset(line, place);
    // One division of two whole numbers: the double nearest to the exact
    // value (0,1 x 3 gives the same double as the text "0,3").
    p.value = double(p.valueNumerator()) / double(p.valueDenominator());
    return p;
}

std::vector<Problem> generate(int numberRange, int count)
{
    if (!numberLineKind(numberRange, 0))
        return {};
    Randomize();
    std::vector<Problem> problems;
    problems.reserve(size_t(std::max(0, count)));
    for (int k = 0; k < count; ++k) {
        const NumberLineKind& line = *numberLineKind(numberRange, Random(3));
        problems.push_back(problemAt(line, Random(line.placeCount) + line.firstPlace));
    }
    return problems;
}

std::vector<Problem> VygenerujDo100(int count) { return generate(2, count); }
std::vector<Problem> VygenerujPres100(int count) { return generate(3, count); }
std::vector<Problem> VygenerujDesetinna(int count) { return generate(4, count); }
std::vector<Problem> VygenerujZaporna(int count) { return generate(5, count); }
std::vector<Problem> VygenerujZlomky(int count) { return generate(6, count); }

bool isRight(const Problem& problem, const QString& answer)
{
    const double value = problem.value;
    return answerIsRight(answer, [value](double v) { return value - v; });
}

bool isFractionRight(const Problem& problem, const QString& numerator, const QString& denominator)
{
    const double value = problem.value;
    return equalFractionAnswerIsRight(numerator, denominator, [value](double n, double m) { return value - n / m; });
}

namespace {

// DataDir + the picture's name where the record can hold it whole (255
// bytes of code page 1250, every character representable); otherwise the
// name alone, which the print library looks up in its own data directory,
// rather than a path cut short that names no file at all.
print::ShortString picturePath(const QString& dataDir, const QString& relativeName)
{
    const QString full = dataDir + relativeName;
    const QByteArray bytes = toCp1250(full);
    const bool fits = bytes.size() <= 255 && fromCp1250(bytes) == full;
    return print::toShortString(fits ? full : relativeName);
}

} // namespace

Worksheet worksheetRecords(const std::vector<Problem>& problems, const QString& dataDir)
{
    Worksheet sheet; // zero-filled: records and offsets past the problems stay 0
    const int count = std::min<int>(int(problems.size()), MaxProblems);
    const print::ShortString arrow = picturePath(dataDir, ArrowPicture);
    for (int k = 0; k < count; ++k) {
        sheet.records[size_t(k)].axisPicture = picturePath(dataDir, problems[size_t(k)].picture());
        sheet.records[size_t(k)].arrowPicture = arrow;
        sheet.arrowOffsets[size_t(k)] = problems[size_t(k)].offset;
    }
    return sheet;
}


std::vector<Problem> generateForPrint(int numberRange, int problemCount)
{
    return generate(numberRange, worksheetCount(problemCount));
}

print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    const Worksheet sheet = worksheetRecords(generateForPrint(numberRange, problemCount), DataDir);
    return print::WorksheetData::of(sheet.records, print::EntryKind::NumberLine, sheet.arrowOffsets);
}

} // namespace numlab::ex09
