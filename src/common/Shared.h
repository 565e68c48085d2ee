#pragma once
// The shared module every screen uses: where the data and results directories
// lie (read once from the INI file), waits, the greatest common divisor, and
// the short ways to name data files and play sounds.
#include "base/IniFile.h"
#include "base/Paths.h"

#include <QString>

namespace numlab {

// Full paths without a trailing separator, or "Chyba".
extern QString DataDir;
extern QString ResultsDir;

// The application title: the window title, and the name of the single-instance
// lock that numlab holds and numlab-patch tests.
inline const QString ApplicationTitle = QStringLiteral("Zorbeta Matematika");

// Reads DataDir ("CD") and ResultsDir ("HD") from the INI file; one trailing
// backslash or slash is dropped from each value.
void loadConfiguration();

// Native path of a data-directory file: dataPath("\Bitmap\Mat\ok.bmp").
QString dataPath(const QString& relativeName);
// Native path of a results file: resultsPath("Znamky.dat").
QString resultsPath(const QString& fileName);

// Plays DataDir + relativeName asynchronously ("\Sound\Click.wav").
void playDataSound(const QString& relativeName);
void playClick();
void playEnter();

// Returns after at least ms milliseconds; window events are handled meanwhile.
void WaitMilliseconds(int milliseconds);

// Greatest common divisor of two whole numbers held in doubles; 1 when either
// is 0. Works by Euclid's remainders, so huge or fractional inputs that a pupil
// can type still end quickly.
double GreatestCommonDivisor(double a, double b);

} // namespace numlab
