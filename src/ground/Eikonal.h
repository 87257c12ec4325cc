// First-arrival times on a grid by fast marching: the eikonal equation
// |grad T| = 1 / speed solved outwards from the source, second order where
// the known neighbours allow it. It knows nothing of rays or branches, which
// makes it an independent check of them, and it colours the ground by the
// time the first wave gets there.
#pragma once

#include "ground/Ground.h"

#include <vector>

namespace ground {

struct TimeGrid {
    double x0 = 0;   // x of column 0
    double step = 1; // grid step in x and depth; row 0 is the surface
    int columns = 0, rows = 0;
    std::vector<double> t; // row-major, rows * columns; infinite where never reached
    double at(int column, int row) const
    {
        return t[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)];
    }
    // The time at a surface point, linear between grid nodes.
    double surface_time(double x) const;
};

// The grid covers x from x_lo to x_hi and depth 0 to max_depth at `step`.
// Nodes where the speed is at or below 0 are never reached.
TimeGrid first_arrival_times(const Ground& ground, const Source& source, double x_lo, double x_hi, double max_depth,
                             double step);

} // namespace ground
