#pragma once
#include <QString>
#include <QStringList>

namespace numlab::datapack {

// The problem data files of the comparison exercises 07, 08 and 14
// ("\Data\P07des.dat"); empty for any other file.
QStringList comparisonTemplateLines(const QString& relativeName);

} // namespace numlab::datapack
