/*
 * Clips a segment to an axis-aligned box using the parameter t, which is 0 at the first point and
 * 1 at the second. Each of the four edges either raises the entry t0 or lowers the exit t1, and an
 * empty range means nothing lies inside.
 */
#include "surface/Clip.h"

#include <algorithm>
#include <cmath>

namespace surface {

// Liang–Barsky.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax, double ymax)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int k = 0; k < 4; ++k) {
        // A segment parallel to an edge lies wholly outside when its start is beyond that edge.
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    // Non-finite results, such as those from infinite input, count as nothing inside.
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

} // namespace surface
