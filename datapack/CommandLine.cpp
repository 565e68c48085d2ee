/*
 * Turns the program's argument list into a DataPackCommand. A QCommandLineParser declares the help
 * flag, the --icons option and two positional folders, and then checks run in a fixed order, so
 * the first problem found becomes the error. Every error goes through usageError, which puts the
 * program's file name in front and the full usage after. --icons stands alone; otherwise one or
 * two folders are required.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace numlab::datapack {

namespace {

// Builds an Error outcome whose text is "program: what" on one line followed by the usage, e.g.
// "numlab-datapack: DATA_DIR is missing."
DataPackCommand usageError(const QCommandLineParser& parser, const QString& program, const QString& what)
{
    DataPackCommand command;
    command.outcome = DataPackCommand::Outcome::Error;
    command.text = QStringLiteral("%1: %2\n").arg(program, what) + parser.helpText();
    return command;
}

// A folder name that looks like an option is a mistyped option far more
// often than a folder the user wants: "numlab-datapack --hlep" must not
// draw a data pack into a folder of that name.
bool looksLikeOption(const QString& folder)
{
    return folder.startsWith(QLatin1Char('-'));
}

} // namespace

DataPackCommand parseDataPackCommand(const QStringList& arguments)
{
    // Only the file name of the first argument is shown, so a full path prints as
    // "numlab-datapack"; an empty list falls back to that name.
    const QString program =
        arguments.isEmpty() ? QStringLiteral("numlab-datapack") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws numlab's installation data pack (pictures, sounds, problem data files) into "
                       "DATA_DIR and, when RESULTS_DIR is given, the initial results files into it "
                       "(existing results files are kept)."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption icons(QStringLiteral("icons"),
                                   QStringLiteral("Writes only the program's icon, in an icon theme's layout, "
                                                  "under <DIR>."),
                                   QStringLiteral("DIR"));
    parser.addOption(help);
    parser.addOption(icons);
    parser.addPositionalArgument(QStringLiteral("DATA_DIR"), QStringLiteral("The data pack's folder."));
    parser.addPositionalArgument(QStringLiteral("RESULTS_DIR"),
                                 QStringLiteral("The folder of the initial results files."),
                                 QStringLiteral("[RESULTS_DIR]"));

    // QCommandLineParser takes the first element as the program's name, so an empty list is given
    // the name alone rather than treating a real argument as the name.
    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments))
        return usageError(parser, program, parser.errorText());
    // Help wins over everything else, including bad folders and --icons.
    if (parser.isSet(help)) {
        DataPackCommand command;
        command.outcome = DataPackCommand::Outcome::ShowHelp;
        command.text = parser.helpText();
        return command;
    }
    const QStringList folders = parser.positionalArguments();
    // A positional word starting with '-' is refused in every mode, before --icons or the folder
    // count is looked at.
    for (const QString& folder : folders) {
        if (looksLikeOption(folder))
            return usageError(parser, program,
                              QStringLiteral("'%1' is no option, and no folder name either.").arg(folder));
    }

    DataPackCommand command;
    command.outcome = DataPackCommand::Outcome::Run;
    if (parser.isSet(icons)) {
        command.iconsDir = parser.value(icons);
        // --icons takes the next word as its value, so "--icons --help" would take "--help" as the
        // folder; that is refused like an empty value.
        if (command.iconsDir.isEmpty() || looksLikeOption(command.iconsDir))
            return usageError(parser, program, QStringLiteral("--icons needs the folder to write the icons to."));
        if (!folders.isEmpty())
            return usageError(parser, program, QStringLiteral("--icons writes the icons alone; no DATA_DIR with it."));
        return command;
    }
    if (folders.isEmpty())
        return usageError(parser, program, QStringLiteral("DATA_DIR is missing."));
    // With three or more folders, everything from the third on is quoted: "a b c d" reports 'c d'.
    if (folders.size() > 2)
        return usageError(parser, program,
                          QStringLiteral("Too many folders: '%1'.").arg(folders.mid(2).join(QLatin1Char(' '))));
    command.dataDir = folders.at(0);
    // An explicitly empty first argument ("") is refused.
    if (command.dataDir.isEmpty())
        return usageError(parser, program, QStringLiteral("DATA_DIR is empty."));
    // value(1) gives an empty string when RESULTS_DIR is absent.
    command.resultsDir = folders.value(1);
    return command;
}

} // namespace numlab::datapack
