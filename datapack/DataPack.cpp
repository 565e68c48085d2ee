/*
 * Writes the data pack and the initial results by walking the manifest: each entry's root picks
 * the folder and its kind picks how the bytes are made. The bytes come from drawn pictures,
 * sounds, template lines encoded in code page 1250, or the fixed grading table. Every file goes
 * through writeBytes, which creates the parent folders and replaces a file only when the whole
 * write commits. Larger-scale picture twins are drawn in a second pass, after all plain files.
 */
#include "DataPack.h"

#include "Manifest.h"
#include "Pictures.h"
#include "Sounds.h"
#include "Style.h"
#include "Templates.h"
#include "platform/Bitmaps.h"
#include "base/Errors.h"
#include "base/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace numlab::datapack {

namespace {

// Manifest names use backslashes; they become '/', and a leading slash is ensured, so dir "out"
// and "\Data\X.dat" give "out/Data/X.dat".
QString joined(const QString& dir, const QString& relativeName)
{
    QString rel = relativeName;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!rel.startsWith(QLatin1Char('/')))
        rel.prepend(QLatin1Char('/'));
    return dir + rel;
}

// QSaveFile writes to a temporary file and renames it only on commit, so a failed or short write
// throws FileError and leaves any earlier file in place.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw FileError(QStringLiteral("Cannot write %1").arg(path));
}

} // namespace

QByteArray gradingTableBytes()
{
    // The usual Czech scale. Bounds are whole percentages and every
    // percentage between two bands (66.67 %, 84.5 %) falls into the next
    // better band's lower neighbour: each band ends where the next begins, and
    // the later band wins on a shared bound.
    return QByteArray("0|50|5\r\n"
                      "50|70|4\r\n"
                      "70|85|3\r\n"
                      "85|95|2\r\n"
                      "95|100|1\r\n");
}

// Finds the Bitmap entry by case-insensitive name; a name with no such entry gives empty bytes
// rather than throwing.
QByteArray pictureTwinBytes(const QString& relativeName, int scale)
{
    for (const ManifestEntry& e : manifest()) {
        if (e.kind != Kind::Bitmap || e.relativeName.compare(relativeName, Qt::CaseInsensitive) != 0)
            continue;
        const style::DrawingScale drawing(scale);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Converted to RGB888 before saving, so the PNG carries no alpha channel.
        if (!drawPicture(e).convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG"))
            throw FileError(QStringLiteral("Cannot draw %1 at %2x").arg(relativeName).arg(scale));
        return bytes;
    }
    return QByteArray();
}

void writeDataPack(const QString& dataDir, const QList<int>& twinScales)
{
    for (const ManifestEntry& e : manifest()) {
        if (e.root != Root::Data)
            continue;
        const QString path = joined(dataDir, e.relativeName);
        switch (e.kind) {
        case Kind::Bitmap:
            style::saveBitmap(drawPicture(e), path);
            break;
        case Kind::Wave:
            writeBytes(path, soundBytes(e.relativeName));
            break;
        case Kind::Template: {
            const QStringList lines = templateLines(e.relativeName);
            // A template with no lines is skipped, so no empty file is written for it.
            if (!lines.isEmpty()) {
                QDir().mkpath(QFileInfo(path).path());
                QByteArray bytes;
                // Each line is encoded to code page 1250 and ended with CR LF.
                for (const QString& line : lines)
                    bytes += toCp1250(line) + "\r\n";
                writeBytes(path, bytes);
            }
            break;
        }
        default:
            break; // print libraries are built and installed by the build
        }
    }
    for (const int scale : twinScales) {
        // Scale 1 or less is the plain picture, already written above, so it gets no twin.
        if (scale <= 1)
            continue;
        for (const ManifestEntry& e : manifest()) {
            if (e.root == Root::Data && e.kind == Kind::Bitmap)
                writeBytes(joined(dataDir, scaledPictureName(e.relativeName, scale)),
                           pictureTwinBytes(e.relativeName, scale));
        }
    }
}

void writeInitialResults(const QString& resultsDir, bool overwrite)
{
    for (const ManifestEntry& e : manifest()) {
        if (e.root != Root::Results)
            continue;
        const QString path = joined(resultsDir, e.relativeName);
        // With overwrite false, any existing file is kept, even an empty one; only missing files
        // are created.
        if (!overwrite && QFileInfo::exists(path))
            continue;
        switch (e.kind) {
        case Kind::Grading: writeBytes(path, gradingTableBytes()); break;
        case Kind::Log:
        // Log and results tables start as zero-byte files.
        case Kind::Results: writeBytes(path, QByteArray()); break;
        default: break;
        }
    }
}

} // namespace numlab::datapack
