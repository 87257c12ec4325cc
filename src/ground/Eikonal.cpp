#include "ground/Eikonal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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
    const int columns = g.columns, rows = g.rows;
    const std::size_t n = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    const std::ptrdiff_t row = columns;
    g.t.assign(n, kInf);
    double* const times = g.t.data();
    // The speed depends on depth alone: one slowness a row.
    std::vector<double> row_slowness(static_cast<std::size_t>(rows), 0);
    for (int j = 0; j < rows; ++j) {
        const double v = ground.speed_at(j * step);
        row_slowness[static_cast<std::size_t>(j)] = v > 0 ? 1 / v : 0; // 0: never reached
    }
    std::vector<State> states(n, State::Far);
    State* const state = states.data();
    const auto index = [row](int i, int j) { return static_cast<std::size_t>(j * row + i); };

    // Near the source the grid cannot follow the front's curvature: the
    // nodes around it take the straight ray's time, with the slowness along
    // it averaged by Simpson's rule.
    const double sx = (source.x - x_lo) / step, sz = source.depth / step;
    constexpr int kNear = 3;
    for (int j = std::max(0, static_cast<int>(std::floor(sz)) - kNear);
         j <= std::min(rows - 1, static_cast<int>(std::ceil(sz)) + kNear); ++j)
        for (int i = std::max(0, static_cast<int>(std::floor(sx)) - kNear);
             i <= std::min(columns - 1, static_cast<int>(std::ceil(sx)) + kNear); ++i) {
            const double x = x_lo + i * step, z = j * step;
            const double d = std::hypot(x - source.x, z - source.depth);
            const double v0 = ground.speed_at(source.depth), v1 = ground.speed_at(0.5 * (z + source.depth)),
                         v2 = ground.speed_at(z);
            if (!(v0 > 0 && v1 > 0 && v2 > 0) || row_slowness[static_cast<std::size_t>(j)] == 0)
                continue;
            times[index(i, j)] = d * (1 / v0 + 4 / v1 + 1 / v2) / 6;
            state[index(i, j)] = State::Known;
        }

    // The time at (i, j) from its known neighbours: second order along an
    // axis where two known nodes lie in a row on the upwind side.
    const auto solve = [&](int i, int j, std::size_t k) {
        const double s = row_slowness[static_cast<std::size_t>(j)];
        double a = 0, b = 0, c = -s * s;
        // Along one axis: `at` is the node's place on it, `count` the
        // nodes on it, `stride` the distance to the next one in memory.
        const auto axis = [&](int at, int count, std::ptrdiff_t stride) {
            double best1 = kInf, best2 = kInf;
            bool second = false;
            for (const int sign : {-1, 1}) {
                const int at1 = at + sign;
                if (at1 < 0 || at1 >= count)
                    continue;
                const std::size_t k1 = k + static_cast<std::size_t>(sign * stride);
                if (state[k1] != State::Known)
                    continue;
                const double t1 = times[k1];
                if (t1 >= best1)
                    continue;
                best1 = t1;
                second = false;
                const int at2 = at + 2 * sign;
                const std::size_t k2 = k + static_cast<std::size_t>(2 * sign * stride);
                if (at2 >= 0 && at2 < count && state[k2] == State::Known && times[k2] <= t1) {
                    best2 = times[k2];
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
        axis(i, columns, 1);
        axis(j, rows, row);
        const double disc = b * b - 4 * a * c;
        if (a == 0)
            return kInf;
        if (disc >= 0)
            return (-b + std::sqrt(disc)) / (2 * a);
        // The two axes disagree too much: the better one-sided update.
        double best = kInf;
        for (const auto& [di, dj] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int i1 = i + di, j1 = j + dj;
            if (i1 >= 0 && j1 >= 0 && i1 < columns && j1 < rows && state[index(i1, j1)] == State::Known)
                best = std::min(best, times[index(i1, j1)] + s * step);
        }
        return best;
    };

    // The nodes on trial, least time first (of equal times the lower
    // index), each once: a better time moves its node up in place, so the
    // heap holds the narrow band and no outdated entries.
    struct Entry {
        double t;
        std::size_t k;
        bool operator<(const Entry& o) const { return t < o.t || (t == o.t && k < o.k); }
    };
    std::vector<Entry> heap;
    std::vector<std::uint32_t> place(n, 0); // a trial node's place in the heap
    const auto put = [&](std::size_t at, const Entry& e) {
        heap[at] = e;
        place[e.k] = static_cast<std::uint32_t>(at);
    };
    const auto rise = [&](std::size_t at, const Entry e) {
        while (at > 0) {
            const std::size_t up = (at - 1) / 2;
            if (!(e < heap[up]))
                break;
            put(at, heap[up]);
            at = up;
        }
        put(at, e);
    };
    const auto consider = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= columns || j >= rows)
            return;
        const std::size_t k = index(i, j);
        if (state[k] == State::Known || row_slowness[static_cast<std::size_t>(j)] == 0)
            return;
        const double t = solve(i, j, k);
        if (t < times[k]) {
            times[k] = t;
            if (state[k] == State::Trial) {
                rise(place[k], Entry{t, k});
            } else {
                state[k] = State::Trial;
                heap.push_back(Entry{t, k});
                rise(heap.size() - 1, Entry{t, k});
            }
        }
    };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            if (state[index(i, j)] == State::Known) {
                consider(i - 1, j);
                consider(i + 1, j);
                consider(i, j - 1);
                consider(i, j + 1);
            }
    while (!heap.empty()) {
        const std::size_t k = heap.front().k;
        const Entry last = heap.back();
        heap.pop_back();
        if (!heap.empty()) {
            // The last entry sinks from the top to its place.
            std::size_t at = 0;
            for (;;) {
                std::size_t child = 2 * at + 1;
                if (child >= heap.size())
                    break;
                if (child + 1 < heap.size() && heap[child + 1] < heap[child])
                    ++child;
                if (!(heap[child] < last))
                    break;
                put(at, heap[child]);
                at = child;
            }
            put(at, last);
        }
        state[k] = State::Known;
        const int i = static_cast<int>(k % static_cast<std::size_t>(columns));
        const int j = static_cast<int>(k / static_cast<std::size_t>(columns));
        consider(i - 1, j);
        consider(i + 1, j);
        consider(i, j - 1);
        consider(i, j + 1);
    }
    return g;
}

} // namespace ground
