#include "ground/Eikonal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>

namespace ground {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

enum class State : std::uint8_t { Far, Trial, Known };

} // namespace

double TimeGrid::surface_time(double x) const
{
    if (columns == 0)
        return kInf;
    const double u = (x - x0) / step;
    const int i = std::clamp(static_cast<int>(std::floor(u)), 0, std::max(0, columns - 2));
    if (columns == 1)
        return at(0, 0);
    const double f = std::clamp(u - i, 0.0, 1.0);
    return at(i, 0) * (1 - f) + at(i + 1, 0) * f;
}

TimeGrid first_arrival_times(const Ground& ground, const Source& source, double x_lo, double x_hi, double max_depth,
                             double step)
{
    TimeGrid g;
    g.x0 = x_lo;
    g.step = step;
    g.columns = static_cast<int>(std::floor((x_hi - x_lo) / step + 1e-9)) + 1;
    g.rows = static_cast<int>(std::floor(max_depth / step + 1e-9)) + 1;
    const std::size_t n = static_cast<std::size_t>(g.columns) * static_cast<std::size_t>(g.rows);
    g.t.assign(n, kInf);
    std::vector<double> slowness(n, 0);
    std::vector<State> state(n, State::Far);
    const auto index = [&](int i, int j) {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(g.columns) + static_cast<std::size_t>(i);
    };
    for (int j = 0; j < g.rows; ++j) {
        const double v = ground.speed_at(j * step);
        for (int i = 0; i < g.columns; ++i)
            slowness[index(i, j)] = v > 0 ? 1 / v : 0; // 0: never reached
    }

    using Entry = std::pair<double, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;

    // Near the source the grid cannot follow the front's curvature: the
    // nodes around it take the straight ray's time, with the slowness along
    // it averaged by Simpson's rule.
    const double sx = (source.x - x_lo) / step, sz = source.depth / step;
    constexpr int kNear = 3;
    for (int j = std::max(0, static_cast<int>(std::floor(sz)) - kNear);
         j <= std::min(g.rows - 1, static_cast<int>(std::ceil(sz)) + kNear); ++j)
        for (int i = std::max(0, static_cast<int>(std::floor(sx)) - kNear);
             i <= std::min(g.columns - 1, static_cast<int>(std::ceil(sx)) + kNear); ++i) {
            const double x = x_lo + i * step, z = j * step;
            const double d = std::hypot(x - source.x, z - source.depth);
            const double v0 = ground.speed_at(source.depth), v1 = ground.speed_at(0.5 * (z + source.depth)),
                         v2 = ground.speed_at(z);
            if (!(v0 > 0 && v1 > 0 && v2 > 0) || slowness[index(i, j)] == 0)
                continue;
            g.t[index(i, j)] = d * (1 / v0 + 4 / v1 + 1 / v2) / 6;
            state[index(i, j)] = State::Known;
        }

    // The time at (i, j) from its known neighbours: second order along an
    // axis where two known nodes lie in a row on the upwind side.
    const auto solve = [&](int i, int j) {
        const double s = slowness[index(i, j)];
        double a = 0, b = 0, c = -s * s;
        const auto axis = [&](int di, int dj) {
            double best1 = kInf, best2 = kInf;
            bool second = false;
            for (const int sign : {-1, 1}) {
                const int i1 = i + sign * di, j1 = j + sign * dj;
                if (i1 < 0 || j1 < 0 || i1 >= g.columns || j1 >= g.rows || state[index(i1, j1)] != State::Known)
                    continue;
                const double t1 = g.t[index(i1, j1)];
                if (t1 >= best1)
                    continue;
                best1 = t1;
                second = false;
                const int i2 = i + 2 * sign * di, j2 = j + 2 * sign * dj;
                if (i2 >= 0 && j2 >= 0 && i2 < g.columns && j2 < g.rows && state[index(i2, j2)] == State::Known &&
                    g.t[index(i2, j2)] <= t1) {
                    best2 = g.t[index(i2, j2)];
                    second = true;
                }
            }
            if (best1 == kInf)
                return;
            double alpha, beta;
            if (second) {
                alpha = 1.5 / step;
                beta = (4 * best1 - best2) / (2 * step);
            } else {
                alpha = 1 / step;
                beta = best1 / step;
            }
            a += alpha * alpha;
            b -= 2 * alpha * beta;
            c += beta * beta;
        };
        axis(1, 0);
        axis(0, 1);
        const double disc = b * b - 4 * a * c;
        if (a == 0)
            return kInf;
        if (disc >= 0)
            return (-b + std::sqrt(disc)) / (2 * a);
        // The two axes disagree too much: the better one-sided update.
        double best = kInf;
        for (const auto& [di, dj] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int i1 = i + di, j1 = j + dj;
            if (i1 >= 0 && j1 >= 0 && i1 < g.columns && j1 < g.rows && state[index(i1, j1)] == State::Known)
                best = std::min(best, g.t[index(i1, j1)] + s * step);
        }
        return best;
    };
    const auto consider = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= g.columns || j >= g.rows)
            return;
        const std::size_t k = index(i, j);
        if (state[k] == State::Known || slowness[k] == 0)
            return;
        const double t = solve(i, j);
        if (t < g.t[k]) {
            g.t[k] = t;
            state[k] = State::Trial;
            heap.push({t, k});
        }
    };
    for (int j = 0; j < g.rows; ++j)
        for (int i = 0; i < g.columns; ++i)
            if (state[index(i, j)] == State::Known) {
                consider(i - 1, j);
                consider(i + 1, j);
                consider(i, j - 1);
                consider(i, j + 1);
            }
    while (!heap.empty()) {
        const auto [t, k] = heap.top();
        heap.pop();
        if (state[k] == State::Known || t > g.t[k])
            continue;
        state[k] = State::Known;
        const int i = static_cast<int>(k % static_cast<std::size_t>(g.columns));
        const int j = static_cast<int>(k / static_cast<std::size_t>(g.columns));
        consider(i - 1, j);
        consider(i + 1, j);
        consider(i, j - 1);
        consider(i, j + 1);
    }
    return g;
}

} // namespace ground
