#pragma once
// Dialogs over the stage: while the stage window is on the display, every
// dialog the program shows (message boxes, the print dialog of the print
// libraries, any dialog of Qt or of a library the program loads) is drawn at
// the scale of the screens and centred on them, so it looks the same over
// the screens at every display size. One filter on the application sees each
// dialog as it is shown, whoever created it.
#include <QObject>

class QWidget;

namespace numlab {

class StageWindow;

class StageDialogs : public QObject {
public:
    // Watches the application's windows for as long as the window lives.
    explicit StageDialogs(StageWindow* window);

    // The scale a dialog was last drawn at (1 when it was never shown over
    // the stage).
    static qreal scaleOf(const QWidget* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scaleDialog(QWidget* dialog);
    void centreDialog(QWidget* dialog);
    void placeOnStage(QWidget* dialog);

    StageWindow* m_window;
};

} // namespace numlab
