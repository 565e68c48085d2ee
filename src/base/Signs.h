#pragma once
// The signs of the operations as a pupil reads them, on the screens and on
// the worksheets: one multiplication dot and the true minus sign.
//
// The problem data files, the worksheet records (cp1250, which has neither
// glyph) and the typed answers keep their own characters: "-" for minus and
// for a negative number, "." (or "*", "·") for times. Whatever shows an operation passes its text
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

// text with its signs in the glyphs above: every multiplication sign ("."
// that is neither a decimal point nor a full stop, "*", "·", "⋅") becomes
// Times; every "-" becomes Minus, the sign of an operation and the sign of a
// negative number alike ("(-4) - (-3)" shows one sign four times). A "."
// right after a letter or a digit and before a blank or the end is a full
// stop ("1. patro", "tis. Kč") and a "." between two digits a decimal point:
// both stay, and so does the hyphen of a word ("Frýdek-Místek"). Other
// characters stay. Applying it twice changes nothing more.
QString shownOperation(const QString& text);

} // namespace numlab::signs
