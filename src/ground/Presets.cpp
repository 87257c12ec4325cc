/*
 * Builds the table of named grounds with their sources and units once, on the first call to
 * `presets`, as a function-local static. `find_preset` searches that table by id and returns a
 * pointer into it, which stays valid for the rest of the program. A null pointer means the id is
 * unknown.
 */
#include "ground/Presets.h"

#include <limits>

namespace ground {

namespace {

// The `Refusal` is discarded, so a refused list would leave the constructor's lesson medium in
// place.
Ground make(std::vector<Layer> layers)
{
    Ground g;
    g.set(std::move(layers));
    return g;
}

constexpr double kHalfSpace = std::numeric_limits<double>::infinity();

} // namespace

const std::vector<Preset>& presets()
{
    // Layers are listed as {thickness, speed, gradient} and sources as {x, depth}. The
    // half-space's thickness is replaced with infinity by `set` anyway.
    static const std::vector<Preset> all = {
        {"lesson", "The lesson's gradient", lesson_ground(0.25), lesson_source(), Units::Lesson},
        {"layer", "A layer over a half-space", make({{30, 5, 0}, {kHalfSpace, 8, 0}}), {0, 0}, Units::Lesson},
        {"crust", "Crust and mantle", make({{35, 6.3, 0}, {kHalfSpace, 8.2, 0}}), {0, 0}, Units::Kilometres},
        {"earthquake",
         "Crust and mantle: an earthquake at 10 km",
         make({{35, 6.3, 0}, {kHalfSpace, 8.2, 0}}),
         {0, 10},
         Units::Kilometres},
        {"three", "Three layers", make({{20, 4, 0}, {30, 6, 0}, {kHalfSpace, 9, 0}}), {0, 0}, Units::Lesson},
        // The middle layer is slower than the one above: no head wave runs
        // along its top, and the travel-time graph cannot tell it is there.
        {"hidden",
         "A slow layer hidden under a fast one",
         make({{20, 6, 0}, {10, 4, 0}, {kHalfSpace, 8, 0}}),
         {0, 0},
         Units::Lesson},
        {"gradient",
         "A speed that grows with depth under a layer",
         make({{20, 4, 0}, {kHalfSpace, 6, 0.05}}),
         {0, 0},
         Units::Lesson},
    };
    return all;
}

const Preset* find_preset(const std::string& id)
{
    for (const Preset& p : presets())
        if (p.id == id)
            return &p;
    return nullptr;
}

} // namespace ground
