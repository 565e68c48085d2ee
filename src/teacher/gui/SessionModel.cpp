/*
 * Shows the session records as a table whose row order is kept in m_order, a list of record
 * indices. Each column sorts by an integer key: minutes, a rank from the register or from the
 * data's text sets, or a figure, with ties settled by earlier(). reload() builds the order anew,
 * recordsAppended() puts new records at their place, and sort() reorders the list and moves the
 * persistent indexes with it. SessionFilter never sorts. It sends sorting on to the model and only
 * hides rows, by exercise, range, dates, period, class spellings and folded name.
 */
#include "SessionModel.h"

#include "../CsvExport.h"
#include "RegisterState.h"

#include <algorithm>
#include <limits>

namespace numlab::teacher {

namespace {

// Records with no value get the largest key, so they come after every real value when ascending
// and first when descending.
constexpr int Missing = std::numeric_limits<int>::max();

} // namespace

SessionModel::SessionModel(const SessionData& data, QObject* parent) : QAbstractTableModel(parent), m_data(data) {}

int SessionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int SessionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SessionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_order.size())
        return {};
    const SessionRecord& r = record(index.row());
    if (role == Qt::TextAlignmentRole)
        return index.column() >= Problems ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Date: return r.dateShown();
    case Time: return r.timeShown();
    case Pupil:
        // The tooltip shows both the folded name and the spelling as it was logged, so a join can
        // be checked.
        if (m_register && role == Qt::ToolTipRole)
            return QStringLiteral("%1 (zapsáno jako „%2“)").arg(m_register->shownName(r.pupil), m_data.pupilName(r));
        return m_register ? m_register->shownName(r.pupil) : m_data.pupilName(r);
    case Exercise: return m_data.exerciseTitle(r);
    case Range: return m_data.rangeText(r);
    // Marked records show problems, right, wrong and a nonzero mark, and unmarked records show
    // only attempts. A blank cell here gets the Missing key in less().
    case Problems: return r.marked() ? QVariant(r.problems) : QVariant();
    case Right: return r.marked() ? QVariant(r.right) : QVariant();
    case Wrong: return r.marked() ? QVariant(r.wrong) : QVariant();
    case Mark: return r.marked() && r.mark > 0 ? QVariant(r.mark) : QVariant();
    case Attempts: return r.marked() ? QVariant() : QVariant(r.attempts);
    default: return {};
    }
}

QVariant SessionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The header texts are the CSV header's, taken by column index, so csvHeader() must list the
    // columns in the order of Column.
    return csvHeader().at(section);
}

bool SessionModel::less(int a, int b) const
{
    const SessionRecord& x = m_data.records.at(a);
    const SessionRecord& y = m_data.records.at(b);
    const auto value = [](const SessionRecord& r, int column) -> int {
        switch (column) {
        case Problems: return r.marked() ? r.problems : Missing;
        case Right: return r.marked() ? r.right : Missing;
        case Wrong: return r.marked() ? r.wrong : Missing;
        case Mark: return r.marked() && r.mark > 0 ? r.mark : Missing;
        case Attempts: return r.marked() ? Missing : r.attempts;
        default: return 0;
        }
    };
    // Sorting by Date leaves both keys at 0, so the order is decided entirely by earlier().
    int kx = 0, ky = 0;
    switch (m_sortColumn) {
    case Date: break;
    case Time:
        // A negative minutes value means no time was logged. For example, -1 becomes Missing and
        // sorts after 480 when ascending.
        kx = x.minutes < 0 ? Missing : x.minutes;
        ky = y.minutes < 0 ? Missing : y.minutes;
        break;
    case Pupil:
        // The register's rank follows the folded names, so all spellings of one pupil sort
        // together.
        kx = m_register ? m_register->shownRank(x.pupil) : m_data.pupils.rank(x.pupil);
        ky = m_register ? m_register->shownRank(y.pupil) : m_data.pupils.rank(y.pupil);
        break;
    case Exercise:
        kx = m_data.exercises.rank(x.exercise);
        ky = m_data.exercises.rank(y.exercise);
        break;
    case Range:
        kx = m_data.ranges.rank(x.range);
        ky = m_data.ranges.rank(y.range);
        break;
    default:
        kx = value(x, m_sortColumn);
        ky = value(y, m_sortColumn);
        break;
    }
    if (kx != ky)
        return kx < ky;
    // Breaking ties with earlier() gives one fixed order for equal keys, which the binary search
    // in recordsAppended() relies on.
    return earlier(x, y);
}

void SessionModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // The layout signal has to come before the persistent indexes are read and the order changes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QList<int> records;
    // Stores the record behind each persistent row while m_order still holds the old order.
    for (const QModelIndex& i : before)
        records << m_order.at(i.row());
    m_sortColumn = column;
    m_sortOrder = order;
    // Descending order swaps the arguments, so ties also come out in reverse of earlier().
    const auto cmp = [this](int a, int b) { return m_sortOrder == Qt::AscendingOrder ? less(a, b) : less(b, a); };
    std::sort(m_order.begin(), m_order.end(), cmp);
    // Where each record went, for the persistent indexes (the selection).
    QList<int> rowOf(m_data.records.size());
    for (int row = 0; row < m_order.size(); ++row)
        rowOf[m_order.at(row)] = row;
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(rowOf.at(records.at(i)), before.at(i).column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void SessionModel::reload()
{
    beginResetModel();
    // Starts from the identity order, record i in row i, and then sorts it with the current column
    // and direction.
    m_order.resize(m_data.records.size());
    for (int i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
    const auto cmp = [this](int a, int b) { return m_sortOrder == Qt::AscendingOrder ? less(a, b) : less(b, a); };
    std::sort(m_order.begin(), m_order.end(), cmp);
    endResetModel();
}

void SessionModel::recordsAppended(int first, int count)
{
    const auto cmp = [this](int a, int b) { return m_sortOrder == Qt::AscendingOrder ? less(a, b) : less(b, a); };
    for (int record = first; record < first + count; ++record) {
        // upper_bound needs m_order to be sorted by this same comparison. A new record that ties
        // with existing ones goes after them.
        const int row = int(std::upper_bound(m_order.begin(), m_order.end(), record, cmp) - m_order.begin());
        // Each record is inserted as its own row, because the rows it lands on need not be next to
        // each other.
        beginInsertRows({}, row, row);
        m_order.insert(row, record);
        endInsertRows();
    }
}

void SessionModel::pupilsRenamed()
{
    // When the table is sorted by pupil, the new ranks can move rows, so the table is sorted
    // again. Otherwise only the pupil column is repainted.
    if (m_sortColumn == Pupil)
        sort(m_sortColumn, m_sortOrder);
    else if (!m_order.isEmpty())
        emit dataChanged(index(0, Pupil), index(int(m_order.size()) - 1, Pupil));
}

SessionFilter::SessionFilter(SessionModel* model, QObject* parent) : QSortFilterProxyModel(parent), m_model(model)
{
    setSourceModel(model);
    // The proxy keeps the model's order and filters again only when changed() is called, never on
    // its own after model signals.
    setDynamicSortFilter(false);
}

void SessionFilter::setPupilText(const QString& text)
{
    // The text is folded the same way as foldedPupils, so the test in filterAcceptsRow is a plain
    // substring search. An unchanged text skips the pass.
    const QString folded = foldForSearch(text.trimmed());
    if (folded == m_pupil)
        return;
    m_pupil = folded;
    changed();
}

void SessionFilter::setExercise(int id)
{
    if (id == m_exercise)
        return;
    m_exercise = id;
    changed();
}

void SessionFilter::setRange(int id)
{
    if (id == m_range)
        return;
    m_range = id;
    changed();
}

void SessionFilter::setDates(const QDate& from, const QDate& to)
{
    if (from == m_from && to == m_to)
        return;
    m_from = from;
    m_to = to;
    changed();
}

void SessionFilter::setPeriod(const DateSpan& span)
{
    if (span == m_period)
        return;
    m_period = span;
    changed();
}

void SessionFilter::setSpellings(const QList<bool>& shown)
{
    if (shown == m_spellings)
        return;
    m_spellings = shown;
    changed();
}

void SessionFilter::changed()
{
    // One pass over the rows: the mapping is dropped and built again, the
    // selection kept through the persistent indexes.
    invalidate();
}

void SessionFilter::sort(int column, Qt::SortOrder order)
{
    // The proxy's own sort is bypassed, so clicking a header reorders the model itself and the
    // proxy only follows the source order.
    m_model->sort(column, order);
}

QList<int> SessionFilter::shownRecords() const
{
    QList<int> out;
    const int rows = rowCount();
    out.reserve(rows);
    for (int row = 0; row < rows; ++row)
        out << m_model->recordAt(mapToSource(index(row, 0)).row());
    return out;
}

bool SessionFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const SessionRecord& r = m_model->record(sourceRow);
    if (m_exercise >= 0 && r.exercise != m_exercise)
        return false;
    if (m_range >= 0 && r.range != m_range)
        return false;
    // With a limit set, records with no valid date are always hidden.
    if (m_from.isValid() && (!r.date.isValid() || r.date < m_from))
        return false;
    if (m_to.isValid() && (!r.date.isValid() || r.date > m_to))
        return false;
    if (!m_period.contains(r.date))
        return false;
    // When a class is chosen, pupil ids past the end of the list are hidden along with those
    // marked false.
    if (!m_spellings.isEmpty() && (r.pupil >= m_spellings.size() || !m_spellings.at(r.pupil)))
        return false;
    // foldedPupils is indexed by pupil id, the same id that m_spellings uses.
    if (!m_pupil.isEmpty() && !m_model->sessionData().foldedPupils.at(r.pupil).contains(m_pupil))
        return false;
    return true;
}

} // namespace numlab::teacher
