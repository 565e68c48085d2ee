#pragma once
// numlab-ucitel run as a command by the tests: no display at all and a
// configuration folder of the test's own.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace numlab::test {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// With memoryKiB, under that limit of its address space (ulimit -v).
inline Run runUcitel(const QStringList& arguments, const QString& configHome, int memoryKiB = 0)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    p.setProcessEnvironment(env);
    if (memoryKiB > 0)
        p.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"),
                                                       QStringLiteral("ulimit -v %1 && exec \"$0\" \"$@\"").arg(memoryKiB),
                                                       QStringLiteral(NUMLAB_UCITEL)} +
                                               arguments);
    else
        p.start(QStringLiteral(NUMLAB_UCITEL), arguments);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace numlab::test
