// The simulation window: the drawing area and the controls that drive the
// simulation.
#pragma once

#include "screens/Accessibility.h"
#include "screens/Controls.h"
#include "screens/Form.h"
#include "painting/Picture.h"
#include "simulation/exact.h"
#include "simulation/seism1.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

namespace screens {

// The drawing area. It owns its picture and keeps it while covered; only the
// simulation draws on it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    surface::Picture& surface() { return surface_; }
    // Gives the picture the widget's size; what is drawn stays.
    void sync_size();
    // Says in words what the picture shows now, for a screen reader, which
    // announces the change.
    void describe(const QString& description);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    surface::Picture surface_;
};

// What the window needs from the program around it.
struct SeismoiActions {
    std::function<void()> run_simulation;
    std::function<void()> end_program;
    std::function<void()> save_picture;
    // Opens the window where the fronts grow in time.
    std::function<void()> explore;
};

class Seismoi : public Form {
    Q_OBJECT
public:
    Seismoi(seism1::Simulation& simulation, SeismoiActions actions);

    // The labels' texts in the current language. The scale label's prefix
    // is one of the two below, as written in English.
    static QString coefficient_text(float speed_coef);
    static QString scale_text(const QString& prefix, int s);
    static const QString kScalePrefixLoad;
    static const QString kScalePrefixChange;

    // Controls, named as on the design.
    QScrollBar* kymatosyn;
    QPushButton* Command1;
    QScrollBar* apomakrinsi;
    QPushButton* xana;
    PictureBox* pictura;
    QLabel* Label2;
    QLabel* Label1;
    // Our own additions, below the coefficient scroll bar: the exact
    // solution, off until the user turns it on.
    QCheckBox* exact_fronts;
    QLabel* exact_readout;
    // Below them, the way into the time explorer.
    QPushButton* explore_button;

    void Form_Load();
    void kymatosyn_Change();
    void apomakrinsi_Change();
    void xana_Click();
    void Command1_Click();
    void lay_out_window();
    void exact_fronts_Toggled(bool on);

    // The position of the scale scroll bar, 1 to 100.
    int scale_value() const { return apomakrinsi->value(); }
    // The drawing area, for the simulation to draw on.
    surface::Picture& picture() { return pictura->surface(); }
    // A run that the program started has drawn on the picture.
    void run_finished() { finish_drawing(); }
    // Writes the picture as shown; on failure message says why.
    // With a caption, the saved picture says what made it along its bottom
    // edge; the window's picture stays as it is.
    bool save_picture(const QString& path, QString* message, const QString& caption = {}) const;

    static QString exact_readout_text(const seism1::ExactRay& ray);
    // What the drawing area shows now, in words.
    QString picture_description() const;
    // Writes every text and what a screen reader says, in the current language.
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Ends every drawing command: the exact overlay and its readout follow
    // what was drawn, then the screen.
    void finish_drawing();

    seism1::Simulation& sim_;
    SeismoiActions actions_;
    // The scale label's prefix changes at the first scale change.
    bool scale_changed_ = false;
    FocusRing* focus_ring_;
};

} // namespace screens
