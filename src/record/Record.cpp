/*
 * Builds and processes synthetic record sections. synthesize sizes the Record's flat data to
 * samples times receivers and sums each receiver's Ricker wavelets into its trace; add_noise,
 * apply_gain and record_csv then work on that data trace by trace. Noise turns pairs of 53-bit
 * uniforms from a 64-bit Mersenne twister into two Gaussians, keeping the second for the next
 * call, so one seed always gives the same sequence.
 */
#include "record/Record.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace record {

namespace {

const double kPi = 4.0 * std::atan(1.0);

template <typename T> void append_shortest(std::string& out, T value)
{
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back to the same value.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

} // namespace

double ricker(double f, double tau)
{
    // At tau = 0 this gives 1; where a2 = 0.5 the wavelet crosses zero.
    const double a = kPi * f * tau;
    const double a2 = a * a;
    return (1 - 2 * a2) * std::exp(-a2);
}

void synthesize(Record& record, const std::vector<std::vector<Wave>>& waves, double frequency)
{
    const int n = record.samples;
    // assign zeroes every sample, so traces with no entry in waves stay silent.
    record.data.assign(static_cast<std::size_t>(n) * record.receivers.size(), 0.0f);
    // Beyond pi f |tau| = 6 the wavelet is below 1e-15 of its peak.
    const double reach = 6 / (kPi * frequency);
    std::vector<double> sum(static_cast<std::size_t>(n));
    for (int r = 0; r < record.traces() && static_cast<std::size_t>(r) < waves.size(); ++r) {
        std::fill(sum.begin(), sum.end(), 0.0);
        for (const Wave& w : waves[static_cast<std::size_t>(r)]) {
            if (!std::isfinite(w.t) || !std::isfinite(w.amplitude) || w.amplitude == 0)
                continue;
            // The sample span within reach, e.g. start 0, interval 0.004, t 0.1, reach 0.0764:
            // first = ceil(5.9) = 6, last = floor(44.1) = 44.
            const double first = std::ceil((w.t - reach - record.start) / record.interval);
            const double last = std::floor((w.t + reach - record.start) / record.interval);
            // Clamping in double before the cast keeps far-off waves from overflowing int; when lo
            // > hi the loop is skipped.
            const int lo = static_cast<int>(std::max(0.0, first));
            const int hi = static_cast<int>(std::min(static_cast<double>(n - 1), last));
            for (int i = lo; i <= hi; ++i)
                sum[static_cast<std::size_t>(i)] += w.amplitude * ricker(frequency, record.time(i) - w.t);
        }
        float* out = record.trace(r);
        for (int i = 0; i < n; ++i)
            out[i] = static_cast<float>(sum[static_cast<std::size_t>(i)]);
    }
}

double Noise::uniform()
{
    // 53 random bits, never 0.
    return (static_cast<double>(engine_() >> 11) + 0.5) * 0x1p-53;
}

double Noise::gaussian()
{
    if (has_spare_) {
        has_spare_ = false;
        return spare_;
    }
    // Marsaglia's polar form of Box-Muller: a point in the unit disc, no
    // sine or cosine.
    double u = 0, v = 0, r2 = 0;
    do {
        u = 2 * uniform() - 1;
        v = 2 * uniform() - 1;
        r2 = u * u + v * v;
    } while (r2 >= 1 || r2 == 0);
    const double scale = std::sqrt(-2 * std::log(r2) / r2);
    spare_ = v * scale;
    has_spare_ = true;
    return u * scale;
}

void add_noise(Record& record, double level, std::uint64_t seed)
{
    // Written this way it also returns on NaN.
    if (!(level > 0))
        return;
    float largest = 0;
    for (float v : record.data)
        largest = std::max(largest, std::abs(v));
    // An all-zero record gets noise of standard deviation `level` itself.
    const double scale = level * (largest > 0 ? largest : 1.0f);
    Noise noise(seed);
    for (float& v : record.data)
        v = static_cast<float>(v + scale * noise.gaussian());
}

void apply_gain(Record& record, Gain gain, double window)
{
    const int n = record.samples;
    if (gain == Gain::True || n == 0)
        return;
    for (int r = 0; r < record.traces(); ++r) {
        float* s = record.trace(r);
        if (gain == Gain::Trace) {
            float largest = 0;
            for (int i = 0; i < n; ++i)
                largest = std::max(largest, std::abs(s[i]));
            if (largest > 0)
                for (int i = 0; i < n; ++i)
                    s[i] /= largest;
            continue;
        }
        // A running sum of squares over the window centred on each sample.
        const int half = std::max(1, static_cast<int>(std::lround(0.5 * window / record.interval)));
        std::vector<double> prefix(static_cast<std::size_t>(n) + 1, 0.0);
        for (int i = 0; i < n; ++i)
            prefix[static_cast<std::size_t>(i) + 1] = prefix[static_cast<std::size_t>(i)] + double(s[i]) * s[i];
        std::vector<float> out(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const int lo = std::max(0, i - half), hi = std::min(n, i + half + 1);
            const double rms = std::sqrt(
                std::max(0.0, prefix[static_cast<std::size_t>(hi)] - prefix[static_cast<std::size_t>(lo)]) / (hi - lo));
            out[static_cast<std::size_t>(i)] = rms > 0 ? static_cast<float>(s[i] / rms) : 0.0f;
        }
        // Results are kept apart until the trace is done, so every window reads unscaled samples.
        std::copy(out.begin(), out.end(), s);
    }
}

std::string record_csv(const Record& record)
{
    std::string out = "x,t,amplitude\n";
    out.reserve(out.size() + record.data.size() * 24);
    for (int r = 0; r < record.traces(); ++r) {
        // The receiver's text is formed once and reused on each of its rows.
        std::string x;
        append_shortest(x, record.receivers[static_cast<std::size_t>(r)]);
        const float* s = record.trace(r);
        for (int i = 0; i < record.samples; ++i) {
            out += x;
            out += ',';
            append_shortest(out, record.time(i));
            out += ',';
            append_shortest(out, s[i]);
            out += '\n';
        }
    }
    return out;
}

} // namespace record
