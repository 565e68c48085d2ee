#pragma once
// The school of the installed-program test: what the test writes into the
// installed results folder and what the driver inside the installed
// numlab-ucitel expects to see on its pages. Plain constants, so the driver
// knows nothing of the program but its control names.
#include <QString>
#include <QStringList>

namespace numlab::test::installed {

// The marks of each pupil's sessions of exercise 01, range "do 20", one
// session a day from the 2nd of September 2024.
struct PupilSessions {
    const char* name;
    QList<int> marks;
};

inline const QList<PupilSessions>& pupilSessions()
{
    static const QList<PupilSessions> pupils{
        {"Eva Malá", {1, 2, 1}},
        {"Žofie Dvořáková", {2, 3, 1, 2}},
        {"Zdeněk Černý", {3, 4, 5, 5}},
    };
    return pupils;
}

// Eva also plays one memory game.
inline constexpr int MemoryGames = 1;
inline constexpr int MarkedSessions = 11;
inline constexpr int AllSessions = MarkedSessions + MemoryGames;

// What a teacher types into the pupil filter, and the pupil it finds.
inline const QString FilterTyped = QStringLiteral("zofie");
inline const QString FilteredPupil = QStringLiteral("Žofie Dvořáková");
inline constexpr int FilteredSessions = 4;

// Zdeněk's last three marks are 4 or 5: the pupil who needs help.
inline const QString PupilNeedingHelp = QStringLiteral("Zdeněk Černý");

// Rows of the results table of exercise 01, range "do 20".
inline constexpr int TableRows = 2;

// The class set made on the page "Pracovní listy": exercise 1, its first
// range, this many problems, one sheet for each pupil of the log.
inline constexpr int SheetProblems = 12;

// Files the driver leaves in the folder of NUMLAB_DRIVER_OUTPUT.
inline const QString SetPdf = QStringLiteral("trida.pdf");
inline const QString AgainPdf = QStringLiteral("znovu.pdf");
inline const QString SetCodeFile = QStringLiteral("kod.txt");

} // namespace numlab::test::installed
