// The help pictures: how to use the setup screen, the credits and one
// picture per exercise that explains it in plain Czech with a worked example.
#include "base/ExerciseCatalogue.h"
#include "ExerciseArt.h"
#include "PictureTable.h"
#include "PicturesPexeso.h"
#include "ScreenParts.h"
#include "Style.h"

#include <QPainter>
#include <functional>

namespace numlab::datapack {

using namespace style;

namespace {

// Prefix of every help picture's relative name; the table matches it ignoring case.
const QString Dir = QStringLiteral("\\Bitmap\\Help\\");

// Where the parts of a help picture lie.
const QRectF Sheet(16, 62, 608, 384);
// TextColumn and ExampleBox lie side by side inside Sheet: text from x 34 to 334, the example from
// 348 to 608, 16 pixels inside the sheet's right edge at 624.
const QRectF TextColumn(34, 78, 300, 356);
const QRectF ExampleBox(348, 78, 260, 352);

using ExampleDrawer = std::function<void(QPainter&, const QRectF&)>;

// One help picture's content; exampleHeading stays "Příklad:" unless a page sets it, as the setup
// help does.
struct HelpPage {
    QString title;
    QStringList paragraphs;
    ExampleDrawer example;
    QString exampleHeading = QStringLiteral("Příklad:");
};

// Expressions one under another, centred in the box; all in the largest
// size up to px at which the widest fits.
ExampleDrawer rows(const QStringList& lines, int maxPx = 22)
{
    // The lines are captured by value, so the returned drawer does not depend on the caller's
    // list.
    return [lines, maxPx](QPainter& p, const QRectF& box) {
        // px only ever shrinks, so the final size fits the widest line: if the first line fits at
        // 22 and the second needs 19, every line is drawn at 19. The shrinking stops at 12 even if
        // a line still overflows.
        int px = maxPx;
        for (const QString& line : lines)
            while (px > 12 && art::expressionWidth(line, px) > box.width())
                --px;
        // The box height is shared equally between the lines, capped at 76 per line; for example,
        // four lines in a 302-high box step 75.5.
        const qreal step = std::min<qreal>(box.height() / lines.size(), 76);
        // The rows are centred vertically as a block; row i's middle lies at top + step × (i +
        // 0.5).
        const qreal top = box.center().y() - step * lines.size() / 2;
        for (int i = 0; i < lines.size(); ++i) {
            const qreal w = art::expressionWidth(lines.at(i), px);
            // Each line is centred on its own width and drawn from its left middle point.
            art::drawExpression(p, QPointF(box.center().x() - w / 2, top + step * (i + 0.5)), lines.at(i), px);
        }
    };
}

void drawHelpFrame(QPainter& p, const QString& title)
{
    // Title band above Sheet at y 6 to 58; the footer goes below it at 448 to 478.
    drawOutlinedText(p, QRectF(16, 6, 608, 52), title, 32, Sun, Outline);
    drawPaper(p, Sheet);
    drawOutlinedText(p, QRectF(16, 448, 608, 30), QStringLiteral("Klikni kamkoli a vrátíš se zpět."), 18, White,
                     Outline);
}

// Paragraphs with a coloured bullet each; returns the bottom.
qreal drawParagraphs(QPainter& p, const QRectF& column, const QStringList& paragraphs, int px)
{
    qreal y = column.top();
    for (const QString& text : paragraphs) {
        // save and restore keep the bullet's pen and brush from reaching the text drawn by
        // drawParagraph.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ButtonBottom);
        // The bullet's centre lies 0.65 × px below the paragraph top, about the middle of its
        // first line.
        p.drawEllipse(QPointF(column.left() + 5, y + px * 0.65), 4.5, 4.5);
        p.restore();
        // The text is indented 16 pixels past the bullet and given the column's remaining height.
        // The height it used, plus a gap of 0.6 × px, moves y down.
        y += drawParagraph(p, QRectF(column.left() + 16, y, column.width() - 16, column.bottom() - y), text, px, Ink,
                           false) +
             px * 0.6;
    }
    return y;
}

// The largest text size at which all paragraphs fit the column.
int paragraphSize(const QRectF& column, const QStringList& paragraphs, int maxPx)
{
    // Measures each size from maxPx down with the same width (column minus the 16-pixel indent)
    // and the same gap as drawParagraphs; the first size that fits wins. If none fits above 11, 11
    // is returned without checking.
    for (int px = maxPx; px > 11; --px) {
        QFontMetricsF fm(font(px, false));
        qreal h = 0;
        for (const QString& t : paragraphs)
            h += fm.boundingRect(QRectF(0, 0, column.width() - 16, 10000), Qt::TextWordWrap, t).height() + px * 0.6;
        if (h <= column.height())
            return px;
    }
    return 11;
}

// The shared layout of the exercise and setup help: frame and title, paragraphs at the largest
// size up to 18 that fits TextColumn, then a dashed example box with its heading.
QImage helpPicture(const HelpPage& page)
{
    QImage im = canvas(640, 480);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    drawHelpFrame(p, page.title);
    const int px = paragraphSize(TextColumn, page.paragraphs, 18);
    drawParagraphs(p, TextColumn, page.paragraphs, px);
    // The worked example in a framed box.
    p.setPen(QPen(PaperLine.darker(120), 2, Qt::DashLine));
    p.setBrush(QColor(240, 247, 255));
    p.drawRoundedRect(ExampleBox, 12, 12);
    drawFittedText(p, QRectF(ExampleBox.left() + 12, ExampleBox.top() + 6, ExampleBox.width() - 24, 28),
                   page.exampleHeading, 20, QColor(30, 90, 160), true, Qt::AlignLeft | Qt::AlignVCenter);
    // A page without an example keeps only the box and its heading. The drawer gets the box inset
    // 10 at the sides and bottom and 40 at the top, below the heading.
    if (page.example)
        page.example(p, ExampleBox.adjusted(10, 40, -10, -10));
    return im;
}

// Paragraphs shared by several exercise pages.
const QString CheckText = QStringLiteral(
    "Hotovo? Klikni na Kontrola. Zelená fajfka znamená správně, červený křížek chybu. Potom klikni na Pokračuj.");
const QString NewText = QStringLiteral("Tlačítko Nové ti dá jiné příklady.");
const QString FractionText = QStringLiteral(
    "U zlomků napiš nahoru čitatel a dolů jmenovatel. Výsledek zkrať, jak nejvíc to jde.");
// Subtraction and multiplication of fractions can come out below zero or as
// zero.
const QString SignedFractionText = QStringLiteral(
    "Vyjde-li zlomek záporný, napiš minus před čitatel. Vyjde-li nula, napiš nahoru 0 a dolů 1.");

// Any number other than 1 to 14 falls to the default, which is the memory-game page;
// addHelpPictures passes 15 for it. Examples use drawExpression's tokens: [x] answer box, {x} sign
// card, a/b fraction, "*" multiplication dot.
HelpPage exerciseHelp(int exercise)
{
    const QString title = exerciseTitle(exercise);
    switch (exercise) {
    case 1:
        // The rows' width decides one common size, at most 21.
        return {title,
                {QStringLiteral("V každém příkladu jedno číslo chybí. Může to být výsledek nebo jedno ze sčítaných "
                                "čísel."),
                 QStringLiteral("Klikni do žlutého okénka a napiš chybějící číslo."), CheckText, FractionText},
                rows({"8 + 6 = [14]", "25 + [15] = 40", "[9] + 7 = 16", "1/4 + 1/4 = [1/2]"}, 21)};
    case 2:
        return {title,
                {QStringLiteral("V každém příkladu jedno číslo chybí: výsledek, číslo, od kterého odčítáš, nebo "
                                "číslo, které odčítáš."),
                 QStringLiteral("Napiš chybějící číslo do žlutého okénka. Zkouška: výsledek a odečtené číslo dají "
                                "dohromady první číslo."),
                 CheckText, FractionText, SignedFractionText},
                rows({"15 - 7 = [8]", "42 - [12] = 30", "[20] - 5 = 15", "3/4 - 1/4 = [1/2]"}, 21)};
    case 3:
        return {title,
                {QStringLiteral("V příkladu jsou tři čísla. Počítej postupně zleva doprava."),
                 QStringLiteral("Výsledek napiš do žlutého okénka. Záporné číslo je v závorce."), CheckText,
                 FractionText},
                rows({"12 + 5 - 8 = [9]", "(-7) + 3 + (-2) = [-6]", "1/2 + 1/3 - 1/4 = [7/12]"}, 21)};
    case 4:
        return {title,
                {QStringLiteral("V každém příkladu jedno číslo chybí: výsledek nebo jedno z násobených čísel."),
                 QStringLiteral("Tečka znamená krát. Napiš chybějící číslo do žlutého okénka."), CheckText,
                 FractionText, SignedFractionText},
                rows({"6 * 7 = [42]", "4 * [5] = 20", "[3] * 8 = 24", "1/2 * 2/3 = [1/3]"}, 21)};
    case 5:
        return {title,
                {QStringLiteral("V každém příkladu jedno číslo chybí: výsledek, dělené číslo nebo dělitel."),
                 QStringLiteral("Dvojtečka znamená děleno. Zkouška: výsledek krát dělitel je dělené číslo."),
                 CheckText, FractionText},
                rows({"56 : 8 = [7]", "36 : [4] = 9", "[20] : 5 = 4", "1/2 : 1/4 = [2/1]"}, 21)};
    case 6:
        return {title,
                {QStringLiteral("Nejdřív vypočítej, co je v závorce."),
                 QStringLiteral("Násobení má přednost před sčítáním a odčítáním."),
                 QStringLiteral("Výsledek napiš do žlutého okénka."), CheckText},
                rows({"7 * (2 + 8) = [70]", "20 - 3 * 4 = [8]", "-(-4) + (2) * (-3) = [-2]"}, 20)};
    // Case 7 shows {x} sign cards already set to the right sign, with no answer box.
    case 7:
        return {title,
                {QStringLiteral("Vypočítej obě strany."),
                 QStringLiteral("Pak klikej na kartičku s otazníkem mezi nimi. Ukazuje postupně =, < a >. Nech "
                                "na ní správné znaménko."),
                 QStringLiteral("Nic nepíšeš, jen klikáš."), CheckText},
                rows({"25 + 7 {>} 14 + 16", "6 * 4 {<} 5 * 5", "40 - 8 {=} 35 - 3"}, 21)};
    case 8:
        return {title,
                {QStringLiteral("Porovnej součin s kulatým číslem. Klikáním na kartičku s otazníkem vyber znaménko =, "
                                "< nebo >."),
                 QStringLiteral("Když se strany liší, napiš do okénka pod kartičkou, o kolik je větší strana "
                                "větší."),
                 CheckText},
                rows({"7 * 8 {>} 50", "56 - 50 = 6", "o [6]"}, 22)};
    case 9:
        return {title,
                {QStringLiteral("Šipka ukazuje na jednu značku číselné osy."),
                 QStringLiteral("Zjisti, kolik je jeden dílek, a napiš číslo, na které šipka ukazuje."), CheckText,
                 QStringLiteral("U zlomků napiš nahoru čitatel a dolů jmenovatel. Zlomek nemusíš krátit: platí "
                                "každý zlomek, který má správnou hodnotu (3/4 i 6/8).")},
                [](QPainter& p, const QRectF& box) {
                    // Eleven marks labelled 0, 5 and 10 over the first, middle and last marks make
                    // each step 1, so the arrow under mark 7 points at 7, as the text below says.
                    art::drawNumberLine(p, QRectF(box.left(), box.top() + 30, box.width(), 90), 11,
                                        {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10")}, 7);
                    rows({"[7]"}, 24)(p, QRectF(box.left(), box.top() + 130, box.width(), 50));
                    drawFittedText(p, QRectF(box.left(), box.top() + 190, box.width(), 80),
                                   QStringLiteral("Jeden dílek je 1, šipka ukazuje na 7."), 16, Ink, false);
                }};
    case 10:
        return {title,
                {QStringLiteral("V prvním vagonu je číslo. Mezi vagony jsou početní úkony."),
                 QStringLiteral("Vypočítej, co patří do dalšího vagonu, a napiš to do jeho okénka. Tak pokračuj až "
                                "do posledního vagonu."),
                 QStringLiteral("Hodnotí se poslední vagon. Co napíšeš do ostatních, musí být také správně."),
                 CheckText},
                [](QPainter& p, const QRectF& box) {
                    // The locomotive faces left, followed by the first wagon's number and the
                    // answer wagon. The chained steps below start 76 pixels down and feed each
                    // result into the next step.
                    art::drawLocomotive(p, QRectF(box.left() + 4, box.top(), 100, 66), false);
                    art::drawWagon(p, QRectF(box.left() + 104, box.top() + 12, 68, 54), QStringLiteral("26"));
                    art::drawWagon(p, QRectF(box.left() + 172, box.top() + 12, 68, 54), QStringLiteral("[24]"));
                    rows({"26 - 2 = [24]", "24 : 4 = [6]", "6 * 3 = [18]", "18 + 5 = [23]"}, 20)(
                        p, QRectF(box.left(), box.top() + 76, box.width(), box.height() - 76));
                }};
    case 11:
        return {title,
                {QStringLiteral("Každá cihla je součtem dvou cihel, na kterých leží."),
                 QStringLiteral("Začni dole a doplň všechny cihly až po vrchol."),
                 QStringLiteral("Vedle pyramidy jsou tři značky: dolní pro nejnižší patro okének, prostřední pro "
                                "druhé, horní pro vrchol. Patro se počítá, jen když je celé vyplněné a patra pod ním "
                                "jsou správně."),
                 CheckText},
                [](QPainter& p, const QRectF& box) {
                    // Cells go bottom row first: 2 5 3 4, then 7 8 7, then 15 15, then 30; each is
                    // the sum of the two below it.
                    art::drawPyramid(p, QRectF(box.left() + 6, box.top() + 20, box.width() - 12, 200),
                                     {"2", "5", "3", "4", "[7]", "[8]", "[7]", "[15]", "[15]", "[30]"});
                    drawFittedText(p, QRectF(box.left(), box.top() + 240, box.width(), 50),
                                   QStringLiteral("2 + 5 = 7, 7 + 8 = 15"), 17, Ink, false);
                }};
    case 12:
        return {title,
                {QStringLiteral("V kouzelném čtverci má každý řádek, každý sloupec i obě úhlopříčky stejný "
                                "součet."),
                 QStringLiteral("Jedna řada čísel a jedno další číslo jsou dané. Doplň ostatní."),
                 QStringLiteral("U zlomků platí každý zlomek se stejnou hodnotou: 2/4 je totéž jako 1/2."), CheckText},
                [](QPainter& p, const QRectF& box) {
                    // A 180-pixel square centred in the box; every row, column and diagonal sums
                    // to 15, as the caption checks for two lines.
                    art::drawGrid(p, QRectF(box.center().x() - 90, box.top() + 10, 180, 180), 3, 3,
                                  {"2", "[7]", "6", "[9]", "5", "[1]", "4", "[3]", "8"}, false);
                    drawFittedText(p, QRectF(box.left(), box.top() + 210, box.width(), 60),
                                   QStringLiteral("2 + 7 + 6 = 15\n2 + 5 + 8 = 15"), 17, Ink, false);
                }};
    case 13:
        return {title,
                {QStringLiteral("V tabulce sčítání sečti číslo na začátku řádku s číslem nahoře ve sloupci."),
                 QStringLiteral("V tabulce násobení tato dvě čísla vynásob."), CheckText},
                [](QPainter& p, const QRectF& box) {
                    // With headings true, the corner cell shows the operation and the first row
                    // and column hold the numbers combined; e.g. row 2, column 3 gives 2 + 3 =
                    // [5].
                    art::drawGrid(p, QRectF(box.left() + 5, box.top() + 10, box.width() - 10, 110), 3, 5,
                                  {"+", "3", "5", "8", "10", "2", "[5]", "[7]", "[10]", "[12]", "4", "[7]", "[9]",
                                   "[12]", "[14]"},
                                  true);
                    art::drawGrid(p, QRectF(box.left() + 5, box.top() + 150, box.width() - 10, 110), 3, 5,
                                  {"*", "2", "3", "4", "5", "3", "[6]", "[9]", "[12]", "[15]", "5", "[10]", "[15]",
                                   "[20]", "[25]"},
                                  true);
                }};
    case 14:
        return {title,
                {QStringLiteral("Porovnej dvě veličiny. Převeď je v duchu na stejnou jednotku."),
                 QStringLiteral("Klikáním na kartičku vyber znaménko =, < nebo >."),
                 QStringLiteral("1 m = 100 cm, 1 cm = 10 mm, 1 kg = 1000 g"), CheckText},
                rows({"1 m {>} 50 cm", "3 kg {=} 3000 g", "20 mm {<} 3 cm"}, 21)};
    default:
        return {title,
                {QStringLiteral("Klikni na dvě kartičky, otočí se."),
                 QStringLiteral("Patří-li k sobě, třeba příklad a jeho výsledek, zmizí. Jinak se zase otočí zpět."),
                 QStringLiteral("Zapamatuj si, kde co je, a najdi všechny dvojice co nejmenším počtem pokusů."),
                 QStringLiteral("Když zmizí všechny kartičky, klikni na Pokračuj a tvůj počet pokusů se zapíše do "
                                "tabulky."),
                 QStringLiteral("Tlačítko Nové rozdá kartičky znovu.")},
                pexeso::drawHelpExample};
    }
}

// A small button as on the setup screen, for the setup help.
ExampleDrawer setupSteps(bool memoryGame)
{
    // Four numbered steps mirroring the setup screen; memoryGame changes only step 2's button, to
    // a board size instead of an exercise count.
    return [memoryGame](QPainter& p, const QRectF& box) {
        qreal y = box.top() + 4;
        // y is captured by reference and moved down 60 on each call, so the calling order is the
        // top-to-bottom order.
        const auto step = [&](int n, const std::function<void(const QRectF&)>& draw) {
            drawBadge(p, QPointF(box.left() + 16, y + 18), 14, QString::number(n));
            draw(QRectF(box.left() + 40, y + 3, box.width() - 44, 30));
            y += 60;
        };
        // Steps 1 and 2 are highlighted like chosen buttons; step 3 is a white name box and step 4
        // the plain continue button.
        step(1, [&](const QRectF& r) { drawButton(p, QRectF(r.left(), r.top(), 110, 29), QStringLiteral("přes 100"), Look::Highlighted, SkyTint); });
        step(2, [&](const QRectF& r) {
            drawButton(p, QRectF(r.left(), r.top(), 70, 29),
                       memoryGame ? QStringLiteral("4 \u00D7 4") : QStringLiteral("20"), Look::Highlighted, Yellow);
        });
        step(3, [&](const QRectF& r) {
            p.setPen(QPen(Outline, 2));
            p.setBrush(White);
            p.drawRoundedRect(QRectF(r.left(), r.top(), 170, 29), 5, 5);
            drawFittedText(p, QRectF(r.left(), r.top(), 170, 29), QStringLiteral("Anička"), 16, Ink, false);
        });
        step(4, [&](const QRectF& r) {
            // drawButtonBody returns the inner rectangle, where the label is fitted.
            const QRectF inner = drawButtonBody(p, QRectF(r.left(), r.top(), 120, 29), Look::Normal, GreenTint);
            drawFittedText(p, inner, QStringLiteral("Pokračuj \u25B8"), 15, Ink, true, Qt::AlignCenter | Qt::TextSingleLine);
        });
    };
}

// Uses helpPicture's layout with the setup steps in place of a worked example; memoryGame switches
// the second and the last paragraph.
QImage setupHelp(bool memoryGame)
{
    HelpPage page;
    page.title = QStringLiteral("Než začneš");
    page.paragraphs = {QStringLiteral("1. Vyber číselný obor, třeba přes 100."),
                       memoryGame ? QStringLiteral("2. Vyber velikost hrací plochy pexesa.")
                                  : QStringLiteral("2. Vyber, kolik příkladů chceš počítat."),
                       QStringLiteral("3. Napiš své jméno."),
                       QStringLiteral("4. Klikni na Pokračuj a můžeš začít."),
                       memoryGame ? QStringLiteral("Pexeso se netiskne. Tlačítkem Zpět se vrátíš do nabídky.")
                                  : QStringLiteral("Tlačítko Tiskni vytiskne pracovní list s příklady, jméno k tomu "
                                                   "není potřeba. Tlačítkem Zpět se vrátíš do nabídky.")};
    page.example = setupSteps(memoryGame);
    page.exampleHeading = QStringLiteral("Postup:");
    return helpPicture(page);
}

// Not built with helpPicture: it repeats drawHelpFrame's title, sheet and footer positions but
// puts the logo and a centred paragraph column on the sheet.
QImage credits()
{
    QImage im = canvas(640, 480);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    drawOutlinedText(p, QRectF(16, 6, 608, 52), QStringLiteral("O programu"), 32, Sun, Outline);
    drawPaper(p, Sheet);
    drawLogo(p, QRectF(60, 86, 500, 80));
    const QStringList lines = {
        QStringLiteral("Procvičování počítání pro žáky prvního stupně základní školy."),
        QStringLiteral("Patnáct cvičení, šest číselných oborů, tabulky výsledků, známky a tisk pracovních listů."),
        QStringLiteral("Program, obrázky i zvuky vytvořil tým projektu numlab."),
        QStringLiteral("Přejeme hodně radosti z počítání!")};
    // Drawn at a fixed size 18, with no fitting by paragraphSize.
    drawParagraphs(p, QRectF(70, 196, 500, 230), lines, 18);
    drawOutlinedText(p, QRectF(16, 448, 608, 30), QStringLiteral("Klikni kamkoli a vrátíš se zpět."), 18, White,
                     Outline);
    return im;
}

} // namespace

void addHelpPictures(PictureTable& table)
{
    // One picture per exercise, 1 to 15. Each lambda captures ex by value, so each entry draws its
    // own page, and pages are only built when the table calls the drawer.
    for (int ex = 1; ex <= 15; ++ex)
        table.add(Dir + QStringLiteral("help%1.bmp").arg(twoDigits(ex)),
                  [ex](const ManifestEntry&) { return helpPicture(exerciseHelp(ex)); });
    // The setup help is registered in two variants: exercises 1 to 14 share one, the memory game
    // has its own.
    table.add(Dir + QStringLiteral("Hs_01_14.bmp"), [](const ManifestEntry&) { return setupHelp(false); });
    table.add(Dir + QStringLiteral("Hs_15.bmp"), [](const ManifestEntry&) { return setupHelp(true); });
    table.add(Dir + QStringLiteral("autori.bmp"), [](const ManifestEntry&) { return credits(); });
}

} // namespace numlab::datapack
