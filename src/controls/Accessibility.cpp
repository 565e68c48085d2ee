/*
 * Installs an accessibility factory that gives picture controls, screens and the focus ring their
 * own interfaces, and leaves every other widget to Qt's default ones. The picture and screen
 * interfaces hide themselves unless exposedToReader finds them on the stage's top screen, and they
 * report rectangles through rectAsDrawn. A picture control counts as a button only while the
 * keyboard can reach it, and then offers one press action that goes to activateByKey.
 */
#include "Accessibility.h"

#include "Pictures.h"
#include "Screen.h"
#include "../platform/Stage.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace numlab {

namespace {

// The stage's screen the widget lies on (a direct child of the stage).
const QWidget* stageScreenOf(const QWidget* widget, const Stage* stage)
{
    // Walks up the parents to the widget whose parent is the stage; returns nullptr when the walk
    // reaches the top without meeting the stage.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->parentWidget() == stage)
            return w;
    }
    return nullptr;
}

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureControl* control) : QAccessibleWidget(control, QAccessible::Graphic) {}

    PictureControl* picture() const { return static_cast<PictureControl*>(widget()); }

    QAccessible::Role role() const override
    {
        // Checked on every query, so a picture that later becomes reachable changes its role
        // without a new interface.
        return picture()->isKeyboardReachable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!exposedToReader(widget()))
            s.invisible = s.offscreen = true;
        return s;
    }
    QRect rect() const override { return rectAsDrawn(widget()); }
    QStringList actionNames() const override
    {
        if (!picture()->isKeyboardReachable())
            return {};
        return {pressAction()};
    }
    void doAction(const QString& actionName) override
    {
        // The reader cannot press a disabled picture or one whose screen is covered.
        if (actionName == pressAction() && picture()->isEnabled() && exposedToReader(widget()))
            picture()->activateByKey();
    }
};

// A screen: seen with its controls only while it is the top screen.
class ScreenAccessible : public QAccessibleWidget {
public:
    explicit ScreenAccessible(QWidget* screen) : QAccessibleWidget(screen, QAccessible::Pane) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!exposedToReader(widget()))
            s.invisible = s.offscreen = true;
        return s;
    }
    QRect rect() const override { return rectAsDrawn(widget()); }
    // A covered screen reports no children, so its controls drop out of the reader's tree.
    int childCount() const override { return exposedToReader(widget()) ? QAccessibleWidget::childCount() : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return exposedToReader(widget()) ? QAccessibleWidget::child(index) : nullptr;
    }
};

// The focus ring: a drawing, nothing to read.
class RingAccessible : public QAccessibleWidget {
public:
    explicit RingAccessible(QWidget* ring) : QAccessibleWidget(ring, QAccessible::NoRole) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = s.offscreen = true;
        return s;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* picture = qobject_cast<PictureControl*>(widget))
        return new PictureAccessible(picture);
    if (qobject_cast<Screen*>(widget))
        return new ScreenAccessible(widget);
    // Both the name and the mouse transparency must match, so another widget named FocusRing still
    // gets Qt's default interface.
    if (widget->objectName() == QLatin1String("FocusRing") && widget->testAttribute(Qt::WA_TransparentForMouseEvents))
        return new RingAccessible(widget);
    // Returning nullptr lets Qt fall back to its default interface for the widget.
    return nullptr;
}

bool g_installed = false;

} // namespace

void installAccessibility()
{
    // The flag keeps a second call from installing the factory twice.
    if (g_installed)
        return;
    g_installed = true;
    QAccessible::installFactory(factory);
}

QRect rectAsDrawn(const QWidget* widget)
{
    // Both corners through the widget's whole mapping (the stage window's
    // scale included), so the size is as drawn too.
    const QPointF topLeft = widget->mapToGlobal(QPointF(0, 0));
    const QPointF bottomRight = widget->mapToGlobal(QPointF(widget->width(), widget->height()));
    // toAlignedRect takes the smallest whole-pixel rectangle that covers both corners: 15.0,15.0
    // to 30.75,30.75 becomes a 16 x 16 rectangle at 15,15.
    return QRectF(topLeft, bottomRight).toAlignedRect();
}

bool exposedToReader(const QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return false;
    const Stage* stage = Stage::instance();
    // A widget outside the stage, or any widget when there is no stage, stays visible to the
    // reader.
    if (!stage || !stage->isAncestorOf(widget))
        return true;
    const QWidget* screen = stageScreenOf(widget, stage);
    return screen && screen == stage->topScreen();
}

} // namespace numlab
