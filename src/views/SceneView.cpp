/*
 * Keeps an off-screen raster the size of the widget at the screen's pixel ratio, and redraws it
 * through the draw callback only when refresh() marked it out of date or the size or ratio moved.
 * paintEvent copies that raster to the screen and adds a focus ring while focused. Wheel, press,
 * move and release turn into the zoom, grab, drag and pan callbacks. A left press goes to on_grab
 * first; only when it declines does the press start a pan.
 */
#include "views/SceneView.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace views {

SceneView::SceneView(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers every pixel with a raster of the widget's own size, so Qt need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SceneView::refresh()
{
    dirty_ = true;
    update();
}

void SceneView::render_now()
{
    const qreal ratio = devicePixelRatioF();
    // A move to a screen with another pixel ratio counts as a resize even when width and height
    // stay the same.
    if (raster_.width() != width() || raster_.height() != height() || raster_.image().devicePixelRatio() != ratio) {
        raster_.resize(width(), height(), ratio);
        dirty_ = true;
    }
    if (dirty_ && draw_) {
        draw_(raster_, width(), height());
        ++draws_;
    }
    // Cleared even with no draw callback set, so a callback set later draws only after refresh()
    // or a resize.
    dirty_ = false;
}

void SceneView::paintEvent(QPaintEvent*)
{
    render_now();
    {
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), raster_.image());
    }
    if (hasFocus())
        paint_focus_ring(this);
}

void paint_focus_ring(QWidget* widget)
{
    QPainter painter(widget);
    QPen pen(widget->palette().color(QPalette::Highlight), 3);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(widget->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

void SceneView::wheelEvent(QWheelEvent* event)
{
    // Qt reports 120 per wheel notch. Two notches up give 1.15^2 ≈ 1.32; one notch down gives
    // 1/1.15 ≈ 0.87, which zooms out.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0 && on_zoom)
        on_zoom(event->position(), std::pow(1.15, notches));
    event->accept();
}

void SceneView::mousePressEvent(QMouseEvent* event)
{
    // on_grab is asked only for the left button. Its answer decides whether the later moves go to
    // on_drag or to panning.
    grabbed_ = event->button() == Qt::LeftButton && on_grab && on_grab(event->position());
    if (grabbed_) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        drag_from_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
    setFocus(Qt::MouseFocusReason);
}

void SceneView::mouseMoveEvent(QMouseEvent* event)
{
    if (grabbed_) {
        if (on_drag)
            on_drag(event->position());
        return;
    }
    // Only a left press that nothing grabbed sets drag_from_; moves with any other button do
    // nothing.
    if (!drag_from_)
        return;
    const QPointF by = event->position() - *drag_from_;
    // Each move reports the step since the last move, not since the press, so on_pan receives
    // increments.
    drag_from_ = event->position();
    if (on_pan)
        on_pan(by);
}

void SceneView::mouseReleaseEvent(QMouseEvent*)
{
    // Any button's release ends both a grab and a pan.
    grabbed_ = false;
    drag_from_.reset();
    unsetCursor();
}

// A repaint is enough here: paintEvent draws or leaves out the ring by hasFocus().
void SceneView::focusInEvent(QFocusEvent*) { update(); }
void SceneView::focusOutEvent(QFocusEvent*) { update(); }

} // namespace views
