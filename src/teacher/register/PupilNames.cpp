/*
 * Folds typed pupil names into one key per pupil and builds the index that maps each spelling of a
 * log to a pupil. The constructor groups spellings by key through the register's join roots,
 * counts their sessions and picks the displayed name with preferredSpelling; countAppended later
 * adds sessions without rebuilding. Czech collation orders names and breaks ties.
 */
#include "PupilNames.h"

#include "Register.h"
#include "teacher/SessionRecord.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace numlab::teacher {

namespace {

const QCollator& czech()
{
    // Built once on first use; numeric mode sorts a run of digits by value, so 2 comes before 10.
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

// How carefully a spelling was typed: letters with diacritics and capitals.
int care(const QString& s)
{
    int score = 0;
    for (QChar c : s) {
        // A capital with diacritics scores 3, so "Žofie Nováková" scores 8 and "zofie novakova" 0.
        if (c.unicode() >= 0x80 && c.isLetter())
            score += 2;
        if (c.isUpper())
            ++score;
    }
    return score;
}

} // namespace

QString pupilKey(const QString& name)
{
    // Compatibility decomposition splits "Ž" into "Z" and a combining caron, which the loop then
    // drops along with spaces.
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.isSpace() || c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing ||
            c.category() == QChar::Other_Format)
            continue;
        out += c;
    }
    return out.toCaseFolded();
}

int preferredSpelling(const QList<QString>& spellings, const QList<int>& sessions)
{
    // Stays -1 for an empty list; sessions must be at least as long as spellings.
    int best = -1;
    for (int i = 0; i < spellings.size(); ++i) {
        if (best < 0) {
            best = i;
            continue;
        }
        if (sessions.at(i) != sessions.at(best)) {
            if (sessions.at(i) > sessions.at(best))
                best = i;
            continue;
        }
        const int ci = care(spellings.at(i)), cb = care(spellings.at(best));
        if (ci != cb) {
            if (ci > cb)
                best = i;
            continue;
        }
        // When the collator finds two spellings equal, plain string order decides, so the same
        // spelling wins whatever order the list is in.
        if (czech().compare(spellings.at(i), spellings.at(best)) < 0 ||
            (czech().compare(spellings.at(i), spellings.at(best)) == 0 && spellings.at(i) < spellings.at(best)))
            best = i;
    }
    return best;
}

PupilIndex::PupilIndex(const SessionData& data, const Register& reg) : m_joinRoots(reg.joinRoots())
{
    const int count = data.pupils.size();
    QList<int> sessionsOf(count, 0);
    // r.pupil is a spelling id here, so sessions are counted per spelling before spellings are
    // grouped.
    for (const SessionRecord& r : data.records)
        ++sessionsOf[r.pupil];
    m_pupilOf.resize(count);
    for (int id = 0; id < count; ++id) {
        const QString root = reg.rootOfKey(pupilKey(data.pupils.text(id)));
        auto it = m_pupilOfRoot.constFind(root);
        int pupil;
        if (it == m_pupilOfRoot.constEnd()) {
            // Pupils are numbered in the order their first spelling appears in data.pupils.
            pupil = int(m_spellings.size());
            m_pupilOfRoot.insert(root, pupil);
            m_spellings.append(QList<int>());
            m_sessions.append(0);
            m_roots.append(root);
        } else {
            pupil = it.value();
        }
        m_pupilOf[id] = pupil;
        m_spellings[pupil].append(id);
        m_sessions[pupil] += sessionsOf.at(id);
    }
    m_names.resize(m_spellings.size());
    for (int p = 0; p < m_spellings.size(); ++p) {
        QList<int>& ids = m_spellings[p];
        // Stable, so spellings with equal counts keep id order; texts and counts are built from
        // this sorted list, so shown also indexes ids.
        std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return sessionsOf.at(a) > sessionsOf.at(b); });
        QList<QString> texts;
        QList<int> counts;
        for (int id : ids) {
            texts << data.pupils.text(id).simplified();
            counts << sessionsOf.at(id);
        }
        const int shown = preferredSpelling(texts, counts);
        // Moves the shown spelling to the front; the rest stay in descending order of sessions.
        ids.move(shown, 0);
        m_names[p] = texts.at(shown);
    }
}

int PupilIndex::find(const QString& name) const
{
    const QString key = pupilKey(name);
    // The name's key is mapped to its join root first; an unjoined key is its own root.
    return m_pupilOfRoot.value(m_joinRoots.value(key, key), -1);
}

bool PupilIndex::countAppended(const SessionData& data, int first)
{
    // A different spelling count means the log gained a spelling this index does not know.
    if (data.pupils.size() != m_pupilOf.size())
        return false;
    for (int i = first; i < data.records.size(); ++i)
        ++m_sessions[m_pupilOf.at(data.records.at(i).pupil)];
    return true;
}

QList<int> PupilIndex::ordered() const
{
    QList<int> order(m_names.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = czech().compare(m_names.at(a), m_names.at(b));
        return c != 0 ? c < 0 : m_names.at(a) < m_names.at(b);
    });
    return order;
}

} // namespace numlab::teacher
