#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace numlab::datapack {

// The template files of exercise 13 (operation tables), keyed by their names
// in lower case ("\data\p13do1.dat").
const QHash<QString, QStringList>& exercise13Templates();

} // namespace numlab::datapack
