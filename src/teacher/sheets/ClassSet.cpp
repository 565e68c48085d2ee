/*
 * Builds class sets of worksheets and checks the requests for them. drawClassSet and classSetOf
 * both validate the request with requestError and then digest the exercise's data files. A new set
 * gets a random set part and a check derived from that digest, while an existing code must match
 * the check recomputed from the installed files. generate then makes the sheets variant by variant
 * through makeSheets, drawing again on duplicates, and pairs the sheets with pupil names in
 * variant order. Failures come back as nullopt with a Czech message in error.
 */
#include "ClassSet.h"

#include "exercises/Exercises.h"
#include "exercises/framework/PrintProblems.h"
#include "exercises/framework/Random.h"
#include "base/ExerciseCatalogue.h"
#include "base/Errors.h"
#include "common/Shared.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>

namespace numlab::sheets {

namespace {

// Enough attempts for a variant to differ from the earlier ones wherever the
// exercise has that many different sheets at all; where it has not (one
// problem of a small range), the last attempt stands.
constexpr int MaxAttempts = 64;

const ExerciseInfo* printingExercise(int exercise)
{
    // Null unless printOffered accepts the exercise; the callers below dereference exerciseInfo
    // only after requestError has passed this test.
    return printOffered(exercise) ? exerciseInfo(exercise) : nullptr;
}

// Makes variants 1 to `last` of the set (each different from those before
// it) and keeps those `keep` accepts.
template <typename Keep>
std::vector<Sheet> makeSheets(const ExerciseInfo& info, const SheetCode& code, int last, Keep keep)
{
    std::vector<print::WorksheetData> made;
    std::vector<Sheet> sheets;
    // Variants are made from 1 upward even when only one is kept, because whether a variant draws
    // again depends on every sheet made before it.
    for (int variant = 1; variant <= last; ++variant) {
        print::WorksheetData data;
        for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
            // The seed depends only on the set, variant and attempt, so repeating a code repeats
            // each attempt and lands on the same sheet.
            EngineRandomSource random(variantSeed(code.set, variant, attempt));
            data = worksheetFor(info, code.range, code.count, random);
            if (std::find(made.begin(), made.end(), data) == made.end())
                break;
        }
        // Recorded even when it is not kept, so that later variants are compared against it.
        made.push_back(data);
        if (keep(variant))
            sheets.push_back(Sheet{code.withVariant(variant), QString(), data});
    }
    return sheets;
}

std::optional<ClassSet> generate(const ExerciseInfo& info, const SheetCode& code, const QStringList& names,
                                 QString& error)
{
    try {
        ClassSet set;
        set.code = code.withVariant(0);
        // A code with a variant makes variants 1 to that one and keeps only that one; a code with
        // variant 0 makes and keeps all of code.variants().
        const int last = code.variant > 0 ? code.variant : code.variants();
        set.sheets = makeSheets(info, code, last, [&](int v) { return code.variant == 0 || v == code.variant; });
        for (Sheet& sheet : set.sheets) {
            // Variants count from 1. A variant beyond the last name, or any variant when there are
            // no names, keeps a blank name line.
            if (sheet.code.variant <= names.size())
                sheet.pupilName = names.at(sheet.code.variant - 1);
        }
        return set;
    } catch (const FileError& e) {
        error = QStringLiteral("Datové soubory cvičení nelze načíst: %1").arg(QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

} // namespace

QStringList namesFrom(const QString& text)
{
    QStringList names;
    // Trimming also removes a trailing carriage return, so a list with Windows line endings gives
    // the same names.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QString requestError(const ClassSetRequest& request)
{
    if (!printingExercise(request.exercise))
        return QStringLiteral("Cvičení %1 nemá pracovní listy. Pracovní listy mají cvičení 1 až 14.")
            .arg(request.exercise);
    // On a bad range, the message lists every range that is both offered and printable, each as
    // its number and caption.
    if (request.range < 1 || request.range > RangeCount || !rangeOffered(request.exercise, request.range)
        || !print::printEntryPointFor(request.exercise, request.range)) {
        QStringList offered;
        for (int range = 1; range <= RangeCount; ++range) {
            if (rangeOffered(request.exercise, range) && print::printEntryPointFor(request.exercise, range))
                offered << QStringLiteral("%1 (%2)").arg(range).arg(rangeCaption(range));
        }
        return QStringLiteral("Cvičení %1 nemá obor %2. Nabízí obory: %3.")
            .arg(request.exercise)
            .arg(request.range)
            .arg(offered.join(QStringLiteral(", ")));
    }
    if (request.count < MinProblems || request.count > MaxProblems)
        return QStringLiteral("Počet příkladů %1 nejde: pracovní list má 1 až 50 příkladů.").arg(request.count);
    // Names are counted first; when names are given, the variants field is not checked, because
    // the number of names replaces it.
    if (request.names.size() > MaxVariants)
        return QStringLiteral("Jmen je %1; v jedné sadě může být nejvýš 40 listů.").arg(request.names.size());
    if (request.names.isEmpty() && (request.variants < MinVariants || request.variants > MaxVariants))
        return QStringLiteral("Počet variant %1 nejde: sada má 1 až 40 variant.").arg(request.variants);
    return {};
}

std::optional<QByteArray> dataDigest(const ExerciseInfo& info, int range, QString& error)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& relative : worksheetDataFiles(info, range)) {
        QFile file(dataPath(relative));
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("Datový soubor %1 nelze přečíst.").arg(file.fileName());
            return std::nullopt;
        }
        const QByteArray bytes = file.readAll();
        // Each file adds its lower-cased relative name, its byte count followed by '|', and its
        // bytes. The count keeps the file boundaries apart, so moving bytes from one file into the
        // next changes the digest.
        hash.addData(relative.toLower().toUtf8());
        hash.addData(QByteArray::number(bytes.size()) + '|');
        hash.addData(bytes);
    }
    return hash.result();
}

std::optional<ClassSet> drawClassSet(const ClassSetRequest& request, QString& error)
{
    error = requestError(request);
    if (!error.isEmpty())
        return std::nullopt;
    const ExerciseInfo& info = *exerciseInfo(request.exercise);
    const std::optional<QByteArray> digest = dataDigest(info, request.range, error);
    if (!digest)
        return std::nullopt;
    SheetCode code;
    code.exercise = request.exercise;
    code.range = request.range;
    code.count = request.count;
    const int variants = request.names.isEmpty() ? request.variants : int(request.names.size());
    // The set part is made from the variant count and a value from the system random generator.
    code.set = newSet(variants, QRandomGenerator::system()->generate());
    // The check binds the code to the exercise, range, count, set and the current data digest, all
    // of which classSetOf recomputes.
    code.check = checkFor(code.exercise, code.range, code.count, code.set, *digest);
    return generate(info, code, request.names, error);
}

std::optional<ClassSet> classSetOf(const SheetCode& code, const QStringList& names, QString& error)
{
    // Builds a request without names so that requestError bounds-checks the code's own variant
    // count.
    ClassSetRequest request{code.exercise, code.range, code.count, code.variants(), {}};
    error = requestError(request);
    if (!error.isEmpty())
        return std::nullopt;
    // Names, when given, must match the variant count exactly, whereas in drawClassSet the names
    // decide the count.
    if (!names.isEmpty() && names.size() != code.variants()) {
        error = QStringLiteral("Sada %1 má %2 variant, ale jmen je %3.")
                    .arg(code.setText())
                    .arg(code.variants())
                    .arg(names.size());
        return std::nullopt;
    }
    const ExerciseInfo& info = *exerciseInfo(code.exercise);
    const std::optional<QByteArray> digest = dataDigest(info, code.range, error);
    if (!digest)
        return std::nullopt;
    if (checkFor(code.exercise, code.range, code.count, code.set, *digest) != code.check) {
        error = QStringLiteral("Kód %1 nepatří k nainstalovaným datům cvičení: listy byly vytvořeny s jinou verzí "
                               "dat (nebo je v kódu překlep). Stejné listy teď vytisknout nelze; vytvořte novou sadu.")
                    .arg(code.text());
        return std::nullopt;
    }
    return generate(info, code, names, error);
}

} // namespace numlab::sheets
