// The teaching models beside the explorer's run: the refracted layers at a
// chosen thickness, the three travel-time curves, the launched ray's place
// in the speed-depth profile, and what they add to the explorer's scene.
// Kept together so that a change of thickness, coefficient or angle
// recomputes exactly what depends on it, and a change of time nothing.
#pragma once

#include "models/Profile.h"
#include "models/Refracted.h"
#include "models/TravelTimes.h"
#include "simulation/explore_scene.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace models {

class TeachingModels {
public:
    // Starts from the run's coefficient and ray at the default thickness.
    explicit TeachingModels(const seism1::ExploreModel& run, double thickness = kDefaultThickness);

    // After the run's coefficient or launch angle changed.
    void set_run(const seism1::ExploreModel& run);
    // thickness must be allowed (thickness_allowed).
    void set_thickness(double thickness);

    double thickness() const { return thickness_; }
    int coefficient_scroll() const { return scroll_; }
    double degrees() const { return degrees_; }
    const Medium& medium() const { return medium_; }
    const RefractedModel& refracted() const { return *refracted_; }
    const TravelTimeCurve& curve(Model m) const { return curves_[static_cast<std::size_t>(m)]; }
    const SpeedProfile& profile() const { return profile_; }
    LitGround lit() const { return lit_ground(medium_); }
    // The launched ray's place where it turns, when its path passes there.
    std::optional<seism1::RayPoint> turning_point() const;

    // The fronts at time t: the refracted layers' and the straight rays'
    // through layers of the same thickness, one point per ray of the fan.
    std::vector<FrontPoint> refracted_front(double t) const;
    std::vector<FrontPoint> straight_front(double t) const;
    // Their largest distances from the exact front circle of t.
    FrontError refracted_error(double t) const;
    FrontError straight_error(double t) const;

    // What the scene adds at time t.
    seism1::SceneExtras extras(double t, const seism1::ExploreShown& shown, std::optional<double> probe_time,
                               const std::string& shadow_label) const;

private:
    void compute_curves(const seism1::ExploreModel& run);
    void compute_refracted();

    int scroll_ = 25;
    double degrees_ = 0;
    double thickness_ = kDefaultThickness;
    Medium medium_;
    std::unique_ptr<RefractedModel> refracted_;
    std::array<TravelTimeCurve, kModels> curves_;
    SpeedProfile profile_;
    seism1::Circle ray_circle_{};
};

} // namespace models
