#include "models/Refracted.h"

#include "models/Staircase.h"

#include "simulation/exact.h"
#include "simulation/seism1.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace models {

Medium medium_from_scroll(int coefficient)
{
    Medium m;
    m.k = static_cast<double>(seism1::Simulation::coefficient_from_scroll(coefficient));
    m.x0 = seism1::kSourceX;
    m.y0 = seism1::kSourceY;
    return m;
}

bool thickness_allowed(double thickness) { return thickness >= kMinThickness && thickness <= kMaxThickness; }

Layers::Layers(const Medium& medium, double thickness) : medium_(medium), d_(thickness)
{
    // The grid boundary at or above the source, and the distances to the
    // boundaries either side. A source within a hair of a boundary sits on it.
    const auto j = static_cast<std::int64_t>(std::floor(-medium_.y0 / d_));
    const double above = -static_cast<double>(j) * d_ - medium_.y0;
    const double below = medium_.y0 + static_cast<double>(j + 1) * d_;
    const double hair = 1e-9 * d_;
    if (above <= hair)
        source_ = j;
    else if (below <= hair)
        source_ = j + 1;
    else {
        split_ = j + 1;
        source_ = j + 1;
    }
    spacing_ = d_;
    if (uniform()) {
        // One layer above the source and one below it down to the floor.
        split_ = 1;
        source_ = 1;
        spacing_ = -kFloorY;
    }
    // The first boundary at or below the floor.
    floor_ = static_cast<std::int64_t>(std::ceil(-kFloorY / spacing_));
    if (split_ >= 0 && floor_ >= split_)
        ++floor_;
    while (floor_ > 0 && boundary_y(floor_ - 1) <= kFloorY)
        --floor_;
    while (boundary_y(floor_) > kFloorY)
        ++floor_;
}

double Layers::boundary_y(std::int64_t m) const
{
    if (split_ < 0 || m < split_)
        return -static_cast<double>(m) * spacing_;
    if (m == split_)
        return medium_.y0;
    return -static_cast<double>(m - 1) * spacing_;
}

std::vector<Layers::Step> Layers::staircase(double max_depth) const
{
    std::vector<Step> out;
    if (uniform()) {
        out.push_back({0, max_depth, kSurfaceSpeed});
        return out;
    }
    out.reserve(static_cast<std::size_t>(std::clamp(max_depth / d_ + 2, 0.0, static_cast<double>(floor_))));
    for (std::int64_t m = 0; m < floor_; ++m) {
        const double top = -boundary_y(m);
        if (top >= max_depth)
            break;
        const double bottom = -boundary_y(m + 1);
        if (bottom <= max_depth) {
            out.push_back({top, bottom, layer_speed(m)});
        } else {
            // Cut off by the bottom of the view: the part shown gets the
            // speed at its own middle, as each part of the source's split
            // layer does, so that it still sits on the smooth law.
            out.push_back({top, max_depth, medium_.speed(-0.5 * (top + max_depth))});
        }
    }
    return out;
}

ground::Ground layered_ground(const Layers& layers, double depth)
{
    std::vector<ground::Layer> out;
    for (std::int64_t m = 0; m < layers.floor_boundary(); ++m) {
        const double top = -layers.boundary_y(m), bottom = -layers.boundary_y(m + 1);
        const double v = layers.layer_speed(m);
        const bool next_has_speed = m + 1 < layers.floor_boundary() && layers.layer_speed(m + 1) > 0;
        if (bottom >= depth || !next_has_speed || m + 1 == layers.floor_boundary()) {
            out.push_back({std::numeric_limits<double>::infinity(), v, 0});
            break;
        }
        out.push_back({bottom - top, v, 0});
    }
    ground::Ground g;
    g.set(std::move(out), std::numeric_limits<int>::max());
    return g;
}

ground::Source layered_source(const Layers& layers)
{
    return {layers.medium().x0, -layers.boundary_y(layers.source_boundary())};
}

Launch make_launch(const Medium& medium, double degrees)
{
    Launch l;
    l.degrees = degrees;
    double d = std::fmod(degrees, 360.0);
    if (d <= -180)
        d += 360;
    else if (d > 180)
        d -= 360;
    // Whole quarter turns exactly, so that level and vertical rays are so.
    if (d == 0) {
        l.cos_a = 1;
        l.sin_a = 0;
    } else if (d == 90) {
        l.cos_a = 0;
        l.sin_a = 1;
    } else if (d == -90) {
        l.cos_a = 0;
        l.sin_a = -1;
    } else if (d == 180) {
        l.cos_a = -1;
        l.sin_a = 0;
    } else {
        const double a = d * std::numbers::pi / 180;
        l.cos_a = std::cos(a);
        l.sin_a = std::sin(a);
    }
    l.p = std::fabs(l.cos_a) / medium.source_speed();
    l.sx = l.cos_a > 0 ? 1 : (l.cos_a < 0 ? -1 : 0);
    l.sy = l.sin_a > 0 ? -1 : (l.sin_a < 0 ? 1 : 0);
    return l;
}

namespace {

// One ray on its way through the layers: at a boundary, about to cross
// `layer` in direction `dir` (+1 down, -1 up; 0 for a level ray in a
// uniform medium, which never meets a boundary).
struct Walker {
    const Layers* layers;
    double p;
    int sx;
    double t, x, y;
    std::int64_t layer;
    int dir;
    // The layer's speed, p*v (the sine of the angle to the vertical), and
    // per unit of depth crossed the time and the offset: one division and one
    // root per layer, millions of times for the thinnest layers.
    double v, q, dt_dy, dx_dy;
    RayEnd end = RayEnd::Travelling;
    double deepest;

    void enter(std::int64_t m, double speed)
    {
        layer = m;
        v = speed;
        q = p * v;
        dt_dy = 1 / (std::sqrt((1 - q) * (1 + q)) * v);
        dx_dy = q * v * dt_dy;
    }

    // Sets the first layer, reflecting at the source when the ray cannot go
    // the way it was sent. False when it can go neither way.
    bool start(int sy)
    {
        const std::int64_t s = layers->source_boundary();
        auto try_dir = [&](int d) {
            const std::int64_t m = d > 0 ? s : s - 1;
            if (m < 0)
                return false;
            const double speed = layers->layer_speed(m);
            if (!(speed > 0) || p * speed >= 1)
                return false;
            dir = d;
            enter(m, speed);
            return true;
        };
        if (sy == 0) // level: towards the slower side, where the smooth ray bends
            sy = layers->medium().k > 0 ? -1 : 1;
        return try_dir(sy) || try_dir(-sy);
    }

    // Crosses the current layer. Returns the time and displacement of the
    // crossing; afterwards the walker stands at the next boundary, refracted
    // or reflected, or has ended.
    struct Crossing {
        double dt, dx, dy;
    };
    Crossing cross()
    {
        const std::int64_t exit = dir > 0 ? layer + 1 : layer;
        const double ny = layers->boundary_y(exit);
        const double depth = std::fabs(ny - y);
        const Crossing k{depth * dt_dy, sx * (depth * dx_dy), ny - y};
        t += k.dt;
        x += k.dx;
        y = ny;
        if (dir > 0) {
            deepest = std::min(deepest, y);
            if (exit >= layers->floor_boundary()) {
                end = RayEnd::Floor;
                return k;
            }
        } else if (exit == 0) {
            y = 0;
            end = RayEnd::Ground;
            return k;
        }
        const std::int64_t next = layer + dir;
        const double speed = layers->layer_speed(next);
        if (!(speed > 0)) {
            end = RayEnd::ZeroSpeed;
            return k;
        }
        if (p * speed >= 1) // no transmitted ray: total reflection
            dir = -dir;
        else
            enter(next, speed);
        return k;
    }

    // Crosses count - 1 layers of the regular cut at once, summed in closed
    // form, and enters the next one: only where the ray goes straight on
    // through all count of them (every one has speed and lets it through,
    // none is the source's split layer, the ground and the floor stay ahead)
    // and gets through before `until`. Thin layers come in thousands: this
    // is what keeps a thickness change within a frame.
    bool leap(std::int64_t count, double until)
    {
        const Layers& L = *layers;
        const std::int64_t first = dir > 0 ? layer : layer - count + 1, last = first + count - 1;
        if (first < 1 || last + 1 >= L.floor_boundary())
            return false;
        if (const std::int64_t split = L.split_boundary(); split >= 0 && first <= split && last >= split - 1)
            return false;
        const double v_first = L.layer_speed(first), v_last = L.layer_speed(last);
        if (!(v_first > 0) || !(v_last > 0) || p * v_first >= 1 || p * v_last >= 1)
            return false;
        const std::int64_t top = dir > 0 ? layer : layer - count + 2; // the highest layer crossed
        const RaySum sum = run_sum(kSurfaceSpeed, L.medium().k, L.thickness(), -L.boundary_y(top), count - 1, p);
        if (!(t + sum.t < until))
            return false;
        t += sum.t;
        x += sx * sum.x;
        const std::int64_t next = dir > 0 ? last : first;
        y = L.boundary_y(dir > 0 ? last : first + 1);
        if (dir > 0)
            deepest = std::min(deepest, y);
        enter(next, L.layer_speed(next));
        return true;
    }
};

constexpr std::int64_t kLeap = 512, kShortestLeap = 130;

// Leaps towards `until` as far as runs of layers allow; the crossings made
// are added to `crossed`. False when it could not leap at all.
bool leap_towards(Walker& w, double until, std::int64_t& crossed)
{
    bool moved = false;
    for (std::int64_t span = kLeap; span >= kShortestLeap && w.dir != 0;) {
        if (w.leap(span, until)) {
            crossed += span - 1;
            moved = true;
        } else {
            span /= 2;
        }
    }
    return moved;
}

Walker make_walker(const Layers& layers, const Launch& l)
{
    const Medium& m = layers.medium();
    Walker w{&layers, l.p, l.sx, 0, m.x0, m.y0, 0, 0, 0, 0, 0, 0, RayEnd::Travelling, m.y0};
    if (!w.start(l.sy)) {
        // Only a level ray in a uniform medium: straight on at the one speed.
        w.dir = 0;
        w.v = m.source_speed();
        w.q = 1;
    }
    return w;
}

// A level ray in a uniform medium runs to the horizon in one go.
Walker::Crossing level_run(Walker& w, double until)
{
    const double dt = std::max(0.0, until - w.t);
    const Walker::Crossing k{dt, w.sx * w.v * dt, 0};
    w.t += dt;
    w.x += k.dx;
    return k;
}

} // namespace

Arrival trace_to_ground(const Layers& layers, double degrees)
{
    const Launch l = make_launch(layers.medium(), degrees);
    Walker w = make_walker(layers, l);
    Arrival a;
    a.degrees = degrees;
    a.p = l.sx * l.p;
    if (w.dir == 0) {
        a.end = RayEnd::Travelling;
        a.x = std::numeric_limits<double>::infinity() * l.sx;
        a.t = std::numeric_limits<double>::infinity();
        a.y = w.y;
        a.deepest_y = w.y;
        return a;
    }
    while (w.end == RayEnd::Travelling)
        w.cross();
    a.end = w.end;
    a.x = w.x;
    a.y = w.y;
    a.t = w.t;
    a.deepest_y = w.deepest;
    return a;
}

namespace {
// A ray's point at a time is walked from the checkpoint before it: a few
// hundred crossings at most, against megabytes of checkpoints for the
// thinnest layers if they were kept closer.
constexpr int kCheckpointEvery = 256;
}

RefractedModel::RefractedModel(const Medium& medium, double thickness)
    : layers_(medium, thickness), checkpoints_(kFanRays), steps_(kFanRays), ends_(kFanRays)
{
    launches_.reserve(kFanRays);
    for (int i = 0; i < kFanRays; ++i) {
        const Launch l = make_launch(medium, -5.0 * i);
        launches_.push_back(l);
        Walker w = make_walker(layers_, l);
        auto& cps = checkpoints_[i];
        auto& steps = steps_[i];
        steps.assign(kWholeSteps, FrontPoint{});
        steps[0] = {w.x, w.y, RayEnd::Travelling};
        int next_step = 1;
        Arrival& e = ends_[i];
        e.degrees = l.degrees;
        e.p = l.sx * l.p;
        cps.push_back({w.t, w.x, w.y, w.layer, w.dir});
        std::int64_t n = 0, next_checkpoint = kCheckpointEvery;
        // Leaps are tried again once a whole step is passed, or after a
        // while of single crossings (a ray leaving the layer where it turned).
        int singles = 0;
        bool leaping = true;
        while (w.end == RayEnd::Travelling && w.t < kHorizon) {
            if (leaping && w.dir != 0) {
                leaping = leap_towards(w, next_step < kWholeSteps ? next_step : kHorizon, n);
                singles = 0;
            } else if (++singles == 64) {
                leaping = true;
            }
            const double t0 = w.t, x0 = w.x, y0 = w.y;
            const Walker::Crossing k = w.dir == 0 ? level_run(w, kHorizon) : w.cross();
            ++n;
            while (next_step < kWholeSteps && next_step <= w.t) {
                const double f = k.dt > 0 ? (next_step - t0) / k.dt : 1;
                steps[next_step] = {x0 + f * k.dx, y0 + f * k.dy, RayEnd::Travelling};
                ++next_step;
                leaping = true;
            }
            if (n >= next_checkpoint && w.end == RayEnd::Travelling) {
                cps.push_back({w.t, w.x, w.y, w.layer, w.dir});
                next_checkpoint = n + kCheckpointEvery;
            }
        }
        crossings_ += n;
        for (; next_step < kWholeSteps; ++next_step)
            steps[next_step] = {w.x, w.y, w.end};
        e.end = w.end;
        e.x = w.x;
        e.y = w.y;
        e.t = w.t;
        e.deepest_y = w.deepest;
    }
}

FrontPoint RefractedModel::point(int ray, double t) const
{
    t = std::clamp(t, 0.0, kHorizon);
    const Arrival& e = ends_[ray];
    if (e.end != RayEnd::Travelling && t >= e.t)
        return {e.x, e.y, e.end};
    const auto& cps = checkpoints_[ray];
    auto it =
        std::upper_bound(cps.begin(), cps.end(), t, [](double value, const Checkpoint& c) { return value < c.t; });
    const Checkpoint& c = *std::prev(it);
    Walker w = make_walker(layers_, launches_[ray]);
    w.t = c.t;
    w.x = c.x;
    w.y = c.y;
    if (w.dir != 0) {
        w.dir = c.dir;
        w.enter(c.layer, layers_.layer_speed(c.layer));
    }
    for (;;) {
        const double t0 = w.t, x0 = w.x, y0 = w.y;
        const Walker::Crossing k = w.dir == 0 ? level_run(w, kHorizon) : w.cross();
        if (w.t >= t || w.end != RayEnd::Travelling) {
            if (w.t < t) // ended before t: stays where it stopped
                return {w.x, w.y, w.end};
            const double f = k.dt > 0 ? (t - t0) / k.dt : 1;
            return {x0 + f * k.dx, y0 + f * k.dy, RayEnd::Travelling};
        }
    }
}

FrontPoint straight_ray_point(const Medium& medium, double thickness, int ray, double t)
{
    const Launch l = make_launch(medium, -5.0 * ray);
    const double d = thickness;
    auto speed_in = [&](std::int64_t n) { return kSurfaceSpeed - medium.k * (static_cast<double>(n) * d); };
    double x = medium.x0, y = medium.y0, time = 0;
    auto n = static_cast<std::int64_t>(std::floor(y / d));
    if (l.sin_a == 0) {
        const double v = speed_in(n);
        return {x + l.cos_a * v * t, y, RayEnd::Travelling};
    }
    for (;;) {
        const double v = speed_in(n);
        // The boundary the ray meets next, and the path to it.
        const double ny = l.sin_a > 0 ? static_cast<double>(n + 1) * d : static_cast<double>(n) * d;
        const double s = (ny - y) / l.sin_a;
        const double dt = s / v;
        if (!(v > 0))
            return {x, y, RayEnd::ZeroSpeed};
        if (time + dt >= t) {
            const double f = (t - time) * v;
            return {x + f * l.cos_a, y + f * l.sin_a, RayEnd::Travelling};
        }
        time += dt;
        x += s * l.cos_a;
        y = ny;
        if (l.sin_a > 0) {
            ++n;
            if (n >= 0)
                return {x, 0, RayEnd::Ground};
        } else {
            --n;
            if (y <= kFloorY)
                return {x, y, RayEnd::Floor};
        }
    }
}

double distance_from_exact_front(const Medium& medium, double t, double x, double y)
{
    const seism1::Circle c = seism1::exact_front(t, medium.k, medium.x0, medium.y0);
    return std::fabs(std::hypot(x - c.cx, y - c.cy) - c.radius);
}

FrontError front_error(const Medium& medium, double t, const std::vector<FrontPoint>& points)
{
    FrontError e;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const FrontPoint& p = points[i];
        if (p.state != RayEnd::Travelling || !(p.y < 0))
            continue;
        const double d = distance_from_exact_front(medium, t, p.x, p.y);
        ++e.counted;
        if (d > e.largest) {
            e.largest = d;
            e.ray = static_cast<int>(i);
        }
    }
    return e;
}

} // namespace models
