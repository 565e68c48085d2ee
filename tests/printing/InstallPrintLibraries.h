#pragma once
// Copies the built print libraries into a test installation's data directory
// (<dataDir>/Data/Tisk.so, Tisk2.so, Tisk3.so), as the installation does.
// The test target needs numlab_use_print_libraries(<target>) in CMake.
#include <QDir>
#include <QFile>
#include <QString>

namespace numlab::test {

inline bool installPrintLibraries(const QString& dataDir)
{
    const QString target = dataDir + QStringLiteral("/Data");
    if (!QDir().mkpath(target))
        return false;
    for (const char* built : {NUMLAB_TISK_LIBRARY, NUMLAB_TISK2_LIBRARY, NUMLAB_TISK3_LIBRARY}) {
        const QString source = QString::fromUtf8(built);
        const QString copy = target + QLatin1Char('/') + QFileInfo(source).fileName();
        QFile::remove(copy);
        if (!QFile::copy(source, copy))
            return false;
    }
    return true;
}

} // namespace numlab::test
