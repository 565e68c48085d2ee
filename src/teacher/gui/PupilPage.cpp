/*
 * A pupil's page: a pupil combo, a summary line and a table of figures per exercise and range,
 * with a tab holding a chart of one exercise and a tab comparing two periods. refresh refills the
 * pupil combo from the register's scoped view and calls showFigures, which refills the table and
 * the exercise combo and then calls showChart and showComparison. The exercise combo reruns only
 * the chart, and the two period choices rerun only the comparison. Both combos carry an index as
 * item data, and a missing value is read as -1, meaning no choice.
 */
#include "PupilPage.h"

#include "../LogParser.h"
#include "../Statistics.h"
#include "../register/PeriodComparison.h"
#include "PeriodChoice.h"
#include "RegisterState.h"
#include "ReportPrinting.h"
#include "TeacherData.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMap>
#include <QPushButton>
#include <QScatterSeries>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>

namespace numlab::teacher {

PupilPage::PupilPage(TeacherData& data, QWidget* parent) : LivePage(data, parent)
{
    m_pupil = new QComboBox(this);
    m_pupil->setObjectName(QStringLiteral("pupilChoice"));
    m_pupil->setMinimumContentsLength(24);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("pupilSummary"));
    // Rich text, so the figures in the summary can be bold.
    m_summary->setTextFormat(Qt::RichText);
    auto* print = new QPushButton(QStringLiteral("Tisk…"), this);
    print->setObjectName(QStringLiteral("printPupil"));

    m_groups = new QStandardItemModel(this);
    m_table = figureTable(m_groups, QStringLiteral("pupilGroups"), this);

    m_chartExercise = new QComboBox(this);
    m_chartExercise->setObjectName(QStringLiteral("chartExercise"));
    m_chart = new QChartView(this);
    m_chart->setObjectName(QStringLiteral("pupilChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(220);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Žák:"), this));
    top->addWidget(m_pupil);
    top->addWidget(m_summary, 1);
    top->addWidget(print);
    // Below the figures: the chart, or two periods side by side.
    m_below = new QTabWidget(this);
    m_below->setObjectName(QStringLiteral("pupilBelow"));
    auto* chartTab = new QWidget(m_below);
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(new QLabel(QStringLiteral("Podíl správných odpovědí ve cvičení:"), chartTab));
    chartRow->addWidget(m_chartExercise, 1);
    auto* chartColumn = new QVBoxLayout(chartTab);
    chartColumn->addLayout(chartRow);
    chartColumn->addWidget(m_chart, 1);
    m_below->addTab(chartTab, QStringLiteral("Vývoj"));

    auto* compareTab = new QWidget(m_below);
    // The comparison opens with last half year against this half year.
    m_first = new PeriodChoice(QStringLiteral("compareFirst"), Period::LastHalfYear, compareTab);
    m_second = new PeriodChoice(QStringLiteral("compareSecond"), Period::ThisHalfYear, compareTab);
    m_compared = new QStandardItemModel(this);
    m_compareTable = figureTable(m_compared, QStringLiteral("pupilCompare"), compareTab);
    auto* compareRow = new QHBoxLayout;
    compareRow->addWidget(new QLabel(QStringLiteral("Porovnat"), compareTab));
    compareRow->addWidget(m_first);
    compareRow->addWidget(new QLabel(QStringLiteral("s"), compareTab));
    compareRow->addWidget(m_second);
    compareRow->addStretch(1);
    auto* compareColumn = new QVBoxLayout(compareTab);
    compareColumn->addLayout(compareRow);
    compareColumn->addWidget(m_compareTable, 1);
    m_below->addTab(compareTab, QStringLiteral("Porovnání období"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 2);
    layout->addWidget(m_below, 3);
    // Changing either period rebuilds only the comparison table, from data of its own.
    connect(m_first, &PeriodChoice::changed, this, &PupilPage::showComparison);
    connect(m_second, &PeriodChoice::changed, this, &PupilPage::showComparison);

    // A new pupil reruns all figures, and these rerun the chart and the comparison as well.
    connect(m_pupil, &QComboBox::currentIndexChanged, this, &PupilPage::showFigures);
    connect(m_chartExercise, &QComboBox::currentIndexChanged, this, &PupilPage::showChart);
    // "Přehled žáka": a report for the parents, through the print preview.
    connect(print, &QPushButton::clicked, this, [this] {
        // An empty combo has no current data; then there is nothing to print.
        const int pupil = m_pupil->currentData().isValid() ? m_pupil->currentData().toInt() : -1;
        if (pupil < 0)
            return;
        // Only the pupil is set; every other field of the request keeps its default.
        ReportRequest request;
        request.pupil = pupil;
        // The report is made from the scoped view, the same records the page shows.
        previewReport(this, m_data.registry().view(), request);
    });
}

void PupilPage::refresh()
{
    const SessionData& d = m_data.registry().view();
    // The choice is kept by its text, because ids may point at other pupils after the register is
    // rebuilt.
    const QString chosen = m_pupil->currentText();
    // Pupil ids 0 to n-1, ordered by the view's rank of each pupil.
    QList<int> ids(d.pupils.size());
    for (int i = 0; i < ids.size(); ++i)
        ids[i] = i;
    std::sort(ids.begin(), ids.end(), [&](int a, int b) { return d.pupils.rank(a) < d.pupils.rank(b); });
    {
        // Signals are blocked so that clearing and refilling do not run showFigures for every
        // item; it runs once, at the end.
        const QSignalBlocker block(m_pupil);
        m_pupil->clear();
        for (int id : ids)
            m_pupil->addItem(d.pupils.text(id), id);
        const int at = m_pupil->findText(chosen);
        // A pupil no longer listed falls back to the first; on an empty list no item becomes
        // current.
        m_pupil->setCurrentIndex(at >= 0 ? at : 0);
    }
    showFigures();
}

bool PupilPage::showPupil(const QString& name)
{
    // Refreshing first brings the combo up to date with the current scope before the search.
    refresh();
    const PupilIndex& pupils = m_data.registry().pupils();
    // find accepts any spelling of the name; the combo is then searched for the name under which
    // the index lists that pupil, so a name not found in the index, or a pupil not listed in the
    // combo, gives false.
    const int pupil = pupils.find(name);
    const int at = pupil >= 0 ? m_pupil->findText(pupils.name(pupil)) : -1;
    if (at < 0)
        return false;
    // If the index really changes, the signal reruns showFigures; otherwise the figures are
    // already those from refresh.
    m_pupil->setCurrentIndex(at);
    return true;
}

void PupilPage::showFigures()
{
    const SessionData& d = m_data.registry().view();
    // clear() drops the headers too, so they are set again after each clear.
    m_groups->clear();
    m_groups->setHorizontalHeaderLabels({QStringLiteral("Cvičení"), QStringLiteral("Obor čísel"), QStringLiteral("Sezení"),
                                         QStringLiteral("Správně"), QStringLiteral("Průměrná známka"),
                                         QStringLiteral("Poslední"), QStringLiteral("Nejlepší"),
                                         QStringLiteral("Vývoj")});
    const int pupil = m_pupil->currentData().isValid() ? m_pupil->currentData().toInt() : -1;
    // With no pupil, the chart and the comparison are still rerun, so they are emptied as well.
    if (pupil < 0) {
        m_summary->setText(QStringLiteral("Složka zatím nemá žádná sezení."));
        m_chartExercise->clear();
        showChart();
        showComparison();
        return;
    }
    const PupilSummary summary = pupilSummary(d, pupil);
    const Totals& t = summary.totals;
    // A dash stands in for the share when there are no problems and for the mark when there are no
    // marks.
    m_summary->setText(QStringLiteral("Sezení: <b>%1</b> &nbsp; Příkladů: <b>%2</b> &nbsp; Správně: <b>%3</b> "
                                      "&nbsp; Průměrná známka: <b>%4</b>")
                           .arg(t.sessions)
                           .arg(t.problems)
                           .arg(t.problems > 0 ? percentText(t.shareRight()) : QStringLiteral("–"))
                           .arg(t.markCount > 0 ? markText(t.averageMark()) : QStringLiteral("–")));
    // The exercise is remembered by its text, and the blocker keeps the refill from redrawing the
    // chart item by item; it lasts to the end of the function.
    const QString chartChoice = m_chartExercise->currentText();
    const QSignalBlocker block(m_chartExercise);
    m_chartExercise->clear();
    QMap<int, int> sessionsOf; // marked sessions per exercise
    for (const GroupStats& g : summary.groups) {
        // Zero or less gives an empty cell; a group counted in attempts shows a Czech count word
        // chosen by czechCount ("pokus", "pokusy" or "pokusů"), and any other group shows the bare
        // number.
        const auto value = [&](int v) {
            return v <= 0       ? QString()
                   : g.attempts ? czechCount(v, QStringLiteral("pokus"), QStringLiteral("pokusy"), QStringLiteral("pokusů"))
                                : QString::number(v);
        };
        // Each cell sorts by its key: exercise and range by their rank, figures by their value,
        // the trend by its enum's int.
        m_groups->appendRow({figureItem(d.exercises.text(g.exercise), d.exercises.rank(g.exercise)),
                             figureItem(d.ranges.text(g.range), d.ranges.rank(g.range)),
                             figureItem(QString::number(g.totals.sessions), g.totals.sessions, true),
                             figureItem(percentText(g.totals.shareRight()), g.totals.shareRight(), true),
                             figureItem(markText(g.totals.averageMark()), g.totals.averageMark(), true),
                             figureItem(value(g.last()), g.last(), true),
                             figureItem(value(g.best()), g.best(), true),
                             figureItem(trendText(g.trend()), int(g.trend()))});
        // Only groups not counted in attempts feed the chart; an exercise is listed once and its
        // sessions are added up over its ranges, so 4 sessions in one range and 5 in another count
        // 9.
        if (!g.attempts) {
            sessionsOf[g.exercise] += g.totals.sessions;
            if (m_chartExercise->findData(g.exercise) < 0)
                m_chartExercise->addItem(d.exercises.text(g.exercise), g.exercise);
        }
    }
    // The exercise chosen before, else the one practised most.
    int at = m_chartExercise->findText(chartChoice);
    if (at < 0 && !sessionsOf.isEmpty()) {
        // max_element compares the session counts; on a tie it keeps the first, the lowest
        // exercise id, because QMap is ordered by key.
        const auto most = std::max_element(sessionsOf.begin(), sessionsOf.end());
        at = m_chartExercise->findData(most.key());
    }
    // If nothing else is found the first exercise is taken; an empty combo leaves no current item,
    // and the chart then gets -1.
    m_chartExercise->setCurrentIndex(at >= 0 ? at : 0);
    // The first column, the exercise names, takes the room left over.
    fitColumns(m_table);
    showChart();
    showComparison();
}

void PupilPage::showChart()
{
    // A new chart on every call; replaceChart frees the one it replaces.
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    const int pupil = m_pupil->currentData().isValid() ? m_pupil->currentData().toInt() : -1;
    const int exercise = m_chartExercise->currentData().isValid() ? m_chartExercise->currentData().toInt() : -1;
    auto* axisX = new QDateTimeAxis;
    axisX->setFormat(QStringLiteral("d.M.yyyy"));
    axisX->setTitleText(QStringLiteral("Datum"));
    axisX->setTickCount(6);
    QValueAxis* axisY = percentAxis();
    axisY->setTitleText(QStringLiteral("Správně"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // Without a pupil or an exercise, the chart keeps only its empty axes.
    if (pupil >= 0 && exercise >= 0) {
        const SessionData& d = m_data.registry().view();
        const QList<SharePoint> points = shareOverTime(d, pupil, exercise);
        // One line per number range: the ranges differ in difficulty, so one
        // line through all of them would zigzag with the range.
        for (const int range : rangesOf(d, points)) {
            auto* line = new QLineSeries;
            line->setName(d.ranges.text(range));
            // The dots mark each session; a range with a single point would otherwise show
            // nothing, because one point draws no line.
            auto* dots = new QScatterSeries;
            dots->setMarkerSize(7);
            for (const SharePoint& p : points) {
                if (p.range != range)
                    continue;
                // The x axis takes milliseconds since the epoch; the share is scaled by 100 to fit
                // the 0 to 100 axis.
                line->append(double(p.when.toMSecsSinceEpoch()), p.share * 100);
                dots->append(double(p.when.toMSecsSinceEpoch()), p.share * 100);
            }
            chart->addSeries(line);
            chart->addSeries(dots);
            // The line gets its colour only once it is added to the chart, so the dots copy it
            // after addSeries.
            dots->setColor(line->color());
            for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(dots)}) {
                s->attachAxis(axisX);
                s->attachAxis(axisY);
            }
            // The legend names each range once, by its line.
            const QList<QLegendMarker*> markers = chart->legend()->markers(dots);
            for (QLegendMarker* marker : markers)
                marker->setVisible(false);
        }
        if (!points.isEmpty()) {
            // At least a week, so a single session does not fill the axis.
            QDateTime first = points.first().when.addDays(-1), last = points.last().when.addDays(1);
            if (first.daysTo(last) < 7)
                last = first.addDays(7);
            axisX->setRange(first, last);
        }
        chart->setTitle(QStringLiteral("%1: %2").arg(m_pupil->currentText(), m_chartExercise->currentText()));
    }
    replaceChart(m_chart, chart);
}

void PupilPage::showComparison()
{
    // Headers carry both captions, so each period's columns show on a second line which days they
    // cover.
    m_compared->clear();
    const QString a = m_first->caption(), b = m_second->caption();
    m_compared->setHorizontalHeaderLabels({QStringLiteral("Cvičení"), QStringLiteral("Čísla"),
                                           QStringLiteral("Správně\n%1").arg(a), QStringLiteral("Známka\n%1").arg(a),
                                           QStringLiteral("Správně\n%1").arg(b), QStringLiteral("Známka\n%1").arg(b),
                                           QStringLiteral("Změna\nsprávně"), QStringLiteral("Změna\nznámky")});
    const QString name = m_pupil->currentText();
    // With no pupil, the table is left with headers only.
    if (name.isEmpty() || !m_pupil->currentData().isValid())
        return;
    const RegisterState& reg = m_data.registry();
    // Each period gets a view of its own: the window's scope with that period's span.
    const SessionData first = reg.viewOf(m_first->span());
    const SessionData second = reg.viewOf(m_second->span());
    // Exercise and range names are read from the first period's data.
    const SessionData& d = first;
    // The pupil is looked up by name in each view separately.
    for (const ComparedGroup& g : comparePeriods(first, first.pupils.find(name), second, second.pupils.find(name))) {
        // A row missing the figure in either period gets a fixed key, -2.0 for the share and 9.0
        // for the mark, so such rows sort together and not by a meaningless difference.
        const double shareChange = g.first.problems > 0 && g.second.problems > 0
                                       ? g.second.shareRight() - g.first.shareRight()
                                       : -2.0;
        const double markChange = g.first.markCount > 0 && g.second.markCount > 0
                                      ? g.second.averageMark() - g.first.averageMark()
                                      : 9.0;
        m_compared->appendRow({figureItem(d.exercises.text(g.exercise), d.exercises.rank(g.exercise)),
                               figureItem(d.ranges.text(g.range), d.ranges.rank(g.range)),
                               figureItem(percentText(g.first.shareRight()), g.first.shareRight(), true),
                               figureItem(markText(g.first.averageMark()), g.first.averageMark(), true),
                               figureItem(percentText(g.second.shareRight()), g.second.shareRight(), true),
                               figureItem(markText(g.second.averageMark()), g.second.averageMark(), true),
                               figureItem(shareChangeText(g.first, g.second), shareChange, true),
                               figureItem(markChangeText(g.first, g.second), markChange, true)});
    }
    fitColumns(m_compareTable);
}

QWidget* createPupilPage(TeacherData& data, QWidget* parent)
{
    return new PupilPage(data, parent);
}

} // namespace numlab::teacher
