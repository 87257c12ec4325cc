/*
 * Fits three models of the ground to first-arrival picks and returns each result with standard
 * errors, or with an error message in its place. fit_lines turns the picks into distances from the
 * source and uses mean-shifted prefix sums to try every split into consecutive groups cheaply. It
 * then refits the winning groups by QR and carries their covariance to the layer thicknesses
 * through numerical derivatives of thicknesses_of. fit_gradient runs Levenberg-Marquardt over v0
 * and k with gradient_time as the model. invert_herglotz_wiechert smooths the sorted times with
 * smoothed_times, takes slopes between neighbours and integrates acosh piece by piece for each
 * slope.
 */
#include "record/Fits.h"

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace record {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kPi = 4.0 * std::atan(1.0);

struct Offsets {
    std::vector<double> d, t; // by rising distance from the source
};

// Replaces each pick's x by its distance from the source, so picks on both sides of a shot merge
// into one offset curve. The stable sort keeps picks at equal distance in their input order, which
// decides ties later. Example: source_x 10 and picks at x 4 and 13 give distances 6 and 3, in the
// order 3, 6.
Offsets by_distance(const std::vector<Pick>& picks, double source_x)
{
    std::vector<Pick> sorted;
    sorted.reserve(picks.size());
    for (const Pick& p : picks)
        sorted.push_back({std::abs(p.x - source_x), p.t});
    std::stable_sort(sorted.begin(), sorted.end(), [](const Pick& a, const Pick& b) { return a.x < b.x; });
    Offsets o;
    for (const Pick& p : sorted) {
        o.d.push_back(p.x);
        o.t.push_back(p.t);
    }
    return o;
}

// Sums over the picks before index i, of values shifted by their means so
// that a line's residual sum keeps its digits.
struct PrefixSums {
    std::vector<double> x, y, xx, xy, yy;
    // Shifting by the means keeps the sums small, so the subtractions in rss do not cancel most
    // digits when distances are large and spreads small. The means divide by n, so at least one
    // pick must be passed.
    explicit PrefixSums(const Offsets& o)
    {
        const std::size_t n = o.d.size();
        const double mx = std::accumulate(o.d.begin(), o.d.end(), 0.0) / static_cast<double>(n);
        const double my = std::accumulate(o.t.begin(), o.t.end(), 0.0) / static_cast<double>(n);
        for (auto* v : {&x, &y, &xx, &xy, &yy})
            v->assign(n + 1, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            const double a = o.d[i] - mx, b = o.t[i] - my;
            x[i + 1] = x[i] + a;
            y[i + 1] = y[i] + b;
            xx[i + 1] = xx[i] + a * a;
            xy[i + 1] = xy[i] + a * b;
            yy[i + 1] = yy[i] + b * b;
        }
    }
    // The residual sum of squares of the least-squares line through picks
    // [from, to); infinite when they all lie at one distance.
    double rss(std::size_t from, std::size_t to) const
    {
        const double n = static_cast<double>(to - from);
        const double sx = x[to] - x[from], sy = y[to] - y[from];
        // Sums of squared deviations within the range: the prefix differences minus the correction
        // for the range's own mean, as in sxx = sum a^2 - (sum a)^2 / n.
        const double sxx = xx[to] - xx[from] - sx * sx / n;
        const double sxy = xy[to] - xy[from] - sx * sy / n;
        const double syy = yy[to] - yy[from] - sy * sy / n;
        // !(sxx > 0) also catches NaN and a rounding to zero or below, so such a range is unusable
        // and no split containing it can win.
        if (!(sxx > 0))
            return std::numeric_limits<double>::infinity();
        // The max clamps a tiny negative left by rounding when the points lie almost on a line.
        return std::max(0.0, syy - sxy * sxy / sxx);
    }
};

// The thicknesses from the lines' intercepts and slopes (t = a + b d), layer
// by layer from the top; NaN from the first line that is not faster than
// every line above it.
std::vector<double> thicknesses_of(const std::vector<double>& a, const std::vector<double>& b)
{
    const std::size_t n = a.size();
    std::vector<double> v(n), h;
    for (std::size_t i = 0; i < n; ++i)
        v[i] = 1.0 / b[i];
    // a[0], the direct wave's intercept, never enters: interface m-1 comes from a[m]. Example: a =
    // {0, 0.02}, b = {1/500, 1/1500} give v = {500, 1500}, s = 1/3 and h_0 = 0.02 * 500 / (2
    // sqrt(8/9)), about 5.30.
    for (std::size_t m = 1; m < n; ++m) {
        // t_i(m) = sum_{j<m} 2 h_j cos(i_jm) / v_j, solved for h_{m-1}.
        double rest = a[m];
        bool ok = true;
        // Removes the time spent in the layers above m-1, whose thicknesses are already known; a
        // NaN thickness above or a speed not below v[m] makes this one NaN too, so a failure
        // carries downward.
        for (std::size_t j = 0; j + 1 < m; ++j) {
            const double s = v[j] / v[m];
            ok = ok && s < 1 && std::isfinite(h[j]);
            rest -= 2 * h[j] * std::sqrt(std::max(0.0, 1 - s * s)) / v[j];
        }
        const double s = v[m - 1] / v[m];
        ok = ok && v[m - 1] > 0 && s < 1;
        h.push_back(ok ? rest * v[m - 1] / (2 * std::sqrt(1 - s * s)) : kNaN);
    }
    return h;
}

// asinh(y) / y, even in y, 1 at 0.
double asinh_ratio(double y)
{
    // Below 1e-4 the series 1 - y^2/6 + 3y^4/40 replaces asinh(y)/y, which is 0/0 at y = 0; the
    // next term, of order y^6, is far below a double's precision there.
    if (std::abs(y) < 1e-4) {
        const double y2 = y * y;
        return 1 - y2 / 6 + 3 * y2 * y2 / 40;
    }
    return std::asinh(y) / y;
}

// u acosh(u) - sqrt(u^2 - 1) for u >= 1, and 0 below: the integral of
// acosh(u) from 1, where a ray that cannot turn adds nothing.
double acosh_integral(double u) { return u > 1 ? u * std::acosh(u) - std::sqrt(u * u - 1) : 0.0; }

// acosh is defined only from 1; a slope not steeper than p (u <= 1) adds nothing to the depth.
double acosh_or_zero(double u) { return u > 1 ? std::acosh(u) : 0.0; }

} // namespace

LinesFit fit_lines(const std::vector<Pick>& picks, int segments, double source_x)
{
    LinesFit fit;
    if (segments < 2 || segments > 3) {
        fit.error = "the number of lines must be 2 or 3";
        return fit;
    }
    constexpr std::size_t kLeast = 3;
    const std::size_t k = static_cast<std::size_t>(segments);
    // Three picks per line leaves each line a residual, and n >= 3k keeps the variance's divisor n
    // - 2k at k or more.
    if (picks.size() < k * kLeast) {
        fit.error = std::to_string(segments) + " lines need at least " + std::to_string(k * kLeast) +
                    " picks, 3 on each; there are " + std::to_string(picks.size());
        return fit;
    }
    const Offsets o = by_distance(picks, source_x);
    const std::size_t n = o.d.size();
    const PrefixSums sums(o);

    // Every split into consecutive groups of at least kLeast picks; the one
    // with the smallest misfit wins (the first of equals).
    std::vector<std::size_t> best_ends;
    double best = std::numeric_limits<double>::infinity();
    if (k == 2) {
        // Each split point with at least 3 picks on either side is tried; for 10 picks that is i =
        // 3 to 7. The strict < keeps the earliest of equal splits.
        for (std::size_t i = kLeast; i + kLeast <= n; ++i) {
            const double r = sums.rss(0, i) + sums.rss(i, n);
            if (r < best) {
                best = r;
                best_ends = {i, n};
            }
        }
    } else {
        for (std::size_t i = kLeast; i + 2 * kLeast <= n; ++i) {
            const double first = sums.rss(0, i);
            // Every rss is zero or more, so a first line that already costs no less than the best
            // total cannot lead to a better split; infinite first costs are skipped the same way.
            if (!(first < best))
                continue;
            for (std::size_t j = i + kLeast; j + kLeast <= n; ++j) {
                const double r = first + sums.rss(i, j) + sums.rss(j, n);
                if (r < best) {
                    best = r;
                    best_ends = {i, j, n};
                }
            }
        }
    }
    // No split wins only when each one has a group at a single distance, whose rss is infinite.
    if (best_ends.empty()) {
        fit.error = "the picks cannot be split into lines: too many lie at the same distance";
        return fit;
    }

    // Each line by least squares; the variance of a pick from all residuals.
    std::vector<double> a(k), b(k);
    std::vector<Eigen::Matrix2d> unscaled(k);
    double rss = 0;
    std::size_t from = 0;
    for (std::size_t s = 0; s < k; ++s) {
        const std::size_t to = best_ends[s];
        const Eigen::Index m = static_cast<Eigen::Index>(to - from);
        Eigen::MatrixXd design(m, 2);
        Eigen::VectorXd times(m);
        for (Eigen::Index r = 0; r < m; ++r) {
            design(r, 0) = 1;
            design(r, 1) = o.d[from + static_cast<std::size_t>(r)];
            times(r) = o.t[from + static_cast<std::size_t>(r)];
        }
        // Column-pivoting QR solves the line without forming the normal equations; the rank check
        // stops a group whose distances differ too little to tell a slope, even if the prefix sums
        // gave a finite misfit.
        const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(design);
        if (qr.rank() < 2) {
            fit.error = "line " + std::to_string(s + 1) + " has all its picks at one distance";
            return fit;
        }
        const Eigen::Vector2d coef = qr.solve(times);
        a[s] = coef(0);
        b[s] = coef(1);
        rss += (design * coef - times).squaredNorm();
        // (X^T X)^-1 becomes the line's covariance once multiplied by the pick variance, which is
        // known only after every line is fitted.
        unscaled[s] = (design.transpose() * design).inverse();
        fit.counts.push_back(static_cast<int>(m));
        if (s + 1 < k)
            fit.breakpoints.push_back(0.5 * (o.d[to - 1] + o.d[to]));
        from = to;
    }
    // Each line uses two parameters, leaving n - 2k degrees of freedom for the variance; the rms
    // divides by n, a plain mean of squared residuals.
    const double variance = rss / static_cast<double>(n - 2 * k);
    fit.rms = std::sqrt(rss / static_cast<double>(n));

    // The covariance of all parameters (a1, b1, a2, b2, ...): the lines are
    // independent, so it is block diagonal.
    const Eigen::Index np = static_cast<Eigen::Index>(2 * k);
    Eigen::MatrixXd cov = Eigen::MatrixXd::Zero(np, np);
    for (std::size_t s = 0; s < k; ++s)
        cov.block<2, 2>(static_cast<Eigen::Index>(2 * s), static_cast<Eigen::Index>(2 * s)) = variance * unscaled[s];

    for (std::size_t s = 0; s < k; ++s) {
        const double sb = std::sqrt(cov(static_cast<Eigen::Index>(2 * s + 1), static_cast<Eigen::Index>(2 * s + 1)));
        const double sa = std::sqrt(cov(static_cast<Eigen::Index>(2 * s), static_cast<Eigen::Index>(2 * s)));
        // Speed is 1/b, so its error is sigma_b / b^2 to first order: b = 0.002 with error 0.0001
        // gives 500 with error 25.
        fit.speeds.push_back({1.0 / b[s], sb / (b[s] * b[s])});
        fit.intercepts.push_back({a[s], sa});
    }

    // The thicknesses' errors: their derivatives by central differences,
    // then J cov J^T.
    const std::vector<double> h = thicknesses_of(a, b);
    const Eigen::Index nh = static_cast<Eigen::Index>(h.size());
    Eigen::MatrixXd jac(nh, np);
    for (Eigen::Index q = 0; q < np; ++q) {
        std::vector<double> ap = a, am = a, bp = b, bm = b;
        const std::size_t s = static_cast<std::size_t>(q / 2);
        const bool slope = q % 2 == 1;
        const double base = slope ? b[s] : a[s];
        // Steps are a millionth of the parameter; an intercept's step is at least 1e-9, so an
        // intercept of 0 still gets one. The first intercept's column comes out 0, since
        // thicknesses_of does not read it.
        const double step = 1e-6 * std::max(std::abs(base), slope ? std::abs(b[s]) : 1e-3 + std::abs(a[s]));
        (slope ? bp : ap)[s] = base + step;
        (slope ? bm : am)[s] = base - step;
        const std::vector<double> hp = thicknesses_of(ap, bp), hm = thicknesses_of(am, bm);
        for (Eigen::Index r = 0; r < nh; ++r)
            jac(r, q) = (hp[static_cast<std::size_t>(r)] - hm[static_cast<std::size_t>(r)]) / (2 * step);
    }
    // J cov J^T carries the parameter covariance to the thicknesses to first order; its diagonal
    // holds their variances.
    const Eigen::MatrixXd hcov = jac * cov * jac.transpose();
    for (Eigen::Index r = 0; r < nh; ++r) {
        const double value = h[static_cast<std::size_t>(r)];
        // A NaN thickness gets a NaN error; for finite ones a variance rounded below 0 is clamped.
        fit.thicknesses.push_back({value, std::isfinite(value) ? std::sqrt(std::max(0.0, hcov(r, r))) : kNaN});
    }
    return fit;
}

double gradient_time(double v0, double k, double x, double source_x, double source_depth)
{
    const double dx = x - source_x;
    const double r = std::sqrt(dx * dx + source_depth * source_depth);
    // root is sqrt(v_s v0) with v_s = v0 + k depth; r/root times asinh(y)/y with y = k r / (2
    // root) equals (2/k) asinh(y) but stays finite at k = 0, where it is r / v0: v0 = 1000, a
    // surface source and x - source_x = 100 give 0.1.
    const double root = std::sqrt((v0 + k * source_depth) * v0);
    return r / root * asinh_ratio(k * r / (2 * root));
}

GradientFit fit_gradient(const std::vector<Pick>& picks, double source_x, double source_depth)
{
    GradientFit fit;
    const Eigen::Index n = static_cast<Eigen::Index>(picks.size());
    if (n < 3) {
        fit.error = "a gradient needs at least 3 picks; there are " + std::to_string(n);
        return fit;
    }
    if (!std::isfinite(source_x) || !std::isfinite(source_depth) || source_depth < 0) {
        fit.error = "the source must lie at or below the surface";
        return fit;
    }
    // A start from one speed throughout: t = R / v, fitted through the origin.
    double rt = 0, tt = 0;
    // The start is the least-squares v in r = v t through the origin, sum r t / sum t^2: picks at
    // r = 100, 200 with t = 0.1, 0.2 give 50 / 0.05 = 1000.
    for (const Pick& p : picks) {
        const double dx = p.x - source_x;
        const double r = std::sqrt(dx * dx + source_depth * source_depth);
        rt += r * p.t;
        tt += p.t * p.t;
    }
    if (!(rt > 0) || !(tt > 0)) {
        fit.error = "the picks' times must be after the shot and away from the source";
        return fit;
    }
    Eigen::Vector2d theta(rt / tt, 0.0);
    // Steps are tried only where the speeds at the surface and at the source are positive and both
    // parameters finite, so the square root in gradient_time stays real and positive.
    const auto allowed = [&](const Eigen::Vector2d& q) {
        return q(0) > 0 && q(0) + q(1) * source_depth > 0 && std::isfinite(q(0)) && std::isfinite(q(1));
    };
    const auto residuals = [&](const Eigen::Vector2d& q) {
        Eigen::VectorXd r(n);
        for (Eigen::Index i = 0; i < n; ++i) {
            const Pick& p = picks[static_cast<std::size_t>(i)];
            r(i) = p.t - gradient_time(q(0), q(1), p.x, source_x, source_depth);
        }
        return r;
    };
    // The time's derivatives by central differences, steps scaled to the
    // parameters' sizes (k by the size it takes across the ground's depth).
    const auto jacobian = [&](const Eigen::Vector2d& q) {
        Eigen::MatrixXd j(n, 2);
        const double reach = std::max(1.0, source_depth);
        // k's step uses at least v0 / depth (depth floored at 1), so even at k = 0 it changes the
        // speed across the source depth by about a millionth of v0: v0 = 1000 and depth 50 give
        // 2e-5.
        const double steps[2] = {1e-6 * q(0), 1e-6 * std::max(std::abs(q(1)), q(0) / reach)};
        for (int c = 0; c < 2; ++c) {
            Eigen::Vector2d up = q, down = q;
            up(c) += steps[c];
            down(c) -= steps[c];
            for (Eigen::Index i = 0; i < n; ++i) {
                const Pick& p = picks[static_cast<std::size_t>(i)];
                j(i, c) = (gradient_time(up(0), up(1), p.x, source_x, source_depth) -
                           gradient_time(down(0), down(1), p.x, source_x, source_depth)) /
                          (2 * steps[c]);
            }
        }
        return j;
    };

    Eigen::VectorXd r = residuals(theta);
    double cost = r.squaredNorm();
    double lambda = 1e-3;
    int iteration = 0;
    // Each step solves (J^T J + lambda diag(J^T J)) step = J^T r; since r is picks minus model,
    // adding a short enough step lowers the cost.
    for (; iteration < 200; ++iteration) {
        const Eigen::MatrixXd j = jacobian(theta);
        const Eigen::Matrix2d jtj = j.transpose() * j;
        const Eigen::Vector2d jtr = j.transpose() * r;
        bool moved = false;
        // A rejected or forbidden step raises lambda tenfold, shortening the step towards steepest
        // descent; once lambda reaches 1e12 the search ends where it stands.
        while (lambda < 1e12) {
            Eigen::Matrix2d damped = jtj;
            damped.diagonal() += lambda * jtj.diagonal();
            const Eigen::Vector2d step = damped.ldlt().solve(jtr);
            const Eigen::Vector2d next = theta + step;
            if (allowed(next)) {
                const Eigen::VectorXd rn = residuals(next);
                const double c = rn.squaredNorm();
                // An equal cost is accepted, but moved stays false unless the step is not
                // negligible and the cost fell by more than 1e-15 of itself, so a stalled search
                // stops early.
                if (c <= cost) {
                    const bool small = std::abs(step(0)) <= 1e-12 * std::abs(theta(0)) &&
                                       std::abs(step(1)) <= 1e-12 * std::max(std::abs(theta(1)), 1e-9);
                    theta = next;
                    r = rn;
                    const double before = cost;
                    cost = c;
                    // Success lowers lambda tenfold, towards Gauss-Newton, but not below 1e-12.
                    lambda = std::max(lambda / 10, 1e-12);
                    moved = !small && before - c > 1e-15 * before;
                    break;
                }
            }
            lambda *= 10;
        }
        if (!moved)
            break;
    }
    fit.iterations = iteration + 1;
    if (n <= 2) {
        fit.error = "a gradient needs at least 3 picks";
        return fit;
    }
    const Eigen::MatrixXd j = jacobian(theta);
    const Eigen::Matrix2d jtj = j.transpose() * j;
    Eigen::Matrix2d inverse;
    bool invertible = false;
    // J^T J's inverse at the solution, scaled by the residual variance over n - 2, is the
    // covariance; when it is singular to within 1e-300 the two columns cannot be told apart and no
    // errors are given.
    jtj.computeInverseWithCheck(inverse, invertible, 1e-300);
    if (!invertible) {
        fit.error = "the picks do not tell the speed from the gradient: spread the receivers further";
        return fit;
    }
    const double variance = cost / static_cast<double>(n - 2);
    const Eigen::Matrix2d cov = variance * inverse;
    fit.speed = {theta(0), std::sqrt(std::max(0.0, cov(0, 0)))};
    fit.gradient = {theta(1), std::sqrt(std::max(0.0, cov(1, 1)))};
    fit.rms = std::sqrt(cost / static_cast<double>(n));
    return fit;
}

std::vector<double> smoothed_times(const std::vector<Pick>& sorted, double smooth)
{
    const Eigen::Index n = static_cast<Eigen::Index>(sorted.size());
    std::vector<double> out(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        out[i] = sorted[i].t;
    // Fewer than 3 picks have no second difference, and a smooth of 0, below 0 or NaN leaves the
    // times as they are.
    if (!(smooth > 0) || n < 3)
        return out;
    // (I + smooth D^T D) f = t, D the second differences: banded, symmetric,
    // positive definite.
    std::vector<Eigen::Triplet<double>> entries;
    for (Eigen::Index i = 0; i < n; ++i)
        entries.emplace_back(i, i, 1.0);
    // Each row of D, (1, -2, 1) over picks r to r+2, adds to nine entries, and setFromTriplets
    // sums the repeats, giving I + smooth D^T D; for n = 3 the middle diagonal is 1 + 4 smooth.
    // Differences go by index, not distance, so uneven spacing is not weighed.
    for (Eigen::Index r = 0; r + 2 < n; ++r) {
        const Eigen::Index c[3] = {r, r + 1, r + 2};
        const double w[3] = {1, -2, 1};
        for (int u = 0; u < 3; ++u)
            for (int v = 0; v < 3; ++v)
                entries.emplace_back(c[u], c[v], smooth * w[u] * w[v]);
    }
    Eigen::SparseMatrix<double> system(n, n);
    system.setFromTriplets(entries.begin(), entries.end());
    // The system is symmetric positive definite, so a sparse LDL^T factorisation solves it.
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(system);
    const Eigen::VectorXd f = solver.solve(Eigen::Map<const Eigen::VectorXd>(out.data(), n));
    for (Eigen::Index i = 0; i < n; ++i)
        out[static_cast<std::size_t>(i)] = f(i);
    return out;
}

Inversion invert_herglotz_wiechert(const std::vector<Pick>& picks, double smooth, double source_x)
{
    Inversion inv;
    // Written as !(smooth >= 0) so that NaN fails too.
    if (!(smooth >= 0) || !std::isfinite(smooth)) {
        inv.error = "the smoothing must be 0 or more";
        return inv;
    }
    const Offsets o = by_distance(picks, source_x);
    // The picks become (distance, time) pairs; the origin added below is smoothed along with them.
    std::vector<Pick> sorted;
    // The shot itself: at the source the time is 0.
    if (o.d.empty() || o.d.front() > 0)
        sorted.push_back({0, 0});
    for (std::size_t i = 0; i < o.d.size(); ++i)
        sorted.push_back({o.d[i], o.t[i]});
    const std::vector<double> t = smoothed_times(sorted, smooth);

    // Slopes between neighbouring picks, at the middle of each gap.
    std::vector<double> mid, slope;
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        const double w = sorted[i + 1].x - sorted[i].x;
        // Picks at one distance, such as two at 5 on either side of the shot, give no slope and
        // are passed over.
        if (w > 0) {
            mid.push_back(0.5 * (sorted[i].x + sorted[i + 1].x));
            slope.push_back((t[i + 1] - t[i]) / w);
        }
    }
    if (slope.size() < 2) {
        inv.error = "the inversion needs picks at two or more distances from the shot";
        return inv;
    }
    // Slope k's depth integrates acosh(slope/p) up to mid[k], where that slope is placed, and the
    // last piece ends at u = 1, where acosh is 0. For k = 0 only mid[0] acosh(1) = 0 remains, so
    // the first point lies at depth 0 with speed 1 / slope[0].
    for (std::size_t k = 0; k < slope.size(); ++k) {
        const double p = slope[k];
        if (!(p > 0))
            continue; // a time that falls with distance has no ray
        // From the shot to the first middle the slope is taken as constant;
        // between middles it varies linearly, and the integral of acosh over
        // each piece is exact.
        double z = mid[0] * acosh_or_zero(slope[0] / p);
        for (std::size_t i = 0; i < k; ++i) {
            const double w = mid[i + 1] - mid[i];
            const double ua = slope[i] / p, ub = slope[i + 1] / p;
            // With u linear from ua to ub over width w, the integral is w (F(ub) - F(ua)) / (ub -
            // ua), F being acosh_integral; when the ends agree to about 1e-9 that quotient loses
            // its digits, and acosh at the middle is used instead.
            if (std::abs(ub - ua) <= 1e-9 * std::max(ua, ub))
                z += w * acosh_or_zero(0.5 * (ua + ub));
            else
                z += w * (acosh_integral(ub) - acosh_integral(ua)) / (ub - ua);
        }
        // Dividing by pi completes z(p); the speed at that depth is 1 / p.
        inv.points.push_back({z / kPi, 1.0 / p});
    }
    if (inv.points.empty())
        inv.error = "no slope of the picks is positive: the times must grow with distance";
    return inv;
}

} // namespace record
