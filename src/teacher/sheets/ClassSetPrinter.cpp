/*
 * Paints a class set through its exercise's print library into a QPrinter, and writes it to a PDF
 * by printing into a temporary file beside the target and then renaming that file over the target.
 * printClassSet finds the set's entry point, loads the library and checks it with unusable. It
 * then hands the library a PageTarget holding the painter and the printer, and calls the entry for
 * every sheet, then again for every key. The page target is set before the calls and cleared
 * before the painter ends. Failures come back as Czech messages, and an empty string means
 * success.
 */
#include "ClassSetPrinter.h"

#include "exercises/Exercises.h"
#include "exercises/framework/Exercise.h"
#include "printing/PrintLibrary.h"
#include "base/ShortStringText.h"
#include "base/ExerciseCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>

namespace numlab::sheets {

namespace {

// Why the set cannot print through the library: empty when the library is
// loaded, takes page targets and has the set's entry point.
QString unusable(const PrintLibraryBinding& library, const char* entryPoint, print::EntryKind kind)
{
    // The bare file name is used in the later messages; the load failure shows the full path
    // instead.
    const QString name = QFileInfo(library.fileName()).fileName();
    if (!library.isLoaded())
        return QStringLiteral("Tiskovou knihovnu %1 nelze načíst.").arg(library.fileName());
    if (!library.takesPageTargets())
        return QStringLiteral("Tisková knihovna %1 neumí tisknout sady listů; nainstalujte novější verzi.").arg(name);
    // The entry is looked up both by its name and by the kind of data the sheets carry.
    if (!library.entry(entryPoint, kind))
        return QStringLiteral("Tisková knihovna %1 nemá tisk %2.").arg(name, QString::fromLatin1(entryPoint));
    return {};
}

// The print job's name: the exercise title, the range caption and the set's code without any
// variant.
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
    // With the full page, the painter's origin is the paper's corner rather than the printable
    // area's.
    printer.setFullPage(true);
}

QString printClassSet(const ClassSet& set, QPrinter& printer)
{
    // An unknown exercise, a range with no print entry or a set without sheets all end here with
    // the same message.
    const ExerciseInfo* info = exerciseInfo(set.code.exercise);
    const char* entryPoint = info ? info->printEntry(set.code.range) : nullptr;
    if (!entryPoint || set.sheets.empty())
        return QStringLiteral("Tato sada nemá co tisknout.");
    PrintLibraryBinding library(info->printLibrary());
    // The first sheet's kind selects the entry used for every sheet of the set.
    const print::EntryKind kind = set.sheets.front().data.kind;
    if (const QString why = unusable(library, entryPoint, kind); !why.isEmpty())
        return why;
    const QFunctionPointer entry = library.entry(entryPoint, kind);

    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Tisk nelze zahájit (tiskárnu nebo soubor nelze otevřít).");
    print::PageTarget target{};
    // The size field carries the byte size of the PageTarget handed to the library.
    target.size = sizeof target;
    target.painter = &painter;
    target.device = &printer;
    // On refusal the painter is ended before returning, so the printer is not left in an active
    // paint.
    if (!library.setPageTarget(&target)) {
        painter.end();
        return QStringLiteral("Tisková knihovna odmítla tisk sady listů.");
    }
    const QString caption = rangeCaption(set.code.range);
    QString failure;
    // The outer loop runs over parts and the inner over sheets, so all sheets come first, then all
    // keys, each in the set's order: three sheets make six calls, sheet 1 to 3 and then key 1 to
    // 3.
    for (const print::PagePart part : {print::PagePartSheet, print::PagePartKey}) {
        for (const Sheet& sheet : set.sheets) {
            // The library reads these fields through the pointer given to setPageTarget, so they
            // are rewritten before each call.
            target.part = part;
            target.code = print::toShortString(QStringLiteral("kód ") + sheet.code.text());
            target.variant = print::toShortString(QStringLiteral("varianta %1").arg(sheet.code.variant));
            const std::int32_t status =
                library.call(entry, sheet.data, set.code.count, set.code.range, sheet.pupilName, caption);
            // Only the first failing sheet is reported; the remaining sheets and keys are still
            // printed.
            if (status != print::PrintStatusPrinted && failure.isEmpty())
                failure = QStringLiteral("Při tisku listu %1 se vyskytla chyba.").arg(sheet.code.text());
        }
    }
    // The target is cleared before the painter ends, because target and painter both go out of
    // scope at return.
    library.setPageTarget(nullptr);
    painter.end();
    // A printer error is reported only when no sheet failed first.
    if (failure.isEmpty() && printer.printerState() == QPrinter::Error)
        failure = QStringLiteral("Při tisku se vyskytla chyba tiskárny.");
    return failure;
}

QString writeClassSetPdf(const ClassSet& set, const QString& path)
{
    const QFileInfo target(path);
    const QString unwritable = QStringLiteral("Do souboru %1 nelze zapisovat.").arg(path);
    // An empty path, a directory or an existing read-only file is refused before anything is
    // painted.
    if (path.isEmpty() || target.isDir() || (target.exists() && !target.isWritable()))
        return unwritable;
    // The partial file sits in the target's own directory, so the rename stays on one file system.
    // For trida.pdf it is .trida.pdf followed by six random characters.
    QTemporaryFile partial(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    // Opening creates the file and so shows that the directory is writable. It is closed at once
    // so the printer can write to that name.
    if (!partial.open())
        return unwritable;
    partial.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(partial.fileName());
    preparePrinter(printer, set);
    const QString failure = printClassSet(set, printer);
    // On failure the QTemporaryFile destructor removes the partial file, and any older target
    // stays untouched.
    if (!failure.isEmpty())
        return failure;
    // A temporary file is private; the sheets are an ordinary document.
    QFile::setPermissions(partial.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // rename(2) replaces an older file of that name in one step.
    if (std::rename(QFile::encodeName(partial.fileName()).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return unwritable;
    // After the rename the temporary name is gone, so the destructor must not try to remove it.
    partial.setAutoRemove(false);
    return {};
}

} // namespace numlab::sheets
