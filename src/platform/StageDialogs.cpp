#include "StageDialogs.h"

#include "StageWindow.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QWindow>

namespace numlab {

namespace {

// The scale a dialog was drawn at, kept on the dialog itself.
const char* const ScaleProperty = "numlabDialogScale";
// The label QMessageBox shows its icon in.
const char* const MessageIconLabel = "qt_msgboxex_icon_label";

bool isDialog(const QWidget* w)
{
    return w->windowType() == Qt::Dialog || w->windowType() == Qt::Sheet;
}

QFont scaledFont(const QFont& base, qreal scale)
{
    QFont font = base;
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * scale);
    else if (base.pixelSize() > 0)
        font.setPixelSize(qRound(base.pixelSize() * scale));
    return font;
}

QStyle::StandardPixmap standardPixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information: return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question: return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::NoIcon: break;
    }
    return QStyle::SP_CustomBase;
}

// The message box's icon at the box's scale (the box draws it at the
// desktop's size otherwise, a small mark beside large text).
void scaleMessageIcon(QMessageBox* box, qreal scale)
{
    const QStyle::StandardPixmap kind = standardPixmapOf(box->icon());
    auto* label = box->findChild<QLabel*>(QLatin1String(MessageIconLabel));
    if (kind == QStyle::SP_CustomBase || !label)
        return;
    const int side = qRound(box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box) * scale);
    const qreal ratio = box->windowHandle() ? box->windowHandle()->devicePixelRatio() : box->devicePixelRatioF();
    QPixmap pixmap = box->style()->standardIcon(kind, nullptr, box).pixmap(QSize(side, side), ratio);
    // An icon never grows beyond its largest picture by itself.
    if (pixmap.deviceIndependentSize().width() < side) {
        pixmap = pixmap.scaled(QSize(side, side) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
    }
    label->setPixmap(pixmap);
}

} // namespace

StageDialogs::StageDialogs(StageWindow* window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

qreal StageDialogs::scaleOf(const QWidget* dialog)
{
    const QVariant scale = dialog->property(ScaleProperty);
    return scale.isValid() ? scale.toReal() : 1.0;
}

bool StageDialogs::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Polish && type != QEvent::Resize) || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || w == m_window || !m_window->isVisible())
        return false;
    if (type == QEvent::Show && isDialog(w) && !event->spontaneous()) {
        scaleDialog(w);
        centreDialog(w);
    } else if (type == QEvent::Resize && w->isVisible() && qobject_cast<QMessageBox*>(w) &&
               w->property(ScaleProperty).isValid()) {
        // A message box settles its size as it appears, after it was placed
        // (on X11 only once the server has it): it stays centred.
        placeOnStage(w);
    } else if (type == QEvent::Polish && w->windowType() == Qt::Popup && w->parentWidget()) {
        // A list that drops from a box of a scaled dialog (a printer's name,
        // a paper size) is a window of its own and takes no font from it.
        const QWidget* owner = w->parentWidget()->window();
        if (owner != w && isDialog(owner) && owner->property(ScaleProperty).isValid())
            w->setFont(w->parentWidget()->font());
    }
    return false;
}

void StageDialogs::scaleDialog(QWidget* dialog)
{
    // From the desktop's own font each time, so showing a dialog again does
    // not grow it twice.
    const QFont base = QApplication::font(dialog);
    dialog->setFont(base);
    const QSize hintAtOne = dialog->sizeHint();
    const qreal scale = dialogScale(m_window->fit().scale, QSizeF(hintAtOne), m_window->fit().target.size());
    dialog->setFont(scaledFont(base, scale));
    dialog->setProperty(ScaleProperty, scale);
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        scaleMessageIcon(box, scale);
}

void StageDialogs::centreDialog(QWidget* dialog)
{
    // A message box takes its size only as it appears, and centres itself on
    // the window it belongs to: the stage window, whose middle is the
    // screens' middle.
    if (qobject_cast<QMessageBox*>(dialog) && dialog->parentWidget() &&
        dialog->parentWidget()->window() == m_window)
        return;
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    placeOnStage(dialog);
}

void StageDialogs::placeOnStage(QWidget* dialog)
{
    const QRectF target = m_window->fit().target;
    const QRectF onDisplay(QPointF(m_window->viewport()->mapToGlobal(target.topLeft().toPoint())), target.size());
    // The frame the window manager adds, where it is known already.
    const QSize frame = dialog->frameGeometry().size() - dialog->geometry().size();
    dialog->move(dialogPosition(onDisplay, dialog->size() + frame));
}

} // namespace numlab
