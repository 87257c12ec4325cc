// The browser's way into the simulation: one session of the same seism1 code
// that the desktop runs, the time explorer's scene and the travel-time panel,
// each drawing into a recorder whose calls are handed to JavaScript as a flat
// array of single-precision numbers. Nothing here computes anything of its
// own; it only calls the simulation and the models and packs what they drew.
#include "ground/Ground.h"
#include "models/Commands.h"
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
                             &l.cursor_none};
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
