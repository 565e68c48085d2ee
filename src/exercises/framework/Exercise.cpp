/*
 * ExerciseInfo answers from the catalogue row of its number. Where no row exists, the picture
 * names come back empty, and the other accessors read an empty default row that offers nothing.
 * range() returns settings only for a range that the catalogue offers and that the exercise lists.
 */
#include "Exercise.h"

#include "results/ResultsTable.h"

namespace numlab {

std::vector<PaperSheet> twoPapers(const QString& bitmap)
{
    // The two sheets are the same size, 290 pixels apart across, and both are hidden at the start.
    return {PaperSheet{QRect(70, 104, 231, 350), bitmap, false},
            PaperSheet{QRect(360, 104, 231, 350), bitmap, false}};
}

const CatalogueRow& ExerciseInfo::catalogue() const
{
    // Every exercise's number has a row; a struct made up in a test without
    // one reads as a row that offers nothing.
    static const CatalogueRow none;
    const CatalogueRow* row = catalogueRow(number);
    return row ? *row : none;
}

QString ExerciseInfo::title() const
{
    return catalogue().titleText();
}

QString ExerciseInfo::titleBitmap() const
{
    // The row is checked here instead of asking the default row, so a missing row gives an empty
    // name.
    return catalogueRow(number) ? catalogue().titlePicture() : QString();
}

QString ExerciseInfo::helpBitmap() const
{
    return catalogueRow(number) ? catalogue().helpPicture() : QString();
}

QString ExerciseInfo::printLibrary() const
{
    const char* library = catalogue().library;
    return library ? QString::fromLatin1(library) : QString();
}

QString ExerciseInfo::subtitleBitmap(int numberRange) const
{
    return catalogue().subtitlePicture(numberRange);
}

QString ExerciseInfo::resultsFile(int numberRange) const
{
    return resultsTableFileName(number, numberRange);
}

const char* ExerciseInfo::printEntry(int numberRange) const
{
    // Without a print library no entry point is looked up, so the range prints nothing.
    return catalogue().library ? catalogue().printEntry(numberRange) : nullptr;
}

bool ExerciseInfo::offered(int numberRange) const
{
    return catalogue().offers(numberRange);
}

const RangeSettings* ExerciseInfo::range(int numberRange) const
{
    // A range listed in ranges but not offered by the catalogue still gives nullptr.
    if (!offered(numberRange))
        return nullptr;
    // If a range is listed twice, the first entry is used.
    for (const RangeSettings& r : ranges) {
        if (r.numberRange == numberRange)
            return &r;
    }
    return nullptr;
}

} // namespace numlab
