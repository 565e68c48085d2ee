#pragma once
// What every exercise screen shares, the paged ones (ExerciseScreen.h,
// exercises 01 to 14) and the memory game (exercise 15) alike:
//
// - the top row: title T and range subtitle TT (both open help), back IZpet,
//   table ITabulka, new set INove and, where the exercise has one, check
//   IKontr (the memory game has none: IKontr stays nullptr);
// - the continue button IPokracuj with its appearing animation;
// - help (TClick), back to the setup screen (IZpetClick), the results table
//   the exercise names (ITabulkaClick: Tabulka1Form, or Tabulka2Form for
//   the memory game);
// - the end of a session (finishSession): a row into that table, saved at
//   once, the session log record in the exercise's variant, the table shown;
// - the close guard: closeExercise() closes once; while a handler of the
//   screen waits (hold a Running for as long as it may wait) the screen is
//   only hidden and is freed when that handler returns, so nothing runs on
//   a freed screen. Which buttons stay usable during an exercise's own
//   waits is the exercise's rule.
//
// Creation (FormCreate, run by createExerciseScreen): the session settings
// are read, then printPath() in print mode for an exercise with a print
// library, else the common pictures are loaded (loadTopRow) and
// practicePath() runs; a range the exercise does not offer closes the screen.
#include "Exercise.h"
#include "controls/Pictures.h"
#include "controls/Screen.h"
#include "controls/AppearButton.h"
#include "results/SessionLog.h"

#include <QStringList>
#include <memory>

namespace numlab {

class TTabulkaForm;

// The results-table screen of an exercise: Tabulka2Form for the memory game,
// Tabulka1Form for the others (nullptr where it does not exist yet).
TTabulkaForm* resultsTableScreenFor(int exercise);

class ExerciseScreenBase : public Screen {
    Q_OBJECT
public:
    ~ExerciseScreenBase() override;

    // Screen creation: the print path in print mode (prints and closes), the
    // practice path otherwise. A picture or data file that cannot be read
    // throws FileError.
    void FormCreate();
    // Whether the screen has closed (itself, in print mode or when it ended).
    bool isClosing() const { return m_closing; }

    // Published controls. IKontr is nullptr on a screen without a check.
    TObrazek* T = nullptr;
    TObrazek* TT = nullptr;
    TTarvoImage2Btn* IZpet = nullptr;
    TTarvoImage2Btn* ITabulka = nullptr;
    TTarvoImage2Btn* INove = nullptr;
    TTarvoImage2Btn* IKontr = nullptr;
    TObrazek* IPokracuj = nullptr;

    // Handlers of the top row and the continue button.
    void IZpetClick();
    void ITabulkaClick();
    void TClick();
    virtual void INoveClick() = 0;
    virtual void IKontrClick() {}
    virtual void IPokracujClick() = 0;

    const ExerciseInfo& exerciseInfo() const { return m_info; }
    QString PupilName;
    QString ExerciseTitle;
    QString RangeTitle;
    // Frames of the continue button's appearing animation.
    int continueFrameCount() const { return m_continue.frameCount(); }
    // Pause after each frame of the continue animation.
    static constexpr int ContinueFrameMilliseconds = AppearButton::FrameMilliseconds;
    // The results-table screen of this exercise (resultsTableScreenFor).
    TTabulkaForm* resultsTable() const { return resultsTableScreenFor(m_info.number); }

    // The keyboard: the answer controls (answerOrder), then the top row in
    // reading order (check, new set, table, back), continue and the titles
    // (help). Esc is back; Ctrl+Enter (or Enter in the last box) is the
    // check, or continue once the page is marked.
    QList<QWidget*> keyboardOrder() const override;

protected:
    enum class CheckButton { Yes, No };
    ExerciseScreenBase(const QString& objectName, const ExerciseInfo& info, CheckButton checkButton,
                       QWidget* parent);

    // --- what a screen on this base supplies ----------------------------
    // Print mode: generate and print the worksheet. The screen closes
    // afterwards whatever happens. Not called for an exercise that prints
    // nothing.
    virtual void printPath() {}
    // Practice: everything after the common pictures (loadTopRow), with
    // RangeTitle set and the range offered. Call loadResultsTable() and
    // loadSubtitle() where the exercise's creation order has them.
    virtual void practicePath() = 0;

    // The answer controls of the page in the order Tab walks them.
    virtual QList<QWidget*> answerOrder() const { return {}; }

    // --- for the screens --------------------------------------------------
    int numberRange() const { return m_range; }
    // The settings of the session's range (offered: practicePath runs only then).
    const RangeSettings& rangeSettings() const { return *m_rangeSettings; }
    bool rangeIsOffered() const { return m_rangeSettings != nullptr; }
    // Points the exercise's results table at the range's file and loads it.
    void loadResultsTable();
    // The range's subtitle into TT.
    void loadSubtitle();
    // IKontr (where there is one), ITabulka and INove together.
    void setTopButtonsEnabled(bool enabled);
    // The continue button: plays its animation and enables it (waits, so
    // other handlers may run meanwhile; the screen may close then), or makes
    // it unavailable at once.
    void showContinue();
    void hideContinue();

    // A finished session. tableFields follow the pupil name in the results
    // table (right, wrong, mark; the memory game: board, attempts);
    // logFields follow the pupil name and ExerciseTitle in the session log
    // (RangeTitle, right, wrong, mark; the memory game: board, attempts and
    // two empty texts).
    struct FinishedSession {
        QStringList tableFields;
        LogVariant logVariant = LogVariant::Marked;
        QStringList logFields;
        // Wait after the table is shown, before the screen closes (the
        // memory game: 500 ms).
        int pauseMilliseconds = 0;
    };
    // Ends the session: the session log record, then the row into the
    // results table as it is on disk, both written at once
    // (recordFinishedSession), the arrow cursor, the table shown on top and
    // painted, the pause, the screen closed. Throws FileWriteError naming
    // the file(s) that could not be written.
    void finishSession(const FinishedSession& finished);

    // Closes the screen once; it is freed (deferred) as soon as no handler
    // of it is running.
    void closeExercise();

    // Marks a handler that may wait (and so let other handlers run, back
    // among them) while it is on the stack: the screen is freed only after
    // the last one has returned. Check isClosing() after every wait.
    class Running {
    public:
        explicit Running(ExerciseScreenBase* screen);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        ExerciseScreenBase* m_screen;
    };

private:
    void loadTopRow();
    void connectHover(PictureControl* control, bool help);

    const ExerciseInfo& m_info;
    int m_range = 0;
    const RangeSettings* m_rangeSettings = nullptr;
    AppearButton m_continue{nullptr};
    // Set once the screen leaves; nothing is done on it any more.
    bool m_closing = false;
    int m_running = 0;
    bool m_freeWhenIdle = false;
};

// The factory's creator of an exercise screen: constructs the screen and
// runs its creation. A creation that fails frees the screen and lets the
// error go on to the program-wide handler. Returns nullptr when the screen
// closed itself during its creation (print mode).
template <typename ScreenClass>
Screen* createExerciseScreen()
{
    std::unique_ptr<ScreenClass> screen(new ScreenClass());
    screen->FormCreate();
    // A screen that closed itself (print mode) is on its way out.
    ScreenClass* created = screen.release();
    return created->isClosing() ? nullptr : created;
}

} // namespace numlab
