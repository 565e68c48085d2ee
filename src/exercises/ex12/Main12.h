#pragma once
// TMainForm12: the screen of exercise 12, magic squares. Three panels
// (Panel1 to Panel3, each filled by its picture IPanel1 to IPanel3) hold two
// squares each. A square is nine tiles with an answer box (range 6: a
// numerator and a denominator box) and a red label per cell, and a mark at
// its top right. The given cells show their values in red on a tile of
// their own; their boxes are hidden but hold the values, so the check reads
// all nine cells alike. The boxes stay usable after the check. A page of 4
// hides Panel3, a page of 2 Panel2 as well.
#include "Exercise12.h"
#include "exercises/framework/ExerciseScreen.h"

#include <array>
#include <vector>

namespace numlab::ex12 {

class TMainForm12 : public ExerciseScreen {
    Q_OBJECT
public:
    explicit TMainForm12(QWidget* parent = nullptr);

    // Panel1 to Panel3 and their pictures IPanel1 to IPanel3 (p from 1).
    QWidget* Panel(int p) const { return m_panels.at(size_t(p - 1)); }
    PictureControl* IPanel(int p) const { return m_panelPictures.at(size_t(p - 1)); }

    // The squares of the page, square 1 (panel 1, top) first, and their
    // given cells.
    const std::vector<Square>& Problems() const { return m_squares; }
    const std::vector<GivenCells>& Given() const { return m_given; }
    // The controls of cell (1 to 9) of square k: its tile, its box and label
    // (range 6: the numerator's), and in range 6 the denominator's box and
    // label (nullptr in ranges 2 to 5).
    TMujImage* tile(int k, int cell) const;
    TMujEdit* box(int k, int cell) const;
    TMujLabel* label(int k, int cell) const;
    TMujEdit* denominatorBox(int k, int cell) const;
    TMujLabel* denominatorLabel(int k, int cell) const;

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    void placeAnswers() override;
    bool isProblemRight(int k) override;
    void clearProblem(int k) override;
    bool answersStayUsableAfterCheck() const override { return true; }

private:
    bool fractions() const { return numberRange() == 6; }
    // Per cell one box and one label, in range 6 two of each: the index of
    // the first of cell (1 to 9) in the square's lists.
    size_t cellIndex(int cell) const { return size_t(cell - 1) * (fractions() ? 2 : 1); }

    std::array<QWidget*, PanelCount> m_panels{};
    std::array<PictureControl*, PanelCount> m_panelPictures{};
    std::vector<int> m_orientations; // per slot, for the whole screen
    std::vector<Square> m_squares;
    std::vector<GivenCells> m_given;
};

} // namespace numlab::ex12
