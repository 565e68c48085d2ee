#pragma once
// The code of a class set of worksheets, printed in a corner of every sheet
// and key, from which the same sheets can be printed again:
//
//     3-6-50-4F7KQ9-12
//     | | |  |   |  '- the variant (1 to 40); left out: the whole set
//     | | |  |   '---- two check characters
//     | | |  '-------- the set: four characters
//     | | '----------- number of problems (1 to 50)
//     | '------------- number range (1 to 6)
//     '--------------- exercise (1 to 14)
//
// The characters of the set and the check come from a 32-letter alphabet
// without I, L, O and U, so nothing reads as another character; lower case
// is read as upper case. The set's 20 bits hold 14 drawn at random and the
// number of variants (6 bits), so the code of a set alone prints the whole
// set again. The check is a hash of everything before it and of the data
// files the worksheet is generated from (ClassSet.h): a code made with other
// data files, or with a typing error, does not match and is refused instead
// of printing other problems under the same code.
//
// Each variant's problems come from a random source seeded by the set and
// the variant alone (variantSeed), so the same code gives the same sheet on
// any computer with the same data files.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace numlab::sheets {

inline constexpr int MinProblems = 1;
inline constexpr int MaxProblems = 50;
inline constexpr int MinVariants = 1;
inline constexpr int MaxVariants = 40;
inline constexpr int SetLength = 4;
inline constexpr int CheckLength = 2;

struct SheetCode {
    int exercise = 0;
    int range = 0;
    int count = 0;
    QString set;   // SetLength characters of the alphabet
    QString check; // CheckLength characters of the alphabet
    int variant = 0; // 1 to variants(); 0: the whole set

    // The number of variants the set holds (1 to 40).
    int variants() const;
    // "3-6-50-4F7KQ9": the whole set.
    QString setText() const;
    // "3-6-50-4F7KQ9-12", or setText() for the whole set.
    QString text() const;
    // The same set, one variant of it (0: the whole set).
    SheetCode withVariant(int v) const;
};

// A new set of `variants` variants (1 to 40); `random` gives its other bits.
QString newSet(int variants, quint32 random);

// The check characters of a set with the digest of its data files.
QString checkFor(int exercise, int range, int count, const QString& set, const QByteArray& dataDigest);

// Reads a code as a teacher types it (spaces around it and a leading "kód"
// are allowed). nullopt with a Czech message in *error when the text is no
// code: wrong shape, a number out of bounds, a character outside the
// alphabet, a variant the set does not have. Whether the check matches the
// installed data is the caller's to find out (checkFor).
std::optional<SheetCode> parseSheetCode(const QString& text, QString* error);

// The seed of a variant's random source: from the set and the variant (and
// the attempt, when an earlier variant drew the same problems).
quint64 variantSeed(const QString& set, int variant, int attempt);

} // namespace numlab::sheets
