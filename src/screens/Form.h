// A top-level window whose controls are placed where its design puts them: in
// twips (1/1440 inch) until the window is given its own coordinates with
// Scale, and in those units afterwards. Controls keep their place when the
// window is resized later; only a new placement moves them.
#pragma once

#include <QPointF>
#include <QWidget>
#include <initializer_list>

namespace screens {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Logical pixels per inch of the screen the window is on.
    double dpi() const;
    int twips_to_pixels(double twips) const;
    // The screen's size in twips.
    QSizeF screen_twips() const;

    // The outer size, frame and title bar included, and the place of the
    // outer top-left corner on the screen, both in twips.
    void set_outer_size_twips(double width, double height);
    void set_outer_place_twips(double left, double top);

    // From here on (x1, y1) is the client area's top-left corner and (x2, y2)
    // its bottom-right one.
    void Scale(int x1, int y1, int x2, int y2);
    bool is_scaled() const { return scaled_; }

    // Control edges and lengths in the window's current units.
    void set_left(QWidget* control, double left);
    void set_top(QWidget* control, double top);
    void set_width(QWidget* control, double width);
    void set_height(QWidget* control, double height);
    // The width set_width gives, in pixels, without setting it.
    int width_in_pixels(double width) const;
    // A point in the current units as client pixels, kept inside the client
    // area so that a line on an edge stays visible.
    QPointF point_to_pixels(double x, double y) const;

    // Design place and size in twips.
    void place_twips(QWidget* control, double left, double top, double width, double height);

    // Stacks the controls, the first in front of all the others.
    static void stack_front_to_back(std::initializer_list<QWidget*> controls);

private:
    double x_to_pixels(double x) const;
    double y_to_pixels(double y) const;
    double width_to_pixels(double w) const;
    double height_to_pixels(double h) const;

    bool scaled_ = false;
    double scale_left_ = 0, scale_top_ = 0, scale_width_ = 1, scale_height_ = 1;
};

} // namespace screens
