// A drawing area backed by an image that keeps what is drawn on it, also
// while nothing shows it. Works without a display.
#pragma once

#include "painting/PainterSurface.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <vector>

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

    // The part of the area, in logical pixels, whose pixels may have changed
    // since the last call (the whole area the first time and after a new
    // size), so that a window copies only that much to the screen. Found
    // without looking at pixels: each square of the area keeps a digest of
    // the calls that painted on it since it was last filled whole.
    QRegion take_changed();

protected:
    void marked(const QRectF& box, std::uint64_t digest, const Colour* fill) override;
    // Leaves out the squares the box covers whole that are of its colour
    // already: a run's ground is mostly where it was.
    void fill_box(const QRectF& box, Colour c) override;
    // Sets the pixels itself: a noisy record is tens of thousands of boxes a
    // pixel wide, and the painter's work per box and per row of a box is
    // most of their cost.
    void fill_pixels(const std::vector<QRect>& boxes, Colour c) override;

private:
    // Squares of kTile logical pixels: small enough that a front moving a
    // little repaints little, large enough that a short segment marks one.
    static constexpr int kTile = 32;
    int tiles_across_ = 0, tiles_down_ = 0;
    std::vector<std::uint64_t> tiles_, shown_;
    bool all_changed_ = true;
    void cover_all(Colour c);
    struct TileSpan {
        int x0, y0, x1, y1;
    };
    // The squares a box reaches, with room for rounding; false when none.
    bool tiles_reached(const QRectF& box, TileSpan& span) const;
    bool covers(const QRectF& box, int tx, int ty) const;

    qreal requested_ratio_ = 0;
    QImage image_;
    std::unique_ptr<QPainter> painter_owner_;
};

} // namespace surface
