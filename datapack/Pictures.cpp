/*
 * Turns manifest entries into images. The pictures of every screen family are gathered once into a
 * single table keyed by lower-cased relative name. drawPicture looks an entry up there and falls
 * back to a generic button picture when no drawer is registered; a drawn picture whose size
 * disagrees with the manifest throws instead of being returned. hasOwnDrawing uses the same lookup
 * to tell the two cases apart.
 */
#include "Pictures.h"

#include "PictureTable.h"
#include "Style.h"

#include <QFileInfo>
#include <QPainter>
#include <stdexcept>

namespace numlab::datapack {

void PictureTable::add(const QString& relativeName, PictureDrawer drawer)
{
    // The key is lower-cased, so adding the same name twice in any case replaces the earlier
    // drawer.
    m_drawers[relativeName.toLower()] = std::move(drawer);
}

const PictureDrawer* PictureTable::find(const QString& relativeName) const
{
    // The query is lower-cased as in add; the returned pointer points into the map and lives as
    // long as the table.
    const auto it = m_drawers.find(relativeName.toLower());
    return it == m_drawers.end() ? nullptr : &it->second;
}

namespace {

// A plain picture for anything without its own drawing yet: a button with
// the file's name, highlighted for the "h" twins.
QImage generic(const ManifestEntry& e)
{
    const QString stem =
        QFileInfo(QString(e.relativeName).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
    // A stem of just "h" is not a twin: "okh" is highlighted, "h" is drawn normal.
    const bool twin = stem.endsWith(QLatin1Char('h')) && stem.size() > 1;
    // A missing or non-positive size falls back to 64 pixels.
    const int w = e.width > 0 ? e.width : 64;
    const int h = e.height > 0 ? e.height : 64;
    // Screen-sized entries, at least 600 x 400, get the stem as large text on a canvas rather than
    // a button.
    if (w >= 600 && h >= 400) {
        QImage image = style::canvas(w, h);
        QPainter p(&image);
        style::drawFittedText(p, QRectF(20, 20, w - 40, h - 40), stem, 40, style::Paper);
        return image;
    }
    return style::buttonImage(w, h, stem, twin ? style::Look::Highlighted : style::Look::Normal);
}

const PictureTable& pictureTable()
{
    // Built on first use; if two families register the same name, the later call wins.
    static const PictureTable table = [] {
        PictureTable t;
        addIntroPictures(t);
        addSelectPictures(t);
        addSetupPictures(t);
        addMatPictures(t);
        addExercisePictures(t);
        addHelpPictures(t);
        addTablePictures(t);
        return t;
    }();
    return table;
}

} // namespace

bool hasOwnDrawing(const ManifestEntry& entry)
{
    return pictureTable().find(entry.relativeName) != nullptr;
}

QImage drawPicture(const ManifestEntry& entry)
{
    const PictureDrawer* drawer = pictureTable().find(entry.relativeName);
    if (!drawer)
        return generic(entry);
    QImage image = (*drawer)(entry);
    // The size style::pictureSize reports must equal the manifest's, and the pixel width must be
    // the manifest width times drawingScale, so a wrongly scaled drawing also fails.
    const QSize size = style::pictureSize(image);
    if (size.width() != entry.width || size.height() != entry.height ||
        image.width() != entry.width * style::drawingScale())
        throw std::logic_error(QStringLiteral("%1 drawn at %2 x %3 instead of %4 x %5")
                                   .arg(entry.relativeName)
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(entry.width)
                                   .arg(entry.height)
                                   .toStdString());
    return image;
}

} // namespace numlab::datapack
