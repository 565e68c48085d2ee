#pragma once
// A class set of worksheets: one sheet per variant (or per pupil), each
// generated through the exercise's own print function (the very records the
// pupils' program prints) from a random source that only its code decides.
//
//     QString error;
//     const std::optional<ClassSet> set = drawClassSet({3, 6, 50, 30, names}, error);
//     ... set->sheets[k].data, set->sheets[k].code.text() ...
//     const std::optional<ClassSet> again = classSetOf(*parseSheetCode("3-6-50-4F7KQ9", &error), names, error);
//
// Variants of one set never repeat one another: a variant that drew the
// same records as an earlier one draws again (from the next attempt's seed),
// which is why a single variant is made after the ones before it.
#include "SheetCode.h"
#include "printing/WorksheetData.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace numlab {
struct ExerciseInfo;
}

namespace numlab::sheets {

struct ClassSetRequest {
    int exercise = 0;
    int range = 0;
    int count = 0;
    int variants = 0;  // ignored when names are given: one variant per name
    QStringList names; // empty: sheets without names
};

struct Sheet {
    SheetCode code;     // with its variant
    QString pupilName;  // empty: the name line stays blank
    print::WorksheetData data;
};

struct ClassSet {
    SheetCode code; // the whole set (variant 0)
    std::vector<Sheet> sheets;
};

// The names of a list as typed or read from a file: one a line, trimmed,
// empty lines left out.
QStringList namesFrom(const QString& text);

// A Czech message when the exercise prints nothing, does not offer or print
// the range, or when count (1 to 50) or variants (1 to 40; the number of
// names when there are any) is out of bounds; empty when all is well.
QString requestError(const ClassSetRequest& request);

// Whether the data pack's folder is known: read from CD of the pupils' INI
// file (Zorbeta.ini) when not read yet, so the window and the commands both
// find the installed data files and print libraries. False with a Czech
// message when the INI file does not name it.
bool exerciseDataConfigured(QString& error);

// The digest of the data files the exercise's worksheet of the range reads
// (their names and bytes), under DataDir. nullopt with a Czech message when
// one cannot be read.
std::optional<QByteArray> dataDigest(const ExerciseInfo& info, int range, QString& error);

// A new set for the request, drawn with a fresh random set code. nullopt
// with a Czech message in `error` when the request is wrong or the data
// files cannot be read.
std::optional<ClassSet> drawClassSet(const ClassSetRequest& request, QString& error);

// The set of a code again (every variant, or the code's variant alone),
// names in variant order when given (as many as the set has variants).
// nullopt with a Czech message when the code names what cannot print, or
// when its check does not match the installed data files.
std::optional<ClassSet> classSetOf(const SheetCode& code, const QStringList& names, QString& error);

} // namespace numlab::sheets
