#pragma once
// The common state of an exercise screen, without widgets: the session's
// counters, its pages and the two states of a page.
//
//   Answering --check--> Marked --continue--> Answering (next page)
//                                          \-> Finished (session over)
//   Answering --new set--> Answering (new problems, nothing counted)
//   back leaves from any state and records nothing.
//
// A page shows ShownCount problems (RemainingCount capped at the page size).
// A check judges each shown problem once. Continue subtracts the page size
// from RemainingCount; when that leaves endAtMost or fewer, the session ends
// and its outcome (right and wrong counts, the mark over ProblemCount) goes
// to the results table and the session log.
#include <QString>
#include <vector>

namespace numlab {

struct PageRules {
    // Problems on a full page (exercise 01: 20, in the fraction range 10).
    int pageSize = 20;
    // The session ends when this many or fewer problems remain after a page
    // (exercise 01: 9; exercises with smaller pages less).
    int endAtMost = 9;
};

enum class PageState { Answering, Marked, Finished };

// What the session writes at its end, as the texts the results table and the
// session log take.
struct SessionOutcome {
    int rightCount = 0;
    int wrongCount = 0;
    QString rightText;
    QString wrongText;
    QString markText; // MarkForResult(RightCount, ProblemCount)
};

class PageSession {
public:
    // A session of problemCount problems (the setup screen's ProblemCount).
    PageSession(int problemCount, PageRules rules);

    int ProblemCount() const { return m_problemCount; }
    const PageRules& rules() const { return m_rules; }
    // Problems of the session not yet done, the current page included.
    int RemainingCount() const { return m_remaining; }
    // Problems on the current page.
    int ShownCount() const { return m_shown; }
    int RightCount() const { return m_right; }
    int WrongCount() const { return m_wrong; }
    // Pages begun so far, the current one included (1 on the first page).
    int PageNumber() const { return m_page; }
    PageState state() const { return m_state; }

    // Which controls the state allows: answer boxes, IKontr, INove and
    // ITabulka while answering; IPokracuj once marked (the screen enables it
    // after its animation).
    bool answersEnabled() const { return m_state == PageState::Answering; }
    bool checkEnabled() const { return m_state == PageState::Answering; }
    bool newSetEnabled() const { return m_state == PageState::Answering; }
    bool tableEnabled() const { return m_state == PageState::Answering; }
    bool continueEnabled() const { return m_state == PageState::Marked; }

    // Records the verdicts of a check: one per shown problem, true for right.
    // Only while answering; returns false (and counts nothing) otherwise. A
    // list of another length than ShownCount counts the first ShownCount
    // entries, missing ones as wrong.
    bool recordCheck(const std::vector<bool>& verdicts);

    enum class Step { Ignored, NextPage, SessionEnded };
    // Continue: only once marked. NextPage: the next page is answered with
    // the new ShownCount (generate it and clear the marks). SessionEnded:
    // the session is over; write outcome().
    Step continueToNextPage();

    // The outcome for the results table and the session log. The mark comes
    // from the grading table, over ProblemCount, not over the answers judged.
    SessionOutcome outcome() const;

private:
    int m_problemCount;
    PageRules m_rules;
    int m_remaining;
    int m_shown;
    int m_right = 0;
    int m_wrong = 0;
    int m_page = 1;
    PageState m_state = PageState::Answering;
};

} // namespace numlab
