/*
 * Lays out a pupil or class report as a QTextDocument and paints it page by page onto a paged
 * device. ReportBuilder adds HTML blocks and chart placeholders. Each placeholder carries an index
 * into ChartObjects::charts, which the layout calls to size and draw the chart. paintReport picks
 * pupil or class content by request.pupil, sizes the document to the page minus header and footer,
 * and then for each page draws the header, rule and page number and shifts the document so that
 * page's slice lands below the header. reportPdf runs this into an in-memory PDF.
 */
#include "Report.h"

#include "ReportChart.h"
#include "teacher/LogParser.h"
#include "teacher/Statistics.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

#include <algorithm>

namespace numlab::teacher {

namespace {

// Ids above Qt's reserved ranges. ChartIndex holds the chart's position in ChartObjects::charts.
constexpr int ChartObject = QTextFormat::UserObject + 1;
constexpr int ChartIndex = QTextFormat::UserProperty + 1;
// The same margin on all four sides, in millimetres.
constexpr double MarginMm = 15;

QString dateText(const QDate& date)
{
    // An invalid date gives empty text, which leaves an open end of a period blank.
    return date.isValid() ? date.toString(QStringLiteral("d.M.yyyy")) : QString();
}

QString html(const QString& text)
{
    return text.toHtmlEscaped();
}

// The charts of a document, drawn where the layout puts their objects.
class ChartObjects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    QList<ReportChart> charts;
    QSizeF size;
    double unit = 1;

    // Every chart gets the one size paintReport sets.
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return size; }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        // The index was stored in the format by addChart() when the placeholder was inserted.
        drawReportChart(*painter, rect, charts.at(format.property(ChartIndex).toInt()), unit);
    }
};

// A report under construction: HTML pieces and charts in order.
class ReportBuilder {
public:
    ReportBuilder(QTextDocument& document, ChartObjects& charts) : m_cursor(&document), m_charts(charts) {}

    // Each piece starts a block of its own, so a heading never runs on
    // from the paragraph before it.
    void addHtml(const QString& text)
    {
        m_cursor.movePosition(QTextCursor::End);
        // No block is inserted before the first piece, so the document does not start with an
        // empty line.
        if (!m_cursor.atStart())
            m_cursor.insertBlock();
        m_cursor.insertHtml(text);
    }
    void addChart(const ReportChart& chart)
    {
        m_cursor.movePosition(QTextCursor::End);
        // A block before and after the placeholder puts the chart on a line of its own.
        m_cursor.insertBlock();
        QTextCharFormat format;
        format.setObjectType(ChartObject);
        // The size is read before the append, so it equals the new chart's position.
        format.setProperty(ChartIndex, int(m_charts.charts.size()));
        m_charts.charts << chart;
        m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
        m_cursor.insertBlock();
    }

private:
    QTextCursor m_cursor;
    ChartObjects& m_charts;
};

QString tableHtml(const QStringList& header, const QList<QStringList>& rows, const QList<bool>& numbers)
{
    QString out = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                                 "style=\"border-color:#888; border-collapse:collapse\"><thead><tr>");
    for (const QString& h : header)
        out += QStringLiteral("<th bgcolor=\"#e8e8e8\" align=\"left\">%1</th>").arg(html(h));
    out += QStringLiteral("</tr></thead>");
    for (const QStringList& row : rows) {
        out += QStringLiteral("<tr>");
        for (qsizetype c = 0; c < row.size(); ++c)
            out += QStringLiteral("<td align=\"%1\">%2</td>")
                       .arg(numbers.value(c) ? QStringLiteral("right") : QStringLiteral("left"), html(row.at(c)));
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

QString periodText(const SessionData& data, const ReportRequest& request)
{
    // A missing bound is filled from the earliest or latest valid record date. When only one end
    // is found, the other stays blank in the text.
    QDate first = request.from, last = request.to;
    for (const SessionRecord& r : data.records) {
        if (!r.date.isValid())
            continue;
        if (!request.from.isValid() && (!first.isValid() || r.date < first))
            first = r.date;
        if (!request.to.isValid() && (!last.isValid() || r.date > last))
            last = r.date;
    }
    // With no bounds and no dated record, the text says there were no sessions.
    if (!first.isValid() && !last.isValid())
        return QStringLiteral("bez sezení");
    return QStringLiteral("%1 – %2").arg(dateText(first), dateText(last));
}

QString valueText(const GroupStats& g, int value)
{
    // Zero or negative values give an empty cell. Groups counted in attempts get a Czech plural,
    // others a plain number.
    if (value <= 0)
        return QString();
    return g.attempts ? czechCount(value, QStringLiteral("pokus"), QStringLiteral("pokusy"), QStringLiteral("pokusů"))
                      : QString::number(value);
}

QString averageText(const GroupStats& g)
{
    // Attempt groups show the average number of attempts, blank when there are none. The other
    // groups show the average mark.
    return g.attempts ? (g.values.isEmpty() ? QString() : QStringLiteral("%1 pokusu").arg(markText(g.averageValue())))
                      : markText(g.totals.averageMark());
}

QString headingHtml(const QString& title, const QString& subject, const SessionData& data, const ReportRequest& r)
{
    QString out = QStringLiteral("<h1 style=\"font-size:16pt\">%1</h1>").arg(html(title));
    if (!subject.isEmpty())
        out += QStringLiteral("<p style=\"font-size:14pt\"><b>%1</b></p>").arg(html(subject));
    out += QStringLiteral("<p>Období: %1<br>Vytištěno: %2</p>").arg(html(periodText(data, r)), dateText(r.printed));
    return out;
}

QString totalsHtml(const Totals& t)
{
    return QStringLiteral("<p>Sezení: <b>%1</b> &nbsp; Příkladů: <b>%2</b> &nbsp; Správně: <b>%3</b> &nbsp; "
                          "Průměrná známka: <b>%4</b></p>")
        .arg(t.sessions)
        .arg(t.problems)
        .arg(t.problems > 0 ? percentText(t.shareRight()) : QStringLiteral("–"))
        .arg(t.markCount > 0 ? markText(t.averageMark()) : QStringLiteral("–"));
}

void buildPupilReport(ReportBuilder& b, const SessionData& d, const ReportRequest& r)
{
    const PupilSummary summary = pupilSummary(d, r.pupil);
    b.addHtml(headingHtml(QStringLiteral("Přehled žáka"), d.pupils.text(r.pupil), d, r) + totalsHtml(summary.totals));
    QList<QStringList> rows;
    for (const GroupStats& g : summary.groups)
        rows << QStringList{d.exercises.text(g.exercise), d.ranges.text(g.range), QString::number(g.totals.sessions),
                            g.totals.problems > 0 ? QString::number(g.totals.problems) : QString(),
                            percentText(g.totals.shareRight()), averageText(g), valueText(g, g.last()),
                            valueText(g, g.best()), trendText(g.trend())};
    b.addHtml(QStringLiteral("<h2 style=\"font-size:12pt\">Cvičení a obory čísel</h2>") +
              tableHtml({QStringLiteral("Cvičení"), QStringLiteral("Obor čísel"), QStringLiteral("Sezení"),
                         QStringLiteral("Příkladů"), QStringLiteral("Správně"), QStringLiteral("Průměr"),
                         QStringLiteral("Poslední"), QStringLiteral("Nejlepší"), QStringLiteral("Vývoj")},
                        rows, {false, false, true, true, true, true, true, true, false}));
    // One chart per exercise with marks: the share right over time, a line
    // per number range.
    QList<int> exercises;
    for (const GroupStats& g : summary.groups) {
        // Charts are drawn only for exercises with mark groups, each exercise once, in group
        // order.
        if (!g.attempts && !exercises.contains(g.exercise))
            exercises << g.exercise;
    }
    if (!exercises.isEmpty())
        b.addHtml(QStringLiteral("<h2 style=\"font-size:12pt\">Podíl správných odpovědí v čase</h2>"));
    for (const int exercise : exercises) {
        const QList<SharePoint> points = shareOverTime(d, r.pupil, exercise);
        ReportChart chart;
        chart.kind = ReportChart::Kind::OverTime;
        chart.title = d.exercises.text(exercise);
        for (const int range : rangesOf(d, points)) {
            ReportChart::Series s;
            s.name = d.ranges.text(range);
            for (const SharePoint& p : points) {
                if (p.range == range)
                    s.points << std::pair{p.when, p.share};
            }
            chart.series << s;
        }
        // An exercise whose ranges have no points gets no chart.
        if (!chart.series.isEmpty())
            b.addChart(chart);
    }
}

void buildClassReport(ReportBuilder& b, const SessionData& d, const ReportRequest& r)
{
    Totals all;
    // present is indexed by the records' pupil ids, which must be below pupils.size(). Only pupils
    // with a record are counted, even if scopedData added more.
    QList<bool> present(d.pupils.size(), false);
    for (const SessionRecord& rec : d.records) {
        all.add(rec);
        present[rec.pupil] = true;
    }
    const int pupils = int(std::count(present.begin(), present.end(), true));
    b.addHtml(headingHtml(QStringLiteral("Přehled třídy"), QString(), d, r) +
              QStringLiteral("<p>Žáků: <b>%1</b></p>").arg(pupils) + totalsHtml(all));
    const QList<GroupStats> groups = classGroups(d);
    QList<QStringList> rows;
    for (const GroupStats& g : groups)
        rows << QStringList{d.exercises.text(g.exercise), d.ranges.text(g.range), QString::number(g.totals.sessions),
                            g.totals.problems > 0 ? QString::number(g.totals.problems) : QString(),
                            percentText(g.totals.shareRight()), averageText(g), valueText(g, g.best()),
                            trendText(g.trend())};
    b.addHtml(QStringLiteral("<h2 style=\"font-size:12pt\">Cvičení a obory čísel</h2>") +
              tableHtml({QStringLiteral("Cvičení"), QStringLiteral("Obor čísel"), QStringLiteral("Sezení"),
                         QStringLiteral("Příkladů"), QStringLiteral("Správně"), QStringLiteral("Průměr"),
                         QStringLiteral("Nejlepší"), QStringLiteral("Vývoj")},
                        rows, {false, false, true, true, true, true, true, false}));

    QList<QStringList> help;
    for (const HelpNeeded& h : pupilsNeedingHelp(d)) {
        QStringList marks;
        for (const int m : h.lastMarks)
            marks << QString::number(m);
        help << QStringList{d.pupils.text(h.pupil), d.exercises.text(h.exercise), marks.join(QStringLiteral(", ")),
                            dateText(h.lastDate)};
    }
    // When nobody needs help, a one-line note replaces the table.
    b.addHtml(QStringLiteral("<h2 style=\"font-size:12pt\">Kdo potřebuje pomoc</h2>"
                             "<p>Žáci, jejichž poslední tři známky ve cvičení jsou 4 nebo 5.</p>") +
              (help.isEmpty() ? QStringLiteral("<p>Nikdo.</p>")
                              : tableHtml({QStringLiteral("Žák"), QStringLiteral("Cvičení"),
                                           QStringLiteral("Poslední známky"), QStringLiteral("Naposledy")},
                                          help, {false, false, false, true})));

    // The share right per exercise, a bar per number range.
    ReportChart chart;
    chart.kind = ReportChart::Kind::PerExercise;
    chart.title = QStringLiteral("Podíl správných odpovědí podle cvičení a oboru čísel");
    const ShareGrid grid = shareGrid(d, groups);
    for (const int exercise : grid.exercises)
        chart.categories << numberedTitle(d, exercise);
    for (const int range : grid.ranges)
        chart.sets << d.ranges.text(range);
    chart.shares = grid.shares;
    // Without exercises the chart would be empty, so it is skipped.
    if (!grid.exercises.isEmpty())
        b.addChart(chart);
}

} // namespace

SessionData recordsOfPeriod(const SessionData& data, const QDate& from, const QDate& to)
{
    SessionData period = data;
    // With no bounds, undated records are kept too. With any bound they are dropped, and both
    // bounds count as inside.
    if (!from.isValid() && !to.isValid())
        return period;
    period.records.clear();
    for (const SessionRecord& r : data.records) {
        if (!r.date.isValid() || (from.isValid() && r.date < from) || (to.isValid() && r.date > to))
            continue;
        period.records << r;
    }
    return period;
}

QString reportTitle(const SessionData& data, const ReportRequest& request)
{
    // A non-negative pupil id selects the pupil report.
    return request.pupil >= 0 ? QStringLiteral("Přehled žáka – %1").arg(data.pupils.text(request.pupil))
                              : QStringLiteral("Přehled třídy");
}

void prepareReportDevice(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
}

QString paintReport(const SessionData& data, const ReportRequest& request, QPagedPaintDevice& device)
{
    // A pupil id beyond the list is refused. A negative id means the class report.
    if (request.pupil >= data.pupils.size())
        return QStringLiteral("Žák v záznamu není.");
    // At the 600 dpi set by reportPdf, unit is about 8.33, so the 22-point header band is about
    // 183 device pixels.
    const double unit = device.logicalDpiY() / 72.0; // device pixels per point
    const QSizeF area(device.width(), device.height());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    const double headerHeight = 22 * unit;
    const double footerHeight = 18 * unit;

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    // The layout splits the document into pages of this height, which leaves room for the header
    // and footer drawn by hand.
    document.setPageSize(QSizeF(area.width(), area.height() - headerHeight - footerHeight));
    ChartObjects charts;
    charts.unit = unit;
    // Charts are full width: 190 points tall in a pupil report, 300 in a class report.
    charts.size = QSizeF(area.width(), (request.pupil >= 0 ? 190 : 300) * unit);
    // The handler must be registered before content is added, so the layout can size the chart
    // objects.
    document.documentLayout()->registerHandler(ChartObject, &charts);
    ReportBuilder builder(document, charts);
    if (request.pupil >= 0)
        buildPupilReport(builder, data, request);
    else
        buildClassReport(builder, data, request);

    // The page count is known before painting, so every footer can show the total.
    const int pages = document.pageCount();
    const double pageHeight = document.pageSize().height();
    QPainter painter;
    if (!painter.begin(&device))
        return QStringLiteral("Tisk nelze zahájit (tiskárnu nebo soubor nelze otevřít).");
    const QString title = reportTitle(data, request);
    for (int page = 0; page < pages; ++page) {
        // A new page is started only between pages. On failure the painter is ended before
        // returning.
        if (page > 0 && !device.newPage()) {
            painter.end();
            return QStringLiteral("Další stranu nelze začít.");
        }
        QFont small = font;
        small.setPointSizeF(8);
        painter.setFont(small);
        painter.setPen(Qt::black);
        // The title band ends 8 points above the header height, and the grey rule is drawn on that
        // edge.
        const QRectF header(0, 0, area.width(), headerHeight - 8 * unit);
        painter.drawText(header, Qt::AlignLeft | Qt::AlignTop, title);
        painter.drawText(header, Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("numlab · %1").arg(dateText(request.printed)));
        painter.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.5 * unit));
        painter.drawLine(QPointF(0, headerHeight - 8 * unit), QPointF(area.width(), headerHeight - 8 * unit));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, area.height() - footerHeight + 6 * unit, area.width(), footerHeight - 6 * unit),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Strana %1 z %2").arg(page + 1).arg(pages));

        painter.save();
        // Shifts the document so the slice starting at page × pageHeight begins just under the
        // header. On page 1 the shift is headerHeight − pageHeight.
        painter.translate(0, headerHeight - page * pageHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        // The clip keeps the next page's content out of the footer and the header.
        context.clip = QRectF(0, page * pageHeight, area.width(), pageHeight);
        // Text is black whatever the application palette.
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    return {};
}

QByteArray reportPdf(const SessionData& data, const ReportRequest& request, QString& failure)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // 600 dpi fixes the unit paintReport derives from the device.
        writer.setResolution(600);
        writer.setTitle(reportTitle(data, request));
        writer.setCreator(QStringLiteral("numlab-ucitel"));
        prepareReportDevice(writer);
        failure = paintReport(data, request, writer);
    }
    // A failed paint gives empty bytes, with the reason in failure.
    return failure.isEmpty() ? pdf.data() : QByteArray();
}

} // namespace numlab::teacher

#include "Report.moc"
