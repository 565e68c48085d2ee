#include "ClassSetPrinter.h"

#include "exercises/Exercises.h"
#include "exercises/framework/Exercise.h"
#include "printing/PrintLibrary.h"
#include "base/ShortStringText.h"
#include "base/ExerciseCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>

namespace numlab::sheets {

namespace {

// The print library of the set, loaded while the set prints; its page target
// is cleared before it is released.
class SetLibrary {
public:
    explicit SetLibrary(const QString& path)
        : m_library(path)
    {
    }
    ~SetLibrary()
    {
        if (m_target)
            m_target(nullptr);
        if (m_library.isLoaded())
            m_library.unload();
    }
    SetLibrary(const SetLibrary&) = delete;
    SetLibrary& operator=(const SetLibrary&) = delete;

    QString open(const char* entryPoint, print::EntryKind kind)
    {
        const QString name = QFileInfo(m_library.fileName()).fileName();
        if (!QFileInfo(m_library.fileName()).isFile() || !m_library.load())
            return QStringLiteral("Tiskovou knihovnu %1 nelze načíst.").arg(m_library.fileName());
        m_target = reinterpret_cast<print::PageTargetEntry>(m_library.resolve(print::PageTargetEntryName));
        if (!m_target)
            return QStringLiteral("Tisková knihovna %1 neumí tisknout sady listů; nainstalujte novější verzi.")
                .arg(name);
        const print::EntryPointInfo* info = print::findEntryPoint(entryPoint);
        m_entry = m_library.resolve(entryPoint);
        if (!info || info->kind != kind || !m_entry)
            return QStringLiteral("Tisková knihovna %1 nemá tisk %2.").arg(name, QString::fromLatin1(entryPoint));
        return {};
    }
    bool setTarget(print::PageTarget* target) { return m_target(target) == print::PrintStatusPrinted; }
    QFunctionPointer entry() const { return m_entry; }

private:
    QLibrary m_library;
    print::PageTargetEntry m_target = nullptr;
    QFunctionPointer m_entry = nullptr;
};

QString documentName(const ClassSet& set)
{
    return QStringLiteral("%1 - %2 - kód %3")
        .arg(exerciseTitle(set.code.exercise), rangeCaption(set.code.range), set.code.setText());
}

} // namespace

void preparePrinter(QPrinter& printer, const ClassSet& set)
{
    printer.setDocName(documentName(set));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
}

QString printClassSet(const ClassSet& set, QPrinter& printer)
{
    const ExerciseInfo* info = exerciseInfo(set.code.exercise);
    const char* entryPoint = info ? info->printEntry(set.code.range) : nullptr;
    if (!entryPoint || set.sheets.empty())
        return QStringLiteral("Tato sada nemá co tisknout.");
    SetLibrary library(printLibraryPath(info->printLibrary()));
    const QString opened = library.open(entryPoint, set.sheets.front().data.kind);
    if (!opened.isEmpty())
        return opened;

    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Tisk nelze zahájit (tiskárnu nebo soubor nelze otevřít).");
    print::PageTarget target{};
    target.size = sizeof target;
    target.painter = &painter;
    target.device = &printer;
    if (!library.setTarget(&target)) {
        painter.end();
        return QStringLiteral("Tisková knihovna odmítla tisk sady listů.");
    }
    const QString caption = rangeCaption(set.code.range);
    QString failure;
    for (const print::PagePart part : {print::PagePartSheet, print::PagePartKey}) {
        for (const Sheet& sheet : set.sheets) {
            target.part = part;
            target.code = print::toShortString(QStringLiteral("kód ") + sheet.code.text());
            target.variant = print::toShortString(QStringLiteral("varianta %1").arg(sheet.code.variant));
            const std::int32_t status = callWorksheetEntry(library.entry(), sheet.data, set.code.count,
                                                           set.code.range, sheet.pupilName, caption);
            if (status != print::PrintStatusPrinted && failure.isEmpty())
                failure = QStringLiteral("Při tisku listu %1 se vyskytla chyba.").arg(sheet.code.text());
        }
    }
    library.setTarget(nullptr);
    painter.end();
    if (failure.isEmpty() && printer.printerState() == QPrinter::Error)
        failure = QStringLiteral("Při tisku se vyskytla chyba tiskárny.");
    return failure;
}

QString writeClassSetPdf(const ClassSet& set, const QString& path)
{
    const QFileInfo target(path);
    const QString unwritable = QStringLiteral("Do souboru %1 nelze zapisovat.").arg(path);
    if (path.isEmpty() || target.isDir() || (target.exists() && !target.isWritable()))
        return unwritable;
    QTemporaryFile partial(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!partial.open())
        return unwritable;
    partial.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(partial.fileName());
    preparePrinter(printer, set);
    const QString failure = printClassSet(set, printer);
    if (!failure.isEmpty())
        return failure;
    // A temporary file is private; the sheets are an ordinary document.
    QFile::setPermissions(partial.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // rename(2) replaces an older file of that name in one step.
    if (std::rename(QFile::encodeName(partial.fileName()).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return unwritable;
    partial.setAutoRemove(false);
    return {};
}

} // namespace numlab::sheets
