/*
 * Loads one print library, finds an entry point checked against the table of entry kinds, calls it
 * with the worksheet records and turns the returned status into a PrintResult. printWorksheet
 * makes a PrintLibraryBinding for just one call, so the library is loaded only for that call. The
 * destructor takes back any page target before unloading. call casts the entry pointer to the
 * signature of the sheet's kind, which is why entry checks the kind first.
 */
#include "PrintLibrary.h"

#include "base/ShortStringText.h"
#include "platform/Messages.h"
#include "common/Shared.h"

#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

namespace numlab {

namespace {

// Only Printed and Cancelled show nothing; NotAvailable shows the notice, and every other status,
// unknown codes included, counts as Failed and shows the warning.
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

std::uint8_t countByte(int problemCount)
{
    // Only the low byte goes over: 300 problems reach the library as 44.
    return static_cast<std::uint8_t>(problemCount & 0xff);
}

} // namespace

QString printLibraryPath(const QString& library)
{
    QString name = library;
    // "Tisk.DLL" becomes "Tisk", then "Tisk.so" is looked up through dataPath.
    if (name.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        name.chop(4);
    return dataPath(name + QStringLiteral(".so"));
}

PrintResult printWorksheet(const QString& library, const char* entryPoint, const print::WorksheetData& sheet,
                           int problemCount, int numberRange, const QString& pupilName,
                           const QString& rangeCaption)
{
    // Checked before anything is loaded, so a range with no worksheet needs no library.
    if (!entryPoint)
        return PrintResult::NotOffered;
    // The binding lives until return, so the library is unloaded after the call.
    const PrintLibraryBinding binding(library);
    if (!binding.isLoaded())
        return PrintResult::NoLibrary;
    const QFunctionPointer entry = binding.entry(entryPoint, sheet.kind);
    // An entry point missing from the library or of another kind is treated as a failed print,
    // with the warning.
    if (!entry) {
        qWarning("numlab: print entry point %s not usable in %s", entryPoint, qPrintable(library));
        return reportStatus(print::PrintStatusFailed);
    }
    return reportStatus(binding.call(entry, sheet, problemCount, numberRange, pupilName, rangeCaption));
}

PrintLibraryBinding::PrintLibraryBinding(const QString& library)
{
    const QString path = printLibraryPath(library);
    m_library.setFileName(path);
    // A missing file logs nothing and leaves the library unloaded, which printWorksheet reports as
    // NoLibrary.
    if (!QFileInfo(path).isFile())
        return;
    if (!m_library.load()) {
        qWarning("numlab: cannot load print library %s: %s", qPrintable(path), qPrintable(m_library.errorString()));
        return;
    }
    // Optional: when the library does not export it, this stays nullptr and takesPageTargets is
    // false.
    m_pageTarget = reinterpret_cast<print::PageTargetEntry>(m_library.resolve(print::PageTargetEntryName));
}

PrintLibraryBinding::~PrintLibraryBinding()
{
    // The target is taken back while the library is still loaded.
    if (m_targetSet)
        m_pageTarget(nullptr);
    if (m_library.isLoaded())
        m_library.unload();
}

QString PrintLibraryBinding::fileName() const
{
    return m_library.fileName();
}

bool PrintLibraryBinding::isLoaded() const
{
    return m_library.isLoaded();
}

QFunctionPointer PrintLibraryBinding::entry(const char* name, print::EntryKind kind) const
{
    if (!name || !isLoaded())
        return nullptr;
    // The kind must match, because call casts the pointer to the signature of that kind.
    const print::EntryPointInfo* info = print::findEntryPoint(name);
    if (!info || info->kind != kind)
        return nullptr;
    // QLibrary::resolve is not const, but finding a symbol changes nothing.
    return const_cast<QLibrary&>(m_library).resolve(name);
}

bool PrintLibraryBinding::takesPageTargets() const
{
    return m_pageTarget != nullptr;
}

bool PrintLibraryBinding::setPageTarget(print::PageTarget* target)
{
    if (!m_pageTarget)
        return false;
    // Any status but Printed counts as refused; only an accepted non-null target is marked for
    // taking back, and handing nullptr clears the mark.
    const bool accepted = m_pageTarget(target) == print::PrintStatusPrinted;
    m_targetSet = target && accepted;
    return accepted;
}

std::int32_t PrintLibraryBinding::call(QFunctionPointer entry, const print::WorksheetData& sheet, int problemCount,
                                       int numberRange, const QString& pupilName, const QString& rangeCaption) const
{
    // An empty sheet or a null entry never reaches the library and is reported as failed.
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
        // The number range is also passed as its low byte.
        return reinterpret_cast<print::NumberLineEntry>(entry)(records, countByte(problemCount),
                                                               static_cast<std::uint8_t>(numberRange & 0xff), &name,
                                                               &caption, sheet.extra.data());
    // The plain worksheet kind leaves the switch and uses the four-argument call below.
    case print::EntryKind::Worksheet:
        break;
    }
    return reinterpret_cast<print::WorksheetEntry>(entry)(records, countByte(problemCount), &name, &caption);
}

} // namespace numlab
