#include "simulation/ray_time.h"

#include "simulation/direction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace seism1 {

namespace {
constexpr double kSurfaceSpeed = 14.5;
constexpr double kPi = std::numbers::pi;
} // namespace

TimedRay::TimedRay(double degrees, double k, double x0, double y0)
    : ray_(exact_ray(degrees, k, x0, y0)), k_(k), x0_(x0), y0_(y0), c0_(kSurfaceSpeed - k * y0)
{
    const Direction d = direction_of(degrees);
    cos_a_ = d.cos;
    sin_a_ = d.sin;
    // theta is measured from straight down: 0 down, pi/2 level, pi up.
    theta0_ = std::acos(std::clamp(-sin_a_, -1.0, 1.0));
    sigma_ = cos_a_ >= 0 ? 1.0 : -1.0;
    sign_k_ = k >= 0 ? 1.0 : -1.0;

    // Same test for a vertical launch as the exact readout uses.
    if (std::fabs(cos_a_) < 1e-12) {
        shape_ = sin_a_ > 0 ? Shape::Up : Shape::Down;
        if (shape_ == Shape::Up) {
            emerges_ = true;
            // Straight up the speed falls as c0 * exp(-k t) until it is 14.5.
            t_emerge_ = k == 0 ? -y0 / kSurfaceSpeed : std::log(c0_ / kSurfaceSpeed) / k;
            theta_emerge_ = kPi;
            x_emerge_ = x0;
        }
        return;
    }
    if (k == 0) {
        shape_ = Shape::Straight;
        if (sin_a_ > 0) {
            emerges_ = true;
            t_emerge_ = -y0 / (kSurfaceSpeed * sin_a_);
            theta_emerge_ = theta0_;
            x_emerge_ = x0 + kSurfaceSpeed * t_emerge_ * cos_a_;
        }
        return;
    }
    shape_ = Shape::Arc;
    // At the ground sin(theta) = 14.5 |p|, on the way up. With k > 0 every
    // ray turns up and gets there; with k < 0 only one launched upwards that
    // is steep enough.
    const double s_ground = kSurfaceSpeed * p();
    if (s_ground <= 1 && (k > 0 || sin_a_ > 0)) {
        emerges_ = true;
        theta_emerge_ = kPi - std::asin(s_ground);
        t_emerge_ = std::fabs(std::log(std::tan(theta_emerge_ / 2) / std::tan(theta0_ / 2))) / std::fabs(k);
        x_emerge_ = point_at_theta(theta_emerge_).x;
    }
}

double TimedRay::p() const { return std::fabs(cos_a_) / c0_; }

RayPoint TimedRay::point_at_theta(double theta) const
{
    // The centre of the circle lies on the side the ray bends to: above it
    // when the speed grows with depth, below it otherwise.
    const Circle& c = ray_.circle;
    return {c.cx - sign_k_ * sigma_ * c.radius * std::cos(theta), c.cy - sign_k_ * c.radius * std::sin(theta)};
}

double TimedRay::theta_at(double t) const
{
    // Inverse of the closed form: tan(theta/2) = tan(theta0/2) * exp(k t).
    return 2 * std::atan(std::tan(theta0_ / 2) * std::exp(k_ * t));
}

RayPoint TimedRay::vertical_at(double t) const
{
    const double dir = shape_ == Shape::Up ? 1.0 : -1.0;
    if (k_ == 0)
        return {x0_, y0_ + dir * kSurfaceSpeed * t};
    // dc/dt = -k dy/dt = -k * dir * c.
    const double c = c0_ * std::exp(-k_ * dir * t);
    return {x0_, (kSurfaceSpeed - c) / k_};
}

RayTip TimedRay::at(double t) const
{
    t = std::max(0.0, t);
    RayTip tip;
    if (emerges_ && t >= t_emerge_) {
        tip.x = x_emerge_;
        tip.y = 0;
        tip.t = t_emerge_;
        tip.theta = theta_emerge_;
        tip.emerged = true;
        tip.speed = kSurfaceSpeed;
        return tip;
    }
    tip.t = t;
    switch (shape_) {
    case Shape::Arc: {
        tip.theta = theta_at(t);
        const RayPoint q = point_at_theta(tip.theta);
        tip.x = q.x;
        tip.y = q.y;
        break;
    }
    case Shape::Straight:
        tip.theta = theta0_;
        tip.x = x0_ + kSurfaceSpeed * t * cos_a_;
        tip.y = y0_ + kSurfaceSpeed * t * sin_a_;
        break;
    case Shape::Up:
    case Shape::Down: {
        tip.theta = shape_ == Shape::Up ? kPi : 0.0;
        const RayPoint q = vertical_at(t);
        tip.x = q.x;
        tip.y = q.y;
        break;
    }
    }
    tip.speed = kSurfaceSpeed - k_ * tip.y;
    return tip;
}

std::vector<RayPoint> TimedRay::path(double t, double spacing, int most) const
{
    const RayTip end = at(t);
    std::vector<RayPoint> points;
    points.push_back({x0_, y0_});
    if (shape_ != Shape::Arc) {
        points.push_back({end.x, end.y});
        return points;
    }
    const double span = end.theta - theta0_;
    const double length = ray_.circle.radius * std::fabs(span);
    const int n = std::clamp(static_cast<int>(std::ceil(length / std::max(spacing, 1e-9))), 1, std::max(1, most - 1));
    for (int j = 1; j < n; ++j)
        points.push_back(point_at_theta(theta0_ + span * j / n));
    points.push_back({end.x, end.y});
    return points;
}

} // namespace seism1
