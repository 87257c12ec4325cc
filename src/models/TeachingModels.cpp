/*
 * Keeps the teaching models in step with the explorer's run. set_run rebuilds the refracted layers
 * and all three travel-time curves only when the coefficient scroll differs from the stored one,
 * or on the first call. set_thickness rebuilds the layers and the refracted curve only. Both
 * always refresh the speed profile. The front, error and scene methods read this cached state and
 * compute nothing that depends on time ahead of the call.
 */
#include "models/TeachingModels.h"

#include <cmath>

namespace models {

TeachingModels::TeachingModels(const seism1::ExploreModel& run, double thickness) : thickness_(thickness)
{
    set_run(run);
}

void TeachingModels::set_run(const seism1::ExploreModel& run)
{
    // Compared before scroll_ is overwritten on the next line; a null refracted_ makes the
    // constructor's call count as a new medium.
    const bool new_medium = !refracted_ || run.coefficient_scroll() != scroll_;
    scroll_ = run.coefficient_scroll();
    degrees_ = run.degrees();
    medium_ = Medium{static_cast<double>(run.speed_coef()), run.run().x0, run.run().y0};
    ray_circle_ = run.ray().exact().circle;
    if (new_medium) {
        // Must come before compute_curves, which reads refracted_->layers().
        compute_refracted();
        compute_curves(run);
    }
    profile_ = speed_profile(medium_, thickness_, degrees_);
}

void TeachingModels::set_thickness(double thickness)
{
    // A thickness that is not allowed, or unchanged, leaves everything as it is without any
    // message.
    if (!thickness_allowed(thickness) || thickness == thickness_)
        return;
    thickness_ = thickness;
    compute_refracted();
    // The exact and straight curves do not depend on thickness, so only this one is rebuilt.
    curves_[static_cast<std::size_t>(Model::Refracted)] = refracted_curve(refracted_->layers());
    profile_ = speed_profile(medium_, thickness_, degrees_);
}

void TeachingModels::compute_refracted() { refracted_ = std::make_unique<RefractedModel>(medium_, thickness_); }

void TeachingModels::compute_curves(const seism1::ExploreModel& run)
{
    curves_[static_cast<std::size_t>(Model::Exact)] = exact_curve(medium_);
    curves_[static_cast<std::size_t>(Model::Refracted)] = refracted_curve(refracted_->layers());
    curves_[static_cast<std::size_t>(Model::Straight)] = straight_curve(run.run());
}

std::optional<seism1::RayPoint> TeachingModels::turning_point() const
{
    const ProfileRay& r = profile_.ray;
    if (!r.turns || !r.has_turning || !std::isfinite(r.turning_depth))
        return std::nullopt;
    // The top or bottom of the ray's circle: straight above or below its centre.
    return seism1::RayPoint{ray_circle_.cx, -r.turning_depth};
}

std::vector<FrontPoint> TeachingModels::refracted_front(double t) const
{
    std::vector<FrontPoint> out(kFanRays);
    for (int i = 0; i < kFanRays; ++i)
        out[static_cast<std::size_t>(i)] = refracted_->point(i, t);
    return out;
}

std::vector<FrontPoint> TeachingModels::straight_front(double t) const
{
    std::vector<FrontPoint> out(kFanRays);
    for (int i = 0; i < kFanRays; ++i)
        out[static_cast<std::size_t>(i)] = straight_ray_point(medium_, thickness_, i, t);
    return out;
}

FrontError TeachingModels::refracted_error(double t) const { return front_error(medium_, t, refracted_front(t)); }

FrontError TeachingModels::straight_error(double t) const { return front_error(medium_, t, straight_front(t)); }

seism1::SceneExtras TeachingModels::extras(double t, const seism1::ExploreShown& shown, std::optional<double> probe_time,
                                          const std::string& shadow_label) const
{
    seism1::SceneExtras e;
    if (shown.refracted) {
        const std::vector<FrontPoint> front = refracted_front(t);
        e.refracted.reserve(front.size());
        for (const FrontPoint& p : front)
            e.refracted.push_back({p.x, p.y, p.state == RayEnd::Travelling && p.y < 0});
    }
    const LitGround g = lit();
    if (g.shadow) {
        constexpr double kFar = 1e9;
        // The shadow is the ground outside [lo, hi], given as two intervals reaching out to ±kFar.
        e.shadow = {{-kFar, g.lo}, {g.hi, kFar}};
        e.shadow_label = shadow_label;
    }
    e.turning = turning_point();
    e.probe_time = probe_time;
    return e;
}

} // namespace models
