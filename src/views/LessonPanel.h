// A lesson inside a window: the side panel where the student reads the
// teacher's instructions, answers the questions and, with the teacher's
// file, reveals the truth; and the Lesson menu that opens, saves and hands
// out lessons, with the lessons that ship in the Help menu.
#pragma once

#include "lessons/Lesson.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

namespace views {

class LessonPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit LessonPanel(QWidget* parent = nullptr);

    // Shows a lesson's title, instructions and questions, with the answers
    // it already holds; nothing is revealed.
    void set_lesson(const lessons::Lesson& lesson);
    // The lesson with the answers as they stand in the fields; a field
    // that does not read as a number leaves its question unanswered.
    lessons::Lesson lesson() const;
    bool revealed() const { return revealed_; }
    // Shows each truth beside its answer with the distance, and locks the
    // answers. A student's copy holds no truth: false, and it says so.
    bool reveal();

    // A number as typed in the language in force: a point or a comma, a
    // minus sign or a hyphen.
    static std::optional<double> read_number(const QString& text);
    static QString number(double value);

    QLabel* title;
    QLabel* instructions;
    // One per question, in order: the answer field (null for a curve) and
    // the line where its truth appears.
    std::vector<QLineEdit*> answers;
    std::vector<QLabel*> truths;
    // For a point, the button that takes the answer from a click on the
    // picture, when the window offers that (offer_clicks); else null.
    std::vector<QPushButton*> click_buttons;
    bool offer_clicks = false;
    // The x a click on the picture gave a point question.
    void answer_point(std::size_t question, double x);
    // For a curve, the same button draws it on the window's travel-time
    // graph, when the window offers that (offer_sketches).
    bool offer_sketches = false;
    // The curve drawn for a curve question, as (x, t) in the order drawn:
    // kept with x rising, each x once.
    void answer_curve(std::size_t question, const std::vector<lessons::Point>& drawn);
    QPushButton* reveal_button;
    QLabel* message;

signals:
    void revealed_changed(bool revealed);
    // A point question's answer is to come from the next click on the picture.
    void point_wanted(std::size_t question);
    // A curve question's answer is to be drawn on the travel-time graph.
    void curve_wanted(std::size_t question);

protected:
    void changeEvent(QEvent*) override;

private:
    void rebuild();
    void retranslate();
    QString truth_text(std::size_t i) const;
    lessons::Lesson lesson_;
    bool revealed_ = false;
    QWidget* questions_;
    std::vector<QLabel*> prompts_;
};

// A menu that tells when the language changed.
class LanguageMenu : public QMenu {
public:
    using QMenu::QMenu;
    std::function<void()> on_language;

protected:
    void changeEvent(QEvent*) override;
};

// A window that a later dock widened past `room` pixels narrowed to fit,
// never below its smallest.
void keep_within(QMainWindow* window, int room);

class LessonMenu : public QObject {
    Q_OBJECT
public:
    // Writes the window's own part into a lesson.
    using Capture = std::function<void(lessons::Lesson&)>;
    // Puts the window in the lesson's state.
    using Apply = std::function<void(const lessons::Lesson&)>;
    // Hides what is listed (a subset of lessons::kHideable); an empty list
    // shows everything again.
    using Hide = std::function<void(const QStringList&)>;
    // Adds the Lesson menu to the window's menu bar and the shipped lessons
    // to its Help menu (when there is one).
    LessonMenu(QMainWindow* window, QMenu* help_menu, Capture capture, Apply apply, Hide hide);

    // Opens a lesson file; the one-line problem, empty when it opened.
    // A file that cannot be read changes nothing.
    QString open(const QString& path);
    // Puts a lesson read already in the window and the panel.
    void show_lesson(const lessons::Lesson& lesson);
    // The lesson as it stands: the teacher's part, the answers, this
    // window's state.
    lessons::Lesson current() const;
    bool save(const QString& path, QString* error) const;
    bool export_student(const QString& path, QString* error) const;
    // The worksheet, and beside it (NAME.key.pdf) the answer key when the
    // lesson holds the truth.
    bool export_worksheet(const QString& path, QString* error) const;
    static QString key_path(const QString& worksheet);

    // The lessons that ship, in the language in force, as the program finds
    // them wherever it runs.
    static QStringList shipped();

    // Asks for a path; nothing when cancelled. kind: "open", "save",
    // "student" or "worksheet".
    std::function<std::optional<QString>(QWidget* parent, const QString& kind)> ask_path;
    std::function<void(QWidget* parent, const QString& message)> warn;
    // Arms the window's picture: its next click gives done the x along the
    // ground where it fell. Offered to point questions when set.
    std::function<void(std::function<void(double x)> done)> take_click;
    // Arms the window's travel-time graph: the curve drawn on it next goes
    // to done as (x, t) points. Offered to curve questions when set.
    std::function<void(std::function<void(const std::vector<lessons::Point>&)> done)> take_sketch;
    // Takes a lesson meant for another window; true when it did, and this
    // window is left as it is.
    std::function<bool(const lessons::Lesson&)> hand_over;
    // What the lesson hides, each time that changes (a lesson shown, a
    // reveal), for the other windows that show the same lesson.
    std::function<void(const QStringList& hidden)> on_hidden;
    // The panel shows a lesson: the window may make room for it.
    std::function<void(LessonPanel* panel)> panel_shown;
    // Hides what the window shows of a lesson whose panel is elsewhere.
    void set_hidden(const QStringList& hidden) { hide_(hidden); }

    // The side panel, made when the first lesson opens.
    LessonPanel* panel = nullptr;
    QMenu* menu;
    QAction* open_action;
    QAction* save_action;
    QAction* student_action;
    QAction* worksheet_action;
    QMenu* shipped_menu = nullptr;
    std::vector<QAction*> shipped_actions;

private:
    void retranslate();
    void open_dialog();
    void write_dialog(const QString& kind);
    void reveal_changed();
    void hide(const QStringList& hidden);
    QMainWindow* window_;
    Capture capture_;
    Apply apply_;
    Hide hide_;
};

} // namespace views
