#include "record/Section.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace record {

namespace {

std::string label_number(double v)
{
    // Four significant digits are plenty on an axis.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 4);
    return std::string(buf, res.ptr);
}

constexpr surface::Colour kInk = surface::RGB(0, 0, 0);
constexpr surface::Colour kHighlight = surface::RGB(0, 90, 200);
constexpr surface::Colour kNow = surface::RGB(200, 40, 40);
constexpr surface::Colour kPick = surface::RGB(220, 100, 0);
constexpr surface::Colour kFrame = surface::RGB(120, 120, 120);

} // namespace

void draw_section(surface::Surface& s, const Record& r, const SectionView& v)
{
    const float w = static_cast<float>(v.width), h = static_cast<float>(v.height);
    s.Scale(0, 0, w, h);
    s.LineFilledBox(0, 0, w, h, surface::kBackground);
    s.DrawWidth(1);
    s.DrawStyle(surface::kSolid);
    const float left = 70, right = w - 20, top = 20, bottom = h - 40;
    if (r.traces() == 0 || r.samples < 2 || right <= left + 10 || bottom <= top + 10)
        return;

    // Places along: the receivers, half a spacing beyond the outermost.
    const auto [lo_it, hi_it] = std::minmax_element(r.receivers.begin(), r.receivers.end());
    double x_lo = *lo_it, x_hi = *hi_it;
    const double spacing = r.traces() > 1 ? (x_hi - x_lo) / (r.traces() - 1) : 1.0;
    const double pad = spacing > 0 ? spacing / 2 : 1.0;
    x_lo -= pad;
    x_hi += pad;
    const auto px = [&](double x) { return left + static_cast<float>((x - x_lo) / (x_hi - x_lo)) * (right - left); };
    const float trace_px = std::max(1.0f, static_cast<float>(spacing / (x_hi - x_lo)) * (right - left));

    // Times shown: reduced by the speed when one is given.
    const auto shift = [&](double x) {
        return v.reduction_speed > 0 ? std::abs(x - r.source_x) / v.reduction_speed : 0.0;
    };
    double t_lo = r.start, t_hi = r.time(r.samples - 1);
    if (v.reduction_speed > 0) {
        double far = 0;
        for (double x : r.receivers)
            far = std::max(far, shift(x));
        t_lo = r.start - far;
    }
    const auto py = [&](double t) {
        const float f = static_cast<float>((t - t_lo) / (t_hi - t_lo));
        return v.time_down ? top + f * (bottom - top) : bottom - f * (bottom - top);
    };

    float largest = 0;
    for (float a : r.data)
        largest = std::max(largest, std::abs(a));
    const double gain = largest > 0 ? 1.2 * trace_px / largest : 0.0;
    const double clip = 2.0 * trace_px;

    // Each pixel row of each trace: the samples it covers, drawn as the span
    // from their smallest to their largest value, the positive part filled.
    const int rows = static_cast<int>(bottom - top);
    // The samples of each row, worked out again only when the delay
    // changes: once for an unreduced record. -1: none.
    std::vector<int> firsts(static_cast<std::size_t>(std::max(0, rows))), lasts(firsts.size());
    double rows_delay = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < r.traces(); ++i) {
        const float* trace = r.trace(i);
        const float base = px(r.receivers[static_cast<std::size_t>(i)]);
        const surface::Colour ink = i == v.highlighted ? kHighlight : kInk;
        const double delay = shift(r.receivers[static_cast<std::size_t>(i)]);
        float prev_x = base, prev_y = 0;
        bool has_prev = false;
        // Where the trace's line has run straight down its pixel column
        // since: drawn as one line when it leaves the column or ends, since
        // most of a trace is quiet. Lines are drawn whole pixels wide, without
        // smoothing: what stays within a column adds nothing to that line.
        float run_top = 0;
        const auto flush = [&] {
            if (has_prev && run_top != prev_y)
                s.Line(prev_x, run_top, prev_x, prev_y, ink);
        };
        // The pixel column of x: rounded, by truncation of a positive number
        // (a call to the library's rounding would cost more than the rest).
        const auto column = [](float x) { return static_cast<int>(static_cast<double>(x) + 65536.5) - 65536; };
        if (!(delay == rows_delay)) {
            rows_delay = delay;
            for (int row = 0; row < rows; ++row) {
                const double f0 = static_cast<double>(row) / rows, f1 = static_cast<double>(row + 1) / rows;
                const double ta = t_lo + (v.time_down ? f0 : 1 - f1) * (t_hi - t_lo) + delay;
                const double tb = t_lo + (v.time_down ? f1 : 1 - f0) * (t_hi - t_lo) + delay;
                const double sa = (ta - r.start) / r.interval, sb = (tb - r.start) / r.interval;
                const auto k = static_cast<std::size_t>(row);
                if (sb < 0 || sa > r.samples - 1) {
                    firsts[k] = lasts[k] = -1;
                    continue;
                }
                // Truncation is the floor here: below 0 both give sample 0.
                firsts[k] = std::max(0, static_cast<int>(sa));
                const int whole = static_cast<int>(sb); // sb >= 0
                lasts[k] = std::min(r.samples - 1, std::max(firsts[k], whole + (whole < sb ? 1 : 0)));
            }
        }
        for (int row = 0; row < rows; ++row) {
            const int first = firsts[static_cast<std::size_t>(row)], last = lasts[static_cast<std::size_t>(row)];
            if (first < 0) {
                flush();
                has_prev = false;
                continue;
            }
            float mn = trace[first], mx = trace[first];
            for (int k = first + 1; k <= last; ++k) {
                mn = std::min(mn, trace[k]);
                mx = std::max(mx, trace[k]);
            }
            const float y = top + static_cast<float>(row) + 0.5f;
            const float a = base + static_cast<float>(std::clamp(mn * gain, -clip, clip));
            const float b = base + static_cast<float>(std::clamp(mx * gain, -clip, clip));
            // The span of the row's samples, and the positive part filled
            // from the trace's base: one line, both ending at b.
            const float lo = b > base ? std::min(a, base) : a;
            const float mid = 0.5f * (a + b);
            if (has_prev && column(lo) == column(prev_x) && column(b) == column(prev_x)) {
                prev_y = y; // the run goes on down its column
                continue;
            }
            flush();
            if (lo != b)
                s.Line(lo, y, b, y, ink);
            // From the row above, unless the two touch already.
            if (has_prev && std::abs(column(mid) - column(prev_x)) > 1)
                s.Line(prev_x, prev_y, mid, y, ink);
            run_top = y;
            prev_x = mid;
            prev_y = y;
            has_prev = true;
        }
        flush();
    }

    for (const Pick& p : v.picks) {
        const float y = py(p.t - shift(p.x));
        if (y >= top && y <= bottom)
            s.Line(px(p.x) - trace_px / 2, y, px(p.x) + trace_px / 2, y, kPick);
    }
    if (std::isfinite(v.current_time)) {
        const float y = py(v.current_time);
        if (y >= top && y <= bottom)
            s.Line(left, y, right, y, kNow);
    }

    // The frame and its few numbers.
    s.Line(left, top, right, top, kFrame);
    s.Line(left, bottom, right, bottom, kFrame);
    s.Line(left, top, left, bottom, kFrame);
    s.Line(right, top, right, bottom, kFrame);
    s.FontSize(9);
    s.CurrentX(left);
    s.CurrentY(bottom + 4);
    s.Print(label_number(*lo_it));
    s.CurrentX(right - 40);
    s.Print(label_number(*hi_it));
    s.CurrentX(0.5f * (left + right));
    s.Print(v.distance_label);
    s.CurrentX(4);
    s.CurrentY(v.time_down ? top : bottom - 12);
    s.Print(label_number(t_lo));
    s.CurrentY(v.time_down ? bottom - 12 : top);
    s.Print(label_number(t_hi));
    s.CurrentY(0.5f * (top + bottom));
    s.Print(v.time_label);
}

} // namespace record
