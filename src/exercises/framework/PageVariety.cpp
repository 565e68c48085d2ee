/*
 * Admits drawn candidates to a page, refusing repeated keys and trivial candidates beyond the
 * page's allowance.
 */
#include "PageVariety.h"

#include <algorithm>

namespace numlab {

PageVariety::PageVariety(int count) : m_trivialLeft(trivialAllowance(count)) {}

int PageVariety::trivialAllowance(int count)
{
    return std::max(1, count / 10);
}

bool PageVariety::admit(const QString& key, bool trivial)
{
    const bool wanted = !m_keys.contains(key) && (!trivial || m_trivialLeft > 0);
    // After 199 refusals in a row, the next unwanted candidate is admitted and the run restarts.
    if (!wanted && ++m_refusals < MaxRefusals)
        return false;
    m_refusals = 0;
    m_keys.insert(key);
    if (trivial)
        --m_trivialLeft;
    return true;
}

} // namespace numlab
