#include "views/LessonPanel.h"

#include "i18n/Language.h"
#include "lessons/Worksheet.h"
#include "readers/AngleText.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <QVBoxLayout>
#include <cmath>

namespace views {

namespace {
// The lessons that ship, by the name of their file without language.
const char* const kShipped[] = {"why-rays-bend", "travel-times-tell-depth", "crust-and-mantle"};
} // namespace

// ------------------------------------------------------------------ panel ----

LessonPanel::LessonPanel(QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("lesson_dock"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    title = new QLabel(body);
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    instructions = new QLabel(body);
    instructions->setWordWrap(true);
    instructions->setTextFormat(Qt::PlainText);
    questions_ = new QWidget(body);
    new QVBoxLayout(questions_);
    reveal_button = new QPushButton(body);
    reveal_button->setAutoDefault(false);
    message = new QLabel(body);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    column->addWidget(title);
    column->addWidget(instructions);
    column->addWidget(questions_);
    column->addWidget(reveal_button);
    column->addWidget(message);
    column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    setWidget(scroll);
    connect(reveal_button, &QPushButton::clicked, this, [this] { reveal(); });
    retranslate();
}

std::optional<double> LessonPanel::read_number(const QString& text)
{
    // A decimal point or, as Greek writes it, a comma.
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    plain.replace(QChar(0x2212), QLatin1Char('-'));
    return readers::read_decimal(plain);
}

QString LessonPanel::number(double value)
{
    return i18n::number_locale().toString(value, 'g', QLocale::FloatingPointShortest);
}

void LessonPanel::set_lesson(const lessons::Lesson& lesson)
{
    lesson_ = lesson;
    const bool was = revealed_;
    revealed_ = false;
    rebuild();
    if (was)
        emit revealed_changed(false);
}

void LessonPanel::rebuild()
{
    auto* layout = static_cast<QVBoxLayout*>(questions_->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    answers.clear();
    truths.clear();
    click_buttons.clear();
    prompts_.clear();
    title->setText(lesson_.title);
    instructions->setText(lesson_.instructions);
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < lesson_.questions.size(); ++i) {
        const lessons::Question& q = lesson_.questions[i];
        auto* box = new QWidget(questions_);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(0, 0, 0, 0);
        auto* prompt = new QLabel(box);
        prompt->setWordWrap(true);
        prompt->setTextFormat(Qt::PlainText);
        grid->addWidget(prompt, 0, 0, 1, 2);
        QLineEdit* edit = nullptr;
        if (q.kind != lessons::Kind::Curve) {
            edit = new QLineEdit(box);
            prompt->setBuddy(edit);
            if (q.response) {
                if (q.kind == lessons::Kind::Number)
                    edit->setText(number(q.response->number));
                else if (!q.response->points.empty())
                    edit->setText(number(q.response->points.front()[0]));
            }
            grid->addWidget(edit, 1, 0);
            if (!q.unit.isEmpty())
                grid->addWidget(new QLabel(q.unit, box), 1, 1);
            if (previous)
                setTabOrder(previous, edit);
            previous = edit;
        }
        QPushButton* click = nullptr;
        if (q.kind == lessons::Kind::Curve && offer_sketches) {
            click = new QPushButton(box);
            click->setAutoDefault(false);
            grid->addWidget(click, 1, 0, 1, 2);
            if (previous)
                setTabOrder(previous, click);
            previous = click;
            connect(click, &QPushButton::clicked, this, [this, i] {
                //: Shown after "Draw on the travel-time graph" until the student has drawn the curve.
                message->setText(tr("Draw the curve on the travel-time graph: hold the mouse button down from one end "
                                    "to the other."));
                emit curve_wanted(i);
            });
        } else if (q.kind == lessons::Kind::Point && offer_clicks) {
            click = new QPushButton(box);
            click->setAutoDefault(false);
            grid->addWidget(click, 1, 1);
            setTabOrder(previous, click);
            previous = click;
            connect(click, &QPushButton::clicked, this, [this, i] {
                //: Shown after "Click on the picture" until the student clicks on the scene.
                message->setText(tr("Click on the picture where the ray reaches the ground."));
                emit point_wanted(i);
            });
        }
        auto* truth = new QLabel(box);
        truth->setWordWrap(true);
        truth->setTextFormat(Qt::PlainText);
        truth->hide();
        grid->addWidget(truth, 2, 0, 1, 2);
        layout->addWidget(box);
        // At once, not when the event loop comes round: the panel may be
        // showing already.
        box->show();
        answers.push_back(edit);
        truths.push_back(truth);
        click_buttons.push_back(click);
        prompts_.push_back(prompt);
    }
    message->clear();
    reveal_button->setEnabled(!lesson_.questions.empty());
    retranslate();
}

lessons::Lesson LessonPanel::lesson() const
{
    lessons::Lesson lesson = lesson_;
    for (std::size_t i = 0; i < lesson.questions.size(); ++i) {
        lessons::Question& q = lesson.questions[i];
        if (!answers[i])
            continue; // a curve keeps what the file held
        const std::optional<double> v = read_number(answers[i]->text());
        if (!v) {
            q.response.reset();
            continue;
        }
        lessons::Answer a;
        if (q.kind == lessons::Kind::Number)
            a.number = *v;
        else
            a.points = {lessons::Point{*v, 0}}; // where it reaches the ground, y = 0
        q.response = a;
    }
    return lesson;
}

void LessonPanel::answer_curve(std::size_t question, const std::vector<lessons::Point>& drawn)
{
    if (revealed_ || question >= lesson_.questions.size() || lesson_.questions[question].kind != lessons::Kind::Curve)
        return;
    // Drawn from left to right or back: read as x rising, the last pass
    // over an x standing.
    std::vector<lessons::Point> points(drawn);
    std::stable_sort(points.begin(), points.end(),
                     [](const lessons::Point& a, const lessons::Point& b) { return a[0] < b[0]; });
    std::vector<lessons::Point> curve;
    for (const lessons::Point& p : points) {
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]))
            continue;
        if (!curve.empty() && curve.back()[0] == p[0])
            curve.back() = p;
        else
            curve.push_back(p);
    }
    message->clear();
    if (curve.size() < 2)
        return;
    lesson_.questions[question].response = lessons::Answer{curve, 0};
    retranslate();
}

void LessonPanel::answer_point(std::size_t question, double x)
{
    if (revealed_ || question >= answers.size() || !answers[question])
        return;
    answers[question]->setText(number(x));
    message->clear();
}

bool LessonPanel::reveal()
{
    if (lesson_.student) {
        //: Shown when Reveal is pressed in the copy of a lesson made for students, which holds no answers.
        message->setText(tr("Revealing needs the teacher's lesson file: this copy for students holds no answers."));
        return false;
    }
    lesson_ = lesson();
    revealed_ = true;
    for (QLineEdit* edit : answers)
        if (edit)
            edit->setReadOnly(true);
    for (QPushButton* click : click_buttons)
        if (click)
            click->setEnabled(false);
    for (QLabel* truth : truths)
        truth->show();
    reveal_button->setEnabled(false);
    message->clear();
    retranslate();
    emit revealed_changed(true);
    return true;
}

QString LessonPanel::truth_text(std::size_t i) const
{
    const lessons::Question& q = lesson_.questions[i];
    if (!q.truth)
        //: Beside an answer once revealed, when the lesson gives no true answer to that question.
        return tr("This question has no set answer.");
    QString shown;
    switch (q.kind) {
    case lessons::Kind::Number:
        shown = number(q.truth->number);
        break;
    case lessons::Kind::Point:
        shown = q.truth->points.empty() ? QString() : number(q.truth->points.front()[0]);
        break;
    case lessons::Kind::Curve: {
        QStringList points;
        for (const lessons::Point& p : q.truth->points)
            points << QStringLiteral("(%1; %2)").arg(number(p[0]), number(p[1]));
        shown = points.join(QLatin1Char(' '));
        break;
    }
    }
    if (!q.unit.isEmpty())
        shown += QLatin1Char(' ') + q.unit;
    const std::optional<double> off = q.response ? lessons::distance(q, *q.response) : std::nullopt;
    if (!off)
        //: Beside an unanswered question once revealed. %1 is the true answer.
        return tr("The answer: %1.").arg(shown);
    //: Beside an answer once revealed. %1 is the true answer, %2 how far the student's answer is from it.
    return tr("The answer: %1. Yours is off by %2.").arg(shown, number(*off));
}

void LessonPanel::retranslate()
{
    //: Title of the side panel that shows a lesson's instructions and questions.
    setWindowTitle(tr("Lesson"));
    //: The button that shows the true answers beside the student's and locks the answers.
    reveal_button->setText(tr("&Reveal the answers"));
    for (std::size_t i = 0; i < prompts_.size(); ++i) {
        const lessons::Question& q = lesson_.questions[i];
        QString text = QStringLiteral("%1. %2").arg(i + 1).arg(q.prompt);
        if (q.kind == lessons::Kind::Curve && q.response && q.response->points.size() >= 2)
            //: Under a question that asks for a curve, once drawn. %1 and %2 are where it starts and ends along
            //: the ground.
            text += QLatin1Char('\n') + tr("Drawn from x = %1 to %2.")
                                            .arg(number(q.response->points.front()[0]),
                                                 number(q.response->points.back()[0]));
        else if (q.kind == lessons::Kind::Curve && !offer_sketches)
            //: Under a question that asks for a curve, which is drawn by hand.
            text += QLatin1Char('\n') + tr("Sketch the curve on paper or on the worksheet.");
        prompts_[i]->setText(text);
        if (QPushButton* click = click_buttons[i])
            click->setText(q.kind == lessons::Kind::Curve
                               //: Under a question that asks for a curve: draws it on the travel-time graph.
                               ? tr("Draw on the travel-time graph")
                               //: Beside the answer field of a question that asks where a ray reaches the ground.
                               : tr("Click on the picture"));
        if (QLineEdit* edit = answers[i]) {
            edit->setAccessibleName(q.prompt);
            edit->setPlaceholderText(q.kind == lessons::Kind::Point
                                         //: Hint in the answer field of a question that asks where a ray reaches
                                         //: the ground.
                                         ? tr("x where it reaches the ground")
                                         //: Hint in the answer field of a question that asks for a number.
                                         : tr("A number"));
        }
        if (revealed_)
            truths[i]->setText(truth_text(i));
    }
    // As wide as its fields and buttons in this language: a narrower dock
    // would cut the words off at its edge instead of wrapping them.
    if (auto* scroll = qobject_cast<QScrollArea*>(widget())) {
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Wrapped words ask for little; the fields and buttons beside each
        // other are what need the room, a column of 240 to 320 pixels.
        const int wanted = std::clamp(scroll->widget()->sizeHint().width(), 240, 320);
        scroll->setMinimumWidth(wanted + scroll->verticalScrollBar()->sizeHint().width());
    }
}

void LessonPanel::changeEvent(QEvent* event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// ------------------------------------------------------------------- menu ----

void LanguageMenu::changeEvent(QEvent* event)
{
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && on_language)
        on_language();
}

LessonMenu::LessonMenu(QMainWindow* window, QMenu* help_menu, Capture capture, Apply apply, Hide hide)
    : QObject(window), window_(window), capture_(std::move(capture)), apply_(std::move(apply)), hide_(std::move(hide))
{
    auto* own_menu = new LanguageMenu(window);
    own_menu->on_language = [this] { retranslate(); };
    menu = own_menu;
    window->menuBar()->insertMenu(window->menuBar()->actions().value(0), menu);
    open_action = menu->addAction(QString(), this, [this] { open_dialog(); });
    open_action->setShortcut(QKeySequence::Open);
    save_action = menu->addAction(QString(), this, [this] { write_dialog(QStringLiteral("save")); });
    save_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    menu->addSeparator();
    student_action = menu->addAction(QString(), this, [this] { write_dialog(QStringLiteral("student")); });
    worksheet_action = menu->addAction(QString(), this, [this] { write_dialog(QStringLiteral("worksheet")); });
    if (help_menu) {
        shipped_menu = help_menu->addMenu(QString());
        for (int i = 0; i < int(std::size(kShipped)); ++i)
            shipped_actions.push_back(shipped_menu->addAction(QString(), this, [this, i] {
                const QString path = shipped().value(i);
                if (const QString problem = open(path); !problem.isEmpty() && warn)
                    warn(window_, problem);
            }));
    }

    ask_path = [](QWidget* parent, const QString& kind) -> std::optional<QString> {
        const bool pdf = kind == QLatin1String("worksheet");
        //: The file type choice of the lesson dialogs; keep the pattern in brackets as it is.
        const QString lessons_filter = tr("Lessons (*.tellura)");
        //: The file type choice of the worksheet dialog; keep the pattern in brackets as it is.
        const QString pdf_filter = tr("PDF documents (*.pdf)");
        QString title;
        if (kind == QLatin1String("open"))
            //: Title of the dialog that opens a lesson.
            title = tr("Open a lesson");
        else if (kind == QLatin1String("save"))
            //: Title of the dialog that saves this window's state as a lesson.
            title = tr("Save the lesson");
        else if (kind == QLatin1String("student"))
            //: Title of the dialog that writes the copy of the lesson for students, without the answers.
            title = tr("Export the lesson for students");
        else
            //: Title of the dialog that writes the lesson's worksheet as PDF; the answer key goes beside it.
            title = tr("Export the worksheet");
        QFileDialog dialog(parent, title, QString(), pdf ? pdf_filter : lessons_filter);
        const bool save = kind != QLatin1String("open");
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("tellura"));
        // A dialog of the desktop speaks the desktop's language; Qt's own
        // speaks the one chosen here.
        if (QLocale::system().language() != i18n::number_locale().language())
            dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    };
    // Messages name files and quote them: plain text, never markup.
    warn = [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::Warning, parent->windowTitle(), text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    retranslate();
}

QStringList LessonMenu::shipped()
{
    // Kept inside the program, as the help pages are: found in the build
    // tree and in the package alike. Greek where the lesson is written in it.
    QStringList paths;
    const QString code = i18n::code(i18n::current());
    for (const char* name : kShipped) {
        const QString own = QStringLiteral(":/lessons/%1.%2.tellura").arg(QLatin1String(name), code);
        paths << (QFileInfo::exists(own) ? own : QStringLiteral(":/lessons/%1.tellura").arg(QLatin1String(name)));
    }
    return paths;
}

QString LessonMenu::open(const QString& path)
{
    const lessons::ReadResult read = lessons::read_file(path);
    if (!read.lesson)
        //: Shown when a lesson file cannot be opened; nothing changed. %1 is the file's name, %2 what is wrong with
        //: it, in English, as one line.
        return tr("The lesson %1 was not opened: %2").arg(QFileInfo(path).fileName(), read.error);
    if (!read.unknown.isEmpty())
        qWarning("%s: unknown fields ignored: %s", qUtf8Printable(path),
                 qUtf8Printable(read.unknown.join(QStringLiteral(", "))));
    show_lesson(*read.lesson);
    return {};
}

void keep_within(QMainWindow* window, int room)
{
    window->layout()->activate();
    const int frame = window->frameGeometry().width() - window->width();
    if (window->width() + frame > room)
        window->resize(std::max(window->minimumSizeHint().width(), room - frame), window->height());
}

void LessonMenu::show_lesson(const lessons::Lesson& lesson)
{
    if (hand_over && hand_over(lesson))
        return;
    apply_(lesson);
    if (!panel) {
        // Made with the first lesson: until then the window is as it was.
        panel = new LessonPanel(window_);
        panel->offer_clicks = static_cast<bool>(take_click);
        panel->offer_sketches = static_cast<bool>(take_sketch);
        window_->addDockWidget(Qt::LeftDockWidgetArea, panel);
        connect(panel, &LessonPanel::revealed_changed, this, [this] { reveal_changed(); });
        connect(panel, &LessonPanel::point_wanted, this, [this](std::size_t question) {
            take_click([this, question](double x) { panel->answer_point(question, x); });
        });
        connect(panel, &LessonPanel::curve_wanted, this, [this](std::size_t question) {
            take_sketch([this, question](const std::vector<lessons::Point>& drawn) {
                panel->answer_curve(question, drawn);
            });
        });
    }
    panel->set_lesson(lesson);
    panel->show();
    panel->raise();
    if (panel_shown)
        panel_shown(panel);
    hide(lesson.hidden);
}

lessons::Lesson LessonMenu::current() const
{
    lessons::Lesson lesson = panel ? panel->lesson() : lessons::Lesson{};
    lesson.language = i18n::code(i18n::current());
    capture_(lesson);
    return lesson;
}

bool LessonMenu::save(const QString& path, QString* error) const { return lessons::write_file(path, current(), error); }

bool LessonMenu::export_student(const QString& path, QString* error) const
{
    return lessons::write_file(path, lessons::student_copy(current()), error);
}

QString LessonMenu::key_path(const QString& worksheet)
{
    QString stem = worksheet;
    if (stem.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        stem.chop(4);
    return stem + QStringLiteral(".key.pdf");
}

bool LessonMenu::export_worksheet(const QString& path, QString* error) const
{
    const lessons::Lesson lesson = current();
    if (!lessons::write_worksheet(lesson, path, false, error))
        return false;
    return lesson.student || lessons::write_worksheet(lesson, key_path(path), true, error);
}

void LessonMenu::open_dialog()
{
    const std::optional<QString> path = ask_path(window_, QStringLiteral("open"));
    if (!path)
        return;
    if (const QString problem = open(*path); !problem.isEmpty() && warn)
        warn(window_, problem);
}

void LessonMenu::write_dialog(const QString& kind)
{
    const std::optional<QString> path = ask_path(window_, kind);
    if (!path)
        return;
    QString problem;
    bool written = false;
    if (kind == QLatin1String("student"))
        written = export_student(*path, &problem);
    else if (kind == QLatin1String("worksheet"))
        written = export_worksheet(*path, &problem);
    else
        written = save(*path, &problem);
    if (!written && warn)
        //: Shown when a lesson, its copy for students or its worksheet could not be written. %1 is the file's
        //: path, %2 the reason as the system gives it.
        warn(window_, tr("%1 was not written: %2.").arg(*path, problem));
}

void LessonMenu::reveal_changed() { hide(panel->revealed() ? QStringList() : panel->lesson().hidden); }

void LessonMenu::hide(const QStringList& hidden)
{
    hide_(hidden);
    if (on_hidden)
        on_hidden(hidden);
}

void LessonMenu::retranslate()
{
    //: A menu of the explorer and of the ground lab: open, save and hand out lessons. No Alt letter: those
    //: of both windows are taken; the menu bar is reached with Alt alone.
    menu->setTitle(tr("Lesson"));
    //: Opens a lesson file (.tellura) in this window.
    open_action->setText(tr("&Open lesson\u2026"));
    //: Saves this window's state, the lesson's questions and the answers as a lesson file.
    save_action->setText(tr("&Save lesson\u2026"));
    //: Writes a copy of the lesson without the answers and without what is hidden.
    student_action->setText(tr("Export for &students\u2026"));
    //: Writes the lesson's worksheet and its answer key as PDF.
    worksheet_action->setText(tr("Export &worksheet\u2026"));
    if (shipped_menu) {
        //: A submenu of Help: the lessons that come with the program, by their titles.
        shipped_menu->setTitle(tr("&Lessons"));
        const QStringList paths = shipped();
        for (std::size_t i = 0; i < shipped_actions.size(); ++i) {
            const lessons::ReadResult read = lessons::read_file(paths.value(int(i)));
            shipped_actions[i]->setText(read.lesson ? read.lesson->title : QFileInfo(paths.value(int(i))).baseName());
        }
    }
}

} // namespace views
