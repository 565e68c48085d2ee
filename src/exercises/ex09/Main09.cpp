/*
 * Builds the number-line screen. geometry gives each problem's rectangles, and info lists ranges 2
 * to 6 on two paper sheets. VygenerujSestavu creates the controls, generatePage loads each
 * problem's line picture and shifts its arrow by the problem's offset, and isProblemRight reads
 * one or two boxes. Both generatePage and clearProblem place the arrow from geometry, never from
 * where it currently stands.
 */
#include "Main09.h"

#include "printing/PrintLibrary.h"

#include <algorithm>

namespace numlab::ex09 {

ProblemGeometry geometry(int k, bool fractions)
{
    const GridCell cell = gridCell(k, RowsPerColumn);
    // Column 1 shifts every control 310 pixels right, so its number line starts at x 338.
    const int left = 310 * cell.column;
    const int top = 70 * cell.row;
    ProblemGeometry g;
    g.numberLine = QRect(28 + left, top + 45, 194, 25);
    g.arrow = QRect(32 + left, top + 67, 7, 12);
    g.mark = QRect(280 + left, top + 46, 32, 32);
    g.bar = QRect(221 + left, top + 62, 50, 2);
    // A single answer sits 10 pixels lower, level with its number line.
    g.answer = QRect(221 + left, top + (fractions ? 41 : 51), 45, 20);
    g.denominator = QRect(221 + left, top + 64, 45, 20);
    return g;
}

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 9;
        e.worksheet = worksheetData;
        // Every range gets the same two sheets and page rules; only range 6 switches the screen to
        // fraction boxes.
        for (int range = 2; range <= 6; ++range) {
            RangeSettings r;
            r.numberRange = range;
            const QString paper = QStringLiteral("\\Bitmap\\Mat\\09obyc.bmp");
            r.papers = {PaperSheet{QRect(18, 105, 261, 340), paper, true},
                        PaperSheet{QRect(328, 105, 261, 340), paper, true}};
            r.pages = PageRules{10, 4};
            e.ranges.push_back(r);
        }
        return e;
    }();
    return exercise;
}

TMainForm09::TMainForm09(QWidget* parent)
    : ExerciseScreen(QStringLiteral("MainForm09"), info(), DataFileLayout{}, parent)
{
}

TMujImage* TMainForm09::numberLinePicture(int k) const
{
    return static_cast<TMujImage*>(problemControls(k).extras.at(0));
}

TMujImage* TMainForm09::arrowPicture(int k) const
{
    return static_cast<TMujImage*>(problemControls(k).extras.at(1));
}

void TMainForm09::VygenerujSestavu()
{
    const bool fr = fractions();
    for (int k = 1; k <= ShownCount(); ++k) {
        const ProblemGeometry g = ex09::geometry(k, fr);
        // Number line and arrow: see-through, and clicks pass them by.
        TMujImage* line = addPicture(k, g.numberLine);
        // It is added after the number line, so it becomes extra 1, the index arrowPicture reads.
        TMujImage* arrow = addPicture(k, g.arrow);
        for (TMujImage* picture : {line, arrow}) {
            picture->setTransparent(true);
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        arrow->loadPicture(ArrowPicture);
        addMark(k, g.mark);
        QWidget* bar = addBar(k, g.bar);
        addAnswerBox(k, g.answer);
        // The numerator box is added just before this one, so isProblemRight reads them as
        // answers[0] and answers[1]. This box exists in every range and is only hidden outside
        // range 6.
        TMujEdit* denominator = addAnswerBox(k, g.denominator);
        // Whole numbers and decimals need one box only.
        bar->setVisible(fr);
        denominator->setVisible(fr);
    }
}

void TMainForm09::generatePage(int count)
{
    m_problems = generate(numberRange(), count);
    const bool fr = fractions();
    // Only problems that have laid-out controls are touched, so a count above laidOutCount never
    // reaches a control that is not there.
    for (int k = 1; k <= std::min(count, laidOutCount()); ++k) {
        const Problem& p = m_problems[size_t(k - 1)];
        // The arrow then goes to its base point plus p.offset. Place 3 on a line of 10.2 pixels
        // per place gives 30.6, rounded to 31 pixels right.
        numberLinePicture(k)->loadPicture(p.picture());
        // Placed from the base edge every time, so an arrow cannot drift.
        arrowPicture(k)->move(ex09::geometry(k, fr).arrow.topLeft() + QPoint(p.offset, 0));
    }
}

bool TMainForm09::isProblemRight(int k)
{
    if (k < 1 || k > int(m_problems.size()) || k > laidOutCount())
        return false;
    const Problem& p = m_problems[size_t(k - 1)];
    const ProblemControls& c = problemControls(k);
    // In range 6 both boxes are read as numerator and denominator; in other ranges only the first
    // box is read, and the hidden second box is ignored.
    if (fractions())
        return isFractionRight(p, c.answers[0]->text(), c.answers[1]->text());
    return isRight(p, c.answers[0]->text());
}

void TMainForm09::clearProblem(int k)
{
    ExerciseScreen::clearProblem(k);
    // Puts the arrow back at its base edge with no offset, which is where VygenerujSestavu first
    // placed it.
    arrowPicture(k)->move(ex09::geometry(k, fractions()).arrow.topLeft());
}

} // namespace numlab::ex09
