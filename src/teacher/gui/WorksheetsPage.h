#pragma once
// The page "Pracovní listy" of numlab-ucitel: a class set of worksheets for
// the chosen exercise, range, number of problems and variants, optionally
// one sheet per pupil with the name in its header (names typed one a line,
// or picked from the pupils the page is given), shown in Qt's print preview
// and printed or saved as PDF from there. A code typed in prints that set,
// or that one sheet, again.
//
// Controls by objectName: exercise, range (combo boxes), count, variants
// (spin boxes), names (one a line), pupils (the given pupils), addPupils,
// preview (a new set), code, printCode (the set of the code), setCode (the
// code of the set shown last), status (what went wrong).
#include "teacher/sheets/ClassSet.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace numlab::sheets {

class WorksheetsPage : public QWidget {
    Q_OBJECT
public:
    // `pupils`: names to pick from (the pupils of the session log), may be
    // empty. The data directory must be loaded.
    explicit WorksheetsPage(const QStringList& pupils = {}, QWidget* parent = nullptr);

    // The sheets of the form: a new set (preview), or the set of the typed
    // code (printCode). nullopt with the Czech message shown in status.
    std::optional<ClassSet> newSet();
    std::optional<ClassSet> setOfCode();

public Q_SLOTS:
    // Replaces the pupils to pick from.
    void setPupils(const QStringList& pupils);

protected:
    // Shows the set in the print preview, from where it is printed or saved
    // as PDF. Tests replace it.
    virtual void showPreview(const ClassSet& set);

private:
    void fillRanges();
    void addPickedPupils();
    void previewIfMade(const std::optional<ClassSet>& set);
    void report(const QString& message);

    QComboBox* m_exercise = nullptr;
    QComboBox* m_range = nullptr;
    QSpinBox* m_count = nullptr;
    QSpinBox* m_variants = nullptr;
    QPlainTextEdit* m_names = nullptr;
    QListWidget* m_pupils = nullptr;
    QPushButton* m_addPupils = nullptr;
    QPushButton* m_preview = nullptr;
    QLineEdit* m_code = nullptr;
    QPushButton* m_printCode = nullptr;
    QLabel* m_setCode = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace numlab::sheets
