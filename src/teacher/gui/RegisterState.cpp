/*
 * Keeps the folder's register store, the pupil index built from the records and the register, and
 * a view of the records cut down to the current scope, which is built only when someone asks for
 * it. Opening a folder, a register change found by the one-second poll, and a change made through
 * change() all rebuild the index; every path that alters the view marks it stale and emits
 * viewChanged. view() rebuilds the cached view on its first call after that, while viewOf builds a
 * view for another span without touching the cache.
 */
#include "RegisterState.h"

#include "TeacherData.h"

namespace numlab::teacher {

// Parented to TeacherData, so it is deleted along with it.
RegisterState::RegisterState(TeacherData& data) : QObject(&data), m_data(data)
{
    connect(&data, &TeacherData::folderOpened, this, [this] {
        m_store.setFolder(m_data.folder());
        m_store.refresh();
        // A class of another folder means nothing here.
        m_scope.schoolClass = Scope::Everybody;
        rebuild();
        emit registerChanged();
        emit reportChanged();
    });
    connect(&data, &TeacherData::recordsAdded, this, [this](int first) { recordsChanged(first); });
    // The register is re-read every second, so changes made outside the program show up.
    m_poll.setInterval(1000);
    connect(&m_poll, &QTimer::timeout, this, &RegisterState::refresh);
    m_poll.start();
}

void RegisterState::refresh()
{
    // The report text is kept, so reportChanged fires only when the report differs.
    const QString before = m_store.report();
    if (!m_store.refresh())
        return;
    // A class chosen before stays chosen under its name.
    rebuild();
    emit registerChanged();
    if (m_store.report() != before)
        emit reportChanged();
}

void RegisterState::recordsChanged(int first)
{
    // Sessions of known spellings only count; a new spelling may fold into
    // a pupil, so the pupils are made again.
    if (!m_index.countAppended(m_data.data(), first)) {
        rebuild();
        return;
    }
    m_viewStale = true;
    emit viewChanged();
}

void RegisterState::rebuild()
{
    QString chosen;
    // The class's name is taken before the rebuild, because its index may change.
    if (m_scope.schoolClass >= 0 && m_scope.schoolClass < m_store.reg().classes().size())
        chosen = m_store.reg().classes().at(m_scope.schoolClass).name;
    m_index = PupilIndex(m_data.data(), m_store.reg());
    m_rankOfPupil = QList<int>(m_index.size());
    const QList<int> order = m_index.ordered();
    for (int i = 0; i < order.size(); ++i)
        m_rankOfPupil[order.at(i)] = i;
    if (m_scope.schoolClass >= 0)
        m_scope.schoolClass = m_store.reg().findClass(chosen) >= 0 ? m_store.reg().findClass(chosen) : Scope::Everybody;
    m_viewStale = true;
    emit viewChanged();
}

void RegisterState::setScope(const Scope& scope)
{
    if (scope == m_scope)
        return;
    m_scope = scope;
    m_viewStale = true;
    emit viewChanged();
}

const SessionData& RegisterState::view() const
{
    if (m_viewStale) {
        // The view is built lazily, once per change.
        m_view = scopedData(m_data.data(), m_index, m_store.reg(), m_scope);
        m_viewStale = false;
    }
    return m_view;
}

SessionData RegisterState::viewOf(const DateSpan& span) const
{
    Scope scope = m_scope;
    scope.span = span;
    return scopedData(m_data.data(), m_index, m_store.reg(), scope);
}

QList<bool> RegisterState::spellingsInScope() const
{
    if (m_scope.schoolClass == Scope::Everybody)
        return {};
    const QSet<int> taken = pupilsOf(m_index, m_store.reg(), m_scope.schoolClass);
    const QList<int>& pupilOf = m_index.pupilOfSpelling();
    QList<bool> out(pupilOf.size(), false);
    for (int s = 0; s < pupilOf.size(); ++s)
        out[s] = taken.contains(pupilOf.at(s));
    return out;
}

QString RegisterState::shownName(int spelling) const
{
    const int pupil = m_index.pupilOf(spelling);
    return pupil >= 0 ? m_index.name(pupil) : m_data.data().pupils.text(spelling);
}

int RegisterState::shownRank(int spelling) const
{
    const int pupil = m_index.pupilOf(spelling);
    // Spellings that belong to no pupil rank after all pupils, ordered by their spelling index.
    return pupil >= 0 ? m_rankOfPupil.at(pupil) : m_index.size() + spelling;
}

QString RegisterState::change(const std::function<QString(Register&)>& edit)
{
    const Register before = m_store.reg();
    const QString why = m_store.change(edit);
    // The index is rebuilt only when the register really differs, but reportChanged is emitted
    // every time, and a refusal also emits refused.
    if (!(before == m_store.reg())) {
        rebuild();
        emit registerChanged();
    }
    if (!why.isEmpty())
        emit refused(why);
    emit reportChanged();
    return why;
}

} // namespace numlab::teacher
