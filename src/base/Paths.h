#pragma once
// Data files are named the way the program has always named them: a base
// directory followed by backslash-separated components ("\Bitmap\Mat\ok.bmp"),
// written with varying letter case. This is the one place that turns such a
// name into a native path.
#include <QString>

namespace numlab {

// Splits at '\' and '/', and matches every component after the first existing
// directory ignoring letter case. A component that does not exist is kept as
// written, so the result names the file that would be created.
QString nativePath(const QString& name);

// True when the name resolves to an existing regular file.
bool fileExists(const QString& name);

// Finds a file in a directory by name ignoring letter case; returns the full
// path of the match, or dir + "/" + fileName when there is none.
QString findIgnoringCase(const QString& dir, const QString& fileName);

// Drops one trailing backslash or slash.
QString dropTrailingSeparator(const QString& path);

} // namespace numlab
