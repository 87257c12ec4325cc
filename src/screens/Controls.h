// The few kinds of control the two windows use that Qt has no exact match
// for: line and shape controls drawn on the window, and a button whose
// caption wraps within its design width.
#pragma once

#include "screens/Form.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace screens {

// A straight line between two points of the window, in front of the controls
// stacked behind it. It takes no clicks.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(Form* form, QColor colour = Qt::black, int border_width = 1);

    void set_X1(double x);
    void set_Y1(double y);
    void set_X2(double x);
    void set_Y2(double y);
    void set_BorderWidth(int pixels);

    // The ends in client pixels, for inspection.
    QPointF end1() const { return p1_; }
    QPointF end2() const { return p2_; }
    int border_width() const { return width_; }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void update_geometry();
    Form* form_;
    QColor colour_;
    int width_;
    QPointF p1_, p2_;
};

// A circle filled with one colour.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    ShapeControl(QWidget* parent, QColor fill);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_;
};

// A push button whose caption wraps over several lines.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The design font of the buttons: 13.5 point sans serif.
QFont design_font();

// The labels' default font.
QFont default_label_font();

// A label that wraps its text inside its design box, with an opaque
// background when a colour is given.
QLabel* make_label(QWidget* parent, const QString& text, std::optional<QColor> background = std::nullopt);

// Makes the label's font small enough that the longest of the given texts,
// wrapped at word boundaries, fits the label's box whole.
void fit_font_to_box(QLabel* label, const QStringList& texts);

} // namespace screens
