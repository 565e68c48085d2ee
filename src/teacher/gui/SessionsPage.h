#pragma once
// "Všechna sezení": every session in one table, sorted by any column,
// filtered by pupil, exercise, range and dates, exported as CSV or as an
// Excel workbook.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;

namespace numlab::teacher {

class SessionFilter;
class TeacherData;

class SessionsPage : public QWidget {
    Q_OBJECT
public:
    SessionsPage(TeacherData& data, QWidget* parent = nullptr);

    SessionFilter* filter() const { return m_filter; }
    QTableView* table() const { return m_table; }
    // Writes the rows shown, in their order, to a CSV file, or to an Excel
    // workbook when the name ends in ".xlsx"; false with a Czech message
    // when it cannot be written.
    bool exportShown(const QString& path, QString* error) const;

private:
    void fillChoices();
    void applyFilter();
    void updateCount();
    // Asks for the file name (the suffix added when missing) and saves.
    void exportClicked(const QString& title, const QString& name, const QString& filter);

    TeacherData& m_data;
    SessionFilter* m_filter;
    QTableView* m_table;
    QLineEdit* m_pupil;
    QComboBox* m_exercise;
    QComboBox* m_range;
    QCheckBox* m_useDates;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QLabel* m_count;
};

QWidget* createSessionsPage(TeacherData& data, QWidget* parent);

} // namespace numlab::teacher
