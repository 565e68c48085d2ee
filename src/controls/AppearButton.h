#pragma once
// A picture button that is either unavailable (its own picture, disabled) or
// available, and that plays a strip of frames when it becomes available: the
// continue and print buttons. The animation plays once per change; the button
// is enabled after it only if it is still due then, so a change made while
// the frames play (the name emptied) is never overtaken by the animation.
#include "ImageList.h"

#include <QPixmap>
#include <QPointer>

namespace numlab {

class PictureControl;

class AppearButton {
public:
    // Pause after each frame of the animation.
    static constexpr int FrameMilliseconds = 20;

    explicit AppearButton(PictureControl* button) : m_button(button) {}

    // Loads the unavailable picture and the strip of frames (frame size = the
    // button's size) from the data directory; a missing file throws FileError.
    void load(const QString& unavailableRelative, const QString& stripRelative);

    // Brings the button up to date. Due and not yet shown: the flag is set,
    // the frames play (window events are handled meanwhile), then the button
    // is enabled. Not due: the unavailable picture, disabled, flag cleared.
    void update(bool due);

    bool shown() const { return m_shown; }
    int frameCount() const { return m_frames.count(); }

private:
    QPointer<PictureControl> m_button;
    ImageList m_frames;
    QPixmap m_unavailable;
    bool m_shown = false;
    // Changes with every decision, so an animation that is overtaken stops.
    int m_generation = 0;
};

} // namespace numlab
