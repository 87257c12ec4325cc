// Layered ground that really refracts: the smooth speed law cut into layers
// of constant speed, and rays that obey Snell's law at every boundary.
//
// Within a layer of constant speed a ray is straight, so each layer is
// crossed in one step of closed form; the time is summed layer by layer.
#pragma once

#include "ground/Ground.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

inline constexpr double kSurfaceSpeed = 14.5;
inline constexpr double kDefaultThickness = 0.2;
inline constexpr double kMinThickness = 0.01;
inline constexpr double kMaxThickness = 10;
// The layered ground ends here: the bottom of the run's cut-off box at its
// default scale, deeper than any view shows (750 at the largest scale). It
// bounds the number of layers a steep ray crosses.
inline constexpr double kFloorY = -1200;
// The run's last time step: the refracted rays are followed that long.
inline constexpr double kHorizon = 50;
inline constexpr int kFanRays = 73;    // ray i leaves at -5*i degrees
inline constexpr int kWholeSteps = 51; // time steps 0 to 50

// The smooth medium: speed 14.5 - k*y below the ground, source at (x0, y0).
struct Medium {
    double k = 0.25;
    double x0 = -50;
    double y0 = -250.5 / 5;
    double speed(double y) const { return kSurfaceSpeed - k * y; }
    double source_speed() const { return speed(y0); }
};

// The medium of a run at the coefficient scroll bar's value (-10 to 30):
// the coefficient in single precision, widened, as the run uses it.
Medium medium_from_scroll(int coefficient);

// Layer thicknesses the model accepts: 0.01 to 10.
bool thickness_allowed(double thickness);

// The ground cut into horizontal layers of one thickness, counted down from
// the ground. Each layer has the smooth law's speed at its middle. For a
// linear law that is the layer's mean speed, so the time through a layer is
// right to second order in its thickness and the fronts close in on the
// exact ones as the layers thin. (The run's own layered law takes the speed
// at a layer's lower boundary: every layer is then too fast by half a
// layer's change of speed, and a ray sent off level from the source would
// never leave its layer.)
//
// The layer that holds the source is split at the source's depth, so that
// every ray starts on a boundary; each part has the speed at its own middle.
// Boundaries are numbered 0 (the ground) downwards; layer m lies between
// boundaries m and m + 1.
class Layers {
public:
    Layers(const Medium& medium, double thickness);

    const Medium& medium() const { return medium_; }
    double thickness() const { return d_; }
    double boundary_y(std::int64_t m) const;
    // Defined for the layers above the floor, m < floor_boundary().
    double layer_speed(std::int64_t m) const
    {
        return kSurfaceSpeed - medium_.k * ((boundary_y(m) + boundary_y(m + 1)) / 2);
    }
    // The boundary the source lies on.
    std::int64_t source_boundary() const { return source_; }
    // The boundary that splits the source's layer, or -1 when the source
    // lies on a boundary of the cut.
    std::int64_t split_boundary() const { return split_; }
    // The first boundary at or below the floor of the model.
    std::int64_t floor_boundary() const { return floor_; }
    // A uniform medium (k = 0) has one speed everywhere: nothing refracts,
    // and the layers are crossed as one.
    bool uniform() const { return medium_.k == 0; }

    // The layers from the ground down to max_depth (depth = -y), for the
    // speed-depth profile.
    struct Step {
        double top_depth, bottom_depth, speed;
    };
    std::vector<Step> staircase(double max_depth) const;

private:
    Medium medium_;
    double d_;
    std::int64_t split_ = -1; // the source's boundary when it splits a layer
    std::int64_t source_ = 0;
    std::int64_t floor_ = 0;
    double spacing_ = 0; // of the boundaries, apart from the source's
};

// The layers down to `depth` as a ground of layers, the layer that holds
// that depth the half-space; the source on its boundary. Layers of no speed
// (below where a negative coefficient takes the speed to 0) are never
// included: the ground stops above them.
ground::Ground layered_ground(const Layers& layers, double depth);
ground::Source layered_source(const Layers& layers);

// Why a ray stopped.
enum class RayEnd {
    Travelling, // still going at the horizon
    Ground,     // reached the ground
    Floor,      // left through the floor of the model
    ZeroSpeed,  // met a layer where the speed is zero or less (negative k)
};

// A ray's launch: the take-off angle in degrees from the horizontal,
// positive upwards. It fixes the ray parameter p = |cos a| / c0 with c0 the
// smooth speed at the source, the same p as the exact ray at that angle, so
// each refracted ray is the layered twin of one exact ray. In the source's
// thin part-layer the direction is the one Snell's law gives for that p; it
// tends to the take-off angle as the layers thin.
struct Launch {
    double degrees = 0;
    double p = 0; // >= 0
    int sx = 0;   // horizontal sense: +1 right, -1 left, 0 vertical
    int sy = 0;   // vertical sense at the source: -1 up, +1 down, 0 level
    double cos_a = 1, sin_a = 0;
};
Launch make_launch(const Medium& medium, double degrees);

// Where a ray meets the ground, if it does.
struct Arrival {
    double degrees = 0;
    double p = 0; // signed: positive for a ray travelling right
    RayEnd end = RayEnd::Travelling;
    double x = 0, t = 0; // the end point and its time
    double y = 0;
    double deepest_y = 0; // the lowest point of the path
    bool reaches_ground() const { return end == RayEnd::Ground; }
};

// Follows one ray until it reaches the ground, the floor or a layer of no
// speed (no time limit).
Arrival trace_to_ground(const Layers& layers, double degrees);

struct FrontPoint {
    double x = 0, y = 0;
    RayEnd state = RayEnd::Travelling; // Travelling while the ray is on its way
};

// The 73 rays of the run, refracted, followed to the horizon (t = 50). A
// ray's point at any time is found from checkpoints kept along its path and
// a walk of a few layers.
class RefractedModel {
public:
    RefractedModel(const Medium& medium, double thickness);

    const Layers& layers() const { return layers_; }
    const Medium& medium() const { return layers_.medium(); }

    // Ray i's point at time t, 0 <= t <= 50 (clamped). After a ray stops it
    // stays where it stopped, with the reason as its state.
    FrontPoint point(int ray, double t) const;
    // The same at whole time steps 0 to 50, computed while tracing.
    const FrontPoint& step_point(int ray, int step) const { return steps_[ray][step]; }

    // Where and when each ray stopped (end Travelling: it was still going at t = 50).
    const Arrival& end(int ray) const { return ends_[ray]; }
    // Number of layer crossings made, for measurements.
    std::int64_t crossings() const { return crossings_; }

    struct Checkpoint {
        double t, x, y;
        std::int64_t layer;
        int dir;
    };

private:
    Layers layers_;
    std::vector<Launch> launches_;
    std::vector<std::vector<Checkpoint>> checkpoints_;
    std::vector<std::vector<FrontPoint>> steps_;
    std::vector<Arrival> ends_;
    std::int64_t crossings_ = 0;
};

// Straight rays through layers, the run's idea with time taken exactly:
// layer n (n*d <= y < (n+1)*d) has the speed at its lower boundary, as the
// run's layered law, and a ray goes straight on, without refraction, until
// the ground. The run itself uses this at thickness 0.2 with its own time
// steps; this closed form shows what thinner layers would give.
FrontPoint straight_ray_point(const Medium& medium, double thickness, int ray, double t);

// The largest distance, at time t, of a model's front points from the
// exact front circle. Only points still underground and on their way count:
// rays that have stopped at the ground belong to no front.
struct FrontError {
    double largest = 0;
    int ray = -1; // where it is largest
    int counted = 0;
};
FrontError front_error(const Medium& medium, double t, const std::vector<FrontPoint>& points);

// The distance of (x, y) from the exact front circle at time t.
double distance_from_exact_front(const Medium& medium, double t, double x, double y);

} // namespace models
