// Time from a mouse click to the last repaint it causes, as a user sees it:
// the click goes in through the XTest extension and the repaints come back
// as Damage events on the window, all through the X server.
//
//   click_latency NAME X,Y [X,Y ...] [--clicks N] [--quiet MS]
//
// finds the mapped window whose title contains NAME, clicks N times (30 by
// default) at the given window positions in turn, and after each click waits
// until the window has not been repainted for MS milliseconds (250 by
// default). The time to the last repaint of each click is one sample; prints
// the median, the 90th percentile and the maximum in milliseconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

Window find_window(Display* dpy, Window w, const std::string& name)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(dpy, w, &attributes) && attributes.map_state == IsViewable) {
        char* title = nullptr;
        if (XFetchName(dpy, w, &title) && title) {
            const bool match = std::strstr(title, name.c_str()) != nullptr;
            XFree(title);
            if (match)
                return w;
        }
    }
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
        for (unsigned int i = n; i-- > 0 && !found;)
            found = find_window(dpy, children[i], name);
        if (children)
            XFree(children);
    }
    return found;
}

// Drains pending events; true when one of them was a repaint.
bool drain(Display* dpy, int damage_event, Damage damage)
{
    bool repainted = false;
    while (XPending(dpy)) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == damage_event + XDamageNotify) {
            repainted = true;
            XDamageSubtract(dpy, damage, None, None);
        }
    }
    return repainted;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: click_latency NAME X,Y [X,Y ...] [--clicks N] [--quiet MS]\n");
        return 2;
    }
    const std::string name = argv[1];
    std::vector<std::pair<int, int>> places;
    int clicks = 30, quiet_ms = 250;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--clicks") && i + 1 < argc)
            clicks = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--quiet") && i + 1 < argc)
            quiet_ms = std::atoi(argv[++i]);
        else {
            int x = 0, y = 0;
            if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2) {
                std::fprintf(stderr, "click_latency: %s is not a position X,Y\n", argv[i]);
                return 2;
            }
            places.emplace_back(x, y);
        }
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "click_latency: no X display\n");
        return 2;
    }
    int damage_event = 0, damage_error = 0, xtest_event = 0, xtest_error = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error) ||
        !XTestQueryExtension(dpy, &xtest_event, &xtest_error, &major, &minor)) {
        std::fprintf(stderr, "click_latency: the X server lacks the Damage or XTest extension\n");
        return 2;
    }
    Window window = 0;
    for (int tries = 0; tries < 200 && !window; ++tries) {
        window = find_window(dpy, DefaultRootWindow(dpy), name);
        if (!window)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!window) {
        std::fprintf(stderr, "click_latency: no window titled '%s'\n", name.c_str());
        return 2;
    }
    Window child;
    int wx = 0, wy = 0;
    XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &wx, &wy, &child);
    const Damage damage = XDamageCreate(dpy, window, XDamageReportNonEmpty);
    XSync(dpy, False);
    const int fd = ConnectionNumber(dpy);

    std::vector<double> samples;
    for (int k = 0; k < clicks; ++k) {
        const auto [px, py] = places[static_cast<std::size_t>(k) % places.size()];
        XTestFakeMotionEvent(dpy, -1, wx + px, wy + py, 0);
        XSync(dpy, False);
        drain(dpy, damage_event, damage);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        drain(dpy, damage_event, damage);

        const auto t0 = Clock::now();
        XTestFakeButtonEvent(dpy, 1, True, 0);
        XTestFakeButtonEvent(dpy, 1, False, 0);
        XFlush(dpy);
        Clock::time_point last{};
        bool seen = false;
        for (;;) {
            const double since = seen ? ms_since(last, Clock::now()) : ms_since(t0, Clock::now());
            const int left = static_cast<int>((seen ? quiet_ms : 3000) - since);
            if (left <= 0)
                break;
            pollfd p{fd, POLLIN, 0};
            if (!XPending(dpy) && poll(&p, 1, left) <= 0)
                continue;
            if (drain(dpy, damage_event, damage)) {
                last = Clock::now();
                seen = true;
            }
        }
        if (!seen) {
            std::fprintf(stderr, "click_latency: click %d at %d,%d caused no repaint\n", k + 1, px, py);
            return 1;
        }
        samples.push_back(ms_since(t0, last));
    }
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) {
        return samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * samples.size()))];
    };
    std::printf("clicks %zu  median %.1f ms  p90 %.1f ms  max %.1f ms\n", samples.size(), at(0.5), at(0.9),
                samples.back());
    XDamageDestroy(dpy, damage);
    XCloseDisplay(dpy);
    return 0;
}
