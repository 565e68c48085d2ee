/*
 * Runs an exercise's worksheet function with a caller's random source installed for that call.
 * Also lists the data files that a range's worksheet reads.
 */
#include "PrintProblems.h"

namespace numlab {

namespace {

// Installs a random source for one worksheet and puts the previous one back,
// also when the generation throws.
class RandomSourceScope {
public:
    // The previous source is captured before the new one is installed, so the destructor restores
    // it on return or exception; copying is deleted so the restore happens once.
    explicit RandomSourceScope(RandomSource& source)
        : m_previous(&randomSource())
    {
        setRandomSource(&source);
    }
    ~RandomSourceScope() { setRandomSource(m_previous); }
    RandomSourceScope(const RandomSourceScope&) = delete;
    RandomSourceScope& operator=(const RandomSourceScope&) = delete;

private:
    RandomSource* m_previous;
};

} // namespace

print::WorksheetData worksheetFor(const ExerciseInfo& info, int numberRange, int problemCount, RandomSource& random)
{
    // These checks run before the scope is made, so a refused request returns an empty worksheet
    // without touching the installed source.
    if (!info.worksheet || !info.range(numberRange) || !info.printEntry(numberRange))
        return {};
    const RandomSourceScope scope(random);
    return info.worksheet(numberRange, worksheetCount(problemCount));
}

QStringList worksheetDataFiles(const ExerciseInfo& info, int numberRange)
{
    const RangeSettings* settings = info.range(numberRange);
    if (!settings)
        return {};
    // An exercise's own file list takes precedence over the range's single data file.
    if (info.worksheetFiles)
        return info.worksheetFiles(numberRange);
    if (settings->dataFile.isEmpty())
        return {};
    return {settings->dataFile};
}

} // namespace numlab
