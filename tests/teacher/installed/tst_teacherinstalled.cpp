// numlab-ucitel as a teacher gets it: scripts/install.sh into a scratch home,
// the pupils' sessions and a results table in the results folder the
// installation configured, then the installed program started on its own.
// Inside it the driver (ucitel_driver.cpp) works every page by control name;
// here the class sets it saved are read back. Nothing is prepared in this
// process for the program: it reads only its installed configuration.
#include "InstalledScenario.h"
#include "TeacherFixtures.h"
#include "TestSupport.h"
#include "base/IniFile.h"
#include "results/ResultsTable.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;
using namespace numlab::test::installed;

namespace {

const QString Ex01 = QStringLiteral("Sčítání dvou čísel");

QByteArray schoolLog()
{
    QStringList lines;
    int day = 2;
    for (const PupilSessions& pupil : pupilSessions()) {
        for (const int mark : pupil.marks) {
            lines += markedRecord(QString::fromUtf8(pupil.name), Ex01, QStringLiteral("do 20"), 20 - 3 * mark,
                                  3 * mark, QString::number(mark), at(day, 9, 10, 0));
            ++day;
        }
    }
    lines += pexesoRecord(QString::fromUtf8(pupilSessions().first().name), pexesoBoardText(4), 18,
                          at(day, 9, 11, 0));
    return logBytes(lines);
}

} // namespace

class InstalledTeacherTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_home;
    QProcessEnvironment m_env;

    QString path(const QString& relative) const { return m_home.filePath(relative); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_env = QProcessEnvironment::systemEnvironment();
        const QStringList folders{QStringLiteral("home"), QStringLiteral("share"), QStringLiteral("config"),
                                  QStringLiteral("state"), QStringLiteral("run"), QStringLiteral("bin"),
                                  QStringLiteral("out")};
        for (const QString& folder : folders)
            QVERIFY(QDir().mkpath(path(folder)));
        QFile::setPermissions(path(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("share")));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral("state")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        m_env.insert(QStringLiteral("NUMLAB_BIN_DIR"), path(QStringLiteral("bin")));
        m_env.insert(QStringLiteral("BUILD_DIR"), QStringLiteral(NUMLAB_BUILD_DIR));

        QProcess install;
        install.setProcessEnvironment(m_env);
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral("bash"), {QStringLiteral(NUMLAB_SOURCE_DIR "/scripts/install.sh")});
        // Drawing the data pack takes minutes on a loaded machine.
        QVERIFY(install.waitForFinished(900000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
    }

    void everyPageWorksAsInstalled()
    {
        // The results folder is the one the installation configured for the
        // pupils' program; the pupils' sessions and a table go there.
        const QString ini = path(QStringLiteral("config/Zorbeta.ini"));
        const QString hd = readIniValue(ini, QStringLiteral("MAT"), QStringLiteral("HD"), QString());
        QVERIFY2(QFileInfo(hd).isDir(), qPrintable(hd));
        QFile log(QDir(hd).filePath(QStringLiteral("Vysledky.dat")));
        QVERIFY(log.open(QIODevice::WriteOnly));
        QVERIFY(log.write(schoolLog()) > 0);
        log.close();
        const QString table = QDir(hd).filePath(resultsTableFileName(1, 1));
        addRowToTableFile(table, TableRecord{QStringLiteral("Eva Malá"), QStringLiteral("20"), QStringLiteral("0"),
                                             QStringLiteral("1")});
        addRowToTableFile(table, TableRecord{QStringLiteral("Zdeněk Černý"), QStringLiteral("8"),
                                             QStringLiteral("12"), QStringLiteral("5")});

        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(NUMLAB_DRIVER_PLUGINS));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("numlabdriver"));
        env.insert(QStringLiteral("NUMLAB_DRIVER_OUTPUT"), path(QStringLiteral("out")));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(path(QStringLiteral("bin/numlab-ucitel")), {});
        const bool ended = program.waitForFinished(300000);
        if (!ended)
            program.kill();
        const QByteArray out = program.readAllStandardOutput() + program.readAllStandardError();
        QVERIFY2(ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, out.constData());
        QVERIFY2(!out.contains("Tiskov"), out.constData());

        // The class set saved from the preview: a sheet and a key for every
        // pupil, each page with its code; printed again from its code, the
        // same pages.
        QFile codeFile(path(QStringLiteral("out/") + SetCodeFile));
        QVERIFY(codeFile.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(codeFile.readAll()).trimmed();
        QVERIFY(!code.isEmpty());
        const QString text = runTool(QStringLiteral("pdftotext"), {path(QStringLiteral("out/") + SetPdf),
                                                                   QStringLiteral("-")});
        QVERIFY(!text.isEmpty());
        for (int variant = 1; variant <= pupilSessions().size(); ++variant)
            QCOMPARE(text.count(QStringLiteral("kód %1-%2").arg(code).arg(variant)), 2);
        for (const PupilSessions& pupil : pupilSessions())
            QVERIFY2(text.contains(QString::fromUtf8(pupil.name)), pupil.name);
        const QString again = runTool(QStringLiteral("pdftotext"), {path(QStringLiteral("out/") + AgainPdf),
                                                                    QStringLiteral("-")});
        QCOMPARE(again, text);
    }
};

QTEST_GUILESS_MAIN(InstalledTeacherTest)
#include "tst_teacherinstalled.moc"
