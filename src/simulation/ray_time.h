// Time along a ray of the exact solution. In c(y) = 14.5 - k*y a ray is an arc
// of a circle and, with theta its angle to the vertical, the time it takes
// from theta0 to theta has the closed form
//     t = (1/|k|) * |ln(tan(theta/2) / tan(theta0/2))|,
// so the point a ray has reached at any time t is known without stepping.
// With k = 0 the ray is straight and runs at 14.5.
#pragma once

#include "simulation/exact.h"

#include <vector>

namespace seism1 {

struct RayPoint {
    double x = 0, y = 0;
};

// Where a ray is at a given time.
struct RayTip {
    double x = 0, y = 0;
    double t = 0;         // the time asked for, or the emergence time once it has emerged
    double speed = 0;     // 14.5 - k*y there
    double theta = 0;     // angle of travel to the downward vertical, radians, 0 to pi
    bool emerged = false; // it has reached the ground and stays there
};

class TimedRay {
public:
    // Launched at `degrees` from the horizontal, positive upwards, from (x0, y0).
    TimedRay(double degrees, double k, double x0, double y0);

    const ExactRay& exact() const { return ray_; }
    double k() const { return k_; }
    // |p|: sin(theta) / speed, the same all along the ray (Snell).
    double p() const;

    // The ray at time t >= 0; after it has reached the ground it stays at
    // its emergence point.
    RayTip at(double t) const;

    bool reaches_ground() const { return emerges_; }
    double emergence_time() const { return t_emerge_; }
    RayPoint emergence_point() const { return {x_emerge_, 0.0}; }

    // Points along the ray from the source to where it is at time t, no
    // further apart than `spacing` drawing units (at most `most` points).
    std::vector<RayPoint> path(double t, double spacing, int most = 4096) const;

private:
    enum class Shape { Arc, Straight, Up, Down };
    RayPoint point_at_theta(double theta) const;
    double theta_at(double t) const;
    RayPoint vertical_at(double t) const;

    ExactRay ray_;
    Shape shape_;
    double k_, x0_, y0_, c0_;
    double cos_a_, sin_a_;
    double theta0_ = 0, sigma_ = 1, sign_k_ = 1;
    bool emerges_ = false;
    double t_emerge_ = 0, theta_emerge_ = 0, x_emerge_ = 0;
};

} // namespace seism1
