#pragma once
// TMainForm09: the screen of the number-line exercise. Two columns of five
// problems on two sheets of paper, each a number line with an arrow under
// one mark and an answer box beside it (in the fraction range a numerator
// and a denominator box over a bar). The boxes stay usable after the check.
#include "Exercise09.h"
#include "exercises/framework/ExerciseScreen.h"

#include <QRect>
#include <vector>

namespace numlab::ex09 {

// Where the controls of problem k (1 to 10) of a page stand.
struct ProblemGeometry {
    QRect numberLine;
    QRect arrow; // at its base left edge, before the offset
    QRect mark;
    QRect bar;
    QRect answer;      // the numerator's box in the fraction range
    QRect denominator;
};
inline constexpr int RowsPerColumn = 5;
ProblemGeometry geometry(int k, bool fractions);

// Number of the exercise, its ranges, papers and pages.
const ExerciseInfo& info();

class TMainForm09 : public ExerciseScreen {
    Q_OBJECT
public:
    explicit TMainForm09(QWidget* parent = nullptr);

    // The problems of the page, problem 1 first.
    const std::vector<Problem>& Problems() const { return m_problems; }
    // The number line and the arrow of problem k (controls 0 and 1 of its
    // extras).
    TMujImage* numberLinePicture(int k) const;
    TMujImage* arrowPicture(int k) const;

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    bool isProblemRight(int k) override;
    bool answersStayUsableAfterCheck() const override { return true; }
    void clearProblem(int k) override;

private:
    bool fractions() const { return numberRange() == 6; }

    std::vector<Problem> m_problems;
};

} // namespace numlab::ex09
