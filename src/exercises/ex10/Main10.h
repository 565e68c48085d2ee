#pragma once
// TMainForm10: the screen of exercise 10, number trains. Five trains in five
// rows of pictures (Image1 to Image30), the locomotive on the left in rows
// 1, 3 and 5 and on the right in rows 2 and 4. Each train has a mark, its
// start number on the first wagon, four red operations over the couplings
// and four answer boxes on wagons 2 to 5; the boxes stay usable after the
// check.
#include "Exercise10.h"
#include "exercises/framework/ExerciseScreen.h"

#include <vector>

namespace numlab::ex10 {

class TMainForm10 : public ExerciseScreen {
    Q_OBJECT
public:
    explicit TMainForm10(QWidget* parent = nullptr);

    // The trains of the page, train 1 (the top row) first.
    const std::vector<Train>& Problems() const { return m_trains; }
    // The train pictures, Image1 to Image30 by number.
    TMujImage* Image(int number) const;

protected:
    void VygenerujSestavu() override;
    void generatePage(int count) override;
    bool isProblemRight(int k) override;
    bool answersStayUsableAfterCheck() const override { return true; }

private:
    std::vector<Train> m_trains;
    std::vector<TMujImage*> m_pictures; // by number - 1
};

} // namespace numlab::ex10
