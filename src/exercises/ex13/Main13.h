#pragma once
// TMainForm13: the screen of exercise 13, operation tables. Two sheets
// (Priklad1, Priklad2) with two tables each: slot 1 top left and slot 4
// bottom right add, slots 2 and 3 multiply. A table has a corner picture
// (+ or a dot), a mark, four red column headings, three red row headings
// and twelve cells, created row by row, so Tab runs through each table row
// by row and through the tables in slot order. The cells stay usable after
// the check. A page of 2 shows the left sheet only.
#include "Exercise13.h"
#include "exercises/framework/ExerciseScreen.h"

#include <vector>

namespace numlab::ex13 {

class TMainForm13 : public ExerciseScreen {
    Q_OBJECT
public:
    explicit TMainForm13(QWidget* parent = nullptr);

    // The tables of the page, slot 1 first.
    const std::vector<Table>& Problems() const { return m_tables; }
    // The corner picture of slot k (1 to 4).
    TMujImage* corner(int k) const;

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    bool isProblemRight(int k) override;
    Papers papersFor(int shownCount) const override;
    bool answersStayUsableAfterCheck() const override { return true; }

private:
    // The range's two template files, read with the first page.
    RangeTables m_rangeTables;
    std::vector<Table> m_tables;
};

} // namespace numlab::ex13
