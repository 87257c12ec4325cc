// The travel-time graph of the explorer: when the wave arrives at each point
// of the ground for the exact solution, the refracted layers and the run's
// straight-ray fronts, each switchable; the launched ray's arrival with its
// tangent; a cursor moved by mouse or arrow keys reading x, T and dT/dx; and
// the reduced time T - |x - x0| / v for a chosen v.
#pragma once

#include "explorer/PanelView.h"
#include "models/TeachingModels.h"

#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QWidget>
#include <optional>

namespace explorer {

class AngleSpinBox;

class TravelTimePanel : public QWidget {
    Q_OBJECT
public:
    TravelTimePanel(const models::TeachingModels& models, QWidget* parent);

    // After the models changed: redraws and reads the cursor anew.
    void models_changed();
    void set_sizes(const seism1::DrawSizes& sizes);

    static constexpr double kCursorStep = 0.5, kCursorLongStep = 5;
    double cursor() const { return cursor_x_; }
    void set_cursor(double x);
    // Puts the cursor on the launched ray's arrival (A on the graph, or the
    // button); false, and nothing moves, when the ray does not reach the
    // ground on the graph.
    bool snap_to_arrival();
    // While a lesson hides the launched ray, the graph says nothing of its
    // arrival: no mark, no tangent, no snapping, no words.
    void set_ray_hidden(bool hidden);

    // What the cursor reads on one curve, as shown: the reduced time and its
    // slope when the reduced time is chosen.
    struct Reading {
        bool valid = false;
        double x = 0, t = 0, slope = 0;
    };
    Reading reading(models::Model model) const;
    // The panel as the models draw it.
    models::TravelTimePanel panel() const;
    // The speed of the reduced time, when chosen.
    std::optional<double> reduce_speed() const;

    // In Tab order.
    QCheckBox* show_exact;
    QCheckBox* show_refracted;
    QCheckBox* show_straight;
    QCheckBox* reduced;
    AngleSpinBox* reduce_speed_box;
    QPushButton* snap_button;
    PanelView* graph;
    QLabel* readout;
    // Under the graph while the refracted curve runs on into the smooth law's shadow.
    QLabel* shadow_note;
    QLabel* message;

protected:
    void changeEvent(QEvent*) override;

private:
    void retranslate();
    void update_readout();
    // Where the launched ray reaches the ground within the graph, if it does.
    std::optional<double> arrival_on_graph() const;
    void refuse_speed(const QString& typed);
    bool key(QKeyEvent* event);

    const models::TeachingModels& models_;
    double cursor_x_ = 0;
    bool ray_hidden_ = false;
    seism1::DrawSizes sizes_;
    QLabel* speed_label_;
};

} // namespace explorer
