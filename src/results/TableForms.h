#pragma once
// The two results-table screens: TTabulka1Form (global Tabulka1Form) shows
// the table of exercises 01 to 14 (name, right, wrong, mark), TTabulka2Form
// (global Tabulka2Form) the table of the memory game, exercise 15 (name,
// board, attempts). Both are created at program start, hidden, and live for
// the whole run. Each holds the record list of the one table file an
// exercise screen pointed it at; only the first ten rows are shown, the file
// keeps them all.
//
// What an exercise screen does with its table (Tabulka2Form for exercise 15):
//
//   at creation, practice only (not in print mode):
//       Tabulka1Form->loadTable(exerciseNumber, numberRange);
//         // TableFileName = ResultsDir\P<NN><range word>.res, then NactiSoubor();
//         // a missing or unreadable file throws FileError
//   on its table button (ITabulka):
//       playClick();
//       Tabulka1Form->showTable();   // back on the table saves the file unchanged
//   at the end of a session, in one call (FinishedSession.h):
//       recordFinishedSession(Tabulka1Form, logEntry,
//                             TableRecord{name, QString::number(right),
//                                         QString::number(wrong),
//                                         MarkForResult(right, problemCount)});
//         // the session log record first, then the row added under the
//         // table's lock to the file as it is now, written at once; the
//         // screen's list becomes the table as written
//         // (exercise 15: recordFinishedSession(Tabulka2Form, logEntry,
//         //     PexesoTableRecord{name, pexesoBoardText(side),
//         //                       QString::number(attempts)}))
//       Tabulka1Form->showTable();   // shown on top and painted at once
//       closeScreen();               // the exercise screen
//
// Leaving the table with its back button (IZpet) writes the list with
// UlozSoubor only when it holds a row not yet written (VlozNovyZaznam):
// rewriting a list loaded earlier would drop the rows other computers added
// to a shared table since.
#include "../controls/Screen.h"
#include "ResultsTable.h"

#include <QList>

class QLabel;

namespace numlab {

class TObrazek;
class TTarvoImage2Btn;

// What both table screens share: layout, title pictures, back button, rows.
class TTabulkaForm : public Screen {
    Q_OBJECT
public:
    static constexpr int ShownRows = 10;

    // Full path of the table file (ResultsDir + "\" + file name).
    QString TableFileName;

    // Points the table at the file of the exercise and range, remembers both
    // for the title pictures and loads the file (NactiSoubor).
    void loadTable(int exercise, int range);
    // Shows the screen on top with the first ten rows, painted at once.
    void showTable();

    // Loads TableFileName into the record list. Throws FileError.
    virtual void NactiSoubor() = 0;
    // Writes the record list to TableFileName as a whole. Throws FileError;
    // the old file is then left as it was.
    virtual void UlozSoubor() = 0;
    virtual int recordCount() const = 0;
    // True while the list holds a row that is not in the file yet.
    bool hasUnsavedRows() const { return m_unsaved; }

    int exerciseNumber() const { return m_exercise; }
    int numberRange() const { return m_range; }

    // The label of row 1 to 10, column 0 (rank) to columnCount() - 1.
    QLabel* rowLabel(int row, int column) const;
    int columnCount() const { return static_cast<int>(m_columns.size()); }

protected:
    struct Column {
        int left;
        int width;
        const char* name; // object name prefix of the column's labels
    };
    // Loads the background, the back button and creates the rows; a missing
    // picture throws FileError.
    TTabulkaForm(const QString& objectName, const QString& backgroundPicture, const QList<Column>& columns,
                 QWidget* parent);

    virtual QStringList recordFields(int index) const = 0;
    void setUnsaved(bool unsaved) { m_unsaved = unsaved; }
    // The exercise whose title the screen shows.
    virtual int titleExercise() const { return m_exercise; }

    void showEvent(QShowEvent* event) override;

private:
    // Sets the title pictures and fills the rows from the list.
    void FormShow();
    void IZpetClick();

    QList<Column> m_columns;
    TTarvoImage2Btn* IZpet = nullptr;
    TObrazek* T = nullptr;
    TObrazek* TT = nullptr;
    QList<QList<QLabel*>> m_rows;
    int m_exercise = 0;
    int m_range = 0;
    bool m_unsaved = false;
};

// Results of exercises 01 to 14.
class TTabulka1Form : public TTabulkaForm {
    Q_OBJECT
public:
    explicit TTabulka1Form(QWidget* parent = nullptr);
    ~TTabulka1Form() override;

    void NactiSoubor() override;
    void UlozSoubor() override;
    int recordCount() const override { return static_cast<int>(m_records.size()); }
    // Inserts a finished session at its place by mark (newest first among
    // equal marks). A mark that is not a whole number sinks below the others.
    void VlozNovyZaznam(QString name, QString right, QString wrong, QString mark);
    const QList<TableRecord>& records() const { return m_records; }
    // The table as just written to TableFileName.
    void setRecords(const QList<TableRecord>& records);
    // A finished session kept pending (the results folder cannot be written
    // now): the row joins the list on screen only; leaving the table does
    // not write it (the pending file does, once).
    void keepRowOnScreen(const TableRecord& row);

protected:
    QStringList recordFields(int index) const override;

private:
    QList<TableRecord> m_records;
};

// Results of exercise 15, the memory game.
class TTabulka2Form : public TTabulkaForm {
    Q_OBJECT
public:
    explicit TTabulka2Form(QWidget* parent = nullptr);
    ~TTabulka2Form() override;

    void NactiSoubor() override;
    void UlozSoubor() override;
    int recordCount() const override { return static_cast<int>(m_records.size()); }
    // Inserts a finished game at its place by attempts (fewer rank higher).
    void VlozNovyZaznam(QString name, QString board, QString attempts);
    const QList<PexesoTableRecord>& records() const { return m_records; }
    void setRecords(const QList<PexesoTableRecord>& records);
    void keepRowOnScreen(const PexesoTableRecord& row);

protected:
    QStringList recordFields(int index) const override;
    int titleExercise() const override { return 15; }

private:
    QList<PexesoTableRecord> m_records;
};

extern TTabulka1Form* Tabulka1Form;
extern TTabulka2Form* Tabulka2Form;

} // namespace numlab
