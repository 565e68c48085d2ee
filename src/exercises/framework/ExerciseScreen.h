#pragma once
// The exercise screen every exercise is built on (TMainForm01 .. TMainForm14).
//
// The screen owns what all exercise screens share: the top row (title T and
// range subtitle TT, both opening help; IKontr, INove, ITabulka, IZpet), the
// continue button IPokracuj with its appearing animation, the two paper
// sheets Priklad1 and Priklad2, the two sliding scratch pads Stitek and
// PStitek, the session's pages and counters, and the two ways of creation:
//
// - print mode: generate the whole worksheet, hand it to the print library,
//   close (never shown);
// - practice: load the pictures, lay out one page, let the results table
//   load its file, load the range's data file, generate and show a page.
//
// A page is in one of two states: Answering (answer boxes, check, new set
// and table available) or Marked (a right/wrong mark beside every problem,
// only continue and back). Continue leads to the next page or ends the
// session: a row in the results table (saved at once), a record in the
// session log, the table shown, this screen closed.
//
// An exercise derives from ExerciseScreen and supplies only what differs:
//
//     class TMainFormNN : public ExerciseScreen {
//         void VygenerujSestavu() override;       // its controls, addMark/addLabel/addAnswerBox/addBar
//         void generatePage(int count) override;  // the range's generator; sets the label texts
//         void placeAnswers() override;           // answer boxes onto the missing slots
//         bool isProblemRight(int k) override;    // its checking rule
//         Papers papersFor(int shownCount) const override;
//         bool hasScratchPads() const override;   // the pads, where the range has them
//         PrintResult VytiskniSestavu(const char* entryPoint, int count) override;
//     };
//
// and registers `createExerciseScreen<TMainFormNN>` with the exercise factory
// (exercises/Exercises.cpp). The screen is freed (deferred) when it closes.
#include "Exercise.h"
#include "PageSession.h"
#include "ProblemData.h"
#include "controls/GRAlignEdit.h"
#include "controls/Pictures.h"
#include "controls/Screen.h"
#include "menus/AppearButton.h"
#include "printing/PrintLibrary.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace numlab {

// The controls an exercise creates at run time. They add nothing to the
// controls they derive from; the names say what they are for.
class TMujEdit : public TGRAlignEdit {
    Q_OBJECT
public:
    // An answer box: no border, numbers only (negatives and the decimal
    // comma allowed), centred text on the given light background.
    TMujEdit(QWidget* parent, const QString& objectName, const QColor& background);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A number wider than the box (1098,9 in a 50-pixel box) is shown in a
    // smaller face, so the pupil always sees all of it.
    void fitFont();
};

class TMujLabel : public QLabel {
    Q_OBJECT
public:
    // Transparent, the screen's font, black text.
    TMujLabel(QWidget* parent, const QString& objectName, Qt::Alignment alignment);

    // Sets the text in the screen's face, smaller where it would not fit.
    void setText(const QString& text);
};

// The screen's face at 16 pixels, or the largest smaller size (down to 10)
// at which text fits into width pixels.
QFont fittingScreenFont(const QString& text, int width);

class TMujImage : public PictureControl {
    Q_OBJECT
public:
    using PictureControl::PictureControl;
};

// A scratch pad that slides in from the screen's edge: a paper picture and a
// tab picture, six boxes in two rows with three fraction bars between them
// and two "=" signs. What is written on it is the pupil's own business: the
// program never reads or clears it.
class ScratchPad : public QWidget {
    Q_OBJECT
public:
    enum class Side { Left, Right };
    static constexpr int Width = 338;
    static constexpr int Height = 120;
    static constexpr int PaperWidth = 324;
    static constexpr int TabWidth = 14;
    static constexpr int Top = 175;

    ScratchPad(QWidget* screen, Side side);

    Side side() const { return m_side; }
    // Left edge when slid out of view (only the tab shows) and when in view.
    int closedLeft() const { return m_side == Side::Left ? -PaperWidth : 640 - TabWidth; }
    int openLeft() const { return m_side == Side::Left ? 0 : 640 - Width; }

    PictureControl* paper = nullptr; // Stitek1 / PStitek1
    PictureControl* tab = nullptr;   // Stitek2 / PStitek2
    std::array<TGRAlignEdit*, 6> boxes{};

private:
    Side m_side;
};

// The left edges a scratch pad takes in one slide, in order: from `from` in
// steps of 6 towards `to`, until an edge reaches `stopAt` (or passes it),
// then `to` itself.
std::vector<int> padSlidePositions(int from, int to, int stopAt);

// The controls of one problem of a page (problem k is entry k - 1).
struct ProblemControls {
    TMujImage* mark = nullptr;
    std::vector<TMujLabel*> labels;   // numbers first, then operator signs
    std::vector<TMujEdit*> answers;   // the answer box(es)
    std::vector<QWidget*> extras;     // fraction bars and the like
};

class ExerciseScreen : public Screen {
    Q_OBJECT
public:
    ~ExerciseScreen() override;

    // Screen creation: the print path in print mode (prints and closes), the
    // practice path otherwise. A picture or data file that cannot be read
    // throws FileError.
    void FormCreate();
    // Whether the screen has closed (itself, in print mode or when it ended).
    bool isClosing() const { return m_closing; }

    // Published controls.
    TObrazek* T = nullptr;
    TObrazek* TT = nullptr;
    TTarvoImage2Btn* IZpet = nullptr;
    TTarvoImage2Btn* ITabulka = nullptr;
    TTarvoImage2Btn* INove = nullptr;
    TTarvoImage2Btn* IKontr = nullptr;
    TObrazek* IPokracuj = nullptr;
    PictureControl* Priklad1 = nullptr;
    PictureControl* Priklad2 = nullptr;
    ScratchPad* Stitek = nullptr;
    ScratchPad* PStitek = nullptr;

    // Handlers.
    void IZpetClick();
    void ITabulkaClick();
    void INoveClick();
    void IKontrClick();
    void IPokracujClick();
    void TClick();
    void Stitek2Click();
    void PStitek2Click();

    // State.
    const ExerciseInfo& exerciseInfo() const { return m_info; }
    QString PupilName;
    QString ExerciseTitle;
    QString RangeTitle;
    int RemainingCount() const { return m_session ? m_session->RemainingCount() : 0; }
    int ShownCount() const { return m_session ? m_session->ShownCount() : 0; }
    int RightCount() const { return m_session ? m_session->RightCount() : 0; }
    int WrongCount() const { return m_session ? m_session->WrongCount() : 0; }
    PageState state() const { return m_session ? m_session->state() : PageState::Answering; }
    bool LeftPadOpen = false;
    bool RightPadOpen = false;
    // Frames of the continue button's appearing animation.
    int continueFrameCount() const { return m_continue.frameCount(); }
    // The controls of problem k (1 to the number laid out).
    const ProblemControls& problemControls(int k) const { return m_controls.at(size_t(k - 1)); }
    int laidOutCount() const { return int(m_controls.size()); }

    // The light background of the answer boxes (exercises 01 to 05).
    static QColor answerBackground() { return QColor(255, 236, 182); }
    // Pause after each frame of the continue animation.
    static constexpr int ContinueFrameMilliseconds = AppearButton::FrameMilliseconds;

protected:
    ExerciseScreen(const QString& objectName, const ExerciseInfo& info, const DataFileLayout& dataLayout,
                   QWidget* parent = nullptr);

    // --- what an exercise supplies -------------------------------------
    // Layout: creates the controls of problems 1 to ShownCount (or the
    // exercise's fixed count) with the add... helpers. Run once.
    virtual void VygenerujSestavu() = 0;
    // Runs the range's generator for problems 1 to count and sets the label
    // texts of the page.
    virtual void generatePage(int count) = 0;
    // Moves the answer boxes of problems 1 to ShownCount onto their slots.
    virtual void placeAnswers() {}
    // The checking rule for problem k of the page.
    virtual bool isProblemRight(int k) = 0;
    // Which paper sheets a page of that many problems shows.
    virtual Papers papersFor(int shownCount) const = 0;
    // Whether the current range shows the scratch pads.
    virtual bool hasScratchPads() const { return false; }
    // Print path: generates problemCount problems of the range (its data
    // file is loaded already) and hands them to the print library through
    // printWorksheet with PupilName and RangeTitle.
    virtual PrintResult VytiskniSestavu(const char* entryPoint, int problemCount) = 0;

    // --- for the exercises ----------------------------------------------
    int numberRange() const { return m_range; }
    const RangeSettings& rangeSettings() const { return *m_rangeSettings; }
    const TemplateTable& templates() const { return m_templates; }
    // The controls of problem k; created on first use.
    ProblemControls& controlsOf(int k);
    TMujImage* addMark(int k, const QRect& rect);
    TMujLabel* addLabel(int k, const QRect& rect, const QString& text = QString(),
                        Qt::Alignment alignment = Qt::AlignCenter);
    TMujEdit* addAnswerBox(int k, const QRect& rect);
    QWidget* addBar(int k, const QRect& rect);
    // Closes the screen once; it is freed (deferred) as soon as no handler
    // of it is running.
    void closeExercise();

private:
    void printPath();
    void practicePath();
    void SmazaniFormulare();
    void ZobrazSestavu();
    void setAnswersEnabled(bool enabled);
    void setTopButtonsEnabled(bool enabled);
    void endSession();
    void slidePad(ScratchPad* pad, bool& open);
    void connectHover(PictureControl* control, bool help);

    // Marks a handler that may wait (and so let other handlers run) while it
    // is on the stack.
    class Running {
    public:
        explicit Running(ExerciseScreen* screen);
        ~Running();

    private:
        ExerciseScreen* m_screen;
    };

    const ExerciseInfo& m_info;
    TemplateTable m_templates;
    int m_range = 0;
    const RangeSettings* m_rangeSettings = nullptr;
    std::optional<PageSession> m_session;
    AppearButton m_continue{nullptr};
    std::vector<ProblemControls> m_controls;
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
    Screen* created = screen.release();
    return static_cast<ExerciseScreen*>(created)->isClosing() ? nullptr : created;
}

} // namespace numlab
