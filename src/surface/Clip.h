// Keeping lines within an area, for every output that draws them.
#pragma once

namespace surface {

// Keeps the part of a segment inside the box, so that points far outside (a
// front that ran away) never reach a painter or a file as huge numbers.
// False when nothing of it lies inside.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax, double ymax);

} // namespace surface
