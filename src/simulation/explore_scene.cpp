#include "simulation/explore_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace seism1 {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

inline float f(double v) { return static_cast<float>(v); }

void extend(Box& b, double x, double y)
{
    b.left = std::min(b.left, x);
    b.right = std::max(b.right, x);
    b.bottom = std::min(b.bottom, y);
    b.top = std::max(b.top, y);
}

bool inside(const Box& b, double x, double y) { return x >= b.left && x <= b.right && y >= b.bottom && y <= b.top; }

// Each arc of the circle inside the box as a chain of chords a few pixels
// long. Dashed by arc length, so that the pattern runs on across chords.
void draw_circle_in_box(surface::Surface& s, const Circle& c, const Box& box, double pixels_per_unit,
                        surface::Colour colour, bool dashed, double kDash = 10, double kPeriod = 16)
{
    // kDash pixels drawn in every kPeriod.
    if (!(c.radius > 0) || !std::isfinite(c.radius) || !std::isfinite(c.cy))
        return;
    for (const auto& [from, to] : arcs_inside(c, box)) {
        const double pixels = c.radius * (to - from) * pixels_per_unit;
        const int n = std::clamp(static_cast<int>(std::ceil(pixels / 3)), 2, 4000);
        const double chord = pixels / n;
        double px = c.cx + c.radius * std::cos(from), py = c.cy + c.radius * std::sin(from);
        for (int j = 1; j <= n; ++j) {
            const double phi = from + (to - from) * j / n;
            const double qx = c.cx + c.radius * std::cos(phi), qy = c.cy + c.radius * std::sin(phi);
            if (!dashed || std::fmod((j - 0.5) * chord, kPeriod) < kDash)
                s.Line(f(px), f(py), f(qx), f(qy), colour);
            px = qx;
            py = qy;
        }
    }
}

void draw_path(surface::Surface& s, const std::vector<RayPoint>& path, surface::Colour colour)
{
    for (std::size_t j = 1; j < path.size(); ++j)
        s.Line(f(path[j - 1].x), f(path[j - 1].y), f(path[j].x), f(path[j].y), colour);
}

// The part of the chord from (ax, ay) to (bx, by) inside the box, as
// fractions [u0, u1] of the chord; false when none is.
bool clip(const Box& box, double ax, double ay, double bx, double by, double& u0, double& u1)
{
    u0 = 0;
    u1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - box.left, box.right - ax, ay - box.bottom, box.top - ay};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0)
            u0 = std::max(u0, r);
        else
            u1 = std::min(u1, r);
    }
    return u0 < u1;
}

// A path dashed like the exact front: the pattern runs by length along the
// whole path, across chords, and only the part in the box is drawn, so that
// a deep zoom costs no more than the screen holds.
void draw_dashed_path(surface::Surface& s, const std::vector<RayPoint>& path, surface::Colour colour,
                      double pixels_per_unit, const Box& box, double kDash = 6, double kPeriod = 10)
{
    // kDash pixels drawn in every kPeriod.
    double along = 0; // pixels from the start of the path
    for (std::size_t j = 1; j < path.size(); ++j) {
        const double ax = path[j - 1].x, ay = path[j - 1].y, bx = path[j].x, by = path[j].y;
        const double length = std::hypot(bx - ax, by - ay) * pixels_per_unit;
        double u0 = 0, u1 = 0;
        if (length > 0 && std::isfinite(length) && clip(box, ax, ay, bx, by, u0, u1)) {
            double at = u0 * length;
            const double stop = u1 * length;
            while (at < stop) {
                const double in = std::fmod(along + at, kPeriod);
                const bool on = in < kDash;
                const double piece = std::min((on ? kDash : kPeriod) - in, stop - at);
                if (on) {
                    const double v0 = at / length, v1 = (at + piece) / length;
                    s.Line(f(ax + (bx - ax) * v0), f(ay + (by - ay) * v0), f(ax + (bx - ax) * v1),
                           f(ay + (by - ay) * v1), colour);
                }
                at += std::max(piece, 1e-9);
            }
        }
        along += length;
    }
}

// The layered run's last front drawn at time t, or -1 before the first.
int whole_step(double t) { return std::clamp(static_cast<int>(std::floor(t)), 0, kSteps - 1); }
} // namespace

std::vector<std::pair<double, double>> arcs_inside(const Circle& c, const Box& box)
{
    std::vector<double> cuts{0.0, kTwoPi};
    auto add = [&](double phi) {
        phi = std::fmod(phi, kTwoPi);
        if (phi < 0)
            phi += kTwoPi;
        cuts.push_back(phi);
    };
    for (double x : {box.left, box.right}) {
        const double q = (x - c.cx) / c.radius;
        if (std::fabs(q) <= 1) {
            add(std::acos(q));
            add(-std::acos(q));
        }
    }
    for (double y : {box.bottom, box.top}) {
        const double q = (y - c.cy) / c.radius;
        if (std::fabs(q) <= 1) {
            add(std::asin(q));
            add(std::numbers::pi - std::asin(q));
        }
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<double, double>> arcs;
    for (std::size_t j = 1; j < cuts.size(); ++j) {
        const double a = cuts[j - 1], b = cuts[j];
        if (!(b > a))
            continue;
        const double mid = (a + b) / 2;
        if (!inside(box, c.cx + c.radius * std::cos(mid), c.cy + c.radius * std::sin(mid)))
            continue;
        if (!arcs.empty() && arcs.back().second == a)
            arcs.back().second = b;
        else
            arcs.emplace_back(a, b);
    }
    // An arc through angle 0 comes out in two pieces: join them.
    if (arcs.size() > 1 && arcs.front().first == 0 && arcs.back().second == kTwoPi) {
        arcs.front().first = arcs.back().first - kTwoPi;
        arcs.pop_back();
    }
    return arcs;
}

ExploreModel::ExploreModel() : ray_(0, 0.25, kSourceX, kSourceY) { set(25, 0); }

void ExploreModel::set(int coefficient_scroll, double degrees)
{
    coefficient_scroll_ = coefficient_scroll;
    sim_.speed_coef = Simulation::coefficient_from_scroll(coefficient_scroll);
    sim_.run_simulation();
    count_plotted();
    fan_.clear();
    fan_.reserve(kFanRays);
    for (int i = 0; i < kFanRays; ++i)
        fan_.emplace_back(-5.0 * i, sim_.speed_coef, sim_.x0, sim_.y0);
    set_angle(degrees);
}

void ExploreModel::set_angle(double degrees)
{
    degrees_ = degrees;
    ray_ = TimedRay(degrees, sim_.speed_coef, sim_.x0, sim_.y0);
}

void ExploreModel::count_plotted()
{
    // The run's cut-off box at its scale, formed as the run forms it.
    const int s = host_.scale;
    const float left = static_cast<float>(s * -100) / 20.0f, right = static_cast<float>(s * 100) / 20.0f;
    const float top = static_cast<float>(s * 50) / 20.0f, bottom = static_cast<float>(s * -150) / 20.0f;
    cut_ = {8.0f * left, 8.0f * bottom, 8.0f * right, 8.0f * top};
    plotted_.fill(0);
    for (int t = 1; t < kSteps; ++t) {
        int n = 0;
        while (n < kRays) {
            const double x = sim_.front_x[n][t], y = sim_.front_y[n][t];
            if (y > cut_.top || y < cut_.bottom || x > cut_.right || x < cut_.left)
                break;
            ++n;
        }
        plotted_[t] = n;
    }
}

std::vector<RayPoint> ExploreModel::layered_front(double t) const
{
    std::vector<RayPoint> front;
    t = std::clamp(t, 0.0, kEnd);
    if (!(t > 0))
        return front;
    const int step = whole_step(t);
    const double into = t - step; // how far into the next step, 0 to 1
    if (into == 0 || step + 1 >= kSteps) {
        front.reserve(static_cast<std::size_t>(plotted_[step]));
        for (int i = 0; i < plotted_[step]; ++i)
            front.push_back({sim_.front_x[i][step], sim_.front_y[i][step]});
        return front;
    }
    // Within a step the run moves each point along its ray at a speed that
    // changes only from one step to the next: in proportion to time. Every
    // point starts at the source, and a point that leaves the run's box at
    // the next step is not drawn on its way out.
    const int n = step == 0 ? plotted_[1] : std::min(plotted_[step], plotted_[step + 1]);
    front.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double ax = sim_.front_x[i][step], ay = sim_.front_y[i][step];
        const double bx = sim_.front_x[i][step + 1], by = sim_.front_y[i][step + 1];
        front.push_back({ax + into * (bx - ax), ay + into * (by - ay)});
    }
    return front;
}

ExploreView ExploreModel::fit(double t, const ExploreShown& shown, int width, int height) const
{
    // Never closer than the first view of the simulation window.
    Box b{-100, -150, 100, 50};
    extend(b, sim_.x0, sim_.y0);
    const int last = whole_step(t);
    if (shown.layered || shown.fan) {
        for (int step = 1; step <= last; ++step)
            for (int i = 0; i < plotted_[step]; ++i)
                extend(b, sim_.front_x[i][step], sim_.front_y[i][step]);
        for (const RayPoint& q : layered_front(t))
            extend(b, q.x, q.y);
    }
    if (shown.ray)
        for (const RayPoint& q : ray_.path(t, 1.0, 512))
            extend(b, q.x, q.y);
    if (shown.fan)
        for (const TimedRay& r : fan_) {
            const RayTip tip = r.at(t);
            extend(b, tip.x, tip.y);
        }
    if (shown.exact && t > 0) {
        const Circle c = exact_front(t, sim_.speed_coef, sim_.x0, sim_.y0);
        if (std::isfinite(c.radius) && std::isfinite(c.cy)) {
            extend(b, c.cx - c.radius, std::max(c.cy - c.radius, cut_.bottom));
            extend(b, c.cx + c.radius, std::min(0.0, c.cy + c.radius));
        }
    }
    // Never wider than the region the run computes.
    b.left = std::max(b.left, cut_.left);
    b.right = std::min(b.right, cut_.right);
    b.bottom = std::max(b.bottom, cut_.bottom);
    b.top = std::min(b.top, cut_.top);
    ExploreView v;
    v.centre_x = (b.left + b.right) / 2;
    v.centre_y = (b.bottom + b.top) / 2;
    const double margin = 0.94;
    v.pixels_per_unit =
        margin * std::min(std::max(1, width) / (b.right - b.left), std::max(1, height) / (b.top - b.bottom));
    return v;
}

namespace {

// One row of the legend: a sample of a line, or a dot, and its name.
struct LegendRow {
    std::string name;
    surface::Colour colour;
    int width = 1;
    enum Sample { Solid, Dashed, Dotted, Dot } sample = Solid;
    int dot = 0; // pixels across a dot at the sample's end (0: none)
    surface::Colour fill{};
    int fill_dot = 0; // a dot over it, as the probe and the ray's tip have
};

std::vector<LegendRow> legend_rows(const SceneExtras& extras, const ExploreShown& shown, double t, int faint)
{
    const SceneExtras::LegendNames& n = *extras.legend;
    std::vector<LegendRow> rows;
    rows.push_back({n.source, kExploreSource, 1, LegendRow::Dot, 6});
    if (shown.layered && faint >= 1)
        rows.push_back({n.old_fronts, kExploreOldFront, 1});
    if ((shown.layered || shown.fan) && t > 0)
        rows.push_back({n.latest_front, kExploreFront, 2, LegendRow::Solid, 0, kExploreFrontDot, shown.fan ? 5 : 4});
    if (shown.fan && t > 0) {
        rows.push_back({n.run_rays, kExploreOldFront, 1});
        rows.push_back({n.exact_rays, kExploreFanExact, 1, LegendRow::Dashed, 0, kExactColour, 5});
    }
    if (shown.exact && t > 0)
        rows.push_back({n.exact_front, kExactColour, 2, LegendRow::Dashed});
    if (shown.refracted && t > 0 && !extras.refracted.empty())
        rows.push_back({n.refracted_front, kExploreRefracted, 2, LegendRow::Dotted, 4});
    if (shown.ray) {
        rows.push_back({n.ray, kExploreRay, 3, LegendRow::Solid, 11, kExploreTip, 7});
        if (extras.probe_time)
            rows.push_back({n.whole_path, kExploreProbePath, 2});
        if (extras.turning)
            rows.push_back({n.level_depth, kExploreTurning, 1, LegendRow::Dashed, 7});
        if (extras.probe_time)
            rows.push_back({n.probe, kExploreProbe, 2, LegendRow::Solid, 11, kExploreProbeFill, 7});
    }
    return rows;
}

std::size_t code_points(const std::string& text)
{
    std::size_t n = 0;
    for (const unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

constexpr double kLegendRow = 17;    // pixels
constexpr double kLegendSample = 30; // pixels

void draw_legend(surface::Surface& s, const std::vector<LegendRow>& rows,
                 const std::function<double(const std::string&, int)>& width_of, double left, double top, double unit,
                 int width, int height, const DrawSizes& sz)
{
    const float points = sz.font(kLegendFontPoints);
    const int pixels = DrawSizes::text_pixels(points);
    double widest = 0;
    for (const LegendRow& r : rows)
        // Without the surface's own measure, wide enough for the widest letters.
        widest = std::max(widest, width_of ? width_of(r.name, pixels)
                                           : 0.75 * pixels * static_cast<double>(code_points(r.name)));
    const PixelBox b = scene_legend_box(width, height, static_cast<int>(rows.size()), widest, sz);
    auto X = [&](double px) { return f(left + px * unit); };
    auto Y = [&](double py) { return f(top - py * unit); };
    const double row = sz.length(kLegendRow), sample = sz.length(kLegendSample);
    // A white box edged in grey: every sample keeps its contrast on it.
    s.DrawStyle(surface::kSolid);
    s.DrawWidth(sz.pen(1));
    s.LineFilledBox(X(b.left), Y(b.top), X(b.right), Y(b.bottom), surface::RGB(255, 255, 255));
    s.Line(X(b.left), Y(b.top), X(b.right), Y(b.top), kExploreShadowEdge);
    s.Line(X(b.left), Y(b.bottom), X(b.right), Y(b.bottom), kExploreShadowEdge);
    s.Line(X(b.left), Y(b.top), X(b.left), Y(b.bottom), kExploreShadowEdge);
    s.Line(X(b.right), Y(b.top), X(b.right), Y(b.bottom), kExploreShadowEdge);
    s.FontSize(points);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LegendRow& r = rows[i];
        const double y = b.top + row * (static_cast<double>(i) + 0.5) + 3;
        const double x1 = b.left + 8, x2 = x1 + sample;
        if (r.sample != LegendRow::Dot) {
            s.DrawWidth(sz.pen(r.width));
            // A wider pen's round ends fill its gaps: they grow with it.
            const double grown = 2.0 * (sz.pen(r.width) - r.width);
            const double dash = r.sample == LegendRow::Dashed ? 10 : (r.sample == LegendRow::Dotted ? 3 : sample);
            const double gap =
                r.sample == LegendRow::Dashed ? 6 + grown : (r.sample == LegendRow::Dotted ? 4 + grown : 0);
            for (double a = x1; a < x2; a += dash + gap)
                s.Line(X(a), Y(y), X(std::min(a + dash, x2)), Y(y), r.colour);
        }
        const double at = r.sample == LegendRow::Dot ? 0.5 * (x1 + x2) : x2;
        if (r.dot > 0) {
            s.DrawWidth(sz.pen(r.dot));
            s.PSet(X(at), Y(y), r.colour);
        }
        if (r.fill_dot > 0) {
            s.DrawWidth(sz.pen(r.fill_dot));
            s.PSet(X(at), Y(y), r.fill);
        }
        s.DrawWidth(sz.pen(1));
        s.CurrentX(X(x2 + sz.length(10)));
        s.CurrentY(Y(y - std::round(0.6 * pixels)));
        s.Print(r.name);
    }
}

} // namespace

PixelBox scene_legend_box(int width, int height, int rows, double widest, const DrawSizes& sizes)
{
    const double w = 8 + sizes.length(kLegendSample) + sizes.length(10) + widest + 8;
    const double h = sizes.length(kLegendRow) * rows + 6;
    const double right = width - 10.0, bottom = height - 10.0;
    return {right - w, bottom - h, right, bottom};
}

void ExploreModel::draw(surface::Surface& s, double t, const ExploreShown& shown, const ExploreView& view, int width,
                        int height, const std::string& caption, const SceneExtras* extras, const DrawSizes& sz) const
{
    t = std::clamp(t, 0.0, kEnd);
    const double unit = 1.0 / view.pixels_per_unit; // drawing units per pixel
    const double left = view.centre_x - width / 2.0 * unit, right = view.centre_x + width / 2.0 * unit;
    const double top = view.centre_y + height / 2.0 * unit, bottom = view.centre_y - height / 2.0 * unit;
    // What a dashed line may draw: the view and a few pixels around it.
    const Box seen_box{left - 4 * unit, bottom - 4 * unit, right + 4 * unit, top + 4 * unit};
    // A dash pattern for a pen of `pen` pixels: longer with the larger sizes,
    // its gaps grown by the wider pen's round ends.
    auto dash = [&](double on, double period, int pen) {
        return std::pair{sz.length(on), sz.length(period) + 2.0 * (sz.pen(pen) - pen)};
    };
    s.Scale(f(left), f(top), f(right), f(bottom));
    s.DrawStyle(surface::kSolid);
    s.DrawWidth(sz.pen(1));
    s.Cls();
    if (top > 0)
        s.LineFilledBox(f(left), f(top), f(right), f(std::max(0.0, bottom)), kExploreSky);
    if (bottom < 0)
        s.LineFilledBox(f(left), f(std::min(0.0, top)), f(right), f(bottom), kExploreGround);
    s.Line(f(left), 0.0f, f(right), 0.0f, kExploreGroundLine);
    if (extras && !extras->shadow.empty() && bottom < 0 && top > 0) {
        // A grey band under the ground where no ray comes up, edged, and
        // named above it.
        s.FontSize(sz.font(10));
        const double band = sz.length(8) * unit, above = (DrawSizes::text_pixels(sz.font(10)) + 7) * unit;
        for (const auto& [from, to] : extras->shadow) {
            const double a = std::max(from, left), b = std::min(to, right);
            if (!(b > a))
                continue;
            s.LineFilledBox(f(a), 0.0f, f(b), f(-band), kExploreShadow);
            s.Line(f(a), 0.0f, f(b), 0.0f, kExploreShadowEdge);
            s.Line(f(a), f(-band), f(b), f(-band), kExploreShadowEdge);
            s.Line(f(a), 0.0f, f(a), f(-band), kExploreShadowEdge);
            s.Line(f(b), 0.0f, f(b), f(-band), kExploreShadowEdge);
            if ((b - a) / unit > 80 && !extras->shadow_label.empty()) {
                // Inside the picture: a band that runs off its right edge
                // has its name end short of that edge.
                const int pixels = DrawSizes::text_pixels(sz.font(10));
                const double wide = extras->legend && extras->legend->width_of
                                        ? extras->legend->width_of(extras->shadow_label, pixels)
                                        : 0.75 * pixels * static_cast<double>(code_points(extras->shadow_label));
                double x = a + 6 * unit;
                if (x + (wide + 6) * unit > right)
                    x = std::max(left + 6 * unit, right - (wide + 6) * unit);
                s.CurrentX(f(x));
                s.CurrentY(f(above));
                s.Print(extras->shadow_label);
            }
        }
    }

    // The run's fronts at the whole steps gone by, faint, and its front at t,
    // strong: at a whole step that is the run's own front.
    const int last = whole_step(t);
    const int faint = t > last ? last : last - 1;
    const std::vector<RayPoint> front = layered_front(t);
    const double x0 = sim_.x0, y0 = sim_.y0;
    if (shown.layered) {
        // Joined where both neighbours were plotted.
        s.DrawWidth(sz.pen(1));
        for (int step = 1; step <= faint; ++step) {
            const int n = plotted_[step];
            for (int i = 0; i + 1 < n; ++i)
                s.Line(f(sim_.front_x[i][step]), f(sim_.front_y[i][step]), f(sim_.front_x[i + 1][step]),
                       f(sim_.front_y[i + 1][step]), kExploreOldFront);
        }
        s.DrawWidth(sz.pen(2));
        for (std::size_t i = 0; i + 1 < front.size(); ++i)
            s.Line(f(front[i].x), f(front[i].y), f(front[i + 1].x), f(front[i + 1].y), kExploreFront);
        s.DrawWidth(sz.pen(1));
    }
    if (shown.fan && t > 0) {
        // The run's rays are straight: from the source to their point of
        // the front at t.
        for (const RayPoint& q : front)
            s.Line(f(x0), f(y0), f(q.x), f(q.y), kExploreOldFront);
        const double spacing = 6 * unit;
        const double pad = 4 * unit;
        const Box seen{left - pad, bottom - pad, right + pad, top + pad};
        const auto [on, period] = dash(6, 10, 1);
        for (const TimedRay& r : fan_)
            draw_dashed_path(s, r.path(t, spacing, 40), kExploreFanExact, view.pixels_per_unit, seen, on, period);
        s.DrawWidth(sz.pen(5));
        for (const TimedRay& r : fan_) {
            const RayTip tip = r.at(t);
            s.PSet(f(tip.x), f(tip.y), kExactColour);
        }
        s.DrawWidth(sz.pen(1));
    }
    if (shown.layered || shown.fan) {
        s.DrawWidth(sz.pen(shown.fan ? 5 : 4));
        for (const RayPoint& q : front)
            s.PSet(f(q.x), f(q.y), kExploreFrontDot);
        s.DrawWidth(sz.pen(1));
    }
    if (shown.exact && t > 0) {
        const Circle c = exact_front(t, sim_.speed_coef, x0, y0);
        const double pad = 4 * unit;
        s.DrawWidth(sz.pen(2));
        const auto [on, period] = dash(10, 16, 2);
        draw_circle_in_box(s, c, Box{left - pad, bottom - pad, right + pad, std::min(0.0, top + pad)},
                           view.pixels_per_unit, kExactColour, true, on, period);
        s.DrawWidth(sz.pen(1));
    }
    if (extras && shown.refracted && t > 0) {
        // Dotted, with a dot on each ray, joined where neighbours are both
        // still on their way.
        const auto& pts = extras->refracted;
        s.DrawWidth(sz.pen(2));
        const auto [on, period] = dash(3, 7, 2);
        for (std::size_t i = 0; i + 1 < pts.size(); ++i)
            if (pts[i].travelling && pts[i + 1].travelling)
                draw_dashed_path(s, {{pts[i].x, pts[i].y}, {pts[i + 1].x, pts[i + 1].y}}, kExploreRefracted,
                                 view.pixels_per_unit, seen_box, on, period);
        s.DrawWidth(sz.pen(4));
        for (const SceneExtras::FrontPoint& q : pts)
            if (q.travelling)
                s.PSet(f(q.x), f(q.y), kExploreRefracted);
        s.DrawWidth(sz.pen(1));
    }
    if (extras && shown.ray && extras->probe_time) {
        // The whole path, faint, so that the probe can go ahead of the tip.
        s.DrawWidth(sz.pen(2));
        draw_path(s, ray_.path(ray_.reaches_ground() ? ray_.emergence_time() : kEnd, 2 * unit), kExploreProbePath);
        s.DrawWidth(sz.pen(1));
    }
    if (extras && shown.ray && extras->turning) {
        const RayPoint q = *extras->turning;
        s.DrawWidth(sz.pen(1));
        const auto [on, period] = dash(6, 11, 1);
        draw_dashed_path(s, {{left, q.y}, {right, q.y}}, kExploreTurning, view.pixels_per_unit, seen_box, on, period);
        s.DrawWidth(sz.pen(7));
        s.PSet(f(q.x), f(q.y), kExploreTurning);
        s.DrawWidth(sz.pen(1));
    }
    s.DrawWidth(sz.pen(6));
    s.PSet(f(x0), f(y0), kExploreSource);
    if (shown.ray) {
        s.DrawWidth(sz.pen(3));
        draw_path(s, ray_.path(t, 2 * unit), kExploreRay);
        const RayTip tip = ray_.at(t);
        s.DrawWidth(sz.pen(11));
        s.PSet(f(tip.x), f(tip.y), kExploreRay);
        s.DrawWidth(sz.pen(7));
        s.PSet(f(tip.x), f(tip.y), kExploreTip);
    }
    if (extras && shown.ray && extras->probe_time) {
        // The probe, and the exact front through it as a short tangent: the
        // ray crosses it at right angles.
        const double tau = std::clamp(*extras->probe_time, 0.0, kEnd);
        const RayTip q = ray_.at(tau);
        if (tau > 0) {
            const Circle c = exact_front(tau, sim_.speed_coef, x0, y0);
            const double r = std::hypot(q.x - c.cx, q.y - c.cy);
            if (r > 0 && std::isfinite(r)) {
                const double half = sz.length(22) * unit;
                const double ux = -(q.y - c.cy) / r, uy = (q.x - c.cx) / r;
                s.DrawWidth(sz.pen(2));
                s.Line(f(q.x - half * ux), f(q.y - half * uy), f(q.x + half * ux), f(q.y + half * uy), kExploreProbe);
            }
        }
        s.DrawWidth(sz.pen(11));
        s.PSet(f(q.x), f(q.y), kExploreProbe);
        s.DrawWidth(sz.pen(7));
        s.PSet(f(q.x), f(q.y), kExploreProbeFill);
    }
    s.DrawWidth(sz.pen(1));
    if (extras && extras->legend)
        draw_legend(s, legend_rows(*extras, shown, t, faint), extras->legend->width_of, left, top, unit, width, height,
                    sz);
    if (!caption.empty()) {
        s.FontSize(sz.font(12));
        s.CurrentX(f(left + 8 * unit));
        s.CurrentY(f(top - 6 * unit));
        s.Print(caption);
    }
}

} // namespace seism1
