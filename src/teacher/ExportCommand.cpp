#include "ExportCommand.h"

#include "CsvExport.h"
#include "LogReader.h"
#include "TeacherFolder.h"
#include "base/Errors.h"

#include <QDir>
#include <QFileInfo>

namespace numlab::teacher {

int exportCsv(const QString& folderArgument, const QString& file, QTextStream& err)
{
    const auto fail = [&](const QString& message) {
        err << message << Qt::endl;
        return 2;
    };
    const QString folder = folderArgument.isEmpty() ? configuredResultsFolder() : folderArgument;
    if (folder.isEmpty())
        return fail(QStringLiteral("Složka s výsledky není nastavena (klíč HD v souboru Zorbeta.ini); zadejte ji "
                                   "volbou --folder."));
    if (!QFileInfo(folder).isDir() || !QDir(folder).isReadable())
        return fail(QStringLiteral("Složku %1 nelze přečíst.").arg(folder));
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
        writeCsvFile(file, data, allRows(data));
    } catch (const NumlabError& e) {
        return fail(e.message());
    }
    const QString report = reader.report();
    if (!report.isEmpty())
        err << report << Qt::endl;
    return 0;
}

} // namespace numlab::teacher
