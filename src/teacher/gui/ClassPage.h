#pragma once
// The class's page: per exercise and range the sessions, average mark and
// share right, the share right as a bar chart, and "Kdo potřebuje pomoc":
// pupils whose last three marks in one exercise are 4 or 5; of the window's
// class and period.
#include "PageParts.h"

class QChartView;
class QLabel;
class QStandardItemModel;

namespace numlab::teacher {

class ClassPage : public LivePage {
    Q_OBJECT
public:
    ClassPage(TeacherData& data, QWidget* parent = nullptr);
    void refresh() override;

private:
    QStandardItemModel* m_groups;
    QStandardItemModel* m_help;
    QChartView* m_chart;
    QLabel* m_title;
};

QWidget* createClassPage(TeacherData& data, QWidget* parent);

} // namespace numlab::teacher
