// One drawing routine for every output: the screen's image, a PNG and an SVG
// are all painted here, through a QPainter on whatever device it holds.
#pragma once

#include "surface/Surface.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace surface {

class PainterSurface : public SurfaceBase {
public:
    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour c) override;
    void Lines(const float* ends, std::size_t segments, Colour c) override { draw_lines(ends, segments, c, nullptr); }
    void LineFilledBox(float x1, float y1, float x2, float y2, Colour c) override;
    void PSet(float x, float y, Colour c) override;
    void Print(const std::string& text) override;

    int width() const { return width_px_; }
    int height() const { return height_px_; }

    // The one place where user units become logical pixels; y grows upwards
    // when ScaleHeight is negative.
    QPointF to_device(double x, double y) const;

    // Line and PSet that say whether they left any mark on the area: what
    // leaves none need not be kept.
    bool draw_line(float x1, float y1, float x2, float y2, Colour c) { return segment(x1, y1, x2, y2, c); }
    // Lines in one go, the same pixels as a draw_line for each; copies the
    // segments that left a mark to marking (unless null), returns how many.
    std::size_t draw_lines(const float* ends, std::size_t segments, Colour c, float* marking);
    bool draw_dot(float x, float y, Colour c);

protected:
    // painter draws on a device of width x height logical pixels, with ratio
    // device pixels per logical pixel.
    void set_painter(QPainter* painter, int width, int height, qreal ratio = 1.0);

    // For a surface that wants to know where its pixels changed: while on,
    // every call that paints tells marked() where (a box in logical pixels,
    // wide enough for pen ends, rounding and glyphs) and a digest of all
    // that decides its pixels there. A fill also gives its colour, since
    // whatever it covers whole is then that colour alone.
    void set_tracking(bool on) { tracking_ = on; }
    bool tracking() const { return tracking_; }
    virtual void marked(const QRectF& /*box*/, std::uint64_t /*digest*/, const Colour* /*fill*/) {}
    // Fills a box of logical pixels; a surface that knows parts of it are
    // that colour already may leave those out.
    virtual void fill_box(const QRectF& box, Colour c);
    // Fills boxes of whole pixels, their corners included, on a device of
    // one device pixel per pixel.
    virtual void fill_pixels(const std::vector<QRect>& boxes, Colour c);
    QPainter* painter_ = nullptr;
    int width_px_ = 1, height_px_ = 1;
    qreal ratio_ = 1.0;

private:
    bool tracking_ = false;
    bool segment(float x1, float y1, float x2, float y2, Colour c);
    // Tells marked() where a segment (device pixels, clipped) painted.
    void mark_segment(double ax, double ay, double bx, double by, Colour c);
    void use_pen(Colour c);
    // Working memory of draw_lines, kept for the next batch.
    std::vector<QLineF> batch_;
    std::vector<QRect> columns_;
    // The pen last given to the painter, so that a run of segments in one
    // colour sets it once.
    bool pen_set_ = false;
    Colour pen_colour_{};
    int pen_width_ = 0, pen_style_ = 0;
    struct PenKey {
        Colour colour;
        int width, style;
        friend bool operator==(const PenKey&, const PenKey&) = default;
    };
    struct CachedPen {
        PenKey key{};
        QPen pen;
        bool used = false;
    };
    std::array<CachedPen, 4> pens_;
    std::size_t next_pen_ = 0;
    // The label font last used and where its baseline lies, so that a run of
    // labels of one size looks the font up once.
    int font_pixels_ = 0;
    QFont font_;
    qreal font_ascent_ = 0;
    // Where a label's glyphs reach from its baseline, by pixel size and text.
    std::map<std::pair<int, std::string>, QRectF> ink_;
};

// Qt's painting runs wide vector instructions and may leave the upper halves
// of the vector registers in use; the simulation's own arithmetic, in the
// older encoding, then runs slowly until they are cleared. Clears them when
// the processor has them (checked once); values in use are not touched.
void settle_vector_state();

} // namespace surface
