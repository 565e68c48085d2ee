#pragma once
// The register of the open folder as the window uses it: the pupils of the
// log folded into one name each, the classes, and what the pages show (a
// class and a period). The register's file is looked at once a second and
// read again when another computer changed it.
#include "../register/PupilNames.h"
#include "../register/RegisterFile.h"
#include "../register/SessionScope.h"

#include <QObject>
#include <QTimer>

namespace numlab::teacher {

class TeacherData;

class RegisterState : public QObject {
    Q_OBJECT
public:
    explicit RegisterState(TeacherData& data);

    const Register& reg() const { return m_store.reg(); }
    const PupilIndex& pupils() const { return m_index; }
    // Czech: what could not be read from the register's file, or empty.
    QString report() const { return m_store.report(); }

    const Scope& scope() const { return m_scope; }
    void setScope(const Scope& scope);
    // The records of the scope, pupils folded (worked out when first asked
    // for after a change).
    const SessionData& view() const;
    // The same for another period (the pupil page's comparison).
    SessionData viewOf(const DateSpan& span) const;
    // The spellings (ids of the log's pupils) the scope's class takes; empty
    // when it takes every pupil.
    QList<bool> spellingsInScope() const;

    // The name a spelling of the log is shown under, and its place in the
    // Czech order of the shown names.
    QString shownName(int spelling) const;
    int shownRank(int spelling) const;

    // Changes the register (see RegisterStore::change); empty on success,
    // else the Czech reason, also sent as refused().
    QString change(const std::function<QString(Register&)>& edit);

public Q_SLOTS:
    // Reads the register's file again when it changed.
    void refresh();

Q_SIGNALS:
    // The register, the pupils or the scope changed: what the pages show.
    void viewChanged();
    // The register's classes or joins changed.
    void registerChanged();
    void refused(const QString& message);
    void reportChanged();

private:
    void rebuild();
    void recordsChanged(int first);

    TeacherData& m_data;
    RegisterStore m_store;
    PupilIndex m_index;
    QList<int> m_rankOfPupil;
    Scope m_scope;
    mutable SessionData m_view;
    mutable bool m_viewStale = true;
    QTimer m_poll;
};

} // namespace numlab::teacher
