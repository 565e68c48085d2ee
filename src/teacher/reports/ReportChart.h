#pragma once
// The charts of the printed reports, drawn with a painter as lines and
// shapes (vector in a PDF): the share right over time (one line per number
// range) and the share right per exercise (one bar per range).
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;

namespace numlab::teacher {

struct ReportChart {
    enum class Kind { OverTime, PerExercise } kind = Kind::OverTime;
    QString title;
    // OverTime: one series per range, points (time, share 0..1).
    struct Series {
        QString name;
        QList<std::pair<QDateTime, double>> points;
    };
    QList<Series> series;
    // PerExercise: categories (exercises), one bar set per range, shares
    // 0..1 or below 0 where the range was not practised.
    QStringList categories;
    QStringList sets;
    QList<QList<double>> shares; // [set][category]
};

// Draws the chart into rect; `unit` is the device's pixels per point.
void drawReportChart(QPainter& painter, const QRectF& rect, const ReportChart& chart, double unit);

// The colour of the n-th series or bar set.
QColor reportColour(int n);

} // namespace numlab::teacher
