#pragma once
// The shared module every screen uses: where the data and results directories
// lie (read once from the INI file), waits, the greatest common divisor, and
// the short ways to name data files and play sounds.
#include <QString>

namespace numlab {

// The marker both directories hold when the configuration is missing.
inline const QString NotConfiguredMarker = QStringLiteral("Chyba");

// Full paths without a trailing separator, or "Chyba".
extern QString DataDir;
extern QString ResultsDir;

// The application title: the window title, and the name of the single-instance
// lock that numlab holds and numlab-patch tests.
inline const QString ApplicationTitle = QStringLiteral("Zorbeta Matematika");

// The INI file, its section and keys.
inline const QString IniFileName = QStringLiteral("Zorbeta.ini");
inline const QString IniSection = QStringLiteral("MAT");

// Reads DataDir ("CD") and ResultsDir ("HD") from the INI file; one trailing
// backslash or slash is dropped from each value.
void loadConfiguration();

// Drops one trailing backslash or slash.
QString dropTrailingSeparator(const QString& path);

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
