#include "ResultsFolder.h"

#include "../platform/Messages.h"
#include "../platform/Paths.h"
#include "common/Shared.h"
#include "SessionLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace numlab {

namespace {

bool g_resultsSaved = true;

} // namespace

ResultsFolderState checkResultsFolder()
{
    const QString folder = nativePath(ResultsDir);
    {
        QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".numlab-write-test-XXXXXX")));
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
                                              "Výsledky cvičení se nebudou ukládat, procvičovat však lze.")
                                   .arg(QDir::toNativeSeparators(nativePath(ResultsDir)))
                             : QStringLiteral("Do souboru s výsledky nelze zapisovat:\r%1\r"
                                              "Výsledky cvičení se nebudou ukládat, procvičovat však lze.")
                                   .arg(QDir::toNativeSeparators(sessionLogPath()));
    showMessage(QStringLiteral("Upozornění"), text, MessageIcon::Information);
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
