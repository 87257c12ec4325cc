// First arrivals in a ground of flat layers of constant speed, worked out
// here from Snell's law alone, by angles: sin(angle_j) / v_j is the same in
// every layer a ray crosses. Kept apart from the program's own tracing (which
// works with the ray parameter and closed-form sums) so that the tests
// compare two independent computations.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace snell {

struct Layer {
    double top, bottom, speed; // bottom infinite for the half-space
};

struct Leg {
    double x = 0, t = 0;
    bool ok = true; // false where the ray cannot enter a layer
};

// Through layers [first, last) once each, the ray making `angle` with the
// vertical in the layer of speed v_ref.
inline Leg cross(const std::vector<Layer>& layers, std::size_t first, std::size_t last, double angle, double v_ref,
                 double lo_depth, double hi_depth)
{
    Leg leg;
    const double s = std::sin(angle) / v_ref;
    for (std::size_t j = first; j < last; ++j) {
        const double top = std::max(layers[j].top, lo_depth), bottom = std::min(layers[j].bottom, hi_depth);
        if (bottom <= top)
            continue;
        const double sin_j = s * layers[j].speed;
        if (sin_j >= 1) {
            leg.ok = false;
            return leg;
        }
        // Factored: near a grazing ray 1 - sin^2 would lose most digits.
        const double cos_j = std::sqrt((1 - sin_j) * (1 + sin_j));
        const double h = bottom - top;
        leg.x += h * sin_j / cos_j;
        leg.t += h / (layers[j].speed * cos_j);
    }
    return leg;
}

// The angle in [lo, hi] whose ray reaches offset d, x(angle) rising, by
// halving until the interval stops shrinking.
template <typename F> double bisect(const F& x_of, double lo, double hi, double d)
{
    for (int i = 0; i < 400; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi)
            break;
        (x_of(mid) < d ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// First arrivals from a source at depth zs on a layer boundary: the ray
// straight up through the layers above (by bisection on its take-off angle)
// or a head wave along a boundary below the source whose lower layer is
// faster than every layer above it. With `reflections`, each boundary's
// reflection too (by bisection), which the tests use to show that a
// reflection is never first. Head waves whose critical distance exceeds
// `reach` for 200 boundaries in a row end the search downwards.
class FirstArrivals {
public:
    FirstArrivals(std::vector<Layer> layers, double zs, double reach, bool reflections)
        : layers_(std::move(layers)), zs_(zs), reflections_(reflections)
    {
        while (below_ < layers_.size() && layers_[below_].bottom <= zs)
            ++below_;
        for (std::size_t j = 0; j < below_; ++j)
            fastest_above_ = std::max(fastest_above_, layers_[j].speed);
        double fastest = fastest_above_;
        int beyond = 0;
        for (std::size_t n = below_; n + 1 < layers_.size(); ++n) {
            fastest = std::max(fastest, layers_[n].speed);
            deepest_ = n + 1;
            const double v_below = layers_[n + 1].speed;
            if (!(v_below > fastest))
                continue;
            // The critical ray: a right angle in the layer below.
            const double z = layers_[n].bottom;
            const Leg up = cross(layers_, 0, n + 1, std::numbers::pi / 2, v_below, 0, z);
            const Leg down = cross(layers_, below_, n + 1, std::numbers::pi / 2, v_below, zs_, z);
            heads_.push_back({up.x + down.x, up.t + down.t, v_below});
            beyond = heads_.back().x_c > reach ? beyond + 1 : 0;
            if (beyond > 200)
                break;
        }
    }

    double at(double d) const
    {
        constexpr double kInf = std::numeric_limits<double>::infinity();
        double best = kInf;
        if (below_ > 0) {
            const double v_s = layers_[below_ - 1].speed;
            const double limit = std::asin(std::min(1.0, v_s / fastest_above_));
            const auto x_of = [&](double a) {
                const Leg l = cross(layers_, 0, below_, a, v_s, 0, zs_);
                return l.ok ? l.x : kInf;
            };
            const double a = bisect(x_of, 0, limit, d);
            const Leg l = cross(layers_, 0, below_, a, v_s, 0, zs_);
            // The last step to the receiver along the ray's own slope
            // dT/dX = sin(a) / v: the nearest angle lands a hair off it.
            if (l.ok && std::fabs(l.x - d) < 1e-6)
                best = l.t + std::sin(a) / v_s * (d - l.x);
        }
        for (const Head& h : heads_)
            if (h.x_c <= d)
                best = std::min(best, h.t_c + (d - h.x_c) / h.v);
        if (reflections_) {
            double fastest = fastest_above_;
            for (std::size_t n = below_; n < deepest_ && n + 1 < layers_.size(); ++n) {
                fastest = std::max(fastest, layers_[n].speed);
                const double z = layers_[n].bottom, v_s = layers_[n].speed;
                const double limit = std::asin(std::min(1.0, v_s / fastest));
                const auto legs = [&](double a) {
                    const Leg up = cross(layers_, 0, n + 1, a, v_s, 0, z);
                    const Leg down = cross(layers_, below_, n + 1, a, v_s, zs_, z);
                    return Leg{up.x + down.x, up.t + down.t, up.ok && down.ok};
                };
                const Leg l = legs(bisect(
                    [&](double a) {
                        const Leg g = legs(a);
                        return g.ok ? g.x : kInf;
                    },
                    0, limit, d));
                if (l.ok && std::fabs(l.x - d) < 1e-6)
                    best = std::min(best, l.t);
            }
        }
        return best;
    }

private:
    struct Head {
        double x_c, t_c, v;
    };
    std::vector<Layer> layers_;
    double zs_;
    bool reflections_;
    std::size_t below_ = 0, deepest_ = 0;
    double fastest_above_ = 0;
    std::vector<Head> heads_;
};

} // namespace snell
