// The teacher's program's reader of the session log, over any bytes. It
// never fails; pieces and records lie inside the file in line order; read
// in two parts (the appended bytes of a growing log) it gives the records a
// whole read gives; every record it reads, written again by the pupils'
// program's record builder, reads back the same.
#include "FuzzInput.h"
#include "base/TextFile.h"
#include "results/SessionLog.h"
#include "teacher/CsvExport.h"
#include "teacher/LogParser.h"

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::fuzz;

namespace {

QStringList fieldsOf(const SessionData& data)
{
    QStringList out;
    for (const SessionRecord& r : data.records)
        out << csvFields(data, r).join(QLatin1Char('|')) + QLatin1Char('@') + QString::number(r.line);
    return out;
}

void checkPlaces(const ParseResult& result, const SessionData& data, qsizetype size, int lines)
{
    require(result.consumed >= 0 && result.consumed <= size, "consumed outside the input");
    int last = 0;
    for (const SkippedPiece& p : result.skipped) {
        require(p.firstLine >= 1 && p.firstLine <= p.lastLine && p.lastLine <= lines, "piece outside the file");
        require(p.firstLine > last, "pieces out of order");
        last = p.lastLine;
    }
    for (const SessionRecord& r : data.records)
        require(r.line >= 1 && r.line + 3 <= lines, "record outside the file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int split = in.choice(256);
    const QByteArray bytes = in.rest();
    const int lines = int(bytes.count('\n')) + 1;

    SessionData whole;
    const ParseResult all = LogParser(whole).parse(bytes);
    require(all.added == whole.records.size(), "added is not what was added");
    checkPlaces(all, whole, bytes.size(), lines);
    (void)csvBytes(whole, allRows(whole));

    // The first part as a growing log held it, then what followed.
    const qsizetype cut = bytes.size() * split / 256;
    SessionData parts;
    LogParser growing(parts);
    const ParseResult first = growing.parse(bytes.left(cut));
    const ParseResult second =
        growing.parse(bytes.mid(first.consumed), first.consumedLines + 1, first.endsMidLine);
    (void)second;
    if (!first.endsMidLine)
        require(fieldsOf(parts) == fieldsOf(whole), "a read in two parts differs from a whole read");

    // Written again as the pupils' program writes it, read back the same.
    QStringList rewritten;
    SessionData kept;
    for (const SessionRecord& r : whole.records) {
        if (!r.date.isValid() || r.minutes < 0 || r.date.year() < 1000 || r.date.year() > 9999)
            continue;
        const QDateTime when(r.date, QTime(r.minutes / 60, r.minutes % 60));
        const QString right = QString::number(r.marked() ? r.right : r.attempts);
        rewritten += sessionLogRecord(r.variant, whole.pupilName(r), whole.exerciseTitle(r), whole.rangeText(r),
                                      right, r.marked() ? QString::number(r.wrong) : QString(),
                                      r.marked() && r.mark > 0 ? QString::number(r.mark) : QString(), when);
        SessionRecord copy = r;
        copy.problems = r.marked() ? r.right + r.wrong : 0;
        copy.pupil = kept.addPupil(whole.pupilName(r));
        copy.exercise = kept.exercises.add(whole.exerciseTitle(r));
        copy.range = kept.ranges.add(whole.rangeText(r));
        copy.line = int(rewritten.size()) - 3;
        kept.records.append(copy);
    }
    QByteArray again;
    for (const QString& line : rewritten)
        again += toCp1250(line) + "\r\n";
    SessionData reread;
    const ParseResult back = LogParser(reread).parse(again);
    require(back.skipped.isEmpty() && !back.tail, "a rewritten record was skipped");
    require(fieldsOf(reread) == fieldsOf(kept), "a rewritten record reads back different");
    return 0;
}
