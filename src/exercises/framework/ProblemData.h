#pragma once
// Problem data files: number templates in plain cp1250 text, one line per
// problem shape, in the Data folder of the data directory. A template says
// how many digits a number has and where its zeros and decimal comma stand
// ("nn" two digits, "nn0" a multiple of ten, "n,nn" two decimal places); a
// generator replaces every "n" with a random digit each time it uses it.
//
// One reader serves every exercise; an exercise describes its files with a
// DataFileLayout:
//
// - marker format: a start marker ("A", "X" in exercise 08) makes the current
//   template the line's first, each next-template marker moves on to the next
//   one, the kept characters ("n", "0", ",", and "-" where the exercise keeps
//   it) are appended to the current template, everything else is ignored. The
//   current template is not reset at a line's start. With sections, a line
//   holding ";" ends section 1 and a line holding "$" ends section 2.
// - comparison format: "<first><...>" up to the first "<", "=" or ">" found
//   from the second character on, that sign, and the rest of the line.
// - pair format: four templates "a:b#c:d", the first ":" looked for from the
//   second character on; none of them empty.
//
// Every line read counts, an empty one too; lines past the table's length are
// neither stored nor counted; a next-template marker past the table's width
// starts nothing and the characters after it are dropped.
//
// Faults in a file are data-file errors (FileError, reported by the
// program-wide handler as data files that cannot be loaded). When the file
// loads: a file that cannot be read, a file without lines, a sectioned file
// without its two separators (or with "$" before ";"), a comparison or pair
// line that breaks its format. When a generator draws: an empty section (a
// file may leave a section empty that its range never draws from, such as
// the third of P07zap.dat), a template whose expansion is not a number, and
// templates that never meet a generator's conditions (see DrawGuard).
//
// A range that reads two files, each into a table of its own (exercise 13),
// keeps them in a RangeTables (DataFiles.h).
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace numlab {

enum class DataFileFormat { Marker, Comparison, Pair };

struct DataFileLayout {
    DataFileFormat format = DataFileFormat::Marker;
    // Lines the table holds (100; 150 in exercises 14 and 15).
    int tableLines = 100;
    // Templates per line: the number of markers in the marker format, 3 in
    // the comparison format, 4 in the pair format.
    int templatesPerLine = 2;
    // Marker format: the start marker followed by the next-template markers.
    QString markers = QStringLiteral("AB");
    // Marker format: characters appended to the current template.
    QString keptCharacters = QStringLiteral("n0,");
    // Marker format: the file has three sections separated by ";" and "$".
    bool sections = false;
};

// The marker format: markers "AB" (start marker first), kept "n0,".
DataFileLayout markerLayout(const QString& markers, const QString& keptCharacters = QStringLiteral("n0,"),
                            bool sections = false);
// The comparison format, 150 lines of three templates.
DataFileLayout comparisonLayout();
// The pair format, 150 lines of four templates.
DataFileLayout pairLayout();

class TemplateTable {
public:
    explicit TemplateTable(const DataFileLayout& layout = markerLayout(QStringLiteral("AB")));

    // NactiSoubor: empties the whole table and reads the file named
    // DataDir + "\Data\P01do.dat" (letter case of the name is ignored).
    // Throws FileError as described above; after a failed load the table is
    // empty.
    void NactiSoubor(const QString& fileName);
    // The same from lines already read; fileName names the file in errors.
    void loadLines(const QStringList& lines, const QString& fileName);
    // Empties the table and forgets the file.
    void clear();

    const DataFileLayout& layout() const { return m_layout; }
    QString fileName() const { return m_fileName; }

    // Lines read (and stored), at most the table's length.
    int TemplateCount() const { return m_count; }
    // Lines of section 1 to 3 of a sectioned file.
    int SectionCount(int section) const;
    // Template 1.. of line 1..; empty outside the table.
    QString templateAt(int line, int index) const;

    // Random(TemplateCount) + 1: a line of the whole file.
    int drawLine() const;
    // A line of section 1 to 3: Random(s1) + 1, s1 + 2 + Random(s2),
    // s1 + s2 + 3 + Random(s3). An empty section throws FileError.
    int drawSectionLine(int section) const;
    // Random(lines) + 1: a line among the first `lines` lines of the file,
    // whatever sections it has (exercise 05's decimal range draws among the
    // first s3 lines: drawLineAmongFirst(SectionCount(3))). Throws FileError
    // when `lines` is 0 or less (an empty section) or more than the file has.
    int drawLineAmongFirst(int lines) const;

    // Reads an expanded template as a number (decimal comma). A text that is
    // not a number is a fault of this data file: throws FileError.
    double numberFrom(const QString& expandedText) const;

    // Checks every line a generator may draw (not the separator lines of a
    // sectioned file): templates firstTemplate to lastTemplate, expanded
    // keeping usedCharacters, must read as numbers. So a file damaged further
    // down (another encoding, an empty line) is refused when the exercise
    // opens, not at a later draw in the middle of a session. Throws
    // FileError naming this data file.
    void checkNumberTemplates(int firstTemplate, int lastTemplate,
                              const QString& usedCharacters = QStringLiteral("0,")) const;

    // Throws FileError naming this data file.
    [[noreturn]] void failData(const QString& why) const;

private:
    void readMarkerLine(int lineNumber, const QString& text);
    void readComparisonLine(int lineNumber, const QString& text);
    void readPairLine(int lineNumber, const QString& text);

    DataFileLayout m_layout;
    QString m_fileName;
    std::vector<QStringList> m_lines;
    int m_count = 0;
    std::array<int, 3> m_sections{0, 0, 0};
    int m_currentTemplate = 0;
};

// Expands a template into a number text: each "n" becomes a random digit from
// lowDigit to highDigit (1 to 9 unless the exercise says otherwise), every
// other character in usedCharacters is copied ("0", ",", and "-" where the
// exercise uses it), every other character is skipped.
QString expandTemplate(const QString& pattern, int lowDigit = 1, int highDigit = 9,
                       const QString& usedCharacters = QStringLiteral("0,"));

// Bounds the redraws of a generator. A generator redraws until its numbers
// meet the range's conditions; a data file whose templates can never meet
// them would make that loop endless. Call attempt() before every draw of one
// problem: after MaxDraws draws it throws FileError naming the data file.
class DrawGuard {
public:
    static constexpr int MaxDraws = 50000;
    // dataFile names the file in the error (empty for generators that draw
    // their numbers freely).
    explicit DrawGuard(QString dataFile, int maxDraws = MaxDraws);
    void attempt();
    int draws() const { return m_draws; }

private:
    QString m_dataFile;
    int m_maxDraws;
    int m_draws = 0;
};

} // namespace numlab
