#pragma once
// The help screen: shows one help or credits picture over the screen that
// opened it, until it is clicked. The picture is read again every time the
// screen is shown.
#include "controls/Screen.h"

namespace numlab {

class THelpForm : public Screen {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    // Full path (as in nativePath) of the picture to show.
    QString HelpBitmapPath;

    // Loads HelpBitmapPath and shows the screen on top, painted at once.
    // A missing picture throws FileError.
    void showHelp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Enter, Space and Esc do what a click does.
    bool backByKey() override;
    bool defaultByKey() override;
};

extern THelpForm* HelpForm;

// What every caller does to open help: Click.wav, the picture of
// DataDir\Bitmap\Help named fileName, the help screen on top.
void openHelp(const QString& fileName);

} // namespace numlab
