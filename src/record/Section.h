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

// Where draw_section puts the traces and the times, for reading a pointer's
// place or marking on top of it.
struct SectionFrame {
    double left = 0, right = 1, top = 0, bottom = 1; // pixels
    double x_lo = 0, x_hi = 1, t_lo = 0, t_hi = 1;   // data at the edges
    bool time_down = true;
    double px(double x) const { return left + (x - x_lo) / (x_hi - x_lo) * (right - left); }
    // The shown (possibly reduced) time at a pixel row and back.
    double py(double t) const
    {
        const double f = (t - t_lo) / (t_hi - t_lo);
        return time_down ? top + f * (bottom - top) : bottom - f * (bottom - top);
    }
    double time_at(double y) const
    {
        const double f = (y - top) / (bottom - top);
        return t_lo + (time_down ? f : 1 - f) * (t_hi - t_lo);
    }
};
SectionFrame section_frame(const record::Record& record, const record::SectionView& view);


} // namespace record
