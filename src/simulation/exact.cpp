#include "simulation/exact.h"

#include "simulation/direction.h"
#include "simulation/seism1.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace seism1 {

namespace {
constexpr double kSurfaceSpeed = 14.5;
constexpr double kTwoPi = 2 * std::numbers::pi;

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
    // Straight up, straight down and level both ways have a cosine or a
    // sine of exactly 0: a level ray in a uniform medium never meets the
    // ground, however it is written.
    const auto [ca, sa] = direction_of(degrees);
    const double c0 = kSurfaceSpeed - k * y0;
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

    if (k == 0)
        r.circle = {0, 0, std::numeric_limits<double>::infinity()};
    else if (ca == 0)
        r.circle = {x0, y0, 0}; // straight up or down: a vertical line
    else
        r.circle = {x0 - c0 * (sa / ca) / k, kSurfaceSpeed / k, std::fabs(c0 / (k * ca))};

    // The horizontal distance to the point of emergence in closed form, from
    // the sines of the ray's angle to the vertical at the source (|sa|) and at
    // the ground (sg): no intersection of a huge circle, which would lose the
    // point for a launch close to the vertical.
    const double pg = std::fabs(r.p) * kSurfaceSpeed; // cosine to the horizontal at the ground
    if (pg > 1)
        return r; // the ray turns back before it could reach the ground
    const double sg = std::sqrt(1 - pg * pg);
    const bool rises = sa > 0 || (sa == 0 && k > 0);
    if (rises) {
        // (sg - |sa|) / (|p| k), with the difference of sines written as a
        // quotient that stays exact as the ray nears the vertical; k cancels,
        // so a uniform medium needs no case of its own.
        const double distance = std::fabs(r.p) * -y0 * (c0 + kSurfaceSpeed) / (sg + std::fabs(sa));
        emerge_at(x0 + std::copysign(distance, ca));
    } else if (k > 0 && ca != 0) {
        // Down to where the ray turns horizontal, then up to the ground.
        const double distance = (std::fabs(sa) + sg) / (std::fabs(r.p) * k);
        emerge_at(x0 + std::copysign(distance, ca));
    }
    return r;
}

void draw_exact_fronts(Simulation& sim, surface::Surface& pictura)
{
    const double k = sim.speed_coef;
    const surface::LineStyle saved_style = pictura.draw_style();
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
            pictura.Line(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx), static_cast<float>(by),
                         kExactColour);
            px = qx;
            py = qy;
        }
    }
    pictura.DrawStyle(saved_style);
}

} // namespace seism1
