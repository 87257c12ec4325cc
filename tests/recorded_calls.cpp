// Prints every drawing call of one session, in order, as the recorder kept
// it: the run, each angle in turn, then a redraw at another scale, with the
// exact fronts after each step when asked; the same steps as `tellura render`.
// Or the time explorer's scene at one time, or the travel-time panel. The
// browser build is checked against these lists call by call.
//
//   recorded_calls [--coefficient N] [--scale S] [--angle DEG]... [--rescale S2] [--exact]
//   recorded_calls --explore T [--coefficient N] [--angle DEG] [--shown layered,exact,fan,ray]
//                  [--size WxH] [--view CX,CY,PIXELS_PER_UNIT] [--caption TEXT]
//   recorded_calls --travel-times [--coefficient N] [--angle DEG] [--curves exact,refracted,straight]
//                  [--cursor X] [--no-legend]
//
// The explorer's scene is drawn with the view that fits it (ExploreModel::fit)
// unless --view gives one; --shown defaults to the explorer window's first
// choice (layered,exact,ray), --size to 800x600.
//
// One line per call: op,x1,y1,x2,y2,colour,width,style,font,text where op is
// the recorder's operation number, colour is 0xRRGGBB as a decimal number and
// every float is written in its shortest form that reads back the same.
#include "models/Panels.h"
#include "models/TravelTimes.h"
#include "simulation/exact.h"
#include "simulation/explore_scene.h"
#include "simulation/seism1.h"
#include "surface/RecordingSurface.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string shortest(float value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

int usage()
{
    std::fprintf(stderr, "usage: recorded_calls [--coefficient N] [--scale S] [--angle DEG]... [--rescale S2] "
                         "[--exact]\n"
                         "       recorded_calls --explore T [--coefficient N] [--angle DEG] [--shown LIST] "
                         "[--size WxH] [--view CX,CY,PPU] [--caption TEXT]\n"
                         "       recorded_calls --travel-times [--coefficient N] [--angle DEG] [--curves LIST] "
                         "[--cursor X] [--no-legend]\n");
    return 2;
}

// Whether a comma-separated list names `word`.
bool names(const std::string& list, const std::string& word)
{
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ','))
        if (item == word)
            return true;
    return false;
}

int print(const surface::RecordingSurface& pictura)
{
    std::string out;
    out.reserve(pictura.calls().size() * 64);
    for (const surface::Call& c : pictura.calls()) {
        out += std::to_string(static_cast<int>(c.op)) + ',' + shortest(c.x1) + ',' + shortest(c.y1) + ',' +
               shortest(c.x2) + ',' + shortest(c.y2) + ',' +
               std::to_string((c.colour.r << 16) | (c.colour.g << 8) | c.colour.b) + ',' +
               std::to_string(c.draw_width) + ',' + std::to_string(c.draw_style) + ',' + shortest(c.font_size) + ',' +
               c.text + '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    int coefficient = 25, scale = 20;
    std::optional<int> rescale;
    std::vector<double> angles;
    bool exact = false;
    std::optional<double> explore_time;
    bool travel_times = false, legend = true;
    std::string shown_list = "layered,exact,ray", curves_list = "exact,refracted,straight", caption;
    int width = 800, height = 600;
    std::optional<seism1::ExploreView> view;
    std::optional<double> cursor;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--exact")
            exact = true;
        else if (arg == "--explore" && has_value)
            explore_time = std::strtod(argv[++i], nullptr);
        else if (arg == "--travel-times")
            travel_times = true;
        else if (arg == "--no-legend")
            legend = false;
        else if (arg == "--shown" && has_value)
            shown_list = argv[++i];
        else if (arg == "--curves" && has_value)
            curves_list = argv[++i];
        else if (arg == "--caption" && has_value)
            caption = argv[++i];
        else if (arg == "--cursor" && has_value)
            cursor = std::strtod(argv[++i], nullptr);
        else if (arg == "--size" && has_value) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2)
                return usage();
        } else if (arg == "--view" && has_value) {
            seism1::ExploreView v;
            if (std::sscanf(argv[++i], "%lf,%lf,%lf", &v.centre_x, &v.centre_y, &v.pixels_per_unit) != 3)
                return usage();
            view = v;
        } else if (arg == "--coefficient" && has_value)
            coefficient = std::atoi(argv[++i]);
        else if (arg == "--scale" && has_value)
            scale = std::atoi(argv[++i]);
        else if (arg == "--rescale" && has_value)
            rescale = std::atoi(argv[++i]);
        else if (arg == "--angle" && has_value)
            angles.push_back(std::strtod(argv[++i], nullptr));
        else
            return usage();
    }

    if (explore_time) {
        // As the explorer window draws its scene.
        seism1::ExploreModel model;
        model.set(coefficient, angles.empty() ? 0.0 : angles.front());
        seism1::ExploreShown shown;
        shown.layered = names(shown_list, "layered");
        shown.exact = names(shown_list, "exact");
        shown.fan = names(shown_list, "fan");
        shown.ray = names(shown_list, "ray");
        const seism1::ExploreView v = view.value_or(model.fit(*explore_time, shown, width, height));
        surface::RecordingSurface scene;
        model.draw(scene, *explore_time, shown, v, width, height, caption);
        return print(scene);
    }
    if (travel_times) {
        // The panel of the explorer's medium, with the models' own curves.
        const models::Medium medium = models::medium_from_scroll(coefficient);
        const models::TravelTimeCurve curves[] = {
            models::exact_curve(medium), models::refracted_curve(models::Layers(medium, models::kDefaultThickness)),
            models::straight_curve_of_run(coefficient)};
        const char* curve_names[] = {"exact", "refracted", "straight"};
        models::TravelTimePanel panel;
        panel.medium = medium;
        for (std::size_t m = 0; m < 3; ++m) {
            panel.curves[m] = &curves[m];
            panel.shown[m] = names(curves_list, curve_names[m]);
        }
        if (!angles.empty())
            panel.launched_degrees = angles.front();
        panel.cursor_x = cursor;
        panel.legend = legend;
        surface::RecordingSurface rec;
        models::draw_travel_time_panel(rec, panel);
        return print(rec);
    }

    surface::RecordingSurface pictura;
    seism1::WindowlessHost host(scale);
    seism1::Simulation sim(pictura, host);
    sim.speed_coef = seism1::Simulation::coefficient_from_scroll(coefficient);
    auto overlay = [&] {
        if (exact)
            seism1::draw_exact_fronts(sim, pictura);
    };
    sim.run_simulation();
    overlay();
    for (double a : angles) {
        sim.launch_at_angle(a);
        overlay();
    }
    if (rescale) {
        host.scale = *rescale;
        sim.redraw_scaled();
        overlay();
    }

    return print(pictura);
}
