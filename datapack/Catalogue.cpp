#include "Catalogue.h"

#include <QStringList>

namespace numlab::datapack {

QString exerciseTitle(int exercise)
{
    static const QStringList titles = {
        QStringLiteral("Sčítání dvou čísel"),
        QStringLiteral("Odčítání dvou čísel"),
        QStringLiteral("Sčítání a odčítání tří čísel"),
        QStringLiteral("Násobení dvou čísel"),
        QStringLiteral("Dělení dvou čísel"),
        QStringLiteral("Tři čísla a závorky"),
        QStringLiteral("Porovnávání čísel"),
        QStringLiteral("Porovnávání čísel (o kolik?)"),
        QStringLiteral("Číselná osa"),
        QStringLiteral("Vláček"),
        QStringLiteral("Pyramida"),
        QStringLiteral("Čtverec 3 x 3"),
        QStringLiteral("Tabulka"),
        QStringLiteral("Porovnávání jednotek"),
        QStringLiteral("Pexeso"),
    };
    return exercise >= 1 && exercise <= titles.size() ? titles.at(exercise - 1) : QString();
}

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

QString rangeCaption(int range)
{
    static const QStringList captions = {
        QStringLiteral("do 20"),           QStringLiteral("do 100"),        QStringLiteral("přes 100"),
        QStringLiteral("desetinná čísla"), QStringLiteral("záporná čísla"), QStringLiteral("zlomky"),
    };
    return range >= 1 && range <= 6 ? captions.at(range - 1) : QString();
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace numlab::datapack
