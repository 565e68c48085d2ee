// The number-line worksheet "TR9" of Tisk2 as the program loads it: records
// from exercise 09's own generator written to PDF and read back, the key of
// every place, a picture found nowhere and an offset off its line.
#include "RecordsToPrint.h"
#include "base/Signs.h"
#include "InstallPrintLibraries.h"
#include "NumberLineSheets.h"
#include "TestSupport.h"
#include "exercises/ex09/Exercise09.h"
#include "exercises/framework/Random.h"
#include "printing/PrintLibrary.h"
#include "common/Shared.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace numlab;
using namespace numlab::test;

// One object serves the whole run under QTEST_MAIN, so m_random is never reseeded: each row's
// problems depend on what earlier rows drew.
class NumberLineSheetTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_fakes = std::make_unique<Fakes>();
        // Installs the whole pack with the print libraries in its data directory, which holds the
        // pictures the sheet draws.
        m_installation = installWholePack();
        m_installation->load();
        QVERIFY(installPrintLibraries(m_installation->dataDir()));
        setRandomSource(&m_random);
    }
    void cleanup()
    {
        setRandomSource(nullptr);
        qunsetenv("NUMLAB_WORKSHEET_PDF");
        m_installation.reset();
        m_fakes.reset();
    }

    // Each row gives a picture, a place and the fraction flag with the numerator and denominator
    // text expected. For example, place -6 on picture 14 reduces to -3 over 4, and outside
    // fractions the decimals use a comma.
    void keys_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("fractions");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::newRow("0,3") << 7 << 3 << false << "0,3" << "";
        QTest::newRow("1,5") << 7 << 15 << false << "1,5" << "";
        QTest::newRow("-1,5") << 11 << -3 << false << "-1,5" << "";
        QTest::newRow("600") << 5 << 12 << false << "600" << "";
        QTest::newRow("-6/8 reduced") << 14 << -6 << true << "-3" << "4";
        // Whole values print as whole numbers, not over 1.
        QTest::newRow("2 whole") << 13 << 12 << true << "2" << "";
        QTest::newRow("-2 whole") << 13 << -12 << true << "-2" << "";
        QTest::newRow("0") << 15 << 0 << true << "0" << "";
        QTest::newRow("5/12") << 15 << 5 << true << "5" << "12";
    }
    void keys()
    {
        QFETCH(int, picture);
        QFETCH(int, place);
        QFETCH(bool, fractions);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        // The key is computed by itself here, with no printing.
        const worksheets::NumberLineKey key = worksheets::numberLineKey(picture, place, fractions);
        QCOMPARE(key.numerator, numerator);
        QCOMPARE(key.denominator, denominator);
    }

    void worksheetAsPdf_data()
    {
        // Range 6 is the fractions range, as worksheetAsPdf assumes in its range == 6 checks.
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("count");
        QTest::newRow("desetinná čísla, 20") << 4 << 20;
        QTest::newRow("zlomky, 50") << 6 << 50;
        QTest::newRow("do 100, 10") << 2 << 10;
    }
    void worksheetAsPdf()
    {
        QFETCH(int, range);
        QFETCH(int, count);
        const QString pdf = m_installation->root() + QStringLiteral("/osa.pdf");
        qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
        // Problems come from exercise 09's generator; worksheetRecords turns them into the records
        // plus a separate array of arrow offsets.
        const std::vector<ex09::Problem> problems = ex09::generate(range, count);
        const ex09::Worksheet sheet = ex09::worksheetRecords(problems, DataDir);
        const QString name = QStringLiteral("Žofie Šťastná");
        const QString caption = rangeCaption(range);
        QCOMPARE(printNumberLineWorksheet(QString::fromLatin1(print::Tisk2Library), "TR9", sheet.records.data(),
                                          count, range, name, caption, sheet.arrowOffsets.data()),
                 PrintResult::Printed);
        QVERIFY(m_fakes->messages.shown.empty());
        // Unlike the other sheets, the copy is not removed first, so an existing copy stays as it
        // was.
        if (const QByteArray keep = qgetenv("NUMLAB_KEEP_WORKSHEETS"); !keep.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/tr9-%1-%2.pdf").arg(range).arg(count));

        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        QVERIFY(pages >= 2 && pages % 2 == 0);
        const QString problemText = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-l"),
                                                                         QString::number(pages / 2), pdf,
                                                                         QStringLiteral("-")});
        const QString keyText = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"),
                                                                     QString::number(pages / 2 + 1), pdf,
                                                                     QStringLiteral("-")});
        // The heading, caption and name appear on both halves.
        for (const QString& text : {problemText, keyText}) {
            QVERIFY(text.contains(QStringLiteral("Číselná osa")));
            QVERIFY(text.contains(caption));
            QVERIFY(text.contains(name));
        }
        QVERIFY(problemText.contains(QStringLiteral("Napiš číslo, na které ukazuje šipka.")));
        // The key holds each problem's number after its label; the problem
        // pages hold none of them. Number lines carry only "0" and one more
        // label, so the key is read problem by problem in order.
        const QStringList keyTokens = keyText.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        qsizetype at = 0;
        for (int k = 0; k < count; ++k) {
            const ex09::Problem& p = problems[size_t(k)];
            const worksheets::NumberLineKey key = worksheets::numberLineKey(p.line->picture, p.place, range == 6);
            at = keyTokens.indexOf(QStringLiteral("%1.").arg(k + 1), at);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("problem %1").arg(k + 1)));
            // A negative number is printed with the minus sign.
            const qsizetype found = keyTokens.indexOf(signs::shownOperation(key.numerator), at + 1);
            // The value must fall within six tokens after its label, which leaves room for the
            // line's own labels in between.
            QVERIFY2(found > at && found <= at + 6,
                     qPrintable(QStringLiteral("key %1: %2").arg(k + 1).arg(signs::shownOperation(key.numerator))));
            // A fraction's denominator must come after its numerator.
            if (range == 6 && !key.denominator.isEmpty())
                QVERIFY(keyTokens.indexOf(key.denominator, found + 1) > found);
            // A whole value stands alone: the next problem follows it.
            if (range == 6 && key.denominator.isEmpty())
                QVERIFY2(found + 1 == keyTokens.size() || keyTokens.at(found + 1) == QStringLiteral("%1.").arg(k + 2),
                         qPrintable(QStringLiteral("key %1: %2 %3").arg(k + 1).arg(key.numerator, keyTokens.value(found + 1))));
        }
    }

    // Removing osa_sip.bmp must fail the print with one PrintWarningText message and leave no PDF
    // behind.
    void missingPictureFailsThePrint()
    {
        qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(m_installation->root() + QStringLiteral("/osa.pdf")));
        ex09::Worksheet sheet = ex09::worksheetRecords(ex09::generate(2, 10), DataDir);
        // The removal must succeed, so the picture existed before this test.
        QVERIFY(QFile::remove(m_installation->dataDir() + QStringLiteral("/Bitmap/Mat/osa_sip.bmp")));
        QCOMPARE(printNumberLineWorksheet(QString::fromLatin1(print::Tisk2Library), "TR9", sheet.records.data(), 10, 2,
                                          QStringLiteral("Ema"), QStringLiteral("do 100"), sheet.arrowOffsets.data()),
                 PrintResult::Failed);
        QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
        QCOMPARE(m_fakes->messages.shown.front().text, PrintWarningText);
        QVERIFY(!QFile::exists(m_installation->root() + QStringLiteral("/osa.pdf")));
    }

    void offsetOffItsLineFailsThePrint()
    {
        qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(m_installation->root() + QStringLiteral("/osa.pdf")));
        ex09::Worksheet sheet = ex09::worksheetRecords(ex09::generate(2, 10), DataDir);
        // An arrow offset of 1000 on the fourth problem must fail the print with one message.
        sheet.arrowOffsets[3] = 1000;
        QCOMPARE(printNumberLineWorksheet(QString::fromLatin1(print::Tisk2Library), "TR9", sheet.records.data(), 10, 2,
                                          QStringLiteral("Ema"), QStringLiteral("do 100"), sheet.arrowOffsets.data()),
                 PrintResult::Failed);
        QCOMPARE(m_fakes->messages.shown.size(), size_t(1));
    }

    // A data directory the record cannot hold (or that moved): the library
    // takes the pictures from the data directory it was installed into.
    void pictureFoundBesideTheLibrary()
    {
        const QString pdf = m_installation->root() + QStringLiteral("/osa.pdf");
        qputenv("NUMLAB_WORKSHEET_PDF", QFile::encodeName(pdf));
        const ex09::Worksheet sheet =
            ex09::worksheetRecords(ex09::generate(3, 10), QStringLiteral("/nowhere/") + QString(300, QLatin1Char('x')));
        QCOMPARE(printNumberLineWorksheet(QString::fromLatin1(print::Tisk2Library), "TR9", sheet.records.data(), 10, 3,
                                          QStringLiteral("Ema"), QStringLiteral("přes 100"), sheet.arrowOffsets.data()),
                 PrintResult::Printed);
        // Only the size is checked here, more than 1000 bytes, as a sign that pages were drawn;
        // the text is not read back.
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

private:
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<Installation> m_installation;
    // Seeded once for the whole run, since init() reuses it without reseeding.
    EngineRandomSource m_random{5};
};

QTEST_MAIN(NumberLineSheetTest)
#include "tst_numberlinesheet.moc"
