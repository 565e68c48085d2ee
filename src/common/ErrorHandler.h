#pragma once
// The program-wide error handler: tells the kind of error apart by its type
// and shows its Czech message. A number that does not convert and a file that
// cannot be read end the program; a missing printer only informs.
#include <QStringList>
#include <exception>

namespace numlab {

enum class ErrorKind { Conversion, NoPrinter, Other };

ErrorKind classifyError(const std::exception& error);

// "Chyba aplikace": the graphic or data files cannot be loaded; the program
// will end. The files concerned (a damaged data file, a picture, a results
// file) are named between the two lines.
void showFileErrorMessage(const QStringList& files = {});

// Shows the message of the error's kind and, unless it is the printer
// message, asks the application to terminate.
void AppOnException(const std::exception& error);

} // namespace numlab
