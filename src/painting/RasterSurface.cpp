#include "painting/RasterSurface.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#if TELLURA_HAVE_MADV_HUGEPAGE
#include <sys/mman.h>
#endif

namespace surface {

namespace {
// A picture of several megabytes is first touched page by page; in pages of
// 2 MB where the system offers them on request, that is a few hundred times
// fewer faults. Smaller images come from the usual heap.
QImage blank_image(int width, int height)
{
#if TELLURA_HAVE_ALIGNED_ALLOC
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const std::size_t line = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = line * static_cast<std::size_t>(height);
    if (bytes < 2 * kHugePage || line > static_cast<std::size_t>(std::numeric_limits<qsizetype>::max()))
        return QImage(width, height, QImage::Format_RGB32);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory)
        return QImage(width, height, QImage::Format_RGB32);
#if TELLURA_HAVE_MADV_HUGEPAGE
    madvise(memory, rounded, MADV_HUGEPAGE); // a hint: without it, small pages
#endif
    return QImage(
        static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(line), QImage::Format_RGB32,
        [](void* p) { std::free(p); }, memory);
#else
    return QImage(width, height, QImage::Format_RGB32);
#endif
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
    tiles_across_ = (width_px_ + kTile - 1) / kTile;
    tiles_down_ = (height_px_ + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(tiles_across_) * tiles_down_, 0);
    shown_ = tiles_;
    all_changed_ = true;
    // Until someone asks what changed, nothing need be followed.
    set_tracking(false);
    settle_vector_state();
}

void RasterSurface::Cls()
{
    image_.fill(QColor(kBackground.r, kBackground.g, kBackground.b));
    if (tracking())
        cover_all(kBackground);
    settle_vector_state();
}

namespace {
std::uint64_t combined(std::uint64_t tile, std::uint64_t digest)
{
    return (std::rotl(tile, 29) ^ digest) * 0xbf58476d1ce4e5b9ull + 0x94d049bb133111ebull;
}
// A square filled whole shows only the fill's colour, whatever was there.
std::uint64_t filled_with(Colour c)
{
    return combined(0x5ca1ab1e, std::uint64_t{c.r} << 16 | std::uint64_t{c.g} << 8 | c.b);
}
} // namespace

void RasterSurface::cover_all(Colour c) { std::fill(tiles_.begin(), tiles_.end(), filled_with(c)); }

bool RasterSurface::tiles_reached(const QRectF& box, TileSpan& span) const
{
    if (!(box.right() > 0 && box.bottom() > 0 && box.left() < width_px_ && box.top() < height_px_))
        return false;
    auto tile_at = [](double v, int pixels) { return static_cast<int>(std::clamp(v, 0.0, pixels - 1.0)) / kTile; };
    span = {tile_at(box.left(), width_px_), tile_at(box.top(), height_px_), tile_at(box.right(), width_px_),
            tile_at(box.bottom(), height_px_)};
    return true;
}

bool RasterSurface::covers(const QRectF& box, int tx, int ty) const
{
    // A pixel's worth of room, for the rounding of the box's edges.
    const double left = tx * kTile, right = std::min(width_px_, (tx + 1) * kTile);
    const double top = ty * kTile, bottom = std::min(height_px_, (ty + 1) * kTile);
    return box.left() <= left - 1 && box.top() <= top - 1 && box.right() >= right + 1 && box.bottom() >= bottom + 1;
}

void RasterSurface::marked(const QRectF& box, std::uint64_t digest, const Colour* fill)
{
    TileSpan span;
    if (!fill) {
        // Thousands of short segments a run: most lie within one square.
        if (!tiles_reached(box, span))
            return;
        for (int ty = span.y0; ty <= span.y1; ++ty) {
            std::uint64_t* row = &tiles_[static_cast<std::size_t>(ty) * tiles_across_];
            for (int tx = span.x0; tx <= span.x1; ++tx)
                row[tx] = combined(row[tx], digest);
        }
        return;
    }
    // A fill's box is exact; its edges are rounded to device pixels.
    if (!tiles_reached(box.adjusted(-2, -2, 2, 2), span))
        return;
    const std::uint64_t whole = filled_with(*fill);
    for (int ty = span.y0; ty <= span.y1; ++ty)
        for (int tx = span.x0; tx <= span.x1; ++tx) {
            std::uint64_t& tile = tiles_[static_cast<std::size_t>(ty) * tiles_across_ + tx];
            tile = covers(box, tx, ty) ? whole : combined(tile, digest);
        }
}

void RasterSurface::fill_pixels(const std::vector<QRect>& boxes, Colour c)
{
    if (painter_->hasClipping() || image_.format() != QImage::Format_RGB32)
        return PainterSurface::fill_pixels(boxes, c);
    // An opaque colour over whatever is there: the pixel is the colour.
    const std::uint32_t pixel = 0xff000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
    const int width = image_.width(), height = image_.height();
    uchar* const bits = image_.bits();
    const qsizetype line = image_.bytesPerLine();
    for (const QRect& box : boxes) {
        // The box within the image (most are a pixel wide: a run down a
        // column, one pixel a row).
        const int left = std::max(box.left(), 0), right = std::min(box.right(), width - 1);
        const int top = std::max(box.top(), 0), bottom = std::min(box.bottom(), height - 1);
        if (left > right || top > bottom)
            continue;
        uchar* at = bits + top * line + qsizetype{left} * 4;
        for (int y = top; y <= bottom; ++y, at += line) {
            auto* row = reinterpret_cast<std::uint32_t*>(at);
            std::fill(row, row + (right - left + 1), pixel);
        }
    }
}

void RasterSurface::fill_box(const QRectF& box, Colour c)
{
    TileSpan span;
    // Squares that are not whole device pixels across (a capped ratio)
    // cannot be left out exactly.
    const double device_tile = kTile * ratio_;
    if (!tracking() || ratio_ < 1 || device_tile != std::floor(device_tile) ||
        !tiles_reached(box.adjusted(-2, -2, 2, 2), span))
        return PainterSurface::fill_box(box, c);
    const std::uint64_t whole = filled_with(c);
    std::vector<QRect> needed;
    std::size_t reached = 0, kept = 0;
    for (int ty = span.y0; ty <= span.y1; ++ty)
        for (int tx = span.x0; tx <= span.x1; ++tx) {
            ++reached;
            if (tiles_[static_cast<std::size_t>(ty) * tiles_across_ + tx] == whole && covers(box, tx, ty))
                continue;
            ++kept;
            // A pixel more on each side: a neighbour of the fill's colour
            // may take some of it, one that is not must take all of it.
            const QRect r(tx * kTile - 1, ty * kTile - 1, kTile + 2, kTile + 2);
            if (!needed.empty() && needed.back().top() == r.top() && needed.back().right() + 1 >= r.left() - 2)
                needed.back().setRight(r.right());
            else
                needed.push_back(r);
        }
    if (kept == 0)
        return;
    if (kept == reached)
        return PainterSurface::fill_box(box, c);
    // The painter rounds the box as always and paints only inside the clip,
    // so every pixel it paints is the one the whole box would have.
    for (const QRect& r : needed) {
        painter_->setClipRect(r);
        PainterSurface::fill_box(box, c);
    }
    painter_->setClipping(false);
}

QRegion RasterSurface::take_changed()
{
    if (all_changed_) {
        // What was drawn while nobody asked is unknown: no square counts as
        // filled whole from here on until it is filled again.
        all_changed_ = false;
        std::fill(tiles_.begin(), tiles_.end(), 0);
        shown_ = tiles_;
        set_tracking(true);
        return QRegion(0, 0, width_px_, height_px_);
    }
    // Runs of changed squares, row by row: the bands a region is made of.
    // A gap of a square or two is taken along: fewer, wider rectangles for
    // the window and the display server to copy, for a few more pixels.
    constexpr int kGap = 2;
    std::vector<QRect> runs;
    for (int ty = 0; ty < tiles_down_; ++ty) {
        const int top = ty * kTile, height = std::min(height_px_, top + kTile) - top;
        int first = -1, last = -1;
        for (int tx = 0; tx < tiles_across_; ++tx) {
            const std::size_t i = static_cast<std::size_t>(ty) * tiles_across_ + tx;
            if (tiles_[i] == shown_[i])
                continue;
            shown_[i] = tiles_[i];
            if (first >= 0 && tx - last - 1 > kGap) {
                runs.emplace_back(first * kTile, top, std::min(width_px_, (last + 1) * kTile) - first * kTile, height);
                first = -1;
            }
            if (first < 0)
                first = tx;
            last = tx;
        }
        if (first >= 0)
            runs.emplace_back(first * kTile, top, std::min(width_px_, (last + 1) * kTile) - first * kTile, height);
    }
    QRegion region;
    if (!runs.empty())
        region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

} // namespace surface
