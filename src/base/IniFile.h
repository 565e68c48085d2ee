#pragma once
// The INI file as Windows reads it: section and key names ignore letter case,
// values are taken exactly as stored (backslashes kept, any length), the file
// is read as code page 1250. The configuration directory replaces the Windows
// directory: $XDG_CONFIG_HOME, else ~/.config.
#include <QString>
#include <QStringList>
#include <optional>

namespace numlab {

// The configuration that names the data folder ("CD") and the results folder
// ("HD"): its file, its section, and the marker both folders hold when it is
// missing.
inline const QString IniFileName = QStringLiteral("Zorbeta.ini");
inline const QString IniSection = QStringLiteral("MAT");
inline const QString NotConfiguredMarker = QStringLiteral("Chyba");

// The directory where the INI file lies.
QString configDirectory();

// The path of the named INI file in configDirectory(), matched ignoring
// letter case ("Zorbeta.ini" finds "ZORBETA.INI"); empty when there is none.
QString findIniFile(const QString& fileName);

// The value of key in section, or defaultValue when the file, the section or
// the key is missing. Leading and trailing blanks around the value are
// dropped, as the Windows reader does.
QString readIniValue(const QString& iniPath, const QString& section, const QString& key,
                     const QString& defaultValue);

// The same lookup over the lines of a file already read: the value of the
// first matching key of the first matching section, or nothing.
// hasSection, when given, tells whether the section exists.
std::optional<QString> findIniValue(const QStringList& lines, const QString& section, const QString& key,
                                    bool* hasSection = nullptr);

// Returns true when the section exists in the file.
bool iniHasSection(const QString& iniPath, const QString& section);

} // namespace numlab
