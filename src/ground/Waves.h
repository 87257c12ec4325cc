// The waves of a layered ground from one source: the direct wave, the
// reflection from each interface below the source and the head wave along
// each interface faster than everything above it. Every ray is traced by
// Snell's law, p = sin(angle to the vertical) / speed staying fixed: arcs of
// circles in closed form in a layer whose speed changes with depth, straight
// segments in a layer of one speed.
//
// An interface above a buried source sends nothing more to the surface: it
// turns up-going rays back down, which come up again only after a second
// bounce (a multiple, left out); and a head wave along it, where a ray going
// up meets a faster layer, sheds into the slower layer below, away from the
// surface.
#pragma once

#include "ground/Ground.h"

#include <optional>
#include <string>
#include <vector>

namespace ground {

namespace detail {
// A stretch of ray: its offset along the surface, its time, and how the
// offset changes with the ray parameter.
struct Piece {
    double x = 0, t = 0, dxdp = 0;
};
// A ray parameter solved for, with the ray traced at it where it was.
struct Solved {
    double p = 0;
    std::optional<Piece> ray;
};
} // namespace detail

enum class BranchKind { Direct, Reflected, Head };
struct Branch {
    BranchKind kind = BranchKind::Direct;
    int interface = 0; // 1 the shallowest; 0 for the direct wave
    bool operator==(const Branch&) const = default;
};
// "direct", "reflected-N", "head-N".
std::string branch_name(const Branch& branch);

// What happens to a ray at an interface, in the order met along the ray.
enum class Event {
    TransmittedDown, // crossed going down
    TransmittedUp,   // crossed going up
    Reflected,       // turned back up by the interface (pre- or post-critical)
    Critical,        // met it at the critical angle and ran along it (head wave)
    Shed,            // left it again upwards at the critical angle (head wave)
};
struct Crossing {
    int interface = 0;
    Event event = Event::TransmittedDown;
    // The speeds just above and just below the interface, and the angles of
    // the ray to the vertical on both sides (radians, 0 to pi/2; the angle
    // below is pi/2 where the ray grazes or cannot enter).
    double speed_above = 0, speed_below = 0;
    double angle_above = 0, angle_below = 0;
};

struct Point {
    double x = 0, depth = 0;
};

// One ray reaching one receiver on the surface.
struct Arrival {
    Branch branch;
    double x = 0;         // the receiver
    double t = 0;         // travel time
    double p = 0;         // ray parameter, >= 0 (the side is sign(x - source x))
    double dxdp = 0;      // d|x - source x| / dp along the branch (for spreading;
                          // infinite along a head wave's run)
    double takeoff = 0;   // angle at the source from straight down, radians, 0 to pi
    double emergence = 0; // angle to the vertical at the receiver, radians
    std::vector<Crossing> crossings;
    int reflector = 0; // the interface that reflected it, or 0
};

// What each interface shows on the travel-time graph. Fields that do not
// exist (no head wave: the speed below is not the fastest) are NaN.
struct InterfaceSummary {
    int interface = 0;
    double depth = 0;
    bool head = false;             // a head wave runs along it
    double critical_distance = 0;  // from the source, along the surface
    double crossover_distance = 0; // where its head wave first arrives first
    double intercept_time = 0;     // the head wave's line at zero distance
};

// One family's front at a time: pieces of polyline (a front can break where
// rays leave through the surface or stop).
struct Front {
    Branch branch;
    std::vector<std::vector<Point>> pieces;
};

// One branch's travel-time curve on the graph: pieces of (offset, t) where
// offset = x - source x, both sides.
struct BranchCurve {
    Branch branch;
    std::vector<std::vector<Point>> pieces; // Point::x = x, Point::depth = t
};

// A source in a ground and every branch it sends to the surface, worked out
// once: the branches, their ray-parameter ranges and their sampled curves.
// Cheap enough to rebuild on every move of a boundary.
class Waves {
public:
    // The ground and source must have been checked. Without `reflections`
    // only the direct and head waves are traced: enough for first arrivals
    // where the speed never falls with depth (a reflection is then never
    // the fastest way), and quick for grounds of thousands of layers.
    Waves(const Ground& ground, const Source& source, bool reflections = true);

    const Ground& ground() const { return ground_; }
    const Source& source() const { return source_; }
    // Every branch this source can send to the surface: direct first, then
    // reflected-N and head-N by interface.
    const std::vector<Branch>& branches() const { return branches_; }

    // Every arrival at a surface point x, by rising time (a branch may
    // arrive more than once where its X(p) folds back). x solved to 1e-12.
    std::vector<Arrival> arrivals(double x) const;
    // Only one branch's arrivals at x; without `crossings` their crossings
    // are left empty, which is much quicker in a ground of many layers.
    std::vector<Arrival> arrivals(double x, const Branch& branch) const;
    std::vector<Arrival> arrivals(double x, const Branch& branch, bool crossings) const;
    // The earliest, if any wave reaches x. Without `crossings` the
    // arrival's crossings are left empty: in a ground of thousands of
    // layers listing them costs more than finding the arrival.
    std::optional<Arrival> first_arrival(double x, bool crossings = true) const;

    // The ray of an arrival as a polyline from the source to the receiver;
    // arcs are cut into pieces no longer than `step`.
    std::vector<Point> ray_path(const Arrival& arrival, double step = 1.0) const;

    // Each branch's front at time t (direct, reflected, head); the direct
    // front includes the rays that turn in a gradient.
    std::vector<Front> fronts(double t) const;
    // The branches' travel-time curves over the surface from x_lo to x_hi.
    std::vector<BranchCurve> curves(double x_lo, double x_hi) const;
    // One summary per interface, 1 to interface_count().
    std::vector<InterfaceSummary> summary() const;

    // A stretch of one branch's ray parameters over which the offset
    // |x - source x| rises or falls steadily: each receiver has at most one
    // ray in it.
    struct Span {
        Branch branch;
        bool up = false;     // direct rays leaving the source upwards
        int turn_layer = -1; // direct rays turning in this layer
        double p_lo = 0, p_hi = 0;
        double x_at_lo = 0, x_at_hi = 0;
    };
    const std::vector<Span>& spans() const { return spans_; }

private:
    using Piece = detail::Piece;
    using Solved = detail::Solved;
    // One stretch of a ray's way: through layer `layer` from depth `from` to
    // `to` (turning at `to` when `turns`), or, with layer -1, a run of
    // length `run` along an interface.
    struct Pass {
        int layer = 0;
        double from = 0, to = 0;
        bool turns = false;
        double run = 0;
    };
    struct Head {
        int interface = 0;
        double p = 0;            // 1 / the speed below
        double x_c = 0, t_c = 0; // where and when its critical ray comes up
    };

    int up_layer() const;
    double turning_depth(int layer, double p) const;
    // Without `slopes` dX/dp is left 0: enough where only X and T are used.
    Piece evaluate(double p, bool up_only, double bottom, bool turns, bool slopes = true) const;
    Piece evaluate(const Span& span, double p, bool slopes = true) const;
    Piece at_offset(const Span& span, const Solved& solved, double d) const;
    bool direct_by(double d, double t) const;
    void push_span(Span span);
    Solved solve_span(const Span& span, double d) const;
    void split_turning(const Span& whole);
    Arrival make_arrival(const Span& span, double x, double p, const Piece& e, bool crossings = true) const;
    void fill_crossings(Arrival& arrival, const Span& span) const;
    std::vector<Pass> passes(const Span& span, double p, double run) const;
    Piece pass_piece_of(const Pass& pass, double p) const;
    std::vector<Pass> direct_passes(double p, bool up, bool& surfaced) const;
    double pass_time(const Pass& pass, double p) const;
    double pass_x(const Pass& pass, double p) const;
    // From pass `first` on, reached at `time` and offset `x`; `pieces`, when
    // given, holds pass_piece_of() of every pass at p.
    Point point_at(const std::vector<Pass>& passes, double p, double t, bool& arrived, std::size_t first = 0,
                   double time = 0, double x = 0, const std::vector<Piece>* pieces = nullptr) const;

    // The layers' part in every ray, worked out once: evaluate() runs over
    // them for each p, thousands of times in a ground of thin layers.
    // `straight`: the time straight through, the same for every ray.
    struct UpPass {
        double v1 = 0, v2 = 0, h = 0, g = 0; // the top's speed, the lower end's
        double straight = 0;
    };
    struct DownPass {
        double top = 0, from = 0, base = 0, v_from = 0, v_base = 0, g = 0;
        double straight = 0; // from `from` to the base
    };

    Ground ground_;
    Source source_;
    std::vector<UpPass> up_passes_;     // from the source's layer up to the surface
    std::vector<DownPass> down_passes_; // from the source's layer down
    int down_first_ = 0;                // the layer of down_passes_.front()
    std::vector<Branch> branches_;
    std::vector<Span> spans_;
    // Per span, X at a few ray parameters from p_lo to p_hi (p, X): a
    // receiver's ray is bracketed by them before it is solved, so that the
    // solve takes a few steps instead of halving the whole span. Empty
    // where some X is not a number.
    std::vector<std::vector<std::pair<double, double>>> samples_;
    std::vector<Head> heads_;
    std::vector<int> head_of_; // by interface: its index in heads_, or -1
    double surface_p_ = 0;     // > 0: the direct wave grazes the surface at this p
};

} // namespace ground
