/*
 * Runs the windowless worksheets command. Options are parsed with QCommandLineParser, and a
 * ClassSet is built either from a code (classSetOf) or by drawing a new one from exercise, range,
 * count and variants (drawClassSet). The set is then written with writeClassSetPdf, and only a
 * newly drawn set prints its code on out. Every failure takes one path that writes the message and
 * a help hint to err and returns 2. The data directory is loaded from the configuration when it is
 * not yet set, and this happens before any set is built.
 */
#include "WorksheetsCommand.h"

#include "ClassSetPrinter.h"
#include "base/TextFile.h"
#include "common/Shared.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

namespace numlab::sheets {

namespace {

// This is also the word isWorksheetsCommand looks for among the arguments.
const QString CommandOption = QStringLiteral("worksheets");

// addTo and worksheetsCommandHelp each list these options in the same order.
struct Options {
    QCommandLineOption worksheets{CommandOption, QStringLiteral("Vytvoří pracovní listy pro třídu (bez okna).")};
    QCommandLineOption exercise{QStringLiteral("exercise"), QStringLiteral("Číslo cvičení (1 až 14)."),
                                QStringLiteral("N")};
    QCommandLineOption range{QStringLiteral("range"),
                             QStringLiteral("Obor čísel: 1 do 20, 2 do 100, 3 přes 100, 4 desetinná čísla, "
                                            "5 záporná čísla, 6 zlomky (jen ty, které cvičení nabízí)."),
                             QStringLiteral("N")};
    QCommandLineOption count{QStringLiteral("count"), QStringLiteral("Počet příkladů na listu (1 až 50)."),
                             QStringLiteral("N")};
    QCommandLineOption variants{QStringLiteral("variants"),
                                QStringLiteral("Počet různých variant listu (1 až 40); se seznamem jmen jeden "
                                               "list na jméno."),
                                QStringLiteral("N")};
    QCommandLineOption names{QStringLiteral("names"),
                             QStringLiteral("Textový soubor se jmény žáků, jedno na řádek (UTF-8): každý žák "
                                            "dostane svou variantu se jménem v záhlaví."),
                             QStringLiteral("SOUBOR")};
    QCommandLineOption code{QStringLiteral("code"),
                            QStringLiteral("Vytiskne znovu sadu podle kódu z listu (3-6-50-4F7KQ9), nebo jen "
                                           "jednu její variantu (3-6-50-4F7KQ9-12)."),
                            QStringLiteral("KÓD")};
    QCommandLineOption output{QStringLiteral("output"), QStringLiteral("Soubor PDF, do kterého se listy uloží."),
                              QStringLiteral("SOUBOR")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Vypíše tuto nápovědu.")};

    void addTo(QCommandLineParser& parser) const
    {
        // With this mode, -output x is read as --output x rather than as a run of one-letter
        // options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const QCommandLineOption* o : {&worksheets, &exercise, &range, &count, &variants, &names, &code, &output,
                                            &help})
            parser.addOption(*o);
    }
};

// A whole number option, or nullopt with the message.
std::optional<int> wholeNumber(const QCommandLineParser& parser, const QCommandLineOption& option, QString& error)
{
    // The last name, for example help rather than h, is the one messages show.
    const QString name = option.names().constLast();
    // A missing option is an error here, so this is called only for options the current mode
    // requires.
    if (!parser.isSet(option)) {
        error = QStringLiteral("Chybí volba --%1.").arg(name);
        return std::nullopt;
    }
    bool ok = false;
    // The value is trimmed, so " 50 " is accepted, while "5x" is refused.
    const int value = parser.value(option).trimmed().toInt(&ok);
    if (!ok) {
        error = QStringLiteral("Volba --%1 potřebuje celé číslo, ne „%2“.").arg(name, parser.value(option));
        return std::nullopt;
    }
    return value;
}

// The names of the --names file, or nullopt with the message.
std::optional<QStringList> namesOf(const QCommandLineParser& parser, const Options& o, QString& error)
{
    // Without --names the list is empty, which is not an error.
    if (!parser.isSet(o.names))
        return QStringList();
    QFile file(parser.value(o.names));
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Soubor se jmény %1 nelze přečíst.").arg(file.fileName());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // UTF-8 as a text editor saves it; a list from Windows in cp1250 is read too.
    QString text = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to replacement characters, and then the same bytes are read again as
    // cp1250.
    if (text.contains(QChar::ReplacementCharacter))
        text = fromCp1250(bytes);
    const QStringList names = namesFrom(text);
    // A readable file with no names in it is still refused.
    if (names.isEmpty()) {
        error = QStringLiteral("V souboru %1 nejsou žádná jména.").arg(file.fileName());
        return std::nullopt;
    }
    return names;
}

std::optional<ClassSet> setFor(const QCommandLineParser& parser, const Options& o, QString& error)
{
    // The names are read first, so an unreadable file is reported in both modes.
    const std::optional<QStringList> names = namesOf(parser, o, error);
    if (!names)
        return std::nullopt;
    if (parser.isSet(o.code)) {
        // A code fixes exercise, range, count and variants, so any of them given alongside --code
        // is refused.
        for (const QCommandLineOption* given : {&o.exercise, &o.range, &o.count, &o.variants}) {
            if (parser.isSet(*given)) {
                error = QStringLiteral("Volbu --%1 nelze spojit s --code: kód sám určuje celou sadu.")
                            .arg(given->names().constLast());
                return std::nullopt;
            }
        }
        const std::optional<SheetCode> code = parseSheetCode(parser.value(o.code), &error);
        if (!code)
            return std::nullopt;
        return classSetOf(*code, *names, error);
    }
    ClassSetRequest request;
    request.names = *names;
    // The three required numbers are read in order, and the first one missing or not numeric stops
    // with its message. Their bounds are not checked here.
    for (auto [field, option] : {std::pair{&request.exercise, &o.exercise}, std::pair{&request.range, &o.range},
                                 std::pair{&request.count, &o.count}}) {
        const std::optional<int> value = wholeNumber(parser, *option, error);
        if (!value)
            return std::nullopt;
        *field = *value;
    }
    // --variants is required without names. With names it may be left out, and then
    // request.variants stays as ClassSetRequest sets it. If it is given with names it must equal
    // their count: 25 names accept --variants 25 and refuse 30.
    if (names->isEmpty() || parser.isSet(o.variants)) {
        const std::optional<int> variants = wholeNumber(parser, o.variants, error);
        if (!variants)
            return std::nullopt;
        request.variants = *variants;
        if (!names->isEmpty() && request.variants != names->size()) {
            error = QStringLiteral("Jmen je %1, ale variant %2: se seznamem jmen dostane každý žák svou variantu "
                                   "(volbu --variants vynechte).")
                        .arg(names->size())
                        .arg(request.variants);
            return std::nullopt;
        }
    }
    return drawClassSet(request, error);
}

} // namespace

bool isWorksheetsCommand(const QStringList& arguments)
{
    // Argument 0, the program name, is skipped, and only the exact word --worksheets counts, so
    // --worksheets=x does not.
    return arguments.mid(1).contains(QStringLiteral("--") + CommandOption);
}

QString worksheetsCommandHelp(const QString& program)
{
    const Options o;
    QString help = QStringLiteral(
                       "Použití:\n"
                       "  %1 --worksheets --exercise N --range N --count N --variants N [--names SOUBOR] --output SOUBOR\n"
                       "  %1 --worksheets --code KÓD [--names SOUBOR] --output SOUBOR\n\n"
                       "Vytvoří pro třídu pracovní listy, každý žák jinou variantu, a za nimi klíče řešení, vše v "
                       "jednom souboru PDF. Na každém listu i klíči je v rohu kód; podle něj lze tytéž listy "
                       "kdykoli vytisknout znovu. Nová sada vypíše svůj kód na standardní výstup.\n\n"
                       "Volby:\n")
                       .arg(program);
    for (const QCommandLineOption* option : {&o.worksheets, &o.exercise, &o.range, &o.count, &o.variants, &o.names,
                                             &o.code, &o.output, &o.help}) {
        QString names;
        for (const QString& name : option->names())
            names += (names.isEmpty() ? QString() : QStringLiteral(", ")) +
                     (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        if (!option->valueName().isEmpty())
            names += QLatin1Char(' ') + option->valueName();
        help += QStringLiteral("  %1\n      %2\n").arg(names, option->description());
    }
    return help;
}

int runWorksheetsCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The program name used in messages: the file name of argument 0, or a fixed name when the
    // list is empty.
    const QString program = arguments.isEmpty() ? QStringLiteral("numlab-ucitel") : QFileInfo(arguments.first()).fileName();
    const Options o;
    QCommandLineParser parser;
    o.addTo(parser);
    auto fail = [&](const QString& message) {
        err << message << '\n' << QStringLiteral("Nápovědu vypíše %1 --worksheets --help.").arg(program) << '\n';
        err.flush();
        return 2;
    };
    // The parser treats the first argument as the program name, so an empty list is replaced by
    // that name alone.
    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments))
        return fail(QStringLiteral("Chybná volba: %1").arg(parser.errorText()));
    // Checked once parsing succeeds, --help wins over every later check, even a missing --output.
    if (parser.isSet(o.help)) {
        out << worksheetsCommandHelp(program);
        out.flush();
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Nečekaný argument: %1").arg(parser.positionalArguments().first()));
    // The output is checked before the data is loaded and the set is drawn.
    if (!parser.isSet(o.output) || parser.value(o.output).trimmed().isEmpty())
        return fail(QStringLiteral("Chybí volba --output s názvem souboru PDF."));
    if (DataDir.isEmpty() || DataDir == NotConfiguredMarker)
        loadConfiguration();
    if (DataDir == NotConfiguredMarker)
        return fail(QStringLiteral("Chybí nastavení programu numlab (soubor %1), takže nejsou k dispozici data "
                                   "cvičení.")
                        .arg(IniFileName));

    QString error;
    const std::optional<ClassSet> set = setFor(parser, o, error);
    if (!set)
        return fail(error);
    // A failure here leaves no new file, and any older file of that name stays as it was.
    const QString written = writeClassSetPdf(*set, parser.value(o.output));
    if (!written.isEmpty())
        return fail(written);
    // A reprint from --code writes nothing to out.
    if (!parser.isSet(o.code)) {
        out << set->code.setText() << '\n';
        out.flush();
    }
    return 0;
}

} // namespace numlab::sheets
