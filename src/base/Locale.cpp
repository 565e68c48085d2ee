/*
 * Fixes Czech number, date and time conventions for the whole program, whatever the system locale.
 * Numbers are shown with a decimal comma and read back only in that form. The parsers throw
 * ConversionError with a fixed message, which callers can tell apart by type. installCzechLocale
 * sets the process default locale and, when an application object exists, Qt's own Czech
 * translations.
 */
#include "Locale.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>

namespace numlab {

void installCzechLocale()
{
    QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    // Without group separators, 1234,5 is shown with no space between thousands.
    czech.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(czech);
    // Qt's own dialogs (printing, folders) speak Czech too.
    if (QCoreApplication::instance()) {
        // Parented to the application, which then owns it; when the translation does not load, it
        // is deleted at once.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(czech, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

QString floatToText(double value)
{
    // Catches -0.0 as well, so "-0" is never shown.
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    // For 0.00001 'g' gives "1e-05", so 'f' gives "0.000010000000000", the trailing zeros are
    // dropped to "0.00001", and the comma makes "0,00001"; 1e20 loses its zeros and its dot alike.
    if (text.contains(QLatin1Char('e'))) {
        // Keep plain notation for the magnitudes the program uses.
        text = QString::number(value, 'f', 15);
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

bool tryTextToFloat(const QString& text, double* value)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char('.')))
        return false;
    // Digits, at most one comma, an optional sign in front.
    int commas = 0;
    int digits = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == QLatin1Char(','))
            ++commas;
        else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0)
            continue;
        else
            return false;
    }
    // ",5" and "5," pass (one comma, one digit) and parse as 0.5 and 5; a lone "-" or "1,2,3" is
    // refused.
    if (digits == 0 || commas > 1)
        return false;
    QString plain = t;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = plain.toDouble(&ok);
    // A digit string too long for a double ends up here and is refused instead of being returned
    // as infinity.
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

double textToFloat(const QString& text)
{
    double v = 0;
    if (!tryTextToFloat(text, &v))
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

int textToInt(const QString& text)
{
    bool ok = false;
    // Surrounding blanks are dropped and a leading sign is accepted, so " -12 " gives -12; "1,0"
    // and an empty text throw.
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

QString shortDateText(const QDateTime& when)
{
    // Day and month have no leading zeros and the year has four digits.
    return when.toString(QStringLiteral("d.M.yyyy"));
}

QString longTimeText(const QDateTime& when)
{
    // The hour is 24-hour without a leading zero, while minutes and seconds keep two digits.
    return when.toString(QStringLiteral("H:mm:ss"));
}

} // namespace numlab
