#include "simulation/exact.h"

#include "simulation/seism1.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace seism1 {

namespace {
constexpr double kSurfaceSpeed = 14.5;
constexpr double kTwoPi = 2 * std::numbers::pi;

double wrap(double angle)
{
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

double travel_time(double k, double c0, double distance)
{
    if (k == 0)
        return distance / kSurfaceSpeed;
    return std::acosh(1 + k * k * distance * distance / (2 * c0 * kSurfaceSpeed)) / std::fabs(k);
}
} // namespace

Circle exact_front(double t, double k, double x0, double y0)
{
    const double c0 = kSurfaceSpeed - k * y0;
    if (k == 0)
        return {x0, y0, kSurfaceSpeed * t};
    return {x0, kSurfaceSpeed / k - (c0 / k) * std::cosh(k * t), (c0 / k) * std::sinh(k * t)};
}

ExactRay exact_ray(double degrees, double k, double x0, double y0)
{
    const double a = degrees * std::numbers::pi / 180;
    const double c0 = kSurfaceSpeed - k * y0;
    const double ca = std::cos(a), sa = std::sin(a);
    ExactRay r{};
    r.degrees = degrees;
    r.p = ca / c0;
    r.straight = k == 0;

    auto emerge_at = [&](double x) {
        r.reaches_ground = true;
        r.ground_x = x;
        // Snell: the ray's cosine to the horizontal at the surface is p * 14.5.
        r.ground_degrees = std::acos(std::clamp(std::fabs(r.p) * kSurfaceSpeed, 0.0, 1.0)) * 180 / std::numbers::pi;
        r.travel_time = travel_time(k, c0, std::hypot(x - x0, y0));
    };

    if (std::fabs(ca) < 1e-12) { // straight up or straight down
        r.circle = {x0, y0, 0};
        if (sa > 0)
            emerge_at(x0);
        return r;
    }
    if (k == 0) {
        r.circle = {0, 0, std::numeric_limits<double>::infinity()};
        if (sa > 0)
            emerge_at(x0 + (-y0) * ca / sa);
        return r;
    }

    const double tan_a = sa / ca;
    r.circle = {x0 - c0 * tan_a / k, kSurfaceSpeed / k, std::fabs(c0 / (k * ca))};
    const double cx = r.circle.cx, cy = r.circle.cy, R = r.circle.radius;

    // Walk the circle from the source in the ray's sense of travel; the ray
    // lives on the half where the speed is positive and ends where that half
    // meets the zero-speed line.
    const double from = wrap(std::atan2(y0 - cy, x0 - cx));
    const double sense = ((x0 - cx) * sa - (y0 - cy) * ca) > 0 ? 1.0 : -1.0;
    auto ahead = [&](double angle) { return wrap(sense * (angle - from)); };
    const double to_end = std::min(ahead(0), ahead(std::numbers::pi));
    const double s = -cy / R;
    if (std::fabs(s) > 1)
        return r;
    double best = std::numeric_limits<double>::infinity();
    for (double angle : {std::asin(s), std::numbers::pi - std::asin(s)}) {
        const double d = ahead(angle);
        if (d > 1e-12 && d <= to_end && d < best) {
            best = d;
            emerge_at(cx + R * std::cos(angle));
        }
    }
    return r;
}

void draw_exact_fronts(Simulation& sim, surface::Surface& pictura)
{
    const double k = sim.speed_coef;
    const int saved_style = sim.draw_style_in_force();
    pictura.DrawStyle(surface::kSolid);
    constexpr int kSegments = 720;
    for (int t = 1; t <= 28; ++t) {
        const Circle c = exact_front(t, k, sim.x0, sim.y0);
        if (!(c.radius > 0) || !std::isfinite(c.radius) || !std::isfinite(c.cy))
            continue;
        double px = c.cx + c.radius, py = c.cy;
        for (int j = 1; j <= kSegments; ++j) {
            const double phi = kTwoPi * j / kSegments;
            const double qx = c.cx + c.radius * std::cos(phi), qy = c.cy + c.radius * std::sin(phi);
            // Only the part below the ground.
            double ax = px, ay = py, bx = qx, by = qy;
            if (ay > 0 && by > 0) {
                px = qx;
                py = qy;
                continue;
            }
            if (ay > 0 || by > 0) {
                const double f = ay / (ay - by);
                const double gx = ax + f * (bx - ax);
                if (ay > 0) {
                    ax = gx;
                    ay = 0;
                } else {
                    bx = gx;
                    by = 0;
                }
            }
            pictura.Line(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx),
                         static_cast<float>(by), kExactColour);
            px = qx;
            py = qy;
        }
    }
    pictura.DrawStyle(saved_style);
}

} // namespace seism1
