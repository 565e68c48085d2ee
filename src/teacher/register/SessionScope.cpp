/*
 * Turns a Scope into a set of folded pupils and a filtered SessionData. pupilsOf picks PupilIndex
 * ids by class: all of them, those whose root is in no class that has not ended, or those whose
 * root is in the given class. scopedData uses that set to renumber the taken pupils in index
 * order, then copies the records in the span with their pupil set to the new ids.
 */
#include "SessionScope.h"

namespace numlab::teacher {

QSet<int> pupilsOf(const PupilIndex& index, const Register& reg, int schoolClass)
{
    QSet<int> out;
    // Everybody does not look at the register at all.
    if (schoolClass == Scope::Everybody) {
        for (int p = 0; p < index.size(); ++p)
            out.insert(p);
        return out;
    }
    QSet<QString> roots;
    if (schoolClass == Scope::NoClass) {
        for (int c = 0; c < reg.classes().size(); ++c) {
            // Ended classes are left out, so a pupil who is only in ended classes counts as being
            // in no class.
            if (!reg.classes().at(c).ended) {
                for (const QString& root : reg.rootsIn(c))
                    roots.insert(root);
            }
        }
        for (int p = 0; p < index.size(); ++p) {
            if (!roots.contains(index.root(p)))
                out.insert(p);
        }
        return out;
    }
    // A class index out of range gives an empty set, not an error.
    if (schoolClass < 0 || schoolClass >= reg.classes().size())
        return out;
    for (const QString& root : reg.rootsIn(schoolClass))
        roots.insert(root);
    for (int p = 0; p < index.size(); ++p) {
        if (roots.contains(index.root(p)))
            out.insert(p);
    }
    return out;
}

SessionData scopedData(const SessionData& data, const PupilIndex& index, const Register& reg, const Scope& scope)
{
    SessionData out;
    // Exercises and ranges are copied whole, so the records keep valid ids for them.
    out.exercises = data.exercises;
    out.ranges = data.ranges;
    const QSet<int> taken = pupilsOf(index, reg, scope.schoolClass);
    // The scoped id of each pupil of the index, -1 when not taken.
    QList<int> idOf(index.size(), -1);
    // New ids follow index.ordered(). Every taken pupil gets an id, even with no record in the
    // span.
    for (int p : index.ordered()) {
        if (taken.contains(p))
            idOf[p] = out.addPupil(index.name(p));
    }
    const QList<int>& pupilOf = index.pupilOfSpelling();
    out.records.reserve(data.records.size());
    for (const SessionRecord& r : data.records) {
        // Two lookups: record spelling id to folded index id, then to the new id, where -1 means
        // not taken. r.pupil must be within pupilOfSpelling.
        const int id = idOf.at(pupilOf.at(r.pupil));
        if (id < 0 || !scope.span.contains(r.date))
            continue;
        out.records.append(r);
        out.records.last().pupil = id;
    }
    return out;
}

} // namespace numlab::teacher
