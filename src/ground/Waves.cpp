#include "ground/Waves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ground {

using detail::Piece;
using detail::Solved;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

// log(1 + g a) / g, which tends to a as g tends to 0: the time through a
// gradient layer stays exact as the gradient vanishes.
double log_over(double g, double a)
{
    const double ga = g * a;
    return ga == 0 ? a : std::log1p(ga) / ga * a;
}

double eta(double p, double v)
{
    const double s = p * v;
    return s >= 1 ? 0.0 : std::sqrt((1 - s) * (1 + s));
}

// One pass of a ray through a layer between two depths, the speed v1 at the
// upper and v2 at the lower (v2 = 1/p where it turns), h apart, gradient g.
// X and T are the same whichever way the ray goes; dX/dp keeps the depths,
// and is left 0 without `slopes` (its divisions cost as much as X and T).
// `straight` is the time straight down, log_over(g, h / v1), the same for
// every p: a whole layer's is worked out once.
Piece pass_piece(double v1, double v2, double h, double g, double straight, double p, bool turns, bool slopes = true)
{
    Piece r;
    if (h == 0)
        return r;
    const double e1 = eta(p, v1);
    const double e2 = turns ? 0.0 : v2 == v1 ? e1 : eta(p, v2);
    const double e = e1 + e2;
    if (turns && e1 == 0)
        return {0, 0, -kInf}; // it turns where it starts
    if (e == 0) {
        r.x = r.t = r.dxdp = kInf;
        return r;
    }
    const double s = v1 + v2;
    r.x = p * h * s / e;
    const double b = -p * p * s * h / (e * (1 + e1));
    r.t = straight - log_over(g, b);
    if (!slopes)
        return r;
    if (turns)
        r.dxdp = e1 == 0 ? -kInf : -v1 * v1 / (g * e1) - e1 / (g * p * p);
    else if (e1 == 0 || e2 == 0)
        r.dxdp = kInf;
    else
        r.dxdp = h * s / e + p * p * h * s * (v1 * v1 / e1 + v2 * v2 / e2) / (e * e);
    return r;
}

void add(Piece& sum, const Piece& piece, double times)
{
    sum.x += times * piece.x;
    sum.t += times * piece.t;
    sum.dxdp += times * piece.dxdp;
}

double angle_of(double p, double v)
{
    const double s = p * v;
    return s >= 1 ? kPi / 2 : std::asin(s);
}

} // namespace

std::string branch_name(const Branch& b)
{
    switch (b.kind) {
    case BranchKind::Direct:
        return "direct";
    case BranchKind::Reflected:
        return "reflected-" + std::to_string(b.interface);
    case BranchKind::Head:
        return "head-" + std::to_string(b.interface);
    }
    return {};
}

// --- the passes a ray makes ----------------------------------------------

// The layer a ray leaving the source upwards starts in.
int Waves::up_layer() const
{
    const int i = ground_.layer_at(source_.depth);
    return (i > 0 && ground_.top(i) == source_.depth) ? i - 1 : i;
}

// Where the speed of layer L reaches 1/p, kept inside the layer's part
// below the source against rounding.
double Waves::turning_depth(int L, double p) const
{
    const Layer& l = ground_.layer(L);
    const double z = ground_.top(L) + (1 / p - l.speed) / l.gradient;
    return std::clamp(z, std::max(source_.depth, ground_.top(L)), ground_.base(L));
}

// A ray of parameter p from the source up to the surface (passes with
// multiplicity 1) and from the source down to `bottom` and back (multiplicity
// 2), turning at the bottom when `turns`. Fails (x infinite) where the ray
// would have to run level or turn before.
Piece Waves::evaluate(double p, bool up_only, double bottom, bool turns, bool slopes) const
{
    Piece sum;
    for (const UpPass& u : up_passes_)
        add(sum, pass_piece(u.v1, u.v2, u.h, u.g, u.straight, p, false, slopes), 1);
    if (up_only)
        return sum;
    for (std::size_t k = 0; k < down_passes_.size() && down_passes_[k].top < bottom; ++k) {
        const DownPass& l = down_passes_[k];
        const double to = std::min(bottom, l.base);
        const bool last = to == bottom;
        const int i = down_first_ + static_cast<int>(k);
        const double v2 = last && turns ? 1 / p : (to == l.base ? l.v_base : ground_.speed_in(i, to));
        const double h = to - l.from;
        const double straight = to == l.base ? l.straight : log_over(l.g, h / l.v_from);
        add(sum, pass_piece(l.v_from, v2, h, l.g, straight, p, last && turns, slopes), 2);
    }
    return sum;
}

Piece Waves::evaluate(const Span& s, double p, bool slopes) const
{
    switch (s.branch.kind) {
    case BranchKind::Direct:
        if (s.up)
            return evaluate(p, true, 0, false, slopes);
        else {
            if (p == 0) {
                Piece none;
                none.x = none.t = kInf;
                none.dxdp = -kInf;
                return none;
            }
            return evaluate(p, false, turning_depth(s.turn_layer, p), true, slopes);
        }
    case BranchKind::Reflected:
    case BranchKind::Head:
        return evaluate(p, false, ground_.interface_depth(s.branch.interface), false, slopes);
    }
    return {};
}

// --- the branches and their spans ------------------------------------------

Waves::Waves(const Ground& ground, const Source& source, bool reflections) : ground_(ground), source_(source)
{
    const double zs = source.depth;
    if (zs > 0) {
        for (int i = up_layer(); i >= 0; --i) {
            const double from = std::min(zs, ground_.base(i));
            const double to = ground_.top(i);
            UpPass u{ground_.speed_in(i, to), ground_.speed_in(i, from), from - to, ground_.layer(i).gradient};
            u.straight = log_over(u.g, u.h / u.v1);
            up_passes_.push_back(u);
        }
    }
    down_first_ = ground_.layer_at(zs);
    for (int i = down_first_; i < ground_.layer_count(); ++i) {
        DownPass l;
        l.top = ground_.top(i);
        l.from = std::max(zs, l.top);
        l.base = ground_.base(i);
        l.v_from = ground_.speed_in(i, l.from);
        l.v_base = ground_.speed_in(i, l.base);
        l.g = ground_.layer(i).gradient;
        l.straight = log_over(l.g, (l.base - l.from) / l.v_from);
        down_passes_.push_back(l);
    }
    branches_.push_back({BranchKind::Direct, 0});
    const Branch direct{BranchKind::Direct, 0};
    if (zs > 0) {
        Span s;
        s.branch = direct;
        s.up = true;
        s.p_lo = 0;
        s.p_hi = 1 / ground_.fastest_above(zs);
        const double v_here = ground_.speed_in(up_layer(), zs);
        s.p_hi = std::min(s.p_hi, 1 / v_here);
        push_span(s);
    } else if (ground_.layer(0).gradient == 0) {
        surface_p_ = 1 / ground_.layer(0).speed; // grazing along the surface
    }
    // Rays that turn in a layer whose speed grows with depth.
    for (int L = ground_.layer_at(zs); L < ground_.layer_count(); ++L) {
        const Layer& l = ground_.layer(L);
        if (!(l.gradient > 0))
            continue;
        const double start = std::max(zs, ground_.top(L));
        if (!(ground_.base(L) > start))
            continue;
        const double fastest = ground_.fastest_above(start);
        const double v_start = ground_.speed_in(L, start);
        const double p_hi = 1 / std::max(fastest, v_start);
        const double v_base = ground_.speed_base(L);
        const double p_lo = std::isinf(v_base) ? 0 : 1 / v_base;
        if (!(p_lo < p_hi))
            continue;
        Span s;
        s.branch = direct;
        s.turn_layer = L;
        s.p_lo = p_lo;
        s.p_hi = p_hi;
        split_turning(s);
    }
    double fastest = 0; // from the surface down to the interface, kept as it deepens
    for (int n = 1; n <= ground_.interface_count(); ++n) {
        const double zn = ground_.interface_depth(n);
        fastest = std::max({fastest, ground_.speed_top(n - 1), ground_.speed_base(n - 1)});
        if (!(zn > zs))
            continue;
        if (reflections) {
            const Branch reflected{BranchKind::Reflected, n};
            branches_.push_back(reflected);
            Span s;
            s.branch = reflected;
            s.p_lo = 0;
            s.p_hi = 1 / fastest;
            push_span(s);
        }
        const double below = ground_.speed_top(n);
        if (below > fastest) {
            Head h;
            h.interface = n;
            h.p = 1 / below;
            const Piece c = evaluate(h.p, false, zn, false);
            h.x_c = c.x;
            h.t_c = c.t;
            heads_.push_back(h);
        }
    }
    head_of_.assign(static_cast<std::size_t>(ground_.interface_count()) + 1, -1);
    for (std::size_t i = 0; i < heads_.size(); ++i) {
        branches_.push_back({BranchKind::Head, heads_[i].interface});
        head_of_[static_cast<std::size_t>(heads_[i].interface)] = static_cast<int>(i);
    }
}

void Waves::push_span(Span s)
{
    s.x_at_lo = evaluate(s, s.p_lo, false).x;
    s.x_at_hi = evaluate(s, s.p_hi, false).x;
    if (std::isnan(s.x_at_lo) || std::isnan(s.x_at_hi))
        return;
    // Denser towards p_hi, where rays graze and X grows fastest.
    constexpr int kSamples = 64;
    std::vector<std::pair<double, double>> samples;
    samples.reserve(kSamples + 1);
    samples.emplace_back(s.p_lo, s.x_at_lo);
    for (int k = 1; k < kSamples; ++k) {
        const double u = 1 - static_cast<double>(k) / kSamples;
        const double p = s.p_lo + (s.p_hi - s.p_lo) * (1 - u * u * u);
        const double x = evaluate(s, p, false).x;
        if (std::isnan(x)) {
            samples.clear();
            break;
        }
        if (p > samples.back().first && p < s.p_hi)
            samples.emplace_back(p, x);
    }
    if (!samples.empty())
        samples.emplace_back(s.p_hi, s.x_at_hi);
    spans_.push_back(s);
    samples_.push_back(std::move(samples));
}

// X(p) of turning rays can fold where the layers above add their part:
// sampled, and cut at every fold so that each span rises or falls steadily.
void Waves::split_turning(const Span& whole)
{
    constexpr int kSamples = 48;
    const double a = whole.p_lo, b = whole.p_hi;
    auto slope = [&](double p) { return evaluate(whole, p).dxdp; };
    std::vector<double> cuts{a};
    double prev_p = a + (b - a) * 1e-9;
    double prev = slope(prev_p);
    for (int k = 1; k < kSamples; ++k) {
        const double p = a + (b - a) * k / kSamples;
        const double d = slope(p);
        if ((d > 0) != (prev > 0) && std::isfinite(d) && std::isfinite(prev)) {
            double lo = prev_p, hi = p;
            for (int it = 0; it < 100 && lo < hi; ++it) {
                const double mid = 0.5 * (lo + hi);
                if (mid <= lo || mid >= hi)
                    break;
                if ((slope(mid) > 0) == (prev > 0))
                    lo = mid;
                else
                    hi = mid;
            }
            cuts.push_back(0.5 * (lo + hi));
        }
        prev_p = p;
        prev = d;
    }
    cuts.push_back(b);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        Span s = whole;
        s.p_lo = cuts[i];
        s.p_hi = cuts[i + 1];
        push_span(s);
    }
}

// --- arrivals --------------------------------------------------------------

namespace {

// The p in [lo, hi] where x(p) = target, x steady between; Newton's step
// where it stays inside the bracket, halving otherwise. The ray at the p
// found comes back with it where it was traced there, so that the caller
// need not trace it again.
template <typename F>
Solved solve_p(const F& eval, double lo, double hi, double x_lo, double target, double start = kNaN)
{
    const bool rising = x_lo < target;
    double p = start > lo && start < hi ? start : 0.5 * (lo + hi);
    for (int it = 0; it < 200; ++it) {
        const Piece e = eval(p);
        const auto found = [&] { return Solved{p, e}; };
        const double f = e.x - target;
        if (std::fabs(f) <= 1e-13)
            return found();
        if ((f < 0) == rising)
            lo = p;
        else
            hi = p;
        double next = p - f / e.dxdp;
        // Summed over thousands of layers X carries more rounding than
        // 1e-13: once Newton's step is down to a few units in the last place
        // of p, p is as close as a double gets (the time is carried to the
        // receiver along dT/dX = p).
        if (next > lo && next < hi && std::fabs(next - p) <= 4 * std::numeric_limits<double>::epsilon() * p)
            return {next, std::nullopt};
        // Newton's step below p's last place: p is as close as it gets, and
        // halving would only creep up on it over dozens of traces.
        if (next == p && std::isfinite(e.dxdp))
            return found();
        if (!(next > lo && next < hi) || !std::isfinite(next))
            next = 0.5 * (lo + hi);
        if (next <= lo || next >= hi || next == p) {
            if (hi - lo <= 4 * std::numeric_limits<double>::epsilon() * std::max(hi, 1e-300))
                return found();
            next = 0.5 * (lo + hi);
            if (next == lo || next == hi)
                return found();
        }
        p = next;
    }
    return {p, std::nullopt};
}

} // namespace

// The p of the span's ray that reaches offset d, which lies between the
// span's ends.
Solved Waves::solve_span(const Span& s, double d) const
{
    if (d == s.x_at_lo)
        return {s.p_lo, std::nullopt};
    if (d == s.x_at_hi)
        return {s.p_hi, std::nullopt};
    const auto eval = [&](double p) { return evaluate(s, p); };
    const auto& samples = samples_[static_cast<std::size_t>(&s - spans_.data())];
    const bool rising = s.x_at_lo < s.x_at_hi;
    for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
        const double xa = samples[k].second, xb = samples[k + 1].second;
        if (d == xa)
            return {samples[k].first, std::nullopt};
        if (rising ? (d > xa && d < xb) : (d < xa && d > xb)) {
            // Started where the chord between the samples meets d.
            const double pa = samples[k].first, pb = samples[k + 1].first;
            return solve_p(eval, pa, pb, xa, d, pa + (pb - pa) * ((d - xa) / (xb - xa)));
        }
    }
    return solve_p(eval, s.p_lo, s.p_hi, s.x_at_lo, d);
}

// The ray of parameter p on a span, its time carried to offset d exactly:
// where X changes fast with p the nearest double p lands a little off the
// receiver, and along a branch dT/dX = p.
Piece Waves::at_offset(const Span& s, const Solved& solved, double d) const
{
    const double p = solved.p;
    Piece e = solved.ray ? *solved.ray : evaluate(s, p);
    if (std::isfinite(e.t) && std::isfinite(e.x)) {
        e.t += p * (d - e.x);
        e.x = d;
    }
    return e;
}

Arrival Waves::make_arrival(const Span& s, double x, double p, const Piece& e, bool crossings) const
{
    Arrival a;
    a.branch = s.branch;
    a.x = x;
    a.p = p;
    a.t = e.t;
    a.dxdp = e.dxdp;
    a.emergence = angle_of(p, ground_.speed_top(0));
    if (s.up) {
        a.takeoff = kPi - angle_of(p, ground_.speed_in(up_layer(), source_.depth));
    } else {
        a.takeoff = angle_of(p, ground_.speed_in(ground_.layer_at(source_.depth), source_.depth));
    }
    if (crossings)
        fill_crossings(a, s);
    return a;
}

void Waves::fill_crossings(Arrival& a, const Span& s) const
{
    const double zs = source_.depth;
    a.crossings.reserve(2 * static_cast<std::size_t>(ground_.interface_count()) + 2);
    auto crossing = [&](int n, Event ev) {
        Crossing c;
        c.interface = n;
        c.event = ev;
        c.speed_above = ground_.speed_base(n - 1);
        c.speed_below = ground_.speed_top(n);
        c.angle_above = angle_of(a.p, c.speed_above);
        c.angle_below = angle_of(a.p, c.speed_below);
        return c;
    };
    int deepest = 0; // the last interface crossed or met going down
    // A direct ray that turns nowhere runs level from a source at the
    // surface: like an upgoing one, it crosses nothing.
    const bool level = s.branch.kind == BranchKind::Direct && s.turn_layer < 0;
    if (!s.up && !level) {
        int bottom_n = 0;
        double bottom = 0;
        if (s.branch.kind == BranchKind::Direct) {
            bottom = turning_depth(s.turn_layer, a.p);
        } else {
            bottom_n = s.branch.interface;
            bottom = ground_.interface_depth(bottom_n);
        }
        // The way down crosses a run of interfaces, first_down on.
        int first_down = 0;
        for (int n = 1; n <= ground_.interface_count(); ++n) {
            const double z = ground_.interface_depth(n);
            if (z > zs && z < bottom) {
                first_down = first_down ? first_down : n;
                a.crossings.push_back(crossing(n, Event::TransmittedDown));
            }
        }
        const int downs = static_cast<int>(a.crossings.size());
        if (s.branch.kind == BranchKind::Reflected) {
            a.crossings.push_back(crossing(bottom_n, Event::Reflected));
            a.reflector = bottom_n;
        } else if (s.branch.kind == BranchKind::Head) {
            a.crossings.push_back(crossing(bottom_n, Event::Critical));
            a.crossings.push_back(crossing(bottom_n, Event::Shed));
        }
        deepest = bottom_n != 0 ? bottom_n : ground_.interface_count() + 1;
        for (int n = ground_.interface_count(); n >= 1; --n) {
            const double z = ground_.interface_depth(n);
            if (!(z < bottom && n < deepest && z > 0))
                continue;
            if (first_down && n >= first_down && n < first_down + downs) {
                // Crossed on the way down at the same angles.
                Crossing c = a.crossings[static_cast<std::size_t>(n - first_down)];
                c.event = Event::TransmittedUp;
                a.crossings.push_back(c);
            } else {
                a.crossings.push_back(crossing(n, Event::TransmittedUp));
            }
        }
    } else {
        for (int n = ground_.interface_count(); n >= 1; --n) {
            const double z = ground_.interface_depth(n);
            if (z <= zs && z > 0 && !(z == zs && n == ground_.layer_at(zs)))
                a.crossings.push_back(crossing(n, Event::TransmittedUp));
        }
    }
}

std::vector<Arrival> Waves::arrivals(double x, const Branch& branch) const { return arrivals(x, branch, true); }

std::vector<Arrival> Waves::arrivals(double x, const Branch& branch, bool crossings) const
{
    std::vector<Arrival> out;
    const double d = std::fabs(x - source_.x);
    if (branch.kind == BranchKind::Head) {
        const int at = branch.interface >= 1 && branch.interface < static_cast<int>(head_of_.size())
                           ? head_of_[static_cast<std::size_t>(branch.interface)]
                           : -1;
        if (at >= 0) {
            const Head& h = heads_[static_cast<std::size_t>(at)];
            if (!(d >= h.x_c))
                return out;
            Span s;
            s.branch = branch;
            Piece e;
            e.t = h.t_c + (d - h.x_c) * h.p;
            e.x = d;
            e.dxdp = kInf;
            out.push_back(make_arrival(s, x, h.p, e, crossings));
        }
        return out;
    }
    if (branch.kind == BranchKind::Direct && surface_p_ > 0) {
        Span s;
        s.branch = branch;
        Piece e;
        e.x = d;
        e.t = d * surface_p_;
        e.dxdp = kInf;
        out.push_back(make_arrival(s, x, surface_p_, e, crossings));
    }
    for (const Span& s : spans_) {
        if (!(s.branch == branch))
            continue;
        const double lo = std::min(s.x_at_lo, s.x_at_hi), hi = std::max(s.x_at_lo, s.x_at_hi);
        if (!(d >= lo && d <= hi))
            continue;
        // A span's end is shared with its neighbour: counted once, by the
        // span where it is the lower end of p.
        if (&s != &spans_.front()) {
            const Span& before = *(&s - 1);
            if (before.branch == s.branch && before.p_hi == s.p_lo && d == s.x_at_lo)
                continue;
        }
        const Solved solved = solve_span(s, d);
        const double p = solved.p;
        const Piece e = at_offset(s, solved, d);
        if (!std::isfinite(e.t))
            continue;
        out.push_back(make_arrival(s, x, p, e, crossings));
    }
    return out;
}

std::vector<Arrival> Waves::arrivals(double x) const
{
    std::vector<Arrival> out;
    for (const Branch& b : branches_) {
        auto more = arrivals(x, b);
        out.insert(out.end(), more.begin(), more.end());
    }
    std::stable_sort(out.begin(), out.end(), [](const Arrival& a, const Arrival& b) { return a.t < b.t; });
    return out;
}

// The earliest arrival, found by time alone: only the winner is made into
// an Arrival with its crossings, so that a ground of thousands of layers
// costs one pass over its head waves per receiver.
std::optional<Arrival> Waves::first_arrival(double x, bool crossings) const
{
    const double d = std::fabs(x - source_.x);
    double best = kInf;
    std::optional<Arrival> out;
    if (surface_p_ > 0 && d * surface_p_ < best) {
        best = d * surface_p_;
        out = arrivals(x, Branch{BranchKind::Direct, 0}).front();
    }
    // The head waves are straight lines, quick to time: the earliest of
    // them lets the spans whose rays cannot beat it go unsolved.
    double head_best = kInf;
    for (const Head& h : heads_)
        if (d >= h.x_c)
            head_best = std::min(head_best, h.t_c + (d - h.x_c) * h.p);
    // Only the winner is made into an Arrival, once all are timed.
    const Span* span_winner = nullptr;
    double span_p = 0;
    Piece span_e;
    for (const Span& s : spans_) {
        const double lo = std::min(s.x_at_lo, s.x_at_hi), hi = std::max(s.x_at_lo, s.x_at_hi);
        if (!(d >= lo && d <= hi))
            continue;
        // Along a ray of parameter p the speed never exceeds 1/p (sin of
        // its angle to the vertical is p v <= 1), and no span's ray is
        // faster than 1/p at its slowest p: rays going up from the source
        // stay at or below p_hi's speed, the fastest above the source. So
        // the ray takes at least the straight distance at that speed.
        const double slowest_p = s.up ? s.p_hi : s.p_lo;
        if (std::hypot(d, source_.depth) * slowest_p > head_best)
            continue;
        const Solved solved = solve_span(s, d);
        const double p = solved.p;
        const Piece e = at_offset(s, solved, d);
        if (std::isfinite(e.t) && e.t < best) {
            best = e.t;
            span_winner = &s;
            span_p = p;
            span_e = e;
        }
    }
    const Head* winner = nullptr;
    for (const Head& h : heads_) {
        if (!(d >= h.x_c))
            continue;
        const double t = h.t_c + (d - h.x_c) * h.p;
        if (t < best) {
            best = t;
            winner = &h;
        }
    }
    if (winner) {
        if (crossings)
            return arrivals(x, Branch{BranchKind::Head, winner->interface}).front();
        Span s;
        s.branch = Branch{BranchKind::Head, winner->interface};
        Piece e;
        e.t = best;
        e.x = d;
        e.dxdp = kInf;
        return make_arrival(s, x, winner->p, e, false);
    }
    if (span_winner)
        out = make_arrival(*span_winner, x, span_p, span_e, crossings);
    return out;
}

// Whether the direct wave reaches offset d by time t. Only the spans whose
// rays could be that quick are solved (the bound of first_arrival): in a
// ground of many gradient layers the direct wave has dozens of spans.
bool Waves::direct_by(double d, double t) const
{
    if (surface_p_ > 0 && d * surface_p_ <= t)
        return true;
    for (const Span& s : spans_) {
        if (s.branch.kind != BranchKind::Direct)
            continue;
        const double lo = std::min(s.x_at_lo, s.x_at_hi), hi = std::max(s.x_at_lo, s.x_at_hi);
        if (!(d >= lo && d <= hi))
            continue;
        if (std::hypot(d, source_.depth) * (s.up ? s.p_hi : s.p_lo) > t)
            continue;
        const Piece e = at_offset(s, solve_span(s, d), d);
        if (std::isfinite(e.t) && e.t <= t)
            return true;
    }
    return false;
}

// --- summary -----------------------------------------------------------------

std::vector<InterfaceSummary> Waves::summary() const
{
    std::vector<InterfaceSummary> out;
    for (int n = 1; n <= ground_.interface_count(); ++n) {
        InterfaceSummary s;
        s.interface = n;
        s.depth = ground_.interface_depth(n);
        s.critical_distance = s.crossover_distance = s.intercept_time = kNaN;
        for (const Head& h : heads_) {
            if (h.interface != n)
                continue;
            s.head = true;
            s.critical_distance = h.x_c;
            s.intercept_time = h.t_c - h.p * h.x_c;
            // Where the head wave first overtakes the direct wave and every
            // other head wave. Reflections are left out: each stays behind
            // the head waves of its own and the shallower interfaces, so it
            // is never the one to overtake.
            const auto first = [&](double d) {
                const double mine = h.t_c + (d - h.x_c) * h.p;
                if (std::isnan(mine))
                    return false;
                // The other head waves first: they are straight lines.
                for (const Head& o : heads_)
                    if (o.interface != n && d >= o.x_c && o.t_c + (d - o.x_c) * o.p <= mine)
                        return false;
                return !direct_by(d, mine);
            };
            // Out from the critical distance in steps that grow by 15 %
            // each, as far as a million times the depth, then halved.
            constexpr int kSteps = 100;
            const double unit = 0.02 * (h.x_c + s.depth);
            double prev_d = h.x_c;
            if (first(prev_d)) {
                s.crossover_distance = h.x_c;
            } else {
                for (int k = 1; k <= kSteps; ++k) {
                    const double d = h.x_c + unit * (std::pow(1.15, k) - 1) / 0.15;
                    if (first(d)) {
                        double lo = prev_d, hi = d;
                        for (int it = 0; it < 64; ++it) {
                            const double mid = 0.5 * (lo + hi);
                            if (mid <= lo || mid >= hi)
                                break;
                            (first(mid) ? hi : lo) = mid;
                        }
                        s.crossover_distance = hi;
                        break;
                    }
                    prev_d = d;
                }
            }
        }
        out.push_back(s);
    }
    return out;
}

// --- drawing: ray paths, fronts, curves ------------------------------------

std::vector<Waves::Pass> Waves::passes(const Span& s, double p, double run) const
{
    std::vector<Pass> out;
    out.reserve(2 * static_cast<std::size_t>(ground_.layer_count()) + 1);
    const double zs = source_.depth;
    auto up_to_surface = [&](int from_layer, double from) {
        for (int i = from_layer; i >= 0; --i) {
            const double a = std::min(from, ground_.base(i));
            if (a > ground_.top(i))
                out.push_back({i, a, ground_.top(i), false, 0});
        }
    };
    if (s.up) {
        up_to_surface(up_layer(), zs);
        return out;
    }
    double bottom;
    bool turns = false;
    if (s.branch.kind == BranchKind::Direct) {
        bottom = turning_depth(s.turn_layer, p);
        turns = true;
    } else {
        bottom = ground_.interface_depth(s.branch.interface);
    }
    int last = ground_.layer_at(zs);
    for (int i = ground_.layer_at(zs); i < ground_.layer_count() && ground_.top(i) < bottom; ++i) {
        const double a = std::max(zs, ground_.top(i));
        const double b = std::min(bottom, ground_.base(i));
        out.push_back({i, a, b, b == bottom && turns, 0});
        last = i;
    }
    if (s.branch.kind == BranchKind::Head)
        out.push_back({-1, bottom, bottom, false, run});
    up_to_surface(last, bottom);
    return out;
}

namespace {

// Where a ray of parameter p is after time tau along a pass from depth a to
// b through a layer of top speed v0 at depth top, gradient g; the offset
// along x from the pass's start.
Point along(double p, double v_a, double v_b, double a, double b, double g, double tau, bool turns)
{
    const double down = b > a ? 1.0 : -1.0;
    if (g == 0) {
        const double e = eta(p, v_a);
        const double dist = v_a * tau;
        return {dist * p * v_a, a + down * dist * e};
    }
    // Speed along a gradient ray: the angle to the vertical th keeps
    // sin th = p v, and time runs as ln(tan(th/2)) / |g|.
    if (p == 0) {
        const double v = v_a * std::exp(g * down * tau);
        return {0, a + (v - v_a) / g};
    }
    const double th_a = std::asin(std::min(1.0, p * v_a));
    // Does the angle grow (the speed grows along the ray)?
    const bool grows = (g > 0) == (down > 0);
    const double q = std::tan(th_a / 2) * std::exp((grows ? 1 : -1) * std::fabs(g) * tau);
    double th = 2 * std::atan(q);
    (void)v_b;
    (void)turns;
    if (th > kPi / 2)
        th = kPi / 2;
    const double v = std::sin(th) / p;
    const double x = std::fabs(std::cos(th_a) - std::cos(th)) / (std::fabs(g) * p);
    return {x, a + (v - v_a) / g};
}

} // namespace

Piece Waves::pass_piece_of(const Pass& ps, double p) const
{
    if (ps.layer < 0)
        return {ps.run, ps.run * p, kInf};
    const bool down = ps.to > ps.from;
    const double top = down ? ps.from : ps.to, bot = down ? ps.to : ps.from;
    double v1 = ground_.speed_in(ps.layer, top), v2 = ground_.speed_in(ps.layer, bot);
    if (ps.turns)
        (down ? v2 : v1) = 1 / p;
    const double g = ground_.layer(ps.layer).gradient;
    return pass_piece(v1, v2, bot - top, g, log_over(g, (bot - top) / v1), p, false, false);
}

double Waves::pass_time(const Pass& ps, double p) const { return pass_piece_of(ps, p).t; }

double Waves::pass_x(const Pass& ps, double p) const { return pass_piece_of(ps, p).x; }

// The way of a ray sent straight from the source, transmitted at every
// interface it can cross, turning where the speed reaches 1/p, until it
// reaches the surface (`surfaced`) or an interface it cannot cross.
std::vector<Waves::Pass> Waves::direct_passes(double p, bool up, bool& surfaced) const
{
    std::vector<Pass> out;
    surfaced = false;
    constexpr double kDeep = 1e7; // a half-space is followed this deep
    int i = up ? up_layer() : ground_.layer_at(source_.depth);
    double z = source_.depth;
    bool down = !up;
    const int limit = 4 * ground_.layer_count() + 8;
    while (static_cast<int>(out.size()) < limit) {
        const Layer& l = ground_.layer(i);
        const double g = l.gradient;
        // Where in this layer the speed is 1/p, if anywhere.
        const double zt = (p > 0 && g != 0) ? ground_.top(i) + (1 / p - l.speed) / g : kNaN;
        if (down) {
            const double bottom = std::min(ground_.base(i), kDeep);
            if (g > 0 && zt >= z && zt < bottom) {
                out.push_back({i, z, zt, true, 0});
                z = zt;
                down = false;
                continue;
            }
            out.push_back({i, z, bottom, false, 0});
            if (i + 1 >= ground_.layer_count() || bottom >= kDeep || p * ground_.speed_top(i + 1) >= 1)
                return out;
            z = bottom;
            ++i;
        } else {
            const double top = ground_.top(i);
            if (g < 0 && zt <= z && zt > top) {
                out.push_back({i, z, zt, true, 0});
                z = zt;
                down = true;
                continue;
            }
            if (z > top)
                out.push_back({i, z, top, false, 0});
            if (i == 0) {
                surfaced = true;
                return out;
            }
            if (p * ground_.speed_base(i - 1) >= 1)
                return out;
            z = top;
            --i;
        }
    }
    return out;
}

std::vector<Point> Waves::ray_path(const Arrival& arrival, double step) const
{
    std::vector<Point> out;
    const double side = arrival.x < source_.x ? -1.0 : 1.0;
    const Span* span = nullptr;
    Span head_span;
    double run = 0;
    if (arrival.branch.kind == BranchKind::Head) {
        for (const Head& h : heads_)
            if (h.interface == arrival.branch.interface)
                run = std::fabs(arrival.x - source_.x) - h.x_c;
        head_span.branch = arrival.branch;
        span = &head_span;
    } else {
        for (const Span& s : spans_)
            if (s.branch == arrival.branch && arrival.p >= s.p_lo && arrival.p <= s.p_hi) {
                // Of the spans holding p, the one that reaches this receiver.
                const double x = source_.x + side * evaluate(s, arrival.p, false).x;
                if (std::fabs(x - arrival.x) <= 1e-6 * std::max(1.0, std::fabs(arrival.x))) {
                    span = &s;
                    break;
                }
            }
    }
    out.push_back({source_.x, source_.depth});
    if (!span) { // along the surface
        out.push_back({arrival.x, 0});
        return out;
    }
    double x = source_.x;
    for (const Pass& ps : passes(*span, arrival.p, run)) {
        if (ps.layer < 0) {
            x += side * ps.run;
            out.push_back({x, ps.to});
            continue;
        }
        const double g = ground_.layer(ps.layer).gradient;
        const double t_total = pass_time(ps, arrival.p);
        const double len_guess = pass_x(ps, arrival.p) + std::fabs(ps.to - ps.from);
        const int n = g == 0 ? 1 : std::clamp(static_cast<int>(std::ceil(len_guess / step)), 1, 400);
        const double v_a = ground_.speed_in(ps.layer, ps.from);
        for (int k = 1; k <= n; ++k) {
            const Point q = along(arrival.p, v_a, 0, ps.from, ps.to, g, t_total * k / n, ps.turns);
            out.push_back({x + side * q.x, k == n ? ps.to : q.depth});
        }
        x += side * pass_x(ps, arrival.p);
    }
    out.back().depth = 0;
    return out;
}

Point Waves::point_at(const std::vector<Pass>& ps, double p, double t, bool& arrived, std::size_t first, double time,
                      double x, const std::vector<Piece>* pieces) const
{
    arrived = false;
    for (std::size_t k = first; k < ps.size(); ++k) {
        const Pass& pass = ps[k];
        const Piece piece = pieces ? (*pieces)[k] : pass_piece_of(pass, p);
        const double dt = piece.t;
        if (time + dt >= t) {
            const double tau = t - time;
            if (pass.layer < 0)
                return {x + tau / p, pass.to};
            const Point q = along(p, ground_.speed_in(pass.layer, pass.from), 0, pass.from, pass.to,
                                  ground_.layer(pass.layer).gradient, tau, pass.turns);
            return {x + q.x, q.depth};
        }
        time += dt;
        x += piece.x;
    }
    arrived = true;
    return {x, 0};
}

std::vector<Front> Waves::fronts(double t) const
{
    std::vector<Front> out;
    constexpr int kRays = 64;
    for (const Branch& b : branches_) {
        Front f;
        f.branch = b;
        std::vector<Point> right, left;
        auto flush = [&] {
            if (right.size() > 1) {
                std::vector<Point> l(right.rbegin(), right.rend());
                for (Point& q : l)
                    q.x = 2 * source_.x - q.x;
                f.pieces.push_back(std::move(right));
                f.pieces.push_back(std::move(l));
            }
            right.clear();
        };
        auto emit = [&](const std::vector<Pass>& ps, double p, double x_shift, double t_shift, bool ends = true,
                        const std::vector<Piece>* pieces = nullptr) {
            bool arrived = false;
            if (t - t_shift < 0) {
                flush();
                return;
            }
            const Point q = point_at(ps, p, t - t_shift, arrived, 0, 0, 0, pieces);
            if (arrived && ends) {
                flush();
                return;
            }
            right.push_back({source_.x + x_shift + q.x, q.depth});
        };
        if (b.kind == BranchKind::Head) {
            for (const Head& h : heads_) {
                if (h.interface != b.interface)
                    continue;
                // Rays shed from the interface at the critical angle, from
                // the critical point out to where the wave along the
                // interface has got at time t.
                Span s;
                s.branch = b;
                const auto ps = passes(s, h.p, 0);
                std::vector<Pass> up;
                double t_down = 0, x_down = 0;
                bool below = true;
                for (const Pass& pass : ps) {
                    if (pass.layer < 0) {
                        below = false;
                        continue;
                    }
                    if (below) {
                        const Piece down = pass_piece_of(pass, h.p);
                        t_down += down.t;
                        x_down += down.x;
                    } else {
                        up.push_back(pass);
                    }
                }
                const double reach = (t - t_down) / h.p; // along the interface
                if (reach <= 0)
                    continue;
                // Every shed ray has the same way up: its passes are worked
                // out once, not once a ray.
                std::vector<Piece> up_pieces;
                up_pieces.reserve(up.size());
                for (const Pass& pass : up)
                    up_pieces.push_back(pass_piece_of(pass, h.p));
                for (int k = 0; k <= kRays; ++k) {
                    const double run = reach * k / kRays;
                    emit(up, h.p, x_down + run, t_down + run * h.p, true, &up_pieces);
                }
                flush();
            }
        } else {
            if (b.kind == BranchKind::Direct) {
                // Rays by their angle at the source, from straight down to
                // straight up: every ray the source sends, as far as it is
                // transmitted.
                constexpr int kFan = 2 * kRays;
                for (int k = 0; k <= kFan; ++k) {
                    const double angle = kPi * k / kFan;
                    const bool up = k > kFan / 2;
                    const int layer = up ? up_layer() : ground_.layer_at(source_.depth);
                    const double p = std::sin(angle) / ground_.speed_in(layer, source_.depth);
                    bool surfaced = false;
                    const auto ps = direct_passes(p, up, surfaced);
                    bool arrived = false;
                    const Point q = point_at(ps, p, t, arrived);
                    if (arrived) {
                        flush();
                        continue;
                    }
                    right.push_back({source_.x + q.x, q.depth});
                }
                flush();
                f.pieces.erase(std::remove_if(f.pieces.begin(), f.pieces.end(),
                                              [](const std::vector<Point>& piece) { return piece.size() < 2; }),
                               f.pieces.end());
                if (!f.pieces.empty())
                    out.push_back(std::move(f));
                continue;
            }
            for (const Span& s : spans_) {
                if (!(s.branch == b))
                    continue;
                // A reflection's way through the layers is the same for
                // every ray parameter: worked out once.
                const bool reflected = b.kind == BranchKind::Reflected;
                const std::vector<Pass> way = reflected ? passes(s, 0, 0) : std::vector<Pass>{};
                std::vector<Piece> pieces(way.size());
                for (int k = 0; k <= kRays; ++k) {
                    // Dense where rays graze, where X changes fastest.
                    const double u = static_cast<double>(k) / kRays;
                    const double w = 1 - (1 - u) * (1 - u);
                    const double p = s.p_lo + (s.p_hi - s.p_lo) * w;
                    std::vector<Pass> traced;
                    if (!reflected)
                        traced = passes(s, p, 0);
                    const std::vector<Pass>& ps = reflected ? way : traced;
                    if (reflected) {
                        // Only the part after the reflection is this family's.
                        double t_down = 0, x_down = 0;
                        std::size_t i = 0;
                        for (; i < ps.size() && ps[i].to > ps[i].from; ++i) {
                            pieces[i] = pass_piece_of(ps[i], p);
                            t_down += pieces[i].t;
                            x_down += pieces[i].x;
                            if (t_down > t)
                                break; // not reflected yet, the rest of the way down aside
                        }
                        if (t < t_down) {
                            flush();
                            continue;
                        }
                        if (t > t_down) { // on its way up: the way down is not traced again
                            // Up through a layer between the depths it came
                            // down through, the ray makes the same piece.
                            for (std::size_t j = i; j < ps.size(); ++j) {
                                const std::size_t m = 2 * i - 1 - j;
                                pieces[j] = j < 2 * i && ps[m].layer == ps[j].layer && ps[m].from == ps[j].to &&
                                                    ps[m].to == ps[j].from && !ps[m].turns && !ps[j].turns
                                                ? pieces[m]
                                                : pass_piece_of(ps[j], p);
                            }
                            bool arrived = false;
                            const Point q = point_at(ps, p, t, arrived, i, t_down, x_down, &pieces);
                            if (arrived)
                                flush();
                            else
                                right.push_back({source_.x + q.x, q.depth});
                            continue;
                        }
                    }
                    emit(ps, p, 0, 0);
                }
                flush();
            }
        }
        if (!f.pieces.empty())
            out.push_back(std::move(f));
    }
    return out;
}

std::vector<BranchCurve> Waves::curves(double x_lo, double x_hi) const
{
    std::vector<BranchCurve> out;
    constexpr int kSamples = 96;
    const double reach = std::max(std::fabs(x_lo - source_.x), std::fabs(x_hi - source_.x));
    for (const Branch& b : branches_) {
        BranchCurve c;
        c.branch = b;
        std::vector<Point> right;
        auto flush = [&] {
            if (right.size() > 1) {
                std::vector<Point> left(right.rbegin(), right.rend());
                for (Point& q : left)
                    q.x = 2 * source_.x - q.x;
                c.pieces.push_back(std::move(left));
                c.pieces.push_back(std::move(right));
            }
            right.clear();
        };
        if (b.kind == BranchKind::Head) {
            for (const Head& h : heads_)
                if (h.interface == b.interface && h.x_c < reach) {
                    right.push_back({source_.x + h.x_c, h.t_c});
                    right.push_back({source_.x + reach, h.t_c + (reach - h.x_c) * h.p});
                    flush();
                }
        } else {
            if (b.kind == BranchKind::Direct && surface_p_ > 0) {
                right.push_back({source_.x, 0});
                right.push_back({source_.x + reach, reach * surface_p_});
                flush();
            }
            for (const Span& s : spans_) {
                if (!(s.branch == b))
                    continue;
                for (int k = 0; k <= kSamples; ++k) {
                    const double u = static_cast<double>(k) / kSamples;
                    const double w = 1 - (1 - u) * (1 - u);
                    const Piece e = evaluate(s, s.p_lo + (s.p_hi - s.p_lo) * w, false);
                    if (!std::isfinite(e.x) || e.x > reach) {
                        if (std::isfinite(e.x) || k > 0) {
                            // Close the piece at the edge of the graph.
                            if (!right.empty()) {
                                const double d = reach;
                                for (const Arrival& a : arrivals(source_.x + d, b, false))
                                    if (a.p >= s.p_lo && a.p <= s.p_hi) {
                                        right.push_back({source_.x + d, a.t});
                                        break;
                                    }
                            }
                        }
                        flush();
                        // A reflection's offset grows with p: past the edge
                        // of the graph it stays past it.
                        if (b.kind == BranchKind::Reflected && std::isfinite(e.x))
                            break;
                        continue;
                    }
                    right.push_back({source_.x + e.x, e.t});
                }
                flush();
            }
        }
        if (!c.pieces.empty())
            out.push_back(std::move(c));
    }
    return out;
}

} // namespace ground
