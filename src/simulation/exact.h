// The closed-form solution beside the layered one. In a speed that changes
// linearly with depth, c(y) = 14.5 - k*y below the ground, every ray is an arc
// of a circle centred on the line where the speed would be zero, and every
// wave front is a circle centred on the vertical through the source.
#pragma once

#include "surface/Surface.h"

#include <optional>

namespace seism1 {

class Simulation;

struct Circle {
    double cx, cy, radius;
};

// The front at time t from a source at (x0, y0); k = 0 gives the circle of
// radius 14.5 t around the source.
Circle exact_front(double t, double k, double x0, double y0);

struct ExactRay {
    double degrees; // launch angle as given
    double p;       // ray parameter cos(a) / c0
    bool straight;  // k = 0: a straight line, no circle
    Circle circle;  // meaningful unless straight
    bool reaches_ground;
    double ground_x;       // where it meets the ground
    double ground_degrees; // angle to the horizontal there
    double travel_time;    // from the source to the ground
};

// The ray launched at the given angle from the horizontal (degrees, positive
// upwards), followed in its direction of travel.
ExactRay exact_ray(double degrees, double k, double x0, double y0);

// The colour of the overlay, used by nothing else in the picture: a dark
// magenta, at least 3:1 against the ground and the white sky.
inline constexpr surface::Colour kExactColour = surface::RGB(150, 0, 150);

// Draws the exact fronts for t = 1 to 28 over the picture, thin and solid,
// only below the ground; leaves the drawing settings as it found them.
void draw_exact_fronts(Simulation& sim, surface::Surface& pictura);

} // namespace seism1
