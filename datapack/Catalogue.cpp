/*
 * Maps a main-menu category number to its Czech button caption, read from a fixed table of six.
 */
#include "Catalogue.h"

#include <QStringList>

namespace numlab::datapack {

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
    // Categories run 1 to 6; zero, negative or larger numbers give an empty string.
    return category >= 1 && category <= 6 ? captions.at(category - 1) : QString();
}

} // namespace numlab::datapack
