#pragma once
// TMainForm06: the screen of exercise 06, three numbers and brackets. One
// paper, visible from the start, with ten rows: three number slots, two
// operators, "=" and an answer box.
#include "Exercise06.h"
#include "exercises/framework/ExerciseScreen.h"

#include <vector>

namespace numlab::ex06 {

class TMainForm06 : public ExerciseScreen {
    Q_OBJECT
public:
    explicit TMainForm06(QWidget* parent = nullptr);

    // The problems of the page, problem 1 first.
    const std::vector<Problem>& Problems() const { return m_problems; }

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    bool isProblemRight(int k) override;

private:
    std::vector<Problem> m_problems;
};

} // namespace numlab::ex06
