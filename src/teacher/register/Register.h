#pragma once
// The teacher's register of a results folder: names the teacher joined
// into one pupil beyond what the folding of names does (PupilNames.h), and
// the classes with their pupils. Plain data and its rules; the file it is
// kept in is RegisterFile.h.
//
// Pupils are named by any of their names: a name stands for the pupil whose
// key (pupilKey) it has, joined as the register says. So a class keeps its
// pupils when the name a pupil is shown under changes.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace numlab::teacher {

struct SchoolClass {
    QString name;        // "3.A"
    bool ended = false;  // the class has ended (kept for its history)
    QStringList pupils;  // one name of each pupil

    bool operator==(const SchoolClass&) const = default;
};

class Register {
public:
    // Longest class name; longer names are refused.
    static constexpr int MaxClassName = 40;
    // Longest pupil's name the register keeps.
    static constexpr int MaxName = 200;
    // Whether a pupil's name can be kept: not empty, not too long, no
    // control characters.
    static bool validName(const QString& name);

    // Names joined into one pupil: each group holds names of at least two
    // different keys, no key in two groups.
    const QList<QStringList>& joins() const { return m_joins; }
    const QList<SchoolClass>& classes() const { return m_classes; }
    bool isEmpty() const { return m_joins.isEmpty() && m_classes.isEmpty(); }

    // The key every name of one pupil resolves to: the key of the first
    // name of its join group, or the name's own key.
    QString rootOf(const QString& name) const;
    QString rootOfKey(const QString& key) const { return m_rootOf.value(key, key); }
    // Every joined key and its root.
    const QHash<QString, QString>& joinRoots() const { return m_rootOf; }

    // Joins the pupils named a and b into one. Returns the Czech reason when
    // it cannot (an empty name, already one pupil), else empty.
    QString join(const QString& a, const QString& b);
    // Takes the name (and the names of its key) out of the group it was
    // joined into; the rest of the group stays one pupil. Czech reason when
    // the name is not joined to anything.
    QString part(const QString& name);

    // The class of this name (letter case, diacritics and spaces ignored),
    // -1 when there is none.
    int findClass(const QString& name) const;
    // The Czech reason a text cannot name a class at all, or empty.
    static QString classNameFault(const QString& name);
    // The Czech reason a name cannot be a class's new name, or empty.
    QString classNameProblem(const QString& name, int except = -1) const;
    QString addClass(const QString& name);
    QString renameClass(const QString& from, const QString& to);
    // Ends a class (or takes it up again); its pupils stay in it.
    QString endClass(const QString& name, bool ended = true);
    // Removes a class with its list of pupils (the pupils stay in the log).
    QString removeClass(const QString& name);
    // Puts pupils into a class of the school year, taking each out of any
    // other class that has not ended (a pupil sits in one class at a time).
    QString putPupils(const QString& className, const QStringList& names);
    // Takes pupils out of a class.
    QString takePupils(const QString& className, const QStringList& names);
    // The index of the class, not ended, a pupil sits in; -1 when none.
    int classOf(const QString& name) const;
    // The roots of the pupils of a class.
    QList<QString> rootsIn(int classIndex) const;

    // Used by the file's reader: a join group and a class as read (a key
    // already joined elsewhere merges the groups; a class met twice gets
    // the pupils of both).
    void addJoinGroup(const QStringList& names);
    void addReadClass(const SchoolClass& c);

    bool operator==(const Register& other) const
    {
        return m_joins == other.m_joins && m_classes == other.m_classes;
    }

private:
    void reindex();
    int groupOfKey(const QString& key) const;

    QList<QStringList> m_joins;
    QList<SchoolClass> m_classes;
    QHash<QString, QString> m_rootOf; // joined key -> the key of its group's first name
};

// The key class names are compared by: like a pupil's key.
QString classKey(const QString& name);

} // namespace numlab::teacher
