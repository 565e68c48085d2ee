#pragma once
// A pupil's page: sessions, problems, share right and average mark; per
// exercise and range the sessions, last and best mark and the trend; the
// share right over time in a chosen exercise as a line chart.
#include "PageParts.h"

class QChartView;
class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;

namespace numlab::teacher {

class PupilPage : public LivePage {
    Q_OBJECT
public:
    PupilPage(TeacherData& data, QWidget* parent = nullptr);
    void refresh() override;
    // Shows the pupil of this name (exactly as in the log); false when the
    // log has no such pupil.
    bool showPupil(const QString& name);

private:
    void showFigures();
    void showChart();

    QComboBox* m_pupil;
    QLabel* m_summary;
    QStandardItemModel* m_groups;
    QTableView* m_table;
    QComboBox* m_chartExercise;
    QChartView* m_chart;
};

QWidget* createPupilPage(TeacherData& data, QWidget* parent);

} // namespace numlab::teacher
