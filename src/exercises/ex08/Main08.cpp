/*
 * Lays out and checks the exercise-08 screen. VygenerujSestavu creates controls for whole columns,
 * generatePage stores a fresh page in m_problems and shows it, and isProblemRight passes problem
 * k's chosen sign and the text of its first answer box to the checking rule.
 */
#include "Main08.h"

namespace numlab::ex08 {

TMainForm08::TMainForm08(QWidget* parent)
    : ComparisonScreen(QStringLiteral("MainForm08"), info(), dataLayout(), parent)
{
}

void TMainForm08::VygenerujSestavu()
{
    // Whole columns of five until the page's problems have their places.
    const int columns = (ShownCount() + RowsPerColumn - 1) / RowsPerColumn;
    // With eight shown problems, (8 + 4) / 5 gives 2 columns, so all ten places get controls.
    for (int k = 1; k <= columns * RowsPerColumn; ++k) {
        const comparison::ProblemGeometry g = ex08::geometry(k);
        addMark(k, g.mark);
        addSign(k, g.sign)->loadPicture(QStringLiteral("\\Bitmap\\Mat\\slkoliko.Bmp"));
        addLabel(k, g.left);
        addLabel(k, g.right);
        addAnswerBox(k, g.answer);
    }
}

void TMainForm08::generatePage(int count)
{
    // The generator leaves the cards as they are.
    m_problems = generate(numberRange(), count, templates());
    showProblems(m_problems, false);
}

bool TMainForm08::isProblemRight(int k)
{
    // A problem that has no laid-out controls or no answer box counts as wrong.
    if (k < 1 || k > int(m_problems.size()) || k > laidOutCount() || problemControls(k).answers.empty())
        return false;
    return isRight(m_problems[size_t(k - 1)], ChosenSigns(k), problemControls(k).answers.front()->text());
}

} // namespace numlab::ex08
