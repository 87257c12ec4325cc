/*
 * Draws the ground lab's three pictures onto a surface::Surface: the scene (layers, first-wave
 * colouring, fronts, rays, receivers, source), the travel-time graph and the speed-depth profile.
 * Each draw_ function scales the surface to pixels and clears it first, and because the surface
 * keeps its pen between calls, pen() is set before every stroke that needs a width or style. For
 * the graph, work_out_curves takes the branch curves from Waves once, first_arrivals samples the
 * earliest time across them, and interface_marks derives intercept, critical and crossover values
 * that draw_graph turns into lines and labels. Branch curve points carry time in their depth
 * field. profile_frame gives the geometry that both draw_profile and pick use.
 */
#include "labdrawing/Drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lab {

using surface::Colour;
using surface::RGB;

// raw is the span per tick, p the power of ten at or below it, and m lies in [1, 10); m is rounded
// to 1, 2, 5 or 10 at the midpoints 1.5, 3.5 and 7.5. Example: span 37 with count 6 gives raw
// 6.17, p 1, m 6.17, so a step of 5. A zero, negative, NaN or infinite span gives 1, and a count
// below 1 counts as 1.
double nice_step(double span, int count)
{
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    const double raw = span / std::max(1, count);
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / p;
    return (m < 1.5 ? 1 : m < 3.5 ? 2 : m < 7.5 ? 5 : 10) * p;
}
// An empty or inverted range is widened to one unit above t_lo. The step is chosen for 1.2 times
// the span, and the top is rounded up from 1.2 times t_hi, which leaves room above the latest
// time. Example: 0 to 4.1 gives a step of nice_step(4.92, 6) = 1, an axis from 0 to 5.
TimeAxis time_axis(double t_lo, double t_hi)
{
    if (!(t_hi > t_lo))
        t_hi = t_lo + 1;
    const double step = nice_step((t_hi - t_lo) * 1.2, 6);
    return {std::floor(t_lo / step) * step, std::ceil(t_hi * 1.2 / step) * step, step};
}
// For steps below 1, the decimals needed to show the step: 0.2 gives 1, 0.05 gives 2. The 1e-9
// stops an exact power of ten such as 0.1, whose log is a hair over -1 in floating point, from
// asking for one decimal too many.
int decimals_for(double step) { return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9)); }

// Surface::Print writes at the current position, so that position is moved first.
void print_at(surface::Surface& s, double x, double y, const std::string& text)
{
    s.CurrentX(static_cast<float>(x));
    s.CurrentY(static_cast<float>(y));
    s.Print(text);
}
// About how wide a text prints at the default size, in pixels.
double text_width(const std::string& text)
{
    // Counts UTF-8 characters rather than bytes: continuation bytes (10xxxxxx) are skipped, so a
    // two-byte letter counts once toward the 6.5-pixel estimate.
    std::size_t chars = 0;
    for (unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return 6.5 * static_cast<double>(chars);
}

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

constexpr Colour kDirect = RGB(190, 0, 0);
// One colour per interface, cycling: blues for reflections, greens and
// browns for head waves, all dark enough on the pale ground.
constexpr std::array<Colour, 4> kReflected{RGB(0, 70, 200), RGB(110, 40, 180), RGB(0, 110, 140), RGB(60, 60, 140)};
constexpr std::array<Colour, 4> kHead{RGB(0, 120, 0), RGB(170, 90, 0), RGB(120, 110, 0), RGB(0, 130, 90)};
constexpr Colour kSky = RGB(228, 240, 252);
constexpr Colour kInk = RGB(0, 0, 0);
constexpr Colour kGrey = RGB(110, 110, 110);
constexpr Colour kLightGrey = RGB(200, 200, 200);
constexpr Colour kSource = RGB(150, 0, 0);
constexpr Colour kReceiver = RGB(40, 40, 40);
constexpr Colour kChosen = RGB(230, 120, 0);
constexpr Colour kCursor = RGB(150, 75, 0);
constexpr Colour kSelected = RGB(230, 120, 0);
constexpr Colour kProfile = RGB(0, 60, 160);

// Linear blend of each channel from a (f 0) to b (f 1), rounded; f is not clamped here. Example:
// faint blends 0.55 toward white, so a channel of 0 becomes lround(140.25) = 140.
Colour mix(Colour a, Colour b, double f)
{
    auto m = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
    return RGB(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b));
}

// Slow ground pale, fast ground darker.
Colour shade(double v, double v_lo, double v_hi)
{
    // When the range is empty or inverted, the colour is the midpoint of the two; speeds outside
    // the range are held at its ends by the clamp.
    const double f = v_hi > v_lo ? std::clamp((v - v_lo) / (v_hi - v_lo), 0.0, 1.0) : 0.5;
    return mix(RGB(250, 242, 222), RGB(196, 170, 128), f);
}

// A tick step of 1, 2 or 5 times a power of ten giving about `count` ticks.

void line(surface::Surface& s, double x1, double y1, double x2, double y2, Colour c)
{
    s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), c);
}

void box(surface::Surface& s, double x1, double y1, double x2, double y2, Colour c)
{
    s.LineFilledBox(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), c);
}

// Keeps the part of a segment inside a rectangle (Liang-Barsky); false when
// none is.
bool clip(double& x1, double& y1, double& x2, double& y2, double l, double t, double r, double b)
{
    // Non-finite ends, as from infinite times, are dropped whole, since the parameter arithmetic
    // below would turn them into NaN.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    // u0 and u1 bound the visible part as fractions along the segment (0 at the first end, 1 at
    // the second); each edge pairs the direction p with the distance q inside it.
    double u0 = 0, u1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - l, r - x1, y1 - t, b - y1};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge is either wholly outside it (q < 0, nothing visible) or
        // not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double u = q[i] / p[i];
        // Where the segment enters across an edge (p < 0), the entry raises u0; where it leaves,
        // the exit lowers u1. Example: x from 0 to 20 in a rectangle with right edge 10 gives u1 =
        // 10 / 20 = 0.5.
        if (p[i] < 0)
            u0 = std::max(u0, u);
        else
            u1 = std::min(u1, u);
        if (u0 > u1)
            return false;
    }
    // The new first end is held aside because x2 and y2 are computed from the old x1 and y1, which
    // must not yet be overwritten.
    const double ax = x1 + u0 * dx, ay = y1 + u0 * dy;
    x2 = x1 + u1 * dx;
    y2 = y1 + u1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

// Draws only the part inside the rectangle; the scene passes a rectangle 10 pixels wider than the
// picture on every side.
void clipped(surface::Surface& s, double x1, double y1, double x2, double y2, Colour c, double l, double t, double r,
             double b)
{
    if (clip(x1, y1, x2, y2, l, t, r, b))
        line(s, x1, y1, x2, y2, c);
}

// The surface keeps this width and style for every later line until the next call, which is why
// thick or dashed strokes are followed by a reset to 1 and solid.
void pen(surface::Surface& s, int width, surface::LineStyle style)
{
    s.DrawWidth(width);
    s.DrawStyle(style);
}

// Maps world places to scene pixels: the view's centre lands in the picture's middle, depth grows
// downward like y, and x_at and d_at are the inverses. Example: centre_x 50, 2 pixels per unit and
// width 400 put x = 60 at 200 + 20 = 220.
struct Map {
    View v;
    int w, h;
    double px(double x) const { return w / 2.0 + (x - v.centre_x) * v.pixels_per_unit; }
    double py(double d) const { return h / 2.0 + (d - v.centre_depth) * v.pixels_per_unit; }
    double x_at(double px_) const { return v.centre_x + (px_ - w / 2.0) / v.pixels_per_unit; }
    double d_at(double py_) const { return v.centre_depth + (py_ - h / 2.0) / v.pixels_per_unit; }
};

// The box hugs `right`: a 30-pixel sample, a 14-pixel gap and the widest label, with one 16-pixel
// row for each entry plus one for the first arrivals. Example: three entries give a height of 16 *
// 4 + 8 = 72.
void draw_legend(surface::Surface& s, const std::vector<LegendEntry>& entries, const Words& words, double right,
                 double top)
{
    double widest = text_width(words.first_arrivals);
    for (const LegendEntry& e : entries)
        widest = std::max(widest, text_width(e.label));
    const double row = 16, sample = 30;
    const double w = sample + 14 + widest, h = row * static_cast<double>(entries.size() + 1) + 8;
    const double l = right - w;
    // Filled with the background first so curves under the legend do not show through, then
    // outlined with four lines.
    box(s, l - 4, top, right, top + h, surface::kBackground);
    pen(s, 1, surface::kSolid);
    line(s, l - 4, top, right, top, kGrey);
    line(s, right, top, right, top + h, kGrey);
    line(s, right, top + h, l - 4, top + h, kGrey);
    line(s, l - 4, top + h, l - 4, top, kGrey);
    double y = top + 4;
    for (const LegendEntry& e : entries) {
        pen(s, 2, e.style.line);
        line(s, l, y + row / 2, l + sample, y + row / 2, e.style.colour);
        pen(s, 1, surface::kSolid);
        print_at(s, l + sample + 8, y + 1, e.label);
        y += row;
    }
    // The last row stands for the first arrivals, drawn at kStrongWidth like those curves in
    // draw_graph.
    pen(s, kStrongWidth, surface::kSolid);
    line(s, l, y + row / 2, l + sample, y + row / 2, kInk);
    pen(s, 1, surface::kSolid);
    print_at(s, l + sample + 8, y + 1, words.first_arrivals);
}

// Of a polyline, the points at least `pixels` from the last one kept (as
// `gap` measures them), both ends, and both ends of every segment whose ends
// are not `alike`.
template <typename P, typename Gap, typename Alike>
std::vector<P> thinned(const std::vector<P>& line, double pixels, const Gap& gap, const Alike& alike)
{
    // Two points or fewer have nothing in between to drop.
    if (line.size() < 3)
        return line;
    std::vector<P> out{line.front()};
    // An inner point stays when it is at least `pixels` from the last point kept, or when either
    // neighbouring segment joins unlike points, so every change of branch keeps its exact place.
    for (std::size_t k = 1; k + 1 < line.size(); ++k)
        if (gap(out.back(), line[k]) >= pixels || !alike(line[k - 1], line[k]) || !alike(line[k], line[k + 1]))
            out.push_back(line[k]);
    out.push_back(line.back());
    return out;
}

} // namespace

// Values that would print as zero at this precision become 0, so no "-0.000" appears. Example:
// -0.0004 with 3 decimals is under 0.0005 and prints as 0.000.
std::string Words::plain_number(double v, int decimals)
{
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// Interfaces count from 1, so interface n takes colour n - 1 (the direct wave's 0 is held at index
// 0); with four colours per kind, interface 5 reuses interface 1's colour. Direct is solid,
// reflected dashed and head dotted.
Style branch_style(const ground::Branch& branch)
{
    const std::size_t i = static_cast<std::size_t>(std::max(0, branch.interface - 1));
    switch (branch.kind) {
    case ground::BranchKind::Direct:
        return {kDirect, surface::kSolid};
    case ground::BranchKind::Reflected:
        return {kReflected[i % kReflected.size()], surface::kDashed};
    case ground::BranchKind::Head:
        return {kHead[i % kHead.size()], surface::kDotted};
    }
    // Reached only by a kind value outside the three cases above.
    return {kDirect, surface::kSolid};
}

Colour faint(Colour c) { return mix(c, RGB(255, 255, 255), 0.55); }

// One entry per branch, in the order waves.branches() gives them.
std::vector<LegendEntry> legend(const ground::Waves& waves, const Words& words)
{
    std::vector<LegendEntry> entries;
    for (const ground::Branch& b : waves.branches())
        entries.push_back({words.branch(b), branch_style(b)});
    return entries;
}

// The time minus the offset from the source over the reduction speed; no speed leaves t unchanged.
// Example: t 3 at x 100, source at 0, speed 50 gives 1. Reduced times can fall below zero.
double reduced(double t, double x, double source_x, std::optional<double> v)
{
    return v ? t - std::fabs(x - source_x) / *v : t;
}

// 40% more than the deeper of the source and the last interface, never under 20. Example: last
// interface at 30, source at 5 gives 42.
double depth_to_show(const ground::Ground& ground, const ground::Source& source)
{
    double deepest = source.depth;
    if (ground.interface_count() > 0)
        deepest = std::max(deepest, ground.interface_depth(ground.interface_count()));
    return std::max(20.0, 1.4 * deepest);
}

// ---- scene ------------------------------------------------------------------

View fit_view(double x_lo, double x_hi, double depth, int width, int height)
{
    View v;
    const double sky = 0.06; // of the height, above the surface
    // The smaller of two scales: the x range into 96% of the width, and the depth into the height
    // less the 6% sky and a 2% margin. Example: 100 units on 500 pixels gives 4.8; depth 50 on 300
    // pixels gives 5.52; 4.8 is used.
    v.pixels_per_unit =
        std::min(0.96 * width / std::max(1e-9, x_hi - x_lo), (1 - sky - 0.02) * height / std::max(1e-9, depth));
    // A zero, negative or non-finite scale falls back to 1 pixel per unit.
    if (!(v.pixels_per_unit > 0) || !std::isfinite(v.pixels_per_unit))
        v.pixels_per_unit = 1;
    v.centre_x = (x_lo + x_hi) / 2;
    // The surface a little under the top edge.
    v.centre_depth = (height / 2.0 - sky * height) / v.pixels_per_unit;
    return v;
}

// Whether a front point at time t belongs to the first arrival, by comparing t with the grid's
// first-arrival time there. With no usable grid, outside it, or on cells with infinite times, only
// the direct wave counts as first.
bool first_at(const ground::TimeGrid* times, const ground::Branch& branch, ground::Point p, double t)
{
    if (!times || times->columns < 2 || times->rows < 2)
        return branch.kind == ground::BranchKind::Direct;
    // Grid coordinates in steps: x from the grid's x0, depth from the surface.
    const double fx = (p.x - times->x0) / times->step, fy = p.depth / times->step;
    if (!(fx >= 0 && fy >= 0 && fx <= times->columns - 1 && fy <= times->rows - 1))
        return branch.kind == ground::BranchKind::Direct;
    // The cell index is capped one short of the last column and row so c + 1 and r + 1 stay inside
    // when the point sits on the far edge.
    const int c = std::min(static_cast<int>(fx), times->columns - 2);
    const int r = std::min(static_cast<int>(fy), times->rows - 2);
    const double ax = fx - c, ay = fy - r;
    const double t00 = times->at(c, r), t10 = times->at(c + 1, r), t01 = times->at(c, r + 1),
                 t11 = times->at(c + 1, r + 1);
    if (!std::isfinite(t00 + t10 + t01 + t11))
        return branch.kind == ground::BranchKind::Direct;
    // Bilinear interpolation of the four corner times within the cell.
    const double first = (t00 * (1 - ax) + t10 * ax) * (1 - ay) + (t01 * (1 - ax) + t11 * ax) * ay;
    // The grid's own error grows with the distance travelled and the step.
    const double slack = 0.015 * first + 0.5 * std::max(std::fabs(t00 - t11), std::fabs(t10 - t01));
    return t <= first + slack;
}

void draw_scene(surface::Surface& s, const Scene& scene, int width, int height, const Words& words)
{
    const Map m{scene.view, width, height};
    // Pixel coordinates for all that follows, and a cleared picture.
    s.Scale(0, 0, static_cast<float>(width), static_cast<float>(height));
    s.Cls();
    pen(s, 1, surface::kSolid);
    const double surface_y = m.py(0);
    // Sky fills only the part above the surface, and none when the surface is at or above the top
    // edge.
    if (surface_y > 0)
        box(s, 0, 0, width, std::min<double>(surface_y, height), kSky);
    // Without waves, the scene is the sky alone.
    if (!scene.waves)
        return;
    const ground::Waves& waves = *scene.waves;
    const ground::Ground& g = waves.ground();
    const bool hidden = scene.ground_hidden;

    // The layers, shaded by speed; a layer whose speed changes in bands.
    const double d_top = std::max(0.0, m.d_at(0)), d_bottom = m.d_at(height);
    // The shading range spans the speeds at each visible layer's top and base, so the palette
    // stretches over what is on screen; the loop stops at the first layer whose top is below the
    // picture.
    double v_lo = kInf, v_hi = -kInf;
    for (int i = 0; i < g.layer_count(); ++i) {
        const double top = g.top(i);
        if (top > d_bottom)
            break;
        const double base = std::min(g.base(i), d_bottom);
        for (double v : {g.speed_in(i, std::max(top, d_top)), g.speed_in(i, base)})
            if (std::isfinite(v)) {
                v_lo = std::min(v_lo, v);
                v_hi = std::max(v_hi, v);
            }
    }
    // With the ground hidden, one box in the palette's middle shade covers all visible ground, so
    // nothing of the layering shows.
    if (hidden && d_bottom > d_top)
        box(s, 0, m.py(d_top), width, m.py(d_bottom) + 1, shade(1, 0, 2));
    for (int i = 0; i < g.layer_count() && d_bottom > d_top && !hidden; ++i) {
        const double top = std::max(g.top(i), d_top), base = std::min(g.base(i), d_bottom);
        if (top >= base)
            continue;
        // A layer with a gradient is cut into bands about 4 pixels tall, from 1 to 96; a 200-pixel
        // layer gets 50. A constant layer is one band.
        const int bands =
            g.layer(i).gradient == 0 ? 1 : std::clamp(static_cast<int>((m.py(base) - m.py(top)) / 4), 1, 96);
        for (int k = 0; k < bands; ++k) {
            const double a = top + (base - top) * k / bands, b = top + (base - top) * (k + 1) / bands;
            // Each band is shaded by the speed at its middle depth; the extra pixel overlaps the
            // next band so rounding leaves no gap.
            box(s, 0, m.py(a), width, m.py(b) + 1, shade(g.speed_in(i, (a + b) / 2), v_lo, v_hi));
        }
    }

    // Where the first wave has been by now, from the grid.
    const ground::TimeGrid* times = scene.times;
    // Cells the first wave has reached by scene.t are filled, blending from yellow for early times
    // to blue for times near scene.t.
    if (scene.colour_by_time && times && times->columns > 1 && times->rows > 1 && !hidden) {
        const double half = times->step / 2;
        for (int r = 0; r < times->rows; ++r) {
            const double d = r * times->step;
            // Rows whose cell lies wholly outside the visible depths are skipped.
            if (d + half < d_top || d - half > d_bottom)
                continue;
            for (int c = 0; c < times->columns; ++c) {
                const double t = times->at(c, r);
                // Written as a negation so NaN times are skipped too, along with unreached cells.
                if (!(t <= scene.t))
                    continue;
                const double x = times->x0 + c * times->step;
                // At scene.t 0 only cells with time 0 or less pass, and they take the early
                // colour.
                const double f = scene.t > 0 ? t / scene.t : 0;
                box(s, m.px(x - half), m.py(std::max(0.0, d - half)), m.px(x + half) + 1, m.py(d + half) + 1,
                    mix(RGB(255, 236, 150), RGB(150, 200, 240), f));
            }
        }
    }

    pen(s, 1, surface::kSolid);
    // Interfaces as grey lines across the picture, only those on screen, and none while the ground
    // is hidden.
    for (int n = 1; n <= g.interface_count() && !hidden; ++n) {
        const double y = m.py(g.interface_depth(n));
        if (y >= 0 && y <= height)
            line(s, 0, y, width, y, kGrey);
    }
    pen(s, 2, surface::kSolid);
    if (surface_y >= 0 && surface_y <= height)
        line(s, 0, surface_y, width, surface_y, kInk);

    // The fronts: every branch in its own style, later arrivals faint.
    const std::vector<ground::Front> own =
        scene.fronts || hidden ? std::vector<ground::Front>{} : waves.fronts(scene.t);
    std::vector<ground::Point> draft;
    for (const ground::Front& f : scene.fronts && !hidden ? *scene.fronts : own) {
        const Style st = branch_style(f.branch);
        for (const auto& whole : f.pieces) {
            // The likeness test always passes, so in draft mode only spacing and the two ends
            // decide which points stay.
            if (scene.draft)
                draft = thinned(
                    whole, kDraftPixels,
                    [&](const ground::Point& a, const ground::Point& b) {
                        return std::hypot(a.x - b.x, a.depth - b.depth) * scene.view.pixels_per_unit;
                    },
                    [](const ground::Point&, const ground::Point&) { return true; });
            const std::vector<ground::Point>& piece = scene.draft ? draft : whole;
            for (std::size_t k = 1; k < piece.size(); ++k) {
                const ground::Point a = piece[k - 1], b = piece[k];
                const ground::Point mid{(a.x + b.x) / 2, (a.depth + b.depth) / 2};
                // Strength is judged per segment at its midpoint, so one front can be thick where
                // it leads and faint where a faster wave has already passed.
                const bool strong = first_at(times, f.branch, mid, scene.t);
                pen(s, strong ? kStrongWidth : kFaintWidth, st.line);
                clipped(s, m.px(a.x), m.py(a.depth), m.px(b.x), m.py(b.depth), strong ? st.colour : faint(st.colour),
                        -10, -10, width + 10, height + 10);
            }
        }
    }

    // The rays to the chosen receiver, one per arrival.
    if (scene.rays && scene.chosen && !hidden) {
        const std::vector<ground::Arrival> arrivals = waves.arrivals(*scene.chosen);
        for (std::size_t k = 0; k < arrivals.size(); ++k) {
            const Style st = branch_style(arrivals[k].branch);
            pen(s, k == 0 ? 2 : 1, surface::kSolid);
            const std::vector<ground::Point> path =
                waves.ray_path(arrivals[k], std::max(1e-3, 2 / scene.view.pixels_per_unit));
            for (std::size_t i = 1; i < path.size(); ++i)
                clipped(s, m.px(path[i - 1].x), m.py(path[i - 1].depth), m.px(path[i].x), m.py(path[i].depth),
                        st.colour, -10, -10, width + 10, height + 10);
        }
    }

    // The receivers as small triangles standing on the surface.
    pen(s, 1, surface::kSolid);
    // Receivers farther than 8 pixels outside the picture are skipped; each triangle is 12 pixels
    // tall with its point on the surface.
    for (double x : scene.receivers) {
        const double px = m.px(x);
        if (px < -8 || px > width + 8)
            continue;
        // The chosen receiver is matched by place, within 1e-9.
        const bool chosen = scene.chosen && std::fabs(*scene.chosen - x) < 1e-9;
        const double size = 6;
        // Fills the chosen triangle with horizontal lines k pixels above the surface and k pixels
        // wide, the same width the outline has at that height.
        if (chosen)
            for (double k = 0; k <= 2 * size - 1; k += 1)
                line(s, px - k / 2, surface_y - k, px + k / 2, surface_y - k, kChosen);
        const Colour c = chosen ? kInk : kReceiver;
        line(s, px, surface_y, px - size, surface_y - 2 * size, c);
        line(s, px - size, surface_y - 2 * size, px + size, surface_y - 2 * size, c);
        line(s, px + size, surface_y - 2 * size, px, surface_y, c);
    }

    // The source: a star.
    const double sx = m.px(waves.source().x), sy = m.py(waves.source().depth);
    pen(s, 2, surface::kSolid);
    // Four 14-pixel lines through the source at 0, 45, 90 and 135 degrees make an eight-pointed
    // star.
    for (int k = 0; k < 4; ++k) {
        const double a = k * std::acos(-1.0) / 4;
        line(s, sx - 7 * std::cos(a), sy - 7 * std::sin(a), sx + 7 * std::cos(a), sy + 7 * std::sin(a), kSource);
    }
    pen(s, 1, surface::kSolid);

    // The caption's box is sized from the estimated text width.
    if (!scene.caption.empty()) {
        box(s, 4, 4, 12 + text_width(scene.caption), 22, surface::kBackground);
        print_at(s, 8, 6, scene.caption);
    }
    if (scene.legend && !hidden)
        draw_legend(s, legend(waves, words), words, width - 6, 4);
}

// ---- travel-time graph ------------------------------------------------------

std::vector<std::vector<FirstPoint>> first_arrivals(const ground::Waves& waves, double x_lo, double x_hi, int n)
{
    // Takes the curves from the waves and samples them as the overload below does.
    return first_arrivals(waves.curves(x_lo, x_hi), x_lo, x_hi, n);
}

// Samples n + 1 evenly spaced places from x_lo to x_hi and keeps, at each, the earliest time on
// any branch and the branch that gives it; a curve point's depth field holds its time.
std::vector<std::vector<FirstPoint>> first_arrivals(const std::vector<ground::BranchCurve>& curves, double x_lo,
                                                    double x_hi, int n)
{
    n = std::max(1, n);
    std::vector<double> best(static_cast<std::size_t>(n) + 1, kInf);
    std::vector<ground::Branch> by(best.size());
    const double dx = (x_hi - x_lo) / n;
    for (const ground::BranchCurve& curve : curves)
        for (const auto& piece : curve.pieces)
            for (std::size_t k = 1; k < piece.size(); ++k) {
                const ground::Point a = piece[k - 1], b = piece[k];
                const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
                // The samples whose x lies within the segment's x span; the 1e-9 keeps samples
                // sitting exactly on an end. Example: x_lo 0 and dx 1 with a segment from 2.5 to 4
                // take samples 3 and 4.
                const int i0 = std::max(0, static_cast<int>(std::ceil((lo - x_lo) / dx - 1e-9)));
                const int i1 = std::min(n, static_cast<int>(std::floor((hi - x_lo) / dx + 1e-9)));
                for (int i = i0; i <= i1; ++i) {
                    const double x = x_lo + i * dx;
                    // A segment with no x extent takes its first end's time; clamping keeps the
                    // interpolation within the segment.
                    const double f = hi > lo ? (x - a.x) / (b.x - a.x) : 0;
                    const double t = a.depth + std::clamp(f, 0.0, 1.0) * (b.depth - a.depth);
                    if (t < best[static_cast<std::size_t>(i)]) {
                        best[static_cast<std::size_t>(i)] = t;
                        by[static_cast<std::size_t>(i)] = curve.branch;
                    }
                }
            }
    // A new piece starts after each sample no branch reaches, so the curve is not bridged across
    // gaps.
    std::vector<std::vector<FirstPoint>> pieces(1);
    for (int i = 0; i <= n; ++i) {
        const double t = best[static_cast<std::size_t>(i)];
        if (std::isfinite(t))
            pieces.back().push_back({x_lo + i * dx, t, by[static_cast<std::size_t>(i)]});
        else if (!pieces.back().empty())
            pieces.emplace_back();
    }
    // The trailing piece is dropped when empty; if no sample is reached at all, the result is
    // empty.
    if (pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

// The first arrivals are sampled at 800 places to find the crossovers.
std::vector<ground::InterfaceSummary> interface_marks(const ground::Waves& waves, double x_lo, double x_hi)
{
    const std::vector<ground::BranchCurve> curves = waves.curves(x_lo, x_hi);
    return interface_marks(waves, x_lo, x_hi, curves, first_arrivals(curves, x_lo, x_hi, 800));
}

// The curves are worked out once and shared by the first arrivals and the marks.
Curves work_out_curves(const ground::Waves& waves, double x_lo, double x_hi, int samples)
{
    Curves c;
    c.curves = waves.curves(x_lo, x_hi);
    c.first = first_arrivals(c.curves, x_lo, x_hi, samples);
    c.marks = interface_marks(waves, x_lo, x_hi, c.curves, c.first);
    return c;
}

// For each interface: its depth, whether it has a head wave, the intercept time, and the critical
// and crossover distances, all measured on the side of the source with more room in the range
// (ties go right). Example: a source at 30 in 0 to 100 measures to the right. Values not found
// stay NaN.
std::vector<ground::InterfaceSummary> interface_marks(const ground::Waves& waves, double x_lo, double x_hi,
                                                      const std::vector<ground::BranchCurve>& curves,
                                                      const std::vector<std::vector<FirstPoint>>& first)
{
    const double xs = waves.source().x;
    const double side = x_hi - xs >= xs - x_lo ? 1 : -1;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ground::Ground& g = waves.ground();
    std::vector<ground::InterfaceSummary> out;
    auto earliest = [&](double x, const ground::Branch& b) {
        double t = kInf;
        for (const ground::Arrival& a : waves.arrivals(x, b, false))
            t = std::min(t, a.t);
        return t;
    };
    for (int n = 1; n <= g.interface_count(); ++n) {
        ground::InterfaceSummary m;
        m.interface = n;
        m.depth = g.interface_depth(n);
        m.critical_distance = m.crossover_distance = m.intercept_time = nan;
        const ground::Branch head{ground::BranchKind::Head, n};
        for (const ground::BranchCurve& c : curves) {
            if (!(c.branch == head))
                continue;
            m.head = true;
            // The head wave's line on the chosen side: its nearest point is
            // where the critical ray comes up.
            double near_x = kInf, near_t = 0, far_x = -kInf, far_t = 0;
            for (const auto& piece : c.pieces)
                for (const ground::Point& p : piece) {
                    const double d = side * (p.x - xs);
                    if (d < 0)
                        continue;
                    if (d < near_x) {
                        near_x = d;
                        near_t = p.depth;
                    }
                    if (d > far_x) {
                        far_x = d;
                        far_t = p.depth;
                    }
                }
            if (std::isfinite(near_x) && far_x > near_x) {
                // The slope through those two points, run back to the source. Example: (20, 5) and
                // (80, 8) give slowness 0.05 and intercept 5 - 1 = 4.
                const double slowness = (far_t - near_t) / (far_x - near_x);
                m.intercept_time = near_t - slowness * near_x;
                // At the edge of the graph the line may begin only there.
                if (near_x < (side > 0 ? x_hi - xs : xs - x_lo) * (1 - 1e-9))
                    m.critical_distance = near_x;
            }
        }
        // With no head curve in range, the interface is still marked as having a head wave when
        // the waves list one for it; its numbers stay NaN.
        if (!m.head) {
            for (const ground::Branch& b : waves.branches())
                m.head = m.head || b == head;
            out.push_back(m);
            continue;
        }
        // Where the head wave takes over the first arrivals, refined between
        // the samples on either side.
        for (const auto& piece : first) {
            for (std::size_t k = 1; k < piece.size(); ++k) {
                const FirstPoint& a = side > 0 ? piece[k - 1] : piece[piece.size() - k];
                const FirstPoint& b = side > 0 ? piece[k] : piece[piece.size() - 1 - k];
                if (side * (a.x - xs) < 0 || !(b.branch == head) || a.branch == head)
                    continue;
                double lo = a.x, hi = b.x;
                // Sixty halvings narrow the place between the two samples; hi keeps the side where
                // the head wave arrives no later than the other branch.
                for (int it = 0; it < 60; ++it) {
                    const double mid = (lo + hi) / 2;
                    (earliest(mid, head) <= earliest(mid, a.branch) ? hi : lo) = mid;
                }
                m.crossover_distance = std::fabs(hi - xs);
                // Only the first crossover found on that side is kept.
                break;
            }
            if (std::isfinite(m.crossover_distance))
                break;
        }
        out.push_back(m);
    }
    return out;
}

// The plot sits inside fixed margins, 58 pixels on the left for time labels and 38 at the bottom
// for distances, and is never under 10 pixels each way. The frame with its ranges is returned.
GraphFrame draw_graph(surface::Surface& s, const Graph& graph, int width, int height, const Words& words)
{
    s.Scale(0, 0, static_cast<float>(width), static_cast<float>(height));
    s.Cls();
    pen(s, 1, surface::kSolid);
    GraphFrame f;
    f.left = 58;
    f.right = std::max(f.left + 10, width - 14.0);
    f.top = 22;
    f.bottom = std::max(f.top + 10, height - 38.0);
    f.x_lo = graph.x_lo;
    // An empty or inverted distance range is widened to one unit.
    f.x_hi = graph.x_hi > graph.x_lo ? graph.x_hi : graph.x_lo + 1;
    if (!graph.waves)
        return f;
    const ground::Waves& waves = *graph.waves;
    const double xs = waves.source().x;
    // Curves are worked out here only when the graph does not bring them.
    const Curves own = graph.curves ? Curves{} : work_out_curves(waves, f.x_lo, f.x_hi);
    const Curves& worked = graph.curves ? *graph.curves : own;
    const auto& first = worked.first;

    // The time range starts at 0 and spreads over the reduced first arrivals, so it always
    // includes 0 and reaches below it when reduction makes times negative.
    double t_lo = 0, t_hi = 0;
    for (const auto& piece : first)
        for (const FirstPoint& p : piece) {
            const double t = reduced(p.t, p.x, xs, graph.reduce_speed);
            t_lo = std::min(t_lo, t);
            t_hi = std::max(t_hi, t);
        }
    const TimeAxis axis = time_axis(t_lo, t_hi);
    const double y_step = axis.step;
    f.t_lo = axis.lo;
    f.t_hi = axis.hi;
    auto px = [&](double x) { return f.left + (x - f.x_lo) / (f.x_hi - f.x_lo) * (f.right - f.left); };
    // Time grows upward from the frame's bottom.
    auto py = [&](double t) { return f.bottom - (t - f.t_lo) / (f.t_hi - f.t_lo) * (f.bottom - f.top); };
    // A segment between two unreduced times, reduced and clipped to the frame.
    auto seg = [&](double x1, double t1, double x2, double t2, Colour c) {
        clipped(s, px(x1), py(reduced(t1, x1, xs, graph.reduce_speed)), px(x2),
                py(reduced(t2, x2, xs, graph.reduce_speed)), c, f.left, f.top, f.right, f.bottom);
    };

    // Axes, ticks and their numbers.
    pen(s, 1, surface::kSolid);
    // About one distance tick per 70 pixels, at least two.
    const double x_step = nice_step(f.x_hi - f.x_lo, std::max(2, static_cast<int>((f.right - f.left) / 70)));
    // Ticks start at the first multiple of the step at or above x_lo; the tiny tolerances keep
    // ticks that land exactly on the ends.
    for (double x = std::ceil(f.x_lo / x_step - 1e-9) * x_step; x <= f.x_hi + 1e-9 * x_step; x += x_step) {
        line(s, px(x), f.bottom, px(x), f.bottom + 4, kInk);
        line(s, px(x), f.top, px(x), f.bottom, RGB(235, 235, 235));
        const std::string label = words.number(x, decimals_for(x_step));
        print_at(s, px(x) - text_width(label) / 2, f.bottom + 5, label);
    }
    // f.t_lo is already a multiple of the step, so time ticks start there.
    for (double t = f.t_lo; t <= f.t_hi + 1e-9 * y_step; t += y_step) {
        line(s, f.left - 4, py(t), f.left, py(t), kInk);
        line(s, f.left, py(t), f.right, py(t), RGB(235, 235, 235));
        const std::string label = words.number(t, decimals_for(y_step));
        print_at(s, f.left - 7 - text_width(label), py(t) - 7, label);
    }
    line(s, f.left, f.bottom, f.right, f.bottom, kInk);
    line(s, f.left, f.top, f.left, f.bottom, kInk);
    const std::string x_label = words.with_unit(words.distance, words.length_unit);
    print_at(s, (f.left + f.right) / 2 - text_width(x_label) / 2, f.bottom + 20, x_label);
    const std::string t_label =
        graph.reduce_speed ? words.with_unit(words.reduced_time + words.number(*graph.reduce_speed, 2), words.time_unit)
                           : words.with_unit(words.time, words.time_unit);
    print_at(s, f.left, 3, t_label);

    // Every branch, faint, in its style: a curve's segments in one call (with
    // many layers, a hundred curves of a few hundred segments).
    std::vector<float> segments;
    for (const ground::BranchCurve& curve : worked.curves) {
        const Style st = branch_style(curve.branch);
        pen(s, kFaintWidth, st.line);
        segments.clear();
        for (const auto& piece : curve.pieces)
            for (std::size_t k = 1; k < piece.size(); ++k) {
                const ground::Point& a = piece[k - 1];
                const ground::Point& b = piece[k];
                double x1 = px(a.x), y1 = py(reduced(a.depth, a.x, xs, graph.reduce_speed));
                double x2 = px(b.x), y2 = py(reduced(b.depth, b.x, xs, graph.reduce_speed));
                if (clip(x1, y1, x2, y2, f.left, f.top, f.right, f.bottom))
                    segments.insert(segments.end(), {static_cast<float>(x1), static_cast<float>(y1),
                                                     static_cast<float>(x2), static_cast<float>(y2)});
            }
        s.Lines(segments.data(), segments.size() / 4, faint(st.colour));
    }

    // Each interface's marks: the head wave's line back to the intercept
    // time, the critical and crossover distances.
    const auto& summaries = worked.marks;
    for (const ground::InterfaceSummary& is : summaries) {
        // Marks are drawn only for interfaces with a head wave and a finite intercept time.
        if (!is.head || !std::isfinite(is.intercept_time))
            continue;
        const ground::Branch head{ground::BranchKind::Head, is.interface};
        const Style st = branch_style(head);
        const std::string n = std::to_string(is.interface);
        double v_below = kInf;
        // The speed below is one over the slowness of the head arrival 1 unit beyond the critical
        // distance (or 1 unit from the source); the last arrival listed sets it, and a slowness of
        // 0 or less leaves it infinite.
        for (const ground::Arrival& a :
             waves.arrivals(xs + (std::isfinite(is.critical_distance) ? is.critical_distance + 1 : 1), head))
            v_below = a.p > 0 ? 1 / a.p : kInf;
        // Dashed lines on both sides from the intercept at the source to the critical distance,
        // following the head wave's line back to its intercept.
        if (std::isfinite(v_below) && std::isfinite(is.critical_distance)) {
            pen(s, 1, surface::kDashed);
            for (double side : {-1.0, 1.0}) {
                const double xc = xs + side * is.critical_distance;
                seg(xs, is.intercept_time, xc, is.intercept_time + is.critical_distance / v_below, faint(st.colour));
            }
        }
        pen(s, 1, surface::kSolid);
        // The intercept's square and label appear only when that point falls inside the frame.
        const double ty = py(reduced(is.intercept_time, xs, xs, graph.reduce_speed));
        if (px(xs) >= f.left && px(xs) <= f.right && ty >= f.top && ty <= f.bottom) {
            box(s, px(xs) - 3, ty - 3, px(xs) + 3, ty + 3, st.colour);
            print_at(s, px(xs) + 5, ty - 16, words.intercept + n);
        }
        auto mark = [&](double distance, const std::string& name, surface::LineStyle style) {
            if (!std::isfinite(distance))
                return;
            for (double side : {-1.0, 1.0}) {
                const double x = xs + side * distance;
                if (x < f.x_lo || x > f.x_hi)
                    continue;
                pen(s, 1, style);
                line(s, px(x), f.top, px(x), f.bottom, st.colour);
                pen(s, 1, surface::kSolid);
                // Labels step down 14 pixels per interface and repeat every three: interface 4
                // gives (14 * 3) % 42 = 0, the row of interface 1.
                print_at(s, px(x) + 3, f.top + 2 + 14 * (is.interface - 1) % 42, name + n);
            }
        };
        mark(is.critical_distance, words.critical, surface::kDotted);
        mark(is.crossover_distance, words.crossover, surface::kDashed);
    }

    // The first arrivals, thick, each stretch in the colour of its branch.
    std::vector<FirstPoint> draft;
    for (const auto& whole : first) {
        if (graph.draft)
            draft = thinned(
                whole, kDraftPixels,
                [&](const FirstPoint& a, const FirstPoint& b) {
                    return std::hypot(px(a.x) - px(b.x), py(reduced(a.t, a.x, xs, graph.reduce_speed)) -
                                                             py(reduced(b.t, b.x, xs, graph.reduce_speed)));
                },
                [](const FirstPoint& a, const FirstPoint& b) { return a.branch == b.branch; });
        const std::vector<FirstPoint>& piece = graph.draft ? draft : whole;
        for (std::size_t k = 1; k < piece.size(); ++k) {
            const Style st = branch_style(piece[k].branch);
            pen(s, kStrongWidth, st.line);
            seg(piece[k - 1].x, piece[k - 1].t, piece[k].x, piece[k].t, st.colour);
        }
    }

    // The cursor line appears only inside the distance range.
    if (graph.cursor && *graph.cursor >= f.x_lo && *graph.cursor <= f.x_hi) {
        pen(s, 1, surface::kSolid);
        line(s, px(*graph.cursor), f.top, px(*graph.cursor), f.bottom, kCursor);
    }
    pen(s, 1, surface::kSolid);
    if (graph.legend)
        draw_legend(s, legend(waves, words), words, f.right - 4, f.top + 4);
    return f;
}

// ---- speed-depth graph ------------------------------------------------------

ProfileFrame profile_frame(const Profile& profile, int width, int height)
{
    ProfileFrame f;
    f.left = 46;
    f.right = std::max(f.left + 10, width - 10.0);
    f.top = 8;
    f.bottom = std::max(f.top + 10, height - 36.0);
    f.d_lo = 0;
    f.d_hi = profile.depth > 0 ? profile.depth : 1;
    double v_hi = 0;
    if (profile.ground)
        for (int i = 0; i < profile.ground->layer_count(); ++i) {
            const double top = profile.ground->top(i);
            if (top > f.d_hi)
                break;
            v_hi = std::max({v_hi, profile.ground->speed_top(i),
                             profile.ground->speed_in(i, std::min(profile.ground->base(i), f.d_hi))});
        }
    const double step = nice_step(std::max(1.0, v_hi * 1.2), 5);
    f.v_lo = 0;
    f.v_hi = std::ceil(std::max(1.0, v_hi * 1.2) / step) * step;
    return f;
}

void draw_profile(surface::Surface& s, const Profile& profile, int width, int height, const Words& words)
{
    s.Scale(0, 0, static_cast<float>(width), static_cast<float>(height));
    s.Cls();
    const ProfileFrame f = profile_frame(profile, width, height);
    pen(s, 1, surface::kSolid);
    // About one speed tick per 60 pixels and one depth tick per 40, at least two each.
    const double v_step = nice_step(f.v_hi - f.v_lo, std::max(2, static_cast<int>((f.right - f.left) / 60)));
    for (double v = f.v_lo; v <= f.v_hi + 1e-9 * v_step; v += v_step) {
        line(s, f.px(v), f.bottom, f.px(v), f.bottom + 4, kInk);
        const std::string label = words.number(v, decimals_for(v_step));
        print_at(s, f.px(v) - text_width(label) / 2, f.bottom + 5, label);
    }
    const double d_step = nice_step(f.d_hi - f.d_lo, std::max(2, static_cast<int>((f.bottom - f.top) / 40)));
    for (double d = f.d_lo; d <= f.d_hi + 1e-9 * d_step; d += d_step) {
        line(s, f.left - 4, f.py(d), f.left, f.py(d), kInk);
        const std::string label = words.number(d, decimals_for(d_step));
        print_at(s, f.left - 7 - text_width(label), f.py(d) - 7, label);
    }
    line(s, f.left, f.bottom, f.right, f.bottom, kInk);
    line(s, f.left, f.top, f.left, f.bottom, kInk);
    const std::string v_label = words.with_unit(words.speed, words.speed_unit) + "   " +
                                words.with_unit(words.depth, words.length_unit) + " \xe2\x86\x93";
    print_at(s, (f.left + f.right) / 2 - text_width(v_label) / 2, f.bottom + 20, v_label);
    if (!profile.ground)
        return;
    const ground::Ground& g = *profile.ground;

    // Boundary handles count from 0 while interfaces count from 1, hence n - 1; the selected
    // boundary is solid, 3 pixels wide.
    for (int n = 1; n <= g.interface_count(); ++n) {
        const double d = g.interface_depth(n);
        if (d > f.d_hi)
            break;
        const bool selected = profile.selected == Handle{Handle::Boundary, n - 1};
        pen(s, selected ? 3 : 1, selected ? surface::kSolid : surface::kDashed);
        line(s, f.left, f.py(d), f.right, f.py(d), selected ? kSelected : kGrey);
    }
    // Each layer is drawn from its top speed to its speed at the visible base, slanting where the
    // speed changes with depth, then a horizontal step at the base to the next layer's top speed.
    for (int i = 0; i < g.layer_count(); ++i) {
        const double top = g.top(i);
        if (top > f.d_hi)
            break;
        const double base = std::min(g.base(i), f.d_hi);
        const bool selected = profile.selected == Handle{Handle::Speed, i};
        pen(s, selected ? 4 : 2, surface::kSolid);
        line(s, f.px(g.speed_top(i)), f.py(top), f.px(g.speed_in(i, base)), f.py(base),
             selected ? kSelected : kProfile);
        if (i + 1 < g.layer_count() && g.base(i) <= f.d_hi) {
            pen(s, 2, surface::kSolid);
            line(s, f.px(g.speed_in(i, base)), f.py(base), f.px(g.speed_top(i + 1)), f.py(base), kProfile);
        }
    }
    pen(s, 1, surface::kSolid);
    // The source is a small square at the left axis, at its depth or at the bottom when deeper.
    const double sy = f.py(std::min(profile.source_depth, f.d_hi));
    box(s, f.left + 1, sy - 3, f.left + 7, sy + 3, kSource);
    (void)kLightGrey;
}

// Boundaries win over speed lines: the nearest boundary within 7 pixels vertically, with ties
// going to the deeper one. Failing that, the layer at the pointer's depth (clamped to the graph)
// is picked when its speed line there is within 10 pixels horizontally.
std::optional<Handle> pick(const Profile& profile, const ProfileFrame& f, double px, double py)
{
    if (!profile.ground)
        return std::nullopt;
    const ground::Ground& g = *profile.ground;
    std::optional<Handle> best;
    double nearest = 7;
    for (int n = 1; n <= g.interface_count(); ++n) {
        const double gap = std::fabs(f.py(g.interface_depth(n)) - py);
        if (gap <= nearest) {
            nearest = gap;
            best = Handle{Handle::Boundary, n - 1};
        }
    }
    if (best)
        return best;
    const double d = std::clamp(f.depth_at(py), 0.0, f.d_hi);
    const int i = g.layer_at(d);
    if (std::fabs(f.px(g.speed_in(i, d)) - px) <= 10)
        return Handle{Handle::Speed, i};
    return std::nullopt;
}

} // namespace lab
