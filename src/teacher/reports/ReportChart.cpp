/*
 * Draws the report charts with a QPainter into a given rectangle, measuring in points scaled by a
 * per-device unit, so a PDF keeps them as vector shapes. drawReportChart sets the fonts and draws
 * the title. It then computes a Frame for the plot area and passes it first to the percent grid,
 * then to either the line chart over time or the grouped bar chart per exercise, and ends with a
 * one-row legend. Series and bar sets take their colour from reportColour by index, so each legend
 * swatch matches its line or bar. The painter's state is saved on entry and restored at the end.
 */
#include "ReportChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <limits>

namespace numlab::teacher {

QColor reportColour(int n)
{
    // A fixed palette of six colours whose index wraps around, so n = 6 gives the same colour as n
    // = 0, and n = 7 the same as n = 1.
    static const QColor colours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                     QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b)};
    return colours[n % int(std::size(colours))];
}

namespace {

// Points under the bars for the slanted exercise titles.
constexpr double CategoryLabelRoom = 95;

// The plot area inside rect, with room for the title, the percent axis
// on the left, the labels below and the legend.
struct Frame {
    // The area the data is drawn in, in device pixels; the percent scale maps 0 to its bottom edge
    // and 100 % to its top edge.
    QRectF plot;
    // Device pixels per point; every length given in points is multiplied by it, so the chart
    // keeps its proportions on any device.
    double unit;
};

void drawPercentAxis(QPainter& p, const Frame& f)
{
    p.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 0.5 * f.unit));
    const QFontMetricsF fm(p.font(), p.device());
    for (int percent = 0; percent <= 100; percent += 25) {
        // Gridlines fall at 0, 25, 50, 75 and 100 %; with a plot 200 high and its bottom at 300,
        // the 25 % line lies at y = 250.
        const double y = f.plot.bottom() - f.plot.height() * percent / 100.0;
        p.setPen(QPen(percent == 0 ? Qt::black : QColor(0xcc, 0xcc, 0xcc), 0.5 * f.unit));
        p.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
        p.setPen(Qt::black);
        const QString label = QStringLiteral("%1 %").arg(percent);
        // Each label sits in a box that ends 4 points left of the plot, inside the 44 points that
        // drawReportChart leaves there.
        p.drawText(QRectF(f.plot.left() - 40 * f.unit, y - fm.height() / 2, 36 * f.unit, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, label);
    }
}

void drawLegend(QPainter& p, const QRectF& area, const QStringList& names, double unit)
{
    const QFontMetricsF fm(p.font(), p.device());
    double x = area.left();
    for (int i = 0; i < names.size(); ++i) {
        // The swatch is centred vertically on the text line. Each entry takes 14 points for the
        // swatch and its gap, then the name's width plus 14 before the next entry, all in one row.
        p.fillRect(QRectF(x, area.top() + fm.height() / 2 - 3 * unit, 10 * unit, 6 * unit), reportColour(i));
        x += 14 * unit;
        p.setPen(Qt::black);
        p.drawText(QPointF(x, area.top() + fm.ascent()), names.at(i));
        x += fm.horizontalAdvance(names.at(i)) + 14 * unit;
    }
}

void drawOverTime(QPainter& p, const Frame& f, const ReportChart& chart)
{
    // Scans every point of every series for the earliest and latest time; with no points at all,
    // first stays above last and nothing is drawn.
    qint64 first = std::numeric_limits<qint64>::max(), last = std::numeric_limits<qint64>::min();
    for (const ReportChart::Series& s : chart.series) {
        for (const auto& point : s.points) {
            first = std::min(first, point.first.toSecsSinceEpoch());
            last = std::max(last, point.first.toSecsSinceEpoch());
        }
    }
    if (first > last)
        return;
    // At least a week, so a single session does not fill the axis.
    first -= 86400;
    // Pads a day on both sides and stretches the span to at least seven days: one session at time
    // T gives an axis from one day before T to six days after it, with the point one seventh of
    // the width from the left.
    last = std::max(last + 86400, first + 7 * 86400);
    const auto x = [&](const QDateTime& when) {
        return f.plot.left() + f.plot.width() * double(when.toSecsSinceEpoch() - first) / double(last - first);
    };
    const auto y = [&](double share) { return f.plot.bottom() - f.plot.height() * share; };
    // Dates under the axis: five ticks.
    const QFontMetricsF fm(p.font(), p.device());
    p.setPen(Qt::black);
    for (int tick = 0; tick <= 4; ++tick) {
        // Ticks fall at the quarters of the padded span, each labelled with the date of that
        // moment.
        const qint64 at = first + (last - first) * tick / 4;
        const QString label = QDateTime::fromSecsSinceEpoch(at).date().toString(QStringLiteral("d.M.yyyy"));
        const double cx = f.plot.left() + f.plot.width() * tick / 4.0;
        p.drawLine(QPointF(cx, f.plot.bottom()), QPointF(cx, f.plot.bottom() + 3 * f.unit));
        // The first and the last date stay inside the chart.
        const double width = 80 * f.unit;
        // The outer labels are anchored at their tick instead of centred, so they do not stick out
        // past the plot.
        const double left = tick == 0 ? cx : tick == 4 ? cx - width : cx - width / 2;
        const Qt::Alignment align = tick == 0 ? Qt::AlignLeft : tick == 4 ? Qt::AlignRight : Qt::AlignHCenter;
        p.drawText(QRectF(left, f.plot.bottom() + 4 * f.unit, width, fm.height()), align | Qt::AlignTop, label);
    }
    for (int i = 0; i < chart.series.size(); ++i) {
        const ReportChart::Series& s = chart.series.at(i);
        const QColor colour = reportColour(i);
        QPainterPath path;
        // Points are joined in list order; nothing here sorts them by time.
        for (qsizetype k = 0; k < s.points.size(); ++k) {
            const QPointF point(x(s.points.at(k).first), y(s.points.at(k).second));
            if (k == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        p.setPen(QPen(colour, 1.2 * f.unit));
        // The brush is cleared so that the path is stroked as a line and not filled; a dot in the
        // same colour then marks each point.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        for (const auto& point : s.points)
            p.drawEllipse(QPointF(x(point.first), y(point.second)), 1.8 * f.unit, 1.8 * f.unit);
    }
}

void drawPerExercise(QPainter& p, const Frame& f, const ReportChart& chart)
{
    const int categories = int(chart.categories.size());
    const int sets = int(chart.sets.size());
    if (categories == 0 || sets == 0)
        return;
    // Each exercise gets an equal slot; its bars take at most 80 % of it, and each bar is capped
    // at 18 points. With a 400-wide plot, 10 exercises and 3 sets: the slot is 40, each bar 10.67,
    // and the group 32 wide, centred with 4 to spare on each side.
    const double slot = f.plot.width() / categories;
    const double bar = std::min(slot * 0.8 / sets, 18 * f.unit);
    const QFontMetricsF fm(p.font(), p.device());
    for (int c = 0; c < categories; ++c) {
        const double groupLeft = f.plot.left() + slot * c + (slot - bar * sets) / 2;
        for (int s = 0; s < sets; ++s) {
            // A missing entry reads as -1, the same as a range not practised, and leaves a gap in
            // the group; shares needs a row for each set.
            const double share = chart.shares.at(s).value(c, -1);
            if (share < 0)
                continue;
            const double h = f.plot.height() * share;
            // Each bar is drawn at 92 % of its width to leave a thin gap between neighbouring
            // bars.
            p.fillRect(QRectF(groupLeft + bar * s, f.plot.bottom() - h, bar * 0.92, h), reportColour(s));
        }
        // The exercise's title under its bars, slanted so that long titles
        // of many exercises fit side by side.
        p.setPen(Qt::black);
        p.save();
        // The origin moves to just under the slot's centre and the text is right-aligned to it, so
        // after the rotation the title runs down and to the left from its bars. A title wider than
        // the box is cut with an ellipsis.
        p.translate(f.plot.left() + slot * (c + 0.5), f.plot.bottom() + 4 * f.unit);
        p.rotate(-40);
        const double width = CategoryLabelRoom * f.unit * 1.3;
        p.drawText(QRectF(-width, -fm.height() / 2, width, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   fm.elidedText(chart.categories.at(c), Qt::ElideRight, width));
        p.restore();
    }
}

} // namespace

void drawReportChart(QPainter& p, const QRectF& rect, const ReportChart& chart, double unit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPointSizeF(8);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPointSizeF(9);
    p.setFont(titleFont);
    p.setPen(Qt::black);
    p.drawText(QRectF(rect.left(), rect.top(), rect.width(), QFontMetricsF(titleFont, p.device()).height()),
               Qt::AlignLeft | Qt::AlignTop, chart.title);
    p.setFont(font);
    const double top = rect.top() + QFontMetricsF(titleFont, p.device()).height() + 6 * unit;
    // Bar charts reserve room below the plot for the slanted titles; line charts reserve only one
    // text line for the dates.
    const double below = chart.kind == ReportChart::Kind::PerExercise ? CategoryLabelRoom * unit : fm.height() + 6 * unit;
    const double legend = fm.height() + 4 * unit;
    // The 44 points on the left hold the percent labels; the legend strip sits at the very bottom
    // of rect.
    Frame f{QRectF(QPointF(rect.left() + 44 * unit, top), QPointF(rect.right() - 6 * unit, rect.bottom() - below - legend)),
            unit};
    drawPercentAxis(p, f);
    QStringList names;
    if (chart.kind == ReportChart::Kind::OverTime) {
        drawOverTime(p, f, chart);
        for (const ReportChart::Series& s : chart.series)
            names << s.name;
    } else {
        drawPerExercise(p, f, chart);
        names = chart.sets;
    }
    drawLegend(p, QRectF(f.plot.left(), rect.bottom() - legend, f.plot.width(), legend), names, unit);
    p.restore();
}

} // namespace numlab::teacher
