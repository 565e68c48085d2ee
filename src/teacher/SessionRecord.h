#pragma once
// One finished session as the teacher's program reads it back from the
// session log Vysledky.dat, and the vocabulary of pupil names, exercise
// titles and range captions the records share.
#include "base/SessionLogFormat.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <limits>

namespace numlab::teacher {

// Texts that repeat over thousands of records (names, titles, captions) are
// kept once; records carry their id. Ids stay valid for the life of the set.
class TextSet {
public:
    // The id of text, added when new.
    int add(const QString& text);
    int find(const QString& text) const { return m_ids.value(text, -1); }
    int size() const { return int(m_texts.size()); }
    const QString& text(int id) const { return m_texts.at(id); }
    // The position of the text in the set's order (see order()).
    int rank(int id) const
    {
        if (m_dirty)
            rerank();
        return m_ranks.at(id);
    }

    // How the texts are ordered: first by group (smaller first), then by
    // Czech collation. Ranks are computed when next asked
    // for after an add.
    void setGroup(int (*group)(const QString&)) { m_group = group; }

private:
    void rerank() const;

    QHash<QString, int> m_ids;
    QList<QString> m_texts;
    mutable QList<int> m_ranks;
    mutable bool m_dirty = false;
    int (*m_group)(const QString&) = nullptr;
};

// "Žofie Nováková" -> "zofie novakova": letter case and diacritics dropped,
// so a teacher finds a pupil without typing Czech letters.
QString foldForSearch(const QString& text);

// A date of the log: d.m.yyyy as the log writes it, or another common short
// form (d.m.yy, yyyy-mm-dd, d/m/yyyy, d-m-yyyy). Invalid when unreadable.
QDate parseLogDate(const QString& text);
// Minutes after midnight of " 9:05", "14:05" or "9:05:00"; -1 when unreadable.
int parseLogTime(const QString& text);

struct SessionRecord {
    LogVariant variant = LogVariant::Marked;
    int pupil = 0;    // id in SessionData::pupils
    int exercise = 0; // id in SessionData::exercises
    int range = 0;    // id in SessionData::ranges
    QString dateText; // as written in the log
    QString timeText;
    QDate date;       // invalid when the text cannot be read
    int minutes = -1; // time of day, -1 when the text cannot be read
    int problems = 0; // the marked variant: problems, right and wrong answers
    int right = 0;
    int wrong = 0;
    int mark = 0;     // 0 when the log holds no mark
    int attempts = 0; // the memory game
    int line = 0;     // the record's first line in the log (from 1)

    bool marked() const { return variant == LogVariant::Marked; }
    // When the session ended, for ordering: unreadable dates come last.
    qint64 when() const
    {
        const qint64 day = date.isValid() ? date.toJulianDay() : std::numeric_limits<qint32>::max();
        return day * 1440 + (minutes < 0 ? 1440 : minutes);
    }
    // "d.m.yyyy" and "h:mm", or the log's own text when it cannot be read.
    QString dateShown() const;
    QString timeShown() const;
};

// Whether a comes before b in time (ties in the log's order).
inline bool earlier(const SessionRecord& a, const SessionRecord& b)
{
    const qint64 wa = a.when(), wb = b.when();
    return wa != wb ? wa < wb : a.line < b.line;
}

// Everything read from one log: the records in the log's order and the
// texts they name.
struct SessionData {
    SessionData();
    QList<SessionRecord> records;
    TextSet pupils;    // names as typed, padding dropped
    TextSet exercises; // titles as written; known titles ordered by number
    TextSet ranges;    // range captions or the memory game's board text

    QString pupilName(const SessionRecord& r) const { return pupils.text(r.pupil); }
    QString exerciseTitle(const SessionRecord& r) const { return exercises.text(r.exercise); }
    QString rangeText(const SessionRecord& r) const { return ranges.text(r.range); }
    // The exercise's number 1 to 15, 0 for a title the program does not know.
    static int exerciseNumber(const QString& title);
    // The range code 1 to 6, 0 for another caption.
    static int rangeCode(const QString& caption);

    // The folded name of every pupil id, for the filter.
    QList<QString> foldedPupils;
    // The id of a pupil's name, added (and folded) when new.
    int addPupil(const QString& name);
    void clear();
};

} // namespace numlab::teacher
