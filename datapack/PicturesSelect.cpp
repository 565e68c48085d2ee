// The main menu: background with the logo and the six category buttons,
// the chosen twins, the exercise panels, the exercise buttons, the samples
// and the exit button.
#include "base/ExerciseCatalogue.h"
#include "PictureTable.h"
#include "ScreenParts.h"
#include "Style.h"

#include <QPainter>
#include <algorithm>

namespace numlab::datapack {

using namespace style;

namespace {

const QRect LogoRect(16, 8, 521, 65);
const QRect PanelRect(333, 113, 300, 358);

QRect categoryRect(int category)
{
    return QRect(8, 113 + 61 * (category - 1), 300, 53);
}

// Exercise slots inside the panel.
QRect slotRect(int slot)
{
    static const QRect places[] = {QRect(10, 10, 278, 52), QRect(10, 61, 278, 51), QRect(10, 111, 278, 52)};
    return places[slot - 1];
}

// Where the sample picture lies inside the panel.
QRect sampleRect(int category)
{
    return QRect(0, category <= 3 ? 190 : 167, 299, 159);
}

// The screen without its category buttons: the ground the buttons and
// their chosen twins are drawn on.
const QImage& selectGround()
{
    static std::map<int, QImage> kept;
    return keptPerScale(kept, [] {
        QImage im = canvas(640, 480);
        QPainter p(&im);
        drawLogo(p, LogoRect, QStringLiteral("i"));
        drawOutlinedText(p, QRectF(12, 80, 300, 30), QStringLiteral("Co budeme počítat?"), 20, Sun, Outline,
                         Qt::AlignLeft | Qt::AlignVCenter);
        // Until a category is chosen, the right side invites to choose one.
        drawPanel(p, PanelRect.adjusted(0, 0, -1, 0), GroundLight);
        drawArrow(p, QPointF(560, 200), QPointF(400, 200), 18, Sun, Outline);
        drawOutlinedText(p, QRectF(350, 240, 266, 110), QStringLiteral("Vyber si vlevo, co chceš procvičovat."), 22,
                         White, Outline);
        return im;
    });
}

// A category button drawn on the ground under it. Buttons are drawn at the
// origin and pasted, so a button's own picture and the screen's copy of it
// are the same pixels.
QImage categoryButton(int category, Look look)
{
    QImage im = crop(selectGround(), categoryRect(category));
    QPainter p(&im);
    drawCategoryButton(p, QRectF(QPointF(0, 0), pictureSize(im)), category, look);
    return im;
}

const QImage& selectBackground()
{
    static std::map<int, QImage> kept;
    return keptPerScale(kept, [] {
        QImage im = selectGround();
        QPainter p(&im);
        for (int c = 1; c <= 6; ++c)
            p.drawImage(categoryRect(c).topLeft(), categoryButton(c, Look::Normal));
        return im;
    });
}

// The panel of a category without its exercise buttons.
QImage panelGround(int category)
{
    QImage im = canvas(PanelRect.width(), PanelRect.height());
    QPainter p(&im);
    const Tint tint = categoryTint(category);
    drawPanel(p, QRectF(0.5, 0.5, 298, 357), mixed(tint.top, White, 0.55), 14);
    // The sample area invites to point at an exercise.
    const QRectF sample = QRectF(sampleRect(category)).adjusted(8, 8, -8, -8);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(mixed(tint.bottom, Outline, 0.3), 2, Qt::DashLine));
    p.setBrush(mixed(tint.top, White, 0.75));
    p.drawRoundedRect(sample, 10, 10);
    drawFittedText(p, sample.adjusted(14, 10, -14, -10),
                   QStringLiteral("Ukaž myší na cvičení a uvidíš, jak vypadá."), 19, Ink);
    return im;
}

const QImage& cachedPanelGround(int category)
{
    // One kept panel per category and drawing scale.
    static std::map<int, QImage> kept[6];
    return keptPerScale(kept[std::clamp(category, 1, 6) - 1], [category] { return panelGround(category); });
}

QImage exerciseButton(int exercise, Look look)
{
    const QRect slot = slotRect(exerciseSlot(exercise));
    QImage im = crop(cachedPanelGround(exerciseCategory(exercise)), slot);
    QPainter p(&im);
    drawExerciseButton(p, QRectF(0, 0, slot.width(), slot.height()), exercise, look);
    return im;
}

QImage panel(int category)
{
    QImage im = cachedPanelGround(category);
    QPainter p(&im);
    for (int slot = 1; slot <= categoryExerciseCount(category); ++slot)
        p.drawImage(slotRect(slot).topLeft(), exerciseButton(exerciseInSlot(category, slot), Look::Normal));
    return im;
}

QImage sample(int exercise)
{
    const int category = exerciseCategory(exercise);
    QImage im = crop(cachedPanelGround(category), sampleRect(category));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    const Tint tint = categoryTint(category);
    p.setPen(QPen(mixed(tint.bottom, Outline, 0.3), 2));
    p.setBrush(mixed(tint.top, White, 0.75));
    const QSize size = pictureSize(im);
    p.drawRoundedRect(QRectF(8, 8, size.width() - 16, size.height() - 16), 10, 10);
    drawExercisePreview(p, QRectF(10, 10, size.width() - 20, size.height() - 20), exercise);
    return im;
}

} // namespace

void addSelectPictures(PictureTable& table)
{
    const QString dir = QStringLiteral("\\Bitmap\\Select\\");
    table.add(dir + QStringLiteral("bckgrnd.bmp"), [](const ManifestEntry&) { return selectBackground(); });
    for (int c = 1; c <= 6; ++c) {
        const QString n = twoDigits(c);
        table.add(dir + QStringLiteral("left_%1.bmp").arg(n),
                  [c](const ManifestEntry&) { return categoryButton(c, Look::Normal); });
        table.add(dir + QStringLiteral("left_%1h.bmp").arg(n),
                  [c](const ManifestEntry&) { return categoryButton(c, Look::Highlighted); });
        const QString panelName = c <= 3 ? QStringLiteral("right_%1.bmp").arg(n) : QStringLiteral("righ_%1").arg(n) + QStringLiteral("2.bmp");
        table.add(dir + panelName, [c](const ManifestEntry&) { return panel(c); });
    }
    for (int ex = 1; ex <= 15; ++ex) {
        const QString n = twoDigits(ex);
        table.add(dir + QStringLiteral("butt_%1.bmp").arg(n),
                  [ex](const ManifestEntry&) { return exerciseButton(ex, Look::Normal); });
        table.add(dir + QStringLiteral("butt_%1h.bmp").arg(n),
                  [ex](const ManifestEntry&) { return exerciseButton(ex, Look::Highlighted); });
        table.add(dir + QStringLiteral("smpl_%1.bmp").arg(n), [ex](const ManifestEntry&) { return sample(ex); });
    }
    table.add(dir + QStringLiteral("konec.bmp"), [](const ManifestEntry& e) {
        return bigButtonImage(e.width, e.height, Icon::Exit, QStringLiteral("Konec"), Look::Normal, categoryTint(6));
    });
    table.add(dir + QStringLiteral("konech.bmp"), [](const ManifestEntry& e) {
        return bigButtonImage(e.width, e.height, Icon::Exit, QStringLiteral("Konec"), Look::Highlighted,
                              categoryTint(6));
    });
}

} // namespace numlab::datapack
