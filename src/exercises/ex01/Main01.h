#pragma once
// TMainForm01: the screen of exercise 01, addition of two numbers. Ranges 1
// to 5 show two columns of ten problems a + b = c with one number missing
// and an answer box over it; range 6 shows two columns of five fraction
// sums a/b + c/d with two answer boxes for the sum, and the scratch pads.
#include "Exercise01.h"
#include "exercises/framework/TwoOperandScreen.h"

namespace numlab::ex01 {

class TMainForm01 : public TwoOperandScreen<Missing> {
    Q_OBJECT
public:
    explicit TMainForm01(QWidget* parent = nullptr);

    // Closes the screen; no control invokes it.
    void UkonceniExecute() { closeExercise(); }
};

} // namespace numlab::ex01
