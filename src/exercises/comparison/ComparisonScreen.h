#pragma once
// The screen side the comparison exercises 07, 08 and 14 share: problem
// places of two side labels, a sign card and a mark (08 adds a box), cards
// that stay usable after the check, and the worksheet of side texts.
#include "Comparison.h"
#include "exercises/framework/ExerciseScreen.h"

#include <algorithm>
#include <functional>

namespace numlab::comparison {

class ComparisonScreen : public ExerciseScreen {
    Q_OBJECT
public:
    // ChosenSigns entry k: "?" while no sign is chosen, else "=", "<", ">".
    QString ChosenSigns(int k) const;

protected:
    using ExerciseScreen::ExerciseScreen;

    // The pupil may still click (and type) after the check; the page is
    // judged once.
    bool answersStayUsableAfterCheck() const override { return true; }

    // Exercises 07 and 14: twenty places (left label, card, right label,
    // mark), whatever the page's count; the cards without a picture and
    // disabled until their problem is generated.
    void layOutTwentyPlaces(const std::function<ProblemGeometry(int)>& geometry, const LabelStyle& style);

    // Shows the sides of the generated problems in their places. With
    // offerSigns (07, 14) every card of a generated problem gets the
    // question mark and is enabled; a question mark that cannot be loaded
    // leaves the card as it is (logged), the problem stands all the same.
    template <typename ProblemList>
    void showProblems(const ProblemList& problems, bool offerSigns)
    {
        const int count = std::min(int(problems.size()), laidOutCount());
        for (int k = 1; k <= count; ++k)
            showPlace(k, problems[size_t(k - 1)].texts, offerSigns);
    }

private:
    void showPlace(int k, const Sides& sides, bool offerSign);
};

} // namespace numlab::comparison
