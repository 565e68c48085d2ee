// The print libraries Tisk, Tisk2 and Tisk3 as the program loads them: the
// entry points they export, and exercise 01's worksheets written to PDF and
// read back with pdftotext.
#include "RecordsToPrint.h"
#include "base/Signs.h"
#include "Exercise01Sheets.h"
#include "InstallPrintLibraries.h"
#include "TestSupport.h"
#include "printing/PrintLibrary.h"
#include "common/Shared.h"

#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <cstring>

using namespace numlab;
using namespace numlab::test;

namespace {

// Maps a library name from the entry-point table to the library built alongside this test by
// matching the end of the name: names ending in Tisk2.dll or Tisk3.dll get their own build, and
// every other name, Tisk.dll included, falls back to the Tisk build.
const char* builtLibrary(const char* library)
{
    const QString name = QString::fromLatin1(library);
    if (name.endsWith(QLatin1String("Tisk2.dll")))
        return NUMLAB_TISK2_LIBRARY;
    if (name.endsWith(QLatin1String("Tisk3.dll")))
        return NUMLAB_TISK3_LIBRARY;
    return NUMLAB_TISK_LIBRARY;
}

} // namespace

// Each test starts from a fresh Fakes and Installation made in init() and dropped in cleanup(),
// with HOME pointed into the installation, so no test sees another's messages, files or PDFs.
class WorksheetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportsEveryEntryPointOfTheTable();
    void otherWorksheetsAreNotAvailableYet();
    void additionWorksheetAsPdf_data();
    void additionWorksheetAsPdf();
    void printerFailureIsReported();
    void cancellingThePrintDialogPrintsNothing();
    void withoutPrinterTheDialogWritesPdf();

private:
    // Runs `answer` on the print dialog once the library shows it.
    void whenDialogShows(const std::function<void(QPrintDialog*)>& answer);
    // HOME as it was before init(), put back by cleanup().
    QString m_oldHome;
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<Installation> m_installation;
};

void WorksheetsTest::initTestCase()
{
    // The run fails only when pdftotext both gives runTool a null result and cannot be found on
    // the PATH; either one succeeding is enough to go on.
    if (runTool(QStringLiteral("pdftotext"), {QStringLiteral("-v")}).isNull() &&
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/deps.sh installs poppler-utils");
}

void WorksheetsTest::init()
{
    m_fakes = std::make_unique<Fakes>();
    m_installation = std::make_unique<Installation>();
    m_installation->writeStandardIni();
    m_installation->load();
    // The print libraries go into the data folder of the installation just loaded, where
    // printLibraryPath() later looks for them.
    QVERIFY(installPrintLibraries(m_installation->dataDir()));
    // A PDF printed from the dialog goes to the home folder; keep it in here.
    m_oldHome = qEnvironmentVariable("HOME");
    // withoutPrinterTheDialogWritesPdf compares the dialog's suggested file against the
    // installation root, which only holds while HOME points there.
    qputenv("HOME", QFile::encodeName(m_installation->root()));
}

void WorksheetsTest::cleanup()
{
    // A PDF path set by one test, such as the unwritable one in printerFailureIsReported, must not
    // carry over into the next.
    qunsetenv("NUMLAB_WORKSHEET_PDF");
    qputenv("HOME", QFile::encodeName(m_oldHome));
    m_installation.reset();
    m_fakes.reset();
}

void WorksheetsTest::exportsEveryEntryPointOfTheTable()
{
    // Each entry is loaded from the built library and unloaded again before the next one, so every
    // name is resolved in a freshly loaded library.
    for (const print::EntryPointInfo& entry : print::EntryPoints) {
        QLibrary library(QString::fromUtf8(builtLibrary(entry.library)));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        QVERIFY2(library.resolve(entry.name), entry.name);
        library.unload();
    }
    // And the program finds each library where the table says.
    for (int exercise = 1; exercise <= 14; ++exercise)
        QVERIFY(QFile::exists(printLibraryPath(QString::fromLatin1(print::printLibraryFor(exercise)))));
}

void WorksheetsTest::otherWorksheetsAreNotAvailableYet()
{
    // Big enough for the largest worksheet array; never read by these entries.
    static const QByteArray zeros(int(sizeof(print::MagicSquareRecord)) * 50, '\0');
    static const std::int32_t extra[50] = {};
    for (const print::EntryPointInfo& entry : print::EntryPoints) {
        const QByteArray name(entry.name);
        static const QSet<QByteArray> printing = {"TR1", "TR1ZL", "TR2", "TR2ZL", "TR3", "TR3ZL", "TR4",
                                                  "TR4ZL", "TR5", "TR5ZL", "TR6", "TR7", "TR8", "TR9",
                                                  "TR10", "TR11", "TR12", "TR12ZL", "TR13", "TR14"};
        if (printing.contains(name))
            continue;
        // Cleared for each entry so the count of exactly one message belongs to this entry alone.
        m_fakes->messages.shown.clear();
        PrintResult result;
        // The call shape follows the entry's kind: plain records, records with a pattern array, or
        // number-line records with an extra argument of 2; each call passes a count of 10 with
        // zeroed data.
        switch (entry.kind) {
        case print::EntryKind::Worksheet:
            result = printWorksheet(QString::fromLatin1(entry.library), entry.name, zeros.constData(), 10,
                                    QStringLiteral("Ema"), QStringLiteral("do 100"));
            break;
        case print::EntryKind::WithPatterns:
            result = printWorksheet(QString::fromLatin1(entry.library), entry.name, zeros.constData(), 10,
                                    QStringLiteral("Ema"), QStringLiteral("do 100"), extra);
            break;
        case print::EntryKind::NumberLine:
            result = printNumberLineWorksheet(QString::fromLatin1(entry.library), entry.name, zeros.constData(), 10,
                                              2, QStringLiteral("Ema"), QStringLiteral("do 100"), extra);
            break;
        }
        QVERIFY2(result == PrintResult::NotAvailable, entry.name);
        QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
        QCOMPARE(m_fakes->messages.shown.front().text, NotAvailableText);
        QCOMPARE(m_fakes->messages.shown.front().icon, MessageIcon::Information);
    }
}

void WorksheetsTest::additionWorksheetAsPdf_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    // The print path's own generation on the installed data pack is in the
    // two-operand family's table (tst_twooperand_worksheets).
    for (int range = 1; range <= 6; ++range)
        QTest::addRow("%s, 50", qPrintable(rangeCaption(range))) << range << 50;
    // Two short sheets as well: ten problems up to 20 and ten fraction problems.
    QTest::addRow("do 20, 10") << 1 << 10;
    QTest::addRow("zlomky, 10") << 6 << 10;
}

void WorksheetsTest::additionWorksheetAsPdf()
{
    QFETCH(int, range);
    QFETCH(int, count);
    const QString pdf = m_installation->root() + QStringLiteral("/worksheet.pdf");
    // The worksheet is written to this file instead of a printer, and the test reads its pages
    // back with pdfinfo and pdftotext.
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));

    // The seed 100 + range gives each row its own fixed set of problems.
    const ex01::Worksheet problems = exercise01Records(range, count, 100u + range);
    // A name full of diacritics checks that the text survives into the PDF and back out unchanged.
    const QString name = QStringLiteral("Žofie Šťastná-Čermáková");
    const QString caption = rangeCaption(range);
    QCOMPARE(printWorksheet(QString::fromLatin1(print::printLibraryFor(1)), print::printEntryPointFor(1, range),
                            problems.data(), count, name, caption),
             PrintResult::Printed);
    QVERIFY(m_fakes->messages.shown.empty());

    if (const QByteArray keep = qgetenv("NUMLAB_KEEP_WORKSHEETS"); !keep.isEmpty()) {
        const QString copy = QString::fromLocal8Bit(keep) +
                             QStringLiteral("/%1-%2.pdf").arg(range).arg(count);
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }

    // Problems first, then the answer key on pages of its own.
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    const int pageCount = pages.captured(1).toInt();
    // The key has as many pages as the problems, so the count must be even; with 4 pages, pages 1
    // and 2 hold the problems and pages 3 and 4 the key.
    QVERIFY(pageCount >= 2 && pageCount % 2 == 0);

    const QString problemText = runTool(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-raw"), QStringLiteral("-l"),
                                         QString::number(pageCount / 2), pdf, QStringLiteral("-")});
    const QString keyText = runTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-raw"), QStringLiteral("-f"),
                                     QString::number(pageCount / 2 + 1), pdf, QStringLiteral("-")});
    QVERIFY(!problemText.isEmpty());
    QVERIFY2(problemText.contains(name), qPrintable(problemText.left(400)));
    QVERIFY(problemText.contains(caption));
    QVERIFY(problemText.contains(QStringLiteral("Sčítání dvou čísel")));
    QVERIFY(keyText.contains(name));

    // Each problem reads in order: its number, the terms, with the missing
    // number left blank on the problem pages and filled in on the key.
    auto sequence = [](const QStringList& tokens) {
        QStringList escaped;
        for (const QString& t : tokens)
            escaped << QRegularExpression::escape(t);
        // The tokens are escaped and joined by any whitespace, and the match must start and end at
        // whitespace or at the text's edge, so "1." cannot match inside "11.".
        return QRegularExpression(QStringLiteral("(^|\\s)") + escaped.join(QStringLiteral("\\s+")) +
                                  QStringLiteral("(\\s|$)"));
    };
    for (int i = 0; i < count; ++i) {
        const print::TwoOperandRecord& r = problems[i];
        const QString label = QStringLiteral("%1.").arg(i + 1);
        QStringList shown;
        QStringList solved;
        // Range 6 prints A/B + C/D, and its answer is the sum reduced by the gcd: 1/4 + 1/4 gives
        // n = 8 and m = 16, g = 8, so the key reads 1 2.
        if (range == 6) {
            const long long n = std::llround(r.A * r.D + r.C * r.B);
            const long long m = std::llround(r.B * r.D);
            const long long g = std::gcd(n, m);
            shown = {label, floatToText(r.A), floatToText(r.B), QStringLiteral("+"), floatToText(r.C),
                     floatToText(r.D), QStringLiteral("=")};
            solved = shown + QStringList{QString::number(n / g), QString::number(m / g)};
        } else {
            // A zero operand is the gap when C is nonzero, and a zero C is the gap otherwise. The
            // answer fills that gap as A + B, C − B or C − A, rounded to 9 decimals to drop float
            // noise. For A = 0, B = 7, C = 12, the problem reads "1. + 7 = 12" and the key "1. 5 +
            // 7 = 12".
            const QString a = r.A == 0 && r.C != 0 ? QString() : signs::shownOperation(printedOperand(r.A));
            const QString b = r.B == 0 && r.C != 0 ? QString() : signs::shownOperation(printedOperand(r.B));
            const QString c = r.C == 0 ? QString() : signs::shownOperation(printedOperand(r.C));
            const QString answer = signs::shownOperation(
                floatToText(std::nearbyint((r.C == 0 ? r.A + r.B : r.A == 0 ? r.C - r.B : r.C - r.A) * 1e9) / 1e9));
            shown = QStringList{label, a, QStringLiteral("+"), b, QStringLiteral("="), c};
            // Blank gaps are removed, so the problem text is matched with no token where the gap
            // is.
            shown.removeAll(QString());
            solved = {label, a.isEmpty() ? answer : a, QStringLiteral("+"), b.isEmpty() ? answer : b,
                      QStringLiteral("="), c.isEmpty() ? answer : c};
        }
        QVERIFY2(sequence(shown).match(problemText).hasMatch(),
                 qPrintable(QStringLiteral("problem %1: %2").arg(i + 1).arg(shown.join(QLatin1Char(' ')))));
        QVERIFY2(sequence(solved).match(keyText).hasMatch(),
                 qPrintable(QStringLiteral("key %1: %2").arg(i + 1).arg(solved.join(QLatin1Char(' ')))));
    }
    // Nothing beyond the count is printed.
    QVERIFY(!sequence({QStringLiteral("%1.").arg(count + 1)}).match(problemText).hasMatch());
}

void WorksheetsTest::printerFailureIsReported()
{
    // A file in a folder that does not exist cannot be written, so the print must report Failed
    // along with one information message.
    qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(m_installation->root() + QStringLiteral("/no/such/dir/x.pdf")));
    const ex01::Worksheet problems = exercise01Records(1, 20, 4);
    QCOMPARE(printWorksheet(QString::fromLatin1(print::TiskLibrary), "TR1", problems.data(), 20, QStringLiteral("Ema"),
                            QStringLiteral("do 20")),
             PrintResult::Failed);
    QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    QCOMPARE(m_fakes->messages.shown.front().caption, QStringLiteral("Upozornění při tisku"));
    QCOMPARE(m_fakes->messages.shown.front().text, PrintWarningText);
    QCOMPARE(m_fakes->messages.shown.front().icon, MessageIcon::Information);
}

void WorksheetsTest::whenDialogShows(const std::function<void(QPrintDialog*)>& answer)
{
    // printWorksheet shows the dialog modally and does not return until it closes, so this timer
    // runs inside the dialog's own event loop. It checks every 20 ms and, on the first dialog it
    // finds, stops and deletes itself so that answer runs only once.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [=] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(20);
}

void WorksheetsTest::cancellingThePrintDialogPrintsNothing()
{
    bool shown = false;
    whenDialogShows([&](QPrintDialog* dialog) {
        shown = true;
        // Rejecting the dialog must give Cancelled, show no message and leave no PDF in the
        // installation root.
        dialog->reject();
    });
    const ex01::Worksheet problems = exercise01Records(2, 20, 8);
    QCOMPARE(printWorksheet(QString::fromLatin1(print::TiskLibrary), "TR1", problems.data(), 20, QStringLiteral("Ema"),
                            QStringLiteral("do 100")),
             PrintResult::Cancelled);
    QVERIFY(shown);
    QVERIFY(m_fakes->messages.shown.empty());
    QVERIFY(QDir(m_installation->root()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

void WorksheetsTest::withoutPrinterTheDialogWritesPdf()
{
    // With a printer present, accepting the dialog would send the sheet to it instead of a file.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here; the dialog would print on it");
    QString suggested;
    whenDialogShows([&](QPrintDialog* dialog) {
        suggested = dialog->printer()->outputFileName();
        dialog->accept();
    });
    const ex01::Worksheet problems = exercise01Records(3, 10, 8);
    QCOMPARE(printWorksheet(QString::fromLatin1(print::TiskLibrary), "TR1", problems.data(), 10,
                            QStringLiteral("Ema Nová"), QStringLiteral("přes 100")),
             PrintResult::Printed);
    // The suggested file lies in HOME, which is the installation root, and is named from the
    // worksheet title, the range caption and the pupil's name, joined by " - ".
    QCOMPARE(suggested, m_installation->root() + QStringLiteral("/Sčítání dvou čísel - přes 100 - Ema Nová.pdf"));
    // More than 1000 bytes shows that a real document was written, not just an empty file.
    QVERIFY(QFileInfo(suggested).size() > 1000);
}

QTEST_MAIN(WorksheetsTest)
#include "tst_worksheets.moc"
