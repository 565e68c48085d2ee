// numlab-datapack-preview: draws the data pack and writes PNG pictures to
// look at it: a contact sheet per picture folder, every full-screen picture,
// and whole screens put together from their pictures at the places the
// screens show them.
//   numlab-datapack-preview OUT_DIR
#include "DataPack.h"
#include "Manifest.h"
#include "Pictures.h"
#include "PicturesPexeso.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>

using namespace numlab::datapack;

namespace {

// Folder that main writes the data pack into; picture() prefixes every name with it, so it must be
// set before any picture is read.
QString dataDir;

// Loads one data-pack picture by its backslash name: "\Bitmap\Select\bckgrnd.bmp" becomes dataDir
// + "/Bitmap/Select/bckgrnd.bmp", with the leading backslash giving the separator. A missing or
// unreadable file is reported on stderr and comes back as a null image, so the preview goes on
// with the rest.
QImage picture(const QString& relativeName)
{
    QString rel = relativeName;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QImage im(dataDir + rel);
    if (im.isNull())
        QTextStream(stderr) << "missing " << relativeName << "\n";
    return im;
}

// Cuts frame number index out of a horizontal strip of equal frames, each width pixels wide and as
// tall as the strip: index 22 with width 94 starts at x = 2068.
QImage frame(const QString& strip, int index, int width)
{
    const QImage im = picture(strip);
    return im.copy(index * width, 0, width, im.height());
}

// A picture name placed with its top-left corner at x, y on a screen; a name of the form
// "frame:<strip>@<index>" stands for one frame of a strip.
struct Placed {
    QString name;
    int x;
    int y;
};

// Paints the pictures in order over the background, so later ones cover earlier ones, then draws
// the texts in order and saves the result to out. A "#edit" text only whitens its rectangle;
// "#box:..." fills it pale yellow and centres the rest of the text; any other text is centred in
// black. So a text given after an "#edit" at the same rectangle is written on the white field.
void writeScreen(const QString& out, const QString& background, const std::vector<Placed>& pictures,
                 const std::vector<std::pair<QRect, QString>>& texts = {})
{
    // Converted so the painter works on a 32-bit image whatever format the bitmap was loaded in.
    QImage screen = picture(background).convertToFormat(QImage::Format_RGB32);
    QPainter p(&screen);
    for (const Placed& pl : pictures) {
        if (pl.name.startsWith(QLatin1String("frame:"))) {
            // "frame:" is six characters long, so mid(6) leaves "strip@index", which is split into
            // the strip's name and the frame number; frames are cut 94 pixels wide.
            const QStringList parts = pl.name.mid(6).split(QLatin1Char('@'));
            p.drawImage(pl.x, pl.y, frame(parts.at(0), parts.at(1).toInt(), 94));
        } else {
            p.drawImage(pl.x, pl.y, picture(pl.name));
        }
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    p.setFont(f);
    for (const auto& [rect, text] : texts) {
        if (text == QLatin1String("#edit")) {
            p.fillRect(rect, Qt::white);
            continue;
        }
        if (text.startsWith(QLatin1String("#box:"))) {
            p.fillRect(rect, QColor(255, 236, 182));
            p.setPen(Qt::black);
            p.drawText(rect, Qt::AlignCenter, text.mid(5));
            continue;
        }
        p.setPen(Qt::black);
        p.drawText(rect, Qt::AlignCenter, text);
    }
    // The painter is ended before saving so that every drawing is in the image.
    p.end();
    screen.save(out);
}

// Groups every bitmap entry of the manifest by its picture folder. For each folder it saves every
// picture at least 600 pixels wide as its own PNG and tiles the rest on one contact sheet.
void writeContactSheets(const QString& outDir)
{
    std::map<QString, std::vector<const ManifestEntry*>> folders;
    // The folder is backslash section 2: "\Bitmap\Select\bckgrnd.bmp" splits into "", "Bitmap",
    // "Select", "bckgrnd.bmp", giving "Select". The map keeps folders sorted by name and each
    // folder's entries in manifest order.
    for (const ManifestEntry& e : manifest())
        if (e.kind == Kind::Bitmap)
            folders[e.relativeName.section(QLatin1Char('\\'), 2, 2)].push_back(&e);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    for (const auto& [folder, entries] : folders) {
        // Full-screen pictures on their own; the rest tiled.
        const int cellW = 320, cellH = 200, columns = 4;
        std::vector<const ManifestEntry*> small;
        for (const ManifestEntry* e : entries) {
            // Full-screen pictures are written as "<folder>_<base name>.png" instead of being
            // tiled.
            if (e->width >= 600) {
                const QString name = QFileInfo(QString(e->relativeName).replace(QLatin1Char('\\'), QLatin1Char('/')))
                                         .completeBaseName();
                picture(e->relativeName).save(outDir + QStringLiteral("/%1_%2.png").arg(folder, name));
            } else {
                small.push_back(e);
            }
        }
        if (small.empty())
            continue;
        // Ceiling division: 9 small pictures in 4 columns need (9 + 3) / 4 = 3 rows, which makes a
        // sheet 1280 by 600.
        const int rows = (static_cast<int>(small.size()) + columns - 1) / columns;
        QImage sheet(cellW * columns, cellH * rows, QImage::Format_RGB32);
        sheet.fill(QColor(200, 200, 200));
        QPainter p(&sheet);
        p.setFont(f);
        for (size_t i = 0; i < small.size(); ++i) {
            // Picture i sits in column i % 4 and row i / 4: i = 5 gives the cell at 320, 200.
            const int cx = static_cast<int>(i % columns) * cellW, cy = static_cast<int>(i / columns) * cellH;
            QImage im = picture(small[i]->relativeName);
            // Only pictures too large for the cell are shrunk, keeping their proportions, to fit
            // 312 by 176. This leaves a 4-pixel margin and room for the 16-pixel label at the foot
            // of the cell; smaller pictures keep their size.
            if (im.width() > cellW - 8 || im.height() > cellH - 24)
                im = im.scaled(cellW - 8, cellH - 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(cx + 4, cy + 4, im);
            p.setPen(Qt::black);
            // The label is section 3 onward of the name, the file name within the folder.
            p.drawText(QRect(cx, cy + cellH - 18, cellW, 16), Qt::AlignCenter,
                       small[i]->relativeName.section(QLatin1Char('\\'), 3));
        }
        p.end();
        sheet.save(outDir + QStringLiteral("/sheet_%1.png").arg(folder));
    }
}

// Puts whole screens together from pictures at fixed positions: selection screens, memory boards
// of four sizes, setup screens, two exercise screens filled with sample problems, and a results
// table.
void writeScreens(const QString& out)
{
    const QString S = QStringLiteral("\\Bitmap\\Select\\");
    writeScreen(out + QStringLiteral("/screen_select_start.png"), S + QStringLiteral("bckgrnd.bmp"),
                {{S + QStringLiteral("konec.bmp"), 546, 5}});
    writeScreen(out + QStringLiteral("/screen_select_cat1.png"), S + QStringLiteral("bckgrnd.bmp"),
                {{S + QStringLiteral("konec.bmp"), 546, 5},
                 {S + QStringLiteral("left_01h.bmp"), 8, 113},
                 {S + QStringLiteral("right_01.bmp"), 333, 113},
                 {S + QStringLiteral("butt_01h.bmp"), 343, 123},
                 {S + QStringLiteral("butt_02.bmp"), 343, 174},
                 {S + QStringLiteral("butt_03.bmp"), 343, 224},
                 {S + QStringLiteral("smpl_01.bmp"), 333, 303}});
    writeScreen(out + QStringLiteral("/screen_select_cat4.png"), S + QStringLiteral("bckgrnd.bmp"),
                {{S + QStringLiteral("konech.bmp"), 546, 5},
                 {S + QStringLiteral("left_04h.bmp"), 8, 296},
                 {S + QStringLiteral("righ_042.bmp"), 333, 113}});
    writeScreen(out + QStringLiteral("/screen_select_cat5.png"), S + QStringLiteral("bckgrnd.bmp"),
                {{S + QStringLiteral("konec.bmp"), 546, 5},
                 {S + QStringLiteral("left_05h.bmp"), 8, 357},
                 {S + QStringLiteral("righ_052.bmp"), 333, 113},
                 {S + QStringLiteral("butt_13h.bmp"), 343, 174},
                 {S + QStringLiteral("smpl_13.bmp"), 333, 280}});
    writeScreen(out + QStringLiteral("/screen_select_cat6.png"), S + QStringLiteral("bckgrnd.bmp"),
                {{S + QStringLiteral("konec.bmp"), 546, 5},
                 {S + QStringLiteral("left_06h.bmp"), 8, 418},
                 {S + QStringLiteral("righ_062.bmp"), 333, 113},
                 {S + QStringLiteral("butt_15h.bmp"), 343, 174},
                 {S + QStringLiteral("smpl_15.bmp"), 333, 280}});
    // The memory game's boards as the data pack draws them for its sample.
    for (int n = 3; n <= 6; ++n) {
        // The vector holds one card more than the board's n * n. Only entries 1, 2 and n * n are
        // filled and the others stay default-constructed: for n = 3 there are 10 cards and the
        // last face-up one is at index 9.
        std::vector<pexeso::Card> cards(size_t(n * n + 1));
        cards[1] = {pexeso::Card::Side::Up, QStringLiteral("-3AB0"), QStringLiteral("· 10^3")};
        cards[size_t(n * n)] = {pexeso::Card::Side::Up, QStringLiteral("="), QStringLiteral("-10,05")};
        cards[2] = {pexeso::Card::Side::Removed, {}, {}};
        // boardPanel builds the board from the cards and gameScreen the screen around it; "ko" is
        // passed as it stands.
        pexeso::gameScreen(pexeso::boardPanel(n, cards, QStringLiteral("ko")))
            .save(out + QStringLiteral("/screen_mat_ex15_%1.png").arg(n));
    }

    const QString U = QStringLiteral("\\Bitmap\\Setup\\");
    // The "#edit" text whitens the name field first, then the sample name is written over it at
    // the same rectangle; the next screen leaves the field empty.
    writeScreen(out + QStringLiteral("/screen_setup_ex01.png"), U + QStringLiteral("bckgrnd.bmp"),
                {{U + QStringLiteral("zpet.bmp"), 546, 5},
                 {U + QStringLiteral("t_01.bmp"), 6, 90},
                 {U + QStringLiteral("cpresh.bmp"), 516, 228},
                 {U + QStringLiteral("pspres.bmp"), 416, 157},
                 {U + QStringLiteral("pr20h.bmp"), 201, 278},
                 {U + QStringLiteral("ls20.bmp"), 98, 278},
                 {QStringLiteral("frame:") + U + QStringLiteral("tiskni2.bmp@22"), 47, 457},
                 {QStringLiteral("frame:") + U + QStringLiteral("pokrac2.bmp@11"), 500, 457}},
                {{QRect(397, 366, 195, 20), QStringLiteral("#edit")}, {QRect(397, 366, 195, 20), QStringLiteral("Anička")}});
    writeScreen(out + QStringLiteral("/screen_setup_ex03.png"), U + QStringLiteral("bckgrnd.bmp"),
                {{U + QStringLiteral("zpeth.bmp"), 546, 5},
                 {U + QStringLiteral("t_08.bmp"), 6, 90},
                 {U + QStringLiteral("cdo20off.bmp"), 428, 116},
                 {U + QStringLiteral("czlomoff.bmp"), 320, 157},
                 {U + QStringLiteral("cdesh.bmp"), 404, 270},
                 {U + QStringLiteral("psdes.bmp"), 416, 157},
                 {U + QStringLiteral("pr50h.bmp"), 49, 355},
                 {U + QStringLiteral("ls50.bmp"), 98, 278},
                 {U + QStringLiteral("tiskni1.bmp"), 47, 457},
                 {U + QStringLiteral("pokrac1.bmp"), 500, 457}},
                {{QRect(397, 366, 195, 20), QStringLiteral("#edit")}});
    writeScreen(out + QStringLiteral("/screen_setup_ex15.png"), U + QStringLiteral("bckgrnd.bmp"),
                {{U + QStringLiteral("zpet.bmp"), 546, 5},
                 {U + QStringLiteral("t_15.bmp"), 6, 90},
                 {U + QStringLiteral("cdo20off.bmp"), 428, 116},
                 {U + QStringLiteral("cdo100of.bmp"), 517, 157},
                 {U + QStringLiteral("czlomh.bmp"), 320, 157},
                 {U + QStringLiteral("pszlom.bmp"), 416, 157},
                 {U + QStringLiteral("pex3h.bmp"), 119, 238},
                 {U + QStringLiteral("pex4.bmp"), 201, 278},
                 {U + QStringLiteral("pex5.bmp"), 200, 355},
                 {U + QStringLiteral("pex6.bmp"), 125, 394},
                 {U + QStringLiteral("pr50off.bmp"), 49, 355},
                 {U + QStringLiteral("ls10.bmp"), 98, 278},
                 {U + QStringLiteral("tiskni1.bmp"), 47, 457},
                 {QStringLiteral("frame:") + U + QStringLiteral("pokrac2.bmp@22"), 500, 457}},
                {{QRect(397, 366, 195, 20), QStringLiteral("#edit")}, {QRect(397, 366, 195, 20), QStringLiteral("Petr")}});

    const QString M = QStringLiteral("\\Bitmap\\Mat\\");
    // Pictures shared by the exercise screen; the loop below appends one mark per problem.
    std::vector<Placed> mat = {{M + QStringLiteral("t_01.bmp"), 6, 6},
                               {M + QStringLiteral("tt_do100.bmp"), 6, 50},
                               {M + QStringLiteral("mkonth.bmp"), 273, 5},
                               {M + QStringLiteral("mnove.bmp"), 364, 5},
                               {M + QStringLiteral("mtab.bmp"), 455, 5},
                               {M + QStringLiteral("mzpet.bmp"), 546, 5},
                               {M + QStringLiteral("01obyc.bmp"), 70, 104},
                               {M + QStringLiteral("01obyc.bmp"), 360, 104},
                               {QStringLiteral("frame:") + U + QStringLiteral("pokrac2.bmp@22"), 520, 457}};
    std::vector<std::pair<QRect, QString>> texts;
    // Twenty additions in two columns of ten. k = 1 to 10 give c = 0 and r = k; k = 11 to 20 give
    // c = 1 and r = k - 10, and that column is shifted 290 pixels right. For example, k = 13 gives
    // row 3 of the right column at y = 180, reading "23 + 13 = 36".
    for (int k = 1; k <= 20; ++k) {
        const int c = k > 10 ? 1 : 0, r = k - 10 * c;
        const int y = 75 + 35 * r;
        texts.push_back({QRect(83 + 290 * c, y, 50, 20), QString::number(10 + k)});
        texts.push_back({QRect(139 + 290 * c, y, 18, 20), QStringLiteral("+")});
        texts.push_back({QRect(157 + 290 * c, y, 50, 20), QString::number(k)});
        texts.push_back({QRect(213 + 290 * c, y, 18, 20), QStringLiteral("=")});
        // The box holds the sum, (10 + k) + k = 10 + 2k.
        texts.push_back({QRect(231 + 290 * c, y, 50, 20), QStringLiteral("#box:%1").arg(10 + 2 * k)});
        // Every fourth problem (k = 4, 8, 12, 16, 20) gets ko.bmp beside it and the rest get
        // ok.bmp, placed 5 pixels above the problem's text row.
        mat.push_back({M + (k % 4 == 0 ? QStringLiteral("ko.bmp") : QStringLiteral("ok.bmp")), 296 + 290 * c, 70 + 35 * r});
    }
    writeScreen(out + QStringLiteral("/screen_mat_ex01.png"), M + QStringLiteral("bckgrnd.bmp"), mat, texts);

    std::vector<Placed> zl = {{M + QStringLiteral("t_02.bmp"), 6, 6},
                              {M + QStringLiteral("tt_zku.bmp"), 6, 50},
                              {M + QStringLiteral("mkont.bmp"), 273, 5},
                              {M + QStringLiteral("mnoveh.bmp"), 364, 5},
                              {M + QStringLiteral("mtabh.bmp"), 455, 5},
                              {M + QStringLiteral("mzpeth.bmp"), 546, 5},
                              {M + QStringLiteral("01zl.bmp"), 70, 104},
                              {M + QStringLiteral("01zl.bmp"), 360, 104},
                              {M + QStringLiteral("papirend.bmp"), 0, 175},
                              {M + QStringLiteral("ppapiren.bmp"), 626, 175},
                              {U + QStringLiteral("pokrac1.bmp"), 520, 457}};
    std::vector<std::pair<QRect, QString>> zlTexts;
    // Ten items in two columns of five, 70 pixels apart. Each shows "1" above k + 2, with two
    // empty yellow boxes at the same heights on the right. For example, k = 7 gives c = 1 and r =
    // 2, putting its numbers at x 373, y 181 and 204.
    for (int k = 1; k <= 10; ++k) {
        const int c = k > 5 ? 1 : 0, r = k - 5 * c;
        zlTexts.push_back({QRect(83 + 290 * c, 41 + 70 * r, 50, 20), QStringLiteral("1")});
        zlTexts.push_back({QRect(83 + 290 * c, 64 + 70 * r, 50, 20), QString::number(k + 2)});
        zlTexts.push_back({QRect(83 + 290 * c, 62 + 70 * r, 50, 2), QString()});
        zlTexts.push_back({QRect(231 + 290 * c, 41 + 70 * r, 50, 20), QStringLiteral("#box:")});
        zlTexts.push_back({QRect(231 + 290 * c, 64 + 70 * r, 50, 20), QStringLiteral("#box:")});
    }
    writeScreen(out + QStringLiteral("/screen_mat_ex02_zl.png"), M + QStringLiteral("bckgrnd.bmp"), zl, zlTexts);

    const QString T = QStringLiteral("\\Bitmap\\Tab\\");
    std::vector<std::pair<QRect, QString>> rows;
    const QStringList names = {QStringLiteral("Anička Nováková"), QStringLiteral("Petr"), QStringLiteral("Šárka Říhová")};
    // Ten numbered rows 30 pixels apart from y = 165. Only the first three get a name and the
    // numbers 20 - r, r and r; the other rows show only their number.
    for (int r = 1; r <= 10; ++r) {
        const int y = 165 + 30 * (r - 1);
        rows.push_back({QRect(32, y, 50, 20), QStringLiteral("%1.").arg(r)});
        if (r <= 3) {
            rows.push_back({QRect(91, y, 260, 20), names.at(r - 1)});
            rows.push_back({QRect(376, y, 70, 20), QString::number(20 - r)});
            rows.push_back({QRect(464, y, 70, 20), QString::number(r)});
            rows.push_back({QRect(544, y, 70, 20), QString::number(r)});
        }
    }
    // The table background comes from the Tab folder, with exercise pictures from the Mat folder
    // placed on it.
    writeScreen(out + QStringLiteral("/screen_table1.png"), T + QStringLiteral("table1.bmp"),
                {{M + QStringLiteral("t_01.bmp"), 6, 6},
                 {M + QStringLiteral("tt_do20.bmp"), 6, 50},
                 {M + QStringLiteral("mzpet.bmp"), 546, 5}},
                rows);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without OUT_DIR the usage goes to stderr and the program returns 2 having written nothing.
    if (app.arguments().size() < 2) {
        QTextStream(stderr) << "usage: numlab-datapack-preview OUT_DIR\n";
        return 2;
    }
    const QString out = app.arguments().at(1);
    // mkpath also creates missing parent folders and succeeds on an existing directory.
    QDir().mkpath(out);
    // The data pack goes into a temporary folder that QTemporaryDir removes when main returns,
    // after every picture has been read from it.
    QTemporaryDir temp;
    dataDir = temp.path();
    // Written before anything is read, since the sheets and screens load their pictures from this
    // pack.
    writeDataPack(dataDir);
    writeContactSheets(out);
    writeScreens(out);
    return 0;
}
