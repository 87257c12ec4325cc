// First arrivals of the refracted layers, with the layers summed in closed
// form.
//
// A ray of parameter p crosses a layer of speed v and thickness d in offset
// d·q/η and time d/(v·η), with q = p·v and η = √(1 − q²). Cut thin (0.01),
// the ground holds thousands of layers, and the head wave along each
// interface is a sum over all the layers above it: ray by ray that took most
// of a second per curve. The layers' speeds are the smooth law at their
// middles, so a run of them is summed by the midpoint rule, and the
// Euler–Maclaurin expansion of that rule turns the sum into the integral of
// the smooth law plus three end corrections. The expansion converges only
// away from the depth where the ray would run level (q = 1); the layers
// nearest to it are added one by one. Summed so, a run agrees with the
// layer-by-layer sum to about 1e-13 of its size.
#pragma once

#include "models/Refracted.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace models {

struct RaySum {
    double x = 0, t = 0, dxdp = 0;
};

// One way through `count` layers of thickness d, the first with its top at
// depth `top`, each with the speed a + k·depth at its middle, for a ray of
// parameter p. Infinite where the ray cannot cross one of them.
RaySum run_sum(double a, double k, double d, double top, std::int64_t count, double p);
// The same, layer by layer.
RaySum run_sum_layer_by_layer(double a, double k, double d, double top, std::int64_t count, double p);

// The first arrivals at the surface of the refracted layers, down to
// `depth` (the layer that holds it the half-space below): the direct wave up
// from the source and the head wave along each interface below it. The
// layers hold no gradient, so a ray turns only by total reflection, and a
// reflection beyond its critical distance is never earlier than the head
// wave along the same interface: these two families give the first arrival.
class Staircase {
public:
    Staircase(const Layers& layers, double depth);

    struct First {
        double t = 0;
        double p = 0; // >= 0
    };
    // The earliest arrival at distance `offset` >= 0 from the source.
    std::optional<First> first(double offset) const;

private:
    RaySum up(double p) const;
    RaySum down(double p, std::int64_t boundary) const;
    double boundary_depth(std::int64_t m) const;

    const Layers* layers_;
    double a_ = kSurfaceSpeed, k_, d_, zs_;
    std::int64_t split_;        // the split source layer's boundary, or -1
    std::int64_t s_;            // the source's boundary
    std::int64_t last_ = 0;     // the deepest interface (top of the half-space)
    double p_up_ = 0;           // the largest p of a ray going up
    struct Head {
        double p, x_c, t_c;
    };
    std::vector<Head> heads_;
};

} // namespace models
