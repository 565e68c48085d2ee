#pragma once
// One pupil however the name was typed. Pupils type their own names on
// every computer of the classroom, so one child appears as "Žofie
// Nováková", "žofie nováková", "Zofie Novakova" or with a double space.
// Names that differ only in letter case, diacritics or spacing are one
// pupil; the teacher's register (Register.h) joins names that differ
// otherwise and parts them again. The log itself is never changed: this
// maps the spellings of the log to pupils.
#include <QHash>
#include <QList>
#include <QString>

namespace numlab::teacher {

struct SessionData;
class Register;

// The key that names differing only in case, diacritics or spacing share:
// "  Žofie  Nováková " -> "zofienovakova". Empty for a name of spaces only.
QString pupilKey(const QString& name);

// The pupils of a log: every spelling of data.pupils belongs to exactly one
// pupil, shown under the spelling used in most sessions.
class PupilIndex {
public:
    PupilIndex() = default;
    // Groups the spellings of data by their keys, joined as the register
    // says.
    PupilIndex(const SessionData& data, const Register& reg);

    int size() const { return int(m_names.size()); }
    // The pupil of a spelling id of SessionData::pupils.
    int pupilOf(int spelling) const { return m_pupilOf.value(spelling, -1); }
    const QList<int>& pupilOfSpelling() const { return m_pupilOf; }
    // The name shown for a pupil and the spellings (ids) it was typed as,
    // the shown one first, then by sessions.
    const QString& name(int pupil) const { return m_names.at(pupil); }
    const QList<int>& spellings(int pupil) const { return m_spellings.at(pupil); }
    int sessions(int pupil) const { return m_sessions.at(pupil); }
    // The key all names of a pupil resolve to (Register::rootOf).
    const QString& root(int pupil) const { return m_roots.at(pupil); }
    // The pupil a name stands for (any of its spellings, any name joined to
    // them); -1 when the log has no such pupil.
    int find(const QString& name) const;
    // Counts sessions appended to data (records from first on) whose
    // spellings the index already knows; false when one is new (the index
    // must then be made again).
    bool countAppended(const SessionData& data, int first);
    // The pupils in Czech order of their names.
    QList<int> ordered() const;

private:
    QList<int> m_pupilOf;
    QList<QString> m_names;
    QList<QList<int>> m_spellings;
    QList<int> m_sessions;
    QList<QString> m_roots;
    QHash<QString, int> m_pupilOfRoot;  // join root -> pupil
    QHash<QString, QString> m_joinRoots; // joined key -> its root
};

// Which of several spellings a pupil is shown under: the one used in most
// sessions; on a tie the one with more Czech letters and capitals (typed
// with care), then the first in Czech order.
int preferredSpelling(const QList<QString>& spellings, const QList<int>& sessions);

} // namespace numlab::teacher
