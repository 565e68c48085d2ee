/*
 * Shows the figures for the class and period chosen in the register: a table of groups per
 * exercise and range, a table of pupils who need help, and a bar chart of the share of right
 * answers. The constructor lays out the widgets and wires up the print button and the help table.
 * refresh rebuilds both models and a brand-new chart from registry().view() each time, so only the
 * widgets themselves carry over from an earlier view.
 */
#include "ClassPage.h"

#include "../Statistics.h"
#include "PupilPage.h"
#include "ReportPrinting.h"
#include "RegisterState.h"
#include "TeacherData.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>


namespace numlab::teacher {

ClassPage::ClassPage(TeacherData& data, QWidget* parent) : LivePage(data, parent)
{
    m_groups = new QStandardItemModel(this);
    m_help = new QStandardItemModel(this);
    QTableView* groups = figureTable(m_groups, QStringLiteral("classGroups"), this);
    QTableView* help = figureTable(m_help, QStringLiteral("helpTable"), this);
    m_chart = new QChartView(this);
    m_chart->setObjectName(QStringLiteral("classChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(240);
    auto* print = new QPushButton(QStringLiteral("Tisk…"), this);
    print->setObjectName(QStringLiteral("printClass"));
    auto* helpTitle =
        new QLabel(QStringLiteral("<b>Kdo potřebuje pomoc</b>: poslední tři známky ve cvičení 4 nebo 5"), this);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("classTitle"));
    m_title->setTextFormat(Qt::RichText);

    auto* helpColumn = new QVBoxLayout;
    auto* helpRow = new QHBoxLayout;
    helpRow->addWidget(helpTitle, 1);
    helpRow->addWidget(print);
    helpColumn->addLayout(helpRow);
    helpColumn->addWidget(help, 1);
    auto* tables = new QHBoxLayout;
    tables->addWidget(groups, 1);
    tables->addLayout(helpColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(tables, 2);
    layout->addWidget(m_chart, 3);
    // "Přehled třídy" through the print preview.
    connect(print, &QPushButton::clicked, this, [this] { previewReport(this, m_data.registry().view(), ReportRequest{}); });
    // A pupil who needs help: a click opens the pupil's page.
    connect(help, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // The pupil is taken from the name in column 0 of the clicked row, whichever cell of that
        // row was clicked.
        const QString name = index.sibling(index.row(), 0).data().toString();
        // PupilPage is looked up anywhere in the window. When there is no such page, or it does
        // not know the name, the click does nothing.
        auto* pupilPage = window()->findChild<PupilPage*>();
        if (!pupilPage || !pupilPage->showPupil(name))
            return;
        // Walks up from the pupil page to the nearest tab widget and brings the page to the front;
        // the walk stops at the first tab widget it finds.
        for (QWidget* w = pupilPage->parentWidget(); w; w = w->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                tabs->setCurrentWidget(pupilPage);
                break;
            }
        }
    });
    help->setCursor(Qt::PointingHandCursor);
    help->setToolTip(QStringLiteral("Klepnutím otevřete stránku žáka."));
}

void ClassPage::refresh()
{
    const RegisterState& reg = m_data.registry();
    const SessionData& d = reg.view();
    // The title names the chosen class only when the index lies inside the register's classes.
    // Scope::NoClass means pupils without a class, and any other value means all pupils. The class
    // name is HTML-escaped because the label shows rich text.
    const int shown = reg.scope().schoolClass;
    const QString who = shown >= 0 && shown < reg.reg().classes().size()
                            ? QStringLiteral("Třída %1").arg(reg.reg().classes().at(shown).name.toHtmlEscaped())
                        : shown == Scope::NoClass ? QStringLiteral("Žáci bez třídy")
                                                  : QStringLiteral("Všichni žáci");
    // The period shows the all-time caption when the span covers everything, and the span as text
    // otherwise. The pupil and session counts are those of the current view.
    m_title->setText(QStringLiteral("<b>%1</b> &nbsp; %2 &nbsp; žáků: %3, sezení: %4")
                         .arg(who, reg.scope().span.isAll() ? periodCaption(Period::All) : spanText(reg.scope().span))
                         .arg(d.pupils.size())
                         .arg(d.records.size()));
    const QList<GroupStats> groups = classGroups(d);
    // clear() also drops the header labels, so they are set again on every refresh.
    m_groups->clear();
    m_groups->setHorizontalHeaderLabels({QStringLiteral("Cvičení"), QStringLiteral("Obor čísel"),
                                         QStringLiteral("Sezení"), QStringLiteral("Průměrná známka"),
                                         QStringLiteral("Správně")});
    for (const GroupStats& g : groups) {
        // The memory game has no marks: its average number of attempts.
        const double attempts = g.averageValue();
        // For attempt-counted groups, the average column shows the attempts and the item also gets
        // the attempts as its value; other groups get the average mark for both.
        const QString average = g.attempts ? QStringLiteral("%1 pokusu").arg(markText(attempts))
                                           : markText(g.totals.averageMark());
        m_groups->appendRow({figureItem(d.exercises.text(g.exercise), d.exercises.rank(g.exercise)),
                             figureItem(d.ranges.text(g.range), d.ranges.rank(g.range)),
                             figureItem(QString::number(g.totals.sessions), g.totals.sessions, true),
                             figureItem(average, g.attempts ? attempts : g.totals.averageMark(), true),
                             figureItem(percentText(g.totals.shareRight()), g.totals.shareRight(), true)});
    }

    m_help->clear();
    m_help->setHorizontalHeaderLabels({QStringLiteral("Žák"), QStringLiteral("Cvičení"),
                                       QStringLiteral("Poslední známky"), QStringLiteral("Naposledy")});
    for (const HelpNeeded& h : pupilsNeedingHelp(d)) {
        QStringList marks;
        for (int m : h.lastMarks)
            marks << QString::number(m);
        // The marks item's second value is the marks joined with no separator, so marks 5, 4, 5
        // give "545". The date item's second value is its Julian day, or 0 when there is no date.
        m_help->appendRow({figureItem(d.pupils.text(h.pupil), d.pupils.rank(h.pupil)),
                           figureItem(d.exercises.text(h.exercise), d.exercises.rank(h.exercise)),
                           figureItem(marks.join(QStringLiteral(", ")), marks.join(QString())),
                           figureItem(h.lastDate.isValid() ? h.lastDate.toString(QStringLiteral("d.M.yyyy"))
                                                           : QString(),
                                      h.lastDate.isValid() ? h.lastDate.toJulianDay() : 0)});
    }
    // Columns are fitted only after both models are filled, since the widths depend on the new
    // text.
    for (QTableView* view : findChildren<QTableView*>())
        fitColumns(view);

    // The share right per exercise (categories) and range (bar sets).
    const ShareGrid grid = shareGrid(d, groups);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Podíl správných odpovědí podle cvičení a oboru čísel"));
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* series = new QBarSeries;
    for (qsizetype r = 0; r < grid.ranges.size(); ++r) {
        // There is one bar set per number range, with one value per exercise in grid order, so the
        // bars line up with the categories built below.
        auto* set = new QBarSet(d.ranges.text(grid.ranges.at(r)));
        for (const double share : grid.shares.at(r))
            set->append(std::max(0.0, share) * 100);
        series->append(set);
    }
    chart->addSeries(series);
    // Exercises by their titles (shortened where long), numbered as in
    // the pupils' menu.
    QStringList categories;
    for (const int exercise : grid.exercises)
        categories << numberedTitle(d, exercise, 22);
    auto* axisX = new QBarCategoryAxis;
    axisX->append(categories);
    axisX->setTitleText(QStringLiteral("Cvičení"));
    QValueAxis* axisY = percentAxis();
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // The series is attached to its axes only after the series and both axes have been added to
    // the chart, as Qt Charts requires.
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Each refresh hands a newly built chart to replaceChart instead of editing the old one.
    replaceChart(m_chart, chart);
}

QWidget* createClassPage(TeacherData& data, QWidget* parent)
{
    return new ClassPage(data, parent);
}

} // namespace numlab::teacher
