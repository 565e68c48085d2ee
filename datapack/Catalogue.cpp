#include "Catalogue.h"

#include <QStringList>

namespace numlab::datapack {

int firstExercise(int category)
{
    static const int first[] = {1, 4, 7, 10, 12, 14};
    return category >= 1 && category <= 6 ? first[category - 1] : 0;
}

int lastExercise(int category)
{
    return category < 6 ? firstExercise(category + 1) - 1 : 15;
}

int exerciseCategory(int exercise)
{
    for (int c = 6; c >= 1; --c)
        if (exercise >= firstExercise(c))
            return c;
    return 0;
}

QString categoryCaption(int category)
{
    static const QStringList captions = {
        QStringLiteral("Sčítání a odčítání"),
        QStringLiteral("Násobení a dělení"),
        QStringLiteral("Porovnávání a osa"),
        QStringLiteral("Vláček a pyramida"),
        QStringLiteral("Čtverce a tabulky"),
        QStringLiteral("Jednotky a pexeso"),
    };
    return category >= 1 && category <= 6 ? captions.at(category - 1) : QString();
}

} // namespace numlab::datapack
