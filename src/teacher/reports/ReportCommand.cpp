/*
 * Runs the report command line. It recognises the report options, parses them with
 * QCommandLineParser, reads the session records of a folder and narrows them to the requested
 * period. It then resolves the pupil by name and writes the PDF made by reportPdf to the output
 * file. Every problem ends with a Czech message on err and exit code 2 before anything is written,
 * while help prints usage and returns 0. The period filter runs before the pupil lookup, so a
 * pupil with no sessions in the period is refused.
 */
#include "ReportCommand.h"

#include "Report.h"
#include "teacher/ExportCommand.h"
#include "teacher/files/SavedFile.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace numlab::teacher {

namespace {

const QString PupilOption = QStringLiteral("report-pupil");
const QString ClassOption = QStringLiteral("report-class");

// True both for the bare option and for its --option=value form; single-dash forms are not matched
// here.
bool names(const QString& argument, const QString& option)
{
    const QString dashed = QStringLiteral("--") + option;
    return argument == dashed || argument.startsWith(dashed + QLatin1Char('='));
}

// "2024-09-02" or "2.9.2024"; invalid otherwise.
QDate dateOption(const QString& text)
{
    const QString t = text.trimmed();
    QDate date = QDate::fromString(t, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    return date;
}

// The pupil of a name: as written in the log, else the one name that
// matches ignoring letter case; -1 when there is none or more than one.
int pupilNamed(const SessionData& data, const QString& name)
{
    const QString wanted = name.trimmed();
    int found = -1;
    for (int id = 0; id < data.pupils.size(); ++id) {
        if (data.pupils.text(id).trimmed() == wanted)
            return id;
        if (data.pupils.text(id).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            found = found < 0 ? id : -2;
    }
    return found < 0 ? -1 : found;
}

} // namespace

bool isReportCommand(const QStringList& arguments)
{
    // Starts at 1 to skip the program name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (names(arguments.at(i), PupilOption) || names(arguments.at(i), ClassOption))
            return true;
    }
    return false;
}

int runReportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const auto fail = [&](const QString& message) {
        err << message << Qt::endl;
        return 2;
    };
    QCommandLineParser parser;
    // Lets single-dash words such as -report-pupil parse as long options too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption pupil(PupilOption, QStringLiteral("Přehled žáka JMÉNO."), QStringLiteral("JMÉNO"));
    const QCommandLineOption wholeClass(ClassOption, QStringLiteral("Přehled třídy."));
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("Soubor PDF."), QStringLiteral("SOUBOR"));
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("Složka s výsledky."),
                                    QStringLiteral("SLOZKA"));
    const QCommandLineOption from(QStringLiteral("from"), QStringLiteral("Od data."), QStringLiteral("DATUM"));
    const QCommandLineOption to(QStringLiteral("to"), QStringLiteral("Do data."), QStringLiteral("DATUM"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Nápověda."));
    for (const QCommandLineOption* o : {&pupil, &wholeClass, &output, &folder, &from, &to, &help})
        parser.addOption(*o);
    if (!parser.parse(arguments))
        return fail(QStringLiteral("Chybná volba: %1").arg(parser.errorText()));
    if (parser.isSet(help)) {
        out << QStringLiteral(
            "Použití:\n"
            "  numlab-ucitel --report-pupil JMÉNO --output SOUBOR [--folder SLOZKA] [--from DATUM] [--to DATUM]\n"
            "  numlab-ucitel --report-class --output SOUBOR [--folder SLOZKA] [--from DATUM] [--to DATUM]\n\n"
            "Uloží Přehled žáka nebo Přehled třídy za dané období (data jako 2024-09-02 nebo 2.9.2024) jako PDF.\n");
        out.flush();
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Nadbytečný argument: %1").arg(parser.positionalArguments().first()));
    // Exactly one of the two is set at this point only if the caller checked isReportCommand
    // first; neither being set still gives the class overview.
    if (parser.isSet(pupil) && parser.isSet(wholeClass))
        return fail(QStringLiteral("Volby --report-pupil a --report-class nelze zadat spolu."));
    if (!parser.isSet(output) || parser.value(output).trimmed().isEmpty())
        return fail(QStringLiteral("Chybí volba --output s názvem souboru PDF."));
    // request.pupil stays -1, which means the class overview, unless --report-pupil resolves to a
    // pupil below.
    ReportRequest request;
    // Both dates go through the same parsing. An option given with an unreadable date fails, while
    // an option not given stays invalid and leaves that end of the period open.
    for (auto [option, date] : {std::pair{&from, &request.from}, std::pair{&to, &request.to}}) {
        if (!parser.isSet(*option))
            continue;
        *date = dateOption(parser.value(*option));
        if (!date->isValid())
            return fail(QStringLiteral("Volba --%1 potřebuje datum (2024-09-02 nebo 2.9.2024), ne „%2“.")
                            .arg(option->names().constFirst(), parser.value(*option)));
    }
    SessionData all;
    QString error, report;
    // Any text readFolderSessions puts in report is held back and printed on err only after the
    // PDF has been saved.
    if (!readFolderSessions(parser.value(folder), all, error, report))
        return fail(error);
    const SessionData data = recordsOfPeriod(all, request.from, request.to);
    if (parser.isSet(pupil)) {
        request.pupil = pupilNamed(data, parser.value(pupil));
        if (request.pupil < 0)
            return fail(QStringLiteral("Žák „%1“ nemá v záznamu žádné sezení%2.")
                            .arg(parser.value(pupil),
                                 request.from.isValid() || request.to.isValid() ? QStringLiteral(" v tomto období")
                                                                                 : QString()));
    }
    QString failure;
    const QByteArray pdf = reportPdf(data, request, failure);
    // saveWholeFile runs only when the PDF was made; its returned message, empty on success, takes
    // the place of failure.
    if (failure.isEmpty())
        failure = saveWholeFile(parser.value(output), pdf);
    if (!failure.isEmpty())
        return fail(failure);
    if (!report.isEmpty())
        err << report << Qt::endl;
    return 0;
}

} // namespace numlab::teacher
