// The speed against depth, and where a ray turns: a ray of parameter p
// keeps sin(angle to the vertical) / speed = p, so it runs level, and turns,
// where the speed reaches 1/p. And a probe that reads those quantities at a
// point of the exact ray.
#pragma once

#include "models/Refracted.h"

#include <string>
#include <vector>

namespace models {

// What the depth where the speed is 1/p is to the launched ray: the ray runs
// level there if it gets there at all. Speed growing with depth bends a ray
// back up, so a ray sent down (or level) runs level at its deepest point;
// speed falling with depth bends it back down, so a ray sent up (or level)
// runs level at its highest point, unless the ground comes first. A ray
// sent the other way heads away from that depth and never sees it.
enum class LevelPoint {
    None,        // no such depth: a vertical ray, or the same speed everywhere
    Deepest,     // on the ray, its deepest point
    Highest,     // on the ray, its highest point
    NotOnPath,   // in the ground, but the ray heads away from it
    AboveGround, // the speed 1/p is only reached above the ground
};

// The launched ray's place in the profile.
struct ProfileRay {
    double degrees = 0;
    double p = 0;             // |cos a| / c0
    double turning_speed = 0; // 1/p; infinite for a vertical ray
    bool has_turning = false; // some depth of positive speed has speed 1/p
    double turning_depth = 0; // where the speed is 1/p (depth = -y)
    // Whether the ray's path passes that depth: with the speed growing with
    // depth it is then the ray's deepest point; with the speed falling with
    // depth it is its highest.
    bool turns = false;
    double deepest_depth = 0; // the deepest point of the exact ray's path
    bool reaches_ground = false;
    LevelPoint level = LevelPoint::None;
};
ProfileRay profile_ray(const Medium& medium, double degrees);

struct SpeedProfile {
    double thickness = 0;
    double max_depth = 0;
    std::vector<Layers::Step> steps; // the refracted model's layers
    ProfileRay ray;
};
// The depth shown: the scene's at its starting scale (150), more when the
// ray turns deeper, never below the floor nor below where the speed is zero.
SpeedProfile speed_profile(const Medium& medium, double thickness, double degrees);

// `top,bottom,layer_speed,smooth_top,smooth_bottom` per layer, then the ray.
std::string profile_csv(const Medium& medium, const SpeedProfile& profile);

// The exact ray launched at an angle (degrees above the horizontal), in
// closed form against the time since it left the source.
class ExactRayPath {
public:
    ExactRayPath(const Medium& medium, double degrees);
    // Its time at the ground, or the horizon (50) when it never gets there.
    double end_time() const { return end_time_; }
    bool reaches_ground() const { return reaches_ground_; }

    struct State {
        double x, y;
        double dx, dy; // unit direction of travel
    };
    State at(double time) const;

private:
    Medium m_;
    double degrees_;
    double ca_ = 1, sa_ = 0;
    int side_ = 1;                               // +1 travelling right, -1 left (mirrored)
    double xc_ = 0, yc_ = 0, R_ = 0, half0_ = 0; // circle and tan(phi0 / 2)
    double end_time_ = 0;
    bool reaches_ground_ = false;
};

// What the probe reads at a point of the exact launched ray.
struct ProbeReading {
    double time = 0;
    double x = 0, y = 0;
    double depth = 0;
    double speed = 0;
    double angle_to_vertical = 0; // degrees
    double sin_over_speed = 0;    // sin(angle to vertical) / speed: stays p
    bool has_front = false;       // no front yet at the source itself
    double front_angle = 0;       // degrees between the ray and the exact front there
    double off_front = 0;         // distance from the exact front circle of that time
};
ProbeReading probe(const Medium& medium, double degrees, double time);

} // namespace models
