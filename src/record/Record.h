// A record section: one seismogram (trace) per receiver along the surface,
// all sampled at the same times. The samples are 4-byte floats, as a
// seismic record stores them, so that what is written is what is read back.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace record {

struct Record {
    std::vector<double> receivers; // x of each trace's receiver
    double source_x = 0;
    double source_depth = 0;
    double interval = 0;     // time between samples
    double start = 0;        // the time of the first sample
    int samples = 0;         // per trace
    std::vector<float> data; // trace by trace, samples * receivers.size()

    int traces() const { return static_cast<int>(receivers.size()); }
    float* trace(int i) { return data.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(samples); }
    const float* trace(int i) const
    {
        return data.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(samples);
    }
    double time(int sample) const { return start + sample * interval; }
};

// Records are kept within these bounds, which SEG-Y can hold.
inline constexpr int kMaxSamples = 32767;
inline constexpr int kMaxTraces = 100000;

// One wave reaching one receiver: when, and with what signed amplitude.
struct Wave {
    double t = 0;
    double amplitude = 0;
};

// The zero-phase Ricker wavelet of peak frequency f at lag tau:
// (1 - 2 (pi f tau)^2) exp(-(pi f tau)^2), 1 at tau = 0.
double ricker(double f, double tau);

// Fills the record (receivers, interval, start and samples already set):
// each wave a Ricker wavelet centred on its time, scaled by its amplitude.
// waves[i] belongs to receiver i.
void synthesize(Record& record, const std::vector<std::vector<Wave>>& waves, double frequency);

// Gaussian noise from one seed: the same numbers on every system and
// compiler. The 64-bit Mersenne twister's output is fixed by the language;
// the library's own distributions are not, so the polar Box-Muller method
// is done here.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : engine_(seed) {}
    double gaussian(); // mean 0, standard deviation 1

private:
    std::mt19937_64 engine_;
    double spare_ = 0;
    bool has_spare_ = false;
    double uniform(); // in (0, 1)
};

// Adds noise of standard deviation `level` times the record's largest
// absolute sample.
void add_noise(Record& record, double level, std::uint64_t seed);

enum class Gain {
    True,  // as computed: amplitudes compare across traces
    Trace, // each trace scaled to its own largest swing of 1
    Agc,   // automatic gain control: each sample divided by the root mean
           // square of its trace over a window around it
};
// `window`: the AGC window's length in time.
void apply_gain(Record& record, Gain gain, double window);

// CSV `x,t,amplitude`, trace by trace.
std::string record_csv(const Record& record);

} // namespace record
