/*
 * Provides the shared comparison screen logic. ChosenSigns() reads the chosen sign of problem k
 * from its first card. layOutTwentyPlaces() creates labels, a disabled card and a mark for all
 * twenty places. showPlace() fills the two side labels and can reset the card to its question-mark
 * picture and enable it.
 */
#include "ComparisonScreen.h"

#include "base/Errors.h"
#include "base/Signs.h"

namespace numlab::comparison {

QString ComparisonScreen::ChosenSigns(int k) const
{
    // An out-of-range k, or a problem without a card, reads as "?".
    if (k < 1 || k > laidOutCount() || problemControls(k).signs.empty())
        return signText(Sign::None);
    return problemControls(k).signs.front()->chosenSign();
}

void ComparisonScreen::layOutTwentyPlaces(const std::function<ProblemGeometry(int)>& geometry,
                                          const LabelStyle& style)
{
    for (int k = 1; k <= 2 * RowsPerColumn; ++k) {
        const ProblemGeometry g = geometry(k);
        // The left label is added before the right one, which is the order showPlace() reads as
        // labels[0] and labels[1].
        addLabel(k, g.left, QString(), style);
        // Cards start disabled; showPlace() enables one once its problem is shown.
        addSign(k, g.sign)->setEnabled(false);
        addLabel(k, g.right, QString(), style);
        addMark(k, g.mark);
    }
}

void ComparisonScreen::showPlace(int k, const Sides& sides, bool offerSign)
{
    const ProblemControls& c = problemControls(k);
    if (offerSign && !c.signs.empty()) {
        TMujZnamImage* card = c.signs.front();
        // A missing picture is only logged, and the card is still enabled.
        try {
            card->loadPicture(TMujZnamImage::signPicture(0));
        } catch (const FileError& e) {
            qWarning("numlab: the question-mark card of problem %d is not shown: %s", k, qPrintable(e.message()));
        }
        card->setEnabled(true);
    }
    if (c.labels.size() >= 2) {
        c.labels[0]->setText(signs::shownOperation(sides.left));
        c.labels[1]->setText(signs::shownOperation(sides.right));
    }
}

} // namespace numlab::comparison
