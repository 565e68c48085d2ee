/*
 * Prepares a user's first start on a packaged installation. packagedInstallationFor finds the
 * shared data and initial results folders beside the program. userResultsDirectory and the
 * system-wide INI file decide where the user's results go. prepareUserInstallation copies the
 * missing initial results files there and writes the user's INI file last, so a start that stops
 * partway leaves no INI file and is repeated next time. Results files that already exist are never
 * overwritten.
 */
#include "FirstStart.h"

#include "base/IniFile.h"
#include "base/TextFile.h"
#include "common/Shared.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <utility>

namespace numlab {

namespace {

void warn(const QString& text)
{
    QTextStream(stderr) << "numlab: " << text << '\n';
}

// Copies src to dst through a new file renamed into place, so an interrupted
// copy never leaves a half-written results file.
bool copyWhole(const QString& src, const QString& dst)
{
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(dst);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The whole file is read into memory. A short write or a failed commit returns false, and an
    // uncommitted QSaveFile leaves dst untouched.
    const QByteArray bytes = in.readAll();
    return out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

PackagedInstallation packagedInstallationFor(const QString& programDir)
{
    // programDir is expected to be <prefix>/bin, so /usr/bin gives /usr/share/numlab.
    const QDir share(QDir(programDir).absoluteFilePath(QStringLiteral("../share/numlab")));
    PackagedInstallation installation;
    const QString data = share.absoluteFilePath(QStringLiteral("data"));
    const QString results = share.absoluteFilePath(QStringLiteral("results"));
    // Both folders must exist. Otherwise the returned installation has an empty dataDir and
    // isValid is false.
    if (QFileInfo(data).isDir() && QFileInfo(results).isDir()) {
        installation.dataDir = QDir::cleanPath(data);
        installation.resultsDir = QDir::cleanPath(results);
        // The prefix is programDir/.., which systemIniOf cleans; /usr/bin/.. becomes /usr, so the
        // file is looked for in /etc/numlab.
        installation.systemIni = systemIniOf(QDir(programDir).absoluteFilePath(QStringLiteral("..")));
    }
    return installation;
}

QString userResultsDirectory()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/numlab"));
}

QString systemIniOf(const QString& prefix)
{
    const QString clean = QDir::cleanPath(prefix);
    // Only exactly /usr maps to /etc; /opt/numlab gives /opt/numlab/etc.
    const QString etc = clean == QLatin1String("/usr") ? QStringLiteral("/etc") : clean + QStringLiteral("/etc");
    return etc + QStringLiteral("/numlab/") + IniFileName;
}

QString systemIniFolder(const QString& value)
{
    QString folder = value;
    // Only a leading "~" or "~/" is expanded. A value such as "~x/y" stays relative and is refused
    // below.
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        folder.replace(0, 1, QDir::homePath());
    if (!QDir::isAbsolutePath(folder))
        return QString();
    return QDir::cleanPath(folder);
}

bool prepareUserInstallation(const PackagedInstallation& packaged, const QString& userResultsDir)
{
    // With no packaged installation, or with an INI file already found, there is nothing to do,
    // and that counts as success.
    if (!packaged.isValid() || !findIniFile(IniFileName).isEmpty())
        return true;

    // The school's defaults for every user, where the administrator gave them.
    PackagedInstallation installation = packaged;
    QString resultsDir = userResultsDir;
    if (!packaged.systemIni.isEmpty() && QFileInfo(packaged.systemIni).isFile()) {
        // HD replaces the user's results folder and CD replaces the data folder. An empty value
        // keeps the default, while a relative one aborts the whole first start.
        for (const auto& [key, folder] : {std::pair{QStringLiteral("HD"), &resultsDir},
                                          std::pair{QStringLiteral("CD"), &installation.dataDir}}) {
            const QString value = readIniValue(packaged.systemIni, IniSection, key, QString());
            if (value.isEmpty())
                continue;
            const QString named = systemIniFolder(value);
            if (named.isEmpty()) {
                warn(QStringLiteral("%1 in %2 is not a full folder name: %3").arg(key, packaged.systemIni, value));
                return false;
            }
            *folder = named;
        }
    }

    // The INI file is read as code page 1250; a folder name it cannot hold
    // would come back as another folder.
    const QString iniText = QStringLiteral("[%1]\r\nCD=%2\r\nHD=%3\r\n").arg(IniSection, installation.dataDir, resultsDir);
    // The round trip changes the text only when some character has no code page 1250 form.
    if (fromCp1250(toCp1250(iniText)) != iniText) {
        warn(QStringLiteral("the folder names cannot be written into the INI file: %1, %2")
                 .arg(installation.dataDir, resultsDir));
        return false;
    }

    // The results files first: the INI file appears only once they are all
    // in place, so an interrupted first start is simply repeated.
    if (!QDir().mkpath(resultsDir)) {
        warn(QStringLiteral("cannot create the results folder %1").arg(resultsDir));
        return false;
    }
    const QDir initial(installation.resultsDir);
    // Only plain files are copied from the packaged initial results folder; subfolders are not.
    for (const QString& name : initial.entryList(QDir::Files)) {
        const QString target = QDir(resultsDir).filePath(name);
        // Skipping existing files also lets an interrupted earlier first start resume with only
        // the files still missing.
        if (QFileInfo::exists(target))
            continue; // a pupil's results are never replaced
        if (!copyWhole(initial.filePath(name), target)) {
            warn(QStringLiteral("cannot copy %1 to %2").arg(initial.filePath(name), target));
            return false;
        }
    }

    const QString configDir = configDirectory();
    if (!QDir().mkpath(configDir)) {
        warn(QStringLiteral("cannot create the folder %1").arg(configDir));
        return false;
    }
    QSaveFile ini(QDir(configDir).filePath(IniFileName));
    const QByteArray bytes = toCp1250(iniText);
    // The INI file appears only when every byte was written and the commit succeeded.
    if (!ini.open(QIODevice::WriteOnly) || ini.write(bytes) != bytes.size() || !ini.commit()) {
        warn(QStringLiteral("cannot write %1").arg(ini.fileName()));
        return false;
    }
    return true;
}

bool prepareUserInstallation()
{
    // The program's own folder decides whether this run belongs to a packaged installation.
    return prepareUserInstallation(packagedInstallationFor(QCoreApplication::applicationDirPath()),
                                   userResultsDirectory());
}

} // namespace numlab
