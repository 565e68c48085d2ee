#pragma once
// The line above the pages: which class ("Všechny třídy", a class, "Žáci bez
// třídy") and which period every page shows.
#include <QWidget>

class QComboBox;

namespace numlab::teacher {

class PeriodChoice;
class TeacherData;

class ScopeBar : public QWidget {
    Q_OBJECT
public:
    // Controls by objectName: scopeClass, scopePeriod (+From, +To).
    ScopeBar(TeacherData& data, QWidget* parent = nullptr);

private:
    void fillClasses();
    void apply();

    TeacherData& m_data;
    QComboBox* m_class;
    PeriodChoice* m_period;
};

} // namespace numlab::teacher
