// Synthetic seismograms of a layered ground: every branch that reaches a
// receiver (direct, reflected, head) adds a zero-phase Ricker wavelet at its
// travel time. The amplitudes are an honest teaching approximation:
//
// - Direct and reflected waves: geometric spreading of a point source from
//   the ray tube, 1 / L with
//     L^2 = X |dX/dp| cos(i_s) cos(i_r) / (p v_s v_r)
//   (X the distance along the surface, p the ray parameter, i_s and i_r the
//   angles to the vertical at the source and the receiver, v_s and v_r the
//   speeds there), which is 1 / distance in a uniform ground and exact in a
//   linear gradient; a ray that runs straight along the surface of a uniform
//   layer takes L = its length.
// - At each interface crossed, the plane-wave coefficient of an acoustic
//   ground with equal densities, with impedances Z = v / cos(i): for energy
//   carried on through, 2 sqrt(Z1 Z2) / (Z1 + Z2); reflected,
//   (Z2 - Z1) / (Z2 + Z1), which is 1 beyond the critical angle (its phase
//   shift is left out).
// - Head waves: the weak head-wave approximation
//     A = 2 n v1 / (omega (1 - n^2) X^(1/2) L^(3/2)),   n = v1 / v2,
//   L the distance run along the interface, omega = 2 pi times the peak
//   frequency, times the coefficients of the interfaces crossed above it.
//   It fails near the critical distance, where it would grow without bound:
//   L is taken as at least one wavelength along the interface there. The
//   true head-wave pulse is the integral of the source's; the wavelet is
//   kept zero-phase so that every branch is picked the same way.
//
// No attenuation, no free-surface effect, no converted waves.
#pragma once

#include "ground/Waves.h"
#include "record/Record.h"

#include <cstdint>
#include <vector>

namespace record {

struct SeismogramSettings {
    double frequency = 0; // the wavelet's peak frequency
    double interval = 0;  // time between samples
    double duration = 0;  // the last sample's time at most
    double noise = 0;     // standard deviation over the record's largest amplitude
    std::uint64_t seed = 1;
    Gain gain = Gain::True;
    double agc_window = 0; // 0: three periods of the wavelet
};

// The signed amplitude of one arrival, or 0 where it cannot be given (a
// receiver on the source itself).
double arrival_amplitude(const ground::Waves& waves, const ground::Arrival& arrival, double frequency);

// Every arrival at x as a wave of the record.
std::vector<Wave> waves_at(const ground::Waves& waves, double x, double frequency);

// Settings for what the caller left at 0: a duration 10 % past the latest
// arrival, an interval of 1, 2 or 5 times a power of ten giving at least 1000
// samples, a frequency of one period every 20 samples.
SeismogramSettings completed(const SeismogramSettings& given, const ground::Waves& waves,
                             const std::vector<double>& receivers);

// The record: one trace per receiver, from time 0. Settings must be complete
// and give at most kMaxSamples samples.
Record seismograms(const ground::Waves& waves, const std::vector<double>& receivers,
                   const SeismogramSettings& settings);

} // namespace record
