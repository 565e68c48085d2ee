/*
 * Makes up a school's session log and results tables for tests. syntheticLogLines seeds one
 * generator, gives each pupil a skill, then, for each school day in turn, places every pupil once
 * at a random minute, sorts the day by time and builds each record with sessionLogRecord. Names
 * come from syntheticPupil, which pairs the two name tables. writeSyntheticLog writes the lines to
 * a file, and writeSyntheticTables writes three results files with fixed rows.
 */
#include "SyntheticLog.h"

#include "base/TextFile.h"
#include "results/ResultsTable.h"
#include "results/SessionLog.h"
#include "base/ExerciseCatalogue.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace numlab::test {

namespace {

// Twenty-five first names and twenty surnames, so syntheticPupil gives 500 different names.
const char* const FirstNames[] = {"Žofie", "Adam", "Běla", "Čeněk", "Dana", "Eliška", "František", "Hana", "Chrudoš",
                                  "Ivana", "Jiří", "Kateřina", "Lukáš", "Marie", "Ondřej", "Petra", "Radek", "Šárka",
                                  "Tomáš", "Uršula", "Václav", "Zdeněk", "Anežka", "Matěj", "Ťápa"};
const char* const Surnames[] = {"N.", "K.", "Č.", "Ř.", "Š.", "Ž.", "D.", "B.", "H.", "P.",
                                "Nováková", "Dvořák", "Černá", "Procházka", "Kučerová", "Veselý", "Horák",
                                "Němcová", "Marek", "Pospíšilová"};

// What the program's grading might give: the share right to a mark.
int markFor(int right, int total)
{
    const double share = double(right) / total;
    // Example: 8 right of 10 is 0.8, so the mark is 2; 2 of 10 is 0.2, so the mark is 5.
    return share >= 0.9 ? 1 : share >= 0.75 ? 2 : share >= 0.5 ? 3 : share >= 0.3 ? 4 : 5;
}

} // namespace

QString syntheticPupil(int i)
{
    constexpr int first = int(std::size(FirstNames));
    constexpr int last = int(std::size(Surnames));
    // The first name cycles fastest: pupil 0 is "Žofie N.", pupil 25 is "Žofie K.", and pupil 500
    // repeats pupil 0.
    return QString::fromUtf8(FirstNames[i % first]) + QLatin1Char(' ') + QString::fromUtf8(Surnames[(i / first) % last]);
}

QStringList syntheticLogLines(int pupils, int sessionsEach, unsigned seed)
{
    QRandomGenerator random(seed);
    QList<double> skill(pupils);
    // Each pupil's base chance of a right answer lies between 0.25 and 0.95.
    for (double& s : skill)
        s = 0.25 + 0.7 * random.generateDouble();
    QStringList lines;
    lines.reserve(qsizetype(pupils) * sessionsEach * 4);
    QDate day(2024, 9, 2);
    for (int s = 0; s < sessionsEach; ++s) {
        // Saturdays and Sundays (6 and 7) are skipped, so each session falls on a weekday.
        while (day.dayOfWeek() > 5)
            day = day.addDays(1);
        // Each pupil once a day, the day's sessions in time order.
        QList<std::pair<int, int>> sessions; // minute of the day, pupil
        for (int p = 0; p < pupils; ++p)
            sessions.append({8 * 60 + int(random.bounded(6 * 60)), p});
        std::sort(sessions.begin(), sessions.end());
        for (const auto& [minute, p] : sessions) {
            const QDateTime when(day, QTime(minute / 60, minute % 60));
            // Exercises 1 to 15; exercise 15 is the memory game, logged with attempts instead of a
            // mark.
            const int exercise = 1 + int(random.bounded(15));
            if (exercise == 15) {
                const int side = 3 + int(random.bounded(4));
                // Side 3 to 6; with side 4 the attempts run from 8 to 23.
                const int attempts = side * side / 2 + int(random.bounded(side * side));
                lines += sessionLogRecord(LogVariant::Attempts, syntheticPupil(p), exerciseTitle(15),
                                          pexesoBoardText(side), QString::number(attempts), QString(), QString(),
                                          when);
                continue;
            }
            const int range = 1 + int(random.bounded(6));
            const int total = 10 * (1 + int(random.bounded(5)));
            // Pupils get a little better over the year.
            const double chance = std::min(0.99, skill.at(p) + 0.15 * s / std::max(1, sessionsEach));
            int right = 0;
            for (int i = 0; i < total; ++i)
                right += random.generateDouble() < chance ? 1 : 0;
            lines += sessionLogRecord(LogVariant::Marked, syntheticPupil(p), exerciseTitle(exercise),
                                      rangeCaption(range), QString::number(right), QString::number(total - right),
                                      QString::number(markFor(right, total)), when);
        }
        // The next session starts on the day after, so no two sessions share a day.
        day = day.addDays(1);
    }
    return lines;
}

void writeSyntheticLog(const QString& path, int pupils, int sessionsEach, unsigned seed)
{
    writeTextLines(path, syntheticLogLines(pupils, sessionsEach, seed));
}

void writeSyntheticTables(const QString& folder)
{
    QList<TableRecord> table;
    for (int i = 0; i < 12; ++i)
        insertRecord(table, TableRecord{syntheticPupil(i * 7), QString::number(20 - i % 5), QString::number(i % 5),
                                        QString::number(1 + i % 5)});
    writeTableFile(folder + QStringLiteral("/P01do20.res"), table);
    // Only the first three rows, in the order insertRecord left them.
    writeTableFile(folder + QStringLiteral("/P02do100.res"), table.mid(0, 3));
    QList<PexesoTableRecord> game;
    for (int i = 0; i < 4; ++i)
        insertRecord(game, PexesoTableRecord{syntheticPupil(i * 3), pexesoBoardText(4), QString::number(10 + 3 * i)});
    writeTableFile(folder + QStringLiteral("/P15pres.res"), game);
}

} // namespace numlab::test
