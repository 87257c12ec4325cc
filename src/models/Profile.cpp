#include "models/Profile.h"

#include "models/Numbers.h"
#include "simulation/exact.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace models {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kShownDepth = 150; // the scene's depth at its starting scale

double degrees_of(double radians) { return radians * 180 / std::numbers::pi; }
} // namespace

ProfileRay profile_ray(const Medium& m, double degrees)
{
    ProfileRay r;
    r.degrees = degrees;
    const Launch l = make_launch(m, degrees);
    r.p = l.p;
    r.turning_speed = l.p > 0 ? 1 / l.p : kInf;
    const seism1::ExactRay e = seism1::exact_ray(degrees, m.k, m.x0, m.y0);
    r.reaches_ground = e.reaches_ground;
    r.deepest_depth = -m.y0;
    if (m.k != 0 && l.p > 0) {
        r.turning_depth = (r.turning_speed - kSurfaceSpeed) / m.k;
        r.has_turning = r.turning_depth >= 0 && (m.k > 0 || r.turning_depth < kSurfaceSpeed / -m.k);
        if (m.k > 0) {
            // On the lower half of its circle: the ray passes the lowest point
            // unless it was sent upwards.
            r.turns = l.sy >= 0;
            if (r.turns)
                r.deepest_depth = r.turning_depth;
        } else {
            // On the upper half: it passes the highest point when sent
            // upwards (or level) and turns there before the ground.
            r.turns = l.sy <= 0 && r.has_turning;
            // A ray sent upwards that meets the ground never goes below the
            // source; every other one sinks towards the depth of no speed,
            // approached and never reached.
            r.deepest_depth = l.sy < 0 && r.reaches_ground ? -m.y0 : kSurfaceSpeed / -m.k;
        }
    } else if (m.k < 0) {
        r.deepest_depth = l.sy > 0 ? kSurfaceSpeed / -m.k : -m.y0;
    } else if (m.k > 0 && l.sy > 0) {
        r.deepest_depth = kInf; // straight down for ever
    } else if (m.k == 0 && l.sy > 0) {
        r.deepest_depth = kInf;
    }
    if (r.turns)
        r.level = m.k > 0 ? LevelPoint::Deepest : LevelPoint::Highest;
    else if (r.has_turning)
        r.level = LevelPoint::NotOnPath;
    else if (m.k != 0 && l.p > 0)
        r.level = LevelPoint::AboveGround;
    return r;
}

SpeedProfile speed_profile(const Medium& m, double thickness, double degrees)
{
    SpeedProfile s;
    s.thickness = thickness;
    s.ray = profile_ray(m, degrees);
    double depth = kShownDepth;
    if (s.ray.has_turning && std::isfinite(s.ray.turning_depth))
        depth = std::max(depth, s.ray.turning_depth * 1.2);
    depth = std::min(depth, -kFloorY);
    if (m.k < 0)
        depth = std::min(depth, kSurfaceSpeed / -m.k);
    s.max_depth = depth;
    s.steps = Layers(m, thickness).staircase(depth);
    return s;
}

std::string profile_csv(const Medium& m, const SpeedProfile& s)
{
    // The coefficient as the laws use it, in single precision: the numbers
    // below are that law's, to the last digit.
    std::string out = "coefficient\n" + shortest(m.k) + "\n\ntop,bottom,layer_speed,smooth_top,smooth_bottom\n";
    out.reserve(s.steps.size() * 80 + 200);
    for (const Layers::Step& step : s.steps)
        out += shortest(step.top_depth) + ',' + shortest(step.bottom_depth) + ',' + shortest(step.speed) + ',' +
               shortest(m.speed(-step.top_depth)) + ',' + shortest(m.speed(-step.bottom_depth)) + '\n';
    const ProfileRay& r = s.ray;
    out += "\nangle,p,turning_speed,turning_depth,turns,deepest_depth,reaches_ground\n";
    out += shortest(r.degrees) + ',' + shortest(r.p) + ',';
    // An empty field where there is no such number, as in every table printed.
    out += std::isfinite(r.turning_speed) ? shortest(r.turning_speed) : std::string();
    out += ',';
    out += r.has_turning ? shortest(r.turning_depth) : std::string();
    out += r.turns ? ",yes," : ",no,";
    out += std::isfinite(r.deepest_depth) ? shortest(r.deepest_depth) : std::string();
    out += r.reaches_ground ? ",yes\n" : ",no\n";
    return out;
}

ExactRayPath::ExactRayPath(const Medium& m, double degrees) : m_(m), degrees_(degrees)
{
    const Launch l = make_launch(m, degrees);
    ca_ = l.cos_a;
    sa_ = l.sin_a;
    side_ = ca_ < 0 ? -1 : 1;
    const double c0 = m.source_speed();
    if (m.k != 0 && ca_ != 0) {
        // Worked as a ray to the right (cos a > 0) and mirrored.
        const double c = std::fabs(ca_);
        yc_ = kSurfaceSpeed / m.k;
        xc_ = m.x0 - c0 * (sa_ / c) / m.k;
        R_ = std::fabs(c0 / (m.k * c));
        const double phi0 = std::atan2(m.y0 - yc_, m.x0 - xc_);
        half0_ = std::tan(phi0 / 2);
    }
    const seism1::ExactRay e = seism1::exact_ray(degrees, m.k, m.x0, m.y0);
    reaches_ground_ = e.reaches_ground;
    end_time_ = reaches_ground_ ? e.travel_time : kHorizon;
}

ExactRayPath::State ExactRayPath::at(double time) const
{
    const double k = m_.k;
    const double c0 = m_.source_speed();
    if (k == 0) {
        const double s = kSurfaceSpeed * time;
        return {m_.x0 + s * ca_, m_.y0 + s * sa_, ca_, sa_};
    }
    if (ca_ == 0) {
        // Straight up or down: the speed changes by the factor e^(-+k t).
        const double up = sa_ > 0 ? 1.0 : -1.0;
        const double c = c0 * std::exp(-up * k * time);
        return {m_.x0, (kSurfaceSpeed - c) / k, 0, up};
    }
    // Moving right along the circle, |tan(phi/2)| shrinks by e^(-|k| t).
    const double phi = 2 * std::atan(half0_ * std::exp(-std::fabs(k) * time));
    const double sp = std::sin(phi), cp = std::cos(phi);
    const double x = xc_ + R_ * cp;
    const double y = yc_ + R_ * sp;
    const double dx = std::fabs(sp);
    const double dy = sp < 0 ? cp : -cp;
    if (side_ > 0)
        return {x, y, dx, dy};
    return {2 * m_.x0 - x, y, -dx, dy};
}

ProbeReading probe(const Medium& m, double degrees, double time)
{
    const ExactRayPath path(m, degrees);
    ProbeReading r;
    r.time = std::clamp(time, 0.0, path.end_time());
    const ExactRayPath::State s = path.at(r.time);
    r.x = s.x;
    r.y = s.y;
    r.depth = -s.y;
    r.speed = m.speed(s.y);
    const double sin_theta = std::min(1.0, std::fabs(s.dx));
    r.angle_to_vertical = degrees_of(std::acos(std::min(1.0, std::fabs(s.dy))));
    r.sin_over_speed = sin_theta / r.speed;
    if (r.time > 0) {
        const seism1::Circle f = seism1::exact_front(r.time, m.k, m.x0, m.y0);
        const double nx = s.x - f.cx, ny = s.y - f.cy;
        const double len = std::hypot(nx, ny);
        if (len > 0) {
            r.has_front = true;
            // The front's tangent is square to its radius.
            const double tx = -ny / len, ty = nx / len;
            r.front_angle = degrees_of(std::acos(std::min(1.0, std::fabs(s.dx * tx + s.dy * ty))));
            r.off_front = std::fabs(len - f.radius);
        }
    }
    return r;
}

} // namespace models
