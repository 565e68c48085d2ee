#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace numlab::teacher {

namespace {

const QString FolderOption = QStringLiteral("folder");

bool names(const QString& argument, const QString& option)
{
    const QString dashed = QStringLiteral("--") + option;
    return argument == dashed || argument.startsWith(dashed + QLatin1Char('='));
}

} // namespace

const Command* commandIn(const QStringList& arguments, std::span<const Command> commands)
{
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
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption folder(FolderOption, QString(), QStringLiteral("SLOZKA"));
    parser.addOption(help);
    parser.addOption(folder);
    QList<QCommandLineOption> options;
    for (const Command& c : commands) {
        options.append(QCommandLineOption(c.option, QString(), c.valueName));
        parser.addOption(options.last());
    }
    const auto error = [&](const QString& message) {
        parsed.outcome = ParsedCommandLine::Outcome::Error;
        parsed.message = message + QStringLiteral("\nPřehled voleb vypíše numlab-ucitel --help.");
        return parsed;
    };
    if (!parser.parse(arguments)) {
        parsed.unknownOptions = parser.unknownOptionNames();
        if (!parser.unknownOptionNames().isEmpty())
        {
            const QString name = parser.unknownOptionNames().first();
            return error(QStringLiteral("Neznámá volba: %1%2").arg(name.size() > 1 ? QStringLiteral("--") : QStringLiteral("-"), name));
        }
        const QString last = arguments.size() > 1 ? arguments.last() : QString();
        if (last.startsWith(QLatin1Char('-')))
            return error(QStringLiteral("Volbě %1 chybí hodnota.").arg(last));
        return error(QStringLiteral("Volby nelze přečíst."));
    }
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
        if (parsed.command)
            return error(QStringLiteral("Volby --%1 a --%2 nelze zadat spolu.")
                             .arg(parsed.command->option, commands[size_t(i)].option));
        parsed.command = &commands[size_t(i)];
        parsed.value = parser.value(options.at(i));
        parsed.outcome = ParsedCommandLine::Outcome::Command;
    }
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
    if (names.isEmpty())
        return false;
    for (const QString& n : names) {
        if (!qtOptions.contains(n))
            return false;
    }
    return true;
}

QString commandLineHelp(const QString& program, std::span<const Command> commands)
{
    const QString name = QFileInfo(program).fileName();
    QString text = QStringLiteral("Použití: %1 [--folder SLOZKA]").arg(name);
    for (const Command& c : commands)
        text += QStringLiteral(" [--%1 %2]").arg(c.option, c.valueName);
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
        line(QStringLiteral("--%1 %2").arg(c.option, c.valueName), c.description);
    text += QStringLiteral("\nNávratový kód 0 znamená úspěch, 2 chybu (zpráva je na standardním chybovém výstupu).\n");
    return text;
}

} // namespace numlab::teacher
