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

ParsedOptions parseStartOptions(const QStringList& arguments)
{
    ParsedOptions parsed;
    const QString program = arguments.isEmpty() ? QStringLiteral("numlab") : arguments.first();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--window")) {
            parsed.options.window = true;
        } else if (a == QLatin1String("--switch-display")) {
            parsed.options.switchDisplay = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            parsed.outcome = ParsedOptions::Outcome::ShowHelp;
            parsed.text = startOptionsHelp(program);
            return parsed;
        } else {
            parsed.outcome = ParsedOptions::Outcome::Error;
            parsed.text = QStringLiteral("%1: neznámá volba „%2“\n").arg(program, a) + startOptionsHelp(program);
            return parsed;
        }
    }
    return parsed;
}

} // namespace numlab
