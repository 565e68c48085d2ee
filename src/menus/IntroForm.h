#pragma once
// The intro screen: one picture shown at start while the main screens are
// created, for ten seconds at most unless it is clicked.
#include "controls/Screen.h"

namespace numlab {

// True once the intro has been clicked (or a running copy was found).
extern bool IntroClicked;

class TIntroForm : public Screen {
    Q_OBJECT
public:
    explicit TIntroForm(QWidget* parent = nullptr);

    // Tick count at which the intro ends.
    qint64 IntroDeadline = 0;

    // Waits until the deadline has passed or the intro was clicked, then
    // closes the intro, which frees itself.
    void Zaviradlo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Enter, Space and Esc do what a click does.
    bool backByKey() override;
    bool defaultByKey() override;
};

extern TIntroForm* IntroForm;

// Marks the intro as clicked and makes a running wait notice it.
void markIntroClicked();

} // namespace numlab
