/*
 * Turns the bytes of the session log into SessionRecord entries appended to the shared
 * SessionData. parse splits the bytes into lines and sorts each line as blank, a record's first
 * line, a separator or something else. It hands four lines at a time to parseRecord and gathers
 * runs that are not records into skipped pieces closed by a separator. It returns how many bytes
 * and lines are finished, so the caller passes the unfinished rest again with more bytes; the text
 * and date caches persist across calls.
 */
#include "LogParser.h"

#include "base/TextFile.h"

namespace numlab::teacher {

namespace {

// The labels as the log holds them, in code page 1250.
struct Labels {
    // Encoded once, so lines are matched as raw bytes and only field values are decoded.
    QByteArray name = toCp1250(QStringLiteral("Jméno:"));
    QByteArray date = toCp1250(QStringLiteral("Datum:"));
    QByteArray time = toCp1250(QStringLiteral("Čas:"));
    QByteArray game = toCp1250(QStringLiteral("Hra:"));
    QByteArray range = toCp1250(QStringLiteral("Typ čísel:"));
    QByteArray problems = toCp1250(QStringLiteral("Počet příkladů:"));
    QByteArray right = toCp1250(QStringLiteral("Správně:"));
    QByteArray wrong = toCp1250(QStringLiteral("Špatně:"));
    QByteArray mark = toCp1250(QStringLiteral("Známka:"));
    QByteArray attempts = toCp1250(QStringLiteral("Počet pokusů:"));
};

const Labels& labels()
{
    static const Labels l;
    return l;
}

constexpr int SeparatorLength = 75;

bool blankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

QByteArrayView trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && blankByte(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && blankByte(v.back()))
        v.chop(1);
    return v;
}

bool isBlank(QByteArrayView v)
{
    return trimmed(v).isEmpty();
}

bool isSeparator(QByteArrayView v)
{
    // Any non-empty run of "=" between blanks counts, whatever its length; only isWholeSeparator
    // asks for exactly 75.
    v = trimmed(v);
    if (v.isEmpty())
        return false;
    for (char c : v) {
        if (c != '=')
            return false;
    }
    return true;
}

bool isWholeSeparator(QByteArrayView v)
{
    if (!v.isEmpty() && v.back() == '\r')
        v.chop(1);
    return v.size() == SeparatorLength && isSeparator(v);
}

// A whole non-negative number of at most nine digits, or -1.
int number(QByteArrayView v)
{
    v = trimmed(v);
    // Nine digits keep the value below 10^9, within int; " 12 " gives 12, while "1 2" and "-3"
    // give -1.
    if (v.isEmpty() || v.size() > 9)
        return -1;
    int value = 0;
    for (char c : v) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The bytes between two positions of a line (end exclusive).
QByteArrayView between(QByteArrayView line, qsizetype begin, qsizetype end)
{
    return line.sliced(begin, end - begin);
}

} // namespace

QString LogParser::text(const QByteArray& bytes)
{
    // Each distinct byte string is decoded once per parser, however many records repeat it.
    const auto it = m_texts.constFind(bytes);
    if (it != m_texts.constEnd())
        return it.value();
    const QString decoded = fromCp1250(bytes);
    m_texts.insert(bytes, decoded);
    return decoded;
}

bool LogParser::parseRecord(const QByteArray& data, const Line* lines, int firstLine)
{
    const Labels& L = labels();
    // lines points at four consecutive entries; parse calls this only when all four exist and the
    // first begins with the name label.
    const auto view = [&](int k) { return QByteArrayView(data).sliced(lines[k].begin, lines[k].end - lines[k].begin); };
    const QByteArrayView l1 = view(0), l2 = view(1), l3 = view(2), l4 = view(3);
    if (!isSeparator(l4) || !l2.startsWith(L.game))
        return false;

    // Line 1: the name may hold anything the name box allows, so the date
    // and time labels are the last ones on the line.
    const qsizetype datePos = l1.lastIndexOf(L.date);
    const qsizetype timePos = l1.lastIndexOf(L.time);
    // A missing label gives -1 and fails these checks too. The date label must come after the name
    // label, and the time label after the date label.
    if (datePos < L.name.size() || timePos < datePos + L.date.size())
        return false;
    QByteArrayView name = between(l1, L.name.size(), datePos);
    // Only the single space after the label is dropped, so blanks a pupil typed at the start of a
    // name are kept; trailing padding is removed.
    if (name.startsWith(' '))
        name = name.sliced(1);
    while (!name.isEmpty() && blankByte(name.back()))
        name.chop(1);
    const QByteArrayView dateText = trimmed(between(l1, datePos + L.date.size(), timePos));
    const QByteArrayView timeText = trimmed(l1.sliced(timePos + L.time.size()));

    // Line 2: an overlong title pushes the range label to the right.
    const qsizetype rangePos = l2.lastIndexOf(L.range);
    if (rangePos < L.game.size())
        return false;
    const QByteArrayView title = trimmed(between(l2, L.game.size(), rangePos));
    const QByteArrayView range = trimmed(l2.sliced(rangePos + L.range.size()));

    SessionRecord r;
    // Each label is searched after the previous one, and a missing one carries -1 down to markPos,
    // so one check rejects them all.
    if (l3.startsWith(L.problems)) {
        const qsizetype rightPos = l3.indexOf(L.right, L.problems.size());
        const qsizetype wrongPos = rightPos < 0 ? -1 : l3.indexOf(L.wrong, rightPos + L.right.size());
        const qsizetype markPos = wrongPos < 0 ? -1 : l3.indexOf(L.mark, wrongPos + L.wrong.size());
        if (markPos < 0)
            return false;
        r.variant = LogVariant::Marked;
        r.problems = number(between(l3, L.problems.size(), rightPos));
        r.right = number(between(l3, rightPos + L.right.size(), wrongPos));
        r.wrong = number(between(l3, wrongPos + L.wrong.size(), markPos));
        const QByteArrayView mark = trimmed(l3.sliced(markPos + L.mark.size()));
        // A grading table without a row for the result gives no mark.
        r.mark = mark.isEmpty() ? 0 : number(mark);
        if (r.problems < 0 || r.right < 0 || r.wrong < 0 || r.mark < 0)
            return false;
    } else if (l3.startsWith(L.attempts)) {
        r.variant = LogVariant::Attempts;
        r.attempts = number(l3.sliced(L.attempts.size()));
        if (r.attempts < 0)
            return false;
    } else {
        return false;
    }

    // Nothing touches the data or the caches before this point, so a record that fails leaves them
    // unchanged.
    r.pupil = m_data.addPupil(text(name.toByteArray()));
    r.exercise = m_data.exercises.add(text(title.toByteArray()));
    r.range = m_data.ranges.add(text(range.toByteArray()));
    r.dateText = text(dateText.toByteArray());
    r.timeText = text(timeText.toByteArray());
    const QByteArray dateKey = dateText.toByteArray();
    // Whatever parseLogDate returns, valid or not, is cached per distinct raw date text.
    auto date = m_dates.constFind(dateKey);
    if (date == m_dates.constEnd())
        date = m_dates.insert(dateKey, parseLogDate(r.dateText));
    r.date = date.value();
    r.minutes = parseLogTime(r.timeText);
    r.line = firstLine;
    m_data.records.append(r);
    return true;
}

ParseResult LogParser::parse(const QByteArray& data, int firstLine, bool afterMidLine)
{
    ParseResult result;
    qsizetype pos = 0;
    if (afterMidLine) {
        // The rest of the separator line the last read ended in: its line
        // end, or more (a longer separator, or something glued to it).
        const qsizetype nl = data.indexOf('\n');
        const QByteArrayView rest = QByteArrayView(data).first(nl < 0 ? data.size() : nl);
        const bool onlySeparator = std::all_of(rest.begin(), rest.end(), [](char c) { return c == '=' || c == '\r'; });
        // With no line end at all, as for empty data, nothing is consumed and endsMidLine stays
        // set, so the next call looks at the same line again.
        if (nl < 0) {
            result.endsMidLine = true;
            if (!onlySeparator)
                result.tail = SkippedPiece{firstLine - 1, firstLine - 1};
            return result;
        }
        if (!onlySeparator)
            result.skipped.append({firstLine - 1, firstLine - 1});
        pos = nl + 1;
    }
    const qsizetype start = pos;

    QList<Line> lines;
    QList<qsizetype> next; // where the line after each one begins
    const qsizetype lineCount = data.count('\n') + 1;
    lines.reserve(lineCount);
    next.reserve(lineCount);
    // A whole log at once: room for its records (a record is four lines).
    if (lineCount > 1024)
        m_data.records.reserve(m_data.records.size() + lineCount / 4);
    while (pos < data.size()) {
        const qsizetype nl = data.indexOf('\n', pos);
        if (nl < 0)
            break;
        qsizetype end = nl;
        if (end > pos && data.at(end - 1) == '\r')
            --end;
        lines.append({pos, end});
        next.append(nl + 1);
        pos = nl + 1;
    }
    // A last line without a line end: the rest of a record being written,
    // or a whole separator line that ended a hand-edited file.
    bool lastUnterminated = false;
    // Only a whole 75-byte separator is taken from an unterminated end; anything else stays out of
    // lines and is handled below as tail.
    if (pos < data.size() && isWholeSeparator(QByteArrayView(data).sliced(pos))) {
        qsizetype end = data.size();
        if (data.at(end - 1) == '\r')
            --end;
        lines.append({pos, end});
        next.append(data.size());
        lastUnterminated = true;
    }

    const Labels& L = labels();
    const auto view = [&](int k) { return QByteArrayView(data).sliced(lines[k].begin, lines[k].end - lines[k].begin); };
    const int n = int(lines.size());
    int committed = 0; // lines finished: read as records, skipped or blank
    int badStart = -1; // first line of a run that is not a record
    // Drops blank lines at the end of the run, so the reported span ends on content.
    const auto closeBad = [&](int last) {
        while (last > badStart && isBlank(view(last)))
            --last;
        result.skipped.append({firstLine + badStart, firstLine + last});
        badStart = -1;
    };
    int i = 0;
    while (i < n) {
        const QByteArrayView line = view(i);
        // Blank lines commit only outside a bad run; inside one they stay part of it until it
        // closes.
        if (isBlank(line)) {
            if (badStart < 0)
                committed = i + 1;
            ++i;
        } else if (line.startsWith(L.name)) {
            if (badStart >= 0) {
                closeBad(i - 1);
                committed = i;
            }
            // With fewer than four lines left, the loop stops without committing, so the record is
            // parsed whole from a later call's data.
            if (i + 3 >= n)
                break; // the rest of the record may still come
            if (parseRecord(data, &lines[i], firstLine + i)) {
                ++result.added;
                i += 4;
                committed = i;
            } else {
                // The failed line opens a bad run and the scan moves on by one line, so a
                // following name line can still start a record.
                badStart = i++;
            }
        } else if (isSeparator(line)) {
            // A separator closes the run it ends; a separator with no run before it is itself
            // reported as a one-line piece.
            if (badStart < 0)
                badStart = i;
            closeBad(i);
            committed = ++i;
        } else {
            if (badStart < 0)
                badStart = i;
            ++i;
        }
    }

    result.consumed = committed < n ? lines.at(committed).begin : (n > 0 ? next.at(n - 1) : start);
    result.consumedLines = committed;
    result.endsMidLine = committed == n && n > 0 && lastUnterminated;

    // The tail: the lines after the last finished piece that hold anything.
    int firstContent = -1, lastContent = -1;
    for (int k = committed; k < n; ++k) {
        if (!isBlank(view(k))) {
            if (firstContent < 0)
                firstContent = k;
            lastContent = k;
        }
    }
    // An unterminated last line that holds anything counts as line n of the tail.
    if (!lastUnterminated && pos < data.size() && !isBlank(QByteArrayView(data).sliced(pos))) {
        if (firstContent < 0)
            firstContent = n;
        lastContent = n;
    }
    if (firstContent >= 0)
        result.tail = SkippedPiece{firstLine + firstContent, firstLine + lastContent};
    return result;
}

QString czechCount(int n, const QString& one, const QString& few, const QString& many)
{
    // An n of 1 takes one, 2 to 4 take few, and any other n (0, 5, 100) takes many.
    const QString& word = n == 1 ? one : (n >= 2 && n <= 4 ? few : many);
    return QStringLiteral("%1 %2").arg(n).arg(word);
}

QString skippedReport(const QList<SkippedPiece>& pieces)
{
    if (pieces.isEmpty())
        return QString();
    // Pieces come in line order; neighbours are shown as one span.
    QList<SkippedPiece> spans;
    for (const SkippedPiece& p : pieces) {
        // Pieces that touch or overlap merge: {3,3}, {4,7} and {10,10} give "3-7, 10", while the
        // count still says 3 pieces.
        if (!spans.isEmpty() && p.firstLine <= spans.last().lastLine + 1)
            spans.last().lastLine = std::max(spans.last().lastLine, p.lastLine);
        else
            spans.append(p);
    }
    QStringList parts;
    for (const SkippedPiece& s : spans)
        parts << (s.firstLine == s.lastLine ? QString::number(s.firstLine)
                                            : QStringLiteral("%1-%2").arg(s.firstLine).arg(s.lastLine));
    const bool oneLine = spans.size() == 1 && spans.first().firstLine == spans.first().lastLine;
    return QStringLiteral("%1 nelze přečíst: %2 %3")
        .arg(czechCount(int(pieces.size()), QStringLiteral("záznam"), QStringLiteral("záznamy"),
                        QStringLiteral("záznamů")),
             oneLine ? QStringLiteral("řádek") : QStringLiteral("řádky"), parts.join(QStringLiteral(", ")));
}

} // namespace numlab::teacher
