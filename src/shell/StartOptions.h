#pragma once
// The command line of numlab: how the stage is shown, and whether the
// display is switched to 640 x 480.
#include <QString>
#include <QStringList>

namespace numlab {

struct StartOptions {
    // An ordinary resizable window instead of the whole monitor.
    bool window = false;
    // Try to switch the display to 640 x 480 (and back at the end) instead
    // of scaling the screens to the display.
    bool switchDisplay = false;
};

struct ParsedOptions {
    enum class Outcome { Run, ShowHelp, Error };
    Outcome outcome = Outcome::Run;
    StartOptions options;
    // What to print for ShowHelp (stdout) or Error (stderr).
    QString text;
};

// arguments: the whole command line, the program's name first. Qt's own
// options (-platform xcb, -display :1, --style=Fusion, ...) are passed over,
// so the command line can be read before the application object exists:
// a mistyped option is reported without a display.
ParsedOptions parseStartOptions(const QStringList& arguments);

// How many arguments a Qt option at the start of arguments takes with it
// (itself included), or 0 when the first argument is not one of Qt's.
int qtOptionLength(const QStringList& arguments);

// The Czech description of the options that --help prints.
QString startOptionsHelp(const QString& program);

} // namespace numlab
