#pragma once
// TMainForm08: the screen of exercise 08, comparing by how much. Ten
// problems in two columns of five: the two sides, the sign card between them
// and under it the box for the difference, and a mark. The first set shows
// slkoliko.Bmp in the cards, every later set the question mark.
#include "Exercise08.h"
#include "exercises/comparison/ComparisonScreen.h"

#include <vector>

namespace numlab::ex08 {

class TMainForm08 : public comparison::ComparisonScreen {
    Q_OBJECT
public:
    explicit TMainForm08(QWidget* parent = nullptr);

    const std::vector<Problem>& Problems() const { return m_problems; }

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    bool isProblemRight(int k) override;
    // The first set keeps the cards' first picture.
    bool clearsAtCreation() const override { return false; }

private:
    std::vector<Problem> m_problems;
};

} // namespace numlab::ex08
