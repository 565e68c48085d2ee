#include "Main11.h"

#include <algorithm>

namespace numlab::ex11 {

TMainForm11::TMainForm11(QWidget* parent)
    : ExerciseScreen(QStringLiteral("MainForm11"), info(), dataLayout(), parent)
{
}

void TMainForm11::VygenerujSestavu()
{
    LabelStyle base;
    base.colour = QColor(255, 0, 0);
    // Always four pyramids: ProblemCount is at least 10.
    for (int k = 1; k <= PageSize; ++k) {
        const PyramidGeometry g = ex11::geometry(k);
        for (const QRect& r : g.marks) {
            // The marks stand on the paper: the ground around the sign is
            // keyed out.
            addMark(k, r)->setTransparent(true);
        }
        for (const QRect& r : g.labels)
            addLabel(k, r, QString(), base);
        // Boxes 1 to 6, so that Tab climbs from the base to the top.
        for (const QRect& r : g.answers)
            addAnswerBox(k, r);
    }
}

void TMainForm11::generatePage(int count)
{
    m_pyramids = generate(numberRange(), count, templates());
    for (int k = 1; k <= std::min(int(m_pyramids.size()), laidOutCount()); ++k) {
        const ProblemControls& c = problemControls(k);
        for (int i = 0; i < BaseCount; ++i)
            c.labels[size_t(i)]->setText(m_pyramids[size_t(k - 1)].labels[size_t(i)]);
    }
    // Pyramids past a short last page keep no numbers.
    for (int k = int(m_pyramids.size()) + 1; k <= laidOutCount(); ++k) {
        for (TMujLabel* label : problemControls(k).labels)
            label->setText(QString());
    }
}

ProblemVerdict TMainForm11::judgeProblem(int k)
{
    if (k < 1 || k > int(m_pyramids.size()) || k > laidOutCount())
        return ProblemVerdict(false, {false, false, false});
    const ProblemControls& c = problemControls(k);
    std::array<QString, BoxCount> answers;
    for (int i = 0; i < BoxCount; ++i)
        answers[size_t(i)] = c.answers[size_t(i)]->text();
    const PyramidVerdict v = check(m_pyramids[size_t(k - 1)], answers);
    return ProblemVerdict(v.right, {v.marks[0], v.marks[1], v.marks[2]});
}

Papers TMainForm11::papersFor(int shownCount) const
{
    // The right paper carries pyramids 3 and 4.
    return Papers{true, shownCount >= 3};
}

} // namespace numlab::ex11
