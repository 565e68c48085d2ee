/*
 * Keeps the creators in a function-local static map keyed by exercise number. The map is built on
 * first use, so it is ready whenever registration runs during start-up. createExercise looks the
 * number up and shows the unavailable message when it finds nothing; otherwise it calls the
 * creator and wraps the new screen in a QPointer.
 */
#include "ExerciseFactory.h"

#include "../controls/Screen.h"
#include "../platform/Messages.h"
#include "base/ExerciseCatalogue.h"

#include <map>

namespace numlab {

namespace {

std::map<int, ExerciseCreator>& registry()
{
    static std::map<int, ExerciseCreator> creators;
    return creators;
}

} // namespace

void registerExercise(int exercise, ExerciseCreator creator)
{
    // Numbers outside 1 to ExerciseCount are ignored without any message.
    if (exercise < 1 || exercise > ExerciseCount)
        return;
    // An empty std::function erases the entry, so isExerciseAvailable turns false again.
    if (creator)
        registry()[exercise] = std::move(creator);
    else
        registry().erase(exercise);
}

bool isExerciseAvailable(int exercise)
{
    return registry().count(exercise) > 0;
}

QString exerciseUnavailableCaption()
{
    return QStringLiteral("Upozornění");
}

QString exerciseUnavailableText()
{
    return QStringLiteral("Toto cvičení zatím není k dispozici.");
}

QPointer<Screen> createExercise(int exercise)
{
    const auto it = registry().find(exercise);
    if (it == registry().end()) {
        showMessage(exerciseUnavailableCaption(), exerciseUnavailableText(), MessageIcon::Information);
        // The caller gets null both here and after the screen frees itself.
        return nullptr;
    }
    // Copy the creator: a creator may register again while it runs.
    const ExerciseCreator creator = it->second;
    return QPointer<Screen>(creator());
}

} // namespace numlab
