/*
 * Links the folder's class register to command-line record selection and to the class listing.
 * folderRegister reads the register through a new RegisterStore on every call and writes that
 * store's Czech report to err. selectedRecords finds the class by name, folds the log's pupils
 * with a PupilIndex, and keeps the positions of records whose pupil is in the class and whose date
 * is in the span. recordPicker wraps that call in a closure. listClasses prints a tab-separated
 * table of classes, then the number of log pupils in no class.
 */
#include "RegisterCommands.h"

#include "RegisterFile.h"
#include "SessionScope.h"
#include "base/Errors.h"
#include "teacher/LogReader.h"

#include <QFileInfo>

namespace numlab::teacher {

namespace {

// The register of a folder; what cannot be read goes to err.
Register folderRegister(const QString& folder, QTextStream& err)
{
    // A new store has m_loaded false, so refresh() reads the file whenever a path was found. Read
    // errors are caught inside the store and show only in report().
    RegisterStore store;
    store.setFolder(folder);
    store.refresh();
    if (!store.report().isEmpty())
        err << store.report() << Qt::endl;
    // When the file is missing or cannot be opened, this is the empty register set up by
    // setFolder().
    return store.reg();
}

} // namespace

std::optional<QList<int>> selectedRecords(const SessionData& data, const QString& folder, const Selection& selection,
                                          QString* error, QTextStream& err)
{
    const Register reg = folderRegister(folder, err);
    // Scope starts at Everybody (-1), so without a class name every folded pupil of the log is
    // taken.
    Scope scope;
    scope.span = {selection.from, selection.to};
    if (!selection.className.isEmpty()) {
        scope.schoolClass = reg.findClass(selection.className);
        // Any negative result counts as "not found". error is written without a null check, so
        // callers must pass a real string.
        if (scope.schoolClass < 0) {
            *error = QStringLiteral("Třída „%1“ v rejstříku složky %2 není; třídy vypíše numlab-ucitel --classes.")
                         .arg(selection.className, folder);
            return std::nullopt;
        }
    }
    // index.pupilOf turns a record's pupil id (one spelling in the log) into the folded id that
    // pupilsOf returns.
    const PupilIndex index(data, reg);
    const QSet<int> pupils = pupilsOf(index, reg, scope.schoolClass);
    QList<int> rows;
    for (int i = 0; i < data.records.size(); ++i) {
        const SessionRecord& r = data.records.at(i);
        // The result holds positions in data.records, in log order, not pupil ids.
        if (pupils.contains(index.pupilOf(r.pupil)) && scope.span.contains(r.date))
            rows << i;
    }
    return rows;
}

RecordPicker recordPicker(const Selection& selection, QTextStream& err)
{
    // An empty selection gives a default-constructed picker, so no filtering closure is made.
    if (selection.isEmpty())
        return {};
    // selection is copied into the closure, but err is captured by reference, so the stream must
    // outlive the picker.
    return [selection, &err](const SessionData& data, const QString& folder, QString* error) {
        return selectedRecords(data, folder, selection, error, err);
    };
}

int listClasses(const QString& folderArgument, QTextStream& out, QTextStream& err)
{
    QString problem;
    // An empty folder means failure, with the reason in problem; that gives exit code 2.
    const QString folder = commandFolder(folderArgument, &problem);
    if (folder.isEmpty()) {
        err << problem << Qt::endl;
        return 2;
    }
    const Register reg = folderRegister(folder, err);
    out << QStringLiteral("Třída\tŽáků") << Qt::endl;
    for (int c = 0; c < reg.classes().size(); ++c) {
        const SchoolClass& sc = reg.classes().at(c);
        // The pupil count is the number of roots (join-folded names) in the class, not the number
        // of lines listed.
        out << sc.name << (sc.ended ? QStringLiteral(" (ukončená)") : QString()) << '\t' << reg.rootsIn(c).size()
            << Qt::endl;
    }
    // The pupils of the log in no class, when the log can be read.
    const QString log = sessionLogFile(folder);
    // With no log file the "no class" line is left out. A log that cannot be read prints its
    // message, but the exit code stays 0.
    if (QFileInfo(log).isFile()) {
        SessionData data;
        SessionLogReader reader(data);
        reader.setPath(log);
        try {
            reader.read();
            const PupilIndex index(data, reg);
            // NoClass leaves out only pupils of classes that have not ended, so a pupil who is
            // only in ended classes is counted here.
            out << QStringLiteral("(bez třídy)\t") << pupilsOf(index, reg, Scope::NoClass).size() << Qt::endl;
        } catch (const NumlabError& e) {
            err << e.message() << Qt::endl;
        }
    }
    return 0;
}

} // namespace numlab::teacher
