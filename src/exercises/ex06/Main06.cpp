#include "Main06.h"
#include "base/Signs.h"

#include <algorithm>

namespace numlab::ex06 {

namespace {

// A sign label is as wide as its text; its left edge stays where the layout
// put it, so a wider text (" . " in range 5) grows to the right.
void setSignText(TMujLabel* label, const QString& text)
{
    label->resize(60, label->height());
    label->setText(text);
    label->resize(label->fontMetrics().horizontalAdvance(text) + 2, label->height());
}

} // namespace

TMainForm06::TMainForm06(QWidget* parent)
    : ExerciseScreen(QStringLiteral("MainForm06"), info(), DataFileLayout(), parent)
{
}

void TMainForm06::VygenerujSestavu()
{
    // Always ten rows; a shorter page hides the rest.
    for (int k = 1; k <= Rows; ++k) {
        const RowGeometry g = ex06::geometry(k);
        // Transparent: the mark stands half on the paper's edge.
        addMark(k, g.mark)->setTransparent(true);
        for (const QRect& slot : g.numberSlots)
            addLabel(k, slot);
        for (const QPoint& sign : g.signs)
            addLabel(k, QRect(sign, QSize(24, 20)), QString(), Qt::AlignLeft | Qt::AlignVCenter);
        setSignText(problemControls(k).labels[5], QStringLiteral("="));
        addAnswerBox(k, g.answer);
    }
}

void TMainForm06::generatePage(int count)
{
    m_problems = generate(numberRange(), count);
    for (int k = 1; k <= std::min(int(m_problems.size()), laidOutCount()); ++k) {
        const ProblemControls& c = problemControls(k);
        const Problem& p = m_problems[size_t(k - 1)];
        for (int i = 0; i < 3; ++i)
            c.labels[size_t(i)]->setText(p.slotTexts[size_t(i)]);
        setSignText(c.labels[3], signs::shownOperation(operatorLabel(p.operators[0], numberRange())));
        setSignText(c.labels[4], signs::shownOperation(operatorLabel(p.operators[1], numberRange())));
    }
}

bool TMainForm06::isProblemRight(int k)
{
    if (k < 1 || k > int(m_problems.size()) || k > laidOutCount())
        return false;
    return isRight(m_problems[size_t(k - 1)], problemControls(k).answers[0]->text());
}

} // namespace numlab::ex06
