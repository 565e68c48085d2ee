#include "ResultsFolder.h"

#include "../platform/Messages.h"
#include "base/Errors.h"
#include "base/FileLock.h"
#include "base/Paths.h"
#include "common/Shared.h"
#include "PendingResults.h"
#include "SessionLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <functional>

namespace numlab {

namespace {

bool g_resultsSaved = true;

const QString WriteProbePrefix = QStringLiteral(".numlab-write-test-");

// A lock busy at start is not waited for long: its leftovers wait.
constexpr int LeftoverLockWaitMs = 500;

// Removes, in folder, the regular files "<owner>.XXXXXX" (six letters or
// digits, the safe writes' naming) older than the age limit whose owner
// ownerOf() accepts (returning the path whose lock guards it; empty: not
// ours), each under its owner's lock.
int removeLeftoversIn(const QString& folder, const std::function<QString(const QString&)>& ownerOf)
{
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QDateTime now = QDateTime::currentDateTime();
    int removed = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        QString owner;
        if (entry.fileName().startsWith(WriteProbePrefix) &&
            entry.fileName().size() == WriteProbePrefix.size() + 6)
            owner = sessionLogPath(); // a probe of the folder: guarded like the log
        else if (const QRegularExpressionMatch m = temporary.match(entry.fileName()); m.hasMatch())
            owner = ownerOf(m.captured(1));
        if (owner.isEmpty() || entry.isSymLink() || !entry.isFile() ||
            entry.lastModified().msecsTo(now) < LeftoverAgeMs)
            continue;
        try {
            const FileLock lock(owner, LeftoverLockWaitMs);
            const QFileInfo again(entry.absoluteFilePath());
            if (again.exists() && again.lastModified().msecsTo(QDateTime::currentDateTime()) >= LeftoverAgeMs &&
                QFile::remove(entry.absoluteFilePath())) {
                ++removed;
            }
        } catch (const FileError&) {
            // Busy or not lockable now: left for the next start.
        }
    }
    return removed;
}

bool isResultsFileName(const QString& name)
{
    int exercise = 0;
    int range = 0;
    return name.compare(QStringLiteral("Vysledky.dat"), Qt::CaseInsensitive) == 0 ||
           resultsTableOfFileName(name, &exercise, &range);
}

} // namespace

int removeSafeWriteLeftovers()
{
    int removed = 0;
    const QString results = nativePath(ResultsDir);
    if (QFileInfo(results).isDir()) {
        removed += removeLeftoversIn(results, [&](const QString& owner) {
            // The lock of the file as its writers name it.
            return isResultsFileName(owner) ? findIgnoringCase(results, owner) : QString();
        });
    }
    const QString pending = pendingResultsPath();
    const QFileInfo pendingInfo(pending);
    if (pendingInfo.absoluteDir().exists()) {
        removed += removeLeftoversIn(pendingInfo.absolutePath(), [&](const QString& owner) {
            return owner == pendingInfo.fileName() ? pending : QString();
        });
    }
    if (removed > 0)
        qWarning("numlab: removed %d files left behind by interrupted writes", removed);
    return removed;
}

ResultsFolderState checkResultsFolder()
{
    const QString folder = nativePath(ResultsDir);
    {
        QTemporaryFile probe(QDir(folder).filePath(WriteProbePrefix + QStringLiteral("XXXXXX")));
        if (!probe.open() || probe.write("x", 1) != 1 || !probe.flush())
            return ResultsFolderState::FolderNotWritable;
        // Removed when it goes out of scope.
    }
    const QString log = sessionLogPath();
    if (QFileInfo(log).isFile()) {
        QFile file(log);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return ResultsFolderState::LogNotWritable;
    }
    return ResultsFolderState::Writable;
}

void announceUnwritableResultsFolder()
{
    const ResultsFolderState state = checkResultsFolder();
    setResultsSaved(state == ResultsFolderState::Writable);
    if (state == ResultsFolderState::Writable)
        return;
    const QString text = state == ResultsFolderState::FolderNotWritable
                             ? QStringLiteral("Do složky s výsledky nelze zapisovat:\r%1\r"
                                              "Výsledky cvičení se uloží, jakmile do ní bude možné znovu zapisovat. "
                                              "Procvičovat lze i nyní.")
                                   .arg(QDir::toNativeSeparators(nativePath(ResultsDir)))
                             : QStringLiteral("Do souboru s výsledky nelze zapisovat:\r%1\r"
                                              "Výsledky cvičení se uloží, jakmile do něj bude možné znovu zapisovat. "
                                              "Procvičovat lze i nyní.")
                                   .arg(QDir::toNativeSeparators(sessionLogPath()));
    showMessage(QStringLiteral("Upozornění"), text, MessageIcon::Information);
}

void flushPendingResultsAtStart()
{
    try {
        const PendingFlush flush = flushPendingResults();
        if (!flush.setAside.isEmpty())
            announcePendingFileSetAside(flush.setAside);
        if (flush.left > 0)
            qWarning("numlab: %d finished sessions still wait to be saved (%s)", flush.left,
                     qPrintable(flush.failedFiles.join(QStringLiteral(", "))));
    } catch (const FileError& error) {
        qWarning("numlab: pending results not written at start: %s", qPrintable(error.message()));
    }
}

void announcePendingFileSetAside(const QString& asideFile)
{
    showMessage(QStringLiteral("Upozornění"),
                QStringLiteral("Soubor s výsledky čekajícími na uložení nelze přečíst:\r%1\r"
                               "Byl odložen jako:\r%2\r"
                               "Ať se na něj podívá správce počítače. Procvičovat lze dál.")
                    .arg(QDir::toNativeSeparators(pendingResultsPath()), QDir::toNativeSeparators(asideFile)),
                MessageIcon::Warning);
}

void announcePendingResults(const QStringList& failedFiles)
{
    if (!resultsSaved())
        return;
    setResultsSaved(false);
    // The folder of the file that failed first: the results folder, or
    // the folder of the pending file when that one cannot be written.
    const QString folder = failedFiles.isEmpty() ? nativePath(ResultsDir)
                                                 : QFileInfo(failedFiles.first()).absolutePath();
    showMessage(QStringLiteral("Upozornění"),
                QStringLiteral("Do složky s výsledky nyní nelze zapisovat:\r%1\r"
                               "Výsledek cvičení se uloží, jakmile do ní bude možné znovu zapisovat. "
                               "Procvičovat lze dál.")
                    .arg(QDir::toNativeSeparators(folder)),
                MessageIcon::Information);
}

bool resultsSaved()
{
    return g_resultsSaved;
}

void setResultsSaved(bool saved)
{
    g_resultsSaved = saved;
}

} // namespace numlab
