// What a screen reader and a keyboard user are told: names and descriptions
// of the controls, pictures presented as pictures, and a ring that shows
// where the keys go.
#pragma once

#include <QString>
#include <QWidget>

namespace screens {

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

} // namespace screens
