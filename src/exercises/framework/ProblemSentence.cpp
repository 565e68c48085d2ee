/*
 * Turns a problem's drawn pieces (labels, answer boxes, sign cards) into one spoken Czech
 * sentence. spokenText splits a label into words and names each sign character, using signWords.
 * fractionWords names a number-over-number fraction. problemSentence first merges each fraction
 * bar with the pieces just above and below it into one piece, then sorts all pieces into reading
 * order and joins their words. An answer-kind fraction carries its finished words, starting
 * "zlomek, ", so that pieceWords does not wrap it again.
 */
#include "ProblemSentence.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace numlab {

namespace {

// Returns an empty string for any character that is not a sign, which is how spokenText tells
// signs from ordinary word characters.
QString signWords(QChar c)
{
    switch (c.unicode()) {
    case u'+': return QStringLiteral("plus");
    case u'-':
    case u'\u2212':
    case u'\u2013': return QStringLiteral("minus");
    case u'\u00B7':
    case u'\u00D7':
    case u'*':
    case u'\u22C5':
    case u'\u2219': return QStringLiteral("krát");
    case u':':
    case u'\u00F7': return QStringLiteral("děleno");
    case u'=': return QStringLiteral("je rovno");
    case u'<': return QStringLiteral("je menší než");
    case u'>': return QStringLiteral("je větší než");
    case u'?': return QStringLiteral("kolik");
    case u'(': return QStringLiteral("závorka");
    case u')': return QStringLiteral("konec závorky");
    default: return QString();
    }
}

// The stem of the fraction's name by denominator ("čtvrtin"), empty where
// there is no short one.
QString fractionStem(int denominator)
{
    // Indexed by the denominator itself, so entries 0 and 1 are placeholders that the range check
    // below never reaches.
    static const char* const stems[] = {nullptr,   nullptr,  "polovin", "třetin",    "čtvrtin",   "pětin",
                                        "šestin",  "sedmin", "osmin",   "devítin",   "desetin",   "jedenáctin",
                                        "dvanáctin"};
    if (denominator >= 2 && denominator <= 12)
        return QString::fromUtf8(stems[denominator]);
    if (denominator == 100)
        return QStringLiteral("setin");
    if (denominator == 1000)
        return QStringLiteral("tisícin");
    return QString();
}

// An answer or sign card is read as a generic word, followed by its text when it has one.
QString pieceWords(const SentencePiece& piece)
{
    switch (piece.kind) {
    case SentencePiece::Kind::Answer:
        return piece.text.isEmpty() ? QStringLiteral("odpověď") : QStringLiteral("odpověď %1").arg(piece.text);
    case SentencePiece::Kind::Sign:
        // An empty sign card and one still showing "?" both read as just "znaménko", without
        // "kolik".
        return piece.text.isEmpty() || piece.text == QLatin1String("?") ? QStringLiteral("znaménko")
                                                                         : QStringLiteral("znaménko %1").arg(spokenText(piece.text));
    case SentencePiece::Kind::Text: break;
    }
    return spokenText(piece.text);
}

bool sameRow(const QRect& a, const QRect& b)
{
    // Overlapping by at least half the lower one's height.
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    // QRect's bottom() is top + height - 1, so rows 0..19 and 5..24 overlap by 14, and 28 >= 20
    // counts as the same row, while 0..19 and 10..29 overlap by 9, and 18 < 20 does not.
    return overlap * 2 >= std::min(a.height(), b.height());
}

} // namespace

QString spokenText(const QString& text)
{
    // The super/subscript marks of a label are never drawn.
    QString plain = text;
    plain.remove(QLatin1Char('^'));
    plain.remove(QLatin1Char('_'));
    QStringList words;
    QString word;
    // Ends the word being built, skipping it when empty, so runs of spaces or a sign right after a
    // space add no empty words.
    const auto flush = [&] {
        if (!word.isEmpty())
            words << word;
        word.clear();
    };
    for (int i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        const QString sign = signWords(c);
        // A sign always becomes its own word even with no spaces around it: "9+6" gives "9 plus
        // 6".
        if (!sign.isEmpty()) {
            flush();
            words << sign;
        } else if (c.isSpace()) {
            flush();
        } else {
            word += c;
        }
    }
    flush();
    return words.join(QLatin1Char(' '));
}

QString fractionWords(const QString& numerator, const QString& denominator)
{
    bool okN = false;
    bool okD = false;
    const int n = numerator.trimmed().toInt(&okN);
    const int d = denominator.trimmed().toInt(&okD);
    const QString stem = okD ? fractionStem(d) : QString();
    // Falls back to "a lomeno b" for a numerator that is not a whole number or is negative, and
    // for a denominator without a stem: 7 and 13 give "7 lomeno 13".
    if (!okN || n < 0 || stem.isEmpty())
        return QStringLiteral("%1 lomeno %2").arg(spokenText(numerator), spokenText(denominator));
    // 1 over 2 gives "jedna polovina", 3 over 4 gives "tři čtvrtiny", and 5 over 8 falls through
    // to "5 osmin", with the numerator kept as digits.
    if (n == 1)
        return QStringLiteral("jedna %1a").arg(stem);
    if (n >= 2 && n <= 4) {
        static const char* const small[] = {"dvě", "tři", "čtyři"};
        return QStringLiteral("%1 %2y").arg(QString::fromUtf8(small[n - 2]), stem);
    }
    return QStringLiteral("%1 %2").arg(n).arg(stem);
}

QString problemSentence(QList<SentencePiece> pieces, const QList<QRect>& bars)
{
    // Each bar with the piece right above it and the one right below it
    // becomes one piece, the fraction.
    for (const QRect& bar : bars) {
        // Finds the piece whose horizontal centre lies within the bar and whose vertical gap to
        // the bar is smallest, allowing 2 pixels of overlap up to 40 pixels away; on a tie the
        // earlier piece wins.
        const auto nearest = [&](bool above) {
            int best = -1;
            int bestGap = 0;
            for (int i = 0; i < pieces.size(); ++i) {
                const QRect& r = pieces.at(i).rect;
                const int centre = r.center().x();
                if (centre < bar.left() || centre > bar.right())
                    continue;
                const int gap = above ? bar.top() - r.bottom() : r.top() - bar.bottom();
                if (gap < -2 || gap > 40)
                    continue;
                if (best < 0 || gap < bestGap) {
                    best = i;
                    bestGap = gap;
                }
            }
            return best;
        };
        const int top = nearest(true);
        const int bottom = nearest(false);
        // A bar without a piece on both sides, or with one piece found on both sides, is left
        // alone and its pieces are read as they are.
        if (top < 0 || bottom < 0 || top == bottom)
            continue;
        const SentencePiece numerator = pieces.at(top);
        const SentencePiece denominator = pieces.at(bottom);
        SentencePiece fraction;
        fraction.rect = numerator.rect.united(denominator.rect).united(bar);
        // A fraction of two labels stays Text and is named. If either part is an answer box or
        // sign card, the fraction becomes Answer-kind, so commas surround it in the sentence.
        if (numerator.kind == SentencePiece::Kind::Text && denominator.kind == SentencePiece::Kind::Text) {
            fraction.text = fractionWords(numerator.text, denominator.text);
        } else {
            fraction.kind = SentencePiece::Kind::Answer;
            fraction.text = QString();
            const QString n = numerator.kind == SentencePiece::Kind::Text ? spokenText(numerator.text) : pieceWords(numerator);
            const QString d =
                denominator.kind == SentencePiece::Kind::Text ? spokenText(denominator.text) : pieceWords(denominator);
            fraction.text = QStringLiteral("zlomek, čitatel %1, jmenovatel %2").arg(n, d);
        }
        // The higher index is removed first so the lower one still points at the same piece.
        pieces.removeAt(std::max(top, bottom));
        pieces.removeAt(std::min(top, bottom));
        // Appended at the end; the sort below puts it in its place.
        pieces.append(fraction);
    }

    // Reading order: rows from the top, each from the left.
    std::stable_sort(pieces.begin(), pieces.end(), [](const SentencePiece& a, const SentencePiece& b) {
        if (sameRow(a.rect, b.rect))
            return a.rect.center().x() < b.rect.center().x();
        return a.rect.center().y() < b.rect.center().y();
    });

    QString sentence;
    bool afterAnswer = false;
    for (const SentencePiece& piece : std::as_const(pieces)) {
        const bool answer = piece.kind != SentencePiece::Kind::Text;
        QString words;
        if (answer && piece.text.startsWith(QLatin1String("zlomek, ")))
            words = piece.text;
        else
            words = pieceWords(piece);
        if (words.isEmpty())
            continue;
        // Commas separate answers and sign cards from their neighbours, and plain spaces separate
        // labels, as in "9 plus 6 je rovno, odpověď".
        if (!sentence.isEmpty())
            sentence += (answer || afterAnswer) ? QStringLiteral(", ") : QStringLiteral(" ");
        sentence += words;
        afterAnswer = answer;
    }
    return sentence;
}

} // namespace numlab
