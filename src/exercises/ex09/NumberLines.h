#pragma once
// The fifteen number lines of the number-line exercise: which picture a
// (range, kind) pair shows, which places its arrow can point at, how far the
// arrow moves per place and what a place is worth.
//
// One table for the screen, the worksheet library (which finds the place
// back from the picture's name and the arrow's offset) and the data pack
// (which draws mark n where the arrow stands for place n), so the three can
// never disagree. Header-only and free of Qt, so the print library compiles
// it in without the program's core.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace numlab::ex09 {

struct NumberLineKind {
    int numberRange;        // 2 to 6
    int kind;               // 0 to 2, drawn with Random(3)
    int picture;            // NN of "osa_NN.bmp", 1 to 15
    int placeCount;         // the place is drawn as Random(placeCount) + firstPlace
    int firstPlace;         // 0, or the negative end of a line with 0 in the middle
    int stepTenths;         // pixels per place, in tenths of a pixel (10.2 -> 102)
    int shift;              // pixels added to every offset
    int valueNumerator;     // a place is worth valueNumerator / valueDenominator
    int valueDenominator;

    int lastPlace() const { return firstPlace + placeCount - 1; }
};

inline constexpr std::array<NumberLineKind, 15> NumberLineKinds{{
    {2, 0, 1, 16, 0, 102, 0, 1, 1},
    {2, 1, 2, 13, 0, 125, 0, 5, 1},
    {2, 2, 3, 16, 0, 102, 0, 2, 1},
    {3, 0, 4, 16, 0, 102, 0, 10, 1},
    {3, 1, 5, 13, 0, 125, 0, 50, 1},
    {3, 2, 6, 16, 0, 102, 0, 20, 1},
    {4, 0, 7, 16, 0, 102, 0, 1, 10},
    {4, 1, 8, 13, 0, 125, 0, 1, 2},
    {4, 2, 9, 16, 0, 102, 0, 1, 5},
    {5, 0, 10, 21, -10, 81, 88, 1, 1},
    {5, 1, 11, 19, -9, 81, 88, 1, 2},
    {5, 2, 12, 21, -10, 81, 89, 1, 5},
    {6, 0, 13, 25, -12, 67, 88, 1, 6},
    {6, 1, 14, 19, -9, 82, 88, 1, 8},
    {6, 2, 15, 25, -12, 68, 89, 1, 12},
}};

// The kind of a range, or nullptr for a range or kind the exercise has not.
inline const NumberLineKind* numberLineKind(int numberRange, int kind)
{
    for (const NumberLineKind& k : NumberLineKinds) {
        if (k.numberRange == numberRange && k.kind == kind)
            return &k;
    }
    return nullptr;
}

// The kind drawn in picture osa_NN.bmp (NN from 1 to 15), or nullptr.
inline const NumberLineKind* numberLineKindOfPicture(int picture)
{
    for (const NumberLineKind& k : NumberLineKinds) {
        if (k.picture == picture)
            return &k;
    }
    return nullptr;
}

// step x n rounded to the nearest whole pixel, halves to the even
// neighbour, computed exactly in tenths of a pixel (8.1 x 5 = 40.5 gives 40,
// 12.5 x 3 = 37.5 gives 38), then the shift: the arrow's distance in pixels
// from its base left edge.
inline int arrowOffset(const NumberLineKind& kind, int place)
{
    const long tenths = long(kind.stepTenths) * place;
    const long magnitude = std::labs(tenths);
    long whole = magnitude / 10;
    const long rest = magnitude % 10;
    if (rest > 5 || (rest == 5 && whole % 2 == 1))
        ++whole;
    return int(tenths < 0 ? -whole : whole) + kind.shift;
}

// The place whose arrow offset is `offset`, or nothing when the offset is
// no place of the line.
inline std::optional<int> placeOfOffset(const NumberLineKind& kind, int offset)
{
    for (int n = kind.firstPlace; n <= kind.lastPlace(); ++n) {
        if (arrowOffset(kind, n) == offset)
            return n;
    }
    return std::nullopt;
}

// The arrow picture is 7 pixels wide and stands 4 pixels right of the
// line's left edge before it moves, so its tip (its middle column) points at
// this column of the number-line picture.
inline int tickColumn(const NumberLineKind& kind, int place)
{
    return 7 + arrowOffset(kind, place);
}

} // namespace numlab::ex09
