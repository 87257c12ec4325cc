/*
 * Builds synthetic records from the arrivals of a layered ground. Each arrival's amplitude is the
 * product of the coefficients at the interfaces it crossed, divided by a ray-tube spreading
 * length, or for head waves it comes from its own formula. Each receiver's arrivals become
 * time-amplitude waves. seismograms then fills a Record and passes it through synthesis, noise and
 * gain, in that order. completed fills in the settings the caller left at zero before seismograms
 * uses them.
 */
#include "record/Seismograms.h"

#include <algorithm>
#include <cmath>

namespace record {

namespace {

const double kPi = 4.0 * std::atan(1.0);

// Energy carried on through an interface, as an amplitude factor, with
// impedances Z = v / cos(i) on each side written without dividing by a
// cosine that may be 0.
double carried(double v1, double c1, double v2, double c2)
{
    // At normal incidence (c = 1) with v1 = 1000 and v2 = 3000: 2·√(3·10^6)/4000 ≈ 0.866. The
    // result is 0 only when both cosines are 0.
    const double den = v1 * c2 + v2 * c1;
    return den > 0 ? 2 * std::sqrt(v1 * v2 * c1 * c2) / den : 0.0;
}

// The reflection coefficient seen from above: (Z2 - Z1) / (Z2 + Z1); 1 once
// the ray below grazes (c2 = 0).
double reflected(double v1, double c1, double v2, double c2)
{
    // At normal incidence with v1 = 1000 and v2 = 3000: (3000 − 1000)/4000 = 0.5. With c2 = 0 both
    // terms are v2·c1, giving 1.
    const double den = v2 * c1 + v1 * c2;
    return den > 0 ? (v2 * c1 - v1 * c2) / den : 1.0;
}

// How far the head wave ran along its interface: the piece of its path that
// lies at the interface's depth.
double run_along(const ground::Waves& waves, const ground::Arrival& a)
{
    const double depth = waves.ground().interface_depth(a.branch.interface);
    // The huge limit asks for the whole path; only the segments with both ends at the interface
    // depth, within a relative tolerance, are summed.
    const std::vector<ground::Point> path = waves.ray_path(a, 1e300);
    double run = 0;
    const double tolerance = 1e-9 * std::max(1.0, depth);
    for (std::size_t i = 1; i < path.size(); ++i)
        if (std::abs(path[i - 1].depth - depth) <= tolerance && std::abs(path[i].depth - depth) <= tolerance)
            run += std::abs(path[i].x - path[i - 1].x);
    return run;
}

double nice_step(double at_most)
{
    // For 0.0012 the decade is 0.001: 5·0.001 and 2·0.001 exceed it, so 0.001 is returned. For
    // 0.0037 the result is 0.002.
    const double decade = std::pow(10.0, std::floor(std::log10(at_most)));
    for (const double m : {5.0, 2.0, 1.0})
        if (m * decade <= at_most)
            return m * decade;
    return decade;
}

} // namespace

double arrival_amplitude(const ground::Waves& waves, const ground::Arrival& a, double frequency)
{
    const ground::Ground& g = waves.ground();
    const ground::Source& s = waves.source();
    const double X = std::abs(a.x - s.x);
    double factor = 1;
    for (const ground::Crossing& c : a.crossings) {
        const double ca = std::cos(c.angle_above), cb = std::cos(c.angle_below);
        switch (c.event) {
        case ground::Event::TransmittedDown:
        case ground::Event::TransmittedUp:
            // Cosines are held at 0 or above, so a ray past grazing takes the limiting coefficient
            // rather than a negative impedance.
            factor *= carried(c.speed_above, std::max(0.0, ca), c.speed_below, std::max(0.0, cb));
            break;
        case ground::Event::Reflected:
            factor *= reflected(c.speed_above, std::max(0.0, ca), c.speed_below, std::max(0.0, cb));
            break;
        case ground::Event::Critical:
        case ground::Event::Shed:
            break; // in the head wave's own coefficient below
        }
    }

    if (a.branch.kind == ground::BranchKind::Head) {
        const int n_if = a.branch.interface;
        // v1 is the speed at the base of the layer above the interface, and v2 the speed at the
        // top of the layer below.
        const double v1 = g.speed_base(n_if - 1), v2 = g.speed_top(n_if);
        const double n = v1 / v2;
        const double omega = 2 * kPi * frequency;
        const double run = std::max(run_along(waves, a), v2 / frequency);
        // A head wave needs a faster layer below (n < 1) and a receiver away from the source;
        // otherwise the amplitude is 0.
        if (!(n < 1) || !(X > 0))
            return 0;
        return factor * 2 * n * v1 / (omega * (1 - n * n) * std::sqrt(X) * std::pow(run, 1.5));
    }

    const double vs = g.speed_at(s.depth), vr = g.speed_top(0);
    const double cs = std::abs(std::cos(a.takeoff)), cr = std::abs(std::cos(a.emergence));
    double spread = 0;
    // Uses the ray parameter and dX/dp of the arrival; for p = 0 the limit of X/p replaces the
    // quotient.
    if (a.p > 0)
        spread = std::sqrt(X * std::abs(a.dxdp) * cs * cr / (a.p * vs * vr));
    else // straight up: X / p tends to dX/dp
        spread = std::abs(a.dxdp) * std::sqrt(cs * cr / (vs * vr));
    if (!std::isfinite(spread) || !(spread > 0)) {
        // A ray that runs straight, along the surface of a layer of one
        // speed: the tube is its length.
        if (a.branch.kind == ground::BranchKind::Direct && a.crossings.empty())
            spread = std::hypot(X, s.depth);
        if (!std::isfinite(spread) || !(spread > 0))
            return 0;
    }
    return factor / spread;
}

std::vector<Wave> waves_at(const ground::Waves& waves, double x, double frequency)
{
    std::vector<Wave> out;
    for (const ground::Arrival& a : waves.arrivals(x)) {
        const double amplitude = arrival_amplitude(waves, a, frequency);
        // Zero and non-finite amplitudes are dropped, so they never reach the record.
        if (amplitude != 0 && std::isfinite(amplitude))
            out.push_back({a.t, amplitude});
    }
    return out;
}

SeismogramSettings completed(const SeismogramSettings& given, const ground::Waves& waves,
                             const std::vector<double>& receivers)
{
    SeismogramSettings s = given;
    if (!(s.duration > 0)) {
        double latest = 0;
        for (double x : receivers)
            for (const ground::Arrival& a : waves.arrivals(x))
                if (std::isfinite(a.t))
                    latest = std::max(latest, a.t);
        // With no finite arrival anywhere, one second is taken.
        s.duration = latest > 0 ? 1.1 * latest : 1.0;
    }
    if (!(s.interval > 0))
        s.interval = nice_step(s.duration / 1000);
    if (!(s.frequency > 0))
        s.frequency = 1 / (20 * s.interval);
    if (!(s.agc_window > 0))
        s.agc_window = 3 / s.frequency;
    return s;
}

Record seismograms(const ground::Waves& waves, const std::vector<double>& receivers, const SeismogramSettings& s)
{
    Record r;
    r.receivers = receivers;
    r.source_x = waves.source().x;
    r.source_depth = waves.source().depth;
    r.interval = s.interval;
    r.start = 0;
    // The 1e-9 keeps 1.1/0.001 = 1099.999… from flooring to 1099, giving 1101 samples.
    r.samples = static_cast<int>(std::min<double>(kMaxSamples, std::floor(s.duration / s.interval + 1e-9) + 1));
    std::vector<std::vector<Wave>> all;
    all.reserve(receivers.size());
    for (double x : receivers)
        all.push_back(waves_at(waves, x, s.frequency));
    // Noise is added after the waves are summed, and gain is applied last, to the noisy traces.
    synthesize(r, all, s.frequency);
    add_noise(r, s.noise, s.seed);
    apply_gain(r, s.gain, s.agc_window);
    return r;
}

} // namespace record
