#pragma once
// The settings of one practice session. The main menu sets the exercise, the
// setup screen the range, count, pupil name and print mode; the exercise
// screens read them all while they are created.
#include <QString>

namespace numlab {

struct SessionSettings {
    // 1 to 15, set by an exercise click on the main menu; kept until the next.
    int ExerciseNumber = 0;
    // DataDir + "\Bitmap\Setup\t_NN.bmp" of that exercise.
    QString TitleBitmapPath;
    // 0 = not chosen, else a range code 1 to 6 (ExerciseCatalog.h).
    int NumberRange = 0;
    // 0 = not chosen; 10 to 50 problems, or the board side 3 to 6 of the
    // memory game.
    int ProblemCount = 0;
    // The text of the setup screen's name box (at most 35 characters, all of
    // them representable in code page 1250, no "|" and no line breaks).
    QString PupilName;
    // True only while an exercise screen is created to print a worksheet.
    bool PrintMode = false;

    // Conveniences over the catalog for the chosen exercise and range.
    QString exerciseTitle() const;
    QString rangeCaption() const;
    QString rangeWord() const;
};

// The settings of the running session (one per program).
SessionSettings& session();

} // namespace numlab
