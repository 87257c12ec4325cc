// Fingerprints of the computed fronts and rays over a grid of scroll values
// and angles. Any change in a single bit of any point fails here: speed-ups
// must keep every value as it was.
#include "surface/RecordingSurface.h"
#include "simulation/seism1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    template <typename T> void add(T v)
    {
        unsigned char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        for (unsigned char c : b) {
            h ^= c;
            h *= 1099511628211ull;
        }
    }
};

std::uint64_t fronts_digest()
{
    Fnv f;
    surface::RecordingSurface nothing(false);
    seism1::WindowlessHost host;
    seism1::Simulation sim(nothing, host);
    for (int coefficient = -10; coefficient <= 30; ++coefficient)
        for (int scale : {1, 7, 20, 57, 93, 100}) {
            host.scale = scale;
            sim.speed_coef = seism1::Simulation::coefficient_from_scroll(coefficient);
            sim.run_simulation();
            for (const auto& ray : sim.front_x)
                for (double v : ray)
                    f.add(v);
            for (const auto& ray : sim.front_y)
                for (double v : ray)
                    f.add(v);
            f.add(sim.deepest);
        }
    return f.h;
}

std::uint64_t rays_digest()
{
    Fnv f;
    surface::RecordingSurface nothing(false);
    seism1::WindowlessHost host;
    seism1::Simulation sim(nothing, host);
    for (int coefficient = -10; coefficient <= 30; ++coefficient) {
        sim.speed_coef = seism1::Simulation::coefficient_from_scroll(coefficient);
        sim.run_simulation();
        for (double angle : {0.0, 30.0, -30.0, 89.0, -89.0, 90.0, -90.0, 45.5, -12.25, 120.0, -150.0, 400.0, 1.0,
                             -1.0, 60.0, -75.0}) {
            sim.launch_at_angle(angle);
            for (const auto& e : sim.last_trace()) {
                f.add(static_cast<int>(e.kind));
                f.add(e.x1);
                f.add(e.y1);
                f.add(e.x2);
                f.add(e.y2);
            }
        }
    }
    return f.h;
}

} // namespace

TEST(Golden, FrontsAndRaysKeepEveryBit)
{
    const std::uint64_t fronts = fronts_digest();
    const std::uint64_t rays = rays_digest();
    if (std::getenv("TELLURA_PRINT_GOLDEN"))
        std::printf("fronts 0x%016llx rays 0x%016llx\n", static_cast<unsigned long long>(fronts),
                    static_cast<unsigned long long>(rays));
    EXPECT_EQ(fronts, 0x8fc5001d86912bf6ull);
    EXPECT_EQ(rays, 0xa4fa6f92508ea08bull);
}
