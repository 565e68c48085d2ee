#pragma once
// What the pages and exports show: the pupils of one class (or every pupil,
// or those in no class yet) in one period, with the spellings of each pupil
// folded into one name.
#include "Periods.h"
#include "PupilNames.h"
#include "Register.h"
#include "teacher/SessionRecord.h"

#include <QSet>

namespace numlab::teacher {

struct Scope {
    // -1: every pupil; -2: pupils in no class that has not ended; else the
    // index of a class of the register.
    int schoolClass = -1;
    DateSpan span;

    static constexpr int Everybody = -1;
    static constexpr int NoClass = -2;
    bool operator==(const Scope&) const = default;
};

// The pupils (ids of index) a scope's class takes.
QSet<int> pupilsOf(const PupilIndex& index, const Register& reg, int schoolClass);

// The records of data in the scope, in the log's order, their pupils being
// the folded pupils of index under the names they are shown by. Every
// pupil the class takes is there, even with no session in the period.
// Exercises and ranges keep their ids.
SessionData scopedData(const SessionData& data, const PupilIndex& index, const Register& reg, const Scope& scope);

} // namespace numlab::teacher
