#pragma once
// The first start of a user on a packaged installation. The package puts the
// program in the system's folders and the data pack beside it
// (<prefix>/share/numlab/data), with the initial results files in
// <prefix>/share/numlab/results; there is no INI file for anybody yet. The
// first start of each user writes one that points CD at the shared data pack
// and HD at the user's own results folder ($XDG_DATA_HOME/numlab), and copies
// the initial results files there, so each pupil account keeps its own
// tables. A school may point HD at a shared folder by editing the INI file.
#include <QString>

namespace numlab {

struct PackagedInstallation {
    QString dataDir;    // the shared data pack
    QString resultsDir; // the initial results files
    QString systemIni;  // the system-wide default configuration (it may be missing)
    bool isValid() const { return !dataDir.isEmpty(); }
};

// The packaged installation that belongs to a program in programDir
// (<prefix>/bin), or an invalid one when the program was not installed from
// the package.
PackagedInstallation packagedInstallationFor(const QString& programDir);

// The user's own results folder: $XDG_DATA_HOME/numlab, else
// ~/.local/share/numlab.
QString userResultsDirectory();

// The system-wide default configuration of an installation in prefix: the
// system's configuration folder is /etc for /usr (where the package
// installs), <prefix>/etc for any other prefix.
QString systemIniOf(const QString& prefix);

// The folder a value of the system-wide configuration names: "~" or "~/..."
// at its start is the user's home; a relative value is not taken (empty).
QString systemIniFolder(const QString& value);

// When no INI file exists and the program belongs to a packaged
// installation: copies the initial results files that are missing into the
// user's results folder (the system-wide default's HD when it names one),
// then writes the INI file. Nothing happens when an
// INI file exists. Returns false when a step failed (the reason went to the
// standard error; the start then reports the missing INI file).
bool prepareUserInstallation(const PackagedInstallation& installation, const QString& resultsDir);
// The same for the running program.
bool prepareUserInstallation();

} // namespace numlab
