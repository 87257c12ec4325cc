// The record section as seismologists draw it: one wiggle trace per
// receiver at its place along the surface, the positive lobes filled, time
// down (or up), optionally reduced by a speed so that a wave of that speed
// lines up flat. Drawn through a Surface, in its pixels.
#pragma once

#include "record/Picks.h"
#include "record/Record.h"
#include "surface/Surface.h"

#include <limits>
#include <string>
#include <vector>

namespace record {

struct SectionView {
    int width = 800, height = 600; // pixels
    bool time_down = true;
    double reduction_speed = 0;                                     // 0: no reduction; else t - |x - source x| / speed
    double current_time = std::numeric_limits<double>::quiet_NaN(); // a line across, when finite
    int highlighted = -1;                                           // a trace drawn in colour
    std::vector<Pick> picks;                                        // marked on their traces
    std::string distance_label = "x";
    std::string time_label = "t";
    std::string decimal_point = "."; // "," where the language writes a comma
};

void draw_section(surface::Surface& s, const Record& record, const SectionView& view);

} // namespace record
