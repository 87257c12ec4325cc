#include "painting/Picture.h"

#include "painting/Files.h"
#include "surface/SvgWriter.h"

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

void Picture::resize(int width, int height, qreal device_pixel_ratio)
{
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

void Picture::Lines(const float* ends, std::size_t segments, Colour c)
{
    marking_.resize(4 * segments);
    const std::size_t kept = raster_.draw_lines(ends, segments, c, marking_.data());
    if (kept == 0)
        return;
    recorder_.Lines(marking_.data(), kept, c);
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
                const int pixels = label_pixel_size(s.font_size);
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

QByteArray Picture::svg() const { return svg_with(overlay_); }

QByteArray Picture::svg_with(const RecordingSurface& overlay) const
{
    SvgPicture picture;
    picture.width = raster_.width();
    picture.height = raster_.height();
    picture.calls = &recorder_.calls();
    picture.areas = areas_;
    if (!overlay.calls().empty())
        picture.overlay = &overlay.calls();
    BaseImage base;
    if (base_) {
        QByteArray png;
        if (encode_png(*base_, &png, nullptr)) {
            base.png = png.toStdString();
            base.width = base_->deviceIndependentSize().width();
            base.height = base_->deviceIndependentSize().height();
            picture.base = &base;
        }
    }
    const std::string document =
        svg_document(picture, [](int pixel_size) { return QFontMetricsF(pixel_font(pixel_size)).ascent(); });
    return QByteArray::fromStdString(document);
}

bool Picture::save_native(const std::string& native_path, QString* message) const
{
    return save_native_with(native_path, message, overlay_);
}

bool Picture::save_with(const QString& path, QString* message, const std::function<void(Surface&)>& more) const
{
    RecordingSurface overlay;
    replay(overlay_.calls(), overlay);
    if (overlay.calls().empty())
        overlay.Scale(raster_.ScaleLeft(), raster_.ScaleTop(), raster_.ScaleLeft() + raster_.ScaleWidth(),
                      raster_.ScaleTop() + raster_.ScaleHeight());
    more(overlay);
    return save_native_with(QFile::encodeName(path).toStdString(), message, overlay);
}

bool Picture::save_native_with(const std::string& native_path, QString* message,
                               const RecordingSurface& overlay) const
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
        if (!encode_png(composed_with(overlay), &bytes, message))
            return false;
    } else {
        bytes = svg_with(overlay);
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

void Picture::paint_overlay(QPainter& painter) const { paint_layer(painter, overlay_); }

void Picture::paint_layer(QPainter& painter, const RecordingSurface& overlay) const
{
    if (overlay.calls().empty())
        return;
    painter.save();
    painter.setClipRect(QRect(0, 0, raster_.width(), raster_.height()));
    LayerSurface layer(&painter, raster_.width(), raster_.height(), painter.device()->devicePixelRatioF());
    replay(overlay.calls(), layer);
    painter.restore();
}

QImage Picture::composed() const { return composed_with(overlay_); }

QImage Picture::composed_with(const RecordingSurface& overlay) const
{
    if (overlay.calls().empty())
        return raster_.image();
    QImage image = raster_.image().copy();
    QPainter painter(&image);
    paint_layer(painter, overlay);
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
