#pragma once
// TMainForm03: the screen of exercise 03, three numbers added and
// subtracted. One paper with a column of rows: number, operator, number,
// operator, number, "=" and an answer box after it (ten rows); in the
// fraction range five rows of fractions with two answer boxes each and the
// left scratch pad.
#include "Exercise03.h"
#include "exercises/framework/ExerciseScreen.h"

#include <vector>

namespace numlab::ex03 {

class TMainForm03 : public ExerciseScreen {
    Q_OBJECT
public:
    explicit TMainForm03(QWidget* parent = nullptr);

    // The problems of the page, problem 1 first.
    const std::vector<Problem>& Problems() const { return m_problems; }

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    bool isProblemRight(int k) override;
    void checkRangeData(const TemplateTable& table) const override { checkTemplates(numberRange(), table); }

private:
    bool fractions() const { return numberRange() == RangeZlomky; }

    std::vector<Problem> m_problems;
};

} // namespace numlab::ex03
