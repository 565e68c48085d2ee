#pragma once
// TMainForm05: the screen of exercise 05, division of two numbers. Ranges up to 5 show two
// columns of ten problems a : b = c with one number missing and an answer box
// over it; range 6 shows two columns of five fraction problems with two
// answer boxes for the result, and the scratch pads.
#include "Exercise05.h"
#include "exercises/framework/TwoOperandScreen.h"

namespace numlab::ex05 {

class TMainForm05 : public TwoOperandScreen<Missing> {
    Q_OBJECT
public:
    explicit TMainForm05(QWidget* parent = nullptr);
};

} // namespace numlab::ex05
