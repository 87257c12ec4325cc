// The browser's way into the simulation: one session of the same seism1 code
// that the desktop runs, the time explorer's scene and the travel-time panel,
// each drawing into a recorder whose calls are handed to JavaScript as a flat
// array of single-precision numbers. Nothing here computes anything of its
// own; it only calls the simulation and the models and packs what they drew.
#include "ground/Eikonal.h"
#include "ground/Ground.h"
#include "ground/Presets.h"
#include "ground/Waves.h"
#include "labdrawing/Drawing.h"
#include "models/Commands.h"
#include "record/Fits.h"
#include "record/Picks.h"
#include "record/Record.h"
#include "record/Section.h"
#include "record/Seismograms.h"
#include "models/Numbers.h"
#include "models/Panels.h"
#include "models/TravelTimes.h"
#include "simulation/exact.h"
#include "simulation/explore_scene.h"
#include "simulation/seism1.h"
#include "surface/RecordingSurface.h"
#include "surface/SvgWriter.h"
#include "surface/TeeSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define TELLURA_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define TELLURA_EXPORT extern "C"
#endif

namespace {

// The page's simulation window: the scale is whatever its scale control says.
class PageHost : public seism1::Host {
public:
    void lay_out_window() override {}
    int scale_value() override { return scale; }
    int scale = 20;
};

// Every recorded call becomes kStride numbers, in this order. Colours fit a
// single-precision number exactly (24 bits).
constexpr int kStride = 9;
enum Field { kOp, kX1, kY1, kX2, kY2, kColour, kWidth, kStyle, kFont };

// The simulation's drawing area: what the page takes away in pieces to
// paint, and, drawn at the same time, what the picture still shows (since
// its last clearing), for the SVG the page saves.
struct Area {
    Area()
    {
        kept.set_forget_on_cls(true);
        kept.set_drawing_only(true);
    }
    surface::RecordingSurface shown;
    surface::RecordingSurface kept;
    surface::TeeSurface both{shown, kept};
};

struct Session {
    PageHost host;
    std::unique_ptr<Area> area = std::make_unique<Area>();
    seism1::Simulation sim{area->both, host};
    std::vector<float> packed;
    std::string texts; // the texts of the packed Print calls, each ended by '\0'
    std::vector<float> ray;
    double numbers[16] = {};
    std::string formatted;
    std::string refusal; // why the last ground was refused, in words
};

Session& session()
{
    static Session s;
    return s;
}

} // namespace

// The coefficient control's value, -10 to 30, as the simulation's coefficient.
TELLURA_EXPORT void tc_set_coefficient(int value)
{
    session().sim.speed_coef = seism1::Simulation::coefficient_from_scroll(value);
}

TELLURA_EXPORT void tc_set_scale(int value) { session().host.scale = value; }

TELLURA_EXPORT void tc_run() { session().sim.run_simulation(); }

TELLURA_EXPORT void tc_launch(double degrees) { session().sim.launch_at_angle(degrees); }

TELLURA_EXPORT void tc_redraw_scaled() { session().sim.redraw_scaled(); }

TELLURA_EXPORT void tc_draw_exact_fronts()
{
    Session& s = session();
    seism1::draw_exact_fronts(s.sim, s.area->both);
}

// A fresh drawing area, as when the simulation window is loaded anew: the
// simulation state stays, the drawing settings start over.
TELLURA_EXPORT void tc_new_area()
{
    Session& s = session();
    // The new area is made before the old one goes, so that the simulation
    // sees another area and starts its line style over.
    auto fresh = std::make_unique<Area>();
    s.sim.attach(fresh->both);
    s.area = std::move(fresh);
}

namespace {
int take_calls(surface::RecordingSurface& from)
{
    Session& s = session();
    const auto& calls = from.calls();
    s.packed.resize(calls.size() * kStride);
    s.texts.clear();
    float* out = s.packed.data();
    for (const surface::Call& c : calls) {
        out[kOp] = static_cast<float>(static_cast<int>(c.op));
        out[kX1] = c.x1;
        out[kY1] = c.y1;
        out[kX2] = c.x2;
        out[kY2] = c.y2;
        out[kColour] = static_cast<float>((c.colour.r << 16) | (c.colour.g << 8) | c.colour.b);
        out[kWidth] = static_cast<float>(c.draw_width);
        out[kStyle] = static_cast<float>(c.draw_style);
        out[kFont] = c.font_size;
        if (c.op == surface::Op::Print) {
            s.texts += c.text;
            s.texts += '\0';
        }
        out += kStride;
    }
    const int n = static_cast<int>(calls.size());
    from.clear();
    return n;
}
} // namespace

// Packs the calls recorded since the last take and forgets them; returns how
// many there were. The numbers are at tc_packed(), the texts at tc_texts().
TELLURA_EXPORT int tc_take_calls() { return take_calls(session().area->shown); }

// The words the simulation writes before the launch angle on the picture, in
// the page's language, as the desktop's windows set them.
TELLURA_EXPORT void tc_set_angle_label(const char* text) { session().sim.angle_label = text; }

// --- the picture as SVG ---------------------------------------------------------

namespace {
// The labels' font is DejaVu Sans (ascender 1901 of 2048 units); its ascent
// at a pixel size as FreeType scales it, in 26.6 fixed point, which is what
// the desktop's windows measure. The page's own fonts play no part, so that
// the file is the same whichever browser saves it.
double label_ascent(int pixels)
{
    return std::round(1901.0 * pixels / 32.0) / 64.0;
}
} // namespace

// The picture the simulation's area shows, at width x height logical pixels,
// written by the same SVG writer as the desktop's; its length is
// tc_svg_size().
TELLURA_EXPORT const char* tc_svg(int width, int height)
{
    Session& s = session();
    surface::SvgPicture picture;
    picture.width = std::max(1, width);
    picture.height = std::max(1, height);
    picture.calls = &s.area->kept.calls();
    picture.areas = {surface::KeptArea{0, picture.width, picture.height, picture.width, picture.height}};
    s.formatted = surface::svg_document(picture, label_ascent);
    return s.formatted.c_str();
}
TELLURA_EXPORT int tc_svg_size() { return static_cast<int>(session().formatted.size()); }

TELLURA_EXPORT const float* tc_packed() { return session().packed.data(); }
TELLURA_EXPORT const char* tc_texts() { return session().texts.data(); }
TELLURA_EXPORT int tc_texts_size() { return static_cast<int>(session().texts.size()); }

// --- numbers ------------------------------------------------------------------

// front_x and front_y, each rays x steps doubles, ray outside.
TELLURA_EXPORT const double* tc_front_x() { return &session().sim.front_x[0][0]; }
TELLURA_EXPORT const double* tc_front_y() { return &session().sim.front_y[0][0]; }
TELLURA_EXPORT double tc_deepest() { return session().sim.deepest; }
TELLURA_EXPORT double tc_speed_coef() { return session().sim.speed_coef; }
TELLURA_EXPORT double tc_launch_angle() { return session().sim.launch_angle[0]; }
TELLURA_EXPORT double tc_pi() { return session().sim.pi; }

// The elements the last trace drew: kind, x1, y1, x2, y2 each; returns the count.
TELLURA_EXPORT int tc_take_ray()
{
    Session& s = session();
    const auto& trace = s.sim.last_trace();
    s.ray.clear();
    for (const seism1::RayElement& e : trace) {
        s.ray.push_back(static_cast<float>(static_cast<int>(e.kind)));
        s.ray.push_back(e.x1);
        s.ray.push_back(e.y1);
        s.ray.push_back(e.x2);
        s.ray.push_back(e.y2);
    }
    return static_cast<int>(trace.size());
}
TELLURA_EXPORT const float* tc_ray() { return session().ray.data(); }

// The exact front at time t for the coefficient control's value: cx, cy, radius.
TELLURA_EXPORT const double* tc_exact_front(double t, int coefficient)
{
    Session& s = session();
    const double k = seism1::Simulation::coefficient_from_scroll(coefficient);
    const seism1::Circle c = seism1::exact_front(t, k, seism1::kSourceX, seism1::kSourceY);
    s.numbers[0] = c.cx;
    s.numbers[1] = c.cy;
    s.numbers[2] = c.radius;
    return s.numbers;
}

namespace {
const double* pack_exact_ray(double degrees, double k)
{
    Session& s = session();
    const seism1::ExactRay r = seism1::exact_ray(degrees, k, seism1::kSourceX, seism1::kSourceY);
    const double values[] = {r.degrees,   r.p,           r.straight ? 1.0 : 0.0, r.circle.cx,
                             r.circle.cy, r.circle.radius, r.reaches_ground ? 1.0 : 0.0,
                             r.ground_x,  r.ground_degrees, r.travel_time};
    for (int i = 0; i < 10; ++i)
        s.numbers[i] = values[i];
    return s.numbers;
}
} // namespace

// The exact ray: degrees, p, straight, cx, cy, radius, reaches_ground,
// ground_x, ground_degrees, travel_time.
TELLURA_EXPORT const double* tc_exact_ray(double degrees, int coefficient)
{
    return pack_exact_ray(degrees, seism1::Simulation::coefficient_from_scroll(coefficient));
}

// The exact ray of the session's last trace, as the desktop's readout shows it.
TELLURA_EXPORT const double* tc_exact_last_ray()
{
    Session& s = session();
    return pack_exact_ray(s.sim.launch_angle[0] * 180 / s.sim.pi, s.sim.speed_coef);
}

// --- the labels' number patterns ---------------------------------------------

TELLURA_EXPORT const char* tc_format_whole(double value)
{
    session().formatted = seism1::format_whole(value);
    return session().formatted.c_str();
}

TELLURA_EXPORT const char* tc_format_two_decimals(double value)
{
    session().formatted = seism1::format_two_decimals(value);
    return session().formatted.c_str();
}

// The scale label's number: s/20 in single precision, as a whole number.
TELLURA_EXPORT const char* tc_format_scale(int s)
{
    return tc_format_whole(static_cast<float>(s) / 20.0f);
}

// The coefficient label's number: the single-precision coefficient, two decimals.
TELLURA_EXPORT const char* tc_format_coefficient(int value)
{
    return tc_format_two_decimals(seism1::Simulation::coefficient_from_scroll(value));
}

// --- the time explorer ------------------------------------------------------

namespace {

// The explorer's own model, as the desktop's explorer window has its own,
// and the recorders of its scene and of the travel-time panel. Made on first
// use, so that the page opens no slower for it.
struct Explorer {
    seism1::ExploreModel model;
    // Each drawing gets a fresh recorder, as each frame the desktop writes
    // gets a fresh picture: no setting is carried over from the last one.
    std::unique_ptr<surface::RecordingSurface> scene = std::make_unique<surface::RecordingSurface>();
    std::unique_ptr<surface::RecordingSurface> panel = std::make_unique<surface::RecordingSurface>();
    // The travel-time curves of the model's coefficient, made when first drawn.
    std::optional<int> curves_of;
    models::TravelTimeCurve curves[models::kModels];
    std::string readout;
};

Explorer& explorer()
{
    static Explorer e;
    return e;
}

// The panel's words: set when the page starts, before any explorer exists.
models::PanelLabels& panel_labels()
{
    static models::PanelLabels labels;
    return labels;
}

// What the scene shows, one bit each in the order of ExploreShown's fields.
seism1::ExploreShown shown_from_bits(int bits)
{
    seism1::ExploreShown shown;
    shown.layered = bits & 1;
    shown.exact = bits & 2;
    shown.fan = bits & 4;
    shown.ray = bits & 8;
    return shown;
}

// The panel of the explorer's medium: the curves whose bits are set
// (exact 1, refracted layers 2, straight-ray fronts 4), the launched ray's
// arrival when degrees is a number, the cursor when x is a number.
models::TravelTimePanel panel_of(int curve_bits, double degrees, double cursor_x, bool legend)
{
    Explorer& e = explorer();
    const int coefficient = e.model.coefficient_scroll();
    const models::Medium medium = models::medium_from_scroll(coefficient);
    if (e.curves_of != coefficient) {
        e.curves[0] = models::exact_curve(medium);
        e.curves[1] = models::refracted_curve(models::Layers(medium, models::kDefaultThickness));
        e.curves[2] = models::straight_curve(e.model.run());
        e.curves_of = coefficient;
    }
    models::TravelTimePanel panel;
    panel.medium = medium;
    for (int m = 0; m < models::kModels; ++m) {
        panel.curves[static_cast<std::size_t>(m)] = &e.curves[m];
        panel.shown[static_cast<std::size_t>(m)] = (curve_bits >> m) & 1;
    }
    if (std::isfinite(degrees))
        panel.launched_degrees = degrees;
    if (std::isfinite(cursor_x))
        panel.cursor_x = cursor_x;
    panel.legend = legend;
    return panel;
}

} // namespace

// The coefficient scroll value and the launch angle, as the explorer's
// controls give them; the run is made again only for a new coefficient.
TELLURA_EXPORT void tc_explore_set(int coefficient, double degrees)
{
    seism1::ExploreModel& m = explorer().model;
    if (coefficient != m.coefficient_scroll())
        m.set(coefficient, degrees);
    else
        m.set_angle(degrees);
}

TELLURA_EXPORT int tc_explore_coefficient() { return explorer().model.coefficient_scroll(); }

// The view that shows everything drawn at t: centre x, centre y, pixels per unit.
TELLURA_EXPORT const double* tc_explore_fit(double t, int shown, int width, int height)
{
    const seism1::ExploreView v = explorer().model.fit(t, shown_from_bits(shown), width, height);
    double* out = session().numbers;
    out[0] = v.centre_x;
    out[1] = v.centre_y;
    out[2] = v.pixels_per_unit;
    return out;
}

// The whole scene at t, recorded for tc_take_explorer_calls().
TELLURA_EXPORT void tc_explore_draw(double t, int shown, double centre_x, double centre_y, double pixels_per_unit,
                                    int width, int height, const char* caption)
{
    Explorer& e = explorer();
    seism1::ExploreView view;
    view.centre_x = centre_x;
    view.centre_y = centre_y;
    view.pixels_per_unit = pixels_per_unit;
    e.scene = std::make_unique<surface::RecordingSurface>();
    e.model.draw(*e.scene, t, shown_from_bits(shown), view, width, height, caption ? caption : "");
}

TELLURA_EXPORT int tc_take_explorer_calls() { return take_calls(*explorer().scene); }

// The launched ray at t: x, y, t, speed, theta, emerged, p, reaches_ground,
// emergence_time, emergence_x.
TELLURA_EXPORT const double* tc_explore_tip(double t)
{
    const seism1::TimedRay& ray = explorer().model.ray();
    const seism1::RayTip tip = ray.at(t);
    const double values[] = {tip.x,     tip.y,   tip.t,
                             tip.speed, tip.theta, tip.emerged ? 1.0 : 0.0,
                             ray.p(),   ray.reaches_ground() ? 1.0 : 0.0, ray.emergence_time(),
                             ray.emergence_point().x};
    double* out = session().numbers;
    for (int i = 0; i < 10; ++i)
        out[i] = values[i];
    return out;
}

// --- the travel-time panel ----------------------------------------------------

// The panel's words, in the order of PanelLabels' fields; the page passes
// them in its language.
TELLURA_EXPORT void tc_panel_label(int index, const char* text)
{
    models::PanelLabels& l = panel_labels();
    std::string* fields[] = {&l.distance,       &l.time,           &l.reduced_time,     &l.model_names[0],
                             &l.model_names[1], &l.model_names[2], &l.shadow,           &l.ray_p,
                             &l.ray_never_arrives, &l.cursor_x,    &l.cursor_t,         &l.cursor_slope,
                             &l.cursor_none,     &l.ray_off_graph};
    if (index >= 0 && index < static_cast<int>(std::size(fields)) && text)
        *fields[index] = text;
}

// The panel of the explorer's medium, recorded for tc_take_panel_calls().
TELLURA_EXPORT void tc_panel_draw(int curves, double degrees, double cursor_x, int legend)
{
    Explorer& e = explorer();
    e.panel = std::make_unique<surface::RecordingSurface>();
    models::draw_travel_time_panel(*e.panel, panel_of(curves, degrees, cursor_x, legend != 0), panel_labels());
}

TELLURA_EXPORT int tc_take_panel_calls() { return take_calls(*explorer().panel); }

// The cursor's readout at x, one line per shown curve, lines ended by '\n'.
TELLURA_EXPORT const char* tc_panel_readout(int curves, double x)
{
    Explorer& e = explorer();
    e.readout.clear();
    const models::TravelTimePanel panel = panel_of(curves, NAN, NAN, false);
    for (const std::string& line : models::cursor_readout(panel, x, panel_labels()))
        e.readout += line + '\n';
    return e.readout.c_str();
}

// The stretch of ground the panel spans and its step: x_lo, x_hi, step.
TELLURA_EXPORT const double* tc_panel_range()
{
    const models::GroundRange r;
    double* out = session().numbers;
    out[0] = r.x_lo;
    out[1] = r.x_hi;
    out[2] = r.step;
    return out;
}

// A number with a fixed count of decimals, as the models write them (never "-0.00").
TELLURA_EXPORT const char* tc_format_fixed(double value, int decimals)
{
    session().formatted = models::fixed(value, decimals);
    return session().formatted.c_str();
}

// --- the ground lab -------------------------------------------------------------

// What `tellura traveltimes --ground SPEC --source-x X --source-depth D
// --receivers FIRST:LAST:STEP` prints: table 0 the first arrivals, 1 every
// branch (--branches), 2 each interface (--summary). A ground that is refused
// gives an empty text, and the reason in words at tc_ground_refusal().
TELLURA_EXPORT const char* tc_ground_table(const char* spec, double source_x, double source_depth, int table,
                                           double first, double last, double step)
{
    Session& s = session();
    const ground::Parsed parsed = ground::parse_ground(spec);
    s.refusal.clear();
    s.formatted.clear();
    if (!parsed.ground) {
        s.refusal = ground::describe(parsed.refusal);
        return s.formatted.c_str();
    }
    const models::GroundTable kind = table == 1   ? models::GroundTable::Branches
                                     : table == 2 ? models::GroundTable::Summary
                                                  : models::GroundTable::FirstArrivals;
    s.formatted = models::ground_travel_times_text(*parsed.ground, ground::Source{source_x, source_depth},
                                                   models::Receivers{first, last, step}, kind);
    return s.formatted.c_str();
}
TELLURA_EXPORT const char* tc_ground_refusal() { return session().refusal.c_str(); }

// --- the ground lab's view ---------------------------------------------------------

namespace {

// The lab's end of time and its row of receivers, as the desktop's lab has them.
constexpr double kLabEnd = 50;
constexpr int kLabReceivers = 21;

// The words of the lab's pictures, in the order the page passes them.
enum LabWord {
    kDistance, kDepth, kTime, kReducedTime, kSpeed, kLengthUnit, kTimeUnit, kSpeedUnit, kFirstArrivals,
    kCritical, kCrossover, kIntercept, kHalfSpace, kDirect, kReflected, kHead, kLabWords
};

// The page's ground lab: one ground and source, the waves worked out once
// per ground, and a recorder for each of its three pictures.
struct Lab {
    ground::Ground ground;
    ground::Source source = ground::lesson_source();
    ground::Units units = ground::Units::Lesson;
    int preset = -1;
    double x_lo = -100, x_hi = 100;
    std::unique_ptr<ground::Waves> waves;
    ground::TimeGrid times;
    lab::Curves curves;
    std::vector<ground::Front> fronts;
    std::optional<double> fronts_at;
    lab::View view;
    lab::GraphFrame graph_frame;
    std::unique_ptr<surface::RecordingSurface> pictures[3];
    std::string words[kLabWords];
    bool decimal_comma = false;
    ground::Refusal refusal;
    std::vector<double> numbers;
    std::string text;
    // The record section of the lab's receivers: the seismograms as
    // computed, the picks (one per trace at most) and the section's words.
    record::Record record;
    double frequency = 0;
    std::vector<std::optional<double>> picks;
    std::unique_ptr<surface::RecordingSurface> section;
    std::string section_distance = "Distance x", section_time = "Time T", section_reduced = "T \xe2\x88\x92 |x|/v";
};

Lab& lab_state()
{
    static Lab l;
    return l;
}

// The desktop lab's stretch of receivers: a preset's as far as its first
// arrivals get in the time shown, both ways; the lesson's -100 to 100.
void set_range(Lab& l)
{
    l.x_lo = -100;
    l.x_hi = 100;
    if (l.preset < 0 || ground::presets()[static_cast<std::size_t>(l.preset)].id == "lesson")
        return;
    double reach = 50;
    for (double half = 50; half <= 2000; half += 50) {
        const auto a = l.waves->first_arrival(l.source.x - half), b = l.waves->first_arrival(l.source.x + half);
        if (!a || !b || a->t > kLabEnd * 0.95 || b->t > kLabEnd * 0.95)
            break;
        reach = half;
    }
    l.x_lo = l.source.x - reach;
    l.x_hi = l.source.x + reach;
}

lab::Words lab_words(const Lab& l)
{
    lab::Words w;
    const auto word = [&](LabWord k, std::string& into) {
        if (!l.words[k].empty())
            into = l.words[k];
    };
    word(kDistance, w.distance);
    word(kDepth, w.depth);
    word(kTime, w.time);
    word(kReducedTime, w.reduced_time);
    word(kSpeed, w.speed);
    if (l.units == ground::Units::Kilometres) {
        w.length_unit = l.words[kLengthUnit].empty() ? "km" : l.words[kLengthUnit];
        w.time_unit = l.words[kTimeUnit].empty() ? "s" : l.words[kTimeUnit];
        w.speed_unit = l.words[kSpeedUnit].empty() ? "km/s" : l.words[kSpeedUnit];
    }
    word(kFirstArrivals, w.first_arrivals);
    word(kCritical, w.critical);
    word(kCrossover, w.crossover);
    word(kIntercept, w.intercept);
    word(kHalfSpace, w.half_space);
    const std::string direct = l.words[kDirect], reflected = l.words[kReflected], head = l.words[kHead];
    if (!direct.empty() && !reflected.empty() && !head.empty())
        w.branch = [direct, reflected, head](const ground::Branch& b) {
            if (b.kind == ground::BranchKind::Direct)
                return direct;
            std::string text = b.kind == ground::BranchKind::Reflected ? reflected : head;
            const std::size_t at = text.find("%1");
            if (at != std::string::npos)
                text.replace(at, 2, std::to_string(b.interface));
            return text;
        };
    if (l.decimal_comma)
        w.number = [](double v, int decimals) {
            std::string s = lab::Words::plain_number(v, decimals);
            std::replace(s.begin(), s.end(), '.', ',');
            return s;
        };
    return w;
}

const std::vector<ground::Front>& fronts_at(Lab& l, double t)
{
    if (l.fronts_at != t) {
        l.fronts = l.waves->fronts(t);
        l.fronts_at = t;
    }
    return l.fronts;
}

std::vector<double> lab_receivers(const Lab& l)
{
    std::vector<double> xs;
    for (int i = 0; i < kLabReceivers; ++i)
        xs.push_back(l.x_lo + (l.x_hi - l.x_lo) * i / (kLabReceivers - 1));
    return xs;
}

surface::RecordingSurface& fresh_picture(Lab& l, int which)
{
    l.pictures[which] = std::make_unique<surface::RecordingSurface>();
    return *l.pictures[which];
}

} // namespace

// A word of the lab's pictures, in LabWord's order, in the page's language;
// `comma`: the language writes a decimal comma.
TELLURA_EXPORT void tc_lab_word(int index, const char* text)
{
    if (index >= 0 && index < kLabWords && text)
        lab_state().words[index] = text;
}
TELLURA_EXPORT void tc_lab_decimal_comma(int comma) { lab_state().decimal_comma = comma != 0; }

// Takes a ground in the command line's syntax and a source. Returns 0, or
// the ground::Problem that refused it (the lab keeps its ground then), with
// the layer at tc_lab_refusal_layer() and the text that cannot be read at
// tc_lab_refusal_text().
TELLURA_EXPORT int tc_lab_set(const char* spec, double source_x, double source_depth)
{
    Lab& l = lab_state();
    const ground::Parsed parsed = ground::parse_ground(spec ? spec : "");
    l.refusal = parsed.refusal;
    if (!parsed.ground)
        return static_cast<int>(l.refusal.problem);
    const ground::Source source{source_x, source_depth};
    l.refusal = parsed.ground->check(source);
    if (l.refusal)
        return static_cast<int>(l.refusal.problem);
    l.ground = *parsed.ground;
    l.source = source;
    // A preset's ground and source bring its units and its stretch.
    l.preset = -1;
    l.units = ground::Units::Lesson;
    const auto& all = ground::presets();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].ground == l.ground && all[i].source.x == source.x && all[i].source.depth == source.depth) {
            l.preset = static_cast<int>(i);
            l.units = all[i].units;
            break;
        }
    l.waves = std::make_unique<ground::Waves>(l.ground, l.source);
    set_range(l);
    const double width = l.x_hi - l.x_lo;
    l.times = ground::first_arrival_times(l.ground, l.source, l.x_lo, l.x_hi,
                                          std::max(lab::depth_to_show(l.ground, l.source), width / 2), width / 100);
    l.curves = lab::work_out_curves(*l.waves, l.x_lo, l.x_hi);
    l.fronts_at.reset();
    // A new ground makes a new record: the picks of the old one go.
    const std::vector<double> receivers = lab_receivers(l);
    const record::SeismogramSettings settings = record::completed(record::SeismogramSettings{}, *l.waves, receivers);
    l.record = record::seismograms(*l.waves, receivers, settings);
    l.record.source_x = l.source.x;
    l.record.source_depth = l.source.depth;
    l.frequency = settings.frequency;
    l.picks.assign(static_cast<std::size_t>(l.record.traces()), std::nullopt);
    return 0;
}
TELLURA_EXPORT int tc_lab_refusal_layer() { return lab_state().refusal.layer; }
TELLURA_EXPORT const char* tc_lab_refusal_text() { return lab_state().refusal.text.c_str(); }

// The ground as the command line writes it.
TELLURA_EXPORT const char* tc_lab_spec()
{
    Lab& l = lab_state();
    l.text = ground::format_ground(l.ground);
    return l.text.c_str();
}

// The lab's state: x_lo, x_hi, units (1: km), preset (-1: none), source x,
// source depth, layers, end of time, receivers.
TELLURA_EXPORT const double* tc_lab_state()
{
    Lab& l = lab_state();
    l.numbers = {l.x_lo,
                 l.x_hi,
                 l.units == ground::Units::Kilometres ? 1.0 : 0.0,
                 static_cast<double>(l.preset),
                 l.source.x,
                 l.source.depth,
                 static_cast<double>(l.ground.layer_count()),
                 kLabEnd,
                 static_cast<double>(kLabReceivers)};
    return l.numbers.data();
}

// The presets: their count; each one's id, English name, ground as text and
// source (x, depth).
TELLURA_EXPORT int tc_lab_presets() { return static_cast<int>(ground::presets().size()); }
TELLURA_EXPORT const char* tc_lab_preset_text(int index, int what)
{
    Lab& l = lab_state();
    const ground::Preset& p = ground::presets().at(static_cast<std::size_t>(index));
    l.text = what == 0 ? p.id : what == 1 ? p.name : ground::format_ground(p.ground);
    return l.text.c_str();
}
TELLURA_EXPORT const double* tc_lab_preset_source(int index)
{
    Lab& l = lab_state();
    const ground::Preset& p = ground::presets().at(static_cast<std::size_t>(index));
    l.numbers = {p.source.x, p.source.depth};
    return l.numbers.data();
}

// The layers: thickness (infinite for the half-space), speed at the top,
// gradient, three numbers each; returns the count.
TELLURA_EXPORT int tc_lab_layers()
{
    Lab& l = lab_state();
    l.numbers.clear();
    for (const ground::Layer& layer : l.ground.layers())
        l.numbers.insert(l.numbers.end(), {layer.thickness, layer.speed, layer.gradient});
    return l.ground.layer_count();
}

// The view that shows the receivers' stretch (its middle half when wide)
// down to the deepest thing worth showing: centre x, centre depth, pixels
// per unit.
TELLURA_EXPORT const double* tc_lab_fit(int width, int height)
{
    Lab& l = lab_state();
    const double quarter = l.x_hi - l.x_lo <= 200 ? 0 : (l.x_hi - l.x_lo) / 4;
    l.view = lab::fit_view(l.x_lo + quarter, l.x_hi - quarter, lab::depth_to_show(l.ground, l.source), width, height);
    l.numbers = {l.view.centre_x, l.view.centre_depth, l.view.pixels_per_unit};
    return l.numbers.data();
}

// The scene at t with the given view: the receivers, the rays to the one at
// `receiver` when `rays`, the ground coloured by first-arrival time when
// `colour`; recorded for tc_lab_take(0).
TELLURA_EXPORT void tc_lab_draw_scene(double t, double centre_x, double centre_depth, double pixels_per_unit,
                                      int width, int height, double receiver, int rays, int colour,
                                      const char* caption)
{
    Lab& l = lab_state();
    lab::Scene sc;
    sc.waves = l.waves.get();
    sc.fronts = &fronts_at(l, t);
    sc.t = t;
    sc.view = lab::View{centre_x, centre_depth, pixels_per_unit};
    sc.receivers = lab_receivers(l);
    if (std::isfinite(receiver))
        sc.chosen = receiver;
    sc.rays = rays != 0;
    sc.times = &l.times;
    sc.colour_by_time = colour != 0;
    sc.legend = width >= 520;
    sc.caption = caption ? caption : "";
    lab::draw_scene(fresh_picture(l, 0), sc, width, height, lab_words(l));
}

// The travel-time graph of every branch, reduced with speed v when v is a
// number, the cursor at x when it is one; recorded for tc_lab_take(1).
TELLURA_EXPORT void tc_lab_draw_graph(int width, int height, double v, double cursor)
{
    Lab& l = lab_state();
    lab::Graph g;
    g.waves = l.waves.get();
    g.curves = &l.curves;
    g.x_lo = l.x_lo;
    g.x_hi = l.x_hi;
    if (std::isfinite(v))
        g.reduce_speed = v;
    if (std::isfinite(cursor))
        g.cursor = cursor;
    g.legend = width >= 700;
    l.graph_frame = lab::draw_graph(fresh_picture(l, 1), g, width, height, lab_words(l));
}

// The x of the travel-time graph under a pixel column of its last drawing.
TELLURA_EXPORT double tc_lab_graph_x(double pixel_x) { return lab_state().graph_frame.data_x(pixel_x); }

// The speed-depth graph; recorded for tc_lab_take(2).
TELLURA_EXPORT void tc_lab_draw_profile(int width, int height)
{
    Lab& l = lab_state();
    lab::Profile p;
    p.ground = &l.ground;
    p.source_depth = l.source.depth;
    p.depth = lab::depth_to_show(l.ground, l.source);
    lab::draw_profile(fresh_picture(l, 2), p, width, height, lab_words(l));
}

// The calls of picture 0 (scene), 1 (travel times) or 2 (speed-depth).
TELLURA_EXPORT int tc_lab_take(int which)
{
    Lab& l = lab_state();
    if (which < 0 || which > 2 || !l.pictures[which])
        return 0;
    return take_calls(*l.pictures[which]);
}

// Every arrival at x by rising time, reduced with speed v when v is a
// number: kind (0 direct, 1 reflected, 2 head), interface, time; returns
// the count.
TELLURA_EXPORT int tc_lab_arrivals(double x, double v)
{
    Lab& l = lab_state();
    l.numbers.clear();
    const std::optional<double> speed = std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    for (const ground::Arrival& a : l.waves->arrivals(x))
        l.numbers.insert(l.numbers.end(), {static_cast<double>(static_cast<int>(a.branch.kind)),
                                           static_cast<double>(a.branch.interface),
                                           lab::reduced(a.t, x, l.source.x, speed)});
    return static_cast<int>(l.numbers.size() / 3);
}

// The interfaces as the travel-time graph marks them: interface, depth,
// head (1 or 0), critical distance, crossover distance, intercept time
// (NaN where there is none); returns the count.
TELLURA_EXPORT int tc_lab_marks()
{
    Lab& l = lab_state();
    l.numbers.clear();
    for (const ground::InterfaceSummary& s : l.curves.marks)
        l.numbers.insert(l.numbers.end(), {static_cast<double>(s.interface), s.depth, s.head ? 1.0 : 0.0,
                                           s.critical_distance, s.crossover_distance, s.intercept_time});
    return static_cast<int>(l.curves.marks.size());
}

TELLURA_EXPORT const double* tc_lab_numbers() { return lab_state().numbers.data(); }

// A number in its shortest round-trip form, as the command line prints it.
TELLURA_EXPORT const char* tc_format_shortest(double value)
{
    session().formatted = models::shortest(value);
    return session().formatted.c_str();
}

// --- the record section -------------------------------------------------------------

namespace {

using record::SectionFrame;
using record::section_frame;

std::vector<record::Pick> picks_of(const Lab& l)
{
    std::vector<record::Pick> out;
    for (std::size_t i = 0; i < l.picks.size(); ++i)
        if (l.picks[i])
            out.push_back({l.record.receivers[i], *l.picks[i]});
    return out;
}

record::SectionView section_view(const Lab& l, int width, int height, int time_up, double v, double now,
                                 int highlighted)
{
    record::SectionView view;
    view.width = width;
    view.height = height;
    view.time_down = time_up == 0;
    view.reduction_speed = std::isfinite(v) && v > 0 ? v : 0;
    // Reduced, the scene's time is no longer level: no line for it then.
    view.current_time = view.reduction_speed > 0 ? std::numeric_limits<double>::quiet_NaN() : now;
    view.highlighted = highlighted;
    view.picks = picks_of(l);
    view.distance_label = l.section_distance;
    view.time_label = view.reduction_speed > 0 ? l.section_reduced : l.section_time;
    view.decimal_point = l.decimal_comma ? "," : ".";
    return view;
}

} // namespace

// The section's words: 0 the distance, 1 the time, 2 the reduced time.
TELLURA_EXPORT void tc_rec_word(int index, const char* text)
{
    Lab& l = lab_state();
    std::string* fields[] = {&l.section_distance, &l.section_time, &l.section_reduced};
    if (index >= 0 && index < 3 && text)
        *fields[index] = text;
}

// The record: traces, samples, interval, first sample's time, last one's,
// the wavelet's peak frequency.
TELLURA_EXPORT const double* tc_rec_info()
{
    Lab& l = lab_state();
    const record::Record& r = l.record;
    l.numbers = {static_cast<double>(r.traces()), static_cast<double>(r.samples), r.interval, r.start,
                 r.samples > 0 ? r.time(r.samples - 1) : r.start, l.frequency};
    return l.numbers.data();
}

// The record section with the gain (0 true amplitude, 1 each trace to its
// maximum, 2 automatic gain control), time up or down, reduced with speed v
// when v is a number, the line of the scene's time, one trace in colour;
// recorded for tc_rec_take().
TELLURA_EXPORT void tc_rec_draw(int width, int height, int gain, int time_up, double v, double now, int highlighted)
{
    Lab& l = lab_state();
    record::Record shown = l.record;
    if (shown.traces() > 0 && shown.samples > 1) {
        // The AGC window: three periods of the wavelet.
        const double window = l.frequency > 0 ? 3 / l.frequency : 50 * shown.interval;
        record::apply_gain(shown, static_cast<record::Gain>(std::clamp(gain, 0, 2)), window);
    }
    l.section = std::make_unique<surface::RecordingSurface>();
    record::draw_section(*l.section, shown, section_view(l, width, height, time_up, v, now, highlighted));
}
TELLURA_EXPORT int tc_rec_take() { return lab_state().section ? take_calls(*lab_state().section) : 0; }

// The trace nearest a press and the time under it (not reduced) on the
// section last laid out at this size: trace, time.
TELLURA_EXPORT const double* tc_rec_at(int width, int height, int time_up, double v, double px, double py)
{
    Lab& l = lab_state();
    const record::SectionView view = section_view(l, width, height, time_up, v, NAN, -1);
    const SectionFrame f = section_frame(l.record, view);
    int nearest = 0;
    for (int i = 1; i < l.record.traces(); ++i)
        if (std::abs(f.px(l.record.receivers[static_cast<std::size_t>(i)]) - px) <
            std::abs(f.px(l.record.receivers[static_cast<std::size_t>(nearest)]) - px))
            nearest = i;
    double t = f.time_at(py);
    if (view.reduction_speed > 0 && l.record.traces() > 0)
        t += std::abs(l.record.receivers[static_cast<std::size_t>(nearest)] - l.record.source_x) / view.reduction_speed;
    l.numbers = {static_cast<double>(nearest), t};
    return l.numbers.data();
}

// A pick on a trace, kept within the record's times; NaN takes it away.
TELLURA_EXPORT void tc_rec_pick(int trace, double t)
{
    Lab& l = lab_state();
    if (trace < 0 || trace >= l.record.traces())
        return;
    if (!std::isfinite(t)) {
        l.picks[static_cast<std::size_t>(trace)].reset();
        return;
    }
    const record::Record& r = l.record;
    l.picks[static_cast<std::size_t>(trace)] = std::clamp(t, r.start, r.time(std::max(0, r.samples - 1)));
}

// The automatic picker over every trace (0 STA/LTA, 1 energy threshold,
// with its setting when a number, else the picker's own); returns how many
// traces it picked. Its picks replace those of the traces it picked.
TELLURA_EXPORT int tc_rec_auto_pick(int method, double setting)
{
    Lab& l = lab_state();
    if (l.record.traces() == 0 || l.record.interval <= 0)
        return 0;
    record::PickerSettings s = record::picker_for(
        l.frequency, l.record.interval, method == 1 ? record::PickMethod::Energy : record::PickMethod::StaLta);
    if (std::isfinite(setting))
        s.threshold = setting;
    int found = 0;
    for (const record::Pick& p : record::pick_record(l.record, s))
        for (std::size_t i = 0; i < l.picks.size(); ++i)
            if (l.record.receivers[i] == p.x) {
                l.picks[i] = p.t;
                ++found;
            }
    return found;
}

// The picks, trace by trace: the receiver's x and the time (NaN: none);
// returns the count of traces.
TELLURA_EXPORT int tc_rec_picks()
{
    Lab& l = lab_state();
    l.numbers.clear();
    for (std::size_t i = 0; i < l.picks.size(); ++i)
        l.numbers.insert(l.numbers.end(), {l.record.receivers[i], l.picks[i] ? *l.picks[i] : NAN});
    return static_cast<int>(l.picks.size());
}

// Straight lines through the picks: the count of lines n (0 when no fit
// could be made, the reason at tc_rec_fit_error()), then rms, then n speeds,
// n intercepts and n - 1 thicknesses as value and standard error each, then
// n - 1 breakpoints.
TELLURA_EXPORT int tc_rec_fit_lines(int segments)
{
    Lab& l = lab_state();
    const record::LinesFit fit = record::fit_lines(picks_of(l), segments, l.record.source_x);
    l.numbers.clear();
    l.text = fit.error;
    if (!fit.error.empty())
        return 0;
    l.numbers.push_back(fit.rms);
    for (const auto* list : {&fit.speeds, &fit.intercepts, &fit.thicknesses})
        for (const record::Estimate& e : *list)
            l.numbers.insert(l.numbers.end(), {e.value, e.error});
    l.numbers.insert(l.numbers.end(), fit.breakpoints.begin(), fit.breakpoints.end());
    return static_cast<int>(fit.speeds.size());
}
TELLURA_EXPORT const char* tc_rec_fit_error() { return lab_state().text.c_str(); }

// --- lessons --------------------------------------------------------------------------

// What a lesson's receivers record of its ground, as the desktop's copy for
// students keeps it in place of the ground: the wavelet's frequency, the
// sampling interval and duration, then for each receiver the count of its
// numbers and the numbers (x, then each wave's time and amplitude). Returns
// the count of receivers, or -1 for a ground or source that is refused.
TELLURA_EXPORT int tc_lesson_record(const char* spec, double source_x, double source_depth, double first, double last,
                                    double step)
{
    Lab& l = lab_state();
    l.numbers.clear();
    const ground::Parsed parsed = ground::parse_ground(spec ? spec : "");
    if (!parsed.ground)
        return -1;
    const ground::Source source{source_x, source_depth};
    if (parsed.ground->check(source))
        return -1;
    const ground::Waves waves(*parsed.ground, source);
    std::vector<double> receivers;
    const int n = step > 0 ? static_cast<int>(std::lround((last - first) / step)) : 0;
    for (int i = 0; i <= n; ++i)
        receivers.push_back(n > 0 ? first + (last - first) * i / n : first);
    const record::SeismogramSettings s = record::completed({}, waves, receivers);
    l.numbers = {s.frequency, s.interval, s.duration};
    for (double x : receivers) {
        const std::vector<record::Wave> at = record::waves_at(waves, x, s.frequency);
        l.numbers.push_back(static_cast<double>(1 + 2 * at.size()));
        l.numbers.push_back(x);
        for (const record::Wave& w : at)
            l.numbers.insert(l.numbers.end(), {w.t, w.amplitude});
    }
    return static_cast<int>(receivers.size());
}

// The lab's stretch of receivers, as a lesson gives it (the desktop lab
// takes its first and last and keeps its count), and the record's noise:
// the record is made again, without picks.
TELLURA_EXPORT void tc_lab_receivers(double first, double last, double noise, double seed)
{
    Lab& l = lab_state();
    if (!l.waves)
        return;
    if (first < last && (first != l.x_lo || last != l.x_hi)) {
        l.x_lo = first;
        l.x_hi = last;
        const double width = l.x_hi - l.x_lo;
        l.times = ground::first_arrival_times(l.ground, l.source, l.x_lo, l.x_hi,
                                              std::max(lab::depth_to_show(l.ground, l.source), width / 2), width / 100);
        l.curves = lab::work_out_curves(*l.waves, l.x_lo, l.x_hi);
    }
    const std::vector<double> receivers = lab_receivers(l);
    const record::SeismogramSettings settings = record::completed(record::SeismogramSettings{}, *l.waves, receivers);
    l.record = record::seismograms(*l.waves, receivers, settings);
    l.record.source_x = l.source.x;
    l.record.source_depth = l.source.depth;
    if (noise > 0)
        record::add_noise(l.record, noise, static_cast<std::uint64_t>(seed));
    l.frequency = settings.frequency;
    l.picks.assign(static_cast<std::size_t>(l.record.traces()), std::nullopt);
}

// A record from a student's copy in place of the ground's own: the source,
// the sampling, the frequency and the noise; then tc_lab_record_trace for
// each receiver and tc_lab_record_done to make the seismograms.
namespace {
std::vector<std::vector<record::Wave>> given_waves;
double given_frequency = 0, given_noise = 0, given_seed = 1;
} // namespace
TELLURA_EXPORT void tc_lab_record_begin(double source_x, double source_depth, double frequency, double interval,
                                        double duration, double noise, double seed)
{
    Lab& l = lab_state();
    l.record = record::Record{};
    l.record.source_x = source_x;
    l.record.source_depth = source_depth;
    l.record.interval = interval;
    l.record.samples = static_cast<int>(
        std::min<double>(record::kMaxSamples, std::floor(duration / interval + 1e-9) + 1));
    given_waves.clear();
    given_frequency = frequency;
    given_noise = noise;
    given_seed = seed;
}
// One receiver: its x, then n / 2 waves as time and amplitude at values.
TELLURA_EXPORT void tc_lab_record_trace(double x, const double* values, int n)
{
    lab_state().record.receivers.push_back(x);
    std::vector<record::Wave> at;
    for (int k = 0; k + 1 < n; k += 2)
        at.push_back({values[k], values[k + 1]});
    given_waves.push_back(std::move(at));
}
TELLURA_EXPORT void tc_lab_record_done()
{
    Lab& l = lab_state();
    record::synthesize(l.record, given_waves, given_frequency);
    record::add_noise(l.record, given_noise, static_cast<std::uint64_t>(given_seed));
    l.frequency = given_frequency;
    l.picks.assign(static_cast<std::size_t>(l.record.traces()), std::nullopt);
    given_waves.clear();
}
