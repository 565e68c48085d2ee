#pragma once
// Reads the records of the session log from its bytes. Nothing a pupil's
// program (any version), a hand edit or a full disk left in the file makes
// it fail: every whole record of both variants is read, every other piece is
// skipped and reported by its line numbers.
//
// A record is four lines (cp1250, CR LF or LF):
//   Jméno: <name padded to 35>   Datum: <date padded to 10>   Čas: <time>
//   Hra: <title padded to 41>   Typ čísel: <range caption padded to 15>
//   Počet příkladů:  <total>   Správně:  <right>   Špatně:  <wrong>   Známka:  <mark>
//     or, for the memory game:  Počet pokusů:  <attempts>
//   ===... (75 "=")
// Texts longer than their padding are written whole, so the fields are found
// by their labels, not by columns.
#include "SessionRecord.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace numlab::teacher {

// Lines firstLine to lastLine (from 1) that do not form a whole record.
struct SkippedPiece {
    int firstLine = 0;
    int lastLine = 0;
    // The piece holds a record saved again in UTF-8 (by an editor): the
    // log is not in the code page the pupils' program writes.
    bool utf8 = false;
    bool operator==(const SkippedPiece&) const = default;
};

struct ParseResult {
    int added = 0;                     // records appended to the data
    QList<SkippedPiece> skipped;       // pieces that will never become records
    qint64 consumed = 0;               // bytes up to the end of the last finished piece
    int consumedLines = 0;             // lines in those bytes
    bool endsMidLine = false;          // the consumed bytes end without a line end
    std::optional<SkippedPiece> tail;  // what follows: not a whole record (yet)
};

// Parses log bytes into records; keeps the decoded texts it has met, so the
// appended bytes of a growing log are parsed on their own.
class LogParser {
public:
    explicit LogParser(SessionData& data) : m_data(data) {}

    // Parses data, whose first line is line number firstLine, appending the
    // records to the data. afterMidLine says the bytes before data ended
    // without a line end (a last separator line written without one): data
    // up to its first line end belongs to that line (line firstLine - 1),
    // and is reported skipped when it holds more than "=".
    //
    // Only whole lines are read, and a record only once its four lines are
    // there; what follows the last finished piece is the tail, read again
    // when more bytes arrive (a record being written right now). A last line
    // without a line end counts only when it is a whole separator line.
    ParseResult parse(const QByteArray& data, int firstLine = 1, bool afterMidLine = false);

private:
    struct Line {
        qsizetype begin;
        qsizetype end; // without the line end
    };
    bool parseRecord(const QByteArray& data, const Line* lines, int firstLine);
    QString text(const QByteArray& bytes);

    SessionData& m_data;
    QHash<QByteArray, QString> m_texts;
    QHash<QByteArray, QDate> m_dates;
};

// The report of skipped pieces, once, in Czech:
// "3 záznamy nelze přečíst: řádky 120-131"; neighbouring pieces are joined
// into one span; pieces saved in UTF-8 say first that the file is not in
// Windows-1250. Empty when nothing was skipped.
QString skippedReport(const QList<SkippedPiece>& pieces);

// "1 záznam", "3 záznamy", "5 záznamů".
QString czechCount(int n, const QString& one, const QString& few, const QString& many);

} // namespace numlab::teacher
