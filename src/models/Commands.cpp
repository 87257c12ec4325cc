#include "models/Commands.h"

#include "models/Profile.h"

namespace models {

TravelTimeCurve travel_time_curve(int coefficient, double thickness, Model model)
{
    const Medium m = medium_from_scroll(coefficient);
    switch (model) {
    case Model::Exact:
        return exact_curve(m);
    case Model::Refracted:
        return refracted_curve(Layers(m, thickness));
    case Model::Straight:
        return straight_curve_of_run(coefficient);
    }
    return {};
}

std::string travel_times_text(int coefficient, double thickness, Model model)
{
    return curve_csv(travel_time_curve(coefficient, thickness, model));
}

std::string profile_text(int coefficient, double thickness, double degrees)
{
    const Medium m = medium_from_scroll(coefficient);
    return profile_csv(m, speed_profile(m, thickness, degrees));
}

} // namespace models
