#include "Main01.h"

#include <algorithm>

namespace numlab::ex01 {

TMainForm01::TMainForm01(QWidget* parent)
    : ExerciseScreen(QStringLiteral("MainForm01"), info(), dataLayout(), parent)
{
}

void TMainForm01::VygenerujSestavu()
{
    const bool fr = fractions();
    const int count = fr ? 2 * FractionRowsPerColumn : ShownCount();
    for (int k = 1; k <= count; ++k) {
        const ProblemGeometry g = ex01::geometry(k, fr);
        addMark(k, g.mark);
        const int numbers = fr ? 4 : 3;
        for (int i = 0; i < numbers; ++i)
            addLabel(k, g.labels[size_t(i)]);
        addLabel(k, g.plusSign, QStringLiteral("+"));
        addLabel(k, g.equalsSign, QStringLiteral("="));
        if (fr) {
            for (const QRect& bar : g.bars)
                addBar(k, bar);
            addAnswerBox(k, g.answer);
            addAnswerBox(k, g.denominatorAnswer);
        } else {
            // Placed onto the missing slot once the problem is known.
            addAnswerBox(k, QRect(69 + g.labels[0].x() - 83, g.answer.y(), 50, 20));
        }
    }
}

void TMainForm01::generatePage(int count)
{
    m_problems = generate(numberRange(), count, templates());
    const int numbers = fractions() ? 4 : 3;
    for (int k = 1; k <= std::min(count, laidOutCount()); ++k) {
        const ProblemControls& c = problemControls(k);
        const Problem& p = m_problems[size_t(k - 1)];
        for (int i = 0; i < numbers; ++i)
            c.labels[size_t(i)]->setText(p.labels[size_t(i)]);
    }
}

void TMainForm01::placeAnswers()
{
    // In the fraction range the boxes stay where the layout put them.
    if (fractions())
        return;
    const int count = std::min({ShownCount(), laidOutCount(), int(m_problems.size())});
    for (int k = 1; k <= count; ++k) {
        const ProblemControls& c = problemControls(k);
        // The box goes onto the label of the missing number (the one that
        // holds the missing marker), found from the problem itself as the
        // check finds it: a given number that a data file makes "0" must
        // not pull the box away from the slot the answer is checked for.
        const TMujLabel* slot = c.labels[size_t(m_problems[size_t(k - 1)].missingSlot())];
        c.answers.front()->setGeometry(slot->geometry());
        c.answers.front()->raise();
    }
}

bool TMainForm01::isProblemRight(int k)
{
    if (k < 1 || k > int(m_problems.size()) || k > laidOutCount())
        return false;
    const Problem& p = m_problems[size_t(k - 1)];
    const ProblemControls& c = problemControls(k);
    if (fractions())
        return isFractionRight(p, c.answers[0]->text(), c.answers[1]->text());
    return isRight(p, c.answers[0]->text());
}

Papers TMainForm01::papersFor(int shownCount) const
{
    return ex01::papersFor(fractions(), shownCount);
}

PrintResult TMainForm01::VytiskniSestavu(const char* entryPoint, int problemCount)
{
    const Worksheet problems = worksheetRecords(generate(numberRange(), problemCount, templates()));
    return printWorksheet(exerciseInfo().printLibrary(), entryPoint, problems.data(), problemCount, PupilName,
                          RangeTitle);
}

} // namespace numlab::ex01
