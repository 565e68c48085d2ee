#pragma once
// A plain main window that stands in until the main menu exists: it shows
// the menu background and ends the program when clicked.
#include "../controls/Screen.h"

namespace numlab {

class TPlaceholderForm : public Screen {
    Q_OBJECT
public:
    explicit TPlaceholderForm(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace numlab
