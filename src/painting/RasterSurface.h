// A drawing area backed by an image that keeps what is drawn on it, also
// while nothing shows it. Works without a display.
#pragma once

#include "painting/PainterSurface.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace surface {

class RasterSurface : public PainterSurface {
public:
    // The image never exceeds this many device pixels per side: a larger area
    // gets fewer device pixels per logical pixel, so memory stays bounded.
    static constexpr int kMostDevicePixels = 8192;

    // width and height in logical pixels; the image holds ratio times as many
    // device pixels per side, so that it stays sharp on dense screens.
    RasterSurface(int width, int height, qreal device_pixel_ratio = 1.0);
    ~RasterSurface() override;

    void Cls() override;

    // The image itself, as it stands; copy it to keep a picture that later
    // drawing must not change.
    const QImage& image() const { return image_; }
    QImage snapshot() const { return image_.copy(); }

    // A new size keeps what is drawn, anchored at the top-left corner. The
    // same size and ratio again changes nothing (the image is kept, not made
    // anew).
    void resize(int width, int height, qreal device_pixel_ratio);
    // The ratio last asked for; the image's own ratio is lower when the
    // area is too large for kMostDevicePixels.
    qreal requested_ratio() const { return requested_ratio_; }
    // The ratio an area of width x height logical pixels gets when ratio is
    // asked for.
    static qreal capped_ratio(int width, int height, qreal ratio);

private:
    qreal requested_ratio_ = 0;
    QImage image_;
    std::unique_ptr<QPainter> painter_owner_;
};

} // namespace surface
