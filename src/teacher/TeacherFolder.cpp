/*
 * Finds the results folder to open: the HD value of the pupils' INI file, or the folder chosen
 * last, stored under the key slozka in the program's own settings file. Each settings function
 * opens its own QSettings on that file.
 */
#include "TeacherFolder.h"

#include "base/IniFile.h"
#include "base/Paths.h"

#include <QFileInfo>
#include <QSettings>

namespace numlab::teacher {

namespace {

// The program's own settings file, in the configuration directory of the
// pupils' INI file.
#define NUMLAB_TEACHER_SETTINGS(name)                                                                              \
    QSettings name(configDirectory() + QStringLiteral("/numlab/numlab-ucitel.conf"), QSettings::IniFormat)

const QString FolderKey = QStringLiteral("slozka");

} // namespace

QString configuredResultsFolder()
{
    // No INI file, an HD read as NotConfiguredMarker or an empty HD all mean no configured folder.
    // The trailing separator is dropped before the comparison.
    const QString ini = findIniFile(IniFileName);
    if (ini.isEmpty())
        return QString();
    const QString hd = dropTrailingSeparator(readIniValue(ini, IniSection, QStringLiteral("HD"), NotConfiguredMarker));
    if (hd.isEmpty() || hd == NotConfiguredMarker)
        return QString();
    return nativePath(hd);
}

QString rememberedFolder()
{
    NUMLAB_TEACHER_SETTINGS(s);
    return s.value(FolderKey).toString();
}

void rememberFolder(const QString& folder)
{
    NUMLAB_TEACHER_SETTINGS(s);
    s.setValue(FolderKey, folder);
    // sync writes the file before the function returns.
    s.sync();
}

QString startFolder()
{
    const QString remembered = rememberedFolder();
    // A remembered folder that is no longer a directory falls back to the configured one.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return configuredResultsFolder();
}

} // namespace numlab::teacher
