#pragma once
// The command line of numlab-ucitel: with no command it opens the window;
// a command runs without a display and ends. Each command is one entry of
// the table main() passes in.
#include <QDate>
#include <QString>
#include <QStringList>
#include <span>

namespace numlab::teacher {

// Which sessions a command takes: --class NAME, --from DATE, --to DATE
// (each optional; dates already read).
struct Selection {
    QString className;
    QDate from;
    QDate to;
    bool isEmpty() const { return className.isEmpty() && !from.isValid() && !to.isValid(); }
};

struct Command {
    QString option;      // "export-csv": the option that runs the command
    QString valueName;   // "SOUBOR"; empty for an option without a value
    QString description; // Czech, for --help
    // Whether the command draws (fonts, pictures): it then runs on the
    // offscreen platform instead of a plain core application.
    bool paints = false;
    // Runs the command with the option's value and the folder of --folder
    // (empty: the configured one); returns the exit status.
    int (*run)(const QString& value, const QString& folder) = nullptr;
    // A command that takes --class, --from and --to runs this instead.
    int (*runSelected)(const QString& value, const QString& folder, const Selection& selection) = nullptr;
};

struct ParsedCommandLine {
    enum class Outcome { Window, Command, Help, Error } outcome = Outcome::Window;
    const Command* command = nullptr;
    QString value;
    QString folder;
    Selection selection;
    QString message; // the Czech error of Outcome::Error
    QStringList unknownOptions;
};

// Whether every option named is one of Qt's own for a window (-platform,
// -style, ...), which the application object takes out of the arguments.
bool onlyWindowOptions(const QStringList& names);

// Parses the arguments (program name first).
ParsedCommandLine parseCommandLine(const QStringList& arguments, std::span<const Command> commands);
// The Czech --help text.
QString commandLineHelp(const QString& program, std::span<const Command> commands);
// The command named in raw arguments, before any application object exists
// (it decides which one to create); nullptr for the window.
const Command* commandIn(const QStringList& arguments, std::span<const Command> commands);

} // namespace numlab::teacher
