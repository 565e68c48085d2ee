/*
 * Builds the main window around TeacherData: a button to open a folder, a label showing the
 * folder, the scope bar, and one tab per PageEntry made by its create function with the shared
 * data. The window then only reacts to signals. folderOpened updates the label and the title.
 * statusChanged and the register's reportChanged rebuild the status line. A folder comes from
 * openFolder or the folder dialog, and only one that opens is remembered.
 */
#include "TeacherWindow.h"

#include "../TeacherFolder.h"
#include "RegisterState.h"
#include "ScopeBar.h"
#include "TeacherData.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace numlab::teacher {

TeacherWindow::TeacherWindow(TeacherData& data, std::span<const PageEntry> pages, QWidget* parent)
    : QMainWindow(parent), m_data(data)
{
    setObjectName(QStringLiteral("teacherWindow"));
    setWindowTitle(QStringLiteral("Výsledky žáků"));
    auto* central = new QWidget(this);
    auto* open = new QPushButton(QStringLiteral("Otevřít složku…"), central);
    open->setObjectName(QStringLiteral("openFolder"));
    m_folder = new QLabel(central);
    m_folder->setObjectName(QStringLiteral("folderLabel"));
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pages = new QTabWidget(central);
    m_pages->setObjectName(QStringLiteral("pages"));
    // Tabs appear in the order of the pages span, each page getting the same TeacherData.
    for (const PageEntry& page : pages)
        m_pages->addTab(page.create(data, m_pages), page.title);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setWordWrap(true);
    // A stretch of 1 lets the wrapped status text take the bar's width.
    statusBar()->addWidget(m_status, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(open);
    top->addWidget(m_folder, 1);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(top);
    layout->addWidget(new ScopeBar(data, central));
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);

    connect(open, &QPushButton::clicked, this, &TeacherWindow::chooseFolder);
    connect(&data, &TeacherData::statusChanged, this, &TeacherWindow::showStatus);
    connect(&data.registry(), &RegisterState::reportChanged, this, &TeacherWindow::showStatus);
    // For the folder /home/u/4A the label shows that path in native separators and the title
    // becomes "Výsledky žáků – 4A".
    connect(&data, &TeacherData::folderOpened, this, [this] {
        m_folder->setText(m_data.folder().isEmpty() ? QStringLiteral("(složka není vybrána)")
                                                    : QDir::toNativeSeparators(m_data.folder()));
        setWindowTitle(m_data.folder().isEmpty()
                           ? QStringLiteral("Výsledky žáků")
                           : QStringLiteral("Výsledky žáků – %1").arg(QDir(m_data.folder()).dirName()));
    });
    resize(1100, 720);
}

void TeacherWindow::openFolder(const QString& folder)
{
    // A folder that fails to open is not remembered, so it is not offered again at the next start.
    if (m_data.openFolder(folder))
        rememberFolder(folder);
}

QString chosenFolder(const QString& selected, const QString& shown)
{
    // A whole folder path typed into the name box comes back as the
    // selection; a name typed there is under the folder shown.
    const QFileInfo typed(QDir(shown).filePath(selected));
    // QDir::filePath keeps an absolute selection as it is. For example, shown /data with "4A"
    // gives /data/4A if that folder exists, and the folder shown otherwise.
    return typed.isDir() ? typed.absoluteFilePath() : shown;
}

void TeacherWindow::chooseFolder()
{
    QFileDialog dialog(this, QStringLiteral("Složka s výsledky žáků"), m_data.folder());
    dialog.setObjectName(QStringLiteral("folderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // A cancelled dialog or an empty selection leaves the open folder as it is.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openFolder(chosenFolder(dialog.selectedFiles().constFirst(), dialog.directory().absolutePath()));
}

void TeacherWindow::showStatus()
{
    QString text = m_data.error();
    // The error comes first, then the log's report and the register's report, each joined with a
    // space. Empty parts are skipped.
    for (const QString& report : {m_data.report(), m_data.registry().report()}) {
        if (!report.isEmpty())
            text = text.isEmpty() ? report : text + QStringLiteral(" ") + report;
    }
    m_status->setText(text);
    // Red only when there is an error; reports alone are shown in the plain colour.
    m_status->setStyleSheet(m_data.error().isEmpty() ? QString() : QStringLiteral("color: #b00000;"));
}

} // namespace numlab::teacher
