/*
 * Shared page pieces: LivePage delays working its figures out until the page is visible, and the
 * figure helpers build read-only tables whose cells carry a sort key that each view's own proxy
 * sorts by. A page fills a QStandardItemModel with figureItem cells, shows it through figureTable,
 * and calls fitColumns after each fill. Charts are swapped through replaceChart, which frees the
 * chart it replaces.
 */
#include "PageParts.h"

#include "RegisterState.h"
#include "TeacherData.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QValueAxis>

namespace numlab::teacher {

LivePage::LivePage(TeacherData& data, QWidget* parent) : QWidget(parent), m_data(data)
{
    // The register follows every new folder and record and then tells
    // what the pages show changed.
    connect(&data.registry(), &RegisterState::viewChanged, this, &LivePage::changed);
}

void LivePage::changed()
{
    // The mark is set first, so a hidden page refreshes at its next showEvent, while a visible one
    // clears it and refreshes at once.
    m_stale = true;
    if (isVisible()) {
        m_stale = false;
        refresh();
    }
}

void LivePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // m_stale starts true, so the first showing always works the figures out.
    if (m_stale) {
        m_stale = false;
        refresh();
    }
}

QStandardItem* figureItem(const QString& text, const QVariant& sortKey, bool number)
{
    auto* item = new QStandardItem(text);
    // Columns sort by this key, not by the shown text, so a number key puts 9 before 10 where text
    // would not.
    item->setData(sortKey, SortRole);
    item->setEditable(false);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QTableView* figureTable(QStandardItemModel* model, const QString& objectName, QWidget* parent)
{
    auto* proxy = new QSortFilterProxyModel(parent);
    proxy->setSourceModel(model);
    proxy->setSortRole(SortRole);
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    view->setModel(proxy);
    view->setSortingEnabled(true);
    // Column -1 keeps the model's own row order until a header is clicked.
    view->sortByColumn(-1, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    // Rows are the font's height plus 6 pixels.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->horizontalHeader()->setMinimumSectionSize(40);
    return view;
}

void fitColumns(QTableView* view, int stretched)
{
    view->resizeColumnsToContents();
    // A model with no column at stretched, such as an empty one, gets no stretched section.
    if (view->model()->columnCount() > stretched)
        view->horizontalHeader()->setSectionResizeMode(stretched, QHeaderView::Stretch);
}

void replaceChart(QChartView* view, QChart* chart)
{
    QChart* old = view->chart();
    // setChart does not free the previous chart, so it is deleted here, after the view has let go
    // of it.
    view->setChart(chart);
    delete old;
}

QValueAxis* percentAxis()
{
    auto* axis = new QValueAxis;
    axis->setRange(0, 100);
    // Labels read as "40 %"; "%%" gives the percent sign.
    axis->setLabelFormat(QStringLiteral("%d %%"));
    return axis;
}

} // namespace numlab::teacher
