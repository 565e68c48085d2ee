/*
 * Switches the X screen to 640 x 480 through XRandR and back, and keeps a note of the size it
 * found so a later start can put that size back after a crash. switchTo640x480 saves the current
 * size and rate in the object and, unless a note already exists, in the state file. restore
 * applies the saved size and removes the note only when this object wrote it. recoverFromCrash
 * applies a leftover note and deletes it. displayMode hands out the process-wide instance through
 * Seam, which setDisplayMode can replace.
 */
#include "DisplayMode.h"
#include "base/Seam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef NUMLAB_HAVE_XRANDR
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#endif

namespace numlab {

namespace {

#ifdef NUMLAB_HAVE_XRANDR
// Sets the screen to the size of the given width and height (and the rate
// when not 0). Returns false when the screen has no such size or the server
// refuses.
bool applySize(int width, int height, int rate, int* oldWidth, int* oldHeight, int* oldRate)
{
    // Each call opens and closes its own connection to the X server, so no display handle is kept
    // between switching and restoring.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    bool ok = false;
    int eventBase = 0, errorBase = 0;
    if (XRRQueryExtension(display, &eventBase, &errorBase)) {
        Window root = DefaultRootWindow(display);
        XRRScreenConfiguration* config = XRRGetScreenInfo(display, root);
        if (config) {
            // The current rotation is read here and passed back unchanged, so only the size
            // changes.
            Rotation rotation = 0;
            const SizeID current = XRRConfigCurrentConfiguration(config, &rotation);
            int count = 0;
            XRRScreenSize* sizes = XRRConfigSizes(config, &count);
            // The old size is reported only when the caller asks for it; oldHeight and oldRate
            // must then be non-null too.
            if (oldWidth && current < count) {
                *oldWidth = sizes[current].width;
                *oldHeight = sizes[current].height;
                *oldRate = XRRConfigCurrentRate(config);
            }
            // Only an exact width and height match counts, and the first listed match is used.
            int wanted = -1;
            for (int i = 0; i < count; ++i) {
                if (sizes[i].width == width && sizes[i].height == height) {
                    wanted = i;
                    break;
                }
            }
            if (wanted >= 0) {
                Status status;
                // With a rate of 0, only the size is set.
                if (rate > 0)
                    status = XRRSetScreenConfigAndRate(display, config, root, wanted, rotation,
                                                       static_cast<short>(rate), CurrentTime);
                else
                    status = XRRSetScreenConfig(display, config, root, wanted, rotation, CurrentTime);
                ok = status == RRSetConfigSuccess;
            }
            XRRFreeScreenConfigInfo(config);
        }
    }
    XCloseDisplay(display);
    return ok;
}
#endif

} // namespace

XRandRDisplayMode::XRandRDisplayMode(const QString& stateFile) : m_stateFile(stateFile) {}

QString XRandRDisplayMode::defaultStateFile()
{
    // The per-user runtime folder is used where there is one, else the temporary folder.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/numlab-display-mode");
}

void XRandRDisplayMode::recoverFromCrash()
{
    QFile file(m_stateFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A note holds "width height rate", for example "1920 1080 60"; any other number of fields is
    // not applied.
    const QList<QByteArray> parts = file.readAll().trimmed().split(' ');
    file.close();
    if (parts.size() == 3) {
#ifdef NUMLAB_HAVE_XRANDR
        applySize(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), nullptr, nullptr, nullptr);
#endif
    }
    // The note is deleted even when its size could not be applied, so it is not tried again at
    // every start.
    QFile::remove(m_stateFile);
}

bool XRandRDisplayMode::sessionAllowsSwitch() const
{
#ifdef NUMLAB_HAVE_XRANDR
    return QGuiApplication::platformName() == QLatin1String("xcb");
#else
    return false;
#endif
}

bool XRandRDisplayMode::switchTo640x480()
{
#ifdef NUMLAB_HAVE_XRANDR
    if (!sessionAllowsSwitch())
        return false;
    int w = 0, h = 0, r = 0;
    if (!applySize(640, 480, 0, &w, &h, &r))
        return false;
    m_savedWidth = w;
    m_savedHeight = h;
    m_savedRate = r;
    m_switched = true;
    // A note left by a running copy keeps the mode that copy found; this one
    // must not overwrite it with the already switched mode.
    m_wroteState = false;
    if (QFileInfo::exists(m_stateFile))
        return true;
    // QSaveFile writes the note to a temporary file and renames it into place on commit, so no
    // half-written note is left behind. When the file cannot be opened, the switch still succeeds,
    // just without a note.
    QSaveFile file(m_stateFile);
    if (file.open(QIODevice::WriteOnly)) {
        m_wroteState = true;
        file.write(QByteArray::number(w) + ' ' + QByteArray::number(h) + ' ' + QByteArray::number(r));
        file.commit();
    }
    return true;
#else
    return false;
#endif
}

void XRandRDisplayMode::restore()
{
    if (!m_switched)
        return;
#ifdef NUMLAB_HAVE_XRANDR
    applySize(m_savedWidth, m_savedHeight, m_savedRate, nullptr, nullptr, nullptr);
#endif
    m_switched = false;
    // A note left by another copy stays, since that copy will still need it.
    if (m_wroteState)
        QFile::remove(m_stateFile);
    m_wroteState = false;
}

DisplayMode& displayMode()
{
    return Seam<DisplayMode, XRandRDisplayMode>::get();
}

void setDisplayMode(DisplayMode* mode)
{
    Seam<DisplayMode, XRandRDisplayMode>::install(mode);
}

} // namespace numlab
