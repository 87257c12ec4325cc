// A graph beside a scene: a kept picture of the widget's size
// times the screen's pixel ratio, drawn through the toolkit-free surface only
// when something changed, and saved as PNG or SVG with Ctrl+S while it has
// the focus.
#pragma once

#include "painting/Picture.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QFileDialog;
#include <functional>
#include <optional>

namespace views {

class PanelView : public QWidget {
    Q_OBJECT
public:
    using Draw = std::function<void(surface::Surface&, int width, int height)>;
    PanelView(QWidget* parent, QString file_stem);

    void set_draw(Draw draw) { draw_ = std::move(draw); }
    void refresh();
    void render_now();
    const surface::Picture& picture() const { return picture_; }
    int draws() const { return draws_; }
    // The data x under a pixel column, from the scale of the last drawing.
    double data_x(double pixel_x) const;

    // Where to save (nothing when cancelled), whether to replace a file
    // that exists, and how to say that something went wrong; the defaults
    // ask with dialogs.
    using AskPath = std::function<std::optional<QString>(QWidget* parent, const QString& suggested)>;
    using Confirm = std::function<bool(QWidget* parent, const QString& path)>;
    using Warn = std::function<void(QWidget* parent, const QString& message)>;
    void set_ask_path(AskPath ask) { ask_path_ = std::move(ask); }
    void set_confirm_replace(Confirm confirm) { confirm_ = std::move(confirm); }
    void set_warn(Warn warn) { warn_ = std::move(warn); }
    // Asks for a file and writes the panel there; true when written.
    bool save();
    // The caption line a saved graph carries under it, saying what made it;
    // none when unset. The save dialog's tick box turns it off and on.
    void set_caption(std::function<QString()> caption) { caption_ = std::move(caption); }
    void set_caption_on(bool on) { caption_on_ = on; }
    bool caption_on() const { return caption_on_; }

    // Mouse presses and drags, and keys the panel itself does not use.
    std::function<void(QPointF at)> on_point;
    std::function<bool(QKeyEvent* key)> on_key;
    // The left button let go.
    std::function<void()> on_release;

    QSize sizeHint() const override { return {360, 240}; }
    QSize minimumSizeHint() const override { return {160, 120}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    Draw draw_;
    QString stem_;
    surface::Picture picture_{1, 1};
    bool dirty_ = true;
    int draws_ = 0;
    AskPath ask_path_;
    Confirm confirm_;
    Warn warn_;
    std::function<QString()> caption_;
    bool caption_on_ = true;
};

// Adds the tick box "Add a caption line…" under a save dialog's file name,
// switching the dialog to Qt's own, since a desktop's takes no control of
// ours.
QCheckBox* add_caption_box(QFileDialog& dialog, bool checked);

// Gives a widget a new description for screen readers, which announce it as
// a change: only when the text really is new, so that a redraw with the same
// content says nothing.
void set_description(QWidget* widget, const QString& text);

} // namespace views
