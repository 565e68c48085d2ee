// The two results-table screens on the real data pack: layout, title
// pictures, rows, back button, and their place among the long-lived screens.
#include "TestSupport.h"
#include "controls/Pictures.h"
#include "platform/Bitmaps.h"
#include "platform/Stage.h"
#include "base/ExerciseCatalogue.h"
#include "results/TableForms.h"
#include "shell/LongLivedScreens.h"
#include "common/Shared.h"

#include <QLabel>
#include <QStringEncoder>
#include <QtTest>
#include <memory>

using namespace numlab;
using namespace numlab::test;

namespace {

// One data pack for all tests (drawing it takes a while); every test uses
// results files of its own.
std::unique_ptr<Installation> g_inst;

// The fakes for one test, and the shared installation loaded.
struct Setup {
    // Each test builds its own Setup, which binds to the installation made in initTestCase and
    // reloads it, so a test run without initTestCase would dereference a null pointer. Fakes is
    // declared before inst, so the fakes already exist when load() runs in the body.
    Setup() : inst(*g_inst) { inst.load(); }
    QString results(const QString& name) const { return inst.resultsDir() + QLatin1Char('/') + name; }
    // Each line is converted with toLatin1 and ended with CR LF, so this helper only suits names
    // in Latin-1. Tests with Czech letters outside it write encoded bytes through inst.writeFile
    // instead.
    void writeTable(const QString& name, const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += l.toLatin1() + "\r\n";
        inst.writeFile(results(name), bytes);
    }
    Fakes fakes;
    Installation& inst;
};

// Collects the label text of each column of one row, from 0 to columnCount()-1. Column 0 holds the
// rank, such as "1.", so screen 1 gives five texts (rank, name, right, wrong, mark) and screen 2
// gives four.
QStringList rowTexts(const TTabulkaForm& form, int row)
{
    QStringList texts;
    for (int c = 0; c < form.columnCount(); ++c)
        texts << form.rowLabel(row, c)->text();
    return texts;
}

// Line i is "Pupil i|20-i|i|(i+1)/3+1". For example, i=1 gives "Pupil 1|19|1|1" and i=12 gives
// "Pupil 12|8|12|5". The mark never falls as i rises (1, 2, 2, 2, 3, …), so the lines are already
// in table order and row r can be checked against line r-1.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Pupil %1|%2|%3|%4").arg(i).arg(20 - i).arg(i).arg((i + 1) / 3 + 1);
    return lines;
}

// Loads a data-pack bitmap by its backslash-separated path under DataDir, so a screen's picture
// can be compared pixel for pixel with the file it should show.
QImage imageOf(const QString& relative)
{
    return loadBitmap(DataDir + relative).toImage();
}

} // namespace

class TableFormsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The whole pack is installed once for all tests and released after the last one. Each test
    // still writes results files of its own through Setup.
    void initTestCase() { g_inst = installWholePack(); }
    void cleanupTestCase() { g_inst.reset(); }
    void layout_data();
    void layout();
    void titlePictureNames_data();
    void titlePictureNames();
    void screenShowsTitlePictures();
    void twelveRowsShowTen();
    void shorterTableClearsRows();
    void nameWithSpacesShownUnchanged();
    void longNameFitsItsCell_data();
    void longNameFitsItsCell();
    void pexesoTable();
    void backSavesAndHides();
    void openingAndLeavingKeepsFile();
    void backHover();
    void longLivedScreens();
    void rendersReadably();
};

// Rows sit 30 px apart starting at y=165, so row n is at 165+30(n-1). For example, Spatne4 is at
// 255 and Znamka10 at 435. Screen 2 shifts the name column to x=140 to make room for its board and
// attempts columns.
void TableFormsTest::layout_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("1 IZpet") << 1 << QStringLiteral("IZpet") << QRect(546, 5, 91, 75);
    QTest::newRow("1 T") << 1 << QStringLiteral("T") << QRect(6, 6, 225, 44);
    QTest::newRow("1 TT") << 1 << QStringLiteral("TT") << QRect(6, 50, 230, 30);
    QTest::newRow("1 rank 1") << 1 << QStringLiteral("Poradi1") << QRect(32, 165, 50, 20);
    QTest::newRow("1 name 2") << 1 << QStringLiteral("Jmeno2") << QRect(91, 195, 260, 20);
    QTest::newRow("1 right 3") << 1 << QStringLiteral("Spravne3") << QRect(376, 225, 70, 20);
    QTest::newRow("1 wrong 4") << 1 << QStringLiteral("Spatne4") << QRect(464, 255, 70, 20);
    QTest::newRow("1 mark 10") << 1 << QStringLiteral("Znamka10") << QRect(544, 435, 70, 20);
    QTest::newRow("2 IZpet") << 2 << QStringLiteral("IZpet") << QRect(546, 5, 91, 75);
    QTest::newRow("2 rank 10") << 2 << QStringLiteral("Poradi10") << QRect(32, 435, 50, 20);
    QTest::newRow("2 name 1") << 2 << QStringLiteral("Jmeno1") << QRect(140, 165, 260, 20);
    QTest::newRow("2 board 5") << 2 << QStringLiteral("Plocha5") << QRect(430, 285, 70, 20);
    QTest::newRow("2 attempts 6") << 2 << QStringLiteral("Pokusy6") << QRect(544, 315, 70, 20);
}

void TableFormsTest::layout()
{
    QFETCH(int, screen);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    Setup setup;
    // The screen number picks the concrete form; both are checked through the TTabulkaForm base.
    std::unique_ptr<TTabulkaForm> form;
    if (screen == 1)
        form = std::make_unique<TTabulka1Form>();
    else
        form = std::make_unique<TTabulka2Form>();
    QCOMPARE(form->size(), QSize(640, 480));
    QWidget* control = form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // Screen 1 has rank, name, right, wrong and mark columns; screen 2 has rank, name, board and
    // attempts.
    QCOMPARE(form->columnCount(), screen == 1 ? 5 : 4);
    QCOMPARE(form->background().toImage(),
             imageOf(screen == 1 ? QStringLiteral("\\Bitmap\\Tab\\table1.bmp") : QStringLiteral("\\Bitmap\\Tab\\table2.bmp")));
    // Only controls that are QLabel are checked for centring, a transparent background and a 16 px
    // font; pictures and the back button skip this.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->font().pixelSize(), 16);
    }
}

// An empty subtitle means rangeSubtitlePicture must return an empty string for that exercise and
// range pair. Exercise 16 has no pictures at all.
void TableFormsTest::titlePictureNames_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("01 r1") << 1 << 1 << QStringLiteral("tt_do20");
    QTest::newRow("02 r6") << 2 << 6 << QStringLiteral("tt_zku");
    QTest::newRow("04 r1 not offered") << 4 << 1 << QString();
    QTest::newRow("05 r4") << 5 << 4 << QStringLiteral("tt_del");
    QTest::newRow("07 r5") << 7 << 5 << QStringLiteral("tt_zel");
    QTest::newRow("07 r6 not offered") << 7 << 6 << QString();
    QTest::newRow("03 r4") << 3 << 4 << QStringLiteral("tt_dla");
    QTest::newRow("09 r6") << 9 << 6 << QStringLiteral("tt_zky");
    QTest::newRow("08 r5") << 8 << 5 << QStringLiteral("tt_zla");
    QTest::newRow("13 r6 not offered") << 13 << 6 << QString();
    QTest::newRow("12 r5") << 12 << 5 << QStringLiteral("tt_zla");
    QTest::newRow("12 r6") << 12 << 6 << QStringLiteral("tt_zky");
    QTest::newRow("14 r2 not offered") << 14 << 2 << QString();
    QTest::newRow("14 r3") << 14 << 3 << QStringLiteral("tt_pres");
    QTest::newRow("15 r6") << 15 << 6 << QStringLiteral("tt_zky");
    QTest::newRow("10 r2") << 10 << 2 << QStringLiteral("tt_do100");
    QTest::newRow("no exercise 16") << 16 << 3 << QString();
}

void TableFormsTest::titlePictureNames()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(QString, subtitle);
    const QString expected = subtitle.isEmpty() ? QString() : QStringLiteral("\\Bitmap\\Mat\\%1.bmp").arg(subtitle);
    QCOMPARE(rangeSubtitlePicture(exercise, range), expected);
    // The exercise title is checked only up to 15, and its number is zero-padded to two digits: 1
    // gives t_01.bmp, 12 gives t_12.bmp.
    if (exercise <= 15)
        QCOMPARE(exerciseTitlePicture(exercise), QStringLiteral("\\Bitmap\\Mat\\t_%1.bmp").arg(exercise, 2, 10, QLatin1Char('0')));
}

void TableFormsTest::screenShowsTitlePictures()
{
    Setup setup;
    TTabulka1Form form;
    form.loadTable(12, 6);
    form.showTable();
    // The T and TT pointers are fetched once and read again after the second loadTable, so the
    // same child widgets must be reused when the table is reloaded.
    const auto* t = form.findChild<TObrazek*>(QStringLiteral("T"));
    const auto* tt = form.findChild<TObrazek*>(QStringLiteral("TT"));
    QCOMPARE(t->picture().toImage(), imageOf(QStringLiteral("\\Bitmap\\Mat\\t_12.bmp")));
    QCOMPARE(tt->picture().toImage(), imageOf(QStringLiteral("\\Bitmap\\Mat\\tt_zky.bmp")));
    form.hideScreen();

    form.loadTable(1, 4);
    form.showTable();
    QCOMPARE(t->picture().toImage(), imageOf(QStringLiteral("\\Bitmap\\Mat\\t_01.bmp")));
    QCOMPARE(tt->picture().toImage(), imageOf(QStringLiteral("\\Bitmap\\Mat\\tt_del.bmp")));

    TTabulka2Form pexeso;
    pexeso.loadTable(15, 3);
    pexeso.showTable();
    QCOMPARE(pexeso.findChild<TObrazek*>(QStringLiteral("T"))->picture().toImage(),
             imageOf(QStringLiteral("\\Bitmap\\Mat\\t_15.bmp")));
    QCOMPARE(pexeso.findChild<TObrazek*>(QStringLiteral("TT"))->picture().toImage(),
             imageOf(QStringLiteral("\\Bitmap\\Mat\\tt_pres.bmp")));
}

// The file has 12 rows but the screen has only 10. The form keeps all 12 records and shows the
// first ten.
void TableFormsTest::twelveRowsShowTen()
{
    Setup setup;
    setup.writeTable(QStringLiteral("P01do20.res"), numberedLines(12));
    TTabulka1Form form;
    form.loadTable(1, 1);
    form.showTable();
    QVERIFY(form.isVisible());
    for (int r = 1; r <= 10; ++r) {
        const QStringList fields = numberedLines(12).at(r - 1).split(QLatin1Char('|'));
        QCOMPARE(rowTexts(form, r), QStringList({QStringLiteral("%1.").arg(r)}) + fields);
    }
    QCOMPARE(form.recordCount(), 12);

    // The next session: the file keeps all 13.
    form.hideScreen();
    // The record is added while the screen is hidden. The next showTable must show it, and leaving
    // must write it together with all 12 old rows, giving 13 CR LF lines.
    form.VlozNovyZaznam(QStringLiteral("Nový"), QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("1"));
    form.showTable();
    QCOMPARE(rowTexts(form, 1), QStringList({QStringLiteral("1."), QStringLiteral("Nový"), QStringLiteral("20"),
                                             QStringLiteral("0"), QStringLiteral("1")}));
    // Clicking the back button is what writes the file. The new row must come first, before Pupil
    // 1, which has the same mark.
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    const QByteArray written = readBytes(setup.results(QStringLiteral("P01do20.res")));
    QCOMPARE(written.count("\r\n"), 13);
    QVERIFY(written.startsWith("Nov\xfd|20|0|1\r\nPupil 1|"));
}

// Loading a three-row table into a form that just showed ten must blank the stale cells of rows 4
// to 10, leaving only their rank.
void TableFormsTest::shorterTableClearsRows()
{
    Setup setup;
    setup.writeTable(QStringLiteral("P02do20.res"), numberedLines(10));
    setup.writeTable(QStringLiteral("P02do100.res"), numberedLines(3));
    TTabulka1Form form;
    form.loadTable(2, 1);
    form.showTable();
    QCOMPARE(rowTexts(form, 10).at(1), QStringLiteral("Pupil 10"));
    form.hideScreen();

    form.loadTable(2, 2);
    form.showTable();
    QCOMPARE(rowTexts(form, 3).at(1), QStringLiteral("Pupil 3"));
    for (int r = 4; r <= 10; ++r)
        QCOMPARE(rowTexts(form, r), QStringList({QStringLiteral("%1.").arg(r), QString(), QString(), QString(), QString()}));

    // Showing it again while it is visible refreshes the rows as well.
    form.VlozNovyZaznam(QStringLiteral("Z"), QStringLiteral("1"), QStringLiteral("19"), QStringLiteral("5"));
    form.showTable();
    QCOMPARE(rowTexts(form, 4).at(1), QStringLiteral("Z"));
}

// Leading, doubled and trailing spaces are kept both on screen and in the bytes written back when
// the table is left.
void TableFormsTest::nameWithSpacesShownUnchanged()
{
    Setup setup;
    setup.inst.writeFile(setup.results(QStringLiteral("P06pres.res")),
                         QByteArray("  Anna  Marie \xc8\xe1p |18|2|2\r\n"));
    TTabulka1Form form;
    form.loadTable(6, 3);
    form.showTable();
    QCOMPARE(form.rowLabel(1, 1)->text(), QStringLiteral("  Anna  Marie Čáp "));
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    QCOMPARE(readBytes(setup.results(QStringLiteral("P06pres.res"))), QByteArray("  Anna  Marie \xc8\xe1p |18|2|2\r\n"));
}

void TableFormsTest::longNameFitsItsCell_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("name");
    // 35 characters: a smaller face shows all of it.
    QTest::newRow("35 characters") << 1 << QStringLiteral("Sofie Alžběta Kateřina Dlouhánová A");
    // Too long for any readable face: shortened at the end.
    QTest::newRow("60 characters")
        << 1 << QStringLiteral("Sofie Alžběta Kateřina Dlouhánová Nováková Procházková Malá");
    // The pexeso screen has a narrower name column than screen 1, as the layout rows show: x=140
    // there against x=91.
    QTest::newRow("pexeso, 35 characters") << 2 << QStringLiteral("Wolfgang Maximilián Dlouhý-Šťastný");
}

void TableFormsTest::longNameFitsItsCell()
{
    QFETCH(int, screen);
    QFETCH(QString, name);
    Setup setup;
    // Screen 1 reads exercise 6, range 3, whose rows end right|wrong|mark. Screen 2 reads exercise
    // 15, range 5, whose rows end board|attempts. Windows-1250 is used because these names hold
    // letters outside Latin-1.
    const QString file = screen == 1 ? QStringLiteral("P06pres.res") : QStringLiteral("P15zap.res");
    const QString tail = screen == 1 ? QStringLiteral("|18|2|2") : QStringLiteral("|4 x 4|18");
    QStringEncoder cp1250("windows-1250");
    setup.inst.writeFile(setup.results(file), QByteArray(cp1250.encode(name + tail)) + "\r\n");
    std::unique_ptr<TTabulkaForm> form;
    if (screen == 1)
        form = std::make_unique<TTabulka1Form>();
    else
        form = std::make_unique<TTabulka2Form>();
    form->loadTable(screen == 1 ? 6 : 15, screen == 1 ? 3 : 5);
    form->showTable();

    // Setting NUMLAB_SAVE_RENDERS to a folder saves each render for inspection, named after the
    // data tag with its spaces turned into dashes.
    if (!qEnvironmentVariableIsEmpty("NUMLAB_SAVE_RENDERS"))
        form->grab().save(qEnvironmentVariable("NUMLAB_SAVE_RENDERS") + QStringLiteral("/tabulka-long-name-") +
                          QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')) +
                          QStringLiteral(".png"));
    QLabel* cell = form->rowLabel(1, 1);
    const QString shown = cell->text();
    // The beginning of the name is there, and what is left out is marked.
    QVERIFY2(shown == name || (shown.endsWith(QStringLiteral("...")) && name.startsWith(shown.chopped(3).trimmed())),
             qPrintable(shown));
    QVERIFY(shown.startsWith(QStringLiteral("Sofie")) || shown.startsWith(QStringLiteral("Wolfgang")));
    // The shown text must fit the label's width in the label's own font, and that font may shrink
    // no lower than 12 px.
    QVERIFY(QFontMetrics(cell->font()).horizontalAdvance(shown) <= cell->width());
    QVERIFY(cell->font().pixelSize() >= 12);
    // Names up to 35 characters must never be cut.
    if (name.size() <= 35)
        QCOMPARE(shown, name);

    // Drawn: the name's ink stays inside the cell with its ends clear, where a
    // cut name runs over both edges.
    QImage image(cell->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    cell->render(&image);
    for (int x : {0, cell->width() - 1}) {
        for (int y = 0; y < image.height(); ++y)
            QVERIFY2(qGray(image.pixel(x, y)) >= 80, qPrintable(QStringLiteral("ink at column %1").arg(x)));
    }
}

void TableFormsTest::pexesoTable()
{
    Setup setup;
    // The file holds only two rows with 12 and 30 attempts. Petr's 20 must be placed between them,
    // and pexesoBoardText(4) must give the "4 x 4" text.
    setup.writeTable(QStringLiteral("P15zl.res"), {QStringLiteral("Ema|3 x 3|12"), QStringLiteral("Ola|5 x 5|30")});
    TTabulka2Form form;
    form.loadTable(15, 6);
    form.VlozNovyZaznam(QStringLiteral("Petr"), pexesoBoardText(4), QStringLiteral("20"));
    form.showTable();
    QCOMPARE(rowTexts(form, 1), QStringList({QStringLiteral("1."), QStringLiteral("Ema"), QStringLiteral("3 x 3"),
                                             QStringLiteral("12")}));
    QCOMPARE(rowTexts(form, 2), QStringList({QStringLiteral("2."), QStringLiteral("Petr"), QStringLiteral("4 x 4"),
                                             QStringLiteral("20")}));
    QCOMPARE(rowTexts(form, 4), QStringList({QStringLiteral("4."), QString(), QString(), QString()}));
    // The file is written back in the order shown on screen.
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    QCOMPARE(readBytes(setup.results(QStringLiteral("P15zl.res"))),
             QByteArray("Ema|3 x 3|12\r\nPetr|4 x 4|20\r\nOla|5 x 5|30\r\n"));
}

// The new row stays in memory only. The file is still empty after showTable and receives the row
// when the back button is clicked.
void TableFormsTest::backSavesAndHides()
{
    Setup setup;
    TTabulka1Form form;
    form.loadTable(4, 2);
    form.VlozNovyZaznam(QStringLiteral("Eva"), QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("1"));
    form.showTable();
    // The new row reaches the file only when the table is left.
    QCOMPARE(readBytes(setup.results(QStringLiteral("P04do100.res"))), QByteArray());
    // Earlier sounds are cleared, so the comparison counts only the click of the back button.
    setup.fakes.sound.played.clear();
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(setup.fakes.sound.played, QStringList({dataPath(QStringLiteral("\\Sound\\Click.wav"))}));
    QCOMPARE(readBytes(setup.results(QStringLiteral("P04do100.res"))), QByteArray("Eva|9|1|1\r\n"));
}

// Loading and leaving without a new row must leave the file's bytes exactly as they were.
void TableFormsTest::openingAndLeavingKeepsFile()
{
    Setup setup;
    const QByteArray bytes("B\xe1ra|20|0|1\r\nKry\x9atof|10|10|4\r\n");
    setup.inst.writeFile(setup.results(QStringLiteral("P11des.res")), bytes);
    TTabulka1Form form;
    form.loadTable(11, 4);
    form.showTable();
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("IZpet")), Qt::LeftButton);
    QCOMPARE(readBytes(setup.results(QStringLiteral("P11des.res"))), bytes);
}

void TableFormsTest::backHover()
{
    Setup setup;
    TTabulka1Form form;
    form.loadTable(1, 1);
    form.showTable();
    // The window must be exposed before mouse moves reach the button. The first move to (300, 300)
    // puts the pointer off the button, so the next move is a real entry.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* back = form.findChild<TTarvoImage2Btn*>(QStringLiteral("IZpet"));
    QTest::mouseMove(&form, QPoint(300, 300));
    setup.fakes.sound.played.clear();
    QTest::mouseMove(back, QPoint(40, 40));
    QCOMPARE(setup.fakes.sound.played, QStringList({dataPath(QStringLiteral("\\Sound\\Enter.wav"))}));
    QCOMPARE(back->picture().toImage(), imageOf(QStringLiteral("\\Bitmap\\Mat\\mzpeth.bmp")));
    // Moving away must restore the normal picture after the hover picture.
    QTest::mouseMove(&form, QPoint(300, 300));
    QCOMPARE(back->picture().toImage(), imageOf(QStringLiteral("\\Bitmap\\Mat\\mzpet.bmp")));
}

void TableFormsTest::longLivedScreens()
{
    Setup setup;
    // The Stage is created before createTableScreens because the screens are expected to become
    // its children, hidden until shown.
    Stage stage;
    createTableScreens();
    QVERIFY(Tabulka1Form);
    QVERIFY(Tabulka2Form);
    QCOMPARE(Tabulka1Form->parentWidget(), &stage);
    QCOMPARE(Tabulka2Form->parentWidget(), &stage);
    QVERIFY(!Tabulka1Form->isVisibleTo(&stage));
    QCOMPARE(Tabulka1Form->objectName(), QStringLiteral("Tabulka1Form"));
    QCOMPARE(Tabulka2Form->objectName(), QStringLiteral("Tabulka2Form"));
    // destroyLongLivedScreens must also reset both global pointers to null.
    destroyLongLivedScreens();
    QVERIFY(!Tabulka1Form);
    QVERIFY(!Tabulka2Form);
}

void TableFormsTest::rendersReadably()
{
    Setup setup;
    setup.inst.writeFile(setup.results(QStringLiteral("P14des.res")),
                         QByteArray("\x8a\xe1rka Dvo\xf8\xe1kov\xe1|20|0|1\r\nJan Nov\xe1k|15|5|3\r\n"));
    TTabulka1Form form;
    form.loadTable(14, 4);
    form.showTable();
    const QImage image = form.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("NUMLAB_SAVE_RENDERS"))
        image.save(qEnvironmentVariable("NUMLAB_SAVE_RENDERS") + QStringLiteral("/tabulka1.png"));
    // Row 1's name is drawn in dark ink inside its cell.
    int ink = 0;
    // This box is exactly the cell of Jmeno1 (91, 165, 260×20). Pixels darker than gray 80 count
    // as ink, and more than 20 of them mean the name was drawn.
    for (int y = 165; y < 185; ++y) {
        for (int x = 91; x < 351; ++x)
            ink += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
    }
    QVERIFY(ink > 20);

    setup.inst.writeFile(setup.results(QStringLiteral("P15zap.res")),
                         QByteArray("Ema|3 x 3|9\r\nOnd\xf8\x65j \xd8\xedha|4 x 4|18\r\nTom|6 x 6|41\r\n"));
    TTabulka2Form pexeso;
    pexeso.loadTable(15, 5);
    pexeso.showTable();
    const QImage pexesoImage = pexeso.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("NUMLAB_SAVE_RENDERS"))
        pexesoImage.save(qEnvironmentVariable("NUMLAB_SAVE_RENDERS") + QStringLiteral("/tabulka2.png"));
    // Row 2's board "4 x 4" is drawn inside its cell.
    ink = 0;
    // This box is the row-2 cell of the board column. The Plocha cells start at y=165 and step by
    // 30, so row 2 is at y=195, x 430 to 499.
    for (int y = 195; y < 215; ++y) {
        for (int x = 430; x < 500; ++x)
            ink += qGray(pexesoImage.pixel(x, y)) < 80 ? 1 : 0;
    }
    QVERIFY(ink > 10);
}

// QTEST_MAIN is used rather than the guiless form because these tests create, show and grab
// widgets.
QTEST_MAIN(TableFormsTest)
#include "tst_tableforms.moc"
