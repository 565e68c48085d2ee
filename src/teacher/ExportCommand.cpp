#include "ExportCommand.h"

#include "CsvExport.h"
#include "LogReader.h"
#include "TeacherFolder.h"
#include "base/Errors.h"

#include <QDir>
#include <QFileInfo>

namespace numlab::teacher {

QString commandFolder(const QString& folderArgument, QString* error)
{
    const QString folder = folderArgument.isEmpty() ? configuredResultsFolder() : folderArgument;
    if (folder.isEmpty())
        *error = QStringLiteral("Složka s výsledky není nastavena (klíč HD v souboru Zorbeta.ini); zadejte ji "
                                "volbou --folder.");
    else if (!QFileInfo(folder).isDir() || !QDir(folder).isReadable())
        *error = QStringLiteral("Složku %1 nelze přečíst.").arg(folder);
    else
        return folder;
    return {};
}

int exportCsv(const QString& folderArgument, const QString& file, QTextStream& err, const RecordPicker& pick)
{
    const auto fail = [&](const QString& message) {
        err << message << Qt::endl;
        return 2;
    };
    QString problem;
    const QString folder = commandFolder(folderArgument, &problem);
    if (folder.isEmpty())
        return fail(problem);
    const QString log = sessionLogFile(folder);
    if (!QFileInfo(log).isFile())
        return fail(QStringLiteral("Ve složce %1 není soubor Vysledky.dat.").arg(folder));
    if (file.isEmpty())
        return fail(QStringLiteral("Chybí jméno souboru CSV."));

    SessionData data;
    SessionLogReader reader(data);
    reader.setPath(log);
    try {
        reader.read();
        QList<int> rows = allRows(data);
        if (pick) {
            QString error;
            const std::optional<QList<int>> picked = pick(data, folder, &error);
            if (!picked)
                return fail(error);
            rows = *picked;
        }
        writeCsvFile(file, data, rows);
    } catch (const NumlabError& e) {
        return fail(e.message());
    }
    const QString report = reader.report();
    if (!report.isEmpty())
        err << report << Qt::endl;
    return 0;
}

} // namespace numlab::teacher
