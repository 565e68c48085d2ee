/*
 * Builds and checks the exercise 03 page on the shared ExerciseScreen. VygenerujSestavu lays out
 * the controls of each row, generatePage fills them with newly drawn problems, and isProblemRight
 * checks one row's boxes. The three share m_problems and the per-row controls, so the layout must
 * exist before generatePage and a page must be drawn before a check. A row that is laid out but
 * has no problem, or has a problem but no controls, is left untouched by generatePage and counts
 * as wrong.
 */
#include "Main03.h"
#include "base/Signs.h"

#include <algorithm>

namespace numlab::ex03 {

TMainForm03::TMainForm03(QWidget* parent)
    : ExerciseScreen(QStringLiteral("MainForm03"), info(), dataLayout(), parent)
{
    // What the pupil writes on the scratch pad is never judged: no beep.
    for (TGRAlignEdit* box : Stitek->boxes)
        box->setGrBeep(false);
}

void TMainForm03::VygenerujSestavu()
{
    const bool fr = fractions();
    // Never lays out more rows than one page of the current range holds, however large ShownCount
    // is.
    const int count = std::min(ShownCount(), pageSize(numberRange()));
    for (int k = 1; k <= count; ++k) {
        // Fraction rows take a different geometry, with bars and a second answer box.
        const RowGeometry g = ex03::geometry(k, fr);
        addMark(k, g.mark);
        // Fraction rows have six number labels and whole-number rows three; the sign labels are
        // added after them.
        const int numbers = fr ? 6 : 3;
        for (int i = 0; i < numbers; ++i)
            addLabel(k, g.numberSlots[size_t(i)]);
        addLabel(k, g.signs[0], QStringLiteral("+"));
        addLabel(k, g.signs[1], QStringLiteral("+"));
        addLabel(k, g.signs[2], QStringLiteral("="));
        // The answer box is added before the denominator box, so answers[0] and answers[1] keep
        // that order in isProblemRight.
        if (fr) {
            for (const QRect& bar : g.bars)
                addBar(k, bar);
            addAnswerBox(k, g.answer);
            addAnswerBox(k, g.denominatorAnswer);
        } else {
            // After the "=", where it stays.
            addAnswerBox(k, g.answer);
        }
    }
}

void TMainForm03::generatePage(int count)
{
    // The new problems replace the whole page; the rows are filled afterwards from this vector.
    m_problems = generate(numberRange(), count, templates());
    const int numbers = fractions() ? 6 : 3;
    // Rows beyond either the drawn problems or the laid-out rows are skipped.
    for (int k = 1; k <= std::min(int(m_problems.size()), laidOutCount()); ++k) {
        const ProblemControls& c = problemControls(k);
        const Problem& p = m_problems[size_t(k - 1)];
        for (int i = 0; i < numbers; ++i)
            c.labels[size_t(i)]->setText(p.slotTexts[size_t(i)]);
        const std::array<QString, 2> ops = operatorsOf(p.pattern);
        // Number labels come first, so the two operator labels sit at indices numbers and numbers
        // + 1: 3 and 4 for whole-number rows, 6 and 7 for fractions.
        c.labels[size_t(numbers)]->setText(signs::shownOperation(ops[0]));
        c.labels[size_t(numbers + 1)]->setText(signs::shownOperation(ops[1]));
    }
}

bool TMainForm03::isProblemRight(int k)
{
    // A row number outside the drawn or laid-out rows counts as wrong and is never indexed.
    if (k < 1 || k > int(m_problems.size()) || k > laidOutCount())
        return false;
    const Problem& p = m_problems[size_t(k - 1)];
    const ProblemControls& c = problemControls(k);
    // A fraction answer is checked from both boxes together, in the order they were added.
    if (fractions())
        return isFractionRight(p, c.answers[0]->text(), c.answers[1]->text());
    return isRight(p, c.answers[0]->text());
}

} // namespace numlab::ex03
