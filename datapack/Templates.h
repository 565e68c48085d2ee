#pragma once
#include <QString>
#include <QStringList>

namespace numlab::datapack {

// The lines of a problem data file ("\Data\P01do.dat"); empty when the
// exercise's templates are not written yet.
QStringList templateLines(const QString& relativeName);

} // namespace numlab::datapack
