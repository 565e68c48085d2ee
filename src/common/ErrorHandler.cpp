/*
 * Sorts an exception into one of three kinds by its dynamic type and shows the matching Czech
 * message box. AppOnException has the signature of the application's error handler: a conversion
 * error and any other error end the program through requestTerminate, while a missing printer only
 * informs. File errors name their files inside the message.
 */
#include "ErrorHandler.h"

#include "base/Errors.h"
#include "platform/Messages.h"
#include "Application.h"

#include <QDir>

namespace numlab {

ErrorKind classifyError(const std::exception& error)
{
    if (dynamic_cast<const ConversionError*>(&error))
        return ErrorKind::Conversion;
    if (dynamic_cast<const NoPrinterError*>(&error))
        return ErrorKind::NoPrinter;
    return ErrorKind::Other;
}

void showFileErrorMessage(const QStringList& files)
{
    // A file that could not be read or written is named on a line of its
    // own, so a teacher knows which of many files to replace or mend.
    QString named;
    // Each name ends with "\r", the line break the message itself uses, so an empty list leaves
    // the two fixed lines next to each other.
    for (const QString& file : files)
        named += QDir::toNativeSeparators(file) + QLatin1Char('\r');
    showMessage(QStringLiteral("Chyba aplikace"),
                QStringLiteral("Nelze načíst grafické nebo datové soubory.\r") + named +
                    QStringLiteral("Aplikace bude ukončena."),
                MessageIcon::Stop);
}

void AppOnException(const std::exception& error)
{
    bool terminate = true;
    switch (classifyError(error)) {
    case ErrorKind::Conversion:
        showMessage(QStringLiteral("Chyba aplikace"),
                    QStringLiteral("Možné špatné nastavení reprezentace desetinné čárky v systému Windows.\r"
                                   "Zkontrolujte nastavení v Ovládacích panelech / Místní nastavení, záložka Čísla,\r"
                                   "položka Desetinný oddělovač, zda se zde nachází desetinná čárka místo tečky."),
                    MessageIcon::Stop);
        break;
    case ErrorKind::NoPrinter:
        showMessage(QStringLiteral("Upozornění při tisku"), QStringLiteral("Není nainstalována žádná tiskárna."),
                    MessageIcon::Information);
        terminate = false;
        break;
    case ErrorKind::Other:
        // Only a FileError carries file names; any other error shows the same message with no
        // files named.
        if (const auto* fileError = dynamic_cast<const FileError*>(&error))
            showFileErrorMessage(fileError->files());
        else
            showFileErrorMessage();
        break;
    }
    // With no application object, nothing is asked to end.
    if (terminate) {
        if (NumlabApplication* app = NumlabApplication::instance())
            app->requestTerminate();
    }
}

} // namespace numlab
