/*
 * Builds and reads worksheet codes. The set is four base-32 characters: the variant count less one
 * sits in the low 6 bits and drawn bits sit above it. The check is the top 10 bits of a SHA-256
 * over a versioned text of the code's fields and the data digest. parseSheetCode splits the typed
 * text at hyphens and bounds each number and the alphabet. It also tests a variant against the
 * count the set encodes, but leaves the check to the caller. variantSeed makes a 64-bit seed from
 * the first eight bytes of a SHA-256 over the set, variant and attempt.
 */
#include "SheetCode.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>

namespace numlab::sheets {

namespace {

// Crockford's base-32 letters: digits and capitals without I, L, O, U.
const QString Alphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
constexpr int VariantBits = 6;
// 5 bits per character times SetLength 4 gives 20 bits.
constexpr int SetBits = 5 * SetLength;

// Fills the text from its last character backwards, five bits per character, padding with '0' and
// dropping bits beyond 5 times length: 33 with length 2 gives "11", because 33 = 1·32 + 1.
QString encode(quint32 value, int length)
{
    QString text(length, QLatin1Char('0'));
    for (int i = length - 1; i >= 0; --i) {
        text[i] = Alphabet.at(int(value & 31u));
        value >>= 5;
    }
    return text;
}

// The inverse of encode, so "11" gives 33. Callers pass only text already checked against the
// alphabet.
quint32 decode(const QString& text)
{
    quint32 value = 0;
    for (const QChar c : text)
        value = (value << 5) | quint32(Alphabet.indexOf(c));
    return value;
}

QByteArray sha256(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

QString shapeError(const QString& text)
{
    return QStringLiteral("„%1“ není kód pracovních listů. Kód má tvar 3-6-50-4F7KQ9 (celá sada) "
                          "nebo 3-6-50-4F7KQ9-12 (jedna varianta).")
        .arg(text);
}

// A whole number of the code between low and high, or nullopt.
std::optional<int> numberIn(const QString& part, int low, int high)
{
    // Only one to three digits are accepted, so signs, spaces and long numbers fail before toInt.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(part).hasMatch())
        return std::nullopt;
    const int value = part.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

int SheetCode::variants() const
{
    // The low six bits plus one: low bits of 11 mean 12 variants.
    return int(decode(set) & ((1u << VariantBits) - 1u)) + 1;
}

QString SheetCode::setText() const
{
    // The set and the check are joined with no hyphen between them.
    return QStringLiteral("%1-%2-%3-%4%5").arg(exercise).arg(range).arg(count).arg(set, check);
}

QString SheetCode::text() const
{
    // Variant 0 gets no suffix.
    return variant > 0 ? setText() + QStringLiteral("-%1").arg(variant) : setText();
}

SheetCode SheetCode::withVariant(int v) const
{
    SheetCode code = *this;
    code.variant = v;
    return code;
}

QString newSet(int variants, quint32 random)
{
    // The count is clamped to 1..40 and then reduced by one, so the largest stored value, 39, fits
    // in the 6 variant bits.
    const quint32 count = quint32(qBound(MinVariants, variants, MaxVariants) - 1);
    // Keeps the 14 low bits of random (20 − 6).
    const quint32 drawn = random & ((1u << (SetBits - VariantBits)) - 1u);
    // For example, 30 variants with random 5 give (5 << 6) | 29 = 349 = 10·32 + 29, which encodes
    // as "00AX".
    return encode((drawn << VariantBits) | count, SetLength);
}

QString checkFor(int exercise, int range, int count, const QString& set, const QByteArray& dataDigest)
{
    // The first word names the code's version: a change in how problems are
    // drawn from a code gets a new word, and older codes are refused.
    const QByteArray text = QStringLiteral("numlab-listy-1|%1|%2|%3|%4|").arg(exercise).arg(range).arg(count).arg(set).toLatin1()
                            + dataDigest.toHex();
    const QByteArray hash = sha256(text);
    // Takes the first two hash bytes as a 16-bit number and keeps its top 10 bits, which fill the
    // two check characters.
    const quint32 bits = (quint32(quint8(hash[0])) << 8 | quint8(hash[1])) >> (16 - 5 * CheckLength);
    return encode(bits, CheckLength);
}

std::optional<SheetCode> parseSheetCode(const QString& text, QString* error)
{
    QString typed = text.trimmed();
    // Strips a leading kód or kod in any case, with an optional colon and spaces.
    static const QRegularExpression codeWord(QStringLiteral("^k[oó]d\\s*:?\\s*"), QRegularExpression::CaseInsensitiveOption);
    typed.remove(codeWord);
    // Upper-casing happens before the split, so lower-case letters match the alphabet.
    const QStringList parts = typed.toUpper().split(QLatin1Char('-'));
    auto fail = [&](const QString& message) -> std::optional<SheetCode> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // Four parts name the whole set and five name one variant; an extra or missing hyphen is a
    // shape error.
    if (parts.size() != 4 && parts.size() != 5)
        return fail(shapeError(typed));
    const std::optional<int> exercise = numberIn(parts[0], 1, 99);
    const std::optional<int> range = numberIn(parts[1], 1, 9);
    // The shape check allows 0 to 999, so a count outside 1..50 gets its own message below instead
    // of the shape error.
    const std::optional<int> count = numberIn(parts[2], 0, 999);
    const QString token = parts[3];
    // The fourth part is the set and the check together, SetLength + CheckLength = 6 characters.
    bool inAlphabet = token.size() == SetLength + CheckLength;
    for (const QChar c : token)
        inAlphabet = inAlphabet && Alphabet.contains(c);
    if (!exercise || !range || !count || !inAlphabet)
        return fail(shapeError(typed));
    if (*count < MinProblems || *count > MaxProblems)
        return fail(QStringLiteral("V kódu %1 je počet příkladů %2; pracovní list má 1 až 50 příkladů.")
                        .arg(typed)
                        .arg(*count));
    SheetCode code;
    code.exercise = *exercise;
    code.range = *range;
    code.count = *count;
    code.set = token.left(SetLength);
    code.check = token.mid(SetLength);
    if (parts.size() == 5) {
        const std::optional<int> variant = numberIn(parts[4], 1, MaxVariants);
        if (!variant)
            return fail(shapeError(typed));
        // A variant is valid only up to the count the set itself encodes.
        if (*variant > code.variants())
            return fail(QStringLiteral("Sada %1 má jen %2 variant, varianta %3 v ní není.")
                            .arg(code.setText())
                            .arg(code.variants())
                            .arg(*variant));
        code.variant = *variant;
    }
    return code;
}

quint64 variantSeed(const QString& set, int variant, int attempt)
{
    const QByteArray hash =
        sha256(QStringLiteral("numlab-listy-varianta|%1|%2|%3").arg(set).arg(variant).arg(attempt).toLatin1());
    quint64 seed = 0;
    // The first eight hash bytes are read most significant first.
    for (int i = 0; i < 8; ++i)
        seed = (seed << 8) | quint8(hash[i]);
    return seed;
}

} // namespace numlab::sheets
