#pragma once
// TMainForm01: the screen of exercise 01, addition of two numbers. Ranges 1
// to 5 show two columns of ten problems a + b = c with one number missing
// and an answer box over it; range 6 shows two columns of five fraction
// sums a/b + c/d with two answer boxes for the sum, and the scratch pads.
#include "Exercise01.h"
#include "exercises/framework/ExerciseScreen.h"

#include <vector>

namespace numlab::ex01 {

class TMainForm01 : public ExerciseScreen {
    Q_OBJECT
public:
    explicit TMainForm01(QWidget* parent = nullptr);

    // The problems of the page, problem 1 first.
    const std::vector<Problem>& Problems() const { return m_problems; }
    // Closes the screen; no control invokes it.
    void UkonceniExecute() { closeExercise(); }

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    void placeAnswers() override;
    bool isProblemRight(int k) override;
    Papers papersFor(int shownCount) const override;
    PrintResult VytiskniSestavu(const char* entryPoint, int problemCount) override;

private:
    bool fractions() const { return numberRange() == 6; }

    std::vector<Problem> m_problems;
};

} // namespace numlab::ex01
