// Prints every drawing call of one session, in order, as the recorder kept
// it: the run, each angle in turn, then a redraw at another scale, with the
// exact fronts after each step when asked; the same steps as `tellura render`.
// The browser build is checked against this list call by call.
//
//   recorded_calls [--coefficient N] [--scale S] [--angle DEG]... [--rescale S2] [--exact]
//
// One line per call: op,x1,y1,x2,y2,colour,width,style,font,text where op is
// the recorder's operation number, colour is 0xRRGGBB as a decimal number and
// every float is written in its shortest form that reads back the same.
#include "simulation/exact.h"
#include "simulation/seism1.h"
#include "surface/RecordingSurface.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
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
                         "[--exact]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int coefficient = 25, scale = 20;
    std::optional<int> rescale;
    std::vector<double> angles;
    bool exact = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--exact")
            exact = true;
        else if (arg == "--coefficient" && has_value)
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

    std::string out;
    out.reserve(pictura.calls().size() * 64);
    for (const surface::Call& c : pictura.calls()) {
        out += std::to_string(static_cast<int>(c.op)) + ',' + shortest(c.x1) + ',' + shortest(c.y1) + ',' +
               shortest(c.x2) + ',' + shortest(c.y2) + ',' +
               std::to_string((c.colour.r << 16) | (c.colour.g << 8) | c.colour.b) + ',' +
               std::to_string(c.draw_width) + ',' + std::to_string(c.draw_style) + ',' + shortest(c.font_size) +
               ',' + c.text + '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
