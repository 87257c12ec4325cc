/*
 * Draws the two graph panels onto a Surface and provides the colour-contrast helpers that check
 * the panel colours. The travel-time panel shows up to three model curves, the shaded shadow
 * zones, the launched ray's arrival with its tangent, and a cursor readout. The speed-depth panel
 * shows the smooth law, the layer staircase and the ray's turning point. Each draw function first
 * builds a Frame from its data range, applies it as the surface's scale and fills the background.
 * It then draws axes, curves, legend rows and text in data units, placing them by fractions of the
 * frame's width and height. Dashes and dots are cut here by styled_polyline instead of using the
 * surface's line styles.
 */
#include "models/Panels.h"

#include "models/Numbers.h"
#include "simulation/exact.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace models {

using surface::Colour;
using surface::Surface;

double relative_luminance(Colour c)
{
    // Each sRGB channel is linearised first: values up to 0.04045 are divided by 12.92, and larger
    // ones go through the 2.4 power curve. The channels are then weighted, so white gives 1 and
    // black gives 0.
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast_ratio(Colour a, Colour b)
{
    const double la = relative_luminance(a), lb = relative_luminance(b);
    // The order of the two colours does not matter. The ratio runs from 1 for equal colours up to
    // (1 + 0.05) / (0 + 0.05) = 21 for black against white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<ColourUse> panel_colour_uses()
{
    // Each row gives a name, the foreground colour and the background it is drawn on. The last
    // field is true only for the two text rows.
    return {
        {"exact curve", kExactCurve, kPanelBackground, false},
        {"refracted curve", kRefractedCurve, kPanelBackground, false},
        {"straight-ray curve", kStraightCurve, kPanelBackground, false},
        {"launched ray", kLaunchedRay, kPanelBackground, false},
        {"cursor", kCursor, kPanelBackground, false},
        {"axes", surface::kForeground, kPanelBackground, false},
        {"exact curve in the shadow", kExactCurve, kShadowShade, false},
        {"refracted curve in the shadow", kRefractedCurve, kShadowShade, false},
        {"straight-ray curve in the shadow", kStraightCurve, kShadowShade, false},
        {"straight-ray curve's paler part in the shadow", kStraightCurveInShadow, kShadowShade, false},
        {"straight-ray curve's paler sample in the legend", kStraightCurveInShadow, kPanelBackground, false},
        {"launched ray in the shadow", kLaunchedRay, kShadowShade, false},
        {"cursor in the shadow", kCursor, kShadowShade, false},
        {"axes in the shadow", surface::kForeground, kShadowShade, false},
        {"text", kText, kPanelBackground, true},
        {"text in the shadow", kText, kShadowShade, true},
    };
}

CurveStyle curve_style(Model model)
{
    switch (model) {
    case Model::Exact:
        return {kExactCurve, Pattern::Solid, 2};
    case Model::Refracted:
        return {kRefractedCurve, Pattern::Dashed, 2};
    case Model::Straight:
        return {kStraightCurve, Pattern::Dotted, 2};
    }
    // Reached only for a value outside the enum.
    return {kExactCurve, Pattern::Solid, 2};
}

namespace {

// The base text size; every use passes it through sz.font, which gives the larger text when asked.
constexpr float kFontSize = 9;

struct Pt {
    double x, y;
};

// The plot area inside the panel and the scale that maps data onto it.
struct Frame {
    // The plot takes 83% of the panel's width: a 13% margin on the left holds the y labels and 4%
    // is left on the right. So an x range of 0 to 83 gives a width of 100.
    double x_lo, x_hi, y_lo, y_hi; // data at the plot's edges
    double width, height;          // the whole panel in data units
    // The margins above and below the plot, and a line of text, as fractions
    // of the panel's height; the larger text is laid out by its own height.
    double top = 0.13, bottom = 0.14, line = 0.055;
    bool large = false;
    // Maps the whole panel, margins included, onto the surface. The top edge is passed before the
    // bottom, so data y grows upwards.
    void apply(Surface& s) const
    {
        s.Scale(static_cast<float>(x_lo - 0.13 * width), static_cast<float>(y_hi + top * height),
                static_cast<float>(x_hi + 0.04 * width), static_cast<float>(y_lo - bottom * height));
    }
    void fill(Surface& s, Colour c) const
    {
        // Covers the same box as apply, so the background reaches the panel's margins.
        s.LineFilledBox(static_cast<float>(x_lo - 0.13 * width), static_cast<float>(y_hi + top * height),
                        static_cast<float>(x_hi + 0.04 * width), static_cast<float>(y_lo - bottom * height), c);
    }
};

// The larger text needs two lines of it under the plot (the numbers and the
// axis's name) and two above (the other axis's name and a note); a picture
// of unknown height is taken as a short one.
Frame make_frame(double x_lo, double x_hi, double y_lo, double y_hi, const seism1::DrawSizes& sz = {},
                 int pixel_height = 0)
{
    // An empty, reversed or NaN range is widened to one unit, which keeps width and height finite
    // and positive for every later division.
    if (!(x_hi > x_lo))
        x_hi = x_lo + 1;
    if (!(y_hi > y_lo))
        y_hi = y_lo + 1;
    Frame f{x_lo, x_hi, y_lo, y_hi, 0, 0};
    if (sz.large) {
        // The larger line height is the text's pixel height plus 4, taken as a fraction of the
        // picture's height, but never less than 0.07. For example, 20 + 4 = 24 pixels out of 600
        // gives 0.04, which is raised to 0.07. That makes top max(0.13, 0.16) = 0.16 and bottom
        // max(0.14, 0.17) = 0.17.
        const int pixels = seism1::DrawSizes::text_pixels(sz.font(kFontSize)) + 4;
        f.large = true;
        f.line = std::max(0.07, pixel_height > 0 ? static_cast<double>(pixels) / pixel_height : 0.1);
        f.top = std::max(0.13, 0.02 + 2 * f.line);
        f.bottom = std::max(0.14, 0.03 + 2 * f.line);
    }
    f.width = (x_hi - x_lo) / (1 - 0.13 - 0.04);
    f.height = (y_hi - y_lo) / (1 - f.top - f.bottom);
    return f;
}

float fl(double v) { return static_cast<float>(v); }

void line(Surface& s, Pt a, Pt b, Colour c) { s.Line(fl(a.x), fl(a.y), fl(b.x), fl(b.y), c); }

// Print starts at the surface's current position, so that position is set first.
void text(Surface& s, double x, double y, const std::string& t)
{
    s.CurrentX(fl(x));
    s.CurrentY(fl(y));
    s.Print(t);
}

// A polyline in a pattern measured along its length as a fraction of the
// panel, so that dashes look the same however finely the curve is sampled
// and whatever the surface does with its own line styles.
void styled_polyline(Surface& s, const std::vector<Pt>& pts, const CurveStyle& style, const Frame& f,
                     const seism1::DrawSizes& sz)
{
    // The pattern is cut here from solid pieces, so the surface's own style is set to solid first.
    // The pen width is put back to 1 on both exits.
    s.DrawStyle(surface::kSolid);
    s.DrawWidth(sz.pen(style.width));
    if (style.pattern == Pattern::Solid) {
        for (std::size_t i = 0; i + 1 < pts.size(); ++i)
            line(s, pts[i], pts[i + 1], style.colour);
        s.DrawWidth(sz.pen(1));
        return;
    }
    // The wider pen's round ends would fill the gaps: they grow with it.
    const double on = style.pattern == Pattern::Dashed ? 0.022 : 0.004;
    const double off = (style.pattern == Pattern::Dashed ? 0.012 : 0.010) * (sz.large ? 1.6 : 1);
    // Phase carries over from one segment to the next, so the pattern runs on across the curve's
    // points instead of restarting at each sample.
    double phase = 0; // position within one on+off period
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Pt a = pts[i], b = pts[i + 1];
        // The length is measured as a fraction of the panel in each direction. This keeps a dash
        // the same size on both axes, whatever their units.
        const double len = std::hypot((b.x - a.x) / f.width, (b.y - a.y) / f.height);
        double done = 0;
        // Each step takes either the rest of the current dash or gap, or the rest of the segment,
        // whichever is shorter. For a dashed curve with a period of 0.034, a segment of length
        // 0.03 draws 0.022 and then ends 0.008 into the gap. The next segment first skips the
        // remaining 0.004 of gap. A zero-length segment draws nothing.
        while (done < len) {
            const bool drawing = phase < on;
            const double left = drawing ? on - phase : on + off - phase;
            const double take = std::min(left, len - done);
            if (drawing && take > 0) {
                const double u0 = done / len, u1 = (done + take) / len;
                line(s, {a.x + u0 * (b.x - a.x), a.y + u0 * (b.y - a.y)},
                     {a.x + u1 * (b.x - a.x), a.y + u1 * (b.y - a.y)}, style.colour);
            }
            done += take;
            phase += take;
            // The small tolerance starts a new period even when rounding leaves the phase a hair
            // short of the full period.
            if (phase >= on + off - 1e-15)
                phase = 0;
        }
    }
    s.DrawWidth(sz.pen(1));
}

// A curve cut where it enters and leaves the shadow zones: the runs of
// points in order, each with whether it lies in a shadow.
std::vector<std::pair<std::vector<Pt>, bool>> split_at_shadow(const std::vector<Pt>& pts, const LitGround& lit)
{
    std::vector<std::pair<std::vector<Pt>, bool>> runs;
    // Each piece is judged dark or lit by its midpoint. A piece with the same darkness as the last
    // run extends that run. A new run starts with the piece's first point, so neighbouring runs
    // share an end point and draw without a gap.
    auto add = [&](Pt a, Pt b) {
        const bool dark = !lit.lit(0.5 * (a.x + b.x));
        if (runs.empty() || runs.back().second != dark)
            runs.push_back({{a}, dark});
        runs.back().first.push_back(b);
    };
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        Pt a = pts[i];
        const Pt b = pts[i + 1];
        if (lit.shadow)
            for (const double edge : {std::min(lit.lo, lit.hi), std::max(lit.lo, lit.hi)})
                if (std::min(a.x, b.x) < edge && edge < std::max(a.x, b.x)) {
                    const Pt cut{edge, a.y + (edge - a.x) / (b.x - a.x) * (b.y - a.y)};
                    add(a, cut);
                    a = cut;
                }
        add(a, b);
    }
    return runs;
}

// A tick step of 1, 2 or 5 times a power of ten giving about `count` ticks.
double nice_step(double span, int count)
{
    // For example, a span of 200 with 8 ticks gives raw = 25 and base = 10. Then 10 and 20 fall
    // short, and 50 is the first multiple at least 25.
    const double raw = span / count;
    const double base = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * base >= raw)
            return m * base;
    return 10 * base;
}

int decimals_for(double step)
{
    int d = 0;
    // Counts the decimals the step needs, at most 6. For example, 0.05 needs 2 and 20 needs 0.
    while (d < 6 && std::fabs(step * std::pow(10.0, d) - std::round(step * std::pow(10.0, d))) > 1e-9)
        ++d;
    return d;
}

// A number with its decimals as the labels' language writes it.
std::string number(double value, int decimals, const std::string& point)
{
    std::string out = fixed(value, decimals);
    // Swaps the point for the language's separator. With "," as the separator, fixed's "3.14"
    // becomes "3,14".
    if (point != ".")
        if (const auto at = out.find('.'); at != std::string::npos)
            out.replace(at, 1, point);
    return out;
}

// The 1e-9 tolerance keeps a value that is a step multiple up to rounding on that multiple. A
// quotient of 3.0000000001 gives 3 steps, not 4. nice_floor does the same from below.
double nice_ceil(double v, double step) { return std::ceil(v / step - 1e-9) * step; }
double nice_floor(double v, double step) { return std::floor(v / step + 1e-9) * step; }

// Axes along the bottom and the left of the plot, ticks outwards, labels.
// `shown_y` turns a data y into the number printed (depth is shown positive).
void axes(Surface& s, const Frame& f, double x_step, double y_step, const std::string& x_label,
          const std::string& y_label, double (*shown_y)(double), const std::string& point, const seism1::DrawSizes& sz)
{
    s.DrawStyle(surface::kSolid);
    s.DrawWidth(sz.pen(1));
    s.FontSize(sz.font(kFontSize));
    const Colour ink = surface::kForeground;
    line(s, {f.x_lo, f.y_lo}, {f.x_hi, f.y_lo}, ink);
    line(s, {f.x_lo, f.y_lo}, {f.x_lo, f.y_hi}, ink);
    // The x ticks are vertical, so their length is a fraction of the height, and the y ticks'
    // length is a fraction of the width.
    const double tick_x = 0.012 * f.height, tick_y = 0.008 * f.width;
    const int xd = decimals_for(x_step), yd = decimals_for(y_step);
    // Ticks start at the first step multiple inside the plot. The loop's tolerance keeps a tick
    // that falls on the far edge.
    for (double x = nice_ceil(f.x_lo, x_step); x <= f.x_hi + 1e-9 * x_step; x += x_step) {
        line(s, {x, f.y_lo}, {x, f.y_lo - tick_x}, ink);
        text(s, x - 0.015 * f.width, f.y_lo - 0.02 * f.height, number(x, xd, point));
    }
    for (double y = nice_ceil(f.y_lo, y_step); y <= f.y_hi + 1e-9 * y_step; y += y_step) {
        line(s, {f.x_lo, y}, {f.x_lo - tick_y, y}, ink);
        // The printed number is shown_y of the data y, so a depth panel whose data y is negative
        // prints positive depths.
        text(s, f.x_lo - 0.11 * f.width, y + 0.02 * f.height, number(shown_y(y), yd, point));
    }
    text(s, f.x_lo + 0.3 * (f.x_hi - f.x_lo), f.y_lo - (0.02 + f.line) * f.height, x_label);
    text(s, f.x_lo - 0.12 * f.width, f.y_hi + (f.large ? 0.01 + 2 * f.line : 0.11) * f.height, y_label);
}

double as_is(double y) { return y; }
double negated(double y) { return -y; }

// A row of the key: a sample of the line, when given, and a name.
void legend_entry(Surface& s, const Frame& f, int row, const CurveStyle* style, const std::string& name,
                  const seism1::DrawSizes& sz)
{
    // Row r sits f.line * r below the first one, near the plot's top right. Its sample line is 6%
    // of the panel wide, and its text starts just beyond the sample.
    const double y = f.y_hi - (0.02 + f.line * row) * f.height;
    const double x = f.x_hi - 0.30 * f.width;
    if (style)
        styled_polyline(s, {{x, y}, {x + 0.06 * f.width, y}}, *style, f, sz);
    text(s, x + 0.075 * f.width, y + (f.large ? 0.4 * f.line : 0.02) * f.height, name);
}

// The lines of a text that a line break ("\n") divides.
std::vector<std::string> text_lines(const std::string& text)
{
    // The text starts with one empty line, so an empty text gives one empty line and a trailing
    // "\n" gives an empty last line.
    std::vector<std::string> out{std::string()};
    for (const char c : text)
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

double shown_time(const TravelTimePanel& p, double x, double t)
{
    // With a reduction speed set, time is shown reduced by that speed; otherwise it is the travel
    // time itself.
    return p.reduce_speed ? reduced_time(p.medium, x, t, *p.reduce_speed) : t;
}

} // namespace

std::vector<std::string> cursor_readout(const TravelTimePanel& panel, double x, const PanelLabels& labels)
{
    std::vector<std::string> out;
    // A model is skipped when it has no curve, is switched off, or has no points.
    for (int m = 0; m < kModels; ++m) {
        const TravelTimeCurve* c = panel.curves[static_cast<std::size_t>(m)];
        if (!c || !panel.shown[static_cast<std::size_t>(m)] || c->points.empty())
            continue;
        std::string line = labels.model_names[static_cast<std::size_t>(m)] + ": ";
        double t = 0, slope = 0;
        bool valid = false;
        // The exact model is read from the medium at x, not from its sampled curve. The other
        // models are read from their curves.
        if (c->model == Model::Exact) {
            const ExactArrival a = exact_arrival(panel.medium, x);
            valid = a.reached;
            t = a.t;
            slope = exact_slope(panel.medium, x);
        } else {
            const CurveReading r = read_curve(*c, x);
            valid = r.valid;
            t = r.t;
            slope = r.slope;
        }
        if (!valid) {
            out.push_back(line + labels.cursor_x + number(x, 2, labels.decimal_point) + ", " + labels.cursor_none);
            continue;
        }
        if (panel.reduce_speed) {
            t = shown_time(panel, x, t);
            // Reducing subtracts |x - x0| / v from the time, so the slope loses 1/v to the right
            // of the source and gains 1/v to its left. For example, a slope of 0.2 with v = 10
            // becomes 0.1.
            slope -= (x < panel.medium.x0 ? -1 : 1) / *panel.reduce_speed;
        }
        out.push_back(line + labels.cursor_x + number(x, 2, labels.decimal_point) + ", " +
                      (panel.reduce_speed ? labels.cursor_reduced : labels.cursor_t) +
                      number(t, 3, labels.decimal_point) + ", " + labels.cursor_slope +
                      number(slope, 4, labels.decimal_point));
    }
    return out;
}

void draw_travel_time_panel(Surface& s, const TravelTimePanel& p, const PanelLabels& labels)
{
    const seism1::DrawSizes& sz = p.sizes;
    // The time range: every point shown, and the launched ray's arrival.
    double t_lo = std::numeric_limits<double>::infinity(), t_hi = -t_lo;
    std::array<std::vector<Pt>, kModels> polylines;
    for (int m = 0; m < kModels; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        const TravelTimeCurve* c = p.curves[mi];
        if (!c || !p.shown[mi])
            continue;
        for (const CurvePoint& q : c->points) {
            if (q.x < p.range.x_lo || q.x > p.range.x_hi)
                continue;
            const double t = shown_time(p, q.x, q.t);
            polylines[mi].push_back({q.x, t});
            t_lo = std::min(t_lo, t);
            t_hi = std::max(t_hi, t);
        }
    }
    bool has_arrival = false;
    ExactArrival arrival;
    double ray_x = 0;
    bool ray_never = false;
    std::optional<double> ray_off;
    // There are three outcomes: an arrival inside the range, a ray that never reaches the ground,
    // or one that lands outside the range. A ray that lands inside the range but that
    // exact_arrival does not reach sets none of these, so no ray note is printed.
    if (p.launched_degrees) {
        const seism1::ExactRay e = seism1::exact_ray(*p.launched_degrees, p.medium.k, p.medium.x0, p.medium.y0);
        if (e.reaches_ground && e.ground_x >= p.range.x_lo && e.ground_x <= p.range.x_hi) {
            ray_x = e.ground_x;
            arrival = exact_arrival(p.medium, ray_x);
            has_arrival = arrival.reached;
            if (has_arrival) {
                const double t = shown_time(p, ray_x, arrival.t);
                t_lo = std::min(t_lo, t);
                t_hi = std::max(t_hi, t);
            }
        }
        ray_never = !e.reaches_ground;
        if (e.reaches_ground && !(e.ground_x >= p.range.x_lo && e.ground_x <= p.range.x_hi))
            ray_off = e.ground_x;
    }
    // With nothing to show, the time axis runs from 0 to 1.
    if (!std::isfinite(t_lo)) {
        t_lo = 0;
        t_hi = 1;
    }
    // An unreduced time axis always starts at or below 0. A reduced one keeps its own lower bound,
    // which may be negative.
    if (!p.reduce_speed)
        t_lo = std::min(t_lo, 0.0);
    const double y_step = nice_step(t_hi - t_lo, 6);
    const double x_step = nice_step(p.range.x_hi - p.range.x_lo, 8);
    // The frame's time range is rounded outwards to whole steps, so the first and last ticks fall
    // on its edges.
    const Frame f =
        make_frame(p.range.x_lo, p.range.x_hi, nice_floor(t_lo, y_step), nice_ceil(t_hi, y_step), sz, p.pixel_height);
    f.apply(s);
    f.fill(s, kPanelBackground);
    s.FontSize(sz.font(kFontSize));

    // Shadow zones first, under everything else.
    const LitGround lit = lit_ground(p.medium);
    if (lit.shadow) {
        // Each shaded part is clipped to the plot and skipped if nothing is left. It is drawn
        // before the axes and curves, so they lie on top of it.
        auto shade = [&](double a, double b) {
            a = std::max(a, f.x_lo);
            b = std::min(b, f.x_hi);
            if (!(b > a))
                return;
            s.LineFilledBox(fl(a), fl(f.y_hi), fl(b), fl(f.y_lo), kShadowShade);
            text(s, a + 0.01 * f.width, f.y_lo + (f.large ? 0.01 + f.line : 0.06) * f.height, labels.shadow);
        };
        shade(f.x_lo, lit.lo);
        shade(lit.hi, f.x_hi);
    }

    // Which v: the speed chosen for the reduction, named as the ground's own
    // when it is that.
    const std::string time_label =
        p.reduce_speed
            ? labels.reduced_time + number(*p.reduce_speed, 2, labels.decimal_point) +
                  (*p.reduce_speed == p.medium.speed(0) ? labels.reduce_ground_speed : labels.reduce_chosen_speed)
            : labels.time;
    axes(s, f, x_step, y_step, labels.distance, time_label, as_is, labels.decimal_point, sz);

    int row = 0;
    for (int m = 0; m < kModels; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        // A model with fewer than two points inside the range gets neither a line nor a legend
        // row. The rows count up only for the models drawn.
        if (polylines[mi].size() < 2)
            continue;
        const CurveStyle style = curve_style(p.curves[mi]->model);
        if (p.curves[mi]->model != Model::Straight) {
            styled_polyline(s, polylines[mi], style, f, sz);
            if (p.legend)
                legend_entry(s, f, row++, &style, labels.model_names[mi], sz);
            continue;
        }
        // The run's straight rays reach ground that no true ray comes up
        // to: its arrivals there are the model's alone, drawn paler.
        CurveStyle pale = style;
        pale.colour = kStraightCurveInShadow;
        bool in_shadow = false;
        // Runs the split gives as dark are drawn with the paler colour.
        for (const auto& [points, dark] : split_at_shadow(polylines[mi], lit)) {
            styled_polyline(s, points, dark ? pale : style, f, sz);
            in_shadow = in_shadow || dark;
        }
        if (p.legend) {
            legend_entry(s, f, row++, &style, labels.model_names[mi], sz);
            if (in_shadow) {
                const std::vector<std::string> why = text_lines(labels.straight_in_shadow);
                // The explanation may span several lines. Only its first row carries the pale
                // sample; the rest are text only.
                for (std::size_t i = 0; i < why.size(); ++i)
                    legend_entry(s, f, row++, i == 0 ? &pale : nullptr, why[i], sz);
            }
        }
    }

    // The launched ray's arrival, and its tangent: a line of slope p.
    if (has_arrival) {
        const double t = shown_time(p, ray_x, arrival.t);
        double slope = arrival.p;
        if (p.reduce_speed)
            slope -= (ray_x < p.medium.x0 ? -1 : 1) / *p.reduce_speed;
        // The tangent runs 12% of the x range to each side of the arrival, with the slope adjusted
        // for the reduction in the same way as the readout.
        const double half = 0.12 * (f.x_hi - f.x_lo);
        s.DrawWidth(sz.pen(1));
        s.DrawStyle(surface::kDashed);
        line(s, {ray_x - half, t - slope * half}, {ray_x + half, t + slope * half}, kLaunchedRay);
        s.DrawStyle(surface::kSolid);
        const double bx = 0.006 * f.width, by = 0.01 * f.height;
        // The marker box has half-sizes of 0.006 of the width and 0.01 of the height.
        s.LineFilledBox(fl(ray_x - bx), fl(t + by), fl(ray_x + bx), fl(t - by), kLaunchedRay);
        // Under the axis's name, over the plot.
        const double above = f.large ? 0.01 + f.line : 0.06;
        text(s, f.x_lo + 0.01 * f.width, f.y_hi + above * f.height,
             labels.ray_p + number(arrival.p, 5, labels.decimal_point));
    } else if (ray_never) {
        text(s, f.x_lo + 0.01 * f.width, f.y_hi + (f.large ? 0.01 + f.line : 0.06) * f.height,
             labels.ray_never_arrives);
    } else if (ray_off) {
        text(s, f.x_lo + 0.01 * f.width, f.y_hi + (f.large ? 0.01 + f.line : 0.06) * f.height,
             labels.ray_off_graph + number(*ray_off, 2, labels.decimal_point));
    }

    // The cursor and what it reads.
    if (p.cursor_x && *p.cursor_x >= f.x_lo && *p.cursor_x <= f.x_hi) {
        const double x = *p.cursor_x;
        s.DrawWidth(sz.pen(1));
        s.DrawStyle(surface::kSolid);
        line(s, {x, f.y_lo}, {x, f.y_hi}, kCursor);
        const std::vector<std::string> lines = cursor_readout(p, x, labels);
        // The frame spans 1.27 panel heights: 16 pixels of it is one line of text.
        const double step = f.large ? f.line : (p.pixel_height > 0 ? std::max(0.05, 16 * 1.27 / p.pixel_height) : 0.05);
        for (std::size_t i = 0; i < lines.size(); ++i)
            text(s, f.x_lo + 0.01 * f.width, f.y_hi - (0.01 + step * static_cast<double>(i)) * f.height, lines[i]);
    }
    // Leaves the surface solid with a 1-wide pen for whatever is drawn next.
    s.DrawStyle(surface::kSolid);
    s.DrawWidth(sz.pen(1));
}

void draw_speed_depth_panel(Surface& s, const Medium& m, const SpeedProfile& profile, const PanelLabels& labels,
                            const seism1::DrawSizes& sz, int pixel_height)
{
    const double depth = profile.max_depth;
    // The speed range covers the law at the surface and at the greatest depth, plus every layer's
    // speed.
    double v_lo = std::min(m.speed(0), m.speed(-depth));
    double v_hi = std::max(m.speed(0), m.speed(-depth));
    for (const Layers::Step& st : profile.steps) {
        v_lo = std::min(v_lo, st.speed);
        v_hi = std::max(v_hi, st.speed);
    }
    const ProfileRay& ray = profile.ray;
    // The turning speed widens the axis only when it is finite and at most twice the highest
    // speed, so a nearly flat ray does not squeeze the rest of the graph.
    const bool show_speed = std::isfinite(ray.turning_speed) && ray.turning_speed <= 2 * v_hi;
    if (show_speed) {
        v_lo = std::min(v_lo, ray.turning_speed);
        v_hi = std::max(v_hi, ray.turning_speed);
    }
    // The speed axis never starts below 0.
    v_lo = std::max(0.0, v_lo);
    const double x_step = nice_step(v_hi - v_lo, 6);
    const double y_step = nice_step(depth, 6);
    // Depth grows downwards: the data y is minus the depth.
    const Frame f =
        make_frame(nice_floor(v_lo, x_step), nice_ceil(v_hi, x_step), -nice_ceil(depth, y_step), 0, sz, pixel_height);
    f.apply(s);
    f.fill(s, kPanelBackground);
    axes(s, f, x_step, y_step, labels.speed, labels.depth, negated, labels.decimal_point, sz);

    // The smooth law: a straight line from the ground down.
    const CurveStyle smooth = curve_style(Model::Exact);
    styled_polyline(s, {{m.speed(0), 0}, {m.speed(-depth), -depth}}, smooth, f, sz);
    legend_entry(s, f, 0, &smooth, labels.smooth_law, sz);

    // The staircase of the layers.
    std::vector<Pt> stairs;
    stairs.reserve(profile.steps.size() * 2);
    for (const Layers::Step& st : profile.steps) {
        stairs.push_back({st.speed, -st.top_depth});
        stairs.push_back({st.speed, -st.bottom_depth});
    }
    const CurveStyle layered = curve_style(Model::Refracted);
    styled_polyline(s, stairs, layered, f, sz);
    // The thickness is printed in its shortest form with the language's decimal separator.
    std::string thickness = shortest(profile.thickness);
    if (const auto at = thickness.find('.'); at != std::string::npos)
        thickness.replace(at, 1, labels.decimal_point);
    legend_entry(s, f, 1, &layered, labels.layers + thickness, sz);

    // The launched ray: the speed 1/p, and the depth where the law reaches it.
    s.DrawWidth(sz.pen(1));
    // The turning speed's line is drawn only when it falls within the axis after rounding.
    if (show_speed && ray.turning_speed <= f.x_hi) {
        s.DrawStyle(surface::kDotted);
        line(s, {ray.turning_speed, f.y_lo}, {ray.turning_speed, f.y_hi}, kLaunchedRay);
        s.DrawStyle(surface::kSolid);
        text(s, ray.turning_speed + 0.01 * f.width, f.y_lo + (f.large ? 0.01 + f.line : 0.06) * f.height,
             labels.turning_speed + number(ray.turning_speed, 2, labels.decimal_point));
    }
    // Only these three levels carry a depth to show. Any other level gets the no_turning note, and
    // only when that label is not empty.
    const bool level_shown =
        ray.level == LevelPoint::Deepest || ray.level == LevelPoint::Highest || ray.level == LevelPoint::NotOnPath;
    if (level_shown) {
        const std::string depth = number(ray.turning_depth, 2, labels.decimal_point);
        const std::string label = ray.level == LevelPoint::Deepest   ? labels.deepest_point + depth
                                  : ray.level == LevelPoint::Highest ? labels.highest_point + depth
                                                                     : labels.level_depth + depth;
        // On a line of its own: the graph is narrow.
        const std::string note = ray.level == LevelPoint::NotOnPath ? labels.not_on_path : std::string();
        const double y = -ray.turning_depth;
        // A depth inside the plot gets a dashed line across the graph, a marker and its label. A
        // deeper one is only named near the foot of the graph.
        if (y >= f.y_lo) {
            s.DrawStyle(surface::kDashed);
            line(s, {f.x_lo, y}, {f.x_hi, y}, kLaunchedRay);
            s.DrawStyle(surface::kSolid);
            const double bx = 0.006 * f.width, by = 0.01 * f.height;
            s.LineFilledBox(fl(ray.turning_speed - bx), fl(y + by), fl(ray.turning_speed + bx), fl(y - by),
                            kLaunchedRay);
            text(s, f.x_lo + 0.01 * f.width, y - 0.015 * f.height, label);
            if (!note.empty())
                text(s, f.x_lo + 0.01 * f.width, y - (f.large ? 0.015 + f.line : 0.075) * f.height, note);
        } else {
            // Deeper than the graph goes: named at its foot.
            text(s, f.x_lo + 0.01 * f.width, f.y_lo + (f.large ? 0.01 + 2 * f.line : 0.17) * f.height, label);
            if (!note.empty())
                text(s, f.x_lo + 0.01 * f.width, f.y_lo + (f.large ? 0.01 + f.line : 0.11) * f.height, note);
        }
    } else if (!labels.no_turning.empty()) {
        text(s, f.x_lo + 0.01 * f.width, f.y_lo + (f.large ? 0.01 + f.line : 0.06) * f.height, labels.no_turning);
    }
    // Leaves the surface solid with a 1-wide pen for whatever is drawn next.
    s.DrawStyle(surface::kSolid);
    s.DrawWidth(sz.pen(1));
}

} // namespace models
