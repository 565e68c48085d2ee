#include "WorksheetRenderer.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace numlab::worksheets {

namespace {

// Page geometry, in tenths of a millimetre.
constexpr double MarginLeft = 130;
constexpr double MarginRight = 130;
constexpr double MarginTop = 120;
constexpr double MarginBottom = 110;
constexpr double HeaderHeight = 330;  // title, name and date, instruction, rule
constexpr double FooterHeight = 70;
constexpr double ColumnGap = 60;

// Problem rows.
constexpr double NumberLabelWidth = 70;
constexpr double NumberLabelGap = 15;
constexpr double TextPadding = 16;       // on either side of a number or operator
constexpr double AnswerBoxWidth = 180;   // a box for a whole or decimal number
constexpr double AnswerBoxHeight = 78;
constexpr double FractionBoxWidth = 120; // each of the two boxes of a fraction answer
constexpr double FractionBoxHeight = 64;
constexpr double FractionGap = 11;       // between the bar and a numerator or denominator
constexpr double BoxInset = 8;           // a box stands this far inside its slot
constexpr double SignBoxSize = 78;       // the square box for a comparison sign
constexpr double DifferenceGap = 18;     // between "o" and its box
constexpr double DefaultPictureScale = 3; // page units per picture pixel
constexpr double CellPadding = 22;       // around the text of a figure's cell
constexpr double MinCellWidth = 150;
constexpr double CellInset = 10;         // the writing box inside an answer cell
constexpr double RowSpacing = 12;        // least space between two rows
constexpr double MaxPitchFactor = 2.5;   // rows never spread further than this
// Rows shrink to this share of their size at the least, to stand in two
// columns: numbers then print about 3.8 mm high, still easy to read.
constexpr double MinTwoColumnScale = 0.75;

const QColor Ink(20, 20, 20);
const QColor Blue(33, 89, 140);
const QColor Grey(110, 110, 110);
const QColor BoxLine(140, 140, 140);
const QColor KeyInk(20, 70, 170);
const QColor KeyFill(240, 245, 255);
const QColor HeadingFill(214, 228, 242);
const QColor CornerFill(170, 198, 226);

// Raised characters print at nine tenths of the size and a seventh of the
// size higher, lowered ones at eight tenths and three eighths lower: the
// proportions of the labels on screen.
constexpr double RaisedSize = 0.9;
constexpr double RaisedShift = 0.14;
constexpr double LoweredSize = 0.8;
constexpr double LoweredShift = 0.36;

QFont makeFont(int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Layout is measured once and painted at any scale: unhinted metrics
    // scale linearly.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

WorksheetRenderer::WorksheetRenderer(Worksheet sheet)
    : m_sheet(std::move(sheet))
    , m_titleFont(makeFont(66, true))
    , m_headerFont(makeFont(40))
    , m_headerBoldFont(makeFont(44, true))
    , m_instructionFont(makeFont(38, false, true))
    , m_numberFont(makeFont(50))
    , m_labelFont(makeFont(34))
    , m_answerFont(makeFont(50, true))
    , m_footerFont(makeFont(30))
{
    layOut();
}

double WorksheetRenderer::termWidth(const Term& term) const
{
    switch (term.kind) {
    case Term::Kind::Text:
        return markedWidth(m_numberFont, term.text) + 2 * TextPadding;
    case Term::Kind::Fraction:
        return std::max(markedWidth(m_numberFont, term.numerator), markedWidth(m_numberFont, term.denominator)) +
               2 * TextPadding;
    case Term::Kind::Answer:
        return std::max(AnswerBoxWidth, textWidth(m_answerFont, term.text) + 2 * TextPadding) + 2 * BoxInset;
    case Term::Kind::FractionAnswer:
        return std::max({FractionBoxWidth, textWidth(m_answerFont, term.numerator) + 2 * TextPadding,
                         textWidth(m_answerFont, term.denominator) + 2 * TextPadding}) +
               2 * BoxInset;
    case Term::Kind::SignBox:
        return std::max(SignBoxSize, textWidth(m_answerFont, term.text) + 2 * TextPadding) + 2 * BoxInset;
    case Term::Kind::DifferenceBox:
        return textWidth(m_numberFont, QStringLiteral("o")) + DifferenceGap +
               std::max(AnswerBoxWidth, textWidth(m_answerFont, term.text) + 2 * TextPadding) + 2 * BoxInset;
    case Term::Kind::Picture:
        return term.picture.image.width() * pictureScale(term.picture) + 2 * TextPadding;
    case Term::Kind::Figure:
        return figureSize(term.figure).width() + 2 * TextPadding;
    }
    return 0;
}

double WorksheetRenderer::termHeight(const Term& term) const
{
    const double line = QFontMetricsF(m_numberFont).height();
    switch (term.kind) {
    case Term::Kind::Text:
        return line;
    case Term::Kind::Fraction:
        return 2 * line + 2 * FractionGap;
    case Term::Kind::Answer:
    case Term::Kind::DifferenceBox:
        return AnswerBoxHeight;
    case Term::Kind::SignBox:
        return SignBoxSize;
    case Term::Kind::FractionAnswer:
        return 2 * FractionBoxHeight + 2 * FractionGap;
    case Term::Kind::Picture: {
        // The overlays may reach below the base picture (an arrow under the
        // number line).
        const double scale = pictureScale(term.picture);
        double bottom = term.picture.image.height();
        for (const Overlay& o : term.picture.overlays)
            bottom = std::max(bottom, o.at.y() + o.image.height());
        return bottom * scale;
    }
    case Term::Kind::Figure:
        return figureSize(term.figure).height();
    }
    return line;
}

double WorksheetRenderer::pictureScale(const Picture& picture) const
{
    return picture.scale > 0 ? picture.scale : DefaultPictureScale;
}

QSizeF WorksheetRenderer::cellSize(const Figure& figure) const
{
    const double line = QFontMetricsF(m_numberFont).height();
    double width = MinCellWidth;
    bool fractions = false;
    for (const Cell& cell : figure.cells) {
        const QFont& font = cell.kind == Cell::Kind::Answer ? m_answerFont : m_numberFont;
        if (cell.fraction) {
            fractions = true;
            width = std::max({width, markedWidth(font, cell.numerator) + 2 * CellPadding,
                              markedWidth(font, cell.denominator) + 2 * CellPadding});
        } else {
            width = std::max(width, markedWidth(font, cell.text) + 2 * CellPadding);
        }
    }
    // A fraction cell holds two lines, or two writing boxes over a bar.
    const double height = fractions ? std::max(2 * line + 2 * FractionGap + CellPadding,
                                               2 * FractionBoxHeight + 2 * FractionGap + 2 * CellInset)
                                    : std::max(line + 2 * CellPadding, AnswerBoxHeight + 2 * CellInset);
    return {width, height};
}

QSizeF WorksheetRenderer::figureSize(const Figure& figure) const
{
    const QSizeF cell = cellSize(figure);
    const int columns = figure.shape == Figure::Shape::Grid ? figure.columns : figure.rows;
    return {std::max(0, columns) * cell.width(), std::max(0, figure.rows) * cell.height()};
}

double WorksheetRenderer::markedWidth(const QFont& font, const QString& marked) const
{
    QFont raised = font;
    raised.setPixelSize(std::max(1, qRound(font.pixelSize() * RaisedSize)));
    QFont lowered = font;
    lowered.setPixelSize(std::max(1, qRound(font.pixelSize() * LoweredSize)));
    const QList<MarkedCharacter> characters = markedCharacters(marked);
    double width = 0;
    for (qsizetype i = 0; i < characters.size();) {
        const MarkedCharacter::Position position = characters.at(i).position;
        QString run;
        while (i < characters.size() && characters.at(i).position == position)
            run += characters.at(i++).character;
        const QFont& f = position == MarkedCharacter::Position::Raised    ? raised
                         : position == MarkedCharacter::Position::Lowered ? lowered
                                                                          : font;
        width += QFontMetricsF(f).horizontalAdvance(run);
    }
    return width;
}

void WorksheetRenderer::layOut()
{
    // Every row puts its n-th term at the same place, so the operators and the
    // boxes of a column line up.
    m_slotWidths.clear();
    m_rowHeight = QFontMetricsF(m_numberFont).height();
    for (const Problem& p : m_sheet.problems) {
        for (qsizetype i = 0; i < p.terms.size(); ++i) {
            if (m_slotWidths.size() <= i)
                m_slotWidths.append(0);
            m_slotWidths[i] = std::max(m_slotWidths[i], termWidth(p.terms[i]));
            m_rowHeight = std::max(m_rowHeight, termHeight(p.terms[i]));
        }
    }
    m_rowWidth = NumberLabelWidth + NumberLabelGap;
    for (double w : m_slotWidths)
        m_rowWidth += w;

    const double width = PageWidth - MarginLeft - MarginRight;
    const double height = PageHeight - MarginTop - MarginBottom - HeaderHeight - FooterHeight;
    const int count = static_cast<int>(m_sheet.problems.size());
    // How many rows of a scale stand side by side (at most three) and above
    // each other, and how many pages `columns` columns of them take. A
    // hair's tolerance lets a row scaled to the column's width fit it.
    const auto columnsAt = [&](double scale) {
        const double fit = (width + ColumnGap) / (m_rowWidth * scale + ColumnGap);
        return std::clamp(static_cast<int>(std::floor(fit + 1e-9)), 1, 3);
    };
    const auto rowsAt = [&](double scale) {
        return std::max(1, static_cast<int>(std::floor(height / (m_rowHeight * scale + RowSpacing))));
    };
    const auto pagesAt = [&](double scale, int columns) {
        const int perPage = rowsAt(scale) * columns;
        return std::max(1, (count + perPage - 1) / perPage);
    };

    // A row wider than the page (a long train) is drawn smaller; so is one
    // taller than the page.
    m_rowScale = std::min({1.0, width / m_rowWidth, (height - RowSpacing) / m_rowHeight});
    // A row a little too wide for two columns is drawn smaller too, down to
    // a readable size, where two columns save pages: 50 problems of three
    // numbers on one page rather than two pages of one column.
    if (columnsAt(m_rowScale) < 2) {
        const double twoColumns = std::min(m_rowScale, (width - ColumnGap) / 2 / m_rowWidth);
        if (twoColumns >= MinTwoColumnScale && columnsAt(twoColumns) >= 2 &&
            pagesAt(twoColumns, 2) < pagesAt(m_rowScale, columnsAt(m_rowScale)))
            m_rowScale = twoColumns;
    }
    const double rowWidth = m_rowWidth * m_rowScale;
    const double rowHeight = m_rowHeight * m_rowScale;
    const int widest = columnsAt(m_rowScale);
    const double minPitch = rowHeight + RowSpacing;
    auto pagesWith = [&](int columns) { return pagesAt(m_rowScale, columns); };

    // As few pages as the width allows, then as few columns as keep that
    // number of pages, but two where they fit: a short worksheet still reads
    // as two neat columns rather than one long one.
    m_problemPages = pagesWith(widest);
    m_columns = std::min(2, widest);
    while (pagesWith(m_columns) > m_problemPages)
        ++m_columns;
    m_columnWidth = (width - (m_columns - 1) * ColumnGap) / m_columns;

    // The problems are shared out evenly among the pages.
    const int perPage = (count + m_problemPages - 1) / m_problemPages;
    const int rows = std::max(1, (perPage + m_columns - 1) / m_columns);
    m_rowsPerColumn = rows;
    m_pitch = std::clamp(height / rows, minPitch, std::max(minPitch, rowHeight * MaxPitchFactor));

    const double areaTop = MarginTop + HeaderHeight;
    m_pages.clear();
    for (int page = 0; page < m_problemPages; ++page) {
        const int first = page * perPage;
        const int onPage = std::min(perPage, count - first);
        QList<Placement> placements;
        for (int i = 0; i < onPage; ++i) {
            const int column = i / rows;
            const int row = i % rows;
            const double columnLeft = MarginLeft + column * (m_columnWidth + ColumnGap);
            const double left = columnLeft + std::max(0.0, (m_columnWidth - rowWidth) / 2);
            placements.append({first + i, QPointF(left, areaTop + (row + 0.5) * m_pitch)});
        }
        m_pages.append(placements);
    }
}

bool WorksheetRenderer::paintPages(QPainter& painter, QPagedPaintDevice& device, int first, int last) const
{
    first = std::max(first, 0);
    last = std::min(last, pageCount() - 1);
    for (int i = first; i <= last; ++i) {
        if (i > first && !device.newPage())
            return false;
        paintPage(painter, i);
    }
    return true;
}

bool WorksheetRenderer::paintPart(QPainter& painter, QPagedPaintDevice& device, bool key, bool newPageFirst) const
{
    const int first = key ? m_problemPages : 0;
    if (newPageFirst && !device.newPage())
        return false;
    return paintPages(painter, device, first, first + m_problemPages - 1);
}

void WorksheetRenderer::paintPage(QPainter& painter, int index) const
{
    if (index < 0 || index >= pageCount())
        return;
    const bool key = index >= m_problemPages;
    const int page = key ? index - m_problemPages : index;

    painter.save();
    const QPaintDevice* device = painter.device();
    const double w = device->width();
    const double h = device->height();
    const double scale = std::min(w / PageWidth, h / PageHeight);
    painter.translate((w - PageWidth * scale) / 2, (h - PageHeight * scale) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    paintHeader(painter, key, page);
    for (const Placement& place : m_pages.value(page))
        paintProblem(painter, place, key);
    paintFooter(painter, key, page);
    painter.restore();
}

void WorksheetRenderer::paintHeader(QPainter& painter, bool key, int /*page*/) const
{
    const double left = MarginLeft;
    const double right = PageWidth - MarginRight;

    // Range caption in a rounded badge at the right end of the title line.
    const double badgeHeight = 78;
    const double badgeWidth = textWidth(m_headerBoldFont, m_sheet.rangeCaption) + 70;
    const QRectF badge(right - badgeWidth, MarginTop, badgeWidth, badgeHeight);
    painter.setPen(QPen(Blue, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(badge, 30, 30);
    painter.setFont(m_headerBoldFont);
    painter.drawText(badge, Qt::AlignCenter, m_sheet.rangeCaption);

    // A class set's key is headed with its variant; the exercise's title
    // moves to the line below, so neither is cut.
    const bool variantKey = key && !m_sheet.variant.isEmpty();
    QString title = m_sheet.title;
    if (variantKey)
        title = QStringLiteral("Řešení – %1").arg(m_sheet.variant);
    else if (key)
        title = QStringLiteral("Řešení: %1").arg(m_sheet.title);
    const QRectF titleRect(left, MarginTop - 10, badge.left() - left - 40, badgeHeight + 20);
    painter.setFont(m_titleFont);
    painter.setPen(Blue);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(m_titleFont).elidedText(title, Qt::ElideRight, titleRect.width()));

    // Name, and on the pupil's pages a date line.
    const double lineY = MarginTop + 175; // the writing line
    const double nameRight = key ? right : left + 1150;
    painter.setPen(Ink);
    painter.setFont(m_headerFont);
    const QString nameLabel = QStringLiteral("Jméno:");
    const double nameLabelWidth = textWidth(m_headerFont, nameLabel);
    painter.drawText(QPointF(left, lineY - 12), nameLabel);
    const double nameLeft = left + nameLabelWidth + 25;
    painter.setPen(QPen(BoxLine, 3));
    painter.drawLine(QPointF(nameLeft, lineY), QPointF(nameRight, lineY));
    if (!m_sheet.pupilName.isEmpty()) {
        painter.setPen(Ink);
        painter.setFont(m_headerBoldFont);
        painter.drawText(QPointF(nameLeft + 15, lineY - 12),
                         QFontMetricsF(m_headerBoldFont)
                             .elidedText(m_sheet.pupilName, Qt::ElideRight, nameRight - nameLeft - 30));
    }
    if (!key) {
        painter.setPen(Ink);
        painter.setFont(m_headerFont);
        const QString dateLabel = QStringLiteral("Datum:");
        const double dateLeft = nameRight + 90;
        painter.drawText(QPointF(dateLeft, lineY - 12), dateLabel);
        painter.setPen(QPen(BoxLine, 3));
        painter.drawLine(QPointF(dateLeft + textWidth(m_headerFont, dateLabel) + 25, lineY), QPointF(right, lineY));
    }

    // One sentence for the pupil, or for the teacher on the key.
    painter.setPen(Grey);
    painter.setFont(m_instructionFont);
    QString instruction = key ? QStringLiteral("Správné výsledky pro kontrolu.") : m_sheet.instruction;
    if (variantKey)
        instruction = QStringLiteral("%1: správné výsledky pro kontrolu.").arg(m_sheet.title);
    painter.drawText(QPointF(left, MarginTop + 265), instruction);

    painter.setPen(QPen(Blue, 4));
    painter.drawLine(QPointF(left, MarginTop + 300), QPointF(right, MarginTop + 300));

    // A class set's code, small in the top right corner above the badge.
    if (!m_sheet.code.isEmpty()) {
        painter.setPen(Grey);
        painter.setFont(m_footerFont);
        painter.drawText(QPointF(right - textWidth(m_footerFont, m_sheet.code), MarginTop - 40), m_sheet.code);
    }
}

void WorksheetRenderer::paintFooter(QPainter& painter, bool key, int page) const
{
    const double baseline = PageHeight - MarginBottom;
    painter.setPen(Grey);
    painter.setFont(m_footerFont);
    QString what = QStringLiteral("%1 · %2").arg(m_sheet.title, m_sheet.rangeCaption);
    if (key)
        what += QStringLiteral(" · řešení");
    painter.drawText(QPointF(MarginLeft, baseline), what);
    // A class set's sheet and its key are handed out apart: each counts its
    // own pages.
    const bool apart = !m_sheet.code.isEmpty();
    const QString pageText = apart ? QStringLiteral("strana %1 z %2").arg(page + 1).arg(m_problemPages)
                                   : QStringLiteral("strana %1 z %2")
                                         .arg(page + 1 + (key ? m_problemPages : 0))
                                         .arg(pageCount());
    painter.drawText(QPointF(PageWidth - MarginRight - textWidth(m_footerFont, pageText), baseline), pageText);
}

void WorksheetRenderer::paintProblem(QPainter& painter, const Placement& place, bool key) const
{
    const Problem& problem = m_sheet.problems.at(place.problem);
    painter.save();
    painter.translate(place.origin);
    painter.scale(m_rowScale, m_rowScale);
    const double top = -m_rowHeight / 2;
    double x = 0;

    painter.setPen(Grey);
    painter.setFont(m_labelFont);
    painter.drawText(QRectF(x, top, NumberLabelWidth, m_rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1.").arg(place.problem + 1));
    x += NumberLabelWidth + NumberLabelGap;

    for (qsizetype i = 0; i < problem.terms.size(); ++i) {
        const double w = m_slotWidths.value(i);
        paintTerm(painter, problem.terms[i], QRectF(x, top, w, m_rowHeight), key);
        x += w;
    }
    painter.restore();
}

void WorksheetRenderer::paintBox(QPainter& painter, const QRectF& box, const QString& answer, bool key) const
{
    painter.setPen(QPen(BoxLine, 3));
    painter.setBrush(key ? QBrush(KeyFill) : QBrush(Qt::white));
    painter.drawRoundedRect(box, 14, 14);
    painter.setBrush(Qt::NoBrush);
    if (key) {
        painter.setPen(KeyInk);
        paintMarked(painter, box, m_answerFont, answer);
    }
}

void WorksheetRenderer::paintMarked(QPainter& painter, const QRectF& rect, const QFont& font,
                                    const QString& marked) const
{
    // Centred by the width of what prints; each character on the common
    // baseline, raised or lowered ones smaller and shifted.
    const QFontMetricsF metrics(font);
    double x = rect.center().x() - markedWidth(font, marked) / 2;
    const double baseline = rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    QFont raised = font;
    raised.setPixelSize(std::max(1, qRound(font.pixelSize() * RaisedSize)));
    QFont lowered = font;
    lowered.setPixelSize(std::max(1, qRound(font.pixelSize() * LoweredSize)));
    const double size = font.pixelSize();
    // Characters of one position print as one run, so a reader of the page
    // (or of the PDF) sees whole words.
    const QList<MarkedCharacter> characters = markedCharacters(marked);
    for (qsizetype i = 0; i < characters.size();) {
        const MarkedCharacter::Position position = characters.at(i).position;
        QString run;
        while (i < characters.size() && characters.at(i).position == position)
            run += characters.at(i++).character;
        double y = baseline;
        const QFont* f = &font;
        if (position == MarkedCharacter::Position::Raised) {
            f = &raised;
            y -= size * RaisedShift;
        } else if (position == MarkedCharacter::Position::Lowered) {
            f = &lowered;
            y += size * LoweredShift;
        }
        painter.setFont(*f);
        painter.drawText(QPointF(x, y), run);
        x += QFontMetricsF(*f).horizontalAdvance(run);
    }
}

void WorksheetRenderer::paintFraction(QPainter& painter, const QRectF& slot, const QString& n,
                                      const QString& d) const
{
    const double centre = slot.center().y();
    const double line = QFontMetricsF(m_numberFont).height();
    paintMarked(painter, QRectF(slot.left(), centre - FractionGap - line, slot.width(), line), m_numberFont, n);
    paintMarked(painter, QRectF(slot.left(), centre + FractionGap, slot.width(), line), m_numberFont, d);
    const double barWidth = std::max(markedWidth(m_numberFont, n), markedWidth(m_numberFont, d)) + 16;
    painter.setPen(QPen(painter.pen().color(), 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(slot.center().x() - barWidth / 2, centre), QPointF(slot.center().x() + barWidth / 2, centre));
}

void WorksheetRenderer::paintPicture(QPainter& painter, const Picture& picture, const QRectF& slot) const
{
    const double scale = pictureScale(picture);
    const double width = picture.image.width() * scale;
    const double height = termHeight(Term::ofPicture(picture));
    painter.save();
    // Pixel pictures scale by repeating pixels: lines and ticks stay sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(slot.center().x() - width / 2, slot.center().y() - height / 2);
    painter.scale(scale, scale);
    painter.drawImage(QPointF(0, 0), picture.image);
    for (const Overlay& o : picture.overlays)
        painter.drawImage(o.at, o.image);
    painter.restore();
}

void WorksheetRenderer::paintCell(QPainter& painter, const Cell& cell, const QRectF& rect, bool key) const
{
    if (cell.kind == Cell::Kind::None)
        return;
    QColor fill = Qt::white;
    if (cell.kind == Cell::Kind::Heading)
        fill = HeadingFill;
    else if (cell.kind == Cell::Kind::Corner)
        fill = CornerFill;
    painter.setPen(QPen(Ink, 4));
    painter.setBrush(fill);
    painter.drawRect(rect);
    painter.setBrush(Qt::NoBrush);

    if (cell.kind == Cell::Kind::Answer) {
        const QRectF box = rect.adjusted(CellInset, CellInset, -CellInset, -CellInset);
        if (!cell.fraction) {
            paintBox(painter, box, cell.text, key);
            return;
        }
        if (key && cell.denominator.isEmpty()) {
            // A whole value: one box over both, holding the number.
            paintBox(painter, box, cell.numerator, key);
            return;
        }
        const double centre = box.center().y();
        const double half = std::min(FractionBoxHeight, box.height() / 2 - FractionGap);
        paintBox(painter, QRectF(box.left(), centre - FractionGap - half, box.width(), half), cell.numerator, key);
        paintBox(painter, QRectF(box.left(), centre + FractionGap, box.width(), half), cell.denominator, key);
        painter.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(box.left(), centre), QPointF(box.right(), centre));
        return;
    }
    painter.setPen(Ink);
    QFont font = m_numberFont;
    if (cell.kind != Cell::Kind::Given)
        font = m_answerFont; // headings and the corner sign in bold
    if (cell.fraction)
        paintFraction(painter, rect, cell.numerator, cell.denominator);
    else
        paintMarked(painter, rect, font, cell.text);
}

void WorksheetRenderer::paintFigure(QPainter& painter, const Figure& figure, const QRectF& slot, bool key) const
{
    const QSizeF cell = cellSize(figure);
    const QSizeF size = figureSize(figure);
    const double left = slot.center().x() - size.width() / 2;
    const double top = slot.center().y() - size.height() / 2;
    for (int row = 0; row < figure.rows; ++row) {
        const int inRow = figure.shape == Figure::Shape::Grid ? figure.columns : row + 1;
        // Bricks: each row is centred over the one below, half a brick in.
        const double rowLeft =
            figure.shape == Figure::Shape::Grid ? left : left + (figure.rows - inRow) * cell.width() / 2;
        for (int column = 0; column < inRow; ++column) {
            const QRectF rect(rowLeft + column * cell.width(), top + row * cell.height(), cell.width(), cell.height());
            paintCell(painter, figure.cellAt(row, column), rect, key);
        }
    }
}

void WorksheetRenderer::paintTerm(QPainter& painter, const Term& term, const QRectF& slot, bool key) const
{
    const double centre = slot.center().y();
    switch (term.kind) {
    case Term::Kind::Text:
        painter.setPen(Ink);
        paintMarked(painter, slot, m_numberFont, term.text);
        break;
    case Term::Kind::Fraction:
        painter.setPen(Ink);
        paintFraction(painter, slot, term.numerator, term.denominator);
        break;
    case Term::Kind::Answer: {
        const QRectF box(slot.left() + BoxInset, centre - AnswerBoxHeight / 2, slot.width() - 2 * BoxInset,
                         AnswerBoxHeight);
        paintBox(painter, box, term.text, key);
        break;
    }
    case Term::Kind::SignBox: {
        const double side = std::max(SignBoxSize, textWidth(m_answerFont, term.text) + 2 * TextPadding);
        paintBox(painter, QRectF(slot.center().x() - side / 2, centre - SignBoxSize / 2, side, SignBoxSize), term.text,
                 key);
        break;
    }
    case Term::Kind::DifferenceBox: {
        const double o = textWidth(m_numberFont, QStringLiteral("o"));
        painter.setPen(Ink);
        painter.setFont(m_numberFont);
        painter.drawText(QRectF(slot.left() + BoxInset, slot.top(), o, slot.height()), Qt::AlignCenter,
                         QStringLiteral("o"));
        const double boxLeft = slot.left() + BoxInset + o + DifferenceGap;
        paintBox(painter, QRectF(boxLeft, centre - AnswerBoxHeight / 2, slot.right() - BoxInset - boxLeft, AnswerBoxHeight),
                 term.text, key);
        break;
    }
    case Term::Kind::FractionAnswer: {
        const double boxWidth = slot.width() - 2 * BoxInset;
        const double left = slot.left() + BoxInset;
        if (key && term.denominator.isEmpty()) {
            // A whole value: one box over both, holding the number.
            paintBox(painter,
                     QRectF(left, centre - FractionGap - FractionBoxHeight, boxWidth, 2 * (FractionGap + FractionBoxHeight)),
                     term.numerator, key);
            break;
        }
        paintBox(painter, QRectF(left, centre - FractionGap - FractionBoxHeight, boxWidth, FractionBoxHeight),
                 term.numerator, key);
        paintBox(painter, QRectF(left, centre + FractionGap, boxWidth, FractionBoxHeight), term.denominator, key);
        painter.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(left, centre), QPointF(left + boxWidth, centre));
        break;
    }
    case Term::Kind::Picture:
        paintPicture(painter, term.picture, slot);
        break;
    case Term::Kind::Figure:
        paintFigure(painter, term.figure, slot, key);
        break;
    }
}

} // namespace numlab::worksheets
