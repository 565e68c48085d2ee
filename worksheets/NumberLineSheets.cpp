#include "NumberLineSheets.h"

#include "EntryPoints.h"

#include "exercises/ex09/NumberLines.h"
#include "base/Rational.h"
#include "base/Locale.h"
#include "base/Paths.h"
#include "base/ShortStringText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <dlfcn.h>

namespace numlab::worksheets {

namespace {

// Where the arrow picture stands over the number line before it moves: 4
// pixels right of the line's left edge, 22 pixels below its top.
constexpr int ArrowLeft = 4;
constexpr int ArrowTop = 22;

// The data directory this library was installed into: it lies in its Data
// folder.
QString ownDataDir()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ownDataDir), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteDir().absoluteFilePath(QStringLiteral(".."));
}

// The picture named by a record: at its own path, or, where that path does
// not resolve (a data directory too long for the record, or moved), the
// same file name in this library's own data directory.
QImage recordPicture(const QString& path, bool transparent)
{
    QImage image = loadPicture(path, transparent);
    if (!image.isNull())
        return image;
    const QString fileName = path.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1);
    const QString dataDir = ownDataDir();
    if (!fileName.isEmpty() && !dataDir.isEmpty())
        image = loadPicture(dataDir + QStringLiteral("\\Bitmap\\Mat\\") + fileName, transparent);
    if (image.isNull())
        throw WorksheetError("picture not found: " + path.toStdString());
    return image;
}

// NN of "...osa_NN.bmp", or 0.
int pictureNumber(const QString& path)
{
    static const QRegularExpression name(QStringLiteral("osa_(\\d\\d)\\.bmp$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = name.match(path);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

NumberLineKey numberLineKey(int picture, int place, bool fractions)
{
    const ex09::NumberLineKind* line = ex09::numberLineKindOfPicture(picture);
    if (!line)
        return {};
    long long n = static_cast<long long>(place) * line->valueNumerator;
    long long m = line->valueDenominator;
    if (fractions) {
        const Rational value(n, m);
        // A whole value is written as the whole number it is.
        return {QString::number(value.numerator()),
                value.isWhole() ? QString() : QString::number(value.denominator())};
    }
    return {floatToText(double(n) / double(m)), QString()};
}

Worksheet numberLineWorksheet(const print::NumberLineRecord* records, const std::int32_t* arrowOffsets, int count,
                              int numberRange)
{
    Worksheet sheet;
    sheet.title = NumberLineTitle;
    sheet.instruction = NumberLineInstruction;
    const bool fractions = numberRange == 6;
    for (int k = 0; k < count; ++k) {
        const QString linePath = print::fromShortString(records[k].axisPicture);
        const ex09::NumberLineKind* line = ex09::numberLineKindOfPicture(pictureNumber(linePath));
        if (!line)
            throw WorksheetError("not a number line: " + linePath.toStdString());
        const std::optional<int> place = ex09::placeOfOffset(*line, arrowOffsets[k]);
        if (!place)
            throw WorksheetError("arrow offset is no place of its line");

        Picture picture;
        picture.image = recordPicture(linePath, true);
        picture.overlays.append(Overlay{recordPicture(print::fromShortString(records[k].arrowPicture), true),
                                        QPointF(ArrowLeft + arrowOffsets[k], ArrowTop)});
        const NumberLineKey key = numberLineKey(line->picture, *place, fractions);
        Problem problem;
        problem.terms.append(Term::ofPicture(picture));
        problem.terms.append(fractions ? Term::fractionAnswer(key.numerator, key.denominator)
                                       : Term::answer(key.numerator));
        sheet.problems.append(problem);
    }
    return sheet;
}

std::int32_t printNumberLines(const void* problems, std::uint8_t count, std::uint8_t numberRange,
                              const print::ShortString* pupilName, const print::ShortString* rangeCaption,
                              const std::int32_t* arrowOffsets) noexcept
{
    return printFromRecords(problems, count, pupilName, rangeCaption, [&](int n) {
        if (!arrowOffsets)
            throw WorksheetError("no arrow offsets");
        return numberLineWorksheet(static_cast<const print::NumberLineRecord*>(problems), arrowOffsets, n,
                                   numberRange);
    });
}

} // namespace numlab::worksheets
