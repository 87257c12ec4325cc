/*
 * Places and sizes controls of a top-level window, converting design measures to pixels. Until
 * Scale is called, lengths are twips turned into pixels through the screen's logical DPI;
 * afterwards Scale's stored origin and signed extents map coordinates linearly onto the client
 * area's current width and height. The set_* methods go through the private converters, so calling
 * Scale first decides which units they read.
 */
#include "screens/Form.h"

#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace screens {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // System colour 9 of the standard scheme: white.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

double Form::dpi() const
{
    const QScreen* s = screen();
    // With no screen, or a zero or negative reading, 96 logical DPI is assumed.
    const double d = s ? s->logicalDotsPerInchX() : 96.0;
    return d > 0 ? d : 96.0;
}

// At 96 DPI, 1440 twips give 96 pixels and 8055 twips give 537.
int Form::twips_to_pixels(double twips) const { return static_cast<int>(std::lround(twips * dpi() / 1440.0)); }

QSizeF Form::screen_twips() const
{
    const QScreen* s = screen();
    const QSize px = s ? s->geometry().size() : QSize(1024, 768);
    return QSizeF(px.width() * 1440.0 / dpi(), px.height() * 1440.0 / dpi());
}

void Form::set_outer_size_twips(double width, double height)
{
    // The frame is known only once a window manager has framed the window;
    // without one there is none.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    // Subtracting the frame makes the requested size the outer one; a hidden window counts no
    // frame.
    const int extra_w = isVisible() ? frame.width() - client.width() : 0;
    const int extra_h = isVisible() ? frame.height() - client.height() : 0;
    // Kept at least one pixel, even when the frame is larger than the requested size.
    resize(std::max(1, twips_to_pixels(width) - extra_w), std::max(1, twips_to_pixels(height) - extra_h));
}

void Form::set_outer_place_twips(double left, double top) { move(twips_to_pixels(left), twips_to_pixels(top)); }

void Form::Scale(int x1, int y1, int x2, int y2)
{
    scaled_ = true;
    scale_left_ = x1;
    scale_top_ = y1;
    // Extents are signed: with Scale(0, 100, 100, 0) the height is -100, so y = 100 maps to the
    // top and y = 0 to the bottom.
    scale_width_ = x2 - x1;
    scale_height_ = y2 - y1;
}

double Form::x_to_pixels(double x) const
{
    return scaled_ ? (x - scale_left_) / scale_width_ * width() : x * dpi() / 1440.0;
}

double Form::y_to_pixels(double y) const
{
    return scaled_ ? (y - scale_top_) / scale_height_ * height() : y * dpi() / 1440.0;
}

double Form::width_to_pixels(double w) const
{
    // The absolute extent keeps lengths positive on a flipped axis; under that scale a height of
    // 100 fills the client area.
    return scaled_ ? w / std::fabs(scale_width_) * width() : w * dpi() / 1440.0;
}

double Form::height_to_pixels(double h) const
{
    return scaled_ ? h / std::fabs(scale_height_) * height() : h * dpi() / 1440.0;
}

void Form::set_left(QWidget* control, double left)
{
    control->move(static_cast<int>(std::lround(x_to_pixels(left))), control->y());
}

void Form::set_top(QWidget* control, double top)
{
    control->move(control->x(), static_cast<int>(std::lround(y_to_pixels(top))));
}

void Form::set_width(QWidget* control, double w) { control->resize(width_in_pixels(w), control->height()); }

int Form::width_in_pixels(double w) const { return std::max(1, static_cast<int>(std::lround(width_to_pixels(w)))); }

void Form::set_height(QWidget* control, double h)
{
    control->resize(control->width(), std::max(1, static_cast<int>(std::lround(height_to_pixels(h)))));
}

QPointF Form::point_to_pixels(double x, double y) const
{
    // A point on the right or bottom edge lands on the last pixel; max(0, …) keeps a zero-sized
    // window's range valid.
    return QPointF(std::clamp(x_to_pixels(x), 0.0, std::max(0.0, width() - 1.0)),
                   std::clamp(y_to_pixels(y), 0.0, std::max(0.0, height() - 1.0)));
}

void Form::place_twips(QWidget* control, double left, double top, double w, double h)
{
    control->setGeometry(twips_to_pixels(left), twips_to_pixels(top), std::max(1, twips_to_pixels(w)),
                         std::max(1, twips_to_pixels(h)));
}

void Form::stack_front_to_back(std::initializer_list<QWidget*> controls)
{
    // Raised in reverse order, so the first control is raised last and ends in front.
    for (auto it = std::rbegin(controls); it != std::rend(controls); ++it)
        (*it)->raise();
}

} // namespace screens
