#include "ImageList.h"

namespace numlab {

void ImageList::add(const QPixmap& picture)
{
    if (picture.isNull())
        return;
    // Frames are counted in the screens' pixels; a sharper twin of a strip
    // has more pixels for each.
    const QSize size = picture.deviceIndependentSize().toSize();
    const qreal ratio = picture.devicePixelRatio();
    if (m_width <= 0 || m_height <= 0) {
        m_width = size.width();
        m_height = size.height();
    }
    const int frames = std::max(1, size.width() / m_width);
    for (int i = 0; i < frames; ++i) {
        QPixmap frame = picture.copy(qRound(i * m_width * ratio), 0, qRound(m_width * ratio), qRound(m_height * ratio));
        frame.setDevicePixelRatio(ratio);
        m_frames.append(frame);
    }
}

} // namespace numlab
