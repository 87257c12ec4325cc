// First-arrival picks: the times a student (or the automatic picker) reads
// off a record, one per receiver, kept and exchanged as CSV `x,t`.
#pragma once

#include "record/Record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace record {

struct Pick {
    double x = 0; // the receiver along the surface
    double t = 0; // the first arrival's time there
    bool operator==(const Pick&) const = default;
};

// A strict decimal number: the whole text, optionally signed, finite.
std::optional<double> read_number(std::string_view text);

// Picks from CSV text: one `x,t` per line, an optional `x,t` header first,
// blank lines and spaces around a field allowed, CRLF too. A bad line stops
// the reading with one line naming it, and nothing is returned; a receiver
// picked twice is refused as well.
struct PicksRead {
    std::vector<Pick> picks;
    std::string error; // empty when every line was read
};
PicksRead read_picks(std::string_view text);

// `x,t` with a header, numbers in their shortest round-trip form.
std::string picks_csv(const std::vector<Pick>& picks);

// The automatic picker, a teacher's shortcut. Both methods find where the
// wave starts, then take the first swing of the wave that is larger than
// everything within a quarter period of it, or the next one if that is
// larger still (the main lobe after a side lobe): for the zero-phase
// wavelets of a synthetic record that is the arrival time itself. A wave
// that starts with the trace cannot be told from what came before it.
enum class PickMethod {
    StaLta, // short-term over long-term average of the squared trace
    Energy, // the squared trace over a fraction of its largest value
};
struct PickerSettings {
    PickMethod method = PickMethod::StaLta;
    // StaLta: the ratio that triggers, and the windows' lengths in samples.
    // Energy: the fraction of the trace's largest squared value that
    // triggers (e.g. 0.05).
    double threshold = 4;
    int short_window = 10;
    int long_window = 100;
    // The wavelet's period in samples.
    int settle = 25;
};

// The time of the first arrival on one trace of `count` samples starting at
// t0, sampled every dt; nothing when nothing triggers.
std::optional<double> pick_trace(const float* samples, int count, double t0, double dt, const PickerSettings& settings);

// Windows that suit a wavelet of peak frequency f sampled every dt: the
// short one half a period, the long one ten periods, the swing looked for
// within a period.
PickerSettings picker_for(double frequency, double interval, PickMethod method = PickMethod::StaLta);

// A pick on every trace where one triggers, at the trace's receiver.
std::vector<Pick> pick_record(const Record& record, const PickerSettings& settings);

} // namespace record
