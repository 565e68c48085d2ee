#pragma once
// TMainForm05: the screen of exercise 05, division of two numbers. Ranges up to 5 show two
// columns of ten problems a : b = c with one number missing and an answer box
// over it; range 6 shows two columns of five fraction problems with two
// answer boxes for the result, and the scratch pads.
#include "Exercise05.h"
#include "exercises/framework/TwoOperandScreen.h"

namespace numlab::ex05 {

// What the two-operand screen takes from exercise 05. The operator is drawn
// as a colon.
struct Rules {
    using Form = Missing;
    using Problem = ex05::Problem;
    static const ExerciseInfo& info() { return ex05::info(); }
    static DataFileLayout dataLayout() { return ex05::dataLayout(); }
    static QString operatorSign() { return QStringLiteral(":"); }
    static twooperand::SlotLayout slotLayout([[maybe_unused]] int range) { return ex05::slotLayout(range); }
    static std::vector<Problem> generate(int range, int count, const TemplateTable& table)
    {
        return ex05::generate(range, count, table);
    }
    static bool isRight(const Problem& p, const QString& answer) { return ex05::isRight(p, answer); }
    static bool isFractionRight(const Problem& p, const QString& n, const QString& m)
    {
        return ex05::isFractionRight(p, n, m);
    }
};

class TMainForm05 : public TwoOperandScreen<Rules> {
    Q_OBJECT
public:
    explicit TMainForm05(QWidget* parent = nullptr);
};

} // namespace numlab::ex05
