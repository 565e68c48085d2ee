/*
 * Keeps a session's counters and page state in the order the header's state diagram allows.
 * recordCheck turns Answering into Marked and counts one verdict for each shown problem.
 * continueToNextPage takes a page off the remaining count and then either opens the next page or
 * finishes. outcome turns the counters into texts.
 */
#include "PageSession.h"

#include "results/Grading.h"

#include <algorithm>

namespace numlab {

PageSession::PageSession(int problemCount, PageRules rules)
    : m_problemCount(std::max(0, problemCount))
    , m_rules(rules)
    , m_remaining(m_problemCount)
    , m_shown(std::min(m_problemCount, std::max(1, rules.pageSize)))
{
    m_rules.pageSize = std::max(1, m_rules.pageSize);
}

bool PageSession::recordCheck(const std::vector<bool>& verdicts)
{
    if (m_state != PageState::Answering)
        return false;
    for (int k = 0; k < m_shown; ++k) {
        if (k < static_cast<int>(verdicts.size()) && verdicts[static_cast<size_t>(k)])
            ++m_right;
        else
            ++m_wrong;
    }
    m_state = PageState::Marked;
    return true;
}

PageSession::Step PageSession::continueToNextPage()
{
    if (m_state != PageState::Marked)
        return Step::Ignored;
    m_remaining -= m_rules.pageSize;
    // With 50 problems, a page of 20 and endAtMost 9, the remaining count goes 50, 30 (next page
    // shows 20), 10 (shows 10), then -10, which ends the session.
    if (m_remaining <= m_rules.endAtMost) {
        m_state = PageState::Finished;
        return Step::SessionEnded;
    }
    m_shown = std::min(m_remaining, m_rules.pageSize);
    ++m_page;
    m_state = PageState::Answering;
    return Step::NextPage;
}

SessionOutcome PageSession::outcome() const
{
    SessionOutcome out;
    out.rightCount = m_right;
    out.wrongCount = m_wrong;
    out.rightText = QString::number(m_right);
    out.wrongText = QString::number(m_wrong);
    out.markText = MarkForResult(m_right, m_problemCount);
    return out;
}

} // namespace numlab
