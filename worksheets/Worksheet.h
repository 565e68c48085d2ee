#pragma once
// A worksheet as the renderer draws it: a header (exercise title, range
// caption, pupil name) and a list of problems, each a row of terms. The
// exercises' record readers build it; the renderer lays it out.
#include <QList>
#include <QString>

namespace numlab::worksheets {

struct Term {
    enum class Kind {
        Text,           // a number or an operator, printed as it stands
        Fraction,       // numerator over denominator
        Answer,         // a box to write in; `text` is the answer for the key
        FractionAnswer, // two boxes over each other; numerator/denominator for the key
    };
    Kind kind = Kind::Text;
    QString text;
    QString numerator;
    QString denominator;

    static Term plain(const QString& text) { return {Kind::Text, text, {}, {}}; }
    static Term fraction(const QString& n, const QString& d) { return {Kind::Fraction, {}, n, d}; }
    static Term answer(const QString& solution) { return {Kind::Answer, solution, {}, {}}; }
    static Term fractionAnswer(const QString& n, const QString& d) { return {Kind::FractionAnswer, {}, n, d}; }
};

struct Problem {
    QList<Term> terms;
};

struct Worksheet {
    QString title;        // the exercise's title, "Sčítání dvou čísel"
    QString rangeCaption; // "do 20", ..., "zlomky"
    QString pupilName;    // may be empty: then a line to write it on
    QString instruction;  // one short sentence for the pupil
    QList<Problem> problems;
};

} // namespace numlab::worksheets
