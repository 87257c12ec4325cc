// The record section beside the ground lab's scene: one seismogram per
// receiver, where the student picks the first arrivals (mouse or keys),
// fits lines or a gradient to them, inverts them, and only then reveals the
// ground that made the record.
#pragma once

#include "ground/Waves.h"
#include "record/Fits.h"
#include "record/Picks.h"
#include "record/Record.h"
#include "record/Section.h"
#include "views/PanelView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace lab {

// Where the section puts the traces and the times: record's own.
using record::SectionFrame;
using record::section_frame;

class RecordPanel : public QWidget {
    Q_OBJECT
public:
    explicit RecordPanel(QWidget* parent = nullptr);

    // A record of the ground's waves at these receivers, worked out with the
    // panel's settings; picks on receivers that stay are kept.
    void set_waves(const ground::Waves& waves, const std::vector<double>& receivers);
    // A record from elsewhere (a SEG-Y file); the true ground is unknown.
    void set_record(record::Record record);
    // Reads a SEG-Y file into the section; false (and one line in the
    // readout saying what is wrong) when it cannot, the record in hand kept.
    bool open_segy(const QString& path);
    // Asks for a SEG-Y file and opens it.
    void choose_segy();
    void set_time(double t);
    // The unit written after times ("s"), empty in the lesson's units.
    void set_time_unit(const QString& unit);

    const record::Record& record() const { return raw_; }
    // The picks, by receiver.
    std::vector<record::Pick> picks() const;
    void set_picks(const std::vector<record::Pick>& picks);
    // The keyboard's place: a trace and a time on it.
    int current_trace() const { return trace_; }
    double cursor_time() const { return cursor_; }
    void choose_trace(int trace);
    // A pick on a trace at a time (rounded to a sample), or none.
    void pick(int trace, double t);
    void unpick(int trace);

    // --- commands, as the buttons run them ----------------------------------
    void auto_pick();
    void fit_lines();
    void fit_gradient();
    void invert();
    void set_ground_hidden(bool hidden);
    bool ground_hidden() const { return hidden_; }
    // A lesson can hide what the fits found (the speeds and depths), so that
    // students work them out from their lines first; the lines stay drawn.
    void set_fit_hidden(bool hidden);
    bool fit_hidden() const { return fit_hidden_; }
    // Writes or reads the picks as CSV x,t; false (and the reason in the
    // readout) when that failed, the picks in hand unchanged.
    bool save_picks(const QString& path);
    bool open_picks(const QString& path);

    const record::Inversion& inversion() const { return inversion_; }
    // Each kind of result, when it was made from the picks and did not fail;
    // else null. A new ground or source clears them all: they described
    // another record.
    const record::LinesFit* fitted_lines() const;
    const record::GradientFit* fitted_gradient() const;
    const record::Inversion* inverted() const;
    QString readout_text() const { return readout->toPlainText(); }
    // "48 traces, first arrivals from 2.1 to 9.4 s".
    QString summary() const;

    // Where to save or open picks (nothing when cancelled); a file dialog
    // unless replaced.
    std::function<std::optional<QString>(QWidget* parent, bool save)> ask_path;
    // Which SEG-Y file to open (nothing when cancelled).
    std::function<std::optional<QString>(QWidget* parent)> ask_segy_path;
    // For a file that does not give the receivers' places: the first one's
    // place and the spacing (nothing: the traces stay numbered 1, 2, 3...).
    std::function<std::optional<std::pair<double, double>>(QWidget* parent)> ask_spacing;

    // --- parts -------------------------------------------------------------
    views::PanelView* section;
    QComboBox* gain_box;
    QCheckBox* time_up;
    QCheckBox* reduce;
    QDoubleSpinBox* reduce_speed;
    // How a synthetic record is made: the wavelet's peak frequency (0: one
    // period every 20 samples), the noise over the largest amplitude, its seed.
    QDoubleSpinBox* frequency_box;
    QDoubleSpinBox* noise_box;
    QSpinBox* seed_box;
    QComboBox* picker_box;
    QDoubleSpinBox* picker_setting;
    QPushButton* auto_button;
    QPushButton* save_button;
    QPushButton* open_button;
    QSpinBox* segments_box;
    QPushButton* lines_button;
    QPushButton* gradient_button;
    QDoubleSpinBox* smooth_box;
    QPushButton* invert_button;
    QPushButton* hide_button;
    QPlainTextEdit* readout;

signals:
    void picks_changed();
    // A trace was chosen: its receiver's place along the surface.
    void receiver_chosen(double x);
    // Hide the layers, their numbers and the true curves (true) or show them.
    void ground_hidden_changed(bool hidden);
    void inversion_changed();
    // A fit or an inversion was made (or failed).
    void result_changed();
    // The texts were rewritten in a new language.
    void language_changed();

protected:
    void changeEvent(QEvent*) override;

private:
    void retranslate();
    void redraw();
    // The synthetic record again from the ground, source and receivers kept.
    void recompute();
    void describe();
    bool key(QKeyEvent* key);
    void press(QPointF at);
    void show_result();
    void say(const QString& text);
    record::SectionView section_view(int width, int height) const;
    double shift(double x) const;
    QString num(double v, int decimals = 3) const;
    QString with_error(const record::Estimate& e) const;
    QString true_ground() const;

    record::Record raw_;
    record::Record shown_;
    std::vector<std::optional<double>> picked_; // per trace
    std::optional<ground::Ground> ground_;      // the true ground, when known
    // Its waves, as the lab worked them out: the record is remade from them
    // when an option changes, without solving the ground again.
    std::optional<ground::Waves> waves_;
    ground::Source source_;
    std::vector<double> receivers_;
    std::vector<record::Pick> extra_; // picks off this record's receivers
    double frequency_ = 0;
    int trace_ = 0;
    double cursor_ = 0;
    double t_ = 0;
    bool hidden_ = false;
    bool fit_hidden_ = false;
    QString time_unit_;
    std::optional<record::LinesFit> lines_;
    std::optional<record::GradientFit> gradient_;
    record::Inversion inversion_;
    bool inverted_ = false;
    QString note_;
    QLabel* gain_label_;
    QLabel* picker_label_;
    QLabel* segments_label_;
    QLabel* smooth_label_;
    QLabel* frequency_label_;
    QLabel* noise_label_;
    QLabel* seed_label_;
};

class LabWindow;
// A record section docked beside the lab's scene, following its ground, its
// receivers and its time; a trace chosen there chooses the lab's receiver,
// and hiding the ground hides the lab's ground editor.
RecordPanel* attach_record_panel(LabWindow& window);

} // namespace lab
