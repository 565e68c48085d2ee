/*
 * Reads problem data files into a TemplateTable according to a DataFileLayout, draws line numbers
 * from it with Random, and expands templates into number texts. NactiSoubor reads a file's lines
 * and hands them to loadLines. loadLines empties the table and passes each line to the reader for
 * its format; for sectioned files it notes where ";" and "$" stand and derives the three section
 * lengths. The draw functions turn a random index into a 1-based line number using those lengths.
 * Faults go through failData as a FileError naming the file, and DrawGuard bounds a generator's
 * redraws the same way.
 */
#include "ProblemData.h"

#include "Random.h"
#include "base/Errors.h"
#include "base/Paths.h"
#include "base/Locale.h"
#include "base/TextFile.h"

namespace numlab {

DataFileLayout markerLayout(const QString& markers, const QString& keptCharacters, bool sections)
{
    DataFileLayout layout;
    layout.format = DataFileFormat::Marker;
    layout.markers = markers;
    // The table is as wide as the marker string is long: "AB" gives two templates per line.
    layout.templatesPerLine = static_cast<int>(markers.size());
    layout.keptCharacters = keptCharacters;
    layout.sections = sections;
    return layout;
}

DataFileLayout comparisonLayout()
{
    DataFileLayout layout;
    layout.format = DataFileFormat::Comparison;
    layout.tableLines = 150;
    layout.templatesPerLine = 3;
    layout.markers.clear();
    layout.keptCharacters.clear();
    return layout;
}

DataFileLayout pairLayout()
{
    // The pair format shares the comparison format's 150 lines and differs only in format and
    // width.
    DataFileLayout layout = comparisonLayout();
    layout.format = DataFileFormat::Pair;
    layout.templatesPerLine = 4;
    return layout;
}

TemplateTable::TemplateTable(const DataFileLayout& layout)
    : m_layout(layout)
{
    clear();
}

void TemplateTable::clear()
{
    m_fileName.clear();
    // Every line is preallocated with templatesPerLine empty strings, because the readers write
    // into these slots by index; negative layout values give an empty table.
    m_lines.assign(static_cast<size_t>(std::max(0, m_layout.tableLines)),
                   QStringList(std::max(0, m_layout.templatesPerLine), QString()));
    m_count = 0;
    m_sections = {0, 0, 0};
    m_currentTemplate = 0;
}

void TemplateTable::NactiSoubor(const QString& fileName)
{
    // Clearing first means that if reading throws, the table is empty while already named after
    // the file.
    clear();
    m_fileName = fileName;
    const QStringList lines = readTextLines(fileName);
    loadLines(lines, fileName);
}

void TemplateTable::loadLines(const QStringList& lines, const QString& fileName)
{
    clear();
    m_fileName = fileName;
    try {
        int lineNumber = 0;
        int semicolonLine = 0;
        int dollarLine = 0;
        for (const QString& text : lines) {
            // Lines past tableLines are neither stored nor counted, so m_count never exceeds the
            // table's length.
            if (lineNumber >= m_layout.tableLines)
                break;
            ++lineNumber;
            switch (m_layout.format) {
            case DataFileFormat::Marker:
                // A separator line is stored and counted like any other line, which the section
                // arithmetic below relies on.
                readMarkerLine(lineNumber, text);
                if (m_layout.sections) {
                    if (text.contains(QLatin1Char(';'))) {
                        semicolonLine = lineNumber;
                        m_sections[0] = lineNumber - 1;
                    }
                    if (text.contains(QLatin1Char('$'))) {
                        dollarLine = lineNumber;
                        m_sections[1] = lineNumber - m_sections[0] - 2;
                    }
                }
                break;
            case DataFileFormat::Comparison:
                readComparisonLine(lineNumber, text);
                break;
            case DataFileFormat::Pair:
                readPairLine(lineNumber, text);
                break;
            }
        }
        // Empty lines count, so m_count is the number of lines read, not of lines holding
        // templates.
        m_count = lineNumber;
        if (m_count == 0)
            failData(QStringLiteral("the file holds no lines"));
        if (m_layout.sections) {
            if (semicolonLine == 0 || dollarLine == 0 || dollarLine <= semicolonLine)
                failData(QStringLiteral("the section separators ';' and '$' are missing"));
            m_sections[2] = m_count - m_sections[0] - m_sections[1] - 2;
            // An empty section is no fault of the file as long as nothing
            // draws from it (a range may use two of the three sections):
            // drawSectionLine reports it when it is drawn.
        }
    } catch (...) {
        // The file name survives the clear, so fileName() still names the file that failed.
        const QString name = m_fileName;
        clear();
        m_fileName = name;
        throw;
    }
}

void TemplateTable::readMarkerLine(int lineNumber, const QString& text)
{
    // loadLines stops at tableLines, so this index is always inside m_lines.
    QStringList& line = m_lines[static_cast<size_t>(lineNumber - 1)];
    // With no markers there is no start marker, and the next-template markers are also empty.
    const QChar start = m_layout.markers.isEmpty() ? QChar() : m_layout.markers.at(0);
    const QStringView next = QStringView(m_layout.markers).mid(1);
    // With markers "AB", "Ann0Bn,n" puts "nn0" into template 1 and "n,n" into template 2.
    for (const QChar c : text) {
        if (!start.isNull() && c == start)
            m_currentTemplate = 0;
        else if (next.contains(c))
            ++m_currentTemplate; // past the table's width nothing is kept
        else if (m_layout.keptCharacters.contains(c) && m_currentTemplate < line.size())
            line[m_currentTemplate] += c;
    }
}

void TemplateTable::readComparisonLine(int lineNumber, const QString& text)
{
    // The search starts at the second character, so a sign in first place stays part of the first
    // template: "n0<nn" gives "n0", "<" and "nn".
    qsizetype sign = -1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<') || c == QLatin1Char('=') || c == QLatin1Char('>')) {
            sign = i;
            break;
        }
    }
    // The sign must have at least one character after it; a line without a sign has sign -1 and
    // fails here too.
    if (sign < 1 || sign >= text.size() - 1)
        failData(QStringLiteral("line %1 holds no comparison").arg(lineNumber));
    QStringList& line = m_lines[static_cast<size_t>(lineNumber - 1)];
    line[0] = text.left(sign);
    line[1] = text.mid(sign, 1);
    line[2] = text.mid(sign + 1);
}

void TemplateTable::readPairLine(int lineNumber, const QString& text)
{
    // "n:nn#n0:n" gives first = 1, hash = 4 and second = 7, and so the parts "n", "nn", "n0" and
    // "n".
    const qsizetype first = text.indexOf(QLatin1Char(':'), 1);
    const qsizetype hash = first < 0 ? -1 : text.indexOf(QLatin1Char('#'), first + 1);
    const qsizetype second = hash < 0 ? -1 : text.indexOf(QLatin1Char(':'), hash + 1);
    // Each search is skipped once an earlier one fails, so any missing separator leaves second at
    // -1.
    if (second < 0)
        failData(QStringLiteral("line %1 is not a pair").arg(lineNumber));
    const QStringList parts{text.left(first), text.mid(first + 1, hash - first - 1),
                            text.mid(hash + 1, second - hash - 1), text.mid(second + 1)};
    for (const QString& part : parts) {
        if (part.isEmpty())
            failData(QStringLiteral("line %1 has an empty part").arg(lineNumber));
    }
    m_lines[static_cast<size_t>(lineNumber - 1)] = parts;
}

int TemplateTable::SectionCount(int section) const
{
    // Any section outside 1 to 3 counts as empty, so drawSectionLine throws for it.
    if (section < 1 || section > 3)
        return 0;
    return m_sections[static_cast<size_t>(section - 1)];
}

QString TemplateTable::templateAt(int line, int index) const
{
    // Indices are 1-based; a position outside the table gives an empty string rather than an
    // error.
    if (line < 1 || line > static_cast<int>(m_lines.size()))
        return QString();
    const QStringList& l = m_lines[static_cast<size_t>(line - 1)];
    if (index < 1 || index > l.size())
        return QString();
    return l.at(index - 1);
}

int TemplateTable::drawLine() const
{
    if (m_count <= 0)
        failData(QStringLiteral("no data file is loaded"));
    // Gives a line from 1 to m_count, and so also draws separator lines of a sectioned file.
    return Random(m_count) + 1;
}

int TemplateTable::drawSectionLine(int section) const
{
    const int count = SectionCount(section);
    if (count <= 0)
        failData(QStringLiteral("section %1 is empty").arg(section));
    switch (section) {
    case 1: return Random(count) + 1;
    case 2: return m_sections[0] + 2 + Random(count);
    default: return m_sections[0] + m_sections[1] + 3 + Random(count);
    }
}

int TemplateTable::drawLineAmongFirst(int lines) const
{
    if (m_count <= 0)
        failData(QStringLiteral("no data file is loaded"));
    if (lines <= 0)
        failData(QStringLiteral("there are no lines to draw from"));
    if (lines > m_count)
        failData(QStringLiteral("a line among the first %1 is drawn, but the file has only %2").arg(lines).arg(m_count));
    // Sections are ignored, so separator lines among the first `lines` can be drawn.
    return Random(lines) + 1;
}

double TemplateTable::numberFrom(const QString& expandedText) const
{
    double value = 0;
    // Failure to read the text becomes a FileError that names this table's data file.
    if (!tryTextToFloat(expandedText, &value))
        failData(QStringLiteral("the template text '%1' is not a number").arg(expandedText));
    return value;
}

void TemplateTable::checkNumberTemplates(int firstTemplate, int lastTemplate, const QString& usedCharacters) const
{
    const int firstSeparator = m_sections[0] + 1;
    const int secondSeparator = m_sections[0] + m_sections[1] + 2;
    for (int line = 1; line <= m_count; ++line) {
        if (m_layout.sections && (line == firstSeparator || line == secondSeparator))
            continue;
        for (int t = firstTemplate; t <= lastTemplate; ++t) {
            // Which digits a draw puts in does not decide whether the text
            // is a number; every "n" stands as a 1.
            QString text;
            for (const QChar c : templateAt(line, t)) {
                if (c == QLatin1Char('n'))
                    text += QLatin1Char('1');
                else if (usedCharacters.contains(c))
                    text += c;
            }
            double value = 0;
            if (!tryTextToFloat(text, &value))
                failData(QStringLiteral("template %1 of line %2 ('%3') is not a number").arg(t).arg(line).arg(text));
        }
    }
}

void TemplateTable::failData(const QString& why) const
{
    // The error carries the file's native path alongside the message.
    throw FileError(QStringLiteral("Data file %1: %2").arg(m_fileName, why), {nativePath(m_fileName)});
}

QString expandTemplate(const QString& pattern, int lowDigit, int highDigit, const QString& usedCharacters)
{
    QString text;
    text.reserve(pattern.size());
    for (const QChar c : pattern) {
        // With the defaults 1 and 9, Random(9) is added to '1', giving digits '1' to '9'; lowDigit
        // 0 gives '0' to '9'.
        if (c == QLatin1Char('n'))
            text += QChar(QLatin1Char('0').unicode() + lowDigit + Random(highDigit - lowDigit + 1));
        else if (usedCharacters.contains(c))
            text += c;
    }
    return text;
}

DrawGuard::DrawGuard(QString dataFile, int maxDraws)
    : m_dataFile(std::move(dataFile))
    , m_maxDraws(maxDraws)
{
}

void DrawGuard::attempt()
{
    // The count rises before the test, so with 50000 the calls 1 to 50000 pass and the 50001st
    // throws; the count is never reset.
    if (++m_draws > m_maxDraws) {
        // A guard without a data file reports "(none)" and attaches no path.
        throw FileError(QStringLiteral("Data file %1: no template meets the conditions of the range after %2 draws")
                            .arg(m_dataFile.isEmpty() ? QStringLiteral("(none)") : m_dataFile)
                            .arg(m_maxDraws),
                        m_dataFile.isEmpty() ? QStringList() : QStringList{nativePath(m_dataFile)});
    }
}

} // namespace numlab
