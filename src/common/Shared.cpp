/*
 * Keeps the two directories read from the INI file as globals and builds file paths and sound
 * calls on them. loadConfiguration must run before any path is built, since until then both
 * directories hold the marker. The rest wraps the clock's wait and computes a greatest common
 * divisor.
 */
#include "Shared.h"

#include "base/Clock.h"
#include "base/IniFile.h"
#include "base/Paths.h"
#include "platform/Sound.h"

#include <cmath>

namespace numlab {

QString DataDir = NotConfiguredMarker;
QString ResultsDir = NotConfiguredMarker;

void loadConfiguration()
{
    const QString ini = findIniFile(IniFileName);
    DataDir = readIniValue(ini, IniSection, QStringLiteral("CD"), NotConfiguredMarker);
    ResultsDir = readIniValue(ini, IniSection, QStringLiteral("HD"), NotConfiguredMarker);
    ResultsDir = dropTrailingSeparator(ResultsDir);
    DataDir = dropTrailingSeparator(DataDir);
}

QString dataPath(const QString& relativeName)
{
    return nativePath(DataDir + relativeName);
}

QString resultsPath(const QString& fileName)
{
    // A results name carries no leading separator, so one is added here; data names bring their
    // own.
    return nativePath(ResultsDir + QLatin1Char('\\') + fileName);
}

void playDataSound(const QString& relativeName)
{
    soundPlayer().play(dataPath(relativeName));
}

void playClick()
{
    playDataSound(QStringLiteral("\\Sound\\Click.wav"));
}

void playEnter()
{
    playDataSound(QStringLiteral("\\Sound\\Enter.wav"));
}

void WaitMilliseconds(int milliseconds)
{
    clock().waitMilliseconds(milliseconds);
}

double GreatestCommonDivisor(double a, double b)
{
    a = std::fabs(a);
    b = std::fabs(b);
    // Zero, infinite or NaN input gives 1; fmod on an infinity yields NaN, which never equals 0
    // and would keep the loop running. Example: 12 and 18 give remainders 12, 6, 0 and the result
    // 6; 1.5 and 0.5 give 0.5.
    if (a == 0 || b == 0 || !std::isfinite(a) || !std::isfinite(b))
        return 1;
    while (b != 0) {
        const double r = std::fmod(a, b);
        a = b;
        b = r;
    }
    return a;
}

} // namespace numlab
