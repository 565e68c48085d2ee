// A results folder shared by the computers of a classroom: programs that end
// sessions at the same moment lose no row of the table and tear no record of
// the log; a program killed while it holds a lock blocks the others no
// longer than the lock's stale time.
#include "TestSupport.h"
#include "base/FileLock.h"
#include "base/TextFile.h"
#include "results/ResultsTable.h"

#include <QHostInfo>
#include <QProcess>
#include <QSet>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

namespace {

const QString Writer = QStringLiteral(RESULTS_WRITER);

struct Folder {
    QTemporaryDir dir;
    Folder()
    {
        write(QStringLiteral("Vysledky.dat"), QByteArray());
        write(QStringLiteral("P01do20.res"), QByteArray());
    }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

void startSessions(QProcess& process, const Folder& folder, int count, const QString& name)
{
    // Each writer is a computer of its own, with its own pending file.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), folder.dir.path() + QStringLiteral("/.state-") + name);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(Writer, {folder.dir.path(), QStringLiteral("sessions"), QString::number(count), name});
}

bool finishedWell(QProcess& process, int timeoutMs)
{
    return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// How long the writer's sessions took by its own clock (start-up excluded).
qint64 sessionMs(QProcess& process)
{
    const QByteArray out = process.readAllStandardOutput().trimmed();
    return out.startsWith("ms ") ? out.mid(3).toLongLong() : -1;
}

// Every record of the log: four lines, the last the separator; returns the
// pupil names in log order, or an empty list when a record is torn.
QStringList logNames(const QStringList& lines)
{
    QStringList names;
    if (lines.size() % 4 != 0)
        return {};
    for (qsizetype i = 0; i < lines.size(); i += 4) {
        if (!lines.at(i).startsWith(QStringLiteral("Jméno: ")) || !lines.at(i + 1).startsWith(QStringLiteral("Hra: ")) ||
            !lines.at(i + 2).startsWith(QStringLiteral("Počet příkladů:  ")) || lines.at(i + 3) != QString(75, QLatin1Char('=')))
            return {};
        names << lines.at(i).mid(7, 35).trimmed();
    }
    return names;
}

} // namespace

class SharedResultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoProgramsLoseNothing();
    void killedHolderDoesNotBlock();
    void lockOfAnotherComputerGoesStale();
};

void SharedResultsTest::twoProgramsLoseNothing()
{
    Folder folder;
    QProcess a;
    QProcess b;
    startSessions(a, folder, 300, QStringLiteral("A"));
    startSessions(b, folder, 300, QStringLiteral("B"));
    QVERIFY(finishedWell(a, 240000));
    QVERIFY(finishedWell(b, 240000));

    const QList<TableRecord> rows = readTableFile<TableRecord>(folder.path(QStringLiteral("P01do20.res")));
    QCOMPARE(rows.size(), qsizetype(600));
    QSet<QString> names;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        names.insert(rows.at(i).Name);
        if (i > 0)
            QVERIFY2(rows.at(i - 1).Mark.toInt() <= rows.at(i).Mark.toInt(), qPrintable(rows.at(i).Name));
    }
    QCOMPARE(names.size(), qsizetype(600));

    const QStringList logged = logNames(readTextLines(folder.path(QStringLiteral("Vysledky.dat"))));
    QCOMPARE(logged.size(), qsizetype(600));
    QCOMPARE(QSet<QString>(logged.begin(), logged.end()), names);
    // Each program's records appear in the order it wrote them.
    for (const QString& who : {QStringLiteral("A"), QStringLiteral("B")}) {
        const QStringList own = logged.filter(QRegularExpression(QStringLiteral("^%1-").arg(who)));
        for (qsizetype i = 0; i < own.size(); ++i)
            QCOMPARE(own.at(i), QStringLiteral("%1-%2").arg(who).arg(i));
    }
    QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void SharedResultsTest::killedHolderDoesNotBlock()
{
    Folder folder;
    QProcess holder;
    holder.start(Writer, {folder.dir.path(), QStringLiteral("hold")});
    QVERIFY(holder.waitForReadyRead(20000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFileInfo::exists(FileLock::lockFilePath(folder.path(QStringLiteral("P01do20.res")))));

    // The lock of a process that is gone is taken over at once, well before
    // it would go stale by age.
    QProcess writer;
    startSessions(writer, folder, 1, QStringLiteral("C"));
    QVERIFY(finishedWell(writer, 60000));
    const qint64 ms = sessionMs(writer);
    QVERIFY2(ms >= 0 && ms < FileLock::StaleMs / 2, qPrintable(QString::number(ms)));
    QCOMPARE(readTableFile<TableRecord>(folder.path(QStringLiteral("P01do20.res"))).size(), qsizetype(1));
}

// A lock left by a program on another computer cannot be checked by its
// process: it is taken over once older than the stale time, within the wait.
void SharedResultsTest::lockOfAnotherComputerGoesStale()
{
    Folder folder;
    const QByteArray lockText = "4242\nnumlab\nanother-computer-" + QHostInfo::localHostName().toUtf8() + "\n";
    folder.write(QStringLiteral("P01do20.res.lock"), lockText);

    QProcess writer;
    startSessions(writer, folder, 1, QStringLiteral("D"));
    QVERIFY(finishedWell(writer, 60000));
    const qint64 ms = sessionMs(writer);
    // It waited (the lock was fresh when the writer started, however slowly
    // it started), and no longer than its wait.
    QVERIFY2(ms >= 1000 && ms < FileLock::WaitMs, qPrintable(QString::number(ms)));
    QCOMPARE(readTableFile<TableRecord>(folder.path(QStringLiteral("P01do20.res"))).size(), qsizetype(1));
    QVERIFY(!QFileInfo::exists(folder.path(QStringLiteral("P01do20.res.lock"))));
}

QTEST_GUILESS_MAIN(SharedResultsTest)

#include "tst_sharedresults.moc"
