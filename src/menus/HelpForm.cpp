/*
 * Keeps one help screen reachable through the global HelpForm; the first instance takes the
 * pointer and clears it when destroyed. openHelp sets the picture path and calls showHelp, which
 * loads the picture again and shows the screen. A click or a key only hides the screen, so it is
 * reused.
 */
#include "HelpForm.h"

#include "platform/Bitmaps.h"
#include "common/Shared.h"

namespace numlab {

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* parent) : Screen(QStringLiteral("HelpForm"), parent)
{
    setAccessibleName(QStringLiteral("Nápověda"));
    setBackgroundColor(QColor(34, 92, 145));
    // A later instance never replaces the one already registered.
    if (!HelpForm)
        HelpForm = this;
    connect(this, &QObject::destroyed, this, [this] {
        if (HelpForm == this)
            HelpForm = nullptr;
    });
}

void THelpForm::showHelp()
{
    setBackgroundPicture(HelpBitmapPath);
    showScreen();
}

bool THelpForm::backByKey()
{
    hideScreen();
    return true;
}

bool THelpForm::defaultByKey()
{
    return backByKey();
}

void THelpForm::mousePressEvent(QMouseEvent*)
{
    hideScreen();
}

void openHelp(const QString& fileName)
{
    playClick();
    // With no help screen, the click sound still plays but nothing is shown.
    if (!HelpForm)
        return;
    HelpForm->HelpBitmapPath = DataDir + QStringLiteral("\\Bitmap\\Help\\") + fileName;
    HelpForm->showHelp();
}

} // namespace numlab
