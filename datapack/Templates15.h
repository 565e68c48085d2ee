#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace numlab::datapack {

// The card files of exercise 15 (pexeso), keyed by their names in lower case
// ("\data\p15pres.dat").
const QHash<QString, QStringList>& exercise15Templates();

} // namespace numlab::datapack
