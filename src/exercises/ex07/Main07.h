#pragma once
// TMainForm07: the screen of exercise 07, comparing expressions. Twenty
// places in two columns of ten, each two expression labels with a sign card
// between them and a mark; a page of ten uses the left column only.
#include "exercises/comparison/ComparisonScreen.h"
#include "Exercise07.h"

#include <vector>

namespace numlab::ex07 {

class TMainForm07 : public comparison::ComparisonScreen {
    Q_OBJECT
public:
    explicit TMainForm07(QWidget* parent = nullptr);

    // The problems of the page, problem 1 first.
    const std::vector<Problem>& Problems() const { return m_problems; }

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    bool isProblemRight(int k) override;
    Papers papersFor(int shownCount) const override { return comparison::twentyPlacePapers(shownCount); }

private:
    std::vector<Problem> m_problems;
};

} // namespace numlab::ex07
