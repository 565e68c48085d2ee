#pragma once
// numlab-ucitel --worksheets: class sets of worksheets to a PDF file from the
// command line, without a window or a display:
//
//     numlab-ucitel --worksheets --exercise 3 --range 6 --count 50 --variants 30
//         [--names jmena.txt] --output trida.pdf
//     numlab-ucitel --worksheets --code 3-6-50-4F7KQ9 [--names jmena.txt] --output znovu.pdf
//     numlab-ucitel --worksheets --code 3-6-50-4F7KQ9-12 --output list12.pdf
//
// The first draws a new set and prints its code alone on standard output;
// the others print a set (or one variant of it) again.
#include <QStringList>
#include <QTextStream>

namespace numlab::sheets {

// Whether the arguments (program name first) ask for this command. The
// program then makes an application on the offscreen platform (the sheets
// are painted, no display is needed) and calls runWorksheetsCommand.
bool isWorksheetsCommand(const QStringList& arguments);

// Runs the command with the arguments (program name first). Needs a
// QGuiApplication and the data directory (read from the INI file when not
// loaded yet). Returns 0 when the PDF is written (the set's code on `out`);
// 0 after --help (the Czech help on `out`); 2 with a Czech message on `err`
// and no file written for a wrong or missing option, an exercise without
// worksheets, a range it does not offer, a count outside 1 to 50, variants
// outside 1 to 40, a malformed code or one of other data, a names file that
// cannot be read, or an output file that cannot be written.
int runWorksheetsCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The Czech help of the command.
QString worksheetsCommandHelp(const QString& program);

} // namespace numlab::sheets
