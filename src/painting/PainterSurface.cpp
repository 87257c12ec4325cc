#include "painting/PainterSurface.h"
#include "surface/Clip.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace surface {

namespace {
QColor qcolour(Colour c) { return QColor(c.r, c.g, c.b); }

// Enough of a call's inputs to tell two calls' pixels apart; one multiply a
// word, since a run makes thousands of calls. The squares that take it mix
// it thoroughly.
class Digest {
public:
    explicit Digest(std::uint64_t kind) { add(kind); }
    Digest& add(std::uint64_t v)
    {
        h_ = (std::rotl(h_, 23) ^ v) * 0x9e3779b97f4a7c15ull;
        return *this;
    }
    Digest& add(double v) { return add(std::bit_cast<std::uint64_t>(v)); }
    // Colour, pen width and style in one word.
    Digest& add(Colour c, int width, int style)
    {
        return add(std::uint64_t{c.r} << 16 | std::uint64_t{c.g} << 8 | c.b |
                   std::uint64_t(static_cast<std::uint32_t>(width)) << 24 | std::uint64_t(style & 0xff) << 56);
    }
    operator std::uint64_t() const { return h_; }

private:
    std::uint64_t h_ = 0x6a09e667f3bcc908ull;
};

enum Kind : std::uint64_t { kLineMark = 1, kDotMark, kDiscMark, kBoxMark, kTextMark, kClsMark };

#if defined(__x86_64__) || defined(__i386__)
// Compiled for AVX on its own and never inlined: only called when the
// processor has AVX.
__attribute__((target("avx"), noinline)) void zero_upper_halves() { _mm256_zeroupper(); }

bool processor_has_avx()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}
#endif
} // namespace

void settle_vector_state()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool has_avx = processor_has_avx();
    if (has_avx)
        zero_upper_halves();
#endif
}

void PainterSurface::set_painter(QPainter* painter, int width, int height, qreal ratio)
{
    painter_ = painter;
    ratio_ = ratio;
    pen_set_ = false;
    pens_ = {}; // their ends depend on the ratio
    width_px_ = std::max(1, width);
    height_px_ = std::max(1, height);
    if (painter_) {
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

QPointF PainterSurface::to_device(double x, double y) const
{
    return QPointF((x - left_) * width_px_ / width_, (y - top_) * height_px_ / height_);
}

void PainterSurface::Cls()
{
    painter_->fillRect(QRect(0, 0, width_px_, height_px_), qcolour(kBackground));
    if (tracking_)
        marked(QRectF(0, 0, width_px_, height_px_), Digest(kClsMark), &kBackground);
    settle_vector_state();
}

void PainterSurface::use_pen(Colour c)
{
    if (pen_set_ && c == pen_colour_ && draw_width_ == pen_width_ && draw_style_ == pen_style_)
        return;
    // A ray's two branches take turns, a pen each: made once, not at every
    // segment.
    const PenKey key{c, draw_width_, draw_style_};
    auto cached = std::find_if(pens_.begin(), pens_.end(), [&](const CachedPen& p) { return p.used && p.key == key; });
    if (cached == pens_.end()) {
        cached = pens_.begin() + next_pen_;
        next_pen_ = (next_pen_ + 1) % pens_.size();
        QPen pen(qcolour(c));
        pen.setWidthF(draw_width_ <= 1 ? 1.0 : draw_width_);
        // On a dense screen a 1-pixel line is several device pixels wide and Qt
        // strokes it as a shape: round ends cost curves for nothing visible, so
        // square ends (the same length) are used there. At one device pixel per
        // pixel the ends stay round, pixel for pixel as always.
        pen.setCapStyle(ratio_ > 1 && draw_width_ <= 1 ? Qt::SquareCap : Qt::RoundCap);
        if (draw_style_ == kDashed)
            pen.setStyle(Qt::DashLine);
        else if (draw_style_ == kDotted)
            pen.setStyle(Qt::DotLine);
        *cached = CachedPen{key, pen, true};
    }
    painter_->setPen(cached->pen);
    pen_set_ = true;
    pen_colour_ = c;
    pen_width_ = draw_width_;
    pen_style_ = draw_style_;
}

bool PainterSurface::segment(float x1, float y1, float x2, float y2, Colour c)
{
    const QPointF a = to_device(x1, y1), b = to_device(x2, y2);
    double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
    const double pad = 16 + draw_width_;
    if (!clip_segment(ax, ay, bx, by, -pad, -pad, width_px_ + pad, height_px_ + pad))
        return false;
    use_pen(c);
    if (ax == bx && ay == by)
        painter_->drawPoint(QPointF(ax, ay));
    else
        painter_->drawLine(QPointF(ax, ay), QPointF(bx, by));
    if (tracking_)
        mark_segment(ax, ay, bx, by, c);
    settle_vector_state();
    return true;
}

void PainterSurface::mark_segment(double ax, double ay, double bx, double by, Colour c)
{
    // Half the pen past each end and side, and room for rounding.
    const double reach = std::max(1, draw_width_) / 2.0 + 2;
    marked(QRectF(QPointF(std::min(ax, bx) - reach, std::min(ay, by) - reach),
                  QPointF(std::max(ax, bx) + reach, std::max(ay, by) + reach)),
           Digest(kLineMark).add(ax).add(ay).add(bx).add(by).add(c, draw_width_, draw_style_).add(ratio_), nullptr);
}

std::size_t PainterSurface::draw_lines(const float* ends, std::size_t segments, Colour c, float* marking)
{
    // A dash pattern might run on from one segment of a batch to the next:
    // dashed lines go one by one.
    if (draw_style_ != kSolid) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < segments; ++i, ends += 4) {
            if (!segment(ends[0], ends[1], ends[2], ends[3], c))
                continue;
            if (marking)
                std::copy(ends, ends + 4, marking + 4 * kept);
            ++kept;
        }
        return kept;
    }
    // The painter's own work per call (its state, the pen's pattern) costs
    // more than rasterising a short segment: one call for the whole batch,
    // the same pixels, since every segment is opaque and of one pen.
    batch_.clear();
    columns_.clear();
    // A one-pixel pen without smoothing lights, for a level segment through
    // pixel centres at least half a pixel long, the pixels from the one
    // under its left end to the one under its right end; for an upright
    // one from pixel centre to pixel centre, the pixels from end to end. On
    // one device pixel per pixel those are filled as boxes, which the
    // painter does several times faster than it strokes lines.
    const bool boxes = ratio_ == 1 && draw_width_ <= 1 && painter_->worldTransform().isIdentity() &&
                       !painter_->testRenderHint(QPainter::Antialiasing);
    // The floor of a coordinate once within the clip below (finite, a few
    // thousand pixels at most), by truncation: exact there, and a fraction
    // of what std::floor costs without the processor's rounding instruction.
    const auto floor_of = [](double v) {
        const int t = static_cast<int>(v);
        return t - (static_cast<double>(t) > v ? 1 : 0);
    };
    const auto centre = [&](double v) { return v - floor_of(v) == 0.5; };
    const auto as_box = [&](double ax, double ay, double bx, double by) {
        if (ay == by)
            return centre(ay) && std::fabs(bx - ax) >= 0.5;
        return ax == bx && centre(ax) && centre(ay) && centre(by);
    };
    std::size_t kept = 0;
    const double pad = 16 + draw_width_;
    // Where a user unit is a device pixel from the corner (a panel drawn in
    // its own pixels), to_device gives back each coordinate to the last bit:
    // a float times a whole number of pixels is exact in a double, and so is
    // the division by the same number.
    const bool in_pixels = left_ == 0 && top_ == 0 && width_ == width_px_ && height_ == height_px_;
    for (std::size_t i = 0; i < segments; ++i, ends += 4) {
        double ax = ends[0], ay = ends[1], bx = ends[2], by = ends[3];
        if (!in_pixels) {
            const QPointF a = to_device(ends[0], ends[1]), b = to_device(ends[2], ends[3]);
            ax = a.x();
            ay = a.y();
            bx = b.x();
            by = b.y();
        }
        // Clipping divides: only for what reaches beyond the area. Within
        // it, the far end as the clipping leaves it, to the last bit.
        if (std::min(ax, bx) >= -pad && std::min(ay, by) >= -pad && std::max(ax, bx) <= width_px_ + pad &&
            std::max(ay, by) <= height_px_ + pad) {
            bx = ax + (bx - ax);
            by = ay + (by - ay);
        } else if (!clip_segment(ax, ay, bx, by, -pad, -pad, width_px_ + pad, height_px_ + pad)) {
            continue;
        }
        if (boxes && as_box(ax, ay, bx, by)) {
            const int left = floor_of(std::min(ax, bx));
            const int right = floor_of(std::max(ax, bx));
            const int up = floor_of(std::min(ay, by));
            const int down = floor_of(std::max(ay, by));
            columns_.emplace_back(QPoint(left, up), QPoint(right, down));
        } else if (ax == bx && ay == by) {
            use_pen(c);
            painter_->drawPoint(QPointF(ax, ay));
        } else {
            batch_.emplace_back(ax, ay, bx, by);
        }
        if (tracking_)
            mark_segment(ax, ay, bx, by, c);
        if (marking)
            std::copy(ends, ends + 4, marking + 4 * kept);
        ++kept;
    }
    if (!batch_.empty()) {
        use_pen(c);
        painter_->drawLines(batch_.data(), static_cast<int>(batch_.size()));
    }
    if (!columns_.empty())
        fill_pixels(columns_, c);
    if (kept > 0)
        settle_vector_state();
    return kept;
}

void PainterSurface::Line(float x1, float y1, float x2, float y2) { segment(x1, y1, x2, y2, kForeground); }

void PainterSurface::Line(float x1, float y1, float x2, float y2, Colour c) { segment(x1, y1, x2, y2, c); }

void PainterSurface::LineFilledBox(float x1, float y1, float x2, float y2, Colour c)
{
    const QPointF a = to_device(x1, y1), b = to_device(x2, y2);
    const double lo = -4, hix = width_px_ + 4.0, hiy = height_px_ + 4.0;
    const double l = std::clamp(std::min(a.x(), b.x()), lo, hix);
    const double r = std::clamp(std::max(a.x(), b.x()), lo, hix);
    const double t = std::clamp(std::min(a.y(), b.y()), lo, hiy);
    const double bo = std::clamp(std::max(a.y(), b.y()), lo, hiy);
    if (!(r > l && bo > t))
        return;
    fill_box(QRectF(QPointF(l, t), QPointF(r, bo)), c);
    if (tracking_)
        marked(QRectF(QPointF(l, t), QPointF(r, bo)),
               Digest(kBoxMark).add(l).add(t).add(r).add(bo).add(c, 0, 0).add(ratio_), &c);
    settle_vector_state();
}

void PainterSurface::fill_box(const QRectF& box, Colour c) { painter_->fillRect(box, qcolour(c)); }

void PainterSurface::fill_pixels(const std::vector<QRect>& boxes, Colour c)
{
    painter_->setPen(Qt::NoPen);
    pen_set_ = false;
    painter_->setBrush(qcolour(c));
    painter_->drawRects(boxes.data(), static_cast<int>(boxes.size()));
    painter_->setBrush(Qt::NoBrush);
}

void PainterSurface::PSet(float x, float y, Colour c) { draw_dot(x, y, c); }

bool PainterSurface::draw_dot(float x, float y, Colour c)
{
    const QPointF p = to_device(x, y);
    const double w = std::max(1, draw_width_);
    if (!(p.x() > -w && p.x() < width_px_ + w && p.y() > -w && p.y() < height_px_ + w))
        return false;
    if (w <= 2) {
        painter_->fillRect(QRectF(p.x() - w / 2, p.y() - w / 2, w, w), qcolour(c));
    } else {
        painter_->setPen(Qt::NoPen);
        pen_set_ = false;
        painter_->setBrush(qcolour(c));
        painter_->drawEllipse(p, w / 2, w / 2);
        painter_->setBrush(Qt::NoBrush);
    }
    if (tracking_) {
        const double reach = w / 2 + 2;
        marked(QRectF(p.x() - reach, p.y() - reach, 2 * reach, 2 * reach),
               Digest(w <= 2 ? kDotMark : kDiscMark).add(p.x()).add(p.y()).add(c, draw_width_, 0).add(ratio_), nullptr);
    }
    settle_vector_state();
    return true;
}

void PainterSurface::Print(const std::string& text)
{
    const QPointF p = to_device(current_x_, current_y_);
    if (!(std::fabs(p.x()) < 1e6 && std::fabs(p.y()) < 1e6))
        return;
    // Points at the usual 96 logical pixels per inch.
    const int pixels = std::max(1, static_cast<int>(std::lround(font_size_ * 96.0 / 72.0)));
    if (pixels != font_pixels_) {
        font_ = QFont(QStringLiteral("DejaVu Sans"));
        font_.setStyleHint(QFont::SansSerif);
        font_.setPixelSize(pixels);
        font_ascent_ = QFontMetricsF(font_).ascent();
        font_pixels_ = pixels;
    }
    // The glyphs' ink, with room for hinting and smoothing at its edges.
    const QString shown = QString::fromStdString(text);
    auto [it, fresh] = ink_.try_emplace({pixels, text});
    if (fresh) {
        if (ink_.size() > 4096) {
            ink_.clear();
            it = ink_.try_emplace({pixels, text}).first;
        }
        it->second = QFontMetricsF(font_).boundingRect(shown).adjusted(-3, -3, 3, 3);
    }
    const QPointF baseline(p.x(), p.y() + font_ascent_);
    const QRectF ink = it->second.translated(baseline);
    // Most of a run's time labels lie beyond the area: laying them out
    // would cost more than all the fronts' lines.
    if (!ink.intersects(QRectF(0, 0, width_px_, height_px_)))
        return;
    painter_->setFont(font_);
    painter_->setPen(qcolour(kForeground));
    pen_set_ = false;
    painter_->drawText(baseline, shown);
    if (tracking_)
        marked(ink,
               Digest(kTextMark)
                   .add(std::uint64_t(std::hash<std::string>{}(text)))
                   .add(std::uint64_t(pixels))
                   .add(p.x())
                   .add(p.y())
                   .add(ratio_),
               nullptr);
    settle_vector_state();
}

} // namespace surface
