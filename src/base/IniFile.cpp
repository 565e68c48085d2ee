/*
 * Reads INI values the way the Windows reader does, by scanning the file's lines for a
 * case-insensitive section and key. The file-based functions read the file and pass its lines to
 * findIniValue. A missing file, an unreadable file or a missing key all come back as "no value",
 * never as an exception. The file is looked up in the configuration directory by a
 * case-insensitive name match.
 */
#include "IniFile.h"

#include "Paths.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

namespace numlab {

namespace {

std::optional<QString> lookup(const QString& iniPath, const QString& section, const QString& key,
                              bool* hasSection)
{
    if (hasSection)
        *hasSection = false;
    // An empty path or a path that is a folder counts as a missing file, so readIniValue falls
    // back to its default.
    if (iniPath.isEmpty() || !QFileInfo(iniPath).isFile())
        return std::nullopt;
    QStringList lines;
    // Any failure while reading is swallowed and treated like a missing file.
    try {
        lines = readTextLines(iniPath);
    } catch (...) {
        return std::nullopt;
    }
    return findIniValue(lines, section, key, hasSection);
}

} // namespace

std::optional<QString> findIniValue(const QStringList& lines, const QString& section, const QString& key,
                                    bool* hasSection)
{
    if (hasSection)
        *hasSection = false;
    bool inSection = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // Lines starting with ';' are comments, and lines before any section header are skipped
        // because inSection starts false.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // The name runs to the first ']', or to the end of the line when there is none, so
            // "[mat" still names section MAT.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            // A later header with the same name switches matching back on, so a repeated section
            // is searched too, in file order.
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inSection && hasSection)
                *hasSection = true;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // A line without '=' is ignored; for "HD = C:\Vysledky" the key "HD" matches "hd" and the
        // value keeps its backslashes.
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            QString value = line.mid(eq + 1).trimmed();
            // Windows strips one pair of surrounding quotes.
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return std::nullopt;
}

QString configDirectory()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored in favour of ~/.config.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg)))
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString findIniFile(const QString& fileName)
{
    const QString path = findIgnoringCase(configDirectory(), fileName);
    // findIgnoringCase returns the exact path even when nothing matched, so this check is what
    // turns a missing file into an empty result.
    return QFileInfo(path).isFile() ? path : QString();
}

QString readIniValue(const QString& iniPath, const QString& section, const QString& key,
                     const QString& defaultValue)
{
    return lookup(iniPath, section, key, nullptr).value_or(defaultValue);
}

bool iniHasSection(const QString& iniPath, const QString& section)
{
    bool has = false;
    // The empty key matters only for hasSection, which is set as soon as the section header is
    // read.
    lookup(iniPath, section, QString(), &has);
    return has;
}

} // namespace numlab
