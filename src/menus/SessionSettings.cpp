/*
 * Holds the one session settings object, created on first use, and forwards its exercise title and
 * range texts to the catalogue lookups.
 */
#include "SessionSettings.h"

#include "base/ExerciseCatalogue.h"

namespace numlab {

SessionSettings& session()
{
    static SessionSettings settings;
    return settings;
}

QString SessionSettings::exerciseTitle() const
{
    return numlab::exerciseTitle(ExerciseNumber);
}

QString SessionSettings::rangeCaption() const
{
    return numlab::rangeCaption(NumberRange);
}

QString SessionSettings::rangeWord() const
{
    return numlab::rangeWord(NumberRange);
}

} // namespace numlab
