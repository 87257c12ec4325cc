#include "painting/RasterSurface.h"

#include <algorithm>
#include <cmath>

namespace surface {

RasterSurface::RasterSurface(int width, int height, qreal device_pixel_ratio)
{
    resize(width, height, device_pixel_ratio);
}

RasterSurface::~RasterSurface()
{
    if (painter_owner_)
        painter_owner_->end();
}

void RasterSurface::resize(int width, int height, qreal device_pixel_ratio)
{
    if (painter_owner_) {
        painter_owner_->end();
        painter_owner_.reset();
    }
    width = std::max(1, width);
    height = std::max(1, height);
    ratio_ = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    const QImage old = image_;
    image_ = QImage(static_cast<int>(std::ceil(width * ratio_)), static_cast<int>(std::ceil(height * ratio_)),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(QColor(kBackground.r, kBackground.g, kBackground.b));
    painter_owner_ = std::make_unique<QPainter>(&image_);
    set_painter(painter_owner_.get(), width, height);
    // The area keeps what was drawn on it, like paper that grows.
    if (!old.isNull())
        painter_->drawImage(QPointF(0, 0), old);
}

void RasterSurface::Cls() { image_.fill(QColor(kBackground.r, kBackground.g, kBackground.b)); }

} // namespace surface
