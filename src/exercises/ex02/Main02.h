#pragma once
// TMainForm02: the screen of exercise 02, subtraction of two numbers. Ranges up to 5 show two
// columns of ten problems a - b = c with one number missing and an answer box
// over it; range 6 shows two columns of five fraction problems with two
// answer boxes for the result, and the scratch pads.
#include "Exercise02.h"
#include "exercises/framework/TwoOperandScreen.h"

namespace numlab::ex02 {

// What the two-operand screen takes from exercise 02. The operator is drawn
// as a minus sign.
struct Rules {
    using Form = Missing;
    using Problem = ex02::Problem;
    static const ExerciseInfo& info() { return ex02::info(); }
    static DataFileLayout dataLayout() { return ex02::dataLayout(); }
    static QString operatorSign() { return QStringLiteral("\u2212"); }
    static twooperand::SlotLayout slotLayout([[maybe_unused]] int range) { return {}; }
    static std::vector<Problem> generate(int range, int count, const TemplateTable& table)
    {
        return ex02::generate(range, count, table);
    }
    static bool isRight(const Problem& p, const QString& answer) { return ex02::isRight(p, answer); }
    static bool isFractionRight(const Problem& p, const QString& n, const QString& m)
    {
        return ex02::isFractionRight(p, n, m);
    }
};

class TMainForm02 : public TwoOperandScreen<Rules> {
    Q_OBJECT
public:
    explicit TMainForm02(QWidget* parent = nullptr);
};

} // namespace numlab::ex02
