#pragma once
// The paged exercise screen every exercise but the memory game is built on
// (TMainForm01 .. TMainForm14), on ExerciseScreenBase (top row, continue,
// help, back, table, session end, close guard).
//
// It owns the paper sheets Priklad1 and Priklad2, the sliding scratch pads
// Stitek and PStitek, the session's pages and counters, the controls of the
// problems of a page, and the two ways of creation:
//
// - print mode: generate the whole worksheet, hand it to the print library,
//   close (never shown);
// - practice: load the pictures, lay out one page, let the results table
//   load its file, load the range's data file, generate and show a page.
//
// A page is in one of two states: Answering (answer controls, check, new
// set and table available) or Marked (a right/wrong mark beside every
// problem; continue and back; the answer controls too where the exercise
// keeps them usable). Continue leads to the next page or ends the session.
//
// An exercise derives from ExerciseScreen and supplies only what differs:
//
//     class TMainFormNN : public ExerciseScreen {
//     public:
//         TMainFormNN() : ExerciseScreen("MainFormNN", info(), dataLayout()) {}
//     protected:
//         void VygenerujSestavu() override;      // its controls: addMark, addLabel,
//                                                // addAnswerBox, addSign, addBar, addPicture
//         void generatePage(int count) override; // the range's generator; sets the label texts
//         void placeAnswers() override;          // optional: answer controls onto their slots
//         bool isProblemRight(int k) override;   // its checking rule (or judgeProblem)
//         Papers papersFor(int shownCount) const override; // optional
//     };
//
// and registers `createExerciseScreen<TMainFormNN>` with the exercise factory
// (exercises/Exercises.cpp). The screen is freed (deferred) when it closes.
//
// What an exercise can choose, each with a default that is exercise 01's:
// - papers and pads: RangeSettings::papers (none, one or two sheets, with
//   their places, pictures and whether they show from the start) and
//   RangeSettings::pads (none, left only, both); papersFor() says which
//   sheets a page shows (default: every sheet of the range);
// - the answer box colour: ExerciseInfo::answerColour;
// - labels: addLabel with a LabelStyle (colour, size, weight, alignment,
//   super/subscripts), of fixed size, the face shrinking only to fit;
// - controls on another parent (a panel, a board): the parent argument of
//   the add... helpers;
// - the verdicts: isProblemRight(k), or judgeProblem(k) for a problem with
//   several marks (one verdict per mark; the problem counts once);
// - answers usable after the check: answersStayUsableAfterCheck();
// - clearing: clearProblem(k) resets one problem of the page before a new
//   set or page (default: its marks and answer controls emptied); the
//   framework itself only hides the problems past a shorter page and never
//   shows a control again. clearsAtCreation() says whether the first set
//   is cleared too (default yes; exercise 08 no, to keep slkoliko.Bmp).
// The first visible, enabled answer box of the page gets the keyboard focus
// whenever a page is shown; sign cards are reached by Tab and the arrows.
#include "Exercise.h"
#include "ExerciseControls.h"
#include "ExerciseScreenBase.h"
#include "PageSession.h"
#include "ProblemData.h"
#include "printing/PrintLibrary.h"

#include <QRect>
#include <array>
#include <optional>
#include <vector>

namespace numlab {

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

// The controls of one problem of a page (problem k is entry k - 1), in the
// order the exercise added them.
struct ProblemControls {
    TMujImage* mark = nullptr;        // the first mark
    std::vector<TMujImage*> marks;    // every mark (three per pyramid)
    std::vector<TMujLabel*> labels;   // numbers first, then operator signs
    std::vector<TMujEdit*> answers;   // the answer box(es)
    std::vector<TMujZnamImage*> signs; // the sign card(s)
    std::vector<AnswerControl*> answerControls; // boxes and cards, as added
    std::vector<QWidget*> extras;     // fraction bars, pictures and the like
};

// The verdict on one problem: whether it counts as right, and per mark
// (in the order of ProblemControls::marks) whether it shows ok.bmp; marks
// past the list show `right`.
struct ProblemVerdict {
    bool right = false;
    std::vector<bool> marks;
    ProblemVerdict(bool right = false, std::vector<bool> marks = {}) : right(right), marks(std::move(marks)) {}
};

class ExerciseScreen : public ExerciseScreenBase {
    Q_OBJECT
public:
    ~ExerciseScreen() override;

    // Published controls (besides the top row of ExerciseScreenBase).
    PictureControl* Priklad1 = nullptr;
    PictureControl* Priklad2 = nullptr;
    ScratchPad* Stitek = nullptr;
    ScratchPad* PStitek = nullptr;

    // Handlers.
    void INoveClick() override;
    void IKontrClick() override;
    void IPokracujClick() override;
    void Stitek2Click();
    void PStitek2Click();

    // State.
    int RemainingCount() const { return m_session ? m_session->RemainingCount() : 0; }
    int ShownCount() const { return m_session ? m_session->ShownCount() : 0; }
    int RightCount() const { return m_session ? m_session->RightCount() : 0; }
    int WrongCount() const { return m_session ? m_session->WrongCount() : 0; }
    PageState state() const { return m_session ? m_session->state() : PageState::Answering; }
    bool LeftPadOpen = false;
    bool RightPadOpen = false;
    // The controls of problem k (1 to the number laid out).
    const ProblemControls& problemControls(int k) const { return m_controls.at(size_t(k - 1)); }
    int laidOutCount() const { return int(m_controls.size()); }
    // Problem k of the page as a pupil would say it (ProblemSentence.h), with
    // the answers given so far; empty for a problem not on the page.
    QString problemSentence(int k) const;
    // The problem of the page whose control (answer, card, label) this is; 0
    // for none.
    int problemOf(const QWidget* control) const;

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
    // Moves the answer controls of problems 1 to ShownCount onto their slots.
    virtual void placeAnswers() {}
    // The checking rule for problem k of the page.
    virtual bool isProblemRight(int k) = 0;
    // The verdict on problem k with one entry per mark (default: every mark
    // shows isProblemRight). A problem with several marks overrides this.
    virtual ProblemVerdict judgeProblem(int k) { return ProblemVerdict(isProblemRight(k)); }
    // Which paper sheets a page of that many problems shows (default: every
    // sheet of the range).
    virtual Papers papersFor(int shownCount) const;
    // Whether the answer controls stay usable once the page is marked (the
    // page is still judged once).
    virtual bool answersStayUsableAfterCheck() const { return false; }
    // Resets problem k (on the page) before a new set or page: by default
    // removes its marks' pictures and clears its answer controls. An
    // exercise resets exactly what its clearing resets, and shows again only
    // what that shows.
    virtual void clearProblem(int k);
    // Whether the first set of the session is cleared too (clearProblem
    // for the problems of the first page at creation).
    virtual bool clearsAtCreation() const { return true; }
    // Print path: the exercise's worksheet of problemCount problems of the
    // range (worksheetFor with the program's random source, so exactly what
    // the exercise's print function gives) handed to the print library with
    // PupilName and RangeTitle.
    virtual PrintResult VytiskniSestavu(const char* entryPoint, int problemCount);
    // Checks the range's data file, just loaded, before anything is drawn
    // from it (TemplateTable::checkNumberTemplates); throws FileError. The
    // default checks nothing.
    virtual void checkRangeData(const TemplateTable& table) const { (void)table; }

    // --- for the exercises ----------------------------------------------
    const TemplateTable& templates() const { return m_templates; }
    // The controls of problem k; created on first use.
    ProblemControls& controlsOf(int k);
    // Each helper creates the control on `parent` (the screen when nullptr)
    // at rect, in that parent's coordinates, and files it under problem k.
    // A mark: 32 x 32, empty; call setTransparent(true) on it for a
    // colour-keyed one. Several marks per problem are allowed.
    TMujImage* addMark(int k, const QRect& rect, QWidget* parent = nullptr);
    TMujLabel* addLabel(int k, const QRect& rect, const QString& text = QString(),
                        Qt::Alignment alignment = Qt::AlignCenter);
    TMujLabel* addLabel(int k, const QRect& rect, const QString& text, const LabelStyle& style,
                        QWidget* parent = nullptr);
    // An answer box in the exercise's colour.
    TMujEdit* addAnswerBox(int k, const QRect& rect, QWidget* parent = nullptr);
    // A sign card (24 x 32 at rect's top-left), tag k, no sign, no picture.
    TMujZnamImage* addSign(int k, const QRect& rect, QWidget* parent = nullptr);
    // A thin black bar (a fraction bar).
    QWidget* addBar(int k, const QRect& rect, QWidget* parent = nullptr);
    // A picture of the problem that is no mark (a number line, a tile).
    TMujImage* addPicture(int k, const QRect& rect, QWidget* parent = nullptr);
    // Clears (SmazaniFormulare) and shows (ZobrazSestavu) the page, as a new
    // set does; for exercises whose own handlers need them.
    void SmazaniFormulare();
    void ZobrazSestavu();

    void printPath() override;
    void practicePath() override;
    QList<QWidget*> answerOrder() const override;
    // F5 reads the problem in focus (or the page's first), and its mark once
    // the page is checked; with the speech option on, a problem is read as
    // the focus comes to it.
    bool speakByKey() override;
    void controlFocused(QWidget* control) override;
    // The scratch pads' tabs and boxes come last.
    QList<QWidget*> keyboardOrder() const override;
    void showEvent(QShowEvent* event) override;

private:
    void setAnswersEnabled(bool enabled);
    // Names the page's answer controls for the screen reader by their
    // problems.
    void nameAnswers();
    // The problem's sentence and, on a checked page, its mark.
    QString spokenProblem(int k) const;
    int m_lastSpoken = 0;
    void focusFirstAnswer();
    // SmazaniFormulare; resetProblems false leaves the page's problems as
    // they are (the first set of an exercise that is not cleared then).
    void clearPage(bool resetProblems);
    void slidePad(ScratchPad* pad, bool& open);
    bool hasPaper(int index) const;

    TemplateTable m_templates;
    std::optional<PageSession> m_session;
    std::vector<ProblemControls> m_controls;
};

} // namespace numlab
