/*
 * Turns a list of kept drawing calls into one SVG document as text. It writes a white background
 * and an optional PNG base image, then maps each call from user to device coordinates through the
 * Scale in force and the size of the current kept area. Lines and dots are gathered in a PathRun,
 * one path per colour and pen. Boxes, texts, clears, Breaks and each change of area flush that run
 * first, so they stay in call order with it. Every coordinate goes through hundredths and number,
 * which keeps the path data short and its relative steps exact. Overlay calls are drawn last, in
 * the last area.
 */
#include "surface/SvgWriter.h"

#include "surface/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>

namespace surface {

namespace {

// Coordinates are written in hundredths of a pixel, as whole numbers, so
// that relative steps add up to exactly the absolute positions.
long long hundredths(double v) { return std::llround(v * 100.0); }

// Appends h hundredths as a decimal with at most two fraction digits and no trailing zeros: 1250
// gives "12.5", -7 gives "-0.07", 300 gives "3". A minus sign already separates two numbers, so a
// space is added only after a digit or a point. After a command letter nothing is added.
void number(std::string& out, long long h)
{
    if (h < 0) {
        out += '-';
        h = -h;
    } else if (!out.empty() && ((out.back() >= '0' && out.back() <= '9') || out.back() == '.')) {
        out += ' ';
    }
    out += std::to_string(h / 100);
    const int f = static_cast<int>(h % 100);
    if (f != 0) {
        out += '.';
        out += static_cast<char>('0' + f / 10);
        if (f % 10 != 0)
            out += static_cast<char>('0' + f % 10);
    }
}

// Starts from an empty string, so number puts no leading space into an attribute value.
std::string attribute_number(double v)
{
    std::string s;
    number(s, hundredths(v));
    return s;
}

// Lowercase #rrggbb; buf holds the seven characters and the terminator.
std::string hex(Colour c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// The length of the well-formed UTF-8 sequence at s[i], or 0 where none
// starts (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t sequence_length(const std::string& s, std::size_t i, char32_t& code)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        code = b0;
        return 1;
    }
    std::size_t n;
    char32_t lowest;
    // The lead byte gives the length and its own payload bits. lowest is the smallest code point
    // that needs that length, so an overlong form fails the check below.
    if ((b0 & 0xe0) == 0xc0) {
        n = 2;
        code = b0 & 0x1f;
        lowest = 0x80;
    } else if ((b0 & 0xf0) == 0xe0) {
        n = 3;
        code = b0 & 0x0f;
        lowest = 0x800;
    } else if ((b0 & 0xf8) == 0xf0) {
        n = 4;
        code = b0 & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the string counts as invalid.
    if (i + n > s.size())
        return 0;
    // Each continuation byte must be 10xxxxxx and adds six bits: 0xc3 0xa9 gives 0x03 << 6 | 0x29
    // = 0xe9, which is at least 0x80, so the length is 2.
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (byte(i + k) & 0x3f);
    }
    if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return n;
}

// Text as XML holds it: characters XML 1.0 cannot hold are left out, a
// byte that is not UTF-8 becomes the replacement character.
void escaped_text(std::string& out, const std::string& utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t u = 0;
        const std::size_t n = sequence_length(utf8, i, u);
        // Only the one bad byte is replaced, and scanning resumes at the next byte, so valid text
        // after it is kept.
        if (n == 0) {
            out += "\xef\xbf\xbd";
            ++i;
            continue;
        }
        // Control characters other than tab, newline and carriage return are dropped, as are
        // U+FFFE and U+FFFF. The three markup characters are escaped. Everything else is copied as
        // its own bytes.
        const bool unfit = (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xfffe || u == 0xffff;
        if (u == '&')
            out += "&amp;";
        else if (u == '<')
            out += "&lt;";
        else if (u == '>')
            out += "&gt;";
        else if (!unfit)
            out.append(utf8, i, n);
        i += n;
    }
}

// Paths for a run of lines and dots, one per colour and pen, written out in
// the order each first appeared. Within one run (a ray's halves, say) a later
// element of one path may come out under an earlier element of another where
// they touch; everything outside the run keeps its order.
class PathRun {
public:
    // Adds a segment to the path for its colour, width and style. A solid segment that starts
    // where the last one ended continues the subpath with no move. A zero-length segment is
    // written as h0 rather than dropped.
    void line(double ax, double ay, double bx, double by, Colour c, int width, int style)
    {
        Path& p = path(c, width, style, false);
        const long long x1 = hundredths(ax), y1 = hundredths(ay), x2 = hundredths(bx), y2 = hundredths(by);
        // Dashes start again at each segment, as the painter draws them.
        if (!p.has_pos || x1 != p.x || y1 != p.y || style != kSolid)
            move(p, x1, y1);
        if (x1 == x2 && y1 == y2) {
            p.d += 'h';
            number(p.d, 0);
            p.last = 'h';
        } else {
            // After an m, further pairs are read as relative linetos, so the letter is written
            // only after h, z or M; after an absolute M they would be absolute. Two joined
            // segments (0,0)-(100,0)-(100,50) in hundredths give "M0 0l1 0 0 0.5".
            if (p.last != 'l' && p.last != 'm')
                p.d += 'l';
            number(p.d, x2 - x1);
            number(p.d, y2 - y1);
            p.last = 'l';
        }
        p.x = x2;
        p.y = y2;
    }

    // A filled square with its top-left corner at (left, top), written as a closed relative
    // subpath. Filled paths always use width and style 0.
    void square(double left, double top, double side, Colour c)
    {
        Path& p = path(c, 0, 0, true);
        move(p, hundredths(left), hundredths(top));
        const long long s = hundredths(side);
        p.d += 'h';
        number(p.d, s);
        p.d += 'v';
        number(p.d, s);
        p.d += 'h';
        number(p.d, -s);
        p.d += 'z';
        p.last = 'z';
    }

    // A filled circle as two half arcs: from the leftmost point 2r to the right and back, with
    // radii r, no rotation, large-arc 1 and sweep 0. After z the pen is back at the move point,
    // which matches p.x and p.y, so later relative moves stay exact.
    void disc(double cx, double cy, double r, Colour c)
    {
        Path& p = path(c, 0, 0, true);
        move(p, hundredths(cx - r), hundredths(cy));
        const long long rr = hundredths(r);
        for (long long dx : {2 * rr, -2 * rr}) {
            p.d += 'a';
            number(p.d, rr);
            number(p.d, rr);
            p.d += " 0 1 0";
            number(p.d, dx);
            number(p.d, 0);
        }
        p.d += 'z';
        p.last = 'z';
    }

    // Writes each path in the order its key first appeared, then empties the run, so the next
    // element starts new paths with an absolute M. Dashed paths get dashes four widths long and
    // dotted ones dots one width long, each with gaps two widths long; width 1 dashed gives "4,2".
    void flush(std::string& out)
    {
        for (const Path& p : paths_) {
            if (p.fill) {
                out += "<path fill=\"" + hex(p.colour) + "\" d=\"";
            } else {
                out += "<path fill=\"none\" stroke=\"" + hex(p.colour) + "\" stroke-width=\"" +
                       std::to_string(p.width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
                if (p.style == kDashed)
                    out +=
                        " stroke-dasharray=\"" + std::to_string(4 * p.width) + ',' + std::to_string(2 * p.width) + '"';
                else if (p.style == kDotted)
                    out += " stroke-dasharray=\"" + std::to_string(p.width) + ',' + std::to_string(2 * p.width) + '"';
                out += " d=\"";
            }
            out += p.d;
            out += "\"/>\n";
        }
        paths_.clear();
    }

private:
    // d is the path data, (x, y) the pen in hundredths after the last command, and last the last
    // command letter, which decides whether a letter must be written.
    struct Path {
        Colour colour;
        int width, style;
        bool fill;
        std::string d;
        bool has_pos = false;
        long long x = 0, y = 0;
        char last = 0;
    };

    // Linear search by colour, width, style and fill, else a new path at the end. A push may move
    // the vector, so each caller uses the reference before asking for another.
    Path& path(Colour c, int width, int style, bool fill)
    {
        for (Path& p : paths_)
            if (p.colour == c && p.width == width && p.style == style && p.fill == fill)
                return p;
        paths_.push_back(Path{c, width, style, fill, {}});
        return paths_.back();
    }

    // The first move in a path is an absolute M; later ones are relative steps from the pen, and
    // whole hundredths keep them exact.
    static void move(Path& p, long long x, long long y)
    {
        if (!p.has_pos) {
            p.d += 'M';
            number(p.d, x);
            number(p.d, y);
            p.has_pos = true;
            p.x = x;
            p.y = y;
            p.last = 'M'; // pairs after it would be absolute
            return;
        } else {
            p.d += 'm';
            number(p.d, x - p.x);
            number(p.d, y - p.y);
        }
        p.has_pos = true;
        p.x = x;
        p.y = y;
        p.last = 'm';
    }

    std::vector<Path> paths_;
};

// Standard base64 with '=' padding. Each group of three bytes, zero-filled at the end, makes a
// 24-bit value split into four six-bit digits. With n real bytes only n + 1 digits are real, so a
// final single byte gives two digits and "==".
std::string base64(const std::string& bytes)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 0x3f] : '=';
    }
    return out;
}

struct Point {
    double x, y;
};

} // namespace

// Points to pixels at 96/72, rounded and never below 1: 8.25 points gives 11 pixels, 0 gives 1.
int label_pixel_size(float points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

// picture.calls must not be null and areas must not be empty, since both are read without a check.
std::string svg_document(const SvgPicture& picture, const AscentOf& ascent_of)
{
    const int W = picture.width, H = picture.height;
    const std::vector<KeptArea>& areas = picture.areas;
    const CallList& calls = *picture.calls;
    std::string out;
    out.reserve(4096 + calls.size() * 10);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
           "width=\"" +
           std::to_string(W) + "\" height=\"" + std::to_string(H) + "\" viewBox=\"0 0 " + std::to_string(W) + ' ' +
           std::to_string(H) + "\">\n<title>Tellura</title>\n";
    out += "<rect width=\"" + std::to_string(W) + "\" height=\"" + std::to_string(H) + "\" fill=\"" + hex(kBackground) +
           "\"/>\n";
    if (picture.base) {
        out += "<image x=\"0\" y=\"0\" width=\"" + attribute_number(picture.base->width) + "\" height=\"" +
               attribute_number(picture.base->height) +
               "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,";
        out += base64(picture.base->png);
        out += "\"/>\n";
    }

    // left, top, sw and sh follow the Scale in force, starting at the unit square a fresh surface
    // has; area, aw and ah follow the kept area of the call being written.
    PathRun run;
    std::map<int, double> ascents;
    float left = 0, top = 0, sw = 1, sh = 1;
    std::size_t area = 0;
    int aw = areas[0].width, ah = areas[0].height;
    bool clipped = false;
    // What was drawn on an earlier, smaller area shows only within it.
    auto enter_area = [&](std::size_t k) {
        run.flush(out);
        if (clipped)
            out += "</g>\n";
        area = k;
        aw = areas[k].width;
        ah = areas[k].height;
        const int vw = areas[k].visible_width, vh = areas[k].visible_height;
        // A clip group opens only when the visible part is smaller than the document: visible
        // 800x600 in a 1000x600 picture clips. Any previous group is closed first, so groups never
        // nest.
        clipped = vw < W || vh < H;
        if (clipped) {
            const std::string id = "area" + std::to_string(k);
            out += "<clipPath id=\"" + id + "\"><rect width=\"" + std::to_string(vw) + "\" height=\"" +
                   std::to_string(vh) + "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
        }
    };
    enter_area(0);
    // The same mapping and the same limits as the painter's.
    auto device = [&](double x, double y) { return Point{(x - left) * aw / sw, (y - top) * ah / sh}; };

    auto draw_call = [&](const CallList& list, std::size_t i) {
        const CallList::Stored& c = list.stored(i);
        switch (c.op) {
        case Op::Scale:
            left = c.x1;
            top = c.y1;
            sw = c.x2 - c.x1;
            sh = c.y2 - c.y1;
            break;
        case Op::Cls:
            run.flush(out);
            out += "<rect width=\"" + std::to_string(aw) + "\" height=\"" + std::to_string(ah) + "\" fill=\"" +
                   hex(kBackground) + "\"/>\n";
            break;
        case Op::Line:
        case Op::LineColour: {
            const Point a = device(c.x1, c.y1), b = device(c.x2, c.y2);
            double ax = a.x, ay = a.y, bx = b.x, by = b.y;
            // The area is widened by pad on every side before clip_segment; width 3 gives 19
            // pixels. When clip_segment returns false the segment is skipped.
            const double pad = 16 + c.draw_width;
            if (!clip_segment(ax, ay, bx, by, -pad, -pad, aw + pad, ah + pad))
                break;
            // Widths of 1 or less are written as 1. A plain Line takes the foreground colour, not
            // its stored one.
            run.line(ax, ay, bx, by, c.op == Op::Line ? kForeground : c.colour, c.draw_width <= 1 ? 1 : c.draw_width,
                     c.draw_style);
            break;
        }
        case Op::FilledBox: {
            const Point a = device(c.x1, c.y1), b = device(c.x2, c.y2);
            // A box is clamped to four pixels beyond the area, in either corner order. A box that
            // clamps to no width or height, such as one wholly left of the area, is dropped. A box
            // that is kept flushes the run and gets its own rect, so it lies above earlier lines.
            const double lo = -4, hix = aw + 4.0, hiy = ah + 4.0;
            const double l = std::clamp(std::min(a.x, b.x), lo, hix);
            const double r = std::clamp(std::max(a.x, b.x), lo, hix);
            const double t = std::clamp(std::min(a.y, b.y), lo, hiy);
            const double bo = std::clamp(std::max(a.y, b.y), lo, hiy);
            if (!(r > l && bo > t))
                break;
            run.flush(out);
            out += "<rect x=\"" + attribute_number(l) + "\" y=\"" + attribute_number(t) + "\" width=\"" +
                   attribute_number(r - l) + "\" height=\"" + attribute_number(bo - t) + "\" fill=\"" + hex(c.colour) +
                   "\"/>\n";
            break;
        }
        case Op::PSet: {
            const Point p = device(c.x1, c.y1);
            // A dot is skipped when its centre is a pen width or more outside the area. Pens of 1
            // or 2 pixels give a square, wider ones a disc of diameter w: width 5 gives radius
            // 2.5.
            const double w = std::max(1, c.draw_width);
            if (!(p.x > -w && p.x < aw + w && p.y > -w && p.y < ah + w))
                break;
            if (w <= 2)
                run.square(p.x - w / 2, p.y - w / 2, w, c.colour);
            else
                run.disc(p.x, p.y, w / 2, c.colour);
            break;
        }
        case Op::Print: {
            const Point p = device(c.x1, c.y1);
            // Text a million pixels or more away is skipped, and so is a NaN position, because the
            // comparison then fails.
            if (!(std::fabs(p.x) < 1e6 && std::fabs(p.y) < 1e6))
                break;
            const int pixels = label_pixel_size(c.font_size);
            // The ascent is asked for once per pixel size and then cached. y moves down by it
            // because SVG places text by its baseline, while Print gives the top-left corner.
            auto [it, fresh] = ascents.try_emplace(pixels, 0.0);
            if (fresh)
                it->second = ascent_of(pixels);
            run.flush(out);
            out += "<text x=\"" + attribute_number(p.x) + "\" y=\"" + attribute_number(p.y + it->second) +
                   "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"" + std::to_string(pixels) + "\" fill=\"" +
                   hex(kForeground) + "\" xml:space=\"preserve\">";
            escaped_text(out, list.text(c));
            out += "</text>\n";
            break;
        }
        case Op::Break:
            run.flush(out);
            break;
        default:
            break; // settings travel with the drawing calls
        }
    };
    // Before each call, every area whose first index has been reached is entered in turn, so the
    // call lands in the last area starting at or before it. This relies on areas being in
    // increasing first order.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        while (area + 1 < areas.size() && areas[area + 1].first <= i)
            enter_area(area + 1);
        draw_call(calls, i);
    }
    // The overlay, on top, in the area as it is now.
    if (picture.overlay && !picture.overlay->empty()) {
        enter_area(areas.size() - 1);
        for (std::size_t i = 0; i < picture.overlay->size(); ++i)
            draw_call(*picture.overlay, i);
    }
    // Flushes the last run and closes any open clip group, so the document ends well formed.
    run.flush(out);
    if (clipped)
        out += "</g>\n";
    out += "</svg>\n";
    return out;
}

} // namespace surface
