#include "Exercise.h"

#include "menus/ExerciseCatalog.h"
#include "printing/PrintRecords.h"
#include "results/ResultsTable.h"
#include "results/TableForms.h"

namespace numlab {

std::vector<PaperSheet> twoPapers(const QString& bitmap)
{
    return {PaperSheet{QRect(70, 104, 231, 350), bitmap, false},
            PaperSheet{QRect(360, 104, 231, 350), bitmap, false}};
}

QString ExerciseInfo::title() const
{
    return exerciseTitle(number);
}

QString ExerciseInfo::titleBitmap() const
{
    return exerciseTitlePicture(number);
}

QString ExerciseInfo::helpBitmap() const
{
    return QStringLiteral("\\Bitmap\\Help\\help%1.bmp").arg(twoDigits(number));
}

QString ExerciseInfo::printLibrary() const
{
    const char* library = print::printLibraryFor(number);
    return library ? QString::fromLatin1(library) : QString();
}

QString ExerciseInfo::subtitleBitmap(int numberRange) const
{
    return rangeSubtitlePicture(number, numberRange);
}

QString ExerciseInfo::resultsFile(int numberRange) const
{
    return resultsTableFileName(number, numberRange);
}

const char* ExerciseInfo::printEntry(int numberRange) const
{
    return print::printEntryPointFor(number, numberRange);
}

const RangeSettings* ExerciseInfo::range(int numberRange) const
{
    if (!rangeOffered(number, numberRange))
        return nullptr;
    for (const RangeSettings& r : ranges) {
        if (r.numberRange == numberRange)
            return &r;
    }
    return nullptr;
}

bool ExerciseInfo::matchesCatalogue() const
{
    for (int r = 1; r <= RangeCount; ++r) {
        int listed = 0;
        for (const RangeSettings& settings : ranges)
            listed += settings.numberRange == r;
        if (listed != (rangeOffered(number, r) ? 1 : 0))
            return false;
    }
    return int(ranges.size()) == [this] {
        int offered = 0;
        for (int r = 1; r <= RangeCount; ++r)
            offered += rangeOffered(number, r);
        return offered;
    }();
}

} // namespace numlab
