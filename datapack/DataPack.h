#pragma once
// numlab's installation data pack: every picture, sound and problem data file
// the program reads, and the initial results directory. The output is the
// same on every run.
#include <QList>
#include <QString>

namespace numlab::datapack {

// Writes every data-directory file of the manifest under dataDir (pictures,
// sounds, problem data files; the print libraries are built separately).
// Each picture is also drawn at every further scale given, as the twin the
// program loads on large displays (scaledPictureName: Bitmap@2x/.../*.png);
// the plain pictures are the same whatever scales are given.
void writeDataPack(const QString& dataDir, const QList<int>& twinScales = {});

// The PNG bytes of a picture's twin drawn at scale.
QByteArray pictureTwinBytes(const QString& relativeName, int scale);

// Writes the initial results files under resultsDir: Znamky.dat, an empty
// Vysledky.dat and an empty results table for every exercise and range.
// Existing files are left alone unless overwrite is true.
void writeInitialResults(const QString& resultsDir, bool overwrite = false);

// The grading scale shipped in Znamky.dat.
QByteArray gradingTableBytes();

} // namespace numlab::datapack
