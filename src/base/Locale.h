#pragma once
// The program runs with the Czech regional settings whatever the user's
// system says: decimal comma, day.month.year dates, 24-hour time.
#include <QDateTime>
#include <QString>

namespace numlab {

// Makes Czech the default locale of the process.
void installCzechLocale();

// A decimal number as text the way the program always shows it: shortest
// form with up to 15 significant digits, decimal comma, no exponent for the
// numbers a pupil meets ("2,5", "-3", "0,125").
QString floatToText(double value);

// Parses a decimal number written with a comma (a dot is not accepted, as on a
// Czech system). Leading and trailing blanks are allowed. Throws
// ConversionError with a message containing
// "is not a valid floating point value" when the text is not a number.
double textToFloat(const QString& text);

// Parses without throwing; returns false for anything that is not a finite
// decimal number written with a comma.
bool tryTextToFloat(const QString& text, double* value);

// Parses a whole decimal number; throws ConversionError when it is not one.
int textToInt(const QString& text);

QString shortDateText(const QDateTime& when); // 5.3.2001
QString longTimeText(const QDateTime& when);  // 9:05:00, 14:05:00

} // namespace numlab
