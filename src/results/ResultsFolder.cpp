/*
 * Decides whether finished sessions can be written to the results folder and the session log, and
 * keeps one file-wide flag saying whether results are being saved. checkResultsFolder tests the
 * folder by writing a temporary file, then tests the log by opening it for appending.
 * announceUnwritableResultsFolder runs that check at start, sets the flag from its result and
 * names the folder or log in a message. announcePendingResults shows its message only while the
 * flag is still true and then clears it, so the pupil is told once per run of failures.
 * flushPendingResultsAtStart writes sessions left by an earlier run and only logs warnings.
 */
#include "ResultsFolder.h"

#include "../platform/Messages.h"
#include "base/Paths.h"
#include "common/Shared.h"
#include "common/Shared.h"
#include "PendingResults.h"
#include "SessionLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace numlab {

namespace {

// Starts true, so the first failure is announced. Once it is false, later failures stay silent
// until setResultsSaved(true) is called.
bool g_resultsSaved = true;

} // namespace

ResultsFolderState checkResultsFolder()
{
    const QString folder = nativePath(ResultsDir);
    {
        // QTemporaryFile replaces the XXXXXX with unique characters, so probes from computers
        // sharing the folder do not collide.
        QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".numlab-write-test-XXXXXX")));
        // All three steps are checked: a folder may let a file be created and still fail the write
        // or the flush, for example when it is full.
        if (!probe.open() || probe.write("x", 1) != 1 || !probe.flush())
            return ResultsFolderState::FolderNotWritable;
        // Removed when it goes out of scope.
    }
    const QString log = sessionLogPath();
    // A missing log is not reported here and gives Writable. Append mode leaves an existing log's
    // contents as they were.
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
    // The flag follows the result both ways, so a writable folder found at this check turns saving
    // back on.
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
        // left counts sessions still pending after the attempt; failedFiles names the files that
        // could not be written. Both only reach the warning log.
        const PendingFlush flush = flushPendingResults();
        if (flush.left > 0)
            qWarning("numlab: %d finished sessions still wait to be saved (%s)", flush.left,
                     qPrintable(flush.failedFiles.join(QStringLiteral(", "))));
    } catch (const FileError& error) {
        qWarning("numlab: pending results not written at start: %s", qPrintable(error.message()));
    }
}

void announcePendingResults(const QStringList& failedFiles)
{
    // The pupil has already been told and nothing was saved since, so no second message is shown.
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
