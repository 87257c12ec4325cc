// The travel-time graph and the speed-depth graph, drawn through the
// toolkit-free drawing surface. Each panel sets the surface's scale to its
// own data, so the window only has to give it a surface of some size.
#pragma once

#include "models/Profile.h"
#include "models/TravelTimes.h"
#include "simulation/explore_scene.h"
#include "surface/Surface.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace models {

// --- colours ---------------------------------------------------------------

inline constexpr surface::Colour kPanelBackground = surface::RGB(255, 255, 255);
inline constexpr surface::Colour kShadowShade = surface::RGB(235, 235, 235);
inline constexpr surface::Colour kExactCurve = surface::RGB(230, 0, 230); // as the exact fronts in the scene
inline constexpr surface::Colour kRefractedCurve = surface::RGB(0, 90, 200);
inline constexpr surface::Colour kStraightCurve = surface::RGB(0, 120, 0);
// The straight-ray curve inside a shadow zone, where no true ray comes up:
// paler, yet still 3:1 on the shade.
inline constexpr surface::Colour kStraightCurveInShadow = surface::RGB(70, 150, 70);
inline constexpr surface::Colour kLaunchedRay = surface::RGB(200, 0, 0);
inline constexpr surface::Colour kCursor = surface::RGB(150, 75, 0);
// Text is printed in the surface's foreground colour.
inline constexpr surface::Colour kText = surface::kForeground;

// Relative luminance and contrast ratio as defined by the Web Content
// Accessibility Guidelines: (L1 + 0.05) / (L2 + 0.05), 1 to 21.
double relative_luminance(surface::Colour c);
double contrast_ratio(surface::Colour a, surface::Colour b);

// Every colour the panels draw with and what it is drawn on. Lines need a
// contrast of at least 3:1, text at least 4.5:1.
struct ColourUse {
    const char* what;
    surface::Colour colour;
    surface::Colour background;
    bool text;
};
std::vector<ColourUse> panel_colour_uses();

// Curves differ in line style as well as colour, for readers who do not
// tell the colours apart.
enum class Pattern { Solid, Dashed, Dotted };
struct CurveStyle {
    surface::Colour colour;
    Pattern pattern;
    int width;
};
CurveStyle curve_style(Model model);

// --- texts -----------------------------------------------------------------

// The words on the panels, English by default; a window passes translated
// ones. Numbers are appended to the texts that end in "= ".
struct PanelLabels {
    std::string distance = "Distance along the ground x";
    std::string time = "Arrival time T";
    std::string reduced_time = "Reduced time T \xe2\x88\x92 |x \xe2\x88\x92 x0| / v, v = ";
    std::array<std::string, kModels> model_names = {"Exact", "Refracted layers", "Straight-ray fronts"};
    // Beside a sample of the straight-ray curve's paler part; a line break
    // ("\n") starts a row of its own.
    std::string straight_in_shadow = "Paler in the shadow zone:\nno true ray comes up there";
    std::string shadow = "Shadow zone";
    std::string ray_p = "Launched ray: p = ";
    std::string ray_never_arrives = "The launched ray never reaches the ground";
    // Followed by the x where the launched ray comes up beyond the graph's ends.
    std::string ray_off_graph = "The launched ray arrives off the graph, at x = ";
    std::string cursor_x = "x = ";
    std::string cursor_t = "T = ";
    std::string cursor_slope = "dT/dx = ";
    std::string cursor_none = "no arrival";
    std::string speed = "Speed";
    std::string depth = "Depth";
    std::string smooth_law = "Smooth law";
    std::string layers = "Layers, thickness ";
    std::string turning_speed = "1/p = ";
    // Where the speed is 1/p, by what that depth is to the launched ray.
    std::string deepest_point = "Deepest point, depth = ";
    std::string highest_point = "Highest point, depth = ";
    std::string level_depth = "Depth where v = 1/p: ";
    std::string not_on_path = "(not on this ray's path)";
    // Empty: nothing is said, as while a lesson hides the ray.
    std::string no_turning = "The launched ray never runs level";
    // The cursor's reduced time, in place of cursor_t.
    std::string cursor_reduced = "T \xe2\x88\x92 |x \xe2\x88\x92 x0|/v = ";
    // After the reduced time's v on the graph's axis: which speed it is.
    std::string reduce_ground_speed = " (the speed at the ground)";
    std::string reduce_chosen_speed = " (a chosen speed)";
    // How the language writes the decimal separator in every number drawn.
    std::string decimal_point = ".";
};

// --- travel-time panel -------------------------------------------------------

struct TravelTimePanel {
    Medium medium;
    GroundRange range;
    // The curves to show; an empty curve or a switched-off one is left out.
    std::array<const TravelTimeCurve*, kModels> curves{};
    std::array<bool, kModels> shown{true, true, true};
    // Plot T - |x - x0| / v instead of T.
    std::optional<double> reduce_speed;
    // The launched ray's angle in degrees, if there is one.
    std::optional<double> launched_degrees;
    // The cursor's position along the ground.
    std::optional<double> cursor_x;
    // A key naming each curve beside a sample of its line.
    bool legend = true;
    // The picture's height in pixels, when known: lines of text are then
    // kept at least a line of text apart however short the graph.
    int pixel_height = 0;
    // The larger lines and text, for a projector.
    seism1::DrawSizes sizes;
};
void draw_travel_time_panel(surface::Surface& s, const TravelTimePanel& panel, const PanelLabels& labels = {});

// The readout at the cursor, one line per shown curve.
std::vector<std::string> cursor_readout(const TravelTimePanel& panel, double x, const PanelLabels& labels = {});

// --- speed-depth panel -------------------------------------------------------

// pixel_height, when known, lays the larger text out by its own height.
void draw_speed_depth_panel(surface::Surface& s, const Medium& medium, const SpeedProfile& profile,
                            const PanelLabels& labels = {}, const seism1::DrawSizes& sizes = {}, int pixel_height = 0);

} // namespace models
