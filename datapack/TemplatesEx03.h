#pragma once
#include <QString>
#include <QStringList>

namespace numlab::datapack {

// The lines of exercise 03's problem data files ("\data\p03do.dat", name in
// lower case); empty for any other file.
QStringList exercise03TemplateLines(const QString& lowerCaseName);

} // namespace numlab::datapack
