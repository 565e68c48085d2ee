#pragma once
// A worksheet as the renderer draws it: a header (exercise title, range
// caption, pupil name, one instruction line) and a list of problems, each a
// row of terms. Every exercise's record reader builds one of these from the
// records the program passed, and WorksheetRenderer lays it out on A4: the
// problem pages first, then the same pages with every box filled in (the
// answer key). Nothing here knows an exercise; the kinds of term are:
//
//   Text            a number, an operator or a word, printed as it stands
//                   (but its signs, which print as on the screens).
//                   "^" raises and "_" lowers the character after it ("m^2",
//                   "H_2O"); the markers themselves never print.
//   Fraction        numerator over denominator with a bar.
//   Answer          a box to write in; the key shows `text`.
//   FractionAnswer  two boxes over a bar; the key shows numerator/denominator.
//   SignBox         a small square box for "<", "=" or ">"; the key shows the
//                   sign (exercises 07, 08, 14).
//   DifferenceBox   "o" followed by a box: by how much two sides differ
//                   (exercise 08); the key shows `text`, none when it is empty
//                   (the sides are equal).
//   Picture         a picture with pictures over it at pixel offsets, scaled
//                   as a whole (exercise 09: the number line with its arrow).
//   Figure          a grid of cells or a pyramid of bricks, each cell given,
//                   a heading, a corner sign or a box with its key (exercise
//                   11's pyramids, 12's magic squares, 13's operation tables).
//
// Every row of a worksheet puts its n-th term at the same place, so operators
// and boxes line up down a column. A row wider than the page (a train of ten
// terms) is scaled down to fit, never cut.
//
// Building a problem, for example a comparison with its key sign:
//
//     Problem p;
//     p.terms = {Term::plain(QStringLiteral("3 + 4")), Term::signBox(QStringLiteral("<")),
//                Term::plain(QStringLiteral("2 . 5"))};
//
// and a pyramid with the base given:
//
//     Figure f = Figure::bricks(4, {Cell::answer("20"), Cell::answer("9"), Cell::answer("11"), ...,
//                                   Cell::given("1"), Cell::given("3"), Cell::given("2"), Cell::given("4")});
//     p.terms = {Term::ofFigure(f)};
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <stdexcept>

namespace numlab::worksheets {

// ---------------------------------------------------------------------------
// Pictures.

// A picture drawn over the base picture, its top-left corner `at` pixels from
// the base's top-left corner.
struct Overlay {
    QImage image;
    QPointF at;
};

struct Picture {
    QImage image;            // the base picture, e.g. a number line of 194 x 25 pixels
    QList<Overlay> overlays; // e.g. the arrow at (4 + offset, 22)
    // Page units (tenths of a millimetre) per picture pixel; the base and its
    // overlays scale together. 0: the renderer's default.
    double scale = 0;
};

// Loads a picture file (BMP or any format Qt reads). With `transparent`, the
// colour of the bottom-left pixel becomes transparent everywhere, as on the
// screens. A null image when the file is missing or unreadable: the record
// reader then reports a print failure (WorksheetError).
QImage loadPicture(const QString& path, bool transparent);

// ---------------------------------------------------------------------------
// Figures.

struct Cell {
    enum class Kind {
        None,    // no cell at this place (the grid has a hole)
        Given,   // a number the pupil is given
        Heading, // a row or column heading (shaded)
        Corner,  // the corner of an operation table: its sign ("+" or the dot)
        Answer,  // a box to write in; the key shows the text (or the fraction)
    };
    Kind kind = Kind::None;
    QString text;        // Given, Heading, Corner: shown; Answer: the key
    bool fraction = false;
    QString numerator;   // with `fraction`: shown, or the key of an Answer
    QString denominator; // a whole value's key has none: one number


    static Cell none() { return {}; }
    static Cell given(const QString& text) { return {Kind::Given, text, false, {}, {}}; }
    static Cell heading(const QString& text) { return {Kind::Heading, text, false, {}, {}}; }
    static Cell corner(const QString& sign) { return {Kind::Corner, sign, false, {}, {}}; }
    static Cell answer(const QString& key) { return {Kind::Answer, key, false, {}, {}}; }
    static Cell givenFraction(const QString& n, const QString& d) { return {Kind::Given, {}, true, n, d}; }
    static Cell fractionAnswer(const QString& n, const QString& d) { return {Kind::Answer, {}, true, n, d}; }
};

struct Figure {
    enum class Shape {
        Grid,   // rows x columns cells of one size, row by row from the top
        Bricks, // a pyramid: row r from the top (0-based) holds r + 1 bricks,
                // each resting on two of the row below; top brick first
    };
    Shape shape = Shape::Grid;
    int rows = 0;
    int columns = 0; // Grid only; Bricks has `rows` bricks in its base
    QList<Cell> cells;

    // A grid of rows x columns cells (missing cells are None).
    static Figure grid(int rows, int columns, QList<Cell> cells)
    {
        return {Shape::Grid, rows, columns, std::move(cells)};
    }
    // A pyramid whose base holds `base` bricks: base x (base + 1) / 2 cells,
    // the top brick first, each row left to right.
    static Figure bricks(int base, QList<Cell> cells) { return {Shape::Bricks, base, base, std::move(cells)}; }

    // The cell of row r and column c (both 0-based; in a pyramid c < r + 1);
    // None outside.
    Cell cellAt(int row, int column) const
    {
        int index = -1;
        if (shape == Shape::Grid && row >= 0 && row < rows && column >= 0 && column < columns)
            index = row * columns + column;
        else if (shape == Shape::Bricks && row >= 0 && row < rows && column >= 0 && column <= row)
            index = row * (row + 1) / 2 + column;
        return index >= 0 && index < cells.size() ? cells.at(index) : Cell{};
    }
};

// ---------------------------------------------------------------------------
// Terms, problems, the sheet.

struct Term {
    enum class Kind {
        Text,
        Fraction,
        Answer,
        FractionAnswer,
        SignBox,
        DifferenceBox,
        Picture,
        Figure,
    };
    Kind kind = Kind::Text;
    QString text;        // Text: shown; Answer, SignBox, DifferenceBox: the key
    QString numerator;   // Fraction: shown; FractionAnswer: the key (a whole
                         // value has no denominator: one number on the key)
    QString denominator;
    worksheets::Picture picture;
    worksheets::Figure figure;

    static Term plain(const QString& text) { return make(Kind::Text, text); }
    static Term fraction(const QString& n, const QString& d) { return make(Kind::Fraction, {}, n, d); }
    static Term answer(const QString& key) { return make(Kind::Answer, key); }
    static Term fractionAnswer(const QString& n, const QString& d) { return make(Kind::FractionAnswer, {}, n, d); }
    static Term signBox(const QString& keySign) { return make(Kind::SignBox, keySign); }
    static Term differenceBox(const QString& key) { return make(Kind::DifferenceBox, key); }
    static Term ofPicture(worksheets::Picture p)
    {
        Term t = make(Kind::Picture);
        t.picture = std::move(p);
        return t;
    }
    static Term ofFigure(worksheets::Figure f)
    {
        Term t = make(Kind::Figure);
        t.figure = std::move(f);
        return t;
    }

private:
    static Term make(Kind kind, const QString& text = {}, const QString& n = {}, const QString& d = {})
    {
        Term t;
        t.kind = kind;
        t.text = text;
        t.numerator = n;
        t.denominator = d;
        return t;
    }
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
    // A sheet of a class set: its code, printed in the top right corner of
    // every page ("kód 3-6-50-4F7KQ9-12"), and its variant, which heads its
    // key pages ("varianta 12": "Řešení – varianta 12"); pages are then numbered within the sheet
    // and within the key. Both empty on a pupil's own worksheet.
    QString code;
    QString variant;
};

// ---------------------------------------------------------------------------
// Raised and lowered characters.

// The text without its "^" and "_" markers: what is printed, and what a
// column is centred by.
QString plainText(const QString& marked);

// How each printed character of a marked text stands, its signs in the
// glyphs of the screens (signs::shownOperation: the dot for times, the minus
// sign for minus and for negative numbers alike): a character is raised
// when the character before it is "^", lowered when it is "_", normal
// otherwise; a marker right after a marker prints nothing either, and a marker
// at the end affects nothing.
struct MarkedCharacter {
    enum class Position { Normal, Raised, Lowered };
    QChar character;
    Position position = Position::Normal;
};
QList<MarkedCharacter> markedCharacters(const QString& marked);

// A record reader's failure that must reach the program as a print failure
// (a picture found nowhere, a value no key can be worked out for), never as a
// blank or wrong page.
class WorksheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace numlab::worksheets
