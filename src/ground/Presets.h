// Grounds ready to explore, as data: the windows translate the names.
#pragma once

#include "ground/Ground.h"

#include <string>
#include <vector>

namespace ground {

enum class Units {
    Lesson,    // the lesson's own units of length, speed and time
    Kilometres // km, km/s and s
};

struct Preset {
    std::string id;   // stable, for the command line and settings
    std::string name; // English; the windows show it through tr()
    Ground ground;
    Source source;
    Units units = Units::Lesson;
};

// "The lesson's gradient", "A layer over a half-space", "Crust and mantle",
// "Crust and mantle: an earthquake at 10 km", "Three layers", "A slow layer
// hidden under a fast one", "A speed that grows with depth under a layer".
const std::vector<Preset>& presets();
const Preset* find_preset(const std::string& id);

} // namespace ground
