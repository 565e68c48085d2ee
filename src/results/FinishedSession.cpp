#include "FinishedSession.h"

#include "../platform/Errors.h"
#include "../platform/Paths.h"
#include "ResultsFolder.h"
#include "TableForms.h"

#include <exception>

namespace numlab {

template <class Record>
QList<Record> saveFinishedSession(const SessionLogEntry& log, const QString& tableFile, const Record& row)
{
    QStringList failedFiles;
    QStringList reasons;
    std::exception_ptr otherError;
    const auto noteFailure = [&](const FileError& error, const QString& file) {
        const auto* writeError = dynamic_cast<const FileWriteError*>(&error);
        failedFiles << (writeError && !writeError->files().isEmpty() ? writeError->files() : QStringList{file});
        reasons << error.message();
    };

    try {
        appendSessionLog(log);
    } catch (const FileError& error) {
        noteFailure(error, sessionLogPath());
    } catch (...) {
        otherError = std::current_exception();
    }

    QList<Record> written;
    try {
        written = addRowToTableFile(tableFile, row);
    } catch (const FileError& error) {
        noteFailure(error, nativePath(tableFile));
    }

    if (!failedFiles.isEmpty())
        throw FileWriteError(reasons.join(QStringLiteral("; ")), failedFiles);
    if (otherError)
        std::rethrow_exception(otherError);
    return written;
}

template QList<TableRecord> saveFinishedSession<TableRecord>(const SessionLogEntry&, const QString&,
                                                             const TableRecord&);
template QList<PexesoTableRecord> saveFinishedSession<PexesoTableRecord>(const SessionLogEntry&, const QString&,
                                                                         const PexesoTableRecord&);

namespace {

template <class Form, class Record>
void recordOn(Form* table, const SessionLogEntry& log, const Record& row)
{
    if (!resultsSaved()) {
        if (table)
            table->keepRowOnScreen(row);
        return;
    }
    if (!table) {
        appendSessionLog(log);
        return;
    }
    table->setRecords(saveFinishedSession(log, table->TableFileName, row));
}

} // namespace

void recordFinishedSession(TTabulka1Form* table, const SessionLogEntry& log, const TableRecord& row)
{
    recordOn(table, log, row);
}

void recordFinishedSession(TTabulka2Form* table, const SessionLogEntry& log, const PexesoTableRecord& row)
{
    recordOn(table, log, row);
}

void recordFinishedSession(TTabulkaForm* table, const SessionLogEntry& log, const QString& name,
                           const QStringList& rowFields)
{
    const QStringList fields = QStringList{name} + rowFields;
    if (auto* marked = qobject_cast<TTabulka1Form*>(table))
        recordOn(marked, log, TableRecord::fromFields(fields));
    else if (auto* attempts = qobject_cast<TTabulka2Form*>(table))
        recordOn(attempts, log, PexesoTableRecord::fromFields(fields));
    else
        recordOn(static_cast<TTabulka1Form*>(nullptr), log, TableRecord::fromFields(fields));
}

} // namespace numlab
