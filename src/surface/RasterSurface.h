// A drawing area backed by an image that keeps what is drawn on it, also
// while nothing shows it. Works without a display.
#pragma once

#include "Surface.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

namespace surface {

class RasterSurface : public SurfaceBase {
public:
    // width and height in logical pixels; the image holds ratio times as many
    // device pixels per side, so that it stays sharp on dense screens.
    RasterSurface(int width, int height, qreal device_pixel_ratio = 1.0);
    ~RasterSurface() override;

    void Scale(float x1, float y1, float x2, float y2) override;
    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour c) override;
    void LineFilledBox(float x1, float y1, float x2, float y2, Colour c) override;
    void PSet(float x, float y, Colour c) override;
    void Print(const std::string& text) override;

    // The image itself, as it stands; copy it to keep a picture that later
    // drawing must not change.
    const QImage& image() const { return image_; }
    QImage snapshot() const { return image_.copy(); }
    int width() const { return width_px_; }
    int height() const { return height_px_; }

    // A new size keeps what is drawn, anchored at the top-left corner.
    void resize(int width, int height, qreal device_pixel_ratio);

    // The one place where user units become logical pixels.
    QPointF to_device(double x, double y) const;

private:
    void begin();
    void segment(float x1, float y1, float x2, float y2, Colour c);

    int width_px_ = 0, height_px_ = 0;
    qreal ratio_ = 1.0;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

// Writes a PNG via a temporary file in the same folder, renamed into place,
// so that a failed write leaves no partial file. On failure, message says why.
bool save_image_atomically(const QImage& image, const QString& path, QString* message);

} // namespace surface
