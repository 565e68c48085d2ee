/*
 * Runs the export commands without a window. readFolderSessions resolves the folder through
 * commandFolder, checks that the folder holds the log and reads it with SessionLogReader.
 * exportSessions then picks the rows and hands them to the CSV or XLSX writer that exportCsv or
 * exportXlsx chose. Each failure becomes a Czech message on err and exit status 2; reader and
 * writer failures arrive as NumlabError exceptions.
 */
#include "ExportCommand.h"

#include "CsvExport.h"
#include "XlsxExport.h"
#include "LogReader.h"
#include "TeacherFolder.h"
#include "base/Errors.h"

#include <QDir>
#include <QFileInfo>

namespace numlab::teacher {

QString commandFolder(const QString& folderArgument, QString* error)
{
    // A given folder is used as it is, with no fallback to the configured one when it cannot be
    // read.
    const QString folder = folderArgument.isEmpty() ? configuredResultsFolder() : folderArgument;
    if (folder.isEmpty())
        *error = QStringLiteral("Složka s výsledky není nastavena (klíč HD v souboru Zorbeta.ini); zadejte ji "
                                "volbou --folder.");
    else if (QString problem = unreadableFolder(folder); !problem.isEmpty())
        *error = problem;
    else
        return folder;
    return {};
}

bool readFolderSessions(const QString& folderArgument, SessionData& data, QString& error, QString& report)
{
    const QString folder = commandFolder(folderArgument, &error);
    if (folder.isEmpty())
        return false;
    // folderLogProblem checks the folder again and then that the log file exists in it.
    error = folderLogProblem(folder);
    if (!error.isEmpty())
        return false;
    const QString log = sessionLogFile(folder);
    SessionLogReader reader(data);
    reader.setPath(log);
    try {
        reader.read();
    } catch (const NumlabError& e) {
        error = e.message();
        return false;
    }
    // A log of which nothing could be read gives no file: an empty table
    // would look like a class that never practised.
    report = reader.report();
    // An empty log gives no report, so it still succeeds and exports only the header row.
    if (data.records.isEmpty() && !report.isEmpty()) {
        error = QStringLiteral("%1: %2").arg(log, report);
        return false;
    }
    return true;
}

namespace {

using Writer = void (*)(const QString& path, const SessionData& data, const QList<int>& rows);

int exportSessions(const QString& folderArgument, const QString& file, QTextStream& err, Writer write,
                   const RecordPicker& pick)
{
    const auto fail = [&](const QString& message) {
        err << message << Qt::endl;
        return 2;
    };
    SessionData data;
    QString error, report;
    if (!readFolderSessions(folderArgument, data, error, report))
        return fail(error);
    // The file name is checked only after the log was read, so a folder or log error is reported
    // first.
    if (file.isEmpty())
        return fail(QStringLiteral("Chybí jméno souboru."));
    QList<int> rows = allRows(data);
    if (pick) {
        // The picker gets the same folder the log was read from; commandFolder has already
        // succeeded once for this argument.
        const std::optional<QList<int>> picked = pick(data, commandFolder(folderArgument, &error), &error);
        if (!picked)
            return fail(error);
        rows = *picked;
    }
    try {
        write(file, data, rows);
    } catch (const NumlabError& e) {
        return fail(e.message());
    }
    // Skipped pieces are reported only after the file has been written.
    if (!report.isEmpty())
        err << report << Qt::endl;
    return 0;
}

} // namespace

int exportCsv(const QString& folder, const QString& file, QTextStream& err, const RecordPicker& pick)
{
    return exportSessions(folder, file, err, writeCsvFile, pick);
}

int exportXlsx(const QString& folder, const QString& file, QTextStream& err, const RecordPicker& pick)
{
    return exportSessions(folder, file, err, writeXlsxFile, pick);
}

} // namespace numlab::teacher
