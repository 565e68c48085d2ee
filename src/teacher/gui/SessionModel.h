#pragma once
// The sessions as one table model, and the filter the sessions page puts
// over it. The model keeps its rows sorted itself (by precomputed keys, so
// 100,000 rows sort in milliseconds) and puts appended records at their
// place; the filter only picks rows, so a keystroke costs one pass.
#include "../SessionRecord.h"
#include "../register/Periods.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

namespace numlab::teacher {

class RegisterState;

class SessionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Time, Pupil, Exercise, Range, Problems, Right, Wrong, Mark, Attempts, ColumnCount };

    SessionModel(const SessionData& data, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // The record index shown in a row.
    int recordAt(int row) const { return m_order.at(row); }
    const SessionRecord& record(int row) const { return m_data.records.at(m_order.at(row)); }
    const SessionData& sessionData() const { return m_data; }

    // Every record anew (a folder opened or a log read again).
    void reload();
    // Records first to first + count - 1 were appended to the data: each is
    // inserted at its place in the current order.
    void recordsAppended(int first, int count);

    // Pupils are shown under the name the register folds their spellings
    // into (none: as typed).
    void setRegister(const RegisterState* state) { m_register = state; }
    // The names shown changed (a join or a parting).
    void pupilsRenamed();

private:
    bool less(int a, int b) const;

    const SessionData& m_data;
    const RegisterState* m_register = nullptr;
    QList<int> m_order;
    int m_sortColumn = Date;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};

// The filters of the sessions page: a pupil's name folded (case and
// diacritics ignored, any part of it), an exercise, a range and a span of
// dates. Sorting is the model's own.
class SessionFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SessionFilter(SessionModel* model, QObject* parent = nullptr);

    void setPupilText(const QString& text);
    void setExercise(int id); // -1: every exercise
    void setRange(int id);    // -1: every range
    void setDates(const QDate& from, const QDate& to); // invalid: open
    // The window's period, besides the page's own dates.
    void setPeriod(const DateSpan& span);
    // Per spelling id whether its pupil is shown (the window's class);
    // empty: every pupil.
    void setSpellings(const QList<bool>& shown);

    void sort(int column, Qt::SortOrder order) override;
    // The record indices of the rows shown, in their order.
    QList<int> shownRecords() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void changed();

    SessionModel* m_model;
    QString m_pupil;
    int m_exercise = -1;
    int m_range = -1;
    QDate m_from;
    QDate m_to;
    DateSpan m_period;
    QList<bool> m_spellings;
};

} // namespace numlab::teacher
