/*
 * A screen registered under the name SelectForm that shows the end picture of the menu and closes
 * on any click.
 */
#include "PlaceholderForm.h"

#include "../platform/Bitmaps.h"
#include "Shared.h"

namespace numlab {

TPlaceholderForm::TPlaceholderForm(QWidget* parent) : Screen(QStringLiteral("SelectForm"), parent)
{
    setBackground(loadBitmap(DataDir + QStringLiteral("\\Bitmap\\Select\\konec.bmp")));
}

void TPlaceholderForm::mousePressEvent(QMouseEvent*)
{
    playClick();
    closeScreen();
}

} // namespace numlab
