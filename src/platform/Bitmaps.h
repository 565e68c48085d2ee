#pragma once
// Loading the program's pictures. A picture that is missing or cannot be read
// is a FileError, which ends up in the program-wide error handler.
//
// Beside each picture of the data pack (\Bitmap\Mat\ok.bmp) the pack holds
// sharper twins drawn at 2 and 4 times its size (\Bitmap@2x\Mat\ok.png,
// \Bitmap@4x\Mat\ok.png). The stage shown on a large display loads the twin
// nearest its scale; the picture keeps its own size in the screens'
// coordinates (its device pixel ratio says how many pixels it has for one).
#include <QPixmap>
#include <QString>

namespace numlab {

// The scales the data pack draws its pictures at, the plain one first.
inline constexpr int PictureScales[] = {1, 2, 4};

// The name of a picture's twin drawn at scale (the name itself at 1):
// "\Bitmap\Mat\ok.bmp" at 2 is "\Bitmap@2x\Mat\ok.png". Names outside the
// Bitmap folder have no twins and stay as they are.
QString scaledPictureName(const QString& name, int scale);

// The picture scale nearest the display scale (ties go to the larger one).
int nearestPictureScale(qreal displayScale);

// The scale pictures are loaded at: the one nearest the stage window's
// scale while it is shown, else 1. Tests may fix it (0 gives it back).
int pictureScale();
void setPictureScale(int scale);

// Loads a picture named as in nativePath() (DataDir + "\Bitmap\Mat\ok.bmp"),
// its twin at pictureScale() where the data pack has one.
QPixmap loadBitmap(const QString& name);
// Throws the FileError loadBitmap would for a picture that is missing or not
// a picture at all, reading no more than its header.
void checkBitmap(const QString& name);

// Makes freed picture memory go back to the system at once. The screens let
// go of large pictures (backgrounds at a large display's scale, 5 to 20 MB)
// while hidden; with the C library's default, which starts serving such
// sizes from its own heap once one was freed, that memory stayed with the
// program. Called first thing in main.
void returnFreedPicturesToSystem();

} // namespace numlab
