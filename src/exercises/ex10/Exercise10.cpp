/*
 * Builds and checks the train problems of exercise 10. Five operands from one template line give a
 * start value x1 . x2 + x3 and four operations (- x3, : x2, . x4, + x5), and the pupil types the
 * running results into the wagons. generateTrains redraws a line until its operands pass
 * operandsUsable, then makeTrain makes both the screen labels and the print record. isRight
 * compares the boxes with expectedResults, while geometry and trainPictures place the five trains
 * of a page with the locomotives on alternating sides.
 */
#include "Exercise10.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/PrintProblems.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/ShortStringText.h"
#include "base/ExerciseCatalogue.h"

#include <algorithm>
#include <cmath>

namespace numlab::ex10 {

namespace {

RangeSettings rangeSettings(int range, const char* data)
{
    RangeSettings r;
    r.numberRange = range;
    r.dataFile = QString::fromLatin1(data);
    // No papers: the trains' pictures are the page.
    r.pages = PageRules{PageSize, PageSize - 1};
    return r;
}

std::vector<Train> generateTrains(int numberRange, int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Train> trains;
    trains.reserve(size_t(std::max(0, count)));
    for (int p = 0; p < count; ++p) {
        // A new guard is made for each train, so attempts are counted per train, not across the
        // page.
        DrawGuard guard(table.fileName());
        while (true) {
            guard.attempt();
            const int line = table.drawLine();
            std::array<double, 5> x{};
            for (int i = 0; i < 5; ++i)
                x[size_t(i)] = table.numberFrom(expandOperand(table.templateAt(line, i + 1), numberRange));
            // A line whose operands coincide or whose x2 is 0 is discarded, and another line is
            // drawn.
            if (operandsUsable(x)) {
                trains.push_back(makeTrain(x, numberRange));
                break;
            }
        }
    }
    return trains;
}

// The operand texts are written in general format with the decimal comma;
// -0 (a "-" drawn before a template of zeros) is written as 0.
QString numberText(double value)
{
    return floatToText(value == 0 ? 0.0 : value);
}

} // namespace

std::array<long double, OperationCount> expectedResults(const Train& train)
{
    // The chain undoes the start step by step. For x = 3, 4, 5, 6, 7 the start is 17 and the
    // results are 12, 3, 18, 25, so box 2 always comes back to x1 and box 4 equals x1 . x4 + x5.
    const long double e1 = static_cast<long double>(train.start) - train.x[2];
    const long double e2 = e1 / train.x[1];
    const long double e3 = e2 * train.x[3];
    const long double e4 = e3 + train.x[4];
    return {e1, e2, e3, e4};
}

bool isRight(const Train& train, const std::array<QString, OperationCount>& answers)
{
    const std::array<long double, OperationCount> expected = expectedResults(train);
    const auto boxIsRight = [&](int k) {
        // A box that does not read as a number is wrong. A number is compared by value, not as
        // text, and is right when its difference from the expected result is zero after Multi.
        const std::optional<double> value = readAnswer(answers[size_t(k)]);
        return value && isZeroAfterMulti(static_cast<double>(expected[size_t(k)] - *value));
    };
    // Boxes 1 to 3 are judged only when the pupil wrote something there.
    for (int k = 0; k < 3; ++k) {
        if (!answers[size_t(k)].isEmpty() && !boxIsRight(k))
            return false;
    }
    // The last box must be filled and right, so correct partial boxes with an empty box 4, or an
    // entirely empty train, are still wrong.
    return !answers[3].isEmpty() && boxIsRight(3);
}

QString operationText(int operation, double operand, Brackets brackets)
{
    static const char* const signs[OperationCount] = {"- ", ": ", ". ", "+ "};
    // Operation k from 1 to 4 takes sign k - 1; any other k is clamped to the nearest end instead
    // of indexing past the table.
    const QString sign = QString::fromLatin1(signs[std::clamp(operation, 1, OperationCount) - 1]);
    const QString number = numberText(operand);
    // Brackets::Negative wraps only negative operands, as the screen labels do in range 5;
    // Brackets::All wraps every operand, as the print record does.
    const bool bracket = brackets == Brackets::All || (brackets == Brackets::Negative && operand < 0);
    return bracket ? sign + QStringLiteral("(") + number + QStringLiteral(")") : sign + number;
}

QString expandOperand(const QString& pattern, int numberRange)
{
    QString text;
    // Random(18) < 9 holds for 9 of its 18 values, so in range 5 about half the operands get a
    // minus.
    if (numberRange == RangeZap && Random(18) < 9)
        text = QStringLiteral("-");
    // The comma is allowed in ranges 4 and 5, while ranges 2 and 3 expand to whole digits only.
    const bool decimals = numberRange == RangeDes || numberRange == RangeZap;
    return text + expandTemplate(pattern, 1, 9, decimals ? QStringLiteral("0,") : QStringLiteral("0"));
}

bool operandsUsable(const std::array<double, 5>& x)
{
    // Nine of the ten pairs among x1 to x5 must differ; x2 and x5 is the one pair not listed, so
    // those two may be equal.
    static constexpr int pairs[9][2] = {{0, 1}, {1, 2}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {0, 4}, {2, 4}, {3, 4}};
    for (const auto& pair : pairs) {
        if (x[size_t(pair[0])] == x[size_t(pair[1])])
            return false;
    }
    // The chain divides by x2: a zero there leaves no answer that can be right.
    return x[1] != 0;
}

Train makeTrain(const std::array<double, 5>& x, int numberRange)
{
    Train t;
    t.x = x;
    // The start is computed in long double and rounded once: x1 = 2,5, x2 = 4, x3 = 1 gives 11.
    t.start = static_cast<double>(static_cast<long double>(x[0]) * x[1] + x[2]);
    t.startLabel = numberText(t.start);
    // Operation k uses x3, x2, x4, x5.
    const double operands[OperationCount] = {x[2], x[1], x[3], x[4]};
    const bool negatives = numberRange == RangeZap;
    t.record.start = print::toShortString(t.startLabel);
    for (int k = 1; k <= OperationCount; ++k) {
        const double operand = operands[k - 1];
        // The screen label brackets only negative operands in range 5, while the print record
        // written next brackets every operand.
        t.operationLabels[size_t(k - 1)] = operationText(k, operand, negatives ? Brackets::Negative : Brackets::None);
        t.record.operations[k - 1] =
            print::toShortString(operationText(k, operand, negatives ? Brackets::All : Brackets::None));
    }
    return t;
}

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 10;
        e.worksheet = worksheetData;
        e.answerColour = QColor(255, 236, 182);
        // There is no range 6, so generate returns an empty list for it.
        e.ranges = {
            rangeSettings(2, "\\Data\\P10do.dat"),
            rangeSettings(3, "\\Data\\P10pres.dat"),
            rangeSettings(4, "\\Data\\P10des.dat"),
            rangeSettings(5, "\\Data\\P10zap.dat"),
        };
        return e;
    }();
    return exercise;
}

DataFileLayout dataLayout()
{
    // Markers A to E match the five template columns that generateTrains reads.
    return markerLayout(QStringLiteral("ABCDE"), QStringLiteral("n0,-"));
}

std::vector<Train> VygenerujDo100(int count, const TemplateTable& table)
{
    return generateTrains(RangeDo100, count, table);
}

std::vector<Train> VygenerujPres100(int count, const TemplateTable& table)
{
    return generateTrains(RangePres100, count, table);
}

std::vector<Train> VygenerujDesetinna(int count, const TemplateTable& table)
{
    return generateTrains(RangeDes, count, table);
}

std::vector<Train> VygenerujZaporna(int count, const TemplateTable& table)
{
    return generateTrains(RangeZap, count, table);
}

std::vector<Train> generate(int numberRange, int count, const TemplateTable& table)
{
    switch (numberRange) {
    case RangeDo100: return VygenerujDo100(count, table);
    case RangePres100: return VygenerujPres100(count, table);
    case RangeDes: return VygenerujDesetinna(count, table);
    case RangeZap: return VygenerujZaporna(count, table);
    default: return {};
    }
}

Worksheet worksheetRecords(const std::vector<Train>& trains)
{
    return recordsOf<ProblemRecord>(trains);
}

std::vector<Train> generateForPrint(int numberRange, int problemCount)
{
    return generateWorksheet(info(), dataLayout(), numberRange, problemCount, generate);
}

TrainGeometry geometry(int row)
{
    // The row is clamped to 1 to PageSize for the vertical step, and row 3 sits 148 pixels below
    // row 1; the parity test below uses the row as given.
    const int t = 74 * (std::clamp(row, 1, PageSize) - 1);
    const bool locomotiveLeft = row % 2 == 1;
    TrainGeometry g;
    // Odd rows have the locomotive on the left; even rows have it on the right, and there the
    // start, operations and answers move 58 pixels left.
    const int shift = locomotiveLeft ? 0 : -58;
    // With the locomotive on the right the mark stands left of the first
    // wagon (left 89), 2 pixels off it.
    g.mark = locomotiveLeft ? QRect(553, 106 + t, 32, 32) : QRect(55, 105 + t, 32, 32);
    g.start = QRect(locomotiveLeft ? 159 : 100, 112 + t, 50, 20);
    for (int k = 0; k < OperationCount; ++k) {
        // Each wagon steps 83 pixels, one wagon width, so in an odd row operation 2 sits at x 287
        // and its answer at x 325.
        g.operations[size_t(k)] = QRect(204 + shift + 83 * k, 90 + t, 40, 18);
        g.answers[size_t(k)] = QRect(242 + shift + 83 * k, 112 + t, 50, 20);
    }
    return g;
}

std::vector<TrainPicture> trainPictures()
{
    std::vector<TrainPicture> pictures;
    const QString dir = QStringLiteral("\\Bitmap\\Mat\\");
    // Row by row from the top: the first picture of the row's name block.
    const int firstImage[PageSize] = {19, 7, 25, 13, 1};
    for (int row = 1; row <= PageSize; ++row) {
        const int top = 84 + 74 * (row - 1);
        int image = firstImage[row - 1];
        const auto add = [&](const char* file, int left, int width, int height) {
            pictures.push_back(TrainPicture{QStringLiteral("Image%1").arg(image++), dir + QString::fromLatin1(file),
                                            QRect(left, top, width, height)});
        };
        if (row % 2 == 1) {
            // In an odd row the 130-wide locomotive sits at 8, the middle wagons run from 138, and
            // the end wagon sits at 8 + 130 + 4 x 83 = 470.
            add("vlloko.bmp", 8, 130, 89);
            for (int w = 0; w < 4; ++w)
                add("vlmid.bmp", 138 + 83 * w, 83, 75);
            add("vlend.bmp", 470, 83, 75);
        } else {
            // Even rows mirror this: the end wagon is at 89, the middle wagons run from 172 to
            // 421, and the locomotive is at 502.
            add("vrend.bmp", 89, 83, 75);
            for (int w = 1; w <= 4; ++w)
                add("vrmid.bmp", 89 + 83 * w, 83, 75);
            add("vrloko.bmp", 502, 130, 89);
        }
    }
    return pictures;
}


print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    // The print path turns a fresh set of trains, generated from the range's data file, into print
    // records.
    return print::WorksheetData::of(worksheetRecords(generateForPrint(numberRange, problemCount)));
}

} // namespace numlab::ex10
