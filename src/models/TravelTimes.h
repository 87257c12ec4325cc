// Travel times along the ground: when the wave arrives at each point of the
// ground, for the exact solution, the refracted layers and the run's
// straight-ray fronts. The slope dT/dx of such a curve is the ray parameter p
// of the ray that arrives there.
#pragma once

#include "models/Refracted.h"

#include <string>
#include <vector>

namespace seism1 {
class Simulation;
}

namespace models {

enum class Model { Exact, Refracted, Straight };
inline constexpr int kModels = 3;

// The stretch of ground a curve covers and how finely: by default the
// ground the scene shows at its starting scale.
struct GroundRange {
    double x_lo = -100, x_hi = 100;
    double step = 0.5;
};

// --- exact solution, closed form -------------------------------------------

// The ray from the source that reaches the ground at x.
struct ExactArrival {
    bool reached = false; // false in a shadow zone
    double t = 0;         // travel time
    double p = 0;         // ray parameter, signed like x - x0
    double elevation = 0; // its launch angle above the horizontal, in degrees, towards x
};
ExactArrival exact_arrival(const Medium& medium, double x);

// dT/dx of the exact curve at x, from the travel-time formula itself.
double exact_slope(const Medium& medium, double x);

// Where the ground is lit: with a negative coefficient the rays bend down
// and only a stretch around the source is reached; its edges are the
// farthest points where a ray emerges, those of the ray that grazes the
// ground (p = 1/14.5). Without a shadow the stretch is the whole ground.
struct LitGround {
    bool shadow = false;
    double lo = 0, hi = 0; // the lit stretch, when there is a shadow
    bool lit(double x) const { return !shadow || (x >= lo && x <= hi); }
};
LitGround lit_ground(const Medium& medium);

// --- curves ---------------------------------------------------------------

struct CurvePoint {
    double x = 0, t = 0;
    double p = 0; // ray parameter of the arriving ray; NaN where not known
};

struct TravelTimeCurve {
    Model model = Model::Exact;
    std::vector<CurvePoint> points; // by rising x, one unbroken stretch
};

TravelTimeCurve exact_curve(const Medium& medium, const GroundRange& range = {});
// The first arrivals of the refracted fan, on the same points of the ground.
TravelTimeCurve refracted_curve(const Layers& layers, const GroundRange& range = {});
// Where each of the run's fronts crosses the ground: one point per time
// step and side. The simulation must have run.
TravelTimeCurve straight_curve(const seism1::Simulation& sim, const GroundRange& range = {});
// A run at the coefficient scroll value, drawn nowhere, and its curve.
TravelTimeCurve straight_curve_of_run(int coefficient, const GroundRange& range = {});

// The curve read at x: the time, the slope dT/dx and the arriving ray's p.
struct CurveReading {
    bool valid = false;
    double t = 0, slope = 0, p = 0;
};
CurveReading read_curve(const TravelTimeCurve& curve, double x);

// Reduced time T - |x - x0| / v, which flattens the curve where the wave
// travels at speed v.
double reduced_time(const Medium& medium, double x, double t, double v);

// `x,t` lines, numbers in their shortest form that reads back the same.
std::string curve_csv(const TravelTimeCurve& curve);

} // namespace models
