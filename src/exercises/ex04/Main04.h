#pragma once
// TMainForm04: the screen of exercise 04, multiplication of two numbers. Ranges up to 5 show two
// columns of ten problems a . b = c with one number missing and an answer box
// over it; range 6 shows two columns of five fraction problems with two
// answer boxes for the result, and the scratch pads.
#include "Exercise04.h"
#include "exercises/framework/TwoOperandScreen.h"

namespace numlab::ex04 {

// What the two-operand screen takes from exercise 04. The operator is drawn
// as a centred dot.
struct Rules {
    using Form = Missing;
    using Problem = ex04::Problem;
    static const ExerciseInfo& info() { return ex04::info(); }
    static DataFileLayout dataLayout() { return ex04::dataLayout(); }
    static QString operatorSign() { return QStringLiteral("\u00B7"); }
    static twooperand::SlotLayout slotLayout([[maybe_unused]] int range) { return {}; }
    static std::vector<Problem> generate(int range, int count, const TemplateTable& table)
    {
        return ex04::generate(range, count, table);
    }
    static bool isRight(const Problem& p, const QString& answer) { return ex04::isRight(p, answer); }
    static bool isFractionRight(const Problem& p, const QString& n, const QString& m)
    {
        return ex04::isFractionRight(p, n, m);
    }
};

class TMainForm04 : public TwoOperandScreen<Rules> {
    Q_OBJECT
public:
    explicit TMainForm04(QWidget* parent = nullptr);
};

} // namespace numlab::ex04
