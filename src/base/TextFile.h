#pragma once
// Text files of the program: single-byte code page 1250, CR LF line ends.
// Every read and write of Znamky.dat, Vysledky.dat, results tables and problem
// data files goes through here. Failures throw FileError.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace numlab {

// A file-size limit (ulimit -f) would end the program with SIGXFSZ at the
// first write past it: a results file, or the shared-memory file the sound
// back end creates at the first sound. Ignored, such a write fails with EFBIG
// instead and is reported or undone like any other failed write. Every
// program calls this once at its start, before anything writes a file; the
// file writers below call it too. Leaves a disposition the parent chose
// other than the default alone.
void ignoreFileSizeSignal();

QByteArray toCp1250(const QString& text);
QString fromCp1250(const QByteArray& bytes);

// Reads all lines of a file named as in nativePath(); CR LF and bare LF both
// end a line. A final line without a line end is kept. Throws FileError when
// the file cannot be opened.
QStringList readTextLines(const QString& name);
// The same split of bytes already read into lines.
QStringList splitTextLines(const QByteArray& data);

// Replaces the whole file: writes a new file beside it and renames it over the
// old one, so a crash never leaves a half-written file. The file keeps the
// name it already has (found ignoring letter case). Throws FileWriteError
// (the old file is then as it was).
void writeTextLines(const QString& name, const QStringList& lines);

// Appends lines to an existing file. The file must exist (the program never
// creates its own data files). The lines go out in one unbuffered write and
// are synced; either all bytes are written or a FileWriteError is thrown and
// the file is cut back to its old length. Writers that share the file take
// its lock first (FileLock.h), so the length read before the write is
// still the file's end.
void appendTextLines(const QString& name, const QStringList& lines);

} // namespace numlab
