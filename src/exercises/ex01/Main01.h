#pragma once
// TMainForm01: the screen of exercise 01, addition of two numbers. Ranges 1
// to 5 show two columns of ten problems a + b = c with one number missing
// and an answer box over it; range 6 shows two columns of five fraction
// sums a/b + c/d with two answer boxes for the sum, and the scratch pads.
#include "Exercise01.h"
#include "exercises/framework/TwoOperandScreen.h"

namespace numlab::ex01 {

// What the two-operand screen takes from exercise 01.
struct Rules {
    using Form = Missing;
    using Problem = ex01::Problem;
    static const ExerciseInfo& info() { return ex01::info(); }
    static DataFileLayout dataLayout() { return ex01::dataLayout(); }
    static QString operatorSign() { return QStringLiteral("+"); }
    static twooperand::SlotLayout slotLayout(int) { return {}; }
    static std::vector<Problem> generate(int range, int count, const TemplateTable& table)
    {
        return ex01::generate(range, count, table);
    }
    static bool isRight(const Problem& p, const QString& answer) { return ex01::isRight(p, answer); }
    static bool isFractionRight(const Problem& p, const QString& n, const QString& m)
    {
        return ex01::isFractionRight(p, n, m);
    }
};

class TMainForm01 : public TwoOperandScreen<Rules> {
    Q_OBJECT
public:
    explicit TMainForm01(QWidget* parent = nullptr);

    // Closes the screen; no control invokes it.
    void UkonceniExecute() { closeExercise(); }
};

} // namespace numlab::ex01
