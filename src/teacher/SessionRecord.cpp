/*
 * Keeps each text of the session records once in a TextSet, ranks the texts lazily by a group
 * number and then Czech collation, and reads the log's date and time texts into values.
 * SessionData's constructor installs exerciseGroup and rangeGroup as the group functions, so known
 * exercise titles and range captions rank by their number and unknown ones share group 100 after
 * them. parseLogDate and parseLogTime both split their text with numberParts. Pupil names are
 * folded for search as they are added.
 */
#include "SessionRecord.h"

#include "base/ExerciseCatalogue.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace numlab::teacher {

namespace {

// Built once on first use and then shared; case-insensitive and in numeric mode, so "Pepa 2" sorts
// before "Pepa 10".
QCollator& czechCollator()
{
    static QCollator collator = [] {
        QCollator c{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

// Whole non-negative numbers of a date or time, split at any non-digit.
QList<int> numberParts(const QString& text, QList<QChar>* separators, int* lastDigits = nullptr)
{
    QList<int> parts;
    int value = -1;
    int digits = 0;
    for (QChar c : text) {
        // Only ASCII digits count, so digits of other scripts act as separators. A number above
        // 100000 makes the whole text unreadable: the empty list fails every caller's count check.
        if (c.isDigit() && c.unicode() < 0x80) {
            // The digit count restarts with each new number, so lastDigits ends as the length of
            // the last one: "5.3.2024" gives 4.
            if (value < 0)
                digits = 0;
            value = (value < 0 ? 0 : value) * 10 + c.digitValue();
            ++digits;
            if (value > 100000)
                return {};
        } else {
            // Separators collect every character that is neither digit nor space, including ones
            // before the first number, such as a leading "-".
            if (value >= 0) {
                parts << value;
                value = -1;
                if (separators && c != QLatin1Char(' '))
                    separators->append(c);
            } else if (c != QLatin1Char(' ') && separators) {
                separators->append(c);
            }
        }
    }
    if (value >= 0)
        parts << value;
    if (lastDigits)
        *lastDigits = digits;
    return parts;
}

// Two-digit years below 70 fall in the 2000s: 24 becomes 2024 and 70 becomes 1970. Years of three
// or more digits stay as written.
int fullYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year < 70 ? 2000 + year : 1900 + year;
}

// A title or caption without a known number gets group 100, so TextSet ranks it after the numbered
// ones.
int exerciseGroup(const QString& title)
{
    const int number = SessionData::exerciseNumber(title);
    return number > 0 ? number : 100;
}

int rangeGroup(const QString& caption)
{
    const int code = SessionData::rangeCode(caption);
    return code > 0 ? code : 100;
}

} // namespace

int TextSet::add(const QString& text)
{
    // An existing text returns its old id, and only a new text marks the ranks dirty.
    const auto it = m_ids.constFind(text);
    if (it != m_ids.constEnd())
        return it.value();
    const int id = int(m_texts.size());
    m_ids.insert(text, id);
    m_texts.append(text);
    m_dirty = true;
    return id;
}

void TextSet::rerank() const
{
    m_dirty = false;
    QList<int> order(m_texts.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    const QCollator& collator = czechCollator();
    // Sorts the ids and stores each id's position: with no group set, ids 0 and 1 of "b" and "a"
    // get ranks 1 and 0. The stable sort keeps texts that are equal under case-insensitive
    // collation in the order they were added.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (m_group) {
            const int ga = m_group(m_texts.at(a)), gb = m_group(m_texts.at(b));
            if (ga != gb)
                return ga < gb;
        }
        return collator.compare(m_texts.at(a), m_texts.at(b)) < 0;
    });
    m_ranks.resize(m_texts.size());
    for (int i = 0; i < order.size(); ++i)
        m_ranks[order.at(i)] = i;
}

QString foldForSearch(const QString& text)
{
    // NFKD splits "Ž" into "Z" and a combining caron. Dropping non-spacing and enclosing marks and
    // then case-folding leaves "z".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing)
            continue;
        out += c;
    }
    return out.toCaseFolded();
}

QDate parseLogDate(const QString& text)
{
    QList<QChar> separators;
    const QString trimmed = text.trimmed();
    int lastDigits = 0; // tells a two-digit year from a full one
    const QList<int> parts = numberParts(trimmed, &separators, &lastDigits);
    // Exactly three numbers are needed, and the first separator picks the order. "2024-03-05" is
    // year first because 2024 > 31. "5-3-24" and "5.3.24" are day first, with 24 widened to 2024.
    // A month of 13 gives an invalid date.
    if (parts.size() != 3)
        return {};
    const QChar sep = separators.isEmpty() ? QChar() : separators.first();
    QDate date;
    if (sep == QLatin1Char('-') && parts.at(0) > 31) // yyyy-mm-dd
        date = QDate(parts.at(0), parts.at(1), parts.at(2));
    else if (sep == QLatin1Char('.') || sep == QLatin1Char('/') || sep == QLatin1Char('-'))
        date = QDate(fullYear(parts.at(2), lastDigits), parts.at(1), parts.at(0));
    return date.isValid() ? date : QDate();
}

int parseLogTime(const QString& text)
{
    QList<QChar> separators;
    const QList<int> parts = numberParts(text, &separators);
    // Two or three numbers joined only by colons. Spaces are not separators, so " 9:05" passes.
    // Seconds are read but dropped: "9:05:30" gives 9*60+5 = 545.
    if (parts.size() < 2 || parts.size() > 3)
        return -1;
    for (QChar s : separators) {
        if (s != QLatin1Char(':'))
            return -1;
    }
    if (parts.at(0) > 23 || parts.at(1) > 59)
        return -1;
    return parts.at(0) * 60 + parts.at(1);
}

QString SessionRecord::dateShown() const
{
    // Day and month without leading zeros, as in 5.3.2024. An unreadable date shows the log's own
    // text.
    return date.isValid() ? QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year()) : dateText;
}

QString SessionRecord::timeShown() const
{
    // 545 minutes shows as "9:05", with the minutes padded to two digits.
    return minutes >= 0 ? QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'))
                        : timeText;
}

SessionData::SessionData()
{
    exercises.setGroup(exerciseGroup);
    ranges.setGroup(rangeGroup);
}

int SessionData::exerciseNumber(const QString& title)
{
    for (int n = 1; n <= ExerciseCount; ++n) {
        if (numlab::exerciseTitle(n) == title)
            return n;
    }
    return 0;
}

int SessionData::rangeCode(const QString& caption)
{
    for (int n = 1; n <= RangeCount; ++n) {
        if (rangeCaption(n) == caption)
            return n;
    }
    return 0;
}

int SessionData::addPupil(const QString& name)
{
    // foldedPupils grows only when add created a new id, so its index stays equal to the pupil id.
    const int before = pupils.size();
    const int id = pupils.add(name);
    if (pupils.size() > before)
        foldedPupils.append(foldForSearch(name));
    return id;
}

// Assigns a freshly constructed SessionData. This empties the records and texts, and the
// constructor installs the group functions again.
void SessionData::clear()
{
    *this = SessionData();
}

} // namespace numlab::teacher
