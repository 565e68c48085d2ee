#include "ClassSetPrinter.h"

#include "exercises/Exercises.h"
#include "exercises/framework/Exercise.h"
#include "printing/PrintLibrary.h"
#include "base/ShortStringText.h"
#include "base/ExerciseCatalogue.h"
#include "teacher/files/SavedFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace numlab::sheets {

namespace {

// Why the set cannot print through the library: empty when the library is
// loaded, takes page targets and has the set's entry point.
QString unusable(const PrintLibraryBinding& library, const char* entryPoint, print::EntryKind kind)
{
    const QString name = QFileInfo(library.fileName()).fileName();
    if (!library.isLoaded())
        return QStringLiteral("Tiskovou knihovnu %1 nelze načíst.").arg(library.fileName());
    if (!library.takesPageTargets())
        return QStringLiteral("Tisková knihovna %1 neumí tisknout sady listů; nainstalujte novější verzi.").arg(name);
    if (!library.entry(entryPoint, kind))
        return QStringLiteral("Tisková knihovna %1 nemá tisk %2.").arg(name, QString::fromLatin1(entryPoint));
    return {};
}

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

namespace {

// Paints the set on a page device made ready as preparePrinter does.
QString paintClassSet(const ClassSet& set, QPagedPaintDevice& device)
{
    const ExerciseInfo* info = exerciseInfo(set.code.exercise);
    const char* entryPoint = info ? info->printEntry(set.code.range) : nullptr;
    if (!entryPoint || set.sheets.empty())
        return QStringLiteral("Tato sada nemá co tisknout.");
    PrintLibraryBinding library(info->printLibrary());
    const print::EntryKind kind = set.sheets.front().data.kind;
    if (const QString why = unusable(library, entryPoint, kind); !why.isEmpty())
        return why;
    const QFunctionPointer entry = library.entry(entryPoint, kind);

    QPainter painter;
    if (!painter.begin(&device))
        return QStringLiteral("Tisk nelze zahájit (tiskárnu nebo soubor nelze otevřít).");
    print::PageTarget target{};
    target.size = sizeof target;
    target.painter = &painter;
    target.device = &device;
    if (!library.setPageTarget(&target)) {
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
            const std::int32_t status =
                library.call(entry, sheet.data, set.code.count, set.code.range, sheet.pupilName, caption);
            if (status != print::PrintStatusPrinted && failure.isEmpty())
                failure = QStringLiteral("Při tisku listu %1 se vyskytla chyba.").arg(sheet.code.text());
        }
    }
    library.setPageTarget(nullptr);
    painter.end();
    return failure;
}

} // namespace

QString printClassSet(const ClassSet& set, QPrinter& printer)
{
    QString failure = paintClassSet(set, printer);
    if (failure.isEmpty() && printer.printerState() == QPrinter::Error)
        failure = QStringLiteral("Při tisku se vyskytla chyba tiskárny.");
    return failure;
}

QByteArray classSetPdf(const ClassSet& set, QString& failure)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        writer.setTitle(documentName(set));
        writer.setCreator(QStringLiteral("numlab-ucitel"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        failure = paintClassSet(set, writer);
    }
    return failure.isEmpty() ? pdf.data() : QByteArray();
}

QString writeClassSetPdf(const ClassSet& set, const QString& path)
{
    QString failure;
    const QByteArray pdf = classSetPdf(set, failure);
    if (!failure.isEmpty())
        return failure;
    return teacher::saveWholeFile(path, pdf);
}

} // namespace numlab::sheets
