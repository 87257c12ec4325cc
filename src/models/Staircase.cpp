#include "models/Staircase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace models {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Layers within this many of where the ray runs level are added one by one:
// beyond it the expansion's first omitted term is below 1e-13 of the sum.
constexpr double kNearLevel = 32;

void add_layer(RaySum& s, double v, double h, double p)
{
    const double q = p * v;
    if (!(q < 1)) {
        s.x = s.t = s.dxdp = kInf;
        return;
    }
    const double eta = std::sqrt((1 - q) * (1 + q));
    s.x += h * q / eta;
    s.t += h / (v * eta);
    s.dxdp += h * v / (eta * eta * eta);
}

// log(1 + r) / r, 1 at r = 0.
double log1p_over(double r) { return r == 0 ? 1.0 : std::log1p(r) / r; }

// The odd derivatives, in the speed v, of the offset's integrand p·v/η and
// the time's 1/(v·η), written with E = η² = 1 − p²v².
struct Ends {
    double x1, x3, x5, t1, t3, t5;
};
Ends derivatives(double p, double v)
{
    const double E = (1 - p * v) * (1 + p * v);
    const double r = 1 / (E * std::sqrt(E)); // E^(-3/2)
    const double r2 = r / (E * E);           // E^(-7/2)
    const double r3 = r2 / (E * E);          // E^(-11/2)
    const double p2 = p * p, v2 = v * v;
    Ends e;
    e.x1 = p * r;
    e.x3 = 3 * p * p2 * (5 - 4 * E) * r2;
    e.x5 = 45 * p * p2 * p2 * ((8 * E - 28) * E + 21) * r3;
    e.t1 = (1 - 2 * E) * r / v2;
    e.t3 = 3 * (((-8 * E + 16) * E - 15) * E + 5) * r2 / (v2 * v2);
    e.t5 = 15 * (((((-48 * E + 200) * E - 438) * E + 495) * E - 280) * E + 63) * r3 / (v2 * v2 * v2);
    return e;
}

// Layers [i0, i1) of a run by the expanded midpoint rule.
RaySum bulk(double a, double k, double d, double top, std::int64_t i0, std::int64_t i1, double p)
{
    const double n = static_cast<double>(i1 - i0);
    const double va = a + k * (top + static_cast<double>(i0) * d);
    const double vb = a + k * (top + static_cast<double>(i1) * d);
    const double ea = std::sqrt((1 - p * va) * (1 + p * va));
    const double eb = std::sqrt((1 - p * vb) * (1 + p * vb));
    const double nd = n * d;
    // The integrals over the run, written without differences of nearly
    // equal numbers and without dividing by k, which may be tiny.
    RaySum s;
    s.x = nd * p * (va + vb) / (ea + eb);
    const double w = p * p * (va + vb) / ((ea + eb) * (1 + ea));
    s.t = nd * (log1p_over(k * nd / va) / va + w * log1p_over(-k * nd * w));
    s.dxdp = nd * (va + vb) / ((ea + eb) * ea * eb);
    // The midpoint rule's corrections, B2k(1/2) d^2k / (2k)! times the
    // difference of the (2k-1)th derivatives in depth (k^(2k-1) times those
    // in v) at the run's ends.
    const Ends A = derivatives(p, va), B = derivatives(p, vb);
    const double d2 = d * d, c1 = -d2 * k / 24, c3 = 7 * d2 * d2 * k * k * k / 5760,
                 c5 = -31 * d2 * d2 * d2 * k * k * k * k * k / 967680;
    s.x += c1 * (B.x1 - A.x1) + c3 * (B.x3 - A.x3) + c5 * (B.x5 - A.x5);
    s.t += c1 * (B.t1 - A.t1) + c3 * (B.t3 - A.t3) + c5 * (B.t5 - A.t5);
    return s;
}

void add(RaySum& s, const RaySum& more, double times)
{
    s.x += times * more.x;
    s.t += times * more.t;
    s.dxdp += times * more.dxdp;
}

} // namespace

RaySum run_sum_layer_by_layer(double a, double k, double d, double top, std::int64_t count, double p)
{
    RaySum s;
    for (std::int64_t i = 0; i < count; ++i)
        add_layer(s, a + k * (top + (static_cast<double>(i) + 0.5) * d), d, p);
    return s;
}

RaySum run_sum(double a, double k, double d, double top, std::int64_t count, double p)
{
    if (count < 4 * static_cast<std::int64_t>(kNearLevel))
        return run_sum_layer_by_layer(a, k, d, top, count, p);
    // The layers near where the ray would run level (v = 1/p), counted in
    // layers from the run's first middle; the ray never meets that depth
    // inside a run it crosses, so they lie at one end.
    std::int64_t lo = 0, hi = count; // the part summed by the expansion
    if (p > 0 && k != 0) {
        const double level = ((1 / p - a) / k - top) / d - 0.5;
        const double n = static_cast<double>(count);
        if (level > -kNearLevel - 1 && level < n + kNearLevel) {
            if (level < n / 2)
                lo = static_cast<std::int64_t>(std::clamp(std::ceil(level + kNearLevel), 0.0, n));
            else
                hi = static_cast<std::int64_t>(std::clamp(std::floor(level - kNearLevel) + 1, 0.0, n));
        }
    }
    RaySum s;
    for (std::int64_t i = 0; i < lo; ++i)
        add_layer(s, a + k * (top + (static_cast<double>(i) + 0.5) * d), d, p);
    if (hi - lo >= 2 * static_cast<std::int64_t>(kNearLevel))
        add(s, bulk(a, k, d, top, lo, hi, p), 1);
    else
        for (std::int64_t i = lo; i < hi; ++i)
            add_layer(s, a + k * (top + (static_cast<double>(i) + 0.5) * d), d, p);
    for (std::int64_t i = hi; i < count; ++i)
        add_layer(s, a + k * (top + (static_cast<double>(i) + 0.5) * d), d, p);
    return s;
}

Staircase::Staircase(const Layers& layers, double depth)
    : layers_(&layers), k_(layers.medium().k), d_(layers.thickness()), zs_(-layers.medium().y0),
      split_(layers.split_boundary()), s_(layers.source_boundary())
{
    // The half-space begins at the first boundary at or below `depth`,
    // above any layer of no speed, as in the ground the lab draws.
    const std::int64_t floor = layers.floor_boundary();
    for (std::int64_t m = 0; m < floor; ++m) {
        last_ = m;
        const bool next_has_speed = m + 1 < floor && layers.layer_speed(m + 1) > 0;
        if (boundary_depth(m + 1) >= depth || !next_has_speed || m + 1 == floor)
            break;
    }
    double fastest = 0;
    for (std::int64_t m = 0; m < s_; ++m)
        fastest = std::max(fastest, layers.layer_speed(m));
    p_up_ = fastest > 0 ? 1 / fastest : 0;
    for (std::int64_t n = s_ + 1; n <= last_; ++n) {
        fastest = std::max(fastest, layers.layer_speed(n - 1));
        const double below = layers.layer_speed(n);
        if (!(below > fastest))
            continue;
        const double p = 1 / below;
        RaySum c = up(p);
        add(c, down(p, n), 2);
        heads_.push_back({p, c.x, c.t});
    }
}

double Staircase::boundary_depth(std::int64_t m) const { return -layers_->boundary_y(m); }

RaySum Staircase::up(double p) const
{
    // Whole layers from the ground down, then the part of the source's layer
    // above the source when the source splits it.
    const std::int64_t whole = split_ >= 0 ? split_ - 1 : s_;
    RaySum s = run_sum(a_, k_, d_, 0, whole, p);
    for (std::int64_t m = whole; m < s_; ++m)
        add_layer(s, layers_->layer_speed(m), boundary_depth(m + 1) - boundary_depth(m), p);
    return s;
}

RaySum Staircase::down(double p, std::int64_t n) const
{
    std::int64_t first = s_;
    RaySum s;
    if (split_ >= 0) {
        add_layer(s, layers_->layer_speed(s_), boundary_depth(s_ + 1) - boundary_depth(s_), p);
        first = s_ + 1;
    }
    add(s, run_sum(a_, k_, d_, boundary_depth(first), n - first, p), 1);
    return s;
}

std::optional<Staircase::First> Staircase::first(double offset) const
{
    double head_best = kInf, head_p = 0;
    for (const Head& h : heads_)
        if (offset >= h.x_c) {
            const double t = h.t_c + (offset - h.x_c) * h.p;
            if (t < head_best) {
                head_best = t;
                head_p = h.p;
            }
        }
    std::optional<First> out;
    // No ray up is faster than 1/p_up along the straight way to the
    // receiver: when even that is later than a head wave, the head wave is first.
    if (zs_ > 0 && !(std::hypot(offset, zs_) * p_up_ > head_best)) {
        // X(p) rises from 0 at p = 0 to infinity at p_up: Newton's step
        // where it stays inside the bracket, halving otherwise.
        double lo = 0, hi = p_up_;
        double p = p_up_ * offset / std::hypot(offset, zs_);
        RaySum s = up(p);
        for (int it = 0; it < 200 && offset > 0; ++it) {
            const double f = s.x - offset;
            if (std::fabs(f) <= 1e-13 * std::max(1.0, offset))
                break;
            (f < 0 ? lo : hi) = p;
            double next = p - f / s.dxdp;
            if (!(next > lo && next < hi))
                next = 0.5 * (lo + hi);
            if (next == p || next <= lo || next >= hi)
                break;
            const bool last_step = std::fabs(next - p) <= 4 * std::numeric_limits<double>::epsilon() * p;
            p = next;
            s = up(p);
            if (last_step)
                break;
        }
        if (std::isfinite(s.t))
            out = First{s.t + p * (offset - s.x), p};
    }
    if (head_best < kInf && (!out || head_best < out->t))
        out = First{head_best, head_p};
    return out;
}

} // namespace models
