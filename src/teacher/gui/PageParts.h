#pragma once
// Pieces the pages share: small figure tables (a model of items, a sorting
// proxy per view), the charts' replacement and their percent axis.
#include <QStandardItem>
#include <QString>
#include <QWidget>

class QStandardItemModel;
class QTableView;

class QChart;
class QChartView;
class QValueAxis;

namespace numlab::teacher {

class TeacherData;

// A page whose figures are worked out from all records: it works them out
// again when it is shown after the records changed, not at every change.
class LivePage : public QWidget {
    Q_OBJECT
public:
    LivePage(TeacherData& data, QWidget* parent);
    // Works the figures out now.
    virtual void refresh() = 0;

protected:
    void showEvent(QShowEvent* event) override;
    TeacherData& m_data;

private:
    void changed();
    bool m_stale = true;
};

// The role the figure tables sort by.
inline constexpr int SortRole = Qt::UserRole + 1;

// A cell showing text and sorting by key.
QStandardItem* figureItem(const QString& text, const QVariant& sortKey, bool number = false);

// A read-only sorted table view over model, through a proxy of its own.
QTableView* figureTable(QStandardItemModel* model, const QString& objectName, QWidget* parent);
// Figures as wide as they need; the column of names or titles takes the
// room they leave.
void fitColumns(QTableView* view, int stretched = 0);

// Shows a new chart in the view; the old one is deleted.
void replaceChart(QChartView* view, QChart* chart);
// The axis of shares right: 0 to 100 %.
QValueAxis* percentAxis();


} // namespace numlab::teacher
