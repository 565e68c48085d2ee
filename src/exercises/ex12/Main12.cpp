#include "Main12.h"

#include <algorithm>

namespace numlab::ex12 {

TMainForm12::TMainForm12(QWidget* parent)
    : ExerciseScreen(QStringLiteral("MainForm12"), info(), DataFileLayout{}, parent)
{
    // The panels take the place of the paper sheets; each is filled by its
    // picture.
    for (int p = 1; p <= PanelCount; ++p) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(p));
        panel->setGeometry(panelRect(p));
        auto* picture = new PictureControl(panel, QStringLiteral("IPanel%1").arg(p));
        picture->place(0, 0, panelRect(p).width(), panelRect(p).height());
        m_panels[size_t(p - 1)] = panel;
        m_panelPictures[size_t(p - 1)] = picture;
    }
}

TMujImage* TMainForm12::tile(int k, int cell) const
{
    return static_cast<TMujImage*>(problemControls(k).extras.at(size_t(cell - 1)));
}

TMujEdit* TMainForm12::box(int k, int cell) const
{
    return problemControls(k).answers.at(cellIndex(cell));
}

TMujLabel* TMainForm12::label(int k, int cell) const
{
    return problemControls(k).labels.at(cellIndex(cell));
}

TMujEdit* TMainForm12::denominatorBox(int k, int cell) const
{
    return fractions() ? problemControls(k).answers.at(cellIndex(cell) + 1) : nullptr;
}

TMujLabel* TMainForm12::denominatorLabel(int k, int cell) const
{
    return fractions() ? problemControls(k).labels.at(cellIndex(cell) + 1) : nullptr;
}

void TMainForm12::VygenerujSestavu()
{
    for (PictureControl* picture : m_panelPictures)
        picture->loadPicture(panelBitmap(numberRange()));
    // Each slot keeps its orientation for the whole screen.
    m_orientations = drawOrientations(ShownCount());
    const bool fraction = fractions();
    LabelStyle given;
    given.colour = QColor(255, 0, 0);
    // All six squares, whatever the page holds.
    for (int k = 1; k <= PageSize; ++k) {
        const SquareGeometry g = ex12::geometry(k, fraction);
        QWidget* panel = m_panels[size_t(g.panel - 1)];
        for (const QRect& r : g.tiles)
            addPicture(k, r, panel);
        TMujImage* mark = addMark(k, g.mark, panel);
        mark->setTransparent(true);
        mark->setEnabled(false);
        // Cell by cell, row by row; in range 6 the numerator, then its
        // denominator, so Tab goes through one fraction at a time.
        for (size_t i = 0; i < CellCount; ++i) {
            addAnswerBox(k, g.boxes[i], panel);
            if (fraction)
                addAnswerBox(k, g.denominatorBoxes[i], panel);
        }
        for (size_t i = 0; i < CellCount; ++i) {
            addLabel(k, g.labels[i], QString(), given, panel)->hide();
            if (fraction)
                addLabel(k, g.denominatorLabels[i], QString(), given, panel)->hide();
        }
    }
}

void TMainForm12::generatePage(int count)
{
    // The panels a shorter page leaves empty are hidden; pages only get
    // shorter, so they stay hidden over new sets.
    for (int p = 1; p <= PanelCount; ++p) {
        if (ShownCount() <= 2 * (p - 1))
            m_panels[size_t(p - 1)]->hide();
    }
    const int n = std::clamp(count, 0, int(m_orientations.size()));
    m_squares = generate(numberRange(), std::vector<int>(m_orientations.begin(), m_orientations.begin() + n));
}

void TMainForm12::placeAnswers()
{
    // Zobraz: the given cells of every square first, then their values and
    // tiles.
    const int count = std::min({ShownCount(), int(m_squares.size()), laidOutCount()});
    m_given.clear();
    for (int k = 1; k <= count; ++k)
        m_given.push_back(drawGivenOnScreen());
    const bool fraction = fractions();
    for (int k = 1; k <= count; ++k) {
        const Square& square = m_squares[size_t(k - 1)];
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (!m_given[size_t(k - 1)].isGiven(cell))
                continue;
            // A whole value shows as one number in the middle of a tile
            // without a bar, in range 6 too ("2", not "2/1").
            const bool whole = !fraction || square.cells[size_t(cell - 1)].isWhole();
            const QString value = fraction ? square.numeratorText(cell) : square.text(cell);
            const SquareGeometry g = ex12::geometry(k, fraction);
            box(k, cell)->hide();
            box(k, cell)->setText(value);
            label(k, cell)->setGeometry(whole ? g.wholeLabels[size_t(cell - 1)] : g.labels[size_t(cell - 1)]);
            label(k, cell)->setText(value);
            label(k, cell)->show();
            if (fraction) {
                denominatorBox(k, cell)->hide();
                denominatorBox(k, cell)->setText(square.denominatorText(cell));
                denominatorLabel(k, cell)->setText(square.denominatorText(cell));
                denominatorLabel(k, cell)->setVisible(!whole);
            }
            tile(k, cell)->loadPicture(tilePicture(cell, fraction && !whole));
        }
    }
}

void TMainForm12::clearProblem(int k)
{
    // Nulovani: no mark, no tiles, every box shown and empty, no label.
    ExerciseScreen::clearProblem(k);
    const ProblemControls& c = problemControls(k);
    for (int cell = 1; cell <= CellCount; ++cell)
        tile(k, cell)->setPicture(QPixmap());
    for (TMujEdit* answer : c.answers)
        answer->show();
    for (TMujLabel* given : c.labels)
        given->hide();
}

bool TMainForm12::isProblemRight(int k)
{
    if (k < 1 || k > int(m_squares.size()) || k > laidOutCount())
        return false;
    const Square& square = m_squares[size_t(k - 1)];
    std::array<QString, CellCount> answers;
    for (int cell = 1; cell <= CellCount; ++cell)
        answers[size_t(cell - 1)] = box(k, cell)->text();
    if (!fractions())
        return isRight(square, answers);
    std::array<QString, CellCount> denominators;
    for (int cell = 1; cell <= CellCount; ++cell)
        denominators[size_t(cell - 1)] = denominatorBox(k, cell)->text();
    return isFractionRight(square, answers, denominators);
}

} // namespace numlab::ex12
