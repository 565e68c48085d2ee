#pragma once
// TMainForm11: the screen of exercise 11, number pyramids. Two papers with
// two pyramids each; a pyramid shows its base in red and has six answer
// boxes for the three levels above it, and a mark beside each level. The
// boxes stay usable after the check. A last page of two pyramids hides the
// right paper.
#include "Exercise11.h"
#include "exercises/framework/ExerciseScreen.h"

#include <vector>

namespace numlab::ex11 {

class TMainForm11 : public ExerciseScreen {
    Q_OBJECT
public:
    explicit TMainForm11(QWidget* parent = nullptr);

    // The pyramids of the page, pyramid 1 (upper left) first.
    const std::vector<Pyramid>& Problems() const { return m_pyramids; }

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    bool isProblemRight(int k) override { return judgeProblem(k).right; }
    ProblemVerdict judgeProblem(int k) override;
    Papers papersFor(int shownCount) const override;
    bool answersStayUsableAfterCheck() const override { return true; }

private:
    std::vector<Pyramid> m_pyramids;
};

} // namespace numlab::ex11
