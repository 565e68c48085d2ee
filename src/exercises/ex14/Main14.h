#pragma once
// TMainForm14: the screen of exercise 14, comparing units. The places,
// pages and cards of exercise 07; the labels raise and lower the characters
// after "^" and "_".
#include "Exercise14.h"
#include "exercises/comparison/ComparisonScreen.h"

#include <vector>

namespace numlab::ex14 {

class TMainForm14 : public comparison::ComparisonScreen {
    Q_OBJECT
public:
    explicit TMainForm14(QWidget* parent = nullptr);

    const std::vector<Problem>& Problems() const { return m_problems; }

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    bool isProblemRight(int k) override;
    Papers papersFor(int shownCount) const override;

private:
    std::vector<Problem> m_problems;
};

} // namespace numlab::ex14
