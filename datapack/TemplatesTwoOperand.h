#pragma once
#include <QString>
#include <QStringList>

namespace numlab::datapack {

// The lines of the problem data files of exercises 02, 04 and 05
// ("\Data\P02do.dat" ...), by name in lower case; empty for another file.
QStringList twoOperandTemplateLines(const QString& lowerCaseName);

} // namespace numlab::datapack
