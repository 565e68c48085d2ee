/*
 * Parses the teacher tool's command line against a table of Command entries supplied by the
 * caller, and builds the help text from the same table. parseCommandLine registers --help,
 * --folder and one option per command. It adds --class, --from and --to only when some command has
 * runSelected, then allows at most one command and checks the selection options against it.
 * commandIn finds a command option in the raw arguments without parsing them. onlyWindowOptions
 * tells whether the unknown option names are all Qt window options.
 */
#include "CommandLine.h"

#include "SessionRecord.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace numlab::teacher {

namespace {

const QString FolderOption = QStringLiteral("folder");

// Matches "--option" and "--option=value" but neither a single dash nor a longer name such as
// "--optionx".
bool names(const QString& argument, const QString& option)
{
    const QString dashed = QStringLiteral("--") + option;
    return argument == dashed || argument.startsWith(dashed + QLatin1Char('='));
}

} // namespace

const Command* commandIn(const QStringList& arguments, std::span<const Command> commands)
{
    // The program name is skipped. The first argument that names any command decides the result,
    // and the pointer points into commands.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        for (const Command& c : commands) {
            if (names(arguments.at(i), c.option))
                return &c;
        }
    }
    return nullptr;
}

ParsedCommandLine parseCommandLine(const QStringList& arguments, std::span<const Command> commands)
{
    ParsedCommandLine parsed;
    QCommandLineParser parser;
    // A single-dash word such as "-folder" is read as the long option "folder".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption folder(FolderOption, QString(), QStringLiteral("SLOZKA"));
    const QCommandLineOption className(QStringLiteral("class"), QString(), QStringLiteral("TRIDA"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("DATUM"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("DATUM"));
    parser.addOption(help);
    parser.addOption(folder);
    // Kept parallel to commands, so index i below maps back to commands[i].
    QList<QCommandLineOption> options;
    bool selecting = false;
    for (const Command& c : commands) {
        selecting = selecting || c.runSelected;
        options.append(c.valueName.isEmpty() ? QCommandLineOption(c.option)
                                             : QCommandLineOption(c.option, QString(), c.valueName));
        parser.addOption(options.last());
    }
    if (selecting) {
        parser.addOption(className);
        parser.addOption(from);
        parser.addOption(to);
    }
    const auto error = [&](const QString& message) {
        parsed.outcome = ParsedCommandLine::Outcome::Error;
        parsed.message = message + QStringLiteral("\nPřehled voleb vypíše numlab-ucitel --help.");
        return parsed;
    };
    if (!parser.parse(arguments)) {
        // The unknown names are kept for the caller even though an error is returned.
        parsed.unknownOptions = parser.unknownOptionNames();
        if (!parser.unknownOptionNames().isEmpty())
        {
            const QString name = parser.unknownOptionNames().first();
            // Names longer than one letter are shown with two dashes, single letters with one.
            return error(QStringLiteral("Neznámá volba: %1%2").arg(name.size() > 1 ? QStringLiteral("--") : QStringLiteral("-"), name));
        }
        // Failing with no unknown option usually means a missing value. The last argument is named
        // when it starts with a dash.
        const QString last = arguments.size() > 1 ? arguments.last() : QString();
        if (last.startsWith(QLatin1Char('-')))
            return error(QStringLiteral("Volbě %1 chybí hodnota.").arg(last));
        return error(QStringLiteral("Volby nelze přečíst."));
    }
    // Help wins over every check that follows, once the line parses.
    if (parser.isSet(help)) {
        parsed.outcome = ParsedCommandLine::Outcome::Help;
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty())
        return error(QStringLiteral("Nadbytečný argument: %1").arg(parser.positionalArguments().first()));
    parsed.folder = parser.value(folder);
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (!parser.isSet(options.at(i)))
            continue;
        // A second command that is set fails, and the message names both commands in table order,
        // not command-line order.
        if (parsed.command)
            return error(QStringLiteral("Volby --%1 a --%2 nelze zadat spolu.")
                             .arg(parsed.command->option, commands[size_t(i)].option));
        parsed.command = &commands[size_t(i)];
        parsed.value = parser.value(options.at(i));
        parsed.outcome = ParsedCommandLine::Outcome::Command;
    }
    // Without selecting commands, the selection stays empty.
    if (!selecting)
        return parsed;
    // --class, --from, --to: only for a command that takes them, with dates
    // that exist, the first not after the second.
    const bool anySelection = parser.isSet(className) || parser.isSet(from) || parser.isSet(to);
    // For example, --from with no command, or with a command that lacks runSelected, fails. The
    // message lists every command that does take them.
    if (anySelection && (!parsed.command || !parsed.command->runSelected)) {
        QStringList takers;
        for (const Command& c : commands) {
            if (c.runSelected)
                takers << QStringLiteral("--") + c.option;
        }
        return error(QStringLiteral("Volby --class, --from a --to platí jen s volbou %1.")
                         .arg(takers.join(QStringLiteral(" nebo "))));
    }
    // simplified collapses whitespace, so a --class of spaces only counts as missing.
    parsed.selection.className = parser.value(className).simplified();
    if (parser.isSet(className) && parsed.selection.className.isEmpty())
        return error(QStringLiteral("Volbě --class chybí název třídy."));
    for (const auto& [option, date] : {std::pair{&from, &parsed.selection.from}, std::pair{&to, &parsed.selection.to}}) {
        if (!parser.isSet(*option))
            continue;
        *date = parseLogDate(parser.value(*option));
        // A date that parseLogDate cannot read leaves an invalid QDate and stops parsing.
        if (!date->isValid())
            return error(QStringLiteral("Datum „%1“ u volby --%2 nelze přečíst; zadejte den.měsíc.rok, například "
                                        "1.9.2025.")
                             .arg(parser.value(*option), option->names().first()));
    }
    // Equal dates pass, and with only one date given no order check is made.
    if (parsed.selection.from.isValid() && parsed.selection.to.isValid() &&
        parsed.selection.from > parsed.selection.to)
        return error(QStringLiteral("Datum --from (%1) je po datu --to (%2).")
                         .arg(parser.value(from), parser.value(to)));
    return parsed;
}

bool onlyWindowOptions(const QStringList& names)
{
    static const QStringList qtOptions{
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowtitle"),
        QStringLiteral("qwindowicon"), QStringLiteral("reverse"), QStringLiteral("session"), QStringLiteral("style"),
        QStringLiteral("stylesheet"), QStringLiteral("widgetcount"), QStringLiteral("display"),
        QStringLiteral("geometry"), QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("visual"),
        QStringLiteral("sync"), QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("fontengine")};
    // An empty list is not "only window options".
    if (names.isEmpty())
        return false;
    for (const QString& n : names) {
        // Names are compared without dashes, as unknownOptionNames gives them.
        if (!qtOptions.contains(n))
            return false;
    }
    return true;
}

QString commandLineHelp(const QString& program, std::span<const Command> commands)
{
    // Only the program's file name is shown, without its folder.
    const QString name = QFileInfo(program).fileName();
    QString text = QStringLiteral("Použití: %1 [--folder SLOZKA]").arg(name);
    bool selecting = false;
    for (const Command& c : commands) {
        text += c.valueName.isEmpty() ? QStringLiteral(" [--%1]").arg(c.option)
                                      : QStringLiteral(" [--%1 %2]").arg(c.option, c.valueName);
        selecting = selecting || c.runSelected;
    }
    // The selection options appear in the usage line only when some command takes them, as in
    // parseCommandLine.
    if (selecting)
        text += QStringLiteral(" [--class TRIDA] [--from DATUM] [--to DATUM]");
    text += QStringLiteral(
        "\n\nVýsledky žáků: sezení všech žáků ze souboru Vysledky.dat ve složce s výsledky.\n"
        "Bez voleb otevře okno.\n\nVolby:\n");
    const auto line = [&](const QString& option, const QString& description) {
        text += QStringLiteral("  %1\n      %2\n").arg(option, description);
    };
    line(QStringLiteral("-h, --help"), QStringLiteral("Vypíše tuto nápovědu."));
    line(QStringLiteral("--folder SLOZKA"),
         QStringLiteral("Čte výsledky z této složky (jinak ze složky HD v souboru Zorbeta.ini)."));
    for (const Command& c : commands)
        line(c.valueName.isEmpty() ? QStringLiteral("--%1").arg(c.option)
                                   : QStringLiteral("--%1 %2").arg(c.option, c.valueName),
             c.description);
    if (selecting) {
        line(QStringLiteral("--class TRIDA"), QStringLiteral("Jen žáci této třídy z rejstříku složky (Tridy.txt)."));
        line(QStringLiteral("--from DATUM, --to DATUM"),
             QStringLiteral("Jen sezení od / do tohoto dne včetně (den.měsíc.rok, např. 1.9.2025)."));
    }
    // The help states the exit codes, 0 for success and 2 for an error.
    text += QStringLiteral("\nNávratový kód 0 znamená úspěch, 2 chybu (zpráva je na standardním chybovém výstupu).\n");
    return text;
}

} // namespace numlab::teacher
