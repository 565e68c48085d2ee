// The command line of numlab-datapack: what it runs, and that help and
// every usage error write nothing (the parse, then the built program in an
// empty folder).
#include "CommandLine.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace numlab::datapack;
using Outcome = DataPackCommand::Outcome;

// QTest::addColumn needs a registered metatype, so the enum must be declared before it can be a
// column.
Q_DECLARE_METATYPE(numlab::datapack::DataPackCommand::Outcome)

class DataPackCommandLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void programWritesNothingOnHelpOrError_data();
    void programWritesNothingOnHelpOrError();
};

// Each row gives the arguments after the program name, the expected outcome and the three folders.
// An empty string means the folder is not set.
void DataPackCommandLineTest::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("resultsDir");
    QTest::addColumn<QString>("iconsDir");
    // One positional folder is the data folder, and a second one is the results folder.
    QTest::newRow("data") << QStringList{"data"} << Outcome::Run << "data" << "" << "";
    QTest::newRow("data and results") << QStringList{"/tmp/d", "/tmp/r"} << Outcome::Run << "/tmp/d" << "/tmp/r"
                                      << "";
    // --icons takes its folder either as the next argument or after "=". It cannot be combined
    // with a data folder (see the "--icons and a data folder" row).
    QTest::newRow("icons") << QStringList{"--icons", "/tmp/i"} << Outcome::Run << "" << "" << "/tmp/i";
    QTest::newRow("icons=") << QStringList{"--icons=/tmp/i"} << Outcome::Run << "" << "" << "/tmp/i";
    // "--" ends option parsing, yet a folder whose name starts with '-' is still refused, whether
    // it is the data or the results folder.
    QTest::newRow("a folder after --") << QStringList{"--", "data"} << Outcome::Run << "data" << "" << "";
    QTest::newRow("-h") << QStringList{"-h"} << Outcome::ShowHelp << "" << "" << "";
    QTest::newRow("--help") << QStringList{"--help"} << Outcome::ShowHelp << "" << "" << "";
    // Help wins even when it comes after a folder.
    QTest::newRow("--help after a folder") << QStringList{"data", "--help"} << Outcome::ShowHelp << "" << "" << "";
    QTest::newRow("nothing") << QStringList{} << Outcome::Error << "" << "" << "";
    QTest::newRow("unknown option") << QStringList{"--hlep"} << Outcome::Error << "" << "" << "";
    QTest::newRow("unknown short option") << QStringList{"-x", "data"} << Outcome::Error << "" << "" << "";
    QTest::newRow("--icons without a folder") << QStringList{"--icons"} << Outcome::Error << "" << "" << "";
    // The icons folder must be non-empty and must not be an option such as --help.
    QTest::newRow("--icons with an empty folder") << QStringList{"--icons", ""} << Outcome::Error << "" << "" << "";
    QTest::newRow("--icons followed by an option") << QStringList{"--icons", "--help"} << Outcome::Error << ""
                                                   << "" << "";
    QTest::newRow("--icons and a data folder") << QStringList{"--icons", "i", "data"} << Outcome::Error << "" << ""
                                               << "";
    QTest::newRow("folder named like an option") << QStringList{"--", "-data"} << Outcome::Error << "" << "" << "";
    QTest::newRow("results folder named like an option") << QStringList{"data", "--", "-r"} << Outcome::Error << ""
                                                         << "" << "";
    // At most two positional folders are accepted, and an empty data folder is an error.
    QTest::newRow("three folders") << QStringList{"a", "b", "c"} << Outcome::Error << "" << "" << "";
    QTest::newRow("empty data folder") << QStringList{""} << Outcome::Error << "" << "" << "";
}

void DataPackCommandLineTest::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Outcome, outcome);
    QFETCH(QString, dataDir);
    QFETCH(QString, resultsDir);
    QFETCH(QString, iconsDir);
    // The parser receives the whole argument list, so a program name is put in front as argv[0].
    const DataPackCommand command = parseDataPackCommand(QStringList{"numlab-datapack"} + arguments);
    QCOMPARE(command.outcome, outcome);
    QCOMPARE(command.dataDir, dataDir);
    QCOMPARE(command.resultsDir, resultsDir);
    QCOMPARE(command.iconsDir, iconsDir);
    // A run carries no message. Help and errors both carry the usage, and only errors start with
    // the "numlab-datapack: " prefix.
    if (outcome == Outcome::Run) {
        QVERIFY(command.text.isEmpty());
    } else {
        // Help and errors show the usage; an error says first what was wrong.
        QVERIFY2(command.text.contains(QStringLiteral("DATA_DIR")) && command.text.contains(QStringLiteral("--icons")),
                 qPrintable(command.text));
        QCOMPARE(command.text.startsWith(QStringLiteral("numlab-datapack: ")), outcome == Outcome::Error);
    }
}

// Exit code 0 for help and 2 for every usage error.
void DataPackCommandLineTest::programWritesNothingOnHelpOrError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("-h") << QStringList{"-h"} << 0;
    QTest::newRow("nothing") << QStringList{} << 2;
    QTest::newRow("unknown option") << QStringList{"--hlep"} << 2;
    QTest::newRow("--icons without a folder") << QStringList{"--icons"} << 2;
    QTest::newRow("folder named like an option") << QStringList{"--", "-data"} << 2;
}

void DataPackCommandLineTest::programWritesNothingOnHelpOrError()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    // An empty temporary folder is the working directory, so any file the program wrongly writes
    // relative to it is caught below.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess program;
    program.setWorkingDirectory(dir.path());
    // NUMLAB_DATAPACK_PROGRAM is the path of the built program, supplied as a macro when the test
    // is compiled.
    program.start(QStringLiteral(NUMLAB_DATAPACK_PROGRAM), arguments);
    // Waits up to 60 s. A program that does not finish in time fails the row.
    QVERIFY(program.waitForFinished(60000));
    // A crash counts as an abnormal exit and fails here, before the exit code is compared.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // The usage goes to stdout for help, to stderr for an error.
    QVERIFY2((status == 0 ? out : err).contains(QStringLiteral("DATA_DIR")), qPrintable(out + err));
    // On an error nothing may go to stdout. The usage belongs on stderr only.
    if (status != 0)
        QVERIFY2(out.isEmpty(), qPrintable(out));
    // Hidden entries are listed too, so even a dot-file left in the folder fails the row.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// Neither the parser nor QProcess needs a GUI, so only a core application is created.
QTEST_GUILESS_MAIN(DataPackCommandLineTest)
#include "tst_datapack_cli.moc"
