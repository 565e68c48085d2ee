/*
 * Maps file names written with backslashes and any letter case onto the real, case-sensitive file
 * system. nativePath walks the name one component at a time, and findIgnoringCase matches each
 * component against its folder's entries. Once a component cannot be found, the rest of the name
 * is kept as written.
 */
#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace numlab {

QString findIgnoringCase(const QString& dir, const QString& fileName)
{
    const QString exact = dir.endsWith(QLatin1Char('/')) ? dir + fileName : dir + QLatin1Char('/') + fileName;
    // An exact match is tried before listing the folder; hidden and system entries are included in
    // the case-insensitive scan.
    if (QFileInfo::exists(exact))
        return exact;
    QDir d(dir.isEmpty() ? QStringLiteral("/") : dir);
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        if (e.compare(fileName, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    }
    // When nothing matches, the exact path comes back even though it does not exist, so callers
    // must check existence themselves.
    return exact;
}

QString nativePath(const QString& name)
{
    QString unified = name;
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = unified.startsWith(QLatin1Char('/'));
    // Empty parts are dropped, so "Data\\\Tisk.dll" and "Data\Tisk.dll" resolve alike and the
    // result has no trailing slash.
    const QStringList parts = unified.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString current = absolute ? QStringLiteral("/") : QString();
    bool resolving = true;
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        QString next;
        if (current.isEmpty())
            next = part;
        else if (current.endsWith(QLatin1Char('/')))
            next = current + part;
        else
            next = current + QLatin1Char('/') + part;
        // ".." is kept as written; after the first component that cannot be found, the later ones
        // are not looked up.
        if (resolving && part != QLatin1String("..") && !QFileInfo::exists(next)) {
            const QString found = findIgnoringCase(current.isEmpty() ? QStringLiteral(".") : current, part);
            if (QFileInfo::exists(found)) {
                // For a relative name only the found entry's name is kept, so "data\tisk.dll" with
                // a folder "DATA" stays relative as "DATA/...".
                next = current.isEmpty() ? QFileInfo(found).fileName() : found;
            } else {
                resolving = false;
            }
        }
        current = next;
    }
    return current;
}

bool fileExists(const QString& name)
{
    QFileInfo info(nativePath(name));
    // A folder of that name does not count.
    return info.exists() && info.isFile();
}

QString dropTrailingSeparator(const QString& path)
{
    // Only one trailing separator is removed: "C:\Data\" gives "C:\Data".
    if (path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/')))
        return path.left(path.size() - 1);
    return path;
}

} // namespace numlab
