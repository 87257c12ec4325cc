/*
 * Validates, stores and queries a ground of horizontal layers, and reads and writes its text form.
 * `set` runs `check` before it touches anything, so a refused list leaves the previous layers in
 * place. When the list is accepted, `set` derives `tops_`, the depth of each layer's top, from the
 * thicknesses. `layer_at`, `speed_in`, `base` and `fastest_above` all read `tops_`. `parse_ground`
 * builds its layers piece by piece and hands them to `set`, and `format_ground` writes the same
 * syntax back.
 */
#include "ground/Ground.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ground {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// With no precision given, `std::to_chars` writes the shortest text that reads back to the same
// double, and 64 characters hold any such form.
std::string shortest(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

} // namespace

std::string describe(const Refusal& r)
{
    const std::string which = "layer " + std::to_string(r.layer);
    switch (r.problem) {
    case Problem::None:
        return {};
    case Problem::NoLayers:
        return "a ground needs at least one layer";
    case Problem::TooManyLayers:
        return "a ground has at most " + std::to_string(kMaxLayers) + " layers";
    case Problem::NotFinite:
        return which + ": every number must be finite";
    case Problem::Thickness:
        return which + ": the thickness must be above 0";
    case Problem::SpeedAtTop:
        return which + ": the speed at its top must be above 0";
    case Problem::SpeedAtBase:
        return which + ": the speed at its base must be above 0";
    case Problem::SourceDepth:
        return "the source must be at or below the surface";
    case Problem::SpeedAtSource:
        return "the speed at the source must be above 0";
    case Problem::Syntax:
        return "cannot read the layer \"" + r.text + "\": write SPEED[,GRADIENT][:THICKNESS] joined by /";
    }
    return {};
}

// Thickness is infinite because this single layer is the half-space.
Ground::Ground() { set({{kInfinity, 14.5, 0.25}}); }

Refusal Ground::check(const std::vector<Layer>& layers, int limit)
{
    if (layers.empty())
        return {Problem::NoLayers, 0, {}};
    // The cast keeps the comparison signed, so a limit of 0 or below refuses every list.
    if (static_cast<long long>(layers.size()) > limit)
        return {Problem::TooManyLayers, 0, {}};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& l = layers[i];
        const int n = static_cast<int>(i) + 1;
        const bool last = i + 1 == layers.size();
        // The last layer's thickness is never checked because `set` replaces it with infinity.
        if (!std::isfinite(l.speed) || !std::isfinite(l.gradient) || (!last && !std::isfinite(l.thickness)))
            return {Problem::NotFinite, n, {}};
        if (!last && !(l.thickness > 0))
            return {Problem::Thickness, n, {}};
        if (!(l.speed > 0))
            return {Problem::SpeedAtTop, n, {}};
        // The half-space has no base, so only the other layers are checked here. For example,
        // speed 4, gradient -0.5 and thickness 10 give -1 at the base, which is refused.
        if (!last && !(l.speed + l.gradient * l.thickness > 0))
            return {Problem::SpeedAtBase, n, {}};
    }
    return {};
}

Refusal Ground::set(std::vector<Layer> layers, int limit)
{
    if (Refusal r = check(layers, limit))
        return r;
    // This runs after `check` passes, so any thickness given for the last layer is discarded.
    layers.back().thickness = kInfinity;
    layers_ = std::move(layers);
    tops_.assign(layers_.size(), 0.0);
    // Tops are running sums of thicknesses: `5:30/8` gives tops {0, 30}.
    for (std::size_t i = 1; i < layers_.size(); ++i)
        tops_[i] = tops_[i - 1] + layers_[i - 1].thickness;
    return {};
}

Refusal Ground::check(const Source& s) const
{
    if (!std::isfinite(s.x) || !std::isfinite(s.depth) || s.depth < 0)
        return {Problem::SourceDepth, 0, {}};
    const int i = layer_at(s.depth);
    // A source exactly on an interface belongs to the layer below it. Rays leaving it upwards
    // start at the base of the layer above, so that speed must be above 0 too.
    if (!(speed_in(i, s.depth) > 0) || (i > 0 && s.depth == top(i) && !(speed_base(i - 1) > 0)))
        return {Problem::SpeedAtSource, i + 1, {}};
    return {};
}

double Ground::base(int i) const { return i + 1 < layer_count() ? tops_[static_cast<std::size_t>(i) + 1] : kInfinity; }

double Ground::speed_base(int i) const
{
    const Layer& l = layer(i);
    if (i + 1 == layer_count())
        return l.gradient > 0 ? kInfinity : (l.gradient < 0 ? -kInfinity : l.speed);
    return l.speed + l.gradient * l.thickness;
}

int Ground::layer_at(double depth) const
{
    int lo = 0, hi = layer_count() - 1;
    while (lo < hi) { // the last layer whose top is at or above depth
        // Rounding `mid` up lets `lo = mid` always make progress. With tops {0, 30} and depth 30
        // the search ends at 1, the layer below the interface. A negative depth ends at 0.
        const int mid = (lo + hi + 1) / 2;
        if (tops_[static_cast<std::size_t>(mid)] <= depth)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

double Ground::speed_in(int i, double depth) const
{
    const Layer& l = layer(i);
    // The gradient-0 branch keeps `speed_in(i, base(i))` finite for a uniform half-space, where
    // the infinite depth times 0 would give NaN.
    return l.gradient == 0 ? l.speed : l.speed + l.gradient * (depth - top(i));
}

double Ground::fastest_above(double depth) const
{
    double fastest = 0;
    // Speed is linear within a layer, so its extremes lie at the layer's top and at the cut-off
    // depth. With `5:30/8` and depth 40 the result is 8. At depth 0 no layer qualifies and the
    // result is 0.
    for (int i = 0; i < layer_count() && top(i) < depth; ++i) {
        fastest = std::max(fastest, speed_top(i));
        fastest = std::max(fastest, speed_in(i, std::min(depth, base(i))));
    }
    return fastest;
}

std::string Ground::spec() const { return format_ground(*this); }

std::optional<double> read_plain_number(std::string_view text)
{
    if (text.empty() || text.front() == '+' || text.back() == ' ')
        return std::nullopt;
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be used up entirely, so "5x" is refused. "inf" and "nan" parse but are refused
    // as not finite.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Parsed parse_ground(std::string_view text, const NumberReader& read)
{
    Parsed out;
    std::vector<Layer> layers;
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = text.find('/', from);
        const std::string_view piece =
            text.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
        const bool last = slash == std::string_view::npos;
        const auto syntax = [&] {
            out.refusal = {Problem::Syntax, static_cast<int>(layers.size()) + 1, std::string(piece)};
            return out;
        };
        // The count is checked before the piece is read, so the 51st piece is refused as too many
        // layers whatever it holds.
        if (layers.size() >= static_cast<std::size_t>(kMaxLayers)) {
            out.refusal = {Problem::TooManyLayers, 0, {}};
            return out;
        }
        Layer layer;
        std::string_view speeds = piece;
        const std::size_t colon = piece.find(':');
        if (colon != std::string_view::npos) {
            if (last)
                return syntax(); // the half-space has no thickness
            const auto h = read(piece.substr(colon + 1));
            if (!h)
                return syntax();
            layer.thickness = *h;
            speeds = piece.substr(0, colon);
        } else if (!last) {
            return syntax();
        } else {
            layer.thickness = kInfinity;
        }
        const std::size_t comma = speeds.find(',');
        // When there is no comma, `substr(0, npos)` takes the whole piece and the gradient stays
        // 0. Empty text fails here as a Syntax refusal for layer 1.
        const auto v = read(speeds.substr(0, comma));
        if (!v)
            return syntax();
        layer.speed = *v;
        if (comma != std::string_view::npos) {
            const auto g = read(speeds.substr(comma + 1));
            if (!g)
                return syntax();
            layer.gradient = *g;
        }
        layers.push_back(layer);
        if (last)
            break;
        from = slash + 1;
    }
    Ground g;
    // Only the parsed layers are checked here, not the source. `g` is replaced only when they
    // pass.
    if (Refusal r = g.set(std::move(layers))) {
        out.refusal = r;
        return out;
    }
    out.ground = std::move(g);
    return out;
}

std::string format_ground(const Ground& ground)
{
    std::string out;
    for (int i = 0; i < ground.layer_count(); ++i) {
        const Layer& l = ground.layer(i);
        if (i > 0)
            out += '/';
        out += shortest(l.speed);
        // This is the inverse of `parse_ground`: a zero gradient and the half-space's thickness
        // are omitted. Layers {30, 5, 0} and {inf, 8, 0} give "5:30/8".
        if (l.gradient != 0)
            out += ',' + shortest(l.gradient);
        if (i + 1 < ground.layer_count())
            out += ':' + shortest(l.thickness);
    }
    return out;
}

Ground lesson_ground(double gradient)
{
    Ground g;
    g.set({{kInfinity, 14.5, gradient}});
    return g;
}

Source lesson_source() { return {-50, 250.5 / 5}; }

} // namespace ground
