#include "painting/Picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QSvgGenerator>

namespace surface {

namespace {
// About 20 MB of kept calls; a class session seldom reaches it.
constexpr std::size_t kMostKeptCalls = 250000;

// Draws through a painter that someone else holds: an SVG generator's, a
// widget's or an image's.
class SvgSurface : public PainterSurface {
public:
    SvgSurface(QPainter* painter, int width, int height) { set_painter(painter, width, height); }
};

bool write_atomically(const QString& path, const QByteArray& bytes, QString* message)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (message)
            *message = file.errorString();
        return false;
    }
    return true;
}
} // namespace

Picture::Picture(int width, int height, qreal device_pixel_ratio) : raster_(width, height, device_pixel_ratio)
{
    recorder_.set_forget_on_cls(true);
}

void Picture::resize(int width, int height, qreal device_pixel_ratio)
{
    const bool changed = width != raster_.width() || height != raster_.height();
    raster_.resize(width, height, device_pixel_ratio);
    if (changed) {
        // Kept calls would land elsewhere at the new size: keep the pixels.
        base_ = raster_.snapshot();
        recorder_.restart();
    }
}

void Picture::kept()
{
    if (recorder_.calls().size() > kMostKeptCalls) {
        base_ = raster_.snapshot();
        recorder_.restart();
    }
}

void Picture::Scale(float x1, float y1, float x2, float y2)
{
    raster_.Scale(x1, y1, x2, y2);
    recorder_.Scale(x1, y1, x2, y2);
}

void Picture::Cls()
{
    raster_.Cls();
    recorder_.Cls();
    base_.reset();
}

void Picture::Line(float x1, float y1, float x2, float y2)
{
    raster_.Line(x1, y1, x2, y2);
    recorder_.Line(x1, y1, x2, y2);
    kept();
}

void Picture::Line(float x1, float y1, float x2, float y2, Colour c)
{
    raster_.Line(x1, y1, x2, y2, c);
    recorder_.Line(x1, y1, x2, y2, c);
    kept();
}

void Picture::LineFilledBox(float x1, float y1, float x2, float y2, Colour c)
{
    raster_.LineFilledBox(x1, y1, x2, y2, c);
    recorder_.LineFilledBox(x1, y1, x2, y2, c);
    kept();
}

void Picture::PSet(float x, float y, Colour c)
{
    raster_.PSet(x, y, c);
    recorder_.PSet(x, y, c);
    kept();
}

void Picture::DrawWidth(int pixels)
{
    raster_.DrawWidth(pixels);
    recorder_.DrawWidth(pixels);
}

void Picture::DrawStyle(int style)
{
    raster_.DrawStyle(style);
    recorder_.DrawStyle(style);
}

void Picture::CurrentX(float x)
{
    raster_.CurrentX(x);
    recorder_.CurrentX(x);
}

void Picture::CurrentY(float y)
{
    raster_.CurrentY(y);
    recorder_.CurrentY(y);
}

void Picture::FontSize(float points)
{
    raster_.FontSize(points);
    recorder_.FontSize(points);
}

void Picture::Print(const std::string& text)
{
    raster_.Print(text);
    recorder_.Print(text);
    kept();
}

QByteArray Picture::svg() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(raster_.width(), raster_.height()));
    generator.setViewBox(QRect(0, 0, raster_.width(), raster_.height()));
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Tellura"));
    {
        QPainter painter(&generator);
        painter.setClipRect(QRect(0, 0, raster_.width(), raster_.height()));
        SvgSurface svg(&painter, raster_.width(), raster_.height());
        svg.Cls();
        if (base_)
            painter.drawImage(QRectF(0, 0, raster_.width(), raster_.height()), *base_);
        replay(recorder_.calls(), svg);
        replay(overlay_.calls(), svg);
    }
    return buffer.data();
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
    SvgSurface layer(&painter, raster_.width(), raster_.height());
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
    return image;
}

bool Picture::save(const QString& path, QString* message) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return save_image_atomically(composed(), path, message);
    if (suffix == QLatin1String("svg"))
        return write_atomically(path, svg(), message);
    if (message)
        //: Why a picture was not saved; it follows "The picture was not saved to <path>: ".
        *message = QCoreApplication::translate("surface::Picture", "the file name must end in .png or .svg");
    return false;
}

bool save_image_atomically(const QImage& image, const QString& path, QString* message)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (message)
            *message = file.errorString();
        return false;
    }
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        if (message)
            //: Why a picture was not saved; it follows "The picture was not saved to <path>: ".
            *message = QCoreApplication::translate("surface::Picture", "the picture could not be encoded");
        return false;
    }
    if (!file.commit()) {
        if (message)
            *message = file.errorString();
        return false;
    }
    return true;
}

} // namespace surface
