/*
 * Builds each whole text the command line prints for the models and for a ground. Every function
 * computes its rows through the models or ground code and returns them as comma-separated lines,
 * one header line first. travel_times_text is made from the very curve that travel_time_curve
 * returns, so a panel can be checked against the printed table. The ground tables take their x
 * values from Receivers::positions(). Numbers go through shortest, so the text is the same in
 * every locale.
 */
#include "models/Commands.h"

#include "models/Numbers.h"
#include "models/Profile.h"

#include <cmath>

namespace models {

// Thickness is used only by the Refracted case. The Straight case takes the scroll value itself
// rather than the medium built from it. The final return is reached only for a value outside the
// enum.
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

std::vector<double> Receivers::positions() const
{
    std::vector<double> out;
    // Counted, not summed, so that no rounding creeps along the line.
    const double span = (last - first) / step;
    // The relative 1e-12 and absolute 1e-9 nudges keep a quotient that lands just under a whole
    // number from losing the last receiver. For example, 9.999999999999998 becomes about
    // 10.00000000001 and floors to 10, giving 11 receivers. If last is below first with a positive
    // step, count is negative and the result is empty.
    const auto count = static_cast<long long>(std::floor(span * (1 + 1e-12) + 1e-9));
    // For -100 to 100 every 1, count is 200 and there are 201 positions. The last one is replaced
    // by `last` itself when the computed value is within 1e-9 of a step of it, so the table ends
    // on the exact value that was typed.
    for (long long i = 0; i <= count; ++i)
        out.push_back(i == count && std::fabs(first + static_cast<double>(i) * step - last) <= 1e-9 * step
                          ? last
                          : first + static_cast<double>(i) * step);
    return out;
}

namespace {

// An infinite or NaN value prints as an empty field, so the row keeps all of its columns.
std::string number_or_none(double value) { return std::isfinite(value) ? shortest(value) : std::string(); }

} // namespace

std::string ground_travel_times_text(const ground::Ground& g, const ground::Source& source, const Receivers& receivers,
                                     GroundTable table)
{
    const ground::Waves waves(g, source);
    std::string out;
    switch (table) {
    case GroundTable::FirstArrivals:
        out = "x,t\n";
        // One row per receiver. The t column is left empty when first_arrival finds no wave at
        // that x.
        for (const double x : receivers.positions()) {
            const auto a = waves.first_arrival(x);
            out += shortest(x) + ',' + (a ? shortest(a->t) : std::string()) + '\n';
        }
        break;
    case GroundTable::Branches:
        out = "branch,x,t\n";
        // Rows are grouped by branch and then by x. A receiver gets one row per arrival on that
        // branch, so within a branch it may appear several times or not at all.
        for (const ground::Branch& b : waves.branches())
            for (const double x : receivers.positions())
                for (const ground::Arrival& a : waves.arrivals(x, b))
                    out += ground::branch_name(b) + ',' + shortest(x) + ',' + shortest(a.t) + '\n';
        break;
    case GroundTable::Summary:
        out = "interface,critical_distance,crossover_distance,intercept_time\n";
        for (const ground::InterfaceSummary& s : waves.summary())
            out += std::to_string(s.interface) + ',' + number_or_none(s.critical_distance) + ',' +
                   number_or_none(s.crossover_distance) + ',' + number_or_none(s.intercept_time) + '\n';
        break;
    }
    return out;
}

std::string ground_profile_text(const ground::Ground& g)
{
    std::string out = "top,bottom,speed_top,speed_bottom,gradient\n";
    // The last layer is the half-space. It has no base, so its bottom and bottom speed columns are
    // left empty.
    for (int i = 0; i < g.layer_count(); ++i) {
        const bool last = i + 1 == g.layer_count();
        out += shortest(g.top(i)) + ',' + (last ? std::string() : shortest(g.base(i))) + ',' +
               shortest(g.speed_top(i)) + ',' + (last ? std::string() : shortest(g.speed_base(i))) + ',' +
               shortest(g.layer(i).gradient) + '\n';
    }
    return out;
}

} // namespace models
