#include "record/Section.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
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

// `yes` where `which` holds, else `no`, chosen by masking bits rather than
// by a jump: where `which` is a toss of a coin (the edges of a noisy trace),
// a jump is guessed wrong half the time.
int choose(bool which, int yes, int no)
{
    const int mask = -static_cast<int>(which);
    return (yes & mask) | (no & ~mask);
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

    // The largest swing, taken in eight interleaved parts (which the
    // compiler does at once) and then across them: the same value.
    float parts[8] = {};
    std::size_t n = 0;
    for (; n + 8 <= r.data.size(); n += 8)
        for (std::size_t j = 0; j < 8; ++j)
            parts[j] = std::max(parts[j], std::abs(r.data[n + j]));
    for (; n < r.data.size(); ++n)
        parts[0] = std::max(parts[0], std::abs(r.data[n]));
    float largest = 0;
    for (float part : parts)
        largest = std::max(largest, part);
    const double gain = largest > 0 ? 1.2 * trace_px / largest : 0.0;
    const double clip = 2.0 * trace_px;

    // Each pixel row of each trace lights the pixels its samples' span covers,
    // from their smallest to their largest value, the positive part filled
    // from the trace's base, and joined to the row above where the two do
    // not touch. What is handed to the surface is those pixels column by
    // column: a vertical line for each run of rows lit in one column. A quiet
    // stretch is one line, and a noisy one, whose edges change at every row
    // while its middle stays lit, a third as many lines as rows.
    //
    // A trace is drawn in two passes: the first finds each row's lit columns,
    // the second the runs down the columns. In a noisy trace every row's
    // edges are a toss of a coin, so the second pass takes the usual moves
    // of an edge by arithmetic rather than by jumps the processor would
    // guess wrong half the time.
    const int rows = static_cast<int>(bottom - top);
    // The samples of each row, worked out again only when the delay
    // changes: once for an unreduced record. -1: none.
    std::vector<int> firsts(static_cast<std::size_t>(std::max(0, rows))), lasts(firsts.size());
    double rows_delay = std::numeric_limits<double>::quiet_NaN();
    // The most samples a row spans, and each row's samples: that many, its
    // last repeated where it has fewer (the first sample where it has
    // none), so that the loop over them goes the same number of times in
    // every row.
    int widest = 1;
    constexpr int kNarrow = 4;
    int stride = kNarrow;
    std::vector<int> spans;
    // The pixel column of x, as a line without smoothing lights it: rounded
    // down, by truncation of a positive number (the library's floor would
    // cost more than the rest).
    const auto column = [](float x) { return static_cast<int>(static_cast<double>(x) + 65536.0) - 65536; };
    // The pixel x lies nearest to, where a trace runs straight down: what
    // stays within it is drawn as that one column.
    const auto nearest = [](float x) { return static_cast<int>(static_cast<double>(x) + 65536.5) - 65536; };
    // The columns lit in each row, [lit_lo, lit_hi], one place down: the
    // first place stands for the row above the top and the last for the row
    // below the bottom, both dark. None: the first far past the last, so
    // that the bounds below need no case of their own.
    constexpr int kNoFirst = 1 << 29, kNoLast = -(1 << 29);
    std::vector<int> lit_lo(static_cast<std::size_t>(std::max(0, rows)) + 2, kNoFirst),
        lit_hi(lit_lo.size(), kNoLast);
    // Each row's smallest and largest sample, the middle of its span, and
    // the columns and nearest pixels of its span's ends and middle.
    const auto row_count = static_cast<std::size_t>(std::max(0, rows));
    std::vector<float> smallest(row_count), largest_here(row_count), mids(row_count);
    std::vector<int> lo_columns(row_count), hi_columns(row_count), mid_columns(row_count), lo_nearest(row_count),
        hi_nearest(row_count), mid_nearest(row_count);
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
            widest = 1;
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
                widest = std::max(widest, lasts[k] - firsts[k] + 1);
            }
            // A few samples a row (the usual case) are laid out four to a
            // row, so that the loop over them is unrolled.
            stride = std::max(widest, kNarrow);
            spans.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(stride));
            for (int row = 0, at = 0; row < rows; ++row) {
                const auto k = static_cast<std::size_t>(row);
                for (int j = 0; j < stride; ++j, ++at)
                    spans[static_cast<std::size_t>(at)] = firsts[k] < 0 ? 0 : std::min(firsts[k] + j, lasts[k]);
            }
        }

        // The first pass: each row's lit columns, in three loops. The first
        // finds each row's smallest and largest sample, the second where
        // they fall (the same sums for every row, which the compiler does
        // several rows at a time), the third, row after row, how the runs
        // go on and join.
        const auto extremes = [&](auto width) {
            for (std::size_t k = 0; k < row_count; ++k) {
                const int* const span = spans.data() + k * static_cast<std::size_t>(width);
                float mn = trace[span[0]], mx = mn;
                for (int j = 1; j < width; ++j) {
                    const float sample = trace[span[j]];
                    mn = std::min(mn, sample);
                    mx = std::max(mx, sample);
                }
                smallest[k] = mn;
                largest_here[k] = mx;
            }
        };
        if (stride == kNarrow)
            extremes(std::integral_constant<int, kNarrow>{});
        else
            extremes(stride);
        for (std::size_t k = 0; k < static_cast<std::size_t>(rows); ++k) {
            const float a = base + static_cast<float>(std::clamp(smallest[k] * gain, -clip, clip));
            const float b = base + static_cast<float>(std::clamp(largest_here[k] * gain, -clip, clip));
            // From the base where the row reaches right of it (a <= b, so
            // where it does not, a is left of the base anyway).
            const float lo = std::min(a, base);
            const float mid = 0.5f * (a + b);
            mids[k] = mid;
            lo_columns[k] = column(lo);
            hi_columns[k] = column(b);
            mid_columns[k] = column(mid);
            lo_nearest[k] = nearest(lo);
            hi_nearest[k] = nearest(b);
            mid_nearest[k] = nearest(mid);
        }
        // The row that began the run of the row above: its middle, the
        // pixel nearest to it and the column it lies in are where the run
        // goes on; valid where the row above is lit.
        int run_row = 0;
        bool above = false;
        // The row above's lit columns, which may still grow to meet this row.
        int above_lo = kNoFirst, above_hi = kNoLast;
        for (int row = 0; row < rows; ++row) {
            const auto k = static_cast<std::size_t>(row);
            if (firsts[k] < 0) {
                lit_lo[k] = above_lo;
                lit_hi[k] = above_hi;
                above_lo = kNoFirst;
                above_hi = kNoLast;
                above = false;
                continue;
            }
            const auto run = static_cast<std::size_t>(run_row);
            const float mid = mids[k], run_x = mids[run];
            const int run_near = mid_nearest[run], run_column = mid_columns[run];
            // Within the pixel of the row that began the run, the run goes
            // on down its column (seldom in a noisy trace, nearly always in
            // a quiet one: the jump is mostly guessed right either way).
            int c0 = run_column, c1 = run_column;
            if (!(above & (lo_nearest[k] == run_near) & (hi_nearest[k] == run_near))) {
                c0 = lo_columns[k];
                c1 = hi_columns[k];
                // Otherwise, far from the run above, a line from its middle
                // to this row's lights the columns between them, each in the
                // row nearer to it (seldom: where a trace swings across
                // pixels).
                if (above & (std::abs(mid_nearest[k] - run_near) > 1)) {
                    const int turn = column(0.5f * (run_x + mid) - 0.5f);
                    if (mid > run_x) {
                        above_hi = std::max(above_hi, turn);
                        c0 = std::min(c0, turn + 1);
                    } else {
                        above_lo = std::min(above_lo, turn + 1);
                        c1 = std::max(c1, turn);
                    }
                }
                run_row = row;
            }
            lit_lo[k] = above_lo;
            lit_hi[k] = above_hi;
            above_lo = c0;
            above_hi = c1;
            above = true;
        }
        lit_lo[static_cast<std::size_t>(rows)] = above_lo;
        lit_hi[static_cast<std::size_t>(rows)] = above_hi;

        // The second pass: row by row, the runs of the columns that a row
        // leaves dark end, those it lights anew start. A run down a column
        // is a line between pixel centres, a run of one row a level line
        // from the pixel's left edge to its middle: without smoothing, those
        // light the run's pixels and no others.
        // Every column a row can light, joins included, lies within the clip.
        const int reach_lo = column(base - static_cast<float>(clip)) - 1;
        const int nowhere = column(base + static_cast<float>(clip)) + 2 - reach_lo; // the place past the last
        run_start.assign(static_cast<std::size_t>(nowhere) + 1, 0);
        std::size_t used = 0; // floats of `lines` holding this trace's lines
        float* out = lines.data();
        std::size_t room_for = lines.size();
        for (int row = 0; row <= rows; ++row) {
            // Columns [o0, o1] are lit in the row above, [p0, p1] in this one.
            const auto here = static_cast<std::size_t>(row);
            const int o0 = lit_lo[here], o1 = lit_hi[here], p0 = lit_lo[here + 1], p1 = lit_hi[here + 1];
            // Room for a line for every column lit above, and one more.
            const std::size_t room = used + 4 * static_cast<std::size_t>(std::max(0, o1 - o0 + 1)) + 4;
            if (room > room_for) {
                lines.resize(std::max(room, 2 * lines.size()));
                out = lines.data();
                room_for = lines.size();
            }
            const float end_y = top + static_cast<float>(row - 1) + 0.5f;
            // The run of column c ends in the row above, where `ends`: a
            // line between pixel centres, or a level one from the pixel's
            // left edge to its middle where the run is that one row.
            static constexpr float kHalfOrNone[2] = {0.5f, 0.0f};
            const auto end = [&](int c, bool ends) {
                const int from = run_start[static_cast<std::size_t>(c - reach_lo)];
                const auto x = static_cast<float>(c);
                float* const l = out + used;
                l[0] = x + kHalfOrNone[from == row - 1];
                l[1] = top + static_cast<float>(from) + 0.5f; // end_y for a run of one row
                l[2] = x + 0.5f;
                l[3] = end_y;
                used += ends ? 4 : 0;
            };
            // Where each edge moves by at most a column and the two rows
            // overlap (most rows of a noisy trace, their edges tossed to and
            // fro), at most a column ends and a column starts at either
            // edge: done without a jump, ends written in any case and
            // counted where they happen, starts that do not happen written
            // to a place of their own.
            const int d0 = p0 - o0, d1 = p1 - o1;
            if ((static_cast<unsigned>(d0 + 1) <= 2u) & (static_cast<unsigned>(d1 + 1) <= 2u) & (p0 <= o1) &
                (o0 <= p1)) {
                end(o0, d0 == 1);
                end(o1, d1 == -1);
                run_start[static_cast<std::size_t>(choose(d0 == -1, p0 - reach_lo, nowhere))] = row;
                run_start[static_cast<std::size_t>(choose(d1 == 1, p1 - reach_lo, nowhere))] = row;
                continue;
            }
            // Those of [o0, o1] left of p0, then those right of p1, end.
            const int left_end = std::min(o1, p0 - 1);
            for (int c = o0; c <= left_end; ++c)
                end(c, true);
            for (int c = std::max({o0, p1 + 1, left_end + 1}); c <= o1; ++c)
                end(c, true);
            // Those of [p0, p1] left of o0, then those right of o1, start.
            const int opened_end = std::min(p1, o0 - 1);
            for (int c = p0; c <= opened_end; ++c)
                run_start[static_cast<std::size_t>(c - reach_lo)] = row;
            for (int c = std::max({p0, o1 + 1, opened_end + 1}); c <= p1; ++c)
                run_start[static_cast<std::size_t>(c - reach_lo)] = row;
        }
        s.Lines(lines.data(), used / 4, i == v.highlighted ? kHighlight : kInk);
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
