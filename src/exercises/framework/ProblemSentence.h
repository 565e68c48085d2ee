#pragma once
// A problem as a sentence a pupil would say, for the screen reader and the
// speech: the problem's pieces (numbers and signs of its labels, its answer
// boxes and sign cards) in reading order, signs in words ("9 plus 6 je
// rovno, odpověď"), a number over a fraction bar over a number as the
// fraction's Czech name ("tři čtvrtiny"). Plain text and geometry, no
// widgets.
#include <QList>
#include <QRect>
#include <QString>

namespace numlab {

struct SentencePiece {
    enum class Kind { Text, Answer, Sign };
    QRect rect;   // where it is drawn (one coordinate system for all pieces)
    QString text; // a label's text; an answer's or sign card's answer, if any
    Kind kind = Kind::Text;
};

// A label's text in words: "+" plus, "-" and "−" minus, "·", "×" and "*"
// krát, ":" děleno, "=" je rovno, "<" je menší než, ">" je větší než, "?"
// kolik; numbers and words stay.
QString spokenText(const QString& text);

// The fraction's Czech name: "jedna polovina", "tři čtvrtiny", "pět osmin";
// "7 lomeno 13" where the denominator has no short name.
QString fractionWords(const QString& numerator, const QString& denominator);

// The sentence of the pieces. bars: the fraction bars among them; the piece
// right above a bar and the one right below it are read as a fraction.
QString problemSentence(QList<SentencePiece> pieces, const QList<QRect>& bars = {});

} // namespace numlab
