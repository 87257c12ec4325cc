// The help window every window opens with F1: the keys of that window, how
// waves travel in plain words, and the teacher's guide, in the language the
// windows speak.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QShortcut;
class QTabWidget;
class QTextBrowser;

namespace help {

// The window a help window was opened from; its keys page lists that window's keys.
enum class Topic { Intro, Simulation, Explorer, GroundLab };

// One row of a window's key list: the keys as shown and what they do, both
// in the current language.
struct KeyRow {
    QString keys;
    QString what;
};
// Makes the rows in the current language; asked again after every change of language.
using KeyRows = std::function<QList<KeyRow>()>;

// Opens the help window of `window` on the page of its keys, or brings the
// one already open to the front. It is a child of `window`, closes with it
// and with Esc, and never blocks it. Without `rows`, the intro and
// simulation windows list their own keys; other windows pass theirs.
QDialog* show_help(QWidget* window, Topic topic, KeyRows rows = {});

// Gives `window` the key F1 for show_help(window, topic, rows).
QShortcut* add_help_key(QWidget* window, Topic topic, KeyRows rows = {});

// The help window open for `window`, or null.
QDialog* help_window(QWidget* window);

// Keys as the current language names them: Qt's own key names, which come
// from its "QShortcut" texts and so from the Greek catalogue too.
QString key_name(const QKeySequence& keys);

// The teacher's guide as Markdown in the current language (for the window and tests).
QString teachers_guide();
// The page about waves as Markdown in the current language.
QString physics_page();

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(QWidget* window, Topic topic, KeyRows rows);
    void set_topic(Topic topic, KeyRows rows);
    void show_keys();

    QTabWidget* pages;
    QTextBrowser* keys;
    QTextBrowser* physics;
    QTextBrowser* guide;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QList<KeyRow> rows() const;

    Topic topic_;
    KeyRows rows_;
};

} // namespace help
