#pragma once
// TMainForm02: the screen of exercise 02, subtraction of two numbers. Ranges up to 5 show two
// columns of ten problems a - b = c with one number missing and an answer box
// over it; range 6 shows two columns of five fraction problems with two
// answer boxes for the result, and the scratch pads.
#include "Exercise02.h"
#include "exercises/framework/TwoOperandScreen.h"

namespace numlab::ex02 {

class TMainForm02 : public TwoOperandScreen<Missing> {
    Q_OBJECT
public:
    explicit TMainForm02(QWidget* parent = nullptr);
};

} // namespace numlab::ex02
