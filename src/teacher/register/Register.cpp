/*
 * Keeps the teacher's joins of pupil names and the classes with their members, and checks each
 * change against the register's rules. Every change to m_joins ends in reindex, which rebuilds
 * m_rootOf so rootOf maps each joined key to the key of its group's first name. Classes store
 * plain names and compare them through rootOf, so a join or part changes which names count as one
 * pupil. Mutating methods return a Czech message on refusal and empty on success.
 */
#include "Register.h"

#include "PupilNames.h"

#include <QSet>

#include <algorithm>

namespace numlab::teacher {

namespace {

QString quoted(const QString& text)
{
    return QStringLiteral("„%1“").arg(text);
}

} // namespace

QString classKey(const QString& name)
{
    // Class names fold like pupil names: "3. a" and "3.A" both give "3.a".
    return pupilKey(name);
}

bool Register::validName(const QString& raw)
{
    const QString name = raw.simplified();
    // The length is checked after whitespace is collapsed; an empty key means the name held only
    // spaces or marks.
    if (name.size() > MaxName || pupilKey(name).isEmpty())
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        // Surrogate code units are refused too, so a name with any character outside the Basic
        // Multilingual Plane fails.
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Surrogate;
    });
}

QString Register::rootOf(const QString& name) const
{
    return rootOfKey(pupilKey(name));
}

int Register::groupOfKey(const QString& key) const
{
    if (!m_rootOf.contains(key))
        return -1;
    const QString root = m_rootOf.value(key);
    for (int g = 0; g < m_joins.size(); ++g) {
        // m_rootOf stores only the root, so the group is found by scanning for the one whose first
        // name has that key.
        if (pupilKey(m_joins.at(g).first()) == root)
            return g;
    }
    return -1;
}

void Register::reindex()
{
    m_rootOf.clear();
    for (const QStringList& group : std::as_const(m_joins)) {
        const QString root = pupilKey(group.first());
        for (const QString& name : group)
            m_rootOf.insert(pupilKey(name), root);
    }
}

void Register::addJoinGroup(const QStringList& names)
{
    QStringList fresh;
    QList<int> merged;
    for (const QString& raw : names) {
        const QString name = raw.simplified();
        const QString key = pupilKey(name);
        if (!validName(name))
            continue;
        const int other = groupOfKey(key);
        // Collects each existing group that already holds one of the new keys; a name whose key is
        // in no group adds nothing here.
        if (other >= 0 && !merged.contains(other))
            merged << other;
        fresh << name;
    }
    // Groups sharing a key with this one become one group with it, the
    // oldest group's names first, so its root (and what names it) stays.
    std::sort(merged.begin(), merged.end());
    QStringList all;
    QSet<QString> keys;
    const auto take = [&](const QString& name) {
        const QString key = pupilKey(name);
        if (!keys.contains(key)) {
            keys.insert(key);
            all << name;
        }
    };
    // Older groups first, then the new names; take keeps only the first name of each key, so no
    // key appears twice.
    for (int g : std::as_const(merged)) {
        for (const QString& name : m_joins.at(g))
            take(name);
    }
    for (const QString& name : std::as_const(fresh))
        take(name);
    // Removed from the highest index down so lower indices stay valid; the merged group goes to
    // the end. Example: [Ana, Anna] at 0 and [Eva, Evka] at 2 with new names [Anna, Evka, Ája]
    // give [Ana, Anna, Eva, Evka, Ája], rooted at Ana's key.
    for (auto g = merged.crbegin(); g != merged.crend(); ++g)
        m_joins.removeAt(*g);
    if (all.size() >= 2)
        m_joins.append(all);
    reindex();
}

QString Register::join(const QString& a, const QString& b)
{
    const QString ka = rootOf(a), kb = rootOf(b);
    if (!validName(a) || !validName(b))
        return QStringLiteral("Prázdné nebo příliš dlouhé jméno nelze spojit.");
    if (ka == kb)
        return QStringLiteral("Jména %1 a %2 už patří jednomu žákovi.").arg(quoted(a.simplified()), quoted(b.simplified()));
    // The groups (or names) of both, the first one's names first.
    QStringList names;
    const int ga = groupOfKey(pupilKey(a)), gb = groupOfKey(pupilKey(b));
    // When either name is already joined, addJoinGroup puts the older group's names first, so that
    // group's root survives; only when neither is joined does a's key become the root.
    names += ga >= 0 ? m_joins.at(ga) : QStringList{a.simplified()};
    names += gb >= 0 ? m_joins.at(gb) : QStringList{b.simplified()};
    addJoinGroup(names);
    return {};
}

QString Register::part(const QString& name)
{
    const QString key = pupilKey(name);
    const int g = groupOfKey(key);
    if (g < 0)
        return QStringLiteral("Jméno %1 není spojeno s jiným jménem.").arg(quoted(name.simplified()));
    // Classes name pupils by any of their names: a class that named the
    // group by this name keeps the rest of the group by another name.
    const QString oldRoot = m_rootOf.value(key);
    QStringList rest;
    for (const QString& n : m_joins.at(g)) {
        if (pupilKey(n) != key)
            rest << n;
    }
    for (SchoolClass& c : m_classes) {
        const bool named = std::any_of(c.pupils.begin(), c.pupils.end(),
                                       [&](const QString& m) { return pupilKey(m) == key; });
        const bool restNamed = std::any_of(c.pupils.begin(), c.pupils.end(), [&](const QString& m) {
            return pupilKey(m) != key && rootOf(m) == oldRoot;
        });
        // A class that listed the pupil only under the parted name gets the first remaining name
        // added, so it still holds the rest of the group; it keeps the parted name too, now a
        // pupil of its own.
        if (named && !restNamed && !rest.isEmpty())
            c.pupils.append(rest.first());
    }
    // A single remaining name joins nothing, so the group goes.
    if (rest.size() >= 2)
        m_joins[g] = rest;
    else
        m_joins.removeAt(g);
    reindex();
    return {};
}

int Register::findClass(const QString& name) const
{
    const QString key = classKey(name);
    if (key.isEmpty())
        return -1;
    for (int i = 0; i < m_classes.size(); ++i) {
        if (classKey(m_classes.at(i).name) == key)
            return i;
    }
    return -1;
}

QString Register::classNameFault(const QString& raw)
{
    const QString name = raw.simplified();
    if (classKey(name).isEmpty())
        return QStringLiteral("Zadejte název třídy, například 3.A.");
    if (name.size() > MaxClassName)
        return QStringLiteral("Název třídy smí mít nejvýše %1 znaků.").arg(MaxClassName);
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Surrogate)
            return QStringLiteral("Název třídy nesmí obsahovat řídicí znaky.");
        if (c == QLatin1Char('[') || c == QLatin1Char(']'))
            return QStringLiteral("Název třídy nesmí obsahovat hranaté závorky.");
    }
    return {};
}

QString Register::classNameProblem(const QString& name, int except) const
{
    if (const QString fault = classNameFault(name); !fault.isEmpty())
        return fault;
    const int existing = findClass(name);
    // except lets a class keep its own name, so renaming 3.a to 3.A passes.
    if (existing >= 0 && existing != except)
        return QStringLiteral("Třída %1 už v rejstříku je.").arg(quoted(m_classes.at(existing).name));
    return {};
}

QString Register::addClass(const QString& name)
{
    if (const QString problem = classNameProblem(name); !problem.isEmpty())
        return problem;
    m_classes.append(SchoolClass{name.simplified(), false, {}});
    return {};
}

QString Register::renameClass(const QString& from, const QString& to)
{
    const int at = findClass(from);
    if (at < 0)
        return QStringLiteral("Třída %1 v rejstříku není.").arg(quoted(from));
    if (const QString problem = classNameProblem(to, at); !problem.isEmpty())
        return problem;
    m_classes[at].name = to.simplified();
    return {};
}

QString Register::endClass(const QString& name, bool ended)
{
    const int at = findClass(name);
    if (at < 0)
        return QStringLiteral("Třída %1 v rejstříku není.").arg(quoted(name));
    if (!ended) {
        // Taken up again: its pupils must not sit in another class now.
        for (const QString& root : rootsIn(at)) {
            for (int i = 0; i < m_classes.size(); ++i) {
                if (i != at && !m_classes.at(i).ended && rootsIn(i).contains(root))
                    return QStringLiteral("Třídu %1 nelze obnovit: někteří její žáci jsou teď ve třídě %2.")
                        .arg(quoted(m_classes.at(at).name), quoted(m_classes.at(i).name));
            }
        }
    }
    m_classes[at].ended = ended;
    return {};
}

QString Register::removeClass(const QString& name)
{
    const int at = findClass(name);
    if (at < 0)
        return QStringLiteral("Třída %1 v rejstříku není.").arg(quoted(name));
    m_classes.removeAt(at);
    return {};
}

QString Register::putPupils(const QString& className, const QStringList& names)
{
    const int at = findClass(className);
    if (at < 0)
        return QStringLiteral("Třída %1 v rejstříku není.").arg(quoted(className));
    if (m_classes.at(at).ended)
        return QStringLiteral("Třída %1 je ukončená; žáky do ní nelze přidat.").arg(quoted(m_classes.at(at).name));
    for (const QString& raw : names) {
        const QString name = raw.simplified();
        const QString root = rootOf(name);
        // Invalid names are skipped without a message; the method still returns empty.
        if (!validName(name))
            continue;
        for (int i = 0; i < m_classes.size(); ++i) {
            // Ended classes keep their members as history; only open classes lose the pupil.
            if (i == at || m_classes.at(i).ended)
                continue;
            m_classes[i].pupils.removeIf([&](const QString& m) { return rootOf(m) == root; });
        }
        // If the class already holds the pupil under any name, it is not added again and the
        // existing spelling stays.
        if (!rootsIn(at).contains(root))
            m_classes[at].pupils.append(name);
    }
    return {};
}

QString Register::takePupils(const QString& className, const QStringList& names)
{
    const int at = findClass(className);
    if (at < 0)
        return QStringLiteral("Třída %1 v rejstříku není.").arg(quoted(className));
    for (const QString& name : names) {
        const QString root = rootOf(name);
        // Removes every name of the pupil, however spelled or joined; ended classes are not exempt
        // and names are not validated.
        m_classes[at].pupils.removeIf([&](const QString& m) { return rootOf(m) == root; });
    }
    return {};
}

int Register::classOf(const QString& name) const
{
    const QString root = rootOf(name);
    for (int i = 0; i < m_classes.size(); ++i) {
        // The first open class holding the pupil; putPupils keeps a pupil in at most one, but
        // classes read by addReadClass are not checked.
        if (!m_classes.at(i).ended && rootsIn(i).contains(root))
            return i;
    }
    return -1;
}

QList<QString> Register::rootsIn(int classIndex) const
{
    QList<QString> roots;
    for (const QString& name : m_classes.at(classIndex).pupils) {
        const QString root = rootOf(name);
        // Names of one pupil count once, in the order of their first listed name.
        if (!roots.contains(root))
            roots << root;
    }
    return roots;
}

void Register::addReadClass(const SchoolClass& read)
{
    const int at = findClass(read.name);
    // A class met for the first time is kept as read, with its ended flag.
    if (at < 0) {
        m_classes.append(read);
        return;
    }
    for (const QString& name : read.pupils) {
        // Compared as exact strings, so two spellings of one pupil can both be listed; rootsIn
        // counts them once. An existing class keeps its own name and ended flag.
        if (!m_classes.at(at).pupils.contains(name))
            m_classes[at].pupils.append(name);
    }
}

} // namespace numlab::teacher
