#include "ClassPage.h"

#include "../Statistics.h"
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
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>

#include <QMap>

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
    connect(print, &QPushButton::clicked, this, [this] { printPage(this); });
}

void ClassPage::refresh()
{
    const RegisterState& reg = m_data.registry();
    const SessionData& d = reg.view();
    const int shown = reg.scope().schoolClass;
    const QString who = shown >= 0 && shown < reg.reg().classes().size()
                            ? QStringLiteral("Třída %1").arg(reg.reg().classes().at(shown).name.toHtmlEscaped())
                        : shown == Scope::NoClass ? QStringLiteral("Žáci bez třídy")
                                                  : QStringLiteral("Všichni žáci");
    m_title->setText(QStringLiteral("<b>%1</b> &nbsp; %2 &nbsp; žáků: %3, sezení: %4")
                         .arg(who, reg.scope().span.isAll() ? periodCaption(Period::All) : spanText(reg.scope().span))
                         .arg(d.pupils.size())
                         .arg(d.records.size()));
    const QList<GroupStats> groups = classGroups(d);
    m_groups->clear();
    m_groups->setHorizontalHeaderLabels({QStringLiteral("Cvičení"), QStringLiteral("Čísla"), QStringLiteral("Sezení"),
                                         QStringLiteral("Průměrná známka"), QStringLiteral("Správně")});
    for (const GroupStats& g : groups)
        m_groups->appendRow({figureItem(d.exercises.text(g.exercise), d.exercises.rank(g.exercise)),
                             figureItem(d.ranges.text(g.range), d.ranges.rank(g.range)),
                             figureItem(QString::number(g.totals.sessions), g.totals.sessions, true),
                             figureItem(markText(g.totals.averageMark()), g.totals.averageMark(), true),
                             figureItem(percentText(g.totals.shareRight()), g.totals.shareRight(), true)});

    m_help->clear();
    m_help->setHorizontalHeaderLabels({QStringLiteral("Žák"), QStringLiteral("Cvičení"),
                                       QStringLiteral("Poslední známky"), QStringLiteral("Naposledy")});
    for (const HelpNeeded& h : pupilsNeedingHelp(d)) {
        QStringList marks;
        for (int m : h.lastMarks)
            marks << QString::number(m);
        m_help->appendRow({figureItem(d.pupils.text(h.pupil), d.pupils.rank(h.pupil)),
                           figureItem(d.exercises.text(h.exercise), d.exercises.rank(h.exercise)),
                           figureItem(marks.join(QStringLiteral(", ")), marks.join(QString())),
                           figureItem(h.lastDate.isValid() ? h.lastDate.toString(QStringLiteral("d.M.yyyy"))
                                                           : QString(),
                                      h.lastDate.isValid() ? h.lastDate.toJulianDay() : 0)});
    }
    for (QTableView* view : findChildren<QTableView*>())
        fitColumns(view);

    // The share right per exercise (categories) and range (bar sets).
    QList<int> exercises, ranges;
    QMap<std::pair<int, int>, double> share;
    for (const GroupStats& g : groups) {
        if (g.totals.shareRight() < 0)
            continue;
        if (!exercises.contains(g.exercise))
            exercises << g.exercise;
        if (!ranges.contains(g.range))
            ranges << g.range;
        share.insert({g.exercise, g.range}, g.totals.shareRight() * 100);
    }
    std::sort(ranges.begin(), ranges.end(), [&](int a, int b) { return d.ranges.rank(a) < d.ranges.rank(b); });
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Podíl správných odpovědí podle cvičení a čísel"));
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* series = new QBarSeries;
    for (int range : ranges) {
        auto* set = new QBarSet(d.ranges.text(range));
        for (int exercise : exercises)
            set->append(share.value({exercise, range}, 0));
        series->append(set);
    }
    chart->addSeries(series);
    QStringList categories;
    for (int exercise : exercises) {
        const int number = SessionData::exerciseNumber(d.exercises.text(exercise));
        categories << (number > 0 ? QString::number(number) : d.exercises.text(exercise).left(6));
    }
    auto* axisX = new QBarCategoryAxis;
    axisX->append(categories);
    axisX->setTitleText(QStringLiteral("Cvičení"));
    QValueAxis* axisY = percentAxis();
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    chart->legend()->setAlignment(Qt::AlignBottom);
    replaceChart(m_chart, chart);
}

QWidget* createClassPage(TeacherData& data, QWidget* parent)
{
    return new ClassPage(data, parent);
}

} // namespace numlab::teacher
