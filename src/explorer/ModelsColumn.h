// The explorer's teaching models beside its run: the refracted layers (their
// thickness, their fronts in the scene and how far each layered model's front
// is from the exact one), a probe on the launched ray, the speed-depth graph,
// and the travel-time graph that the window places under the scene.
#pragma once

#include "explorer/SpeedDepthPanel.h"
#include "explorer/TravelTimePanel.h"
#include "models/TeachingModels.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QSlider>
#include <QWidget>
#include <optional>
#include <utility>

namespace explorer {

class AngleSpinBox;

class ModelsColumn : public QWidget {
    Q_OBJECT
public:
    ModelsColumn(const seism1::ExploreModel& run, QWidget* parent);

    // After the run's coefficient or launch angle changed.
    void run_changed();
    // Larger lines and text in both graphs, for a projector.
    void set_large(bool on);
    // While a lesson hides the launched ray, the graphs and the probe say
    // nothing of it.
    void set_ray_hidden(bool hidden);
    // The explorer's time moved. During playback the readout's text follows
    // but what a screen reader is told does not, until describe().
    void set_time(double t, bool described = true);
    void describe();

    const models::TeachingModels& models() const { return models_; }
    double thickness() const { return models_.thickness(); }
    bool refracted_shown() const { return show_refracted->isChecked(); }
    // What the scene adds at time t.
    seism1::SceneExtras extras(double t, const seism1::ExploreShown& shown) const;

    // The thickness slider runs over powers of ten: position n is 0.01 * 10^(n / 100).
    static constexpr int kSliderSteps = 300;
    static double thickness_at(int slider_position);
    static int slider_position(double thickness);

    // --- the probe: a time along the launched ray -----------------------------
    bool probe_on() const { return show_probe->isChecked(); }
    double probe_time() const { return probe_time_; }
    // Where the probe can go: from the source to the ground (or t = 50).
    double probe_end() const;
    void set_probe_time(double time);
    // Moves the probe along the ray (and shows it).
    void move_probe(double by);
    static constexpr double kProbeStep = 0.1, kProbeLongStep = 1;
    models::ProbeReading probe_reading() const;
    // The time of the ray's point nearest to (x, y), and its distance.
    std::pair<double, double> nearest_on_ray(double x, double y) const;

    // The keys of this part for the window's list of shortcuts.
    static QList<std::pair<QString, QString>> shortcuts();
    // The controls in Tab order, the travel-time graph's first.
    QList<QWidget*> tab_order() const;

    TravelTimePanel* travel_times;
    SpeedDepthPanel* speed_depth;
    QSlider* thickness_slider;
    AngleSpinBox* thickness_spin;
    QCheckBox* show_refracted;
    QLabel* errors;
    QCheckBox* show_probe;
    QLabel* probe_readout;
    QLabel* message;

signals:
    // The scene must be drawn anew.
    void scene_changed();

protected:
    void changeEvent(QEvent*) override;

private:
    void retranslate();
    void thickness_from_slider(int position);
    void thickness_from_spin(double thickness);
    void set_thickness(double thickness);
    void refuse_thickness(const QString& typed);
    void update_errors();
    void update_probe();

    const seism1::ExploreModel& run_;
    models::TeachingModels models_;
    double t_ = 0;
    bool described_ = true;
    double probe_time_ = 3;
    QGroupBox* layers_box_;
    QGroupBox* probe_box_;
    QLabel* thickness_label_;
};

} // namespace explorer
