// What the command line prints for the models: whole texts, so that the
// command line only reads options and prints.
#pragma once

#include "ground/Waves.h"
#include "models/TravelTimes.h"

#include <string>

namespace models {

// `x,t` along the ground shown by the scene at its starting scale, for the
// coefficient scroll value (-10 to 30) and the layer thickness (used by the
// refracted model only).
std::string travel_times_text(int coefficient, double thickness, Model model);
// The curve that text is made of, for comparing with what a panel draws.
TravelTimeCurve travel_time_curve(int coefficient, double thickness, Model model);

// The layers against the smooth law, then the ray at the launch angle: its p,
// the speed 1/p and the depth where the law reaches it.
std::string profile_text(int coefficient, double thickness, double degrees);

// Receivers along the surface from `first` to `last` every `step`.
struct Receivers {
    double first = -100, last = 100, step = 1;
    // The receivers' x, the last one included when the steps land on it.
    std::vector<double> positions() const;
};

// What `traveltimes --ground` prints: first arrivals `x,t` (empty t where no
// wave arrives), every branch `branch,x,t`, or each interface's
// `interface,critical_distance,crossover_distance,intercept_time`.
enum class GroundTable { FirstArrivals, Branches, Summary };
std::string ground_travel_times_text(const ground::Ground& ground, const ground::Source& source,
                                     const Receivers& receivers, GroundTable table);

// `top,bottom,speed_top,speed_bottom,gradient` per layer of a ground (the
// half-space's bottom empty).
std::string ground_profile_text(const ground::Ground& ground);

} // namespace models
