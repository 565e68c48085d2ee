/*
 * Reads numlab's command line before the application object exists. parseStartOptions walks the
 * arguments after the program name and skips Qt's own options by the count qtOptionLength returns.
 * It sets the two flags and stops at the first help request or unknown argument, leaving the text
 * to print.
 */
#include "StartOptions.h"

namespace numlab {

QString startOptionsHelp(const QString& program)
{
    return QStringLiteral(
               "Použití: %1 [volby]\n"
               "Zorbeta Matematika: procvičování počítání pro žáky základní školy.\n"
               "\n"
               "Volby:\n"
               "  --window          program v obyčejném okně, jehož velikost lze měnit\n"
               "  --switch-display  přepnout obrazovku na 640 x 480 bodů (na konci se vrátí\n"
               "                    původní rozlišení); bez této volby se obrazovky zvětší\n"
               "                    na celou obrazovku počítače\n"
               "  -h, --help        vypsat tuto nápovědu a skončit\n")
        .arg(program);
}

int qtOptionLength(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return 0;
    // Qt takes its options with one dash or two, a value after "=" or as the
    // next argument.
    QString name = arguments.first();
    // One leading dash is dropped here and one below, so "-style" and "--style" yield the same
    // name.
    if (name.startsWith(QLatin1String("--")))
        name.remove(0, 1);
    if (!name.startsWith(QLatin1Char('-')))
        return 0;
    name.remove(0, 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    const bool valueAttached = equals >= 0;
    if (valueAttached)
        name.truncate(equals);
    static const QStringList withValue = {
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),          QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("display"),            QStringLiteral("geometry"),
        QStringLiteral("title"),           QStringLiteral("name"),               QStringLiteral("icon"),
        QStringLiteral("style"),           QStringLiteral("stylesheet"),         QStringLiteral("session"),
        QStringLiteral("qmljsdebugger"),   QStringLiteral("visual"),
    };
    static const QStringList flags = {
        QStringLiteral("reverse"), QStringLiteral("nograb"),      QStringLiteral("dograb"),
        QStringLiteral("sync"),    QStringLiteral("widgetcount"), QStringLiteral("testability"),
    };
    if (withValue.contains(name))
        return valueAttached || arguments.size() < 2 ? 1 : 2;
    // A flag given with "=value" is not treated as Qt's, so the caller reports it as unknown.
    if (flags.contains(name) && !valueAttached)
        return 1;
    return 0;
}

ParsedOptions parseStartOptions(const QStringList& arguments)
{
    ParsedOptions parsed;
    // With an empty list, messages name the program "numlab".
    const QString program = arguments.isEmpty() ? QStringLiteral("numlab") : arguments.first();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // The length counts the option itself, and the loop's ++i adds one more. For "numlab
        // -platform xcb --window", i goes from 1 to 3 and skips "xcb".
        if (const int qtOption = qtOptionLength(arguments.mid(i)); qtOption > 0) {
            i += qtOption - 1;
        } else if (a == QLatin1String("--window")) {
            parsed.options.window = true;
        } else if (a == QLatin1String("--switch-display")) {
            parsed.options.switchDisplay = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            parsed.outcome = ParsedOptions::Outcome::ShowHelp;
            parsed.text = startOptionsHelp(program);
            return parsed;
        } else {
            parsed.outcome = ParsedOptions::Outcome::Error;
            // The error text is the message followed by the whole help.
            parsed.text = QStringLiteral("%1: neznámá volba „%2“\n").arg(program, a) + startOptionsHelp(program);
            return parsed;
        }
    }
    return parsed;
}

} // namespace numlab
