/*
 * Connects exercise 14 to the comparison screen: the labels raise and lower marked characters,
 * each page is generated from the loaded templates, and a place is right when its chosen sign
 * matches its problem's.
 */
#include "Main14.h"

namespace numlab::ex14 {

TMainForm14::TMainForm14(QWidget* parent)
    : ComparisonScreen(QStringLiteral("MainForm14"), info(), dataLayout(), parent)
{
}

void TMainForm14::VygenerujSestavu()
{
    LabelStyle quantity;
    quantity.superSub = true;
    layOutTwentyPlaces(&ex14::geometry, quantity);
}

void TMainForm14::generatePage(int count)
{
    m_problems = generate(count, templates());
    showProblems(m_problems, true);
}

bool TMainForm14::isProblemRight(int k)
{
    // Places beyond the page's problems are never right.
    return k >= 1 && k <= int(m_problems.size()) && isRight(m_problems[size_t(k - 1)], ChosenSigns(k));
}

Papers TMainForm14::papersFor(int shownCount) const
{
    // The sheets of exercise 07, by its rule.
    return comparison::twentyPlacePapers(shownCount);
}

} // namespace numlab::ex14
