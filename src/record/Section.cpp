#include "record/Section.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace record {

namespace {

std::string label_number(double v, const std::string& point)
{
    // Four significant digits are plenty on an axis.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 4);
    std::string out(buf, res.ptr);
    if (const std::size_t dot = out.find('.'); dot != std::string::npos)
        out.replace(dot, 1, point);
    return out;
}

// The frame's margins; draw_section keeps to them.
constexpr double kLeft = 70, kRightMargin = 20, kTop = 20, kBottomMargin = 40;

constexpr surface::Colour kInk = surface::RGB(0, 0, 0);
constexpr surface::Colour kHighlight = surface::RGB(0, 90, 200);
constexpr surface::Colour kNow = surface::RGB(200, 40, 40);
constexpr surface::Colour kPick = surface::RGB(220, 100, 0);
constexpr surface::Colour kFrame = surface::RGB(120, 120, 120);

} // namespace

SectionFrame section_frame(const Record& r, const SectionView& v)
{
    SectionFrame f;
    f.left = kLeft;
    f.right = v.width - kRightMargin;
    f.top = kTop;
    f.bottom = v.height - kBottomMargin;
    f.time_down = v.time_down;
    if (r.traces() == 0 || r.samples < 2)
        return f;
    const auto [lo, hi] = std::minmax_element(r.receivers.begin(), r.receivers.end());
    const double spacing = r.traces() > 1 ? (*hi - *lo) / (r.traces() - 1) : 1.0;
    const double pad = spacing > 0 ? spacing / 2 : 1.0;
    f.x_lo = *lo - pad;
    f.x_hi = *hi + pad;
    f.t_lo = r.start;
    f.t_hi = r.time(r.samples - 1);
    if (v.reduction_speed > 0) {
        double far = 0;
        for (double x : r.receivers)
            far = std::max(far, std::abs(x - r.source_x) / v.reduction_speed);
        f.t_lo = r.start - far;
    }
    return f;
}

void draw_section(surface::Surface& s, const Record& r, const SectionView& v)
{
    const float w = static_cast<float>(v.width), h = static_cast<float>(v.height);
    s.Scale(0, 0, w, h);
    s.LineFilledBox(0, 0, w, h, surface::kBackground);
    s.DrawWidth(1);
    s.DrawStyle(surface::kSolid);
    const float left = kLeft, right = w - static_cast<float>(kRightMargin), top = kTop,
                bottom = h - static_cast<float>(kBottomMargin);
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

    // Each pixel row of each trace lights the pixels its samples' span covers,
    // from their smallest to their largest value, the positive part filled
    // from the trace's base, and joined to the row above where the two do
    // not touch. What is handed to the surface is those pixels column by
    // column: a vertical line for each run of rows lit in one column. A quiet
    // stretch is one line, and a noisy one, whose edges change at every row
    // while its middle stays lit, a third as many lines as rows.
    const int rows = static_cast<int>(bottom - top);
    // The samples of each row, worked out again only when the delay
    // changes: once for an unreduced record. -1: none.
    std::vector<int> firsts(static_cast<std::size_t>(std::max(0, rows))), lasts(firsts.size());
    double rows_delay = std::numeric_limits<double>::quiet_NaN();
    // The pixel column of x, as a line without smoothing lights it: rounded
    // down, by truncation of a positive number (the library's floor would
    // cost more than the rest).
    const auto column = [](float x) { return static_cast<int>(static_cast<double>(x) + 65536.0) - 65536; };
    // The pixel x lies nearest to, where a trace runs straight down: what
    // stays within it is drawn as that one column.
    const auto nearest = [](float x) { return static_cast<int>(static_cast<double>(x) + 65536.5) - 65536; };
    // A trace's lines, handed over in one call.
    std::vector<float> lines;
    // The row each lit column's run started at, by column from the trace's
    // leftmost reach.
    std::vector<int> run_start;
    for (int i = 0; i < r.traces(); ++i) {
        const float* trace = r.trace(i);
        const float base = px(r.receivers[static_cast<std::size_t>(i)]);
        const double delay = shift(r.receivers[static_cast<std::size_t>(i)]);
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
        // Every column a row can light, joins included, lies within the clip.
        const int reach_lo = column(base - static_cast<float>(clip)) - 1;
        run_start.assign(static_cast<std::size_t>(column(base + static_cast<float>(clip)) + 2 - reach_lo), 0);
        // Columns [o0, o1] are lit in the row before the pending one; the
        // pending row's [p0, p1] may still grow to meet the next row. None:
        // the first far past the last, so that the bounds below need no
        // case of their own.
        constexpr int kNoFirst = 1 << 29, kNoLast = -(1 << 29);
        int o0 = kNoFirst, o1 = kNoLast, p0 = kNoFirst, p1 = kNoLast;
        // The middle of the row that began the pending row's run, the
        // pixel nearest to it and the column it lies in.
        float run_x = 0;
        int run_near = 0, run_column = 0;
        const auto add_line = [&lines](float x1, float y1, float x2, float y2) {
            const std::size_t n = lines.size();
            lines.resize(n + 4);
            float* l = lines.data() + n;
            l[0] = x1;
            l[1] = y1;
            l[2] = x2;
            l[3] = y2;
        };
        // Ends the runs of the columns that the pending row (row) leaves
        // dark, starts those it lights anew. A run down a column is a line
        // between pixel centres, a run of one row a level line from the
        // pixel's left edge to its middle: without smoothing, those light
        // the run's pixels and no others.
        const auto commit = [&](int row) {
            const float end_y = top + static_cast<float>(row - 1) + 0.5f;
            const auto close = [&](int c) {
                const int from = run_start[static_cast<std::size_t>(c - reach_lo)];
                const auto x = static_cast<float>(c);
                if (from == row - 1)
                    add_line(x, end_y, x + 0.5f, end_y);
                else
                    add_line(x + 0.5f, top + static_cast<float>(from) + 0.5f, x + 0.5f, end_y);
            };
            // Those of [o0, o1] left of p0, then those right of p1.
            const int left_end = std::min(o1, p0 - 1);
            for (int c = o0; c <= left_end; ++c)
                close(c);
            for (int c = std::max({o0, p1 + 1, left_end + 1}); c <= o1; ++c)
                close(c);
            const int opened_end = std::min(p1, o0 - 1);
            for (int c = p0; c <= opened_end; ++c)
                run_start[static_cast<std::size_t>(c - reach_lo)] = row;
            for (int c = std::max({p0, o1 + 1, opened_end + 1}); c <= p1; ++c)
                run_start[static_cast<std::size_t>(c - reach_lo)] = row;
            o0 = p0;
            o1 = p1;
        };
        for (int row = 0; row < rows; ++row) {
            const int first = firsts[static_cast<std::size_t>(row)], last = lasts[static_cast<std::size_t>(row)];
            if (first < 0) {
                commit(row - 1);
                p0 = kNoFirst;
                p1 = kNoLast;
                continue;
            }
            float mn = trace[first], mx = trace[first];
            for (int k = first + 1; k <= last; ++k) {
                mn = std::min(mn, trace[k]);
                mx = std::max(mx, trace[k]);
            }
            const float a = base + static_cast<float>(std::clamp(mn * gain, -clip, clip));
            const float b = base + static_cast<float>(std::clamp(mx * gain, -clip, clip));
            const float lo = b > base ? std::min(a, base) : a;
            // Within the pixel of the row that began the run, the run goes
            // on down its column (chosen without a jump: in a noisy trace
            // either way is as likely).
            const bool goes_on = (p0 <= p1) & (nearest(lo) == run_near) & (nearest(b) == run_near);
            int c0 = goes_on ? run_column : column(lo);
            int c1 = goes_on ? run_column : column(b);
            if (!goes_on) {
                const float mid = 0.5f * (a + b);
                if (p0 <= p1 && std::abs(nearest(mid) - run_near) > 1) {
                    // A line from the middle of the run above to this
                    // row's lights the columns between them, each in the
                    // row nearer to it.
                    const int turn = column(0.5f * (run_x + mid) - 0.5f);
                    if (mid > run_x) {
                        p1 = std::max(p1, turn);
                        c0 = std::min(c0, turn + 1);
                    } else {
                        p0 = std::min(p0, turn + 1);
                        c1 = std::max(c1, turn);
                    }
                }
                run_x = mid;
                run_near = nearest(mid);
                run_column = column(mid);
            }
            commit(row - 1);
            p0 = c0;
            p1 = c1;
        }
        commit(rows - 1);
        p0 = kNoFirst;
        p1 = kNoLast;
        commit(rows);
        s.Lines(lines.data(), lines.size() / 4, i == v.highlighted ? kHighlight : kInk);
        lines.clear();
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
    s.Print(label_number(*lo_it, v.decimal_point));
    s.CurrentX(right - 40);
    s.Print(label_number(*hi_it, v.decimal_point));
    s.CurrentX(0.5f * (left + right));
    s.Print(v.distance_label);
    s.CurrentX(4);
    s.CurrentY(v.time_down ? top : bottom - 12);
    s.Print(label_number(t_lo, v.decimal_point));
    s.CurrentY(v.time_down ? bottom - 12 : top);
    s.Print(label_number(t_hi, v.decimal_point));
    s.CurrentY(0.5f * (top + bottom));
    s.Print(v.time_label);
}

} // namespace record
