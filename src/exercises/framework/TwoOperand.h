#pragma once
// The core shared by the exercises whose problems are "a op b = c" with one
// number missing (exercise 01 addition, 02 subtraction, 04 multiplication,
// 05 division), without widgets. In the fraction range the problem is
// a/b op c/d and the pupil types the result in lowest terms.
//
// What is the same for all four lives here: the problem (record, label
// texts, the missing slot), the half rule, template draws with and without
// the swap, the "(-45)" label of a negative number, the two grids (two
// columns of ten, or of five fractions) with each sign in its own rectangle,
// which papers a page shows, the exercise's range table and the worksheet
// records, and the check of a missing number or of a fraction result. An
// exercise supplies its signs, its operation, which form leaves out which
// slot, and its generators.
#include "base/Arithmetic.h"
#include "Exercise.h"
#include "PrintProblems.h"
#include "ProblemData.h"
#include "base/PrintRecords.h"

#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace numlab::twooperand {

// The record the print library receives: four 64-bit floating values. Ranges
// 1 to 5: the first number, the second number, the result, 0; the missing
// number stored as 0. Fractions: a, b, c, d of a/b op c/d.
using Record = print::TwoOperandRecord;
static_assert(sizeof(Record) == 32, "the print library reads 32-byte records");

// The three places of "a op b = c", as label indexes.
enum Slot : int { FirstSlot = 0, SecondSlot = 1, ResultSlot = 2 };

// The label that shows a missing number (and that the answer box covers).
inline const QString MissingMarker = QStringLiteral("0");

// A problem of an exercise whose forms are the enum Form (values 1 to 3, the
// problem forms). The exercise declares `int slotOf(Form)` beside its enum:
// which slot each form leaves out.
template <typename Form>
struct Problem {
    Record record{};
    // Ranges 1 to 5 only.
    Form missing = Form(1);
    // The texts the problem's labels show. Ranges 1 to 5: the three numbers
    // (the missing one "0"; negative numbers in brackets as "(-45)"); range
    // 6: a, b, c, d.
    std::array<QString, 4> labels;

    // Index 0 to 2 of the label the answer box goes onto (ranges 1 to 5).
    int missingSlot() const { return slotOf(missing); }
};

// The record of a problem whose missing slot is `slot`: x and y fill the two
// other slots in order (slot 2 missing: A = x, B = y; slot 1: A = x, C = y;
// slot 0: B = x, C = y).
Record recordFor(int slot, double x, double y);
// Label texts in the same way, the missing slot showing MissingMarker.
std::array<QString, 4> labelsFor(int slot, const QString& xText, const QString& yText);

template <typename Form>
Problem<Form> makeProblem(Form form, double x, double y, const QString& xText, const QString& yText)
{
    Problem<Form> p;
    p.missing = form;
    p.record = recordFor(slotOf(form), x, y);
    p.labels = labelsFor(slotOf(form), xText, yText);
    return p;
}

// A fraction problem a/b op c/d; the labels show the numbers in decimal, a
// negative numerator with a leading minus.
template <typename Form>
Problem<Form> makeFractionProblem(int a, int b, int c, int d)
{
    Problem<Form> p;
    p.record = {double(a), double(b), double(c), double(d)};
    p.labels = {QString::number(a), QString::number(b), QString::number(c), QString::number(d)};
    return p;
}

// Proper fractions a/b and c/d: b and d drawn as Random(denominatorDraws)
// + 2 until b x d <= maxProduct, then a = Random(b - 1) + 1 and c =
// Random(d - 1) + 1.
struct FractionPair {
    int a, b, c, d;
};
FractionPair drawProperFractions(int denominatorDraws, int maxProduct);

template <typename Form>
std::vector<Problem<Form>> properFractions(int count, int denominatorDraws, int maxProduct)
{
    std::vector<Problem<Form>> problems;
    for (int k = 0; k < count; ++k) {
        const FractionPair f = drawProperFractions(denominatorDraws, maxProduct);
        problems.push_back(makeFractionProblem<Form>(f.a, f.b, f.c, f.d));
    }
    return problems;
}

// Whether value, read as a whole number, is a whole multiple of `of`: both
// whole, `of` not 0 (so a template that reads 0 never passes).
bool isWholeMultiple(double value, double of);

// --- checking ---------------------------------------------------------------

// The operation of "a op b = c" and of a/b op c/d.
// Whether the box text, put into the missing slot of the record, makes
// a op b = c hold: Multi of (a op b) - c is 0. An empty box, a lone "-" or
// no number is wrong, and so is a missing divisor of 0.
bool missingNumberIsRight(Operation operation, int missingSlot, const Record& record, const QString& answer);
// Whether the two boxes give a/b op c/d of the record in lowest terms.
bool fractionResultIsRight(Operation operation, const Record& record, const QString& numerator,
                           const QString& denominator);

// --- forms ------------------------------------------------------------------

// The forms (1 to 3) of count problems under the half rule: exactly count
// div 2 of form 1, at random places, every other one form 2 or 3 with equal
// chances. This is the distribution of drawing each form with Random(3) + 1
// and keeping only pages with the right number of form 1, without
// generating the rejected pages.
std::vector<int> formsWithHalfRule(int count);
// Each form drawn on its own with Random(3) + 1 (no balancing).
std::vector<int> randomForms(int count);
// count problems of form 1.
std::vector<int> onlyForm1(int count);

// --- template draws -----------------------------------------------------------

// Two expanded templates: x from the one drawn first, y from the other.
struct Draw {
    QString xText;
    QString yText;
};

enum class Swap {
    Random, // with Random(2) + 1 odd the line's first template makes x, otherwise its second
    Never,  // the first template always makes x
};

// Whether a line is taken in its order: Random(2) + 1 is odd.
bool drawInOrder();

// Expands the two templates of a line, swapped or not; x's "n" give digits
// xLow to 9, y's yLow to 9.
Draw expandLine(const TemplateTable& table, int line, bool inOrder, int xLow = 1, int yLow = 1);
// One draw: a random line of the whole file, the order by `swap`, both
// templates expanded with digits 1 to 9.
Draw drawTemplates(const TemplateTable& table, Swap swap);

// A number with a random sign: a leading "-" when Random(18) - 9 is negative
// (9 chances in 18), then the expansion of the template.
QString signedExpansion(const QString& pattern, const QString& usedCharacters = QStringLiteral("0,"));

// A label shows a negative number in brackets: "(-45)".
QString signedLabel(double value, const QString& text);

// --- generation loop ----------------------------------------------------------

// Makes one problem per form: `attempt(form)` makes one draw and returns the
// problem when it meets the range's conditions. The draws of one problem are
// bounded by DrawGuard (naming dataFile): a file that can never meet them
// ends in the data-file error instead of an endless loop.
template <typename Form, typename Attempt>
std::vector<Problem<Form>> generateForms(const std::vector<int>& forms, const QString& dataFile, Attempt attempt)
{
    std::vector<Problem<Form>> problems;
    problems.reserve(forms.size());
    for (const int form : forms) {
        DrawGuard guard(dataFile);
        while (true) {
            guard.attempt();
            if (std::optional<Problem<Form>> p = attempt(static_cast<Form>(form))) {
                problems.push_back(*p);
                break;
            }
        }
    }
    return problems;
}

// --- layout --------------------------------------------------------------------

// Where the three number labels of a row stand (left edge and width); the
// sign rectangles are the gaps between them.
struct SlotLayout {
    std::array<int, 3> x{83, 157, 231};
    std::array<int, 3> width{50, 50, 50};
};

// Where the controls of problem k (from 1) of a page stand, in screen
// pixels. Ranges 1 to 5: two columns of ten; range 6: two columns of five.
struct ProblemGeometry {
    QRect mark;                  // the right/wrong mark, 32 x 32
    std::array<QRect, 4> labels; // ranges 1 to 5: the three numbers; range 6: a, b, c, d
    QRect answer;                // the answer box (range 6: the numerator's)
    QRect denominatorAnswer;     // range 6: the denominator's answer box
    std::array<QRect, 3> bars;   // range 6: the three fraction bars
    // The signs, each in the gap it stands in and centred there (so they
    // sit where the layout means them, whatever the font's glyph widths):
    // the operator between the first two numbers, "=" before the result.
    QRect operatorSign;
    QRect equalsSign;
};
inline constexpr int RowsPerColumn = 10;
inline constexpr int FractionRowsPerColumn = 5;
// missingSlot: 0 to 2, the slot the answer box covers (ranges 1 to 5). The
// answer box is 50 wide on the slot's usual place (83, 157 or 231 plus the
// column), whatever width the slot's label has.
ProblemGeometry geometry(int k, bool fractions, int missingSlot = ResultSlot, const SlotLayout& slotLayout = {});

// Which paper sheets a page shows: the left one once its column is full
// (ten problems), the right one once the second column is (twenty); both at
// once in the fraction range.
Papers papersFor(bool fractions, int shownCount);

// --- the exercise's table --------------------------------------------------------

// The ranges of exercise `number` from firstRange to 6: data files
// "\Data\P0Ndo.dat" .. for ranges 2 to 5, both papers 01obyc.bmp with pages
// of 20, in range 6 both papers 01zl.bmp with pages of 10 and both scratch
// pads, and the exercise's print function. Title, pictures, results files
// and entry points come from the catalogue (ExerciseInfo).
ExerciseInfo exerciseInfo(int number, int firstRange,
                          print::WorksheetData (*worksheet)(int numberRange, int problemCount));

// --- worksheets -------------------------------------------------------------------

// The worksheet of the print path: the records of problems 1 to count, the
// rest zero, as the print library receives them.
using Worksheet = std::array<Record, MaxProblems>;

template <typename Form>
Worksheet worksheetRecords(const std::vector<Problem<Form>>& problems)
{
    Worksheet sheet{};
    const size_t n = std::min(problems.size(), sheet.size());
    for (size_t k = 0; k < n; ++k)
        sheet[k] = problems[k].record;
    return sheet;
}

// --- generators by range ----------------------------------------------------------

// An exercise's generators, one per range it offers (null for the others):
// ranges 1 and 6 draw freely, ranges 2 to 5 from the range's data file.
template <typename Form>
struct RangeGenerators {
    using Free = std::vector<Problem<Form>> (*)(int count);
    using FromTable = std::vector<Problem<Form>> (*)(int count, const TemplateTable& table);
    Free do20 = nullptr;
    FromTable do100 = nullptr;
    FromTable pres100 = nullptr;
    FromTable desetinna = nullptr;
    FromTable zaporna = nullptr;
    Free zlomky = nullptr;

    // The generator of a number range; an empty list for a range not offered.
    std::vector<Problem<Form>> operator()(int numberRange, int count, const TemplateTable& table) const
    {
        const FromTable fromTable[] = {do100, pres100, desetinna, zaporna};
        if (numberRange == RangeDo20 && do20)
            return do20(count);
        if (numberRange == RangeZlomky && zlomky)
            return zlomky(count);
        if (numberRange >= RangeDo100 && numberRange <= RangeZap && fromTable[numberRange - RangeDo100])
            return fromTable[numberRange - RangeDo100](count, table);
        return {};
    }

    // The print path's generation: loads the range's data file (ranges 2 to
    // 5, from DataDir) and makes problemCount problems (at most 50), the half
    // rule, where it applies, counted over the whole worksheet. Throws
    // FileError.
    std::vector<Problem<Form>> forPrint(const ExerciseInfo& info, const DataFileLayout& layout, int numberRange,
                                        int problemCount) const
    {
        return generateWorksheet(info, layout, numberRange, problemCount, *this);
    }
};

// --- one exercise --------------------------------------------------------------

// What makes one two-operand exercise, held once by it: its catalogue entry
// and data-file layout, its operation and the sign the screen draws for it,
// where a range's numbers stand, and its generators. The screen, the tests
// and the print path ask it for problems and verdicts.
template <typename Form>
struct Rules {
    using Problem = twooperand::Problem<Form>;

    const ExerciseInfo& (*info)();
    DataFileLayout (*dataLayout)();
    Operation operation;
    QString operatorSign;
    RangeGenerators<Form> generators;
    // Null: every range on the usual slots.
    SlotLayout (*slotLayoutOf)(int numberRange) = nullptr;

    SlotLayout slotLayout(int numberRange) const { return slotLayoutOf ? slotLayoutOf(numberRange) : SlotLayout{}; }
    // The generator of a number range; an empty list for a range not offered.
    std::vector<Problem> generate(int numberRange, int count, const TemplateTable& table) const
    {
        return generators(numberRange, count, table);
    }
    // Ranges 1 to 5: the answer box text for the missing number.
    bool isRight(const Problem& problem, const QString& answer) const
    {
        return missingNumberIsRight(operation, problem.missingSlot(), problem.record, answer);
    }
    // Range 6: numerator and denominator box texts; the result must be in
    // lowest terms.
    bool isFractionRight(const Problem& problem, const QString& numerator, const QString& denominator) const
    {
        return fractionResultIsRight(operation, problem.record, numerator, denominator);
    }
    // The print path's generation: loads the range's data file (ranges 2 to
    // 5, from DataDir) and makes problemCount problems. Throws FileError.
    std::vector<Problem> generateForPrint(int numberRange, int problemCount) const
    {
        return generators.forPrint(info(), dataLayout(), numberRange, problemCount);
    }
    // The exercise's print function: the records of generateForPrint.
    print::WorksheetData worksheet(int numberRange, int problemCount) const
    {
        return print::WorksheetData::of(worksheetRecords(generateForPrint(numberRange, problemCount)));
    }
};

} // namespace numlab::twooperand
