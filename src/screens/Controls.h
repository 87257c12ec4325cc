// The few kinds of control the two windows use that Qt has no exact match
// for: line and shape controls drawn on the window, and a button whose
// caption wraps within its design width.
#pragma once

#include "screens/Form.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>
#include <optional>
#include <vector>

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

// The window's own image, when `painter` paints straight into it from
// `widget`'s paint event at a whole number of device pixels per pixel: a
// scale by that number, set in `ratio`, and a shift by whole device pixels,
// set in `offset`. Null otherwise (a grab, another device, a fractional
// ratio, a rotated painter): such paints go through the painter.
QImage* window_image_at_whole_pixels(QWidget* widget, const QPainter& painter, int& ratio, QPoint& offset);

// A scroll bar that shows a press or a release of its arrows in a later
// paint instead of at once. Qt repaints the pressed part on the spot, which
// costs a round trip to the display server and a paint and flush of its own,
// and a second one at the release. Here a release is painted with whatever
// else the click changed, and a press a few milliseconds after what it
// changed (a new picture), so that a quick click or a tap, whose release
// comes within that time, is painted once, and the bar's repaint never waits
// for the picture's to reach the screen.
//
// It also keeps the looks of its next steps, painted while nothing happens:
// most of a bar's repaint is the style's gradients, which Qt hands to its
// worker threads and waits for. A click or a key that steps the bar as
// foreseen shows the look kept for it, the same pixels, copied.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent);

    // Paints what the style was asked to paint from a kept look, where one
    // matches it exactly; false leaves the paint to the style.
    bool paint_kept_look(const QStyleOptionSlider& option, QPainter* painter);
    // How many paints a kept look served, for inspection.
    int kept_looks_shown() const { return kept_looks_shown_; }
    // Whether the looks one step either way from the look shown are kept.
    bool next_looks_kept() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // From a press until the window's next repaint or the release, that
    // repaint is held for one pass of the event loop.
    void let_repaint_go();
    bool repaint_held_ = false;
    // A paint as the style is asked for it: the option, and the painter's
    // settings and device it starts from.
    struct Paint {
        QStyleOptionSlider option;
        QPen pen;
        QBrush brush;
        QFont font;
        QPainter::RenderHints hints;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QPointF origin;
        QBrush background;
        Qt::BGMode background_mode = Qt::TransparentMode;
        QImage::Format format = QImage::Format_Invalid;
        int ratio = 1;
    };
    struct Look {
        Paint paint;
        QImage pixels;
    };
    static bool same(const Paint& a, const Paint& b);
    std::optional<Paint> next_step(int steps) const;
    void keep_next_looks();
    std::optional<Paint> shown_;
    std::vector<Look> looks_;
    QTimer keep_timer_;
    bool painting_ahead_ = false;
    bool paints_through_ = false;
    int kept_looks_shown_ = 0;
};

// A horizontal scroll bar whose Left and Right keys move the thumb that way:
// Qt's scroll bars invert the arrow keys, which suits only vertical ones.
class HorizontalScrollBar : public ScrollBar {
    Q_OBJECT
public:
    explicit HorizontalScrollBar(QWidget* parent) : ScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A ring around whichever watched control the keyboard moved the focus to
// (Tab, Shift+Tab, a shortcut), plain to see whatever the style draws. A
// mouse click shows none, so a window looks as designed until
// the keyboard is used. Drawn in front of the controls, it takes no clicks.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* window);
    void watch(QWidget* control);
    // The control the ring surrounds now, or null while it is hidden.
    QWidget* target() const { return isVisible() ? target_ : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    void follow();
    void retranslate();
    QWidget* target_ = nullptr;
};

// What a screen reader says for a control: its name and what it is for.
void set_accessible(QWidget* control, const QString& name, const QString& description);
// Changes a description; a screen reader is told and announces it.
void announce_description(QWidget* control, const QString& description);
// Makes a screen reader present the control as a picture (its name and
// description) rather than as an empty container.
void show_as_graphic(QWidget* control);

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
