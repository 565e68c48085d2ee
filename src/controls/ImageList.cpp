#include "ImageList.h"

namespace numlab {

void ImageList::add(const QPixmap& picture)
{
    if (picture.isNull())
        return;
    if (m_width <= 0 || m_height <= 0) {
        m_width = picture.width();
        m_height = picture.height();
    }
    const int frames = std::max(1, picture.width() / m_width);
    for (int i = 0; i < frames; ++i)
        m_frames.append(picture.copy(i * m_width, 0, m_width, m_height));
}

} // namespace numlab
