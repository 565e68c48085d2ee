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

inline Run runUcitel(const QStringList& arguments, const QString& configHome)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NUMLAB_UCITEL), arguments);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace numlab::test
