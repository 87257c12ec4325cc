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

// A 64-bit FNV-1a hash: each byte is xored into h and h is then multiplied by the prime. The
// result depends on the order of the values fed in, so two runs hash the same only if they produce
// the same values in the same sequence.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    template <typename T> void add(T v)
    {
        // Copying the object's bytes means every bit of a double counts, including the sign of
        // zero. The bytes follow the machine's memory order, so digests depend on the platform's
        // endianness.
        unsigned char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        for (unsigned char c : b) {
            h ^= c;
            h *= 1099511628211ull;
        }
    }
};

// Each coefficient's own fingerprints, so that a failure names the case.
struct CaseDigests {
    // Indexed by coefficient + 10, so index 0 is coefficient -10 and index 40 is coefficient 30.
    std::uint64_t fronts[41];
    std::uint64_t rays[41];
};

// A single Simulation is reused for every run. For each coefficient and each scale it runs the
// simulation and hashes all of front_x, then all of front_y, then deepest. These go into the
// overall digest and into a per-coefficient digest that starts fresh for each coefficient. With a
// null cases pointer only the overall digest is kept.
std::uint64_t fronts_digest(CaseDigests* cases = nullptr)
{
    Fnv f;
    surface::RecordingSurface nothing(false);
    seism1::WindowlessHost host;
    seism1::Simulation sim(nothing, host);
    for (int coefficient = -10; coefficient <= 30; ++coefficient) {
        Fnv own;
        // The scales are hashed in this order, so changing the list or its order changes every
        // expected digest below.
        for (int scale : {1, 7, 20, 57, 93, 100}) {
            host.scale = scale;
            // Set again for every scale, with the same value for the whole coefficient, before
            // each run.
            sim.speed_coef = seism1::Simulation::coefficient_from_scroll(coefficient);
            sim.run_simulation();
            for (const auto& ray : sim.front_x)
                for (double v : ray) {
                    f.add(v);
                    own.add(v);
                }
            for (const auto& ray : sim.front_y)
                for (double v : ray) {
                    f.add(v);
                    own.add(v);
                }
            // Hashed after both front arrays, so it also marks the end of each run's values in the
            // byte stream.
            f.add(sim.deepest);
            own.add(sim.deepest);
        }
        if (cases)
            cases->fronts[coefficient + 10] = own.h;
    }
    return f.h;
}

// Runs the simulation once per coefficient, then launches one ray per listed angle. Each element
// of last_trace is hashed as its kind followed by its four coordinates, into both the overall and
// the per-coefficient digest.
std::uint64_t rays_digest(CaseDigests* cases = nullptr)
{
    Fnv f;
    surface::RecordingSurface nothing(false);
    seism1::WindowlessHost host;
    seism1::Simulation sim(nothing, host);
    for (int coefficient = -10; coefficient <= 30; ++coefficient) {
        sim.speed_coef = seism1::Simulation::coefficient_from_scroll(coefficient);
        sim.run_simulation();
        Fnv own;
        for (double angle :
             {0.0, 30.0, -30.0, 89.0, -89.0, 90.0, -90.0, 45.5, -12.25, 120.0, -150.0, 400.0, 1.0, -1.0, 60.0, -75.0}) {
            sim.launch_at_angle(angle);
            for (const auto& e : sim.last_trace()) {
                // Both digests receive the identical bytes, element by element.
                for (Fnv* d : {&f, &own}) {
                    // Casting to int fixes the hashed width at sizeof(int), whatever the enum's
                    // underlying type is.
                    d->add(static_cast<int>(e.kind));
                    d->add(e.x1);
                    d->add(e.y1);
                    d->add(e.x2);
                    d->add(e.y2);
                }
            }
        }
        if (cases)
            cases->rays[coefficient + 10] = own.h;
    }
    return f.h;
}

// Printed by TELLURA_PRINT_GOLDEN=1 from the code the overall fingerprints
// were taken from.
const std::uint64_t kCaseDigests[41][2] = {
    {0xbbd12046ac965bc3ull, 0x64f58c48fb8ad924ull}, // coefficient -10
    {0x84349717f8c88443ull, 0x26f967f1fea02f4dull}, // coefficient -9
    {0x0f66120df2b73a93ull, 0x78b71afa28956092ull}, // coefficient -8
    {0x30f569c51009c8c0ull, 0x818a72c284db1b7eull}, // coefficient -7
    {0x71de4b456ea84ec5ull, 0x9031eafe5e1ac3c6ull}, // coefficient -6
    {0xd2cfe84d0cf00d18ull, 0x0c72dea339f09263ull}, // coefficient -5
    {0xd372d1c67df8a0e8ull, 0x43e9625f78f50ea4ull}, // coefficient -4
    {0xe2951d23c520f391ull, 0x8e8a142169404a4eull}, // coefficient -3
    {0xb15e30e1e2fca90eull, 0xae6b96ef617d819aull}, // coefficient -2
    {0x747bf77fe708d27full, 0xc244f6b441f7ecfeull}, // coefficient -1
    {0x430925650ce6a007ull, 0x0b552b14cffdab86ull}, // coefficient 0
    {0x0e303ddb7c04e42cull, 0x7dcca6a31cf00852ull}, // coefficient 1
    {0x77416b5b90ae0daaull, 0x2f2b5db784c003c0ull}, // coefficient 2
    {0x3d252d8dd32a7995ull, 0x9a8ed7687930aa73ull}, // coefficient 3
    {0x310862d45c519b25ull, 0x74df723785634045ull}, // coefficient 4
    {0x3590da67e1628082ull, 0xedb97d356759a8d3ull}, // coefficient 5
    {0x304197a3f35e286eull, 0xa5abee6681ef2fabull}, // coefficient 6
    {0xb3b76633250ecfa1ull, 0xf100d1d686252184ull}, // coefficient 7
    {0xefa4db3b5d2ab72eull, 0xd20221ce2860c675ull}, // coefficient 8
    {0xb65d0bb5a9c07b97ull, 0x9c0954eec2d13b63ull}, // coefficient 9
    {0xb607203720375ae9ull, 0x4309826a2c6183d1ull}, // coefficient 10
    {0x67c088a2e0ae67c5ull, 0xc82c3645009fd1e7ull}, // coefficient 11
    {0x4a0d67ffe083a0efull, 0xb01f660f16e1476full}, // coefficient 12
    {0xec59d16fd39e2aa3ull, 0xf20a2c226faafc19ull}, // coefficient 13
    {0xe18264b3ec639b94ull, 0xc64807c2dea2dadfull}, // coefficient 14
    {0xa28779636e3f6999ull, 0x45468dec70c72c4full}, // coefficient 15
    {0x0537a9c51734352aull, 0x6b0b5836d7ba3bd1ull}, // coefficient 16
    {0xcf9110e1df15f488ull, 0x108b24302dae2f56ull}, // coefficient 17
    {0x5de35522e9589309ull, 0x8734606b1b5b5324ull}, // coefficient 18
    {0x71e3038dc6016092ull, 0xc0b44256307365f4ull}, // coefficient 19
    {0x7e56016c23fcda8cull, 0x5c50b7d25797115bull}, // coefficient 20
    {0xca75b93f10cae131ull, 0xa314e8be41a29b4bull}, // coefficient 21
    {0xa98e7bc5d6d63af0ull, 0x56e6404fad2bd98bull}, // coefficient 22
    {0x2aca2250c120be19ull, 0x6fe20bb7fb17aa95ull}, // coefficient 23
    {0x577842b3c57b5ccfull, 0x89e850d1f32696f0ull}, // coefficient 24
    {0x907013010f19fd3eull, 0x2694517f998bbb80ull}, // coefficient 25
    {0x9a47a0da52013414ull, 0x34dc7f80d4e64bdaull}, // coefficient 26
    {0x2ed10ba2c8ae3c03ull, 0x0acf582eee2aeb1dull}, // coefficient 27
    {0xcfac7bc821927e73ull, 0x9fb8f9521efcc4a9ull}, // coefficient 28
    {0xa41e83ef62710ec2ull, 0x54547d363d9f8a47ull}, // coefficient 29
    {0xfa829f2d1a827efaull, 0x848844c9fa4f8445ull}, // coefficient 30
};

} // namespace

// Computes both digests while filling in the per-coefficient table. It then checks the overall
// fingerprints and each coefficient's own, so that a failure names the coefficient that changed.
TEST(Golden, FrontsAndRaysKeepEveryBit)
{
    CaseDigests cases{};
    const std::uint64_t fronts = fronts_digest(&cases);
    const std::uint64_t rays = rays_digest(&cases);
    // Only the variable's presence is tested, so any value, even "0", turns printing on. Each row
    // is printed in kCaseDigests' own format, ready to paste.
    if (std::getenv("TELLURA_PRINT_GOLDEN")) {
        std::printf("fronts 0x%016llx rays 0x%016llx\n", static_cast<unsigned long long>(fronts),
                    static_cast<unsigned long long>(rays));
        // i - 10 maps the index back to the coefficient: index 0 prints as -10 and index 40 as 30.
        for (int i = 0; i < 41; ++i)
            std::printf("    {0x%016llxull, 0x%016llxull}, // coefficient %d\n",
                        static_cast<unsigned long long>(cases.fronts[i]),
                        static_cast<unsigned long long>(cases.rays[i]), i - 10);
    }
    EXPECT_EQ(fronts, 0x8fc5001d86912bf6ull);
    EXPECT_EQ(rays, 0xa4fa6f92508ea08bull);
    // EXPECT rather than ASSERT, so every mismatching coefficient is reported in one run.
    for (int i = 0; i < 41; ++i) {
        EXPECT_EQ(cases.fronts[i], kCaseDigests[i][0])
            << "the fronts at coefficient " << i - 10 << " (scales 1, 7, 20, 57, 93, 100) changed";
        EXPECT_EQ(cases.rays[i], kCaseDigests[i][1])
            << "the rays at coefficient " << i - 10 << " (angles 0, ±30, ±89, ±90, 45.5, -12.25, 120, -150, 400, ±1, "
            << "60, -75) changed";
    }
}
