#pragma once
#include <QString>
#include <QStringList>

namespace numlab::datapack {

// The template lines of exercises 10 (number trains) and 11 (number
// pyramids), by data file name in lower case ("\data\p10do.dat"); empty for
// any other file.
QStringList trainAndPyramidTemplateLines(const QString& lowerCaseName);

} // namespace numlab::datapack
