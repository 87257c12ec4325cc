#include "painting/RasterSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sys/mman.h>

namespace surface {

namespace {
// A picture of several megabytes is first touched page by page; in pages of
// 2 MB where the system offers them on request, that is a few hundred times
// fewer faults. Smaller images come from the usual heap.
QImage blank_image(int width, int height)
{
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const std::size_t line = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = line * static_cast<std::size_t>(height);
    if (bytes < 2 * kHugePage || line > static_cast<std::size_t>(std::numeric_limits<qsizetype>::max()))
        return QImage(width, height, QImage::Format_RGB32);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory)
        return QImage(width, height, QImage::Format_RGB32);
    madvise(memory, rounded, MADV_HUGEPAGE); // a hint: without it, small pages
    return QImage(static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(line), QImage::Format_RGB32,
                  [](void* p) { std::free(p); }, memory);
}
} // namespace

RasterSurface::RasterSurface(int width, int height, qreal device_pixel_ratio)
{
    resize(width, height, device_pixel_ratio);
}

RasterSurface::~RasterSurface()
{
    if (painter_owner_)
        painter_owner_->end();
}

qreal RasterSurface::capped_ratio(int width, int height, qreal ratio)
{
    width = std::max(1, width);
    height = std::max(1, height);
    if (!(ratio > 0) || !std::isfinite(ratio))
        ratio = 1.0;
    const int side = std::max(width, height);
    if (std::ceil(side * ratio) > kMostDevicePixels)
        ratio = static_cast<qreal>(kMostDevicePixels) / side;
    return ratio;
}

void RasterSurface::resize(int width, int height, qreal device_pixel_ratio)
{
    width = std::max(1, width);
    height = std::max(1, height);
    const qreal ratio = capped_ratio(width, height, device_pixel_ratio);
    if (!image_.isNull() && width == width_px_ && height == height_px_ && ratio == ratio_) {
        requested_ratio_ = device_pixel_ratio;
        return;
    }
    requested_ratio_ = device_pixel_ratio;
    if (painter_owner_) {
        painter_owner_->end();
        painter_owner_.reset();
    }
    const QImage old = image_;
    const int device_w = std::min(kMostDevicePixels, static_cast<int>(std::ceil(width * ratio)));
    const int device_h = std::min(kMostDevicePixels, static_cast<int>(std::ceil(height * ratio)));
    image_ = blank_image(std::max(1, device_w), std::max(1, device_h));
    image_.setDevicePixelRatio(ratio);
    image_.fill(QColor(kBackground.r, kBackground.g, kBackground.b));
    painter_owner_ = std::make_unique<QPainter>(&image_);
    // Qt scales by the image's ratio only when it is above one; a large area
    // capped below one device pixel per pixel is scaled here.
    if (const qreal applied = painter_owner_->deviceTransform().m11(); applied != ratio && applied > 0)
        painter_owner_->scale(ratio / applied, ratio / applied);
    set_painter(painter_owner_.get(), width, height, ratio);
    // The area keeps what was drawn on it, like paper that grows.
    if (!old.isNull())
        painter_->drawImage(QPointF(0, 0), old);
    settle_vector_state();
}

void RasterSurface::Cls()
{
    image_.fill(QColor(kBackground.r, kBackground.g, kBackground.b));
    settle_vector_state();
}

} // namespace surface
