#pragma once
// The screen of a two-operand exercise (01 addition, 02 subtraction, 04
// multiplication, 05 division). Ranges 1 to 5 show two columns of ten
// problems "a op b = c" with one number missing and an answer box over it;
// range 6 shows two columns of five fraction problems a/b op c/d with two
// answer boxes for the result, and the scratch pads.
//
// The exercise's TMainFormNN derives from TwoOperandScreen<Form> and hands
// it the exercise's twooperand::Rules.
#include "ExerciseScreen.h"
#include "TwoOperand.h"

#include <algorithm>
#include <vector>

namespace numlab {

template <typename Form>
class TwoOperandScreen : public ExerciseScreen {
public:
    using Problem = twooperand::Problem<Form>;

    // The problems of the page, problem 1 first.
    const std::vector<Problem>& Problems() const { return m_problems; }

protected:
    TwoOperandScreen(const QString& objectName, const twooperand::Rules<Form>& rules, QWidget* parent)
        : ExerciseScreen(objectName, rules.info(), rules.dataLayout(), parent)
        , m_rules(rules)
    {
    }

    bool fractions() const { return numberRange() == RangeZlomky; }
    twooperand::ProblemGeometry geometryOf(int k, int missingSlot = twooperand::ResultSlot) const
    {
        return twooperand::geometry(k, fractions(), missingSlot, m_rules.slotLayout(numberRange()));
    }

    void VygenerujSestavu() override
    {
        const bool fr = fractions();
        const int count = fr ? 2 * twooperand::FractionRowsPerColumn : ShownCount();
        for (int k = 1; k <= count; ++k) {
            const twooperand::ProblemGeometry g = geometryOf(k);
            addMark(k, g.mark);
            const int numbers = fr ? 4 : 3;
            for (int i = 0; i < numbers; ++i)
                addLabel(k, g.labels[size_t(i)]);
            addLabel(k, g.operatorSign, m_rules.operatorSign);
            addLabel(k, g.equalsSign, QStringLiteral("="));
            if (fr) {
                for (const QRect& bar : g.bars)
                    addBar(k, bar);
                addAnswerBox(k, g.answer);
                addAnswerBox(k, g.denominatorAnswer);
            } else {
                // Placed onto the missing slot once the problem is known.
                addAnswerBox(k, g.answer.translated(69 - 231, 0));
            }
        }
    }

    void generatePage(int count) override
    {
        m_problems = m_rules.generate(numberRange(), count, templates());
        const int numbers = fractions() ? 4 : 3;
        for (int k = 1; k <= std::min({count, laidOutCount(), int(m_problems.size())}); ++k) {
            const ProblemControls& c = problemControls(k);
            const Problem& p = m_problems[size_t(k - 1)];
            for (int i = 0; i < numbers; ++i)
                c.labels[size_t(i)]->setText(p.labels[size_t(i)]);
        }
    }

    void placeAnswers() override
    {
        // In the fraction range the boxes stay where the layout put them,
        // whatever a numerator shows.
        if (fractions())
            return;
        const int count = std::min({ShownCount(), laidOutCount(), int(m_problems.size())});
        for (int k = 1; k <= count; ++k) {
            // The box goes onto the slot of the missing number, found from the
            // problem itself as the check finds it: a given number that shows
            // as "0" must not pull the box away from the slot the answer is
            // checked for.
            const ProblemControls& c = problemControls(k);
            c.answers.front()->setGeometry(geometryOf(k, m_problems[size_t(k - 1)].missingSlot()).answer);
            c.answers.front()->raise();
        }
    }

    bool isProblemRight(int k) override
    {
        if (k < 1 || k > int(m_problems.size()) || k > laidOutCount())
            return false;
        const Problem& p = m_problems[size_t(k - 1)];
        const ProblemControls& c = problemControls(k);
        if (fractions())
            return m_rules.isFractionRight(p, c.answers[0]->text(), c.answers[1]->text());
        return m_rules.isRight(p, c.answers[0]->text());
    }

    Papers papersFor(int shownCount) const override { return twooperand::papersFor(fractions(), shownCount); }

private:
    const twooperand::Rules<Form>& m_rules;
    std::vector<Problem> m_problems;
};

} // namespace numlab
