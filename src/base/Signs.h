#pragma once
// The signs of the operations as a pupil reads them, on the screens and on
// the worksheets: one multiplication dot and the true minus sign.
//
// The problem data files, the worksheet records (cp1250, which has neither
// glyph) and the typed answers keep their own characters: "-" for minus and
// "." (or "*", "·") for times. Whatever shows an operation passes its text
// through shownOperation, so the glyphs are chosen here and nowhere else.
//     label->setText(signs::shownOperation(QStringLiteral("7 . 8")));  // "7 ∙ 8"
//
// The print libraries compile this file in as well.
#include <QChar>
#include <QString>

namespace numlab::signs {

// The multiplication dot: the bullet operator, a dot as tall as the whole
// "=" at the screens' face (4 pixels at 16), on the middle line of "=" and
// "+", where the middle dot is a speck of 1 or 2 pixels.
inline constexpr QChar Times = QChar(0x2219);
// The minus sign, as wide as "+" and "=" (the hyphen "-" is half as wide).
inline constexpr QChar Minus = QChar(0x2212);

// text with its operation signs in the glyphs above: every multiplication
// sign ("." that is no decimal point, "*", "·", "⋅") becomes Times; a "-"
// becomes Minus where it is an operation: after a number or a bracket, or
// written alone or before a blank ("- 3", " - "). The sign of a negative
// number ("-4", "(-4)", "-(5)") keeps its "-". Other characters stay.
QString shownOperation(const QString& text);

} // namespace numlab::signs
