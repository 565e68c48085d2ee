#pragma once
// A pupil's page: sessions, problems, share right and average mark; per
// exercise and range the sessions, last and best mark and the trend; the
// share right over time in a chosen exercise as a line chart, and two
// periods side by side. Pupils are those of the window's class, their
// spellings folded; the figures are those of the window's period.
#include "PageParts.h"

class QChartView;
class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;
class QTabWidget;

namespace numlab::teacher {

class PupilPage : public LivePage {
    Q_OBJECT
public:
    PupilPage(TeacherData& data, QWidget* parent = nullptr);
    void refresh() override;
    // Shows the pupil of this name (any spelling of it); false when the
    // window's class has no such pupil.
    bool showPupil(const QString& name);

private:
    void showFigures();
    void showChart();
    void showComparison();

    QComboBox* m_pupil;
    QLabel* m_summary;
    QStandardItemModel* m_groups;
    QTableView* m_table;
    QComboBox* m_chartExercise;
    QChartView* m_chart;
    QTabWidget* m_below;
    class PeriodChoice* m_first;
    class PeriodChoice* m_second;
    QStandardItemModel* m_compared;
    QTableView* m_compareTable;
};

QWidget* createPupilPage(TeacherData& data, QWidget* parent);

} // namespace numlab::teacher
