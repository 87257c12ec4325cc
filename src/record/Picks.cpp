/*
 * Moves first-arrival picks in and out of text and makes them from recorded traces. read_picks
 * parses lines of x,t with read_number, allowing one header first, and stops at the first bad or
 * repeated receiver with a message; picks_csv writes the same form back. pick_trace finds an onset
 * in one trace by an energy threshold or by STA/LTA and moves it to the first strong swing after
 * it. picker_for derives its windows from a frequency and sample interval, and pick_record runs it
 * over a Record's traces.
 */
#include "record/Picks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace record {

namespace {

// to_chars with no format writes the shortest text that reads back as the same double, e.g. 0.1.
std::string shortest(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // A trailing '\r' is dropped so lines ending in CRLF read like LF ones.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// At most 40 bytes of a bad line, so that the message stays one short line.
std::string shown(std::string_view line)
{
    std::string out;
    // Control bytes become '?', so a bad line cannot break the message or drive a terminal.
    for (char c : line.substr(0, 40))
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return '\'' + out + (line.size() > 40 ? "…'" : "'");
}

} // namespace

std::optional<double> read_number(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if (text.front() == '+')
        text.remove_prefix(1);
    // Only one '+' is taken off; "++1" and "+ 1" are rejected.
    if (text.empty() || text.front() == '+' || text.front() == ' ')
        return std::nullopt;
    // from_chars alone would take "inf" and "nan"; a number starts with a
    // digit, a point or a minus sign followed by one of those.
    const std::size_t first = text.front() == '-' ? 1 : 0;
    // Accepted: "1", ".5", "-0.5", "1e3"; rejected: "inf", "nan", "-", and through from_chars'
    // error code values out of range such as 1e400.
    if (first >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.'))
        return std::nullopt;
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

PicksRead read_picks(std::string_view text)
{
    PicksRead result;
    std::set<double> seen;
    int number = 0;
    bool header_allowed = true;
    // number == 0 lets an empty text go round once, ending in the no-picks message; blank lines
    // are counted, so messages name lines as they stand in the text.
    while (!text.empty() || number == 0) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string_view line = trimmed(raw);
        if (line.empty()) {
            if (text.empty())
                break;
            continue;
        }
        const std::size_t comma = line.find(',');
        const std::string_view left = comma == std::string_view::npos ? line : trimmed(line.substr(0, comma));
        const std::string_view right =
            comma == std::string_view::npos ? std::string_view() : trimmed(line.substr(comma + 1));
        // Only the first non-blank line can be the header; a later x,t fails as a pick.
        if (header_allowed && left == "x" && right == "t") {
            header_allowed = false;
            continue;
        }
        header_allowed = false;
        const auto x = read_number(left);
        // A line without a comma has no t and is reported as not a pick.
        const auto t = comma == std::string_view::npos ? std::nullopt : read_number(right);
        if (!x || !t) {
            result.error = "line " + std::to_string(number) + ": " + shown(raw) +
                           " is not a pick; expected x,t as two decimal numbers";
            // Any error drops the picks already read, so a result holds picks or an error.
            result.picks.clear();
            return result;
        }
        // Receivers are compared by value, so "1" and "1.0" clash, as do "0" and "-0".
        if (!seen.insert(*x).second) {
            result.error =
                "line " + std::to_string(number) + ": the receiver at x = " + shortest(*x) + " is picked twice";
            result.picks.clear();
            return result;
        }
        result.picks.push_back({*x, *t});
    }
    if (result.picks.empty())
        result.error = "there are no picks: expected lines of x,t";
    return result;
}

std::string picks_csv(const std::vector<Pick>& picks)
{
    // With finite values and no repeated x, read_picks reads this text back to the same picks.
    std::string out = "x,t\n";
    for (const Pick& p : picks)
        out += shortest(p.x) + ',' + shortest(p.t) + '\n';
    return out;
}

std::optional<double> pick_trace(const float* samples, int count, double t0, double dt, const PickerSettings& s)
{
    if (count <= 0 || !(dt > 0))
        return std::nullopt;
    std::vector<double> energy(static_cast<std::size_t>(count));
    double largest = 0;
    for (int i = 0; i < count; ++i) {
        const double v = samples[i];
        // A NaN or infinite sample counts as silence, so it neither triggers nor sets the largest
        // energy.
        energy[static_cast<std::size_t>(i)] = std::isfinite(v) ? v * v : 0.0;
        largest = std::max(largest, energy[static_cast<std::size_t>(i)]);
    }
    if (!(largest > 0))
        return std::nullopt;

    int trigger = -1;
    double level = 0; // what a swing of the wave must reach
    if (s.method == PickMethod::Energy) {
        // Threshold 0.05 of the largest energy is an amplitude of about 22% of the peak's.
        level = s.threshold * largest;
        for (int i = 0; i < count && trigger < 0; ++i)
            if (energy[static_cast<std::size_t>(i)] >= level)
                trigger = i;
    } else {
        // Running sums over the windows that end at sample i; before the long
        // window is full the average is taken over what there is, and a
        // floor of 1e-10 of the largest value (1e-5 in amplitude) keeps a
        // silent start from triggering on rounding.
        const int ns = std::max(1, s.short_window), nl = std::max(ns + 1, s.long_window);
        const double floor = 1e-10 * largest;
        double sta = 0, lta = 0;
        for (int i = 0; i < count && trigger < 0; ++i) {
            const double e = energy[static_cast<std::size_t>(i)];
            sta += e;
            lta += e;
            if (i >= ns)
                sta -= energy[static_cast<std::size_t>(i - ns)];
            if (i >= nl)
                lta -= energy[static_cast<std::size_t>(i - nl)];
            const double short_mean = sta / std::min(i + 1, ns);
            const double long_mean = lta / std::min(i + 1, nl);
            // The trigger waits for a full short window, and level keeps the long average at that
            // moment, so swings are measured against the noise before the wave.
            if (i + 1 >= ns && short_mean > floor && short_mean >= s.threshold * std::max(long_mean, floor)) {
                trigger = i;
                level = s.threshold * std::max(long_mean, floor);
            }
        }
    }
    if (trigger < 0)
        return std::nullopt;
    // The short window triggers when it holds the start of the wave; that
    // start may lie up to a window before it.
    const int from = s.method == PickMethod::StaLta ? std::max(0, trigger - std::max(1, s.short_window)) : trigger;
    const int period = std::max(2, s.settle);
    const int half = std::max(1, period / 4);
    const auto e = [&](int i) { return energy[static_cast<std::size_t>(i)]; };
    // A swing of the wave, not of the noise before it: as far above the
    // background as the trigger asks.
    const auto is_swing = [&](int i) {
        // A local peak: no energy within a quarter period either side is larger.
        for (int j = std::max(0, i - half); j <= std::min(count - 1, i + half); ++j)
            if (e(j) > e(i))
                return false;
        return e(i) > 0 && e(i) >= level;
    };
    int first = -1;
    // With settle 20, half is 5 and the search runs to trigger + 40; if no swing is found, the
    // trigger's own time is returned.
    for (int i = from; i < count && i <= trigger + 2 * period && first < 0; ++i)
        if (is_swing(i))
            first = i;
    if (first < 0)
        return t0 + trigger * dt;
    // A larger swing within three fifths of a period after the first (12 samples for a period of
    // 20) is picked instead.
    for (int i = first + 1; i < count && i <= first + (3 * period) / 5; ++i)
        if (is_swing(i) && e(i) > e(first))
            return t0 + i * dt;
    return t0 + first * dt;
}

PickerSettings picker_for(double frequency, double interval, PickMethod method)
{
    PickerSettings s;
    s.method = method;
    // The period in samples, at least 2: 50 Hz sampled every 0.001 s gives 20, so windows of 10
    // and 200 and a settle of 20.
    const int period = std::max(2, static_cast<int>(std::lround(1 / (frequency * interval))));
    s.short_window = std::max(1, period / 2);
    s.long_window = 10 * period;
    s.settle = period;
    // 0.05 is a fraction of the largest energy; 5 is a ratio of short to long averages.
    s.threshold = method == PickMethod::Energy ? 0.05 : 5;
    return s;
}

std::vector<Pick> pick_record(const Record& record, const PickerSettings& settings)
{
    std::vector<Pick> picks;
    // Traces with no pick are left out, so there may be fewer picks than traces; trace i's
    // receiver gives the pick's x.
    for (int i = 0; i < record.traces(); ++i)
        if (const auto t = pick_trace(record.trace(i), record.samples, record.start, record.interval, settings))
            picks.push_back({record.receivers[static_cast<std::size_t>(i)], *t});
    return picks;
}

} // namespace record
