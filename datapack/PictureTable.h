#pragma once
// The drawing of every picture, by its relative name. Each screen family
// registers its pictures in one table; names are matched ignoring case.
#include "Manifest.h"

#include <QImage>
#include <functional>
#include <map>

namespace numlab::datapack {

using PictureDrawer = std::function<QImage(const ManifestEntry&)>;

class PictureTable {
public:
    // relativeName as in the manifest, "\Bitmap\Mat\ok.bmp".
    void add(const QString& relativeName, PictureDrawer drawer);
    const PictureDrawer* find(const QString& relativeName) const;

private:
    std::map<QString, PictureDrawer> m_drawers;
};

// The screen families; each adds the pictures it draws.
void addIntroPictures(PictureTable& table);
void addSelectPictures(PictureTable& table);
void addSetupPictures(PictureTable& table);
void addMatPictures(PictureTable& table);
void addExercisePictures(PictureTable& table);
void addHelpPictures(PictureTable& table);
void addTablePictures(PictureTable& table);

} // namespace numlab::datapack
