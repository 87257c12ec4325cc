// One drawing routine for every output: the screen's image, a PNG and an SVG
// are all painted here, through a QPainter on whatever device it holds.
#pragma once

#include "surface/Surface.h"

#include <QPainter>
#include <QPointF>

namespace surface {

class PainterSurface : public SurfaceBase {
public:
    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour c) override;
    void LineFilledBox(float x1, float y1, float x2, float y2, Colour c) override;
    void PSet(float x, float y, Colour c) override;
    void Print(const std::string& text) override;

    int width() const { return width_px_; }
    int height() const { return height_px_; }

    // The one place where user units become logical pixels; y grows upwards
    // when ScaleHeight is negative.
    QPointF to_device(double x, double y) const;

protected:
    // painter draws on a device of width x height logical pixels.
    void set_painter(QPainter* painter, int width, int height);
    QPainter* painter_ = nullptr;
    int width_px_ = 1, height_px_ = 1;

private:
    void segment(float x1, float y1, float x2, float y2, Colour c);
};

} // namespace surface
