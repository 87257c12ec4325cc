// The time bar under a scene where time runs: a slider with the time written
// beside it, buttons to the start, one unit back, play or pause, one unit
// forward and to the end, and the playback speed. It owns the time and the
// playback timer; the window follows time_changed. Everything works from the
// keyboard: handle_key gives the window's other widgets the same keys.
#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QList>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace views {

class TimeBar : public QWidget {
    Q_OBJECT
public:
    // Time runs from 0 to end.
    explicit TimeBar(double end, QWidget* parent);

    static constexpr int kTimeTicks = 100; // slider positions per time unit
    static const double kSpeeds[5];        // time units per second

    double time() const { return t_; }
    double end() const { return end_; }
    bool playing() const { return timer_.isActive(); }
    double speed() const { return speed_; }

    void set_time(double t);
    void play();
    // Stops playback and says so (paused()).
    void pause();
    // Stops playback silently, for a command that moves the time at once and
    // describes it there.
    void halt();
    void toggle_play();
    // One whole time unit forward (+1) or back (-1), landing on a whole unit.
    void step(int direction);
    void to_start();
    void to_end();
    void set_speed(double factor);

    // The text beside the slider at time t; "t = 2.50" until set.
    void set_caption(std::function<QString(double)> caption);
    // Space, ← and →, Home and End, as the slider takes them; true when used.
    bool handle_key(QKeyEvent* key);
    // The bar's controls in Tab order.
    QList<QWidget*> tab_order() const;

    QSlider* slider;
    QLabel* time_label; // object name "time_label"
    QToolButton* start_button;
    QToolButton* back_button;
    QToolButton* play_button;
    QToolButton* forward_button;
    QToolButton* end_button;
    QLabel* speed_label;
    QComboBox* speed_box;

signals:
    // The time moved: by the user, a command or playback (check playing()).
    void time_changed(double t);
    // Playback started or stopped.
    void playing_changed(bool playing);
    // The user paused at a time that stays: the moment to describe it.
    void paused();

protected:
    void changeEvent(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void tick();
    void time_moved();
    void update_play_button();

    double end_;
    double t_ = 0;
    double speed_ = 1;
    QTimer timer_;
    QElapsedTimer clock_;
    std::function<QString(double)> caption_;
};

} // namespace views
