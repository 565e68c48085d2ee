#include "PrintLibrary.h"

#include "base/ShortStringText.h"
#include "platform/Messages.h"
#include "common/Shared.h"

#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

namespace numlab {

namespace {

// Loaded for one request and released when it ends, on every path.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const QString& path)
    {
        if (!QFileInfo(path).isFile())
            return;
        m_library.setFileName(path);
        if (!m_library.load())
            qWarning("numlab: cannot load print library %s: %s", qPrintable(path),
                     qPrintable(m_library.errorString()));
    }
    ~LoadedLibrary()
    {
        if (m_library.isLoaded())
            m_library.unload();
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool isLoaded() const { return m_library.isLoaded(); }
    QFunctionPointer resolve(const char* name) { return m_library.resolve(name); }

private:
    QLibrary m_library;
};

PrintResult reportStatus(std::int32_t status)
{
    switch (status) {
    case print::PrintStatusPrinted:
        return PrintResult::Printed;
    case print::PrintStatusCancelled:
        return PrintResult::Cancelled;
    case print::PrintStatusNotAvailable:
        showMessage(PrintWarningCaption, NotAvailableText, MessageIcon::Information);
        return PrintResult::NotAvailable;
    default:
        showMessage(PrintWarningCaption, PrintWarningText, MessageIcon::Information);
        return PrintResult::Failed;
    }
}

// Loads the library, finds the entry point of the expected kind and hands it
// to `call`, which returns the library's status.
template <typename Entry, typename Call>
PrintResult callEntryPoint(const QString& library, const char* entryPoint, print::EntryKind kind, Call call)
{
    if (!entryPoint)
        return PrintResult::NotOffered;
    LoadedLibrary loaded(printLibraryPath(library));
    if (!loaded.isLoaded())
        return PrintResult::NoLibrary;

    // A name outside the table, or one called with the wrong parameters,
    // would read the wrong stack: it is a fault, reported like a broken library.
    const print::EntryPointInfo* info = print::findEntryPoint(entryPoint);
    auto entry = reinterpret_cast<Entry>(loaded.resolve(entryPoint));
    if (!info || info->kind != kind || !entry) {
        qWarning("numlab: print entry point %s not usable in %s", entryPoint, qPrintable(library));
        return reportStatus(print::PrintStatusFailed);
    }
    return reportStatus(call(entry));
}

std::uint8_t countByte(int problemCount)
{
    return static_cast<std::uint8_t>(problemCount & 0xff);
}

} // namespace

QString printLibraryPath(const QString& library)
{
    QString name = library;
    if (name.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        name.chop(4);
    return dataPath(name + QStringLiteral(".so"));
}

PrintResult printWorksheet(const QString& library, const char* entryPoint, const void* problems,
                           int problemCount, const QString& pupilName, const QString& rangeCaption)
{
    const print::ShortString name = print::toShortString(pupilName);
    const print::ShortString caption = print::toShortString(rangeCaption);
    return callEntryPoint<print::WorksheetEntry>(
        library, entryPoint, print::EntryKind::Worksheet,
        [&](print::WorksheetEntry entry) { return entry(problems, countByte(problemCount), &name, &caption); });
}

PrintResult printWorksheet(const QString& library, const char* entryPoint, const void* problems,
                           int problemCount, const QString& pupilName, const QString& rangeCaption,
                           const std::int32_t* operatorPatterns)
{
    const print::ShortString name = print::toShortString(pupilName);
    const print::ShortString caption = print::toShortString(rangeCaption);
    return callEntryPoint<print::WorksheetWithPatternsEntry>(
        library, entryPoint, print::EntryKind::WithPatterns, [&](print::WorksheetWithPatternsEntry entry) {
            return entry(problems, countByte(problemCount), &name, &caption, operatorPatterns);
        });
}

PrintResult printNumberLineWorksheet(const QString& library, const char* entryPoint, const void* problems,
                                     int problemCount, int numberRange, const QString& pupilName,
                                     const QString& rangeCaption, const std::int32_t* arrowOffsets)
{
    const print::ShortString name = print::toShortString(pupilName);
    const print::ShortString caption = print::toShortString(rangeCaption);
    return callEntryPoint<print::NumberLineEntry>(
        library, entryPoint, print::EntryKind::NumberLine, [&](print::NumberLineEntry entry) {
            return entry(problems, countByte(problemCount), static_cast<std::uint8_t>(numberRange & 0xff), &name,
                         &caption, arrowOffsets);
        });
}

PrintResult printWorksheet(const QString& library, const char* entryPoint, const print::WorksheetData& sheet,
                           int problemCount, int numberRange, const QString& pupilName,
                           const QString& rangeCaption)
{
    return callEntryPoint<QFunctionPointer>(library, entryPoint, sheet.kind, [&](QFunctionPointer entry) {
        return callWorksheetEntry(entry, sheet, problemCount, numberRange, pupilName, rangeCaption);
    });
}

std::int32_t callWorksheetEntry(QFunctionPointer entry, const print::WorksheetData& sheet, int problemCount,
                                int numberRange, const QString& pupilName, const QString& rangeCaption)
{
    if (!entry || sheet.isEmpty())
        return print::PrintStatusFailed;
    const print::ShortString name = print::toShortString(pupilName);
    const print::ShortString caption = print::toShortString(rangeCaption);
    const void* records = sheet.records.constData();
    switch (sheet.kind) {
    case print::EntryKind::WithPatterns:
        return reinterpret_cast<print::WorksheetWithPatternsEntry>(entry)(records, countByte(problemCount), &name,
                                                                          &caption, sheet.extra.data());
    case print::EntryKind::NumberLine:
        return reinterpret_cast<print::NumberLineEntry>(entry)(records, countByte(problemCount),
                                                               static_cast<std::uint8_t>(numberRange & 0xff), &name,
                                                               &caption, sheet.extra.data());
    case print::EntryKind::Worksheet:
        break;
    }
    return reinterpret_cast<print::WorksheetEntry>(entry)(records, countByte(problemCount), &name, &caption);
}

} // namespace numlab
