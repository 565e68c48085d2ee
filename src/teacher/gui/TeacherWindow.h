#pragma once
// The window of numlab-ucitel: the folder it reads, its pages as tabs and a
// line for errors and the skipped pieces of the log.
#include <QMainWindow>
#include <span>

class QLabel;
class QTabWidget;

namespace numlab::teacher {

class TeacherData;

// The folder a folder dialog chose: what it returned as selected (a folder
// typed whole into its name box, or a name under the folder shown), else
// the folder shown.
QString chosenFolder(const QString& selected, const QString& shown);

// One tab page: its title and how it is made. main() lists them.
struct PageEntry {
    QString title;
    QWidget* (*create)(TeacherData& data, QWidget* parent) = nullptr;
};

class TeacherWindow : public QMainWindow {
    Q_OBJECT
public:
    TeacherWindow(TeacherData& data, std::span<const PageEntry> pages, QWidget* parent = nullptr);

    // Opens a folder and remembers it for the next start.
    void openFolder(const QString& folder);
    QTabWidget* pages() const { return m_pages; }

private:
    void chooseFolder();
    void showStatus();

    TeacherData& m_data;
    QLabel* m_folder;
    QLabel* m_status;
    QTabWidget* m_pages;
};

} // namespace numlab::teacher
