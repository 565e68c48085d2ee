#pragma once
// Files the teacher's program saves (CSV, workbooks, PDF worksheets and
// reports) are written whole or not at all, and a failure says which file
// and why in Czech: a full disk, a folder that may not be written, a
// read-only disk.
#include <QByteArray>
#include <QString>

namespace numlab::teacher {

// The reason of a failed system call (errno) in Czech, e.g. "na disku není
// volné místo".
QString czechSystemReason(int error);

// "Soubor X nelze zapsat: <reason>."
QString cannotWriteMessage(const QString& path, int error);

// Writes `bytes` as the file `path`. A regular file (or a new one) is written
// into a new file beside it, flushed to the disk and closed, every step
// checked, then renamed over the old one, so a failure leaves the old file
// as it was and no partial file. A path that names something else that can
// be written (a device, a pipe) is written directly, every write checked.
// Empty when done, else the Czech message naming the file.
QString saveWholeFile(const QString& path, const QByteArray& bytes);

} // namespace numlab::teacher
