#include "painting/Picture.h"

#include "painting/Files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace surface {

namespace {
// About 24 MB of kept calls, a few hundred rays on one picture without a
// redraw; a class session seldom comes near it.
constexpr std::size_t kMostKeptCalls = 750000;

// ------------------------------------------------------------------ SVG ----

// Coordinates are written in hundredths of a pixel, as whole numbers, so
// that relative steps add up to exactly the absolute positions.
long long hundredths(double v) { return std::llround(v * 100.0); }

void number(std::string& out, long long h)
{
    if (h < 0) {
        out += '-';
        h = -h;
    } else if (!out.empty() && (std::isdigit(static_cast<unsigned char>(out.back())) || out.back() == '.')) {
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

std::string attribute_number(double v)
{
    std::string s;
    number(s, hundredths(v));
    return s;
}

std::string hex(Colour c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

void escaped_text(std::string& out, const std::string& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QString clean;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Characters XML 1.0 cannot hold are left out.
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xfffe || u == 0xffff)
            continue;
        if (u == '&')
            clean += QLatin1String("&amp;");
        else if (u == '<')
            clean += QLatin1String("&lt;");
        else if (u == '>')
            clean += QLatin1String("&gt;");
        else
            clean += c;
    }
    out += clean.toStdString();
}

// Paths for a run of lines and dots, one per colour and pen, written out in
// the order each first appeared. Within one run (a ray's halves, say) a later
// element of one path may come out under an earlier element of another where
// they touch; everything outside the run keeps its order.
class PathRun {
public:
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
            if (p.last != 'l' && p.last != 'm')
                p.d += 'l';
            number(p.d, x2 - x1);
            number(p.d, y2 - y1);
            p.last = 'l';
        }
        p.x = x2;
        p.y = y2;
    }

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

    void flush(std::string& out)
    {
        for (const Path& p : paths_) {
            if (p.fill) {
                out += "<path fill=\"" + hex(p.colour) + "\" d=\"";
            } else {
                out += "<path fill=\"none\" stroke=\"" + hex(p.colour) + "\" stroke-width=\"" +
                       std::to_string(p.width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
                if (p.style == kDashed)
                    out += " stroke-dasharray=\"" + std::to_string(4 * p.width) + ',' + std::to_string(2 * p.width) + '"';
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
    struct Path {
        Colour colour;
        int width, style;
        bool fill;
        std::string d;
        bool has_pos = false;
        long long x = 0, y = 0;
        char last = 0;
    };

    Path& path(Colour c, int width, int style, bool fill)
    {
        for (Path& p : paths_)
            if (p.colour == c && p.width == width && p.style == style && p.fill == fill)
                return p;
        paths_.push_back(Path{c, width, style, fill, {}});
        return paths_.back();
    }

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

// Draws through a painter that someone else holds: a widget's or an image's.
class LayerSurface : public PainterSurface {
public:
    LayerSurface(QPainter* painter, int width, int height, qreal ratio) { set_painter(painter, width, height, ratio); }
};

QFont pixel_font(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QFont label_font(float points) { return pixel_font(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)))); }

} // namespace

Picture::Area Picture::whole_area(const RasterSurface& raster)
{
    return Area{0, raster.width(), raster.height(), raster.width(), raster.height()};
}

Picture::Picture(int width, int height, qreal device_pixel_ratio)
    : TeeSurface(raster_, recorder_), raster_(width, height, device_pixel_ratio)
{
    recorder_.set_forget_on_cls(true);
    recorder_.set_drawing_only(true);
    areas_.assign(1, whole_area(raster_));
}

void Picture::copy_from(const Picture& other)
{
    if (this == &other)
        return;
    count_change();
    raster_.copy_from(other.raster_);
    recorder_ = other.recorder_;
    overlay_ = other.overlay_;
    areas_ = other.areas_;
    base_ = other.base_;
}

void Picture::swap(Picture& other)
{
    if (this == &other)
        return;
    count_change();
    other.count_change();
    raster_.swap(other.raster_);
    std::swap(recorder_, other.recorder_);
    std::swap(overlay_, other.overlay_);
    areas_.swap(other.areas_);
    base_.swap(other.base_);
}

void Picture::resize(int width, int height, qreal device_pixel_ratio)
{
    count_change();
    raster_.resize(width, height, device_pixel_ratio);
    const int w = raster_.width(), h = raster_.height();
    if (w == areas_.back().width && h == areas_.back().height)
        return;
    // Calls kept so far stay where they were drawn, on the old area, and
    // lose what falls outside the new one.
    for (Area& a : areas_) {
        a.visible_width = std::min(a.visible_width, w);
        a.visible_height = std::min(a.visible_height, h);
    }
    if (areas_.back().first == recorder_.calls().size())
        areas_.back() = Area{areas_.back().first, w, h, w, h};
    else
        areas_.push_back(Area{recorder_.calls().size(), w, h, w, h});
}

void Picture::drawn()
{
    if (recorder_.calls().size() > kMostKeptCalls) {
        base_ = raster_.snapshot();
        recorder_.restart();
        areas_.assign(1, whole_area(raster_));
    }
}

void Picture::Cls()
{
    TeeSurface::Cls();
    base_.reset();
    areas_.assign(1, whole_area(raster_));
}

void Picture::Line(float x1, float y1, float x2, float y2)
{
    if (!raster_.draw_line(x1, y1, x2, y2, kForeground))
        return;
    recorder_.Line(x1, y1, x2, y2);
    drawn();
}

void Picture::Line(float x1, float y1, float x2, float y2, Colour c)
{
    if (!raster_.draw_line(x1, y1, x2, y2, c))
        return;
    recorder_.Line(x1, y1, x2, y2, c);
    drawn();
}

void Picture::PSet(float x, float y, Colour c)
{
    if (!raster_.draw_dot(x, y, c))
        return;
    recorder_.PSet(x, y, c);
    drawn();
}

void Picture::LineFilledBox(float x1, float y1, float x2, float y2, Colour c)
{
    const QPointF a = raster_.to_device(x1, y1), b = raster_.to_device(x2, y2);
    if (std::min(a.x(), b.x()) <= 0 && std::min(a.y(), b.y()) <= 0 && std::max(a.x(), b.x()) >= raster_.width() &&
        std::max(a.y(), b.y()) >= raster_.height()) {
        // A box over the whole area hides everything drawn before it.
        recorder_.restart();
        base_.reset();
        areas_.assign(1, whole_area(raster_));
    } else {
        // A run fills the ground over the last run's fronts: without this the
        // kept calls would grow by a run at every click, in fresh memory.
        // The box as the painter fills it (see PainterSurface::LineFilledBox).
        const double lo = -4, hix = raster_.width() + 4.0, hiy = raster_.height() + 4.0;
        const double l = std::clamp(std::min(a.x(), b.x()), lo, hix);
        const double r = std::clamp(std::max(a.x(), b.x()), lo, hix);
        const double t = std::clamp(std::min(a.y(), b.y()), lo, hiy);
        const double bo = std::clamp(std::max(a.y(), b.y()), lo, hiy);
        if (r > l && bo > t)
            forget_hidden(QRectF(QPointF(l, t), QPointF(r, bo)));
    }
    TeeSurface::LineFilledBox(x1, y1, x2, y2, c);
}

QRectF Picture::text_box(int pixel_size, const std::string& text)
{
    auto [it, fresh] = text_boxes_.try_emplace({pixel_size, text});
    if (fresh) {
        if (text_boxes_.size() > 4096) {
            text_boxes_.clear();
            it = text_boxes_.try_emplace({pixel_size, text}).first;
        }
        const QFontMetricsF metrics(pixel_font(pixel_size));
        const QString s = QString::fromStdString(text);
        // The ink, from the top-left corner the text is written at (its
        // baseline lies an ascent lower).
        it->second = metrics.boundingRect(s).translated(0, metrics.ascent());
    }
    return it->second;
}

void Picture::forget_hidden(const QRectF& box)
{
    const std::size_t first = areas_.back().first;
    const CallList& calls = recorder_.calls();
    const std::size_t n = calls.size();
    if (first >= n)
        return;
    // The user coordinates in force at the area's first call.
    float left = 0, top = 0, sw = 1, sh = 1;
    for (std::size_t i = first + 1; i-- > 0;) {
        const CallList::Stored& s = calls.stored(i);
        if (s.op == Op::Scale) {
            left = s.x1;
            top = s.y1;
            sw = s.x2 - s.x1;
            sh = s.y2 - s.y1;
            break;
        }
    }
    const double aw = raster_.width(), ah = raster_.height();
    // A margin of two pixels around every mark: the fill's edges and the
    // rounding of pens to device pixels never reach that far.
    // Where the box reaches an edge of the area, marks beyond it never show.
    constexpr double kFar = 1e300;
    const double bl = box.left() <= 0 ? -kFar : box.left() + 2, bt = box.top() <= 0 ? -kFar : box.top() + 2;
    const double br = box.right() >= aw ? kFar : box.right() - 2, bb = box.bottom() >= ah ? kFar : box.bottom() - 2;
    auto inside = [&](double l, double t, double r, double b) { return l >= bl && t >= bt && r <= br && b <= bb; };

    // First the calls the box covers, in the same mapping as the painter's
    // and the SVG writer's...
    // A small box (the angle label's) is only looked at for the boxes and
    // texts it covers: lines are left to the next run's ground.
    const bool small = 4 * box.width() * box.height() < aw * ah;
    marks_.assign(n - first, Mark{});
    std::uint32_t view = 0;
    for (std::size_t i = first; i < n; ++i) {
        const CallList::Stored& s = calls.stored(i);
        Mark& m = marks_[i - first];
        m.view = view;
        if (small && s.op != Op::FilledBox && s.op != Op::Print && s.op != Op::Scale)
            continue;
        const double x1 = (s.x1 - left) * aw / sw, y1 = (s.y1 - top) * ah / sh;
        const double x2 = (s.x2 - left) * aw / sw, y2 = (s.y2 - top) * ah / sh;
        const double half = std::max(1, s.draw_width) / 2.0;
        switch (s.op) {
        case Op::Scale:
            if (s.x1 != left || s.y1 != top || s.x2 - s.x1 != sw || s.y2 - s.y1 != sh)
                m.view = ++view;
            left = s.x1;
            top = s.y1;
            sw = s.x2 - s.x1;
            sh = s.y2 - s.y1;
            break;
        case Op::Line:
        case Op::LineColour:
            m.hidden = inside(std::min(x1, x2) - half, std::min(y1, y2) - half, std::max(x1, x2) + half,
                              std::max(y1, y2) + half);
            m.repeatable = true;
            break;
        case Op::PSet:
            m.hidden = inside(x1 - half, y1 - half, x1 + half, y1 + half);
            m.repeatable = true;
            break;
        case Op::FilledBox: {
            // Clamped as the painter clamps it; the same box again is hidden.
            const double lo = -4, hix = aw + 4.0, hiy = ah + 4.0;
            m.hidden = std::clamp(std::min(x1, x2), lo, hix) >= box.left() &&
                       std::clamp(std::min(y1, y2), lo, hiy) >= box.top() &&
                       std::clamp(std::max(x1, x2), lo, hix) <= box.right() &&
                       std::clamp(std::max(y1, y2), lo, hiy) <= box.bottom();
            m.repeatable = true;
            break;
        }
        case Op::Print:
            if (std::fabs(x1) < 1e6 && std::fabs(y1) < 1e6) {
                const int pixels = std::max(1, static_cast<int>(std::lround(s.font_size * 96.0 / 72.0)));
                const QRectF t = text_box(pixels, calls.text(s)).translated(x1, y1);
                m.hidden = inside(t.left(), t.top(), t.right(), t.bottom());
            }
            break;
        default:
            break;
        }
    }
    // ...then every opaque call that a later one repeats exactly: the later
    // one paints the same pixels over it, whatever came between. (Text is
    // blended at its edges, so a repeated print is kept.)
    // Looked for at the boxes that start a run (the ground), not at every
    // small one.
    if (small) {
        erase_marked(first);
        return;
    }
    std::size_t capacity = 64;
    while (capacity < 2 * (n - first))
        capacity *= 2;
    seen_.assign(capacity, Seen{});
    for (std::size_t i = n; i-- > first;) {
        Mark& m = marks_[i - first];
        if (!m.repeatable || m.hidden)
            continue;
        const CallList::Stored& s = calls.stored(i);
        Seen key{};
        key.used = 1;
        key.view = m.view;
        key.op_colour = static_cast<std::uint32_t>(s.op) | std::uint32_t{s.colour.r} << 8 |
                        std::uint32_t{s.colour.g} << 16 | std::uint32_t{s.colour.b} << 24;
        key.x1 = std::bit_cast<std::uint32_t>(s.x1);
        key.y1 = std::bit_cast<std::uint32_t>(s.y1);
        key.x2 = std::bit_cast<std::uint32_t>(s.x2);
        key.y2 = std::bit_cast<std::uint32_t>(s.y2);
        key.width_style = static_cast<std::uint32_t>(s.draw_width) << 8 ^ static_cast<std::uint32_t>(s.draw_style);
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint32_t v : {key.view, key.op_colour, key.x1, key.y1, key.x2, key.y2, key.width_style})
            h = (h ^ v) * 1099511628211ull;
        // The product carries low bits upwards only: fold the high ones in.
        h ^= h >> 29;
        h *= 0xbf58476d1ce4e5b9ull;
        h ^= h >> 32;
        for (std::size_t k = h & (capacity - 1);; k = (k + 1) & (capacity - 1)) {
            Seen& slot = seen_[k];
            if (!slot.used) {
                slot = key;
                break;
            }
            if (slot == key) {
                m.hidden = true;
                break;
            }
        }
    }
    erase_marked(first);
}

void Picture::erase_marked(std::size_t first)
{
    // A box or a text ends a run of lines in the SVG (the lines before it lie
    // under it): a hidden one leaves a Break in its place, so that the lines
    // around it keep their layers.
    std::size_t k = 0;
    bool after_break = false;
    recorder_.erase_hidden(first, [&](CallList::Stored& s) {
        const Mark& m = marks_[k++];
        if (m.hidden && s.op != Op::FilledBox && s.op != Op::Print)
            return true;
        if (m.hidden)
            s.op = Op::Break;
        if (s.op == Op::Break) {
            if (after_break)
                return true;
            after_break = true;
        } else if (s.op != Op::Scale) {
            after_break = false;
        }
        return false;
    });
}

QByteArray Picture::svg() const
{
    const int W = raster_.width(), H = raster_.height();
    std::string out;
    const CallList& calls = recorder_.calls();
    out.reserve(4096 + calls.size() * 10);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
           std::to_string(W) + "\" height=\"" + std::to_string(H) + "\" viewBox=\"0 0 " + std::to_string(W) + ' ' +
           std::to_string(H) + "\">\n<title>Tellura</title>\n";
    out += "<rect width=\"" + std::to_string(W) + "\" height=\"" + std::to_string(H) + "\" fill=\"" + hex(kBackground) +
           "\"/>\n";
    if (base_) {
        QByteArray png;
        if (encode_png(*base_, &png, nullptr)) {
            const QSizeF size = base_->deviceIndependentSize();
            out += "<image x=\"0\" y=\"0\" width=\"" + attribute_number(size.width()) + "\" height=\"" +
                   attribute_number(size.height()) + "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,";
            out += png.toBase64().toStdString();
            out += "\"/>\n";
        }
    }

    // What was drawn on an earlier, smaller area shows only within it.
    std::vector<QSize> visible;
    for (const Area& a : areas_)
        visible.emplace_back(a.visible_width, a.visible_height);

    PathRun run;
    std::map<int, double> ascents;
    float left = 0, top = 0, sw = 1, sh = 1;
    std::size_t area = 0;
    int aw = areas_[0].width, ah = areas_[0].height;
    bool clipped = false;
    auto enter_area = [&](std::size_t k) {
        run.flush(out);
        if (clipped)
            out += "</g>\n";
        area = k;
        aw = areas_[k].width;
        ah = areas_[k].height;
        clipped = visible[k].width() < W || visible[k].height() < H;
        if (clipped) {
            const std::string id = "area" + std::to_string(k);
            out += "<clipPath id=\"" + id + "\"><rect width=\"" + std::to_string(visible[k].width()) + "\" height=\"" +
                   std::to_string(visible[k].height()) + "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
        }
    };
    enter_area(0);
    // The same mapping and the same limits as the painter's.
    auto device = [&](double x, double y) { return QPointF((x - left) * aw / sw, (y - top) * ah / sh); };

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
            const QPointF a = device(c.x1, c.y1), b = device(c.x2, c.y2);
            double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
            const double pad = 16 + c.draw_width;
            if (!clip_segment(ax, ay, bx, by, -pad, -pad, aw + pad, ah + pad))
                break;
            run.line(ax, ay, bx, by, c.op == Op::Line ? kForeground : c.colour, c.draw_width <= 1 ? 1 : c.draw_width,
                     c.draw_style);
            break;
        }
        case Op::FilledBox: {
            const QPointF a = device(c.x1, c.y1), b = device(c.x2, c.y2);
            const double lo = -4, hix = aw + 4.0, hiy = ah + 4.0;
            const double l = std::clamp(std::min(a.x(), b.x()), lo, hix);
            const double r = std::clamp(std::max(a.x(), b.x()), lo, hix);
            const double t = std::clamp(std::min(a.y(), b.y()), lo, hiy);
            const double bo = std::clamp(std::max(a.y(), b.y()), lo, hiy);
            if (!(r > l && bo > t))
                break;
            run.flush(out);
            out += "<rect x=\"" + attribute_number(l) + "\" y=\"" + attribute_number(t) + "\" width=\"" +
                   attribute_number(r - l) + "\" height=\"" + attribute_number(bo - t) + "\" fill=\"" + hex(c.colour) +
                   "\"/>\n";
            break;
        }
        case Op::PSet: {
            const QPointF p = device(c.x1, c.y1);
            const double w = std::max(1, c.draw_width);
            if (!(p.x() > -w && p.x() < aw + w && p.y() > -w && p.y() < ah + w))
                break;
            if (w <= 2)
                run.square(p.x() - w / 2, p.y() - w / 2, w, c.colour);
            else
                run.disc(p.x(), p.y(), w / 2, c.colour);
            break;
        }
        case Op::Print: {
            const QPointF p = device(c.x1, c.y1);
            if (!(std::fabs(p.x()) < 1e6 && std::fabs(p.y()) < 1e6))
                break;
            const QFont font = label_font(c.font_size);
            auto [it, fresh] = ascents.try_emplace(font.pixelSize(), 0.0);
            if (fresh)
                it->second = QFontMetricsF(font).ascent();
            run.flush(out);
            out += "<text x=\"" + attribute_number(p.x()) + "\" y=\"" + attribute_number(p.y() + it->second) +
                   "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"" + std::to_string(font.pixelSize()) +
                   "\" fill=\"" + hex(kForeground) + "\" xml:space=\"preserve\">";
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
    for (std::size_t i = 0; i < calls.size(); ++i) {
        while (area + 1 < areas_.size() && areas_[area + 1].first <= i)
            enter_area(area + 1);
        draw_call(calls, i);
    }
    // The overlay, on top, in the area as it is now.
    if (has_overlay()) {
        enter_area(areas_.size() - 1);
        for (std::size_t i = 0; i < overlay_.calls().size(); ++i)
            draw_call(overlay_.calls(), i);
    }
    run.flush(out);
    if (clipped)
        out += "</g>\n";
    out += "</svg>\n";
    return QByteArray::fromStdString(out);
}

bool Picture::save_native(const std::string& native_path, QString* message) const
{
    const std::size_t dot = native_path.find_last_of("./");
    std::string suffix = dot != std::string::npos && native_path[dot] == '.' ? native_path.substr(dot + 1) : "";
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (suffix != "png" && suffix != "svg") {
        if (message)
            //: Why a picture was not saved; it follows "The picture was not saved to <path>: ".
            *message = QCoreApplication::translate("surface::Picture", "the file name must end in .png or .svg");
        return false;
    }
    // Refused before any work, so that nothing is encoded for nothing.
    if (const QString refused = refusal_to_write_native(native_path); !refused.isEmpty()) {
        if (message)
            *message = refused;
        return false;
    }
    QByteArray bytes;
    if (suffix == "png") {
        if (!encode_png(composed(), &bytes, message))
            return false;
    } else {
        bytes = svg();
    }
    return write_file_atomically_native(native_path, bytes, message);
}

Surface& Picture::begin_overlay()
{
    overlay_ = RecordingSurface();
    overlay_.Scale(raster_.ScaleLeft(), raster_.ScaleTop(), raster_.ScaleLeft() + raster_.ScaleWidth(),
                   raster_.ScaleTop() + raster_.ScaleHeight());
    return overlay_;
}

void Picture::paint_overlay(QPainter& painter) const
{
    if (!has_overlay())
        return;
    painter.save();
    painter.setClipRect(QRect(0, 0, raster_.width(), raster_.height()));
    LayerSurface layer(&painter, raster_.width(), raster_.height(), painter.device()->devicePixelRatioF());
    replay(overlay_.calls(), layer);
    painter.restore();
}

QImage Picture::composed() const
{
    if (!has_overlay())
        return raster_.image();
    QImage image = raster_.image().copy();
    QPainter painter(&image);
    paint_overlay(painter);
    painter.end();
    return image;
}

bool Picture::save(const QString& path, QString* message) const
{
    return save_native(QFile::encodeName(path).toStdString(), message);
}

bool save_image_atomically(const QImage& image, const QString& path, QString* message)
{
    QByteArray png;
    if (const QString refused = refusal_to_write(path); !refused.isEmpty()) {
        if (message)
            *message = refused;
        return false;
    }
    return encode_png(image, &png, message) && write_file_atomically(path, png, message);
}

} // namespace surface
