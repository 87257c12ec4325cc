// What the command line prints for the models: whole texts, so that the
// command line only reads options and prints.
#pragma once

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

} // namespace models
