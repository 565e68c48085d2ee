#pragma once
// TMainForm04: the screen of exercise 04, multiplication of two numbers. Ranges up to 5 show two
// columns of ten problems a . b = c with one number missing and an answer box
// over it; range 6 shows two columns of five fraction problems with two
// answer boxes for the result, and the scratch pads.
#include "Exercise04.h"
#include "exercises/framework/TwoOperandScreen.h"

namespace numlab::ex04 {

class TMainForm04 : public TwoOperandScreen<Missing> {
    Q_OBJECT
public:
    explicit TMainForm04(QWidget* parent = nullptr);
};

} // namespace numlab::ex04
