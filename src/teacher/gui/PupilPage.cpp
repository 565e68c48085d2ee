#include "PupilPage.h"

#include "../LogParser.h"
#include "../Statistics.h"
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
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(new QLabel(QStringLiteral("Podíl správných odpovědí ve cvičení:"), this));
    chartRow->addWidget(m_chartExercise, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 2);
    layout->addLayout(chartRow);
    layout->addWidget(m_chart, 3);

    connect(m_pupil, &QComboBox::currentIndexChanged, this, &PupilPage::showFigures);
    connect(m_chartExercise, &QComboBox::currentIndexChanged, this, &PupilPage::showChart);
    // "Přehled žáka": a report for the parents, through the print preview.
    connect(print, &QPushButton::clicked, this, [this] {
        const int pupil = m_pupil->currentData().isValid() ? m_pupil->currentData().toInt() : -1;
        if (pupil < 0)
            return;
        ReportRequest request;
        request.pupil = pupil;
        previewReport(this, m_data.data(), request);
    });
}

void PupilPage::refresh()
{
    const SessionData& d = m_data.data();
    const QString chosen = m_pupil->currentText();
    QList<int> ids(d.pupils.size());
    for (int i = 0; i < ids.size(); ++i)
        ids[i] = i;
    std::sort(ids.begin(), ids.end(), [&](int a, int b) { return d.pupils.rank(a) < d.pupils.rank(b); });
    {
        const QSignalBlocker block(m_pupil);
        m_pupil->clear();
        for (int id : ids)
            m_pupil->addItem(d.pupils.text(id), id);
        const int at = m_pupil->findText(chosen);
        m_pupil->setCurrentIndex(at >= 0 ? at : 0);
    }
    showFigures();
}

bool PupilPage::showPupil(const QString& name)
{
    refresh();
    const int at = m_pupil->findText(name);
    if (at < 0)
        return false;
    m_pupil->setCurrentIndex(at);
    return true;
}

void PupilPage::showFigures()
{
    const SessionData& d = m_data.data();
    m_groups->clear();
    m_groups->setHorizontalHeaderLabels({QStringLiteral("Cvičení"), QStringLiteral("Obor čísel"), QStringLiteral("Sezení"),
                                         QStringLiteral("Správně"), QStringLiteral("Průměrná známka"),
                                         QStringLiteral("Poslední"), QStringLiteral("Nejlepší"),
                                         QStringLiteral("Vývoj")});
    const int pupil = m_pupil->currentData().isValid() ? m_pupil->currentData().toInt() : -1;
    if (pupil < 0) {
        m_summary->setText(QStringLiteral("Složka zatím nemá žádná sezení."));
        m_chartExercise->clear();
        showChart();
        return;
    }
    const PupilSummary summary = pupilSummary(d, pupil);
    const Totals& t = summary.totals;
    m_summary->setText(QStringLiteral("Sezení: <b>%1</b> &nbsp; Příkladů: <b>%2</b> &nbsp; Správně: <b>%3</b> "
                                      "&nbsp; Průměrná známka: <b>%4</b>")
                           .arg(t.sessions)
                           .arg(t.problems)
                           .arg(t.problems > 0 ? percentText(t.shareRight()) : QStringLiteral("–"))
                           .arg(t.markCount > 0 ? markText(t.averageMark()) : QStringLiteral("–")));
    const QString chartChoice = m_chartExercise->currentText();
    const QSignalBlocker block(m_chartExercise);
    m_chartExercise->clear();
    QMap<int, int> sessionsOf; // marked sessions per exercise
    for (const GroupStats& g : summary.groups) {
        const auto value = [&](int v) {
            return v <= 0       ? QString()
                   : g.attempts ? czechCount(v, QStringLiteral("pokus"), QStringLiteral("pokusy"), QStringLiteral("pokusů"))
                                : QString::number(v);
        };
        m_groups->appendRow({figureItem(d.exercises.text(g.exercise), d.exercises.rank(g.exercise)),
                             figureItem(d.ranges.text(g.range), d.ranges.rank(g.range)),
                             figureItem(QString::number(g.totals.sessions), g.totals.sessions, true),
                             figureItem(percentText(g.totals.shareRight()), g.totals.shareRight(), true),
                             figureItem(markText(g.totals.averageMark()), g.totals.averageMark(), true),
                             figureItem(value(g.last()), g.last(), true),
                             figureItem(value(g.best()), g.best(), true),
                             figureItem(trendText(g.trend()), int(g.trend()))});
        if (!g.attempts) {
            sessionsOf[g.exercise] += g.totals.sessions;
            if (m_chartExercise->findData(g.exercise) < 0)
                m_chartExercise->addItem(d.exercises.text(g.exercise), g.exercise);
        }
    }
    // The exercise chosen before, else the one practised most.
    int at = m_chartExercise->findText(chartChoice);
    if (at < 0 && !sessionsOf.isEmpty()) {
        const auto most = std::max_element(sessionsOf.begin(), sessionsOf.end());
        at = m_chartExercise->findData(most.key());
    }
    m_chartExercise->setCurrentIndex(at >= 0 ? at : 0);
    fitColumns(m_table);
    showChart();
}

void PupilPage::showChart()
{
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
    if (pupil >= 0 && exercise >= 0) {
        const SessionData& d = m_data.data();
        const QList<SharePoint> points = shareOverTime(d, pupil, exercise);
        // One line per number range: the ranges differ in difficulty, so one
        // line through all of them would zigzag with the range.
        for (const int range : rangesOf(d, points)) {
            auto* line = new QLineSeries;
            line->setName(d.ranges.text(range));
            auto* dots = new QScatterSeries;
            dots->setMarkerSize(7);
            for (const SharePoint& p : points) {
                if (p.range != range)
                    continue;
                line->append(double(p.when.toMSecsSinceEpoch()), p.share * 100);
                dots->append(double(p.when.toMSecsSinceEpoch()), p.share * 100);
            }
            chart->addSeries(line);
            chart->addSeries(dots);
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

QWidget* createPupilPage(TeacherData& data, QWidget* parent)
{
    return new PupilPage(data, parent);
}

} // namespace numlab::teacher
