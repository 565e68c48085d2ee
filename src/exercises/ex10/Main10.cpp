/*
 * The exercise 10 screen lays out its thirty train pictures and the controls of five rows once in
 * VygenerujSestavu, then fills the start and operation labels of each page from generated trains
 * and judges a train by reading its four boxes. generatePage and isProblemRight both reach the
 * rows through problemControls and laidOutCount, so they depend on the layout made first. They
 * share m_trains, which each page replaces.
 */
#include "Main10.h"
#include "base/Signs.h"

#include <algorithm>

namespace numlab::ex10 {

TMainForm10::TMainForm10(QWidget* parent)
    : ExerciseScreen(QStringLiteral("MainForm10"), info(), dataLayout(), parent)
{
}

TMujImage* TMainForm10::Image(int number) const
{
    // Numbers are 1-based. Any number outside 1 to the picture count gives nullptr, and so does
    // every number before VygenerujSestavu has sized m_pictures.
    return number >= 1 && number <= int(m_pictures.size()) ? m_pictures[size_t(number - 1)] : nullptr;
}

void TMainForm10::VygenerujSestavu()
{
    // The trains' pictures first, row by row from the top, so that each
    // lower row lies over the bottom of the locomotive above it and every
    // label, box and mark lies over the pictures.
    const std::vector<TrainPicture> pictures = trainPictures();
    m_pictures.assign(pictures.size(), nullptr);
    for (const TrainPicture& p : pictures) {
        auto* image = new TMujImage(this, p.name);
        image->setGeometry(p.rect);
        image->loadPicture(p.file);
        image->show();
        // The slot comes from the digits after "Image" in the name ("Image19" goes to index 18),
        // not from the list order, which is the stacking order.
        m_pictures[size_t(p.name.mid(5).toInt() - 1)] = image;
    }
    LabelStyle operation;
    operation.colour = QColor(255, 0, 0);
    operation.pixelSize = pixelsForPoints(9);
    operation.weight = QFont::Bold;
    for (int k = 1; k <= PageSize; ++k) {
        const TrainGeometry g = ex10::geometry(k);
        TMujImage* mark = addMark(k, g.mark);
        mark->setTransparent(true);
        mark->setEnabled(false);
        addLabel(k, g.start);
        // In each row label 0 is the start number and labels 1 to 4 are the red operations;
        // generatePage relies on this order.
        for (const QRect& r : g.operations)
            addLabel(k, r, QString(), operation);
        for (const QRect& r : g.answers)
            addAnswerBox(k, r);
    }
}

void TMainForm10::generatePage(int count)
{
    m_trains = generate(numberRange(), count, templates());
    // Only rows that both have a train and were laid out are filled. On a short last page the rows
    // below keep their earlier texts.
    for (int k = 1; k <= std::min(int(m_trains.size()), laidOutCount()); ++k) {
        const ProblemControls& c = problemControls(k);
        const Train& t = m_trains[size_t(k - 1)];
        c.labels[0]->setText(t.startLabel);
        for (int i = 0; i < OperationCount; ++i)
            c.labels[size_t(i + 1)]->setText(signs::shownOperation(t.operationLabels[size_t(i)]));
    }
}

bool TMainForm10::isProblemRight(int k)
{
    // A row with no train on this page, or one that was never laid out, counts as wrong.
    if (k < 1 || k > int(m_trains.size()) || k > laidOutCount())
        return false;
    const ProblemControls& c = problemControls(k);
    std::array<QString, OperationCount> answers;
    for (int i = 0; i < OperationCount; ++i)
        answers[size_t(i)] = c.answers[size_t(i)]->text();
    return isRight(m_trains[size_t(k - 1)], answers);
}

} // namespace numlab::ex10
