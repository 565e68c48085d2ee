// numlab-ucitel: the teacher's view of every pupil's results in a results
// folder. With no command it opens the window; a command runs without one.
#include "CommandLine.h"
#include "ExportCommand.h"
#include "TeacherFolder.h"
#include "gui/ClassPage.h"
#include "gui/ClassesPage.h"
#include "gui/PupilPage.h"
#include "gui/SessionsPage.h"
#include "gui/TablesPage.h"
#include "gui/TeacherData.h"
#include "gui/TeacherWindow.h"
#include "gui/WorksheetsTab.h"
#include "register/RegisterCommands.h"
#include "teacher/reports/ReportCommand.h"
#include "teacher/sheets/WorksheetsCommand.h"
#include "base/Locale.h"
#include "base/TextFile.h"
#include "platform/Cursors.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

using namespace numlab::teacher;

namespace {

int runExportCsv(const QString& file, const QString& folder)
{
    QTextStream err(stderr);
    return exportCsv(folder, file, err);
}

int runExportXlsx(const QString& file, const QString& folder)
{
    QTextStream err(stderr);
    return exportXlsx(folder, file, err);
}

int runExportCsvSelected(const QString& file, const QString& folder, const Selection& selection)
{
    QTextStream err(stderr);
    return exportCsv(folder, file, err, recordPicker(selection, err));
}

int runExportXlsxSelected(const QString& file, const QString& folder, const Selection& selection)
{
    QTextStream err(stderr);
    return exportXlsx(folder, file, err, recordPicker(selection, err));
}

int runClasses(const QString&, const QString& folder)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    return listClasses(folder, out, err);
}

// The commands, one line each.
const Command commands[] = {
    {QStringLiteral("export-csv"), QStringLiteral("SOUBOR"),
     QStringLiteral("Uloží všechna sezení složky jako CSV do SOUBORU a skončí (bez okna)."), false, runExportCsv,
     runExportCsvSelected},
    {QStringLiteral("export-xlsx"), QStringLiteral("SOUBOR"),
     QStringLiteral("Uloží všechna sezení složky jako sešit Excel (.xlsx) do SOUBORU a skončí (bez okna)."), false,
     runExportXlsx, runExportXlsxSelected},
    {QStringLiteral("classes"), QString(),
     QStringLiteral("Vypíše třídy z rejstříku složky a počty jejich žáků a skončí (bez okna)."), false, runClasses},
};

// The pages of the window, one line each.
const PageEntry pages[] = {
    {QStringLiteral("Všechna sezení"), createSessionsPage},
    {QStringLiteral("Žák"), createPupilPage},
    {QStringLiteral("Třída"), createClassPage},
    {QStringLiteral("Tabulky výsledků"), createTablesPage},
    {QStringLiteral("Pracovní listy"), createWorksheetsPage},
    {QStringLiteral("Třídy a jména"), createClassesPage},
};

QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit makes a write fail instead of ending the program.
    numlab::ignoreFileSizeSignal();
    const QStringList raw = rawArguments(argc, argv);
    // Class worksheets straight to a PDF: painted on the offscreen platform,
    // so no display is needed; the command reads its own options.
    if (numlab::sheets::isWorksheetsCommand(raw)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        numlab::installCzechLocale();
        QTextStream out(stdout);
        QTextStream err(stderr);
        return numlab::sheets::runWorksheetsCommand(raw, out, err);
    }
    // A report straight to a PDF, painted on the offscreen platform too.
    if (isReportCommand(raw)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        numlab::installCzechLocale();
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runReportCommand(raw, out, err);
    }
    // Help and mistakes are answered before any application object exists,
    // so they need no display; only Qt's own window options wait for the
    // application to take them out.
    ParsedCommandLine parsed = parseCommandLine(raw, commands);
    const bool windowOptions = parsed.outcome == ParsedCommandLine::Outcome::Error && !commandIn(raw, commands) &&
                               onlyWindowOptions(parsed.unknownOptions);
    if (parsed.outcome == ParsedCommandLine::Outcome::Help) {
        std::fputs(commandLineHelp(raw.first(), commands).toUtf8().constData(), stdout);
        return 0;
    }
    if (parsed.outcome == ParsedCommandLine::Outcome::Error && !windowOptions) {
        std::fputs((parsed.message + QLatin1Char('\n')).toUtf8().constData(), stderr);
        return 2;
    }
    // A command needs no display: a plain core application, or the
    // offscreen platform for one that paints.
    const Command* command = parsed.command;
    std::unique_ptr<QCoreApplication> app;
    if (command && !command->paints) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        if (command)
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        numlab::showBusyCursorWhileWaitingForLocks();
    }
    QCoreApplication::setApplicationName(QStringLiteral("numlab-ucitel"));
    QCoreApplication::setOrganizationName(QStringLiteral("numlab"));
    numlab::installCzechLocale();
    if (windowOptions) {
        parsed = parseCommandLine(QCoreApplication::arguments(), commands);
        if (parsed.outcome != ParsedCommandLine::Outcome::Window) {
            std::fputs((parsed.message + QLatin1Char('\n')).toUtf8().constData(), stderr);
            return 2;
        }
    }
    if (command && command->runSelected)
        return command->runSelected(parsed.value, parsed.folder, parsed.selection);
    if (command)
        return command->run(parsed.value, parsed.folder);

    QApplication::setDesktopFileName(QStringLiteral("numlab-ucitel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("numlab-ucitel")));
    TeacherData data;
    TeacherWindow window(data, pages);
    // A folder named on the command line is opened as asked; the one of the
    // last time only when its reading did not fail then (or the teacher
    // says so).
    const QString folder = parsed.folder.isEmpty() ? startFolder() : parsed.folder;
    if (!parsed.folder.isEmpty() || data.mayOpenAtStart(folder))
        window.openFolder(folder);
    window.show();
    return app->exec();
}
