#pragma once
// An ordered list of frames of one size. Adding a picture wider than a frame
// adds one frame per frame-wide slice, left to right, so one file can hold a
// strip of frames side by side.
#include <QList>
#include <QPixmap>

namespace numlab {

class ImageList {
public:
    ImageList(int frameWidth = 0, int frameHeight = 0) : m_width(frameWidth), m_height(frameHeight) {}

    int frameWidth() const { return m_width; }
    int frameHeight() const { return m_height; }
    // Adds the picture; a list without a frame size takes the picture's size.
    void add(const QPixmap& picture);
    int count() const { return static_cast<int>(m_frames.size()); }
    const QPixmap& frame(int index) const { return m_frames.at(index); }
    void clear() { m_frames.clear(); }

private:
    int m_width;
    int m_height;
    QList<QPixmap> m_frames;
};

} // namespace numlab
