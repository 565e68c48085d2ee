/*
 * Connects the exercise-07 comparison screen to its generator and checking rule. Problems live in
 * m_problems, and problem k is stored at index k - 1.
 */
#include "Main07.h"

namespace numlab::ex07 {

TMainForm07::TMainForm07(QWidget* parent)
    : ComparisonScreen(QStringLiteral("MainForm07"), info(), dataLayout(), parent)
{
}

void TMainForm07::VygenerujSestavu()
{
    layOutTwentyPlaces(&ex07::geometry, LabelStyle{});
}

void TMainForm07::generatePage(int count)
{
    m_problems = generate(numberRange(), count, templates());
    showProblems(m_problems, true);
}

bool TMainForm07::isProblemRight(int k)
{
    // A k outside 1 to the page's count is judged wrong and is never read out of range.
    return k >= 1 && k <= int(m_problems.size()) && isRight(numberRange(), m_problems[size_t(k - 1)], ChosenSigns(k));
}

} // namespace numlab::ex07
