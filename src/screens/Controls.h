// The few kinds of control the two windows use that Qt has no exact match
// for: line and shape controls drawn on the window, a button whose caption
// wraps within its design width, a horizontal scroll bar whose arrow keys
// go the way they point; and the design's fonts and labels.
#pragma once

#include "screens/Form.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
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

// A push button whose caption wraps over several lines. Enter and Return
// press it as Space does.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A horizontal scroll bar whose Left and Right keys move the thumb that way:
// Qt's scroll bars invert the arrow keys, which suits only vertical ones.
class HorizontalScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit HorizontalScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The design font of the buttons: 13.5 point sans serif.
QFont design_font();

// The labels' default font.
QFont default_label_font();

// A label that wraps its text inside its design box, with an opaque
// background when a colour is given.
QLabel* make_label(QWidget* parent, const QString& text, std::optional<QColor> background = std::nullopt);

// Makes the control's font small enough that the longest of the given
// texts, wrapped at word boundaries, fits the control's box whole, less the
// margins.
void fit_font_to_box(QWidget* control, const QStringList& texts, int margin = 0);

} // namespace screens
