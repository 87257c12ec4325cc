// A drawing area for a scene that changes in time: keeps an image of its own
// size times the screen's pixel ratio and draws on it, through the
// toolkit-free surface, only when something changed. The window behind it
// decides what zoom, pan and a grab mean.
#pragma once

#include "painting/RasterSurface.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace views {

class SceneView : public QWidget {
    Q_OBJECT
public:
    using Draw = std::function<void(surface::Surface&, int width, int height)>;
    explicit SceneView(QWidget* parent);

    void set_draw(Draw draw) { draw_ = std::move(draw); }
    // Marks the picture out of date and asks for one repaint.
    void refresh();
    // Brings the picture up to date now, as the next paint would.
    void render_now();
    const QImage& image() const { return raster_.image(); }
    surface::RasterSurface& raster() { return raster_; }
    // How often the scene has been drawn, for checking that nothing runs
    // while paused.
    int draws() const { return draws_; }

    // The wheel (factor > 1 zooms in at the pointer) and a drag of the
    // left button.
    std::function<void(QPointF at, double factor)> on_zoom;
    std::function<void(QPointF by)> on_pan;
    // A press that something in the scene takes (true) is followed by
    // on_drag instead of panning.
    std::function<bool(QPointF at)> on_grab;
    std::function<void(QPointF at)> on_drag;

    QSize sizeHint() const override { return {640, 480}; }
    QSize minimumSizeHint() const override { return {200, 150}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    Draw draw_;
    surface::RasterSurface raster_{1, 1};
    bool dirty_ = true;
    int draws_ = 0;
    std::optional<QPointF> drag_from_;
    bool grabbed_ = false;
};

// Draws the focus ring a keyboard user can see against any picture.
void paint_focus_ring(QWidget* widget);

} // namespace views
