// Finding the ground from first-arrival picks, the three ways a classroom
// does it: straight lines through the picks of a layered ground, a gradient
// fitted to the picks of a source in a ground whose speed grows with depth,
// and the Herglotz-Wiechert integral from the picks of a surface shot.
#pragma once

#include "record/Picks.h"

#include <string>
#include <vector>

namespace record {

// A value with its standard error.
struct Estimate {
    double value = 0;
    double error = 0;
};

// Straight lines t = intercept + x / speed through consecutive groups of
// picks, ordered by distance from the source; the breakpoints are the ones
// with the smallest sum of squared residuals. Line 1 is the direct wave,
// line n > 1 the head wave along interface n - 1, so that the speeds are
// those of the layers and the intercepts give the thicknesses:
//   t_i(n) = sum over layers j < n of 2 h_j cos(i_jn) / v_j, sin(i_jn) = v_j / v_n.
// The standard errors come from the lines' covariance, the variance of the
// picks estimated from the residuals of all lines together, and are carried
// to the thicknesses through the formula's derivatives.
struct LinesFit {
    std::vector<Estimate> speeds;      // one per line
    std::vector<Estimate> intercepts;  // one per line, the first included
    std::vector<Estimate> thicknesses; // one per line but the last
    std::vector<double> breakpoints;   // distances where a line ends, between two picks
    std::vector<int> counts;           // the picks on each line
    double rms = 0;                    // root mean square residual
    std::string error;                 // empty when the fit was made
};
// segments: 2 or 3. Each line needs at least 3 picks. source_x: distances
// are |x - source_x|.
LinesFit fit_lines(const std::vector<Pick>& picks, int segments, double source_x = 0);

// One layer whose speed grows linearly with depth, v(z) = v0 + k z, with a
// source at (source_x, source_depth) and receivers at the surface: the
// time along the circular ray is
//   t = (2 / k) asinh(k R / (2 sqrt(v_s v_0))),  R the straight distance,
// v_s the speed at the source. v0 and k are found by Levenberg-Marquardt;
// their standard errors from the covariance at the solution.
struct GradientFit {
    Estimate speed;    // v0, at the surface
    Estimate gradient; // k
    double rms = 0;
    int iterations = 0;
    std::string error;
};
GradientFit fit_gradient(const std::vector<Pick>& picks, double source_x, double source_depth);

// The time of the gradient ground's ray, as used by the fit (k may be 0).
double gradient_time(double v0, double k, double x, double source_x, double source_depth);

// Herglotz-Wiechert: from the first arrivals of a shot at the surface at
// source_x, the depth where the ray of parameter p turns,
//   z(p) = (1 / pi) * integral from 0 to X(p) of acosh(p(x) / p) dx,
// with p(x) = dt/dx the slope of the travel-time curve, and the speed there,
// 1 / p. The picks are first smoothed (`smooth` = 0 keeps them as they are;
// larger values penalise the curve's bending more), the slopes taken between
// neighbouring picks and varied linearly between their midpoints. Where the
// slope grows with distance (noise, or a slower layer) the ray of that slope
// cannot turn below the earlier ones: its depth comes out too shallow, which
// is what the method's care is about.
struct SpeedAtDepth {
    double depth = 0;
    double speed = 0;
};
struct Inversion {
    std::vector<SpeedAtDepth> points; // one per slope, by distance
    std::string error;
};
Inversion invert_herglotz_wiechert(const std::vector<Pick>& picks, double smooth, double source_x = 0);

// The picks' times smoothed: the curve f closest to them with a penalty of
// `smooth` times the sum of its squared second differences (Whittaker's
// smoother); picks sorted by x, f has one value per pick.
std::vector<double> smoothed_times(const std::vector<Pick>& sorted, double smooth);

} // namespace record
