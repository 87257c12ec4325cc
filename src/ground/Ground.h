// A ground of horizontal layers: the speed against depth that every wave of
// the ground lab is traced through. Depth is measured downwards from the
// surface (depth 0); x runs along the surface.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ground {

// A layer: its thickness (the last layer is a half-space, of infinite
// thickness), the speed at its top and how fast the speed changes with depth
// (0 for a layer of one speed; negative where the speed falls with depth).
struct Layer {
    double thickness = 0;
    double speed = 0;
    double gradient = 0;
    bool operator==(const Layer&) const = default;
};

inline constexpr int kMaxLayers = 50;

// Why a ground or a source is refused. `layer` counts from 1 at the top
// (0 when the problem is not one layer's); `depth` is where it happens.
enum class Problem {
    None,
    NoLayers,
    TooManyLayers, // more than kMaxLayers
    NotFinite,     // a thickness, speed or gradient is not a finite number
    Thickness,     // a thickness at or below 0 (the half-space has none)
    SpeedAtTop,    // at or below 0 at a layer's top
    SpeedAtBase,   // at or below 0 at a layer's base (not the half-space)
    SourceDepth,   // the source above the surface or not finite
    SpeedAtSource, // at or below 0 where the source is
    Syntax,        // the text of a ground cannot be read
};
struct Refusal {
    Problem problem = Problem::None;
    int layer = 0;
    std::string text; // the offending piece of text, for Syntax
    explicit operator bool() const { return problem != Problem::None; }
};
// One English line saying what is wrong; the windows translate `Problem`
// themselves.
std::string describe(const Refusal& refusal);

// Where the waves start: x along the surface, depth >= 0 (0: a shot at the
// surface).
struct Source {
    double x = 0;
    double depth = 0;
};

class Ground {
public:
    // The lesson's medium (14.5 at the surface, gradient 0.25) until set.
    Ground();

    // Checks the layers first: a refused ground leaves this one unchanged.
    // `limit` lifts the cap of kMaxLayers for grounds made by the program
    // itself (the refracted layers use thousands).
    static Refusal check(const std::vector<Layer>& layers, int limit = kMaxLayers);
    Refusal set(std::vector<Layer> layers, int limit = kMaxLayers);
    // A source refused: above the surface, not finite, or where the speed is
    // at or below 0.
    Refusal check(const Source& source) const;

    int layer_count() const { return static_cast<int>(layers_.size()); }
    const std::vector<Layer>& layers() const { return layers_; }
    const Layer& layer(int i) const { return layers_[static_cast<std::size_t>(i)]; }
    // Interfaces are numbered 1 (the shallowest) to layer_count() - 1;
    // interface n lies between layers n - 1 and n (0-based).
    int interface_count() const { return layer_count() - 1; }
    double interface_depth(int n) const { return tops_[static_cast<std::size_t>(n)]; }
    double top(int i) const { return tops_[static_cast<std::size_t>(i)]; }
    double base(int i) const; // infinite for the half-space
    // The speed at a layer's top and just above its base.
    double speed_top(int i) const { return layer(i).speed; }
    double speed_base(int i) const;
    // The layer holding a depth; at an interface, the layer below it.
    int layer_at(double depth) const;
    double speed_at(double depth) const { return speed_in(layer_at(depth), depth); }
    double speed_in(int i, double depth) const;
    // The fastest speed anywhere from the surface down to depth (the layer
    // below an interface at exactly that depth not included).
    double fastest_above(double depth) const;

    // Layers spoken as "5 for 30, then 8" and written as the command line's
    // SPEED[,GRADIENT][:THICKNESS]/... text.
    std::string spec() const;

    bool operator==(const Ground& other) const { return layers_ == other.layers_; }

private:
    std::vector<Layer> layers_;
    std::vector<double> tops_;
};

// Reads a number by the program's one rule for numbers (the command line
// passes its own reader, so that a ground reads its numbers as every other
// option does).
using NumberReader = std::function<std::optional<double>(std::string_view)>;
// A plain reader for tests and tools: the decimal forms std::from_chars
// takes, finite, the whole text and nothing else.
std::optional<double> read_plain_number(std::string_view text);

// `SPEED[,GRADIENT][:THICKNESS]` joined by `/`, from the top, the last
// without a thickness: `5:30/8`, `14.5,0.25`, `4:10/6,0.02:20/8`. The layers
// are checked as by Ground::check.
struct Parsed {
    std::optional<Ground> ground;
    Refusal refusal;
};
Parsed parse_ground(std::string_view text, const NumberReader& read = read_plain_number);
// The same text back, numbers in their shortest round-trip form.
std::string format_ground(const Ground& ground);

// The lesson's medium: one half-space, 14.5 at the surface, speed growing by
// `gradient` per unit of depth; its source is at x -50, depth 50.1.
Ground lesson_ground(double gradient);
Source lesson_source();

} // namespace ground
