/*
 * Moves a picture button between a disabled picture and an animated appearance. A generation
 * counter lets a later decision cut a running animation short.
 */
#include "AppearButton.h"

#include "Pictures.h"
#include "platform/Bitmaps.h"
#include "common/Shared.h"

namespace numlab {

void AppearButton::load(const QString& unavailableRelative, const QString& stripRelative)
{
    m_unavailable = loadBitmap(DataDir + unavailableRelative);
    m_frames = ImageList(m_button->width(), m_button->height());
    m_frames.add(loadBitmap(DataDir + stripRelative));
}

void AppearButton::update(bool due)
{
    if (!m_button)
        return;
    if (!due) {
        // Bumping the generation stops an animation that is still playing; it then returns without
        // enabling the button.
        ++m_generation;
        m_shown = false;
        m_button->setPicture(m_unavailable);
        m_button->setEnabled(false);
        return;
    }
    // A repeated due call, even one made during the animation, does not replay it.
    if (m_shown)
        return;
    m_shown = true;
    const int generation = ++m_generation;
    // The screen may go away while the frames play; the guarded button tells.
    const QPointer<PictureControl> button = m_button;
    for (int i = 0; i < m_frames.count(); ++i) {
        button->setPicture(m_frames.frame(i));
        button->repaint();
        WaitMilliseconds(FrameMilliseconds);
        // Each wait runs window events, which may delete the button or change the decision.
        if (!button || generation != m_generation)
            return;
    }
    button->setEnabled(true);
}

} // namespace numlab
