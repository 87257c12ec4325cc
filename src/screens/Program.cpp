#include "screens/Program.h"

#include "explorer/ModelsColumn.h"
#include "frames/Frames.h"
#include "views/PanelView.h"
#include "painting/Files.h"

#include "readers/AngleText.h"
#include "readers/OneLine.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QShortcut>

// The icon lives in this static library's resources, which a static link
// would otherwise leave out.
static void init_resources() { Q_INIT_RESOURCE(screens); }

namespace screens {

const QString Program::kTitle = QStringLiteral("Tellura_P");

Program::Program()
{
    prompt_ = [](QWidget* parent) -> std::optional<QString> {
        bool ok = false;
        //: The question of the dialog that asks for the launch angle of a new ray, in degrees. Its answer
        //: field starts with -30.
        const QString text = QInputDialog::getText(parent, kTitle, tr("Give Inclination Angle"), QLineEdit::Normal,
                                                   QStringLiteral("-30"), &ok);
        if (!ok)
            return std::nullopt;
        return text;
    };
    // Messages quote what was typed and name files: shown as plain text,
    // never as markup, so that "<b>" or "<img src=x>" stays those characters.
    warn_ = [](QWidget* parent, const QString& message) {
        QMessageBox box(QMessageBox::Warning, kTitle, message, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    ask_path_ = [this](QWidget* parent) -> std::optional<QString> {
        //: Title of the dialog that saves the picture (Ctrl+S in the simulation window).
        QFileDialog dialog(parent, tr("Save the picture"), QStringLiteral("tellura.png"),
                           //: The file type choice of the Save dialog; keep the patterns in brackets as they are.
                           tr("Pictures (*.png *.svg)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A dialog of the desktop speaks the desktop's language; Qt's own
        // speaks the one chosen here.
        if (QLocale::system().language() != i18n::number_locale().language())
            dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Whether a name can be written at all is asked before whether to
        // replace it: a device or a pipe is never offered for replacing.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // Off at first: the picture is the run's own unless asked for.
        QCheckBox* caption_box = views::add_caption_box(dialog, caption_on_save_);
        while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            caption_on_save_ = caption_box->isChecked();
            const QString path = dialog.selectedFiles().first();
            if (const QString refused = surface::refusal_to_write(path); !refused.isEmpty()) {
                //: Shown when the chosen name cannot take a picture (a folder, a device, a pipe...). %1 is the
                //: file's path, %2 the reason. The Save dialog opens again afterwards.
                QMessageBox box(QMessageBox::Warning, kTitle,
                                tr("A picture cannot be saved as %1: %2. Choose another name.").arg(path, refused),
                                QMessageBox::Ok, parent);
                box.setTextFormat(Qt::PlainText);
                box.exec();
                continue;
            }
            if (QFileInfo::exists(path)) {
                QMessageBox replace(QMessageBox::Question, kTitle,
                                    //: Asked before a picture replaces a file of the same name. %1 is the file's name.
                                    tr("%1 already exists. Replace it?").arg(QFileInfo(path).fileName()),
                                    QMessageBox::Yes | QMessageBox::No, parent);
                replace.setDefaultButton(QMessageBox::No);
                replace.setTextFormat(Qt::PlainText);
                if (replace.exec() != QMessageBox::Yes)
                    continue;
            }
            return path;
        }
        return std::nullopt;
    };
    end_program_ = [] {
        // Every window goes at once; nothing is asked.
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    };
    init_resources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tellura.svg")));
    eisagogi_ = std::make_unique<Eisagogi>([this] { run_simulation(); });
    set_language(i18n::current());
}

Program::~Program()
{
    if (explorer_) {
        QObject::disconnect(explorer_, &QObject::destroyed, nullptr, nullptr);
        delete explorer_.data();
    }
    if (seismoi_)
        delete seismoi_.data();
    if (lab_)
        delete lab_.data();
}

void Program::open_lab()
{
    if (!lab_)
        lab_ = new lab::LabWindow;
    lab_->show();
    lab_->raise();
    lab_->activateWindow();
}

void Program::open_explorer(int coefficient_scroll, double degrees)
{
    if (!explorer_) {
        explorer_ = new explorer::ExplorerWindow(coefficient_scroll, degrees);
        // Its language choice speaks for the whole program, the picture's
        // angle label included.
        explorer_->set_choose_language([this](i18n::Language language) { set_language(language); });
        // Once it closes, the keys go back to the simulation window, even
        // where no window manager hands them back.
        QObject::connect(explorer_, &QObject::destroyed, [this] {
            if (seismoi_ && seismoi_->isVisible())
                seismoi_->activateWindow();
        });
    }
    explorer_->show();
    explorer_->raise();
    explorer_->activateWindow();
}

void Program::run_simulation()
{
    // A run draws its own ray only: the typed ones are gone.
    typed_angles_.clear();
    sim_.run_simulation();
    if (seismoi_)
        seismoi_->run_finished();
}

void Program::lay_out_window()
{
    if (!seismoi_) {
        // Loaded on first use, and anew after the user closed it: the
        // controls come back with their design values.
        SeismoiActions actions;
        actions.run_simulation = [this] { run_simulation(); };
        actions.end_program = [this] { end_program_(); };
        actions.save_picture = [this] { save_picture(); };
        actions.explore = [this] {
            // The current coefficient and the angle of the last ray.
            open_explorer(seismoi_ ? seismoi_->kymatosyn->value() : 25, sim_.launch_angle[0] * 180 / sim_.pi);
        };
        seismoi_ = new Seismoi(sim_, std::move(actions));
        add_lesson_keys(seismoi_);
        QObject::connect(seismoi_, &QObject::destroyed, [this] { sim_.attach(nowhere_); });
    }
    seismoi_->lay_out_window();
    sim_.attach(seismoi_->picture());
}

int Program::scale_value() { return seismoi_ ? seismoi_->scale_value() : 20; }

QString Program::not_a_number_message(const QString& text)
{
    QString shown = text.trimmed();
    const QString example = i18n::decimal(12.5, 1);
    if (shown.isEmpty())
        //: Refusal of an empty answer to the angle dialog. %1 is an example angle with a fraction, 12.5 written
        //: with the decimal separator of the language.
        return tr("The answer is empty. Type an angle in degrees, such as -30 or %1.").arg(example);
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("…");
    //: Refusal of an answer to the angle dialog that is not a number. %1 is what was typed (shortened when
    //: long), %2 an example angle with a fraction, 12.5 written with the decimal separator of the language.
    return tr("“%1” is not an angle. Type an angle in degrees as a number, such as -30 or %2. Nothing was "
              "drawn.")
        .arg(readers::one_line(shown), example);
}

namespace {
// After a dialog the keys go back to the window that opened it, even where
// no window manager hands them back.
struct GiveBackKeys {
    QWidget* window;
    ~GiveBackKeys()
    {
        if (window && window->isVisible())
            window->activateWindow();
    }
};
} // namespace

std::optional<double> Program::ask_angle()
{
    QWidget* parent = seismoi_ ? static_cast<QWidget*>(seismoi_) : eisagogi_.get();
    const GiveBackKeys give_back{parent};
    const std::optional<QString> text = prompt_(parent);
    if (!text)
        return std::nullopt; // cancelled: nothing changes
    const std::optional<double> degrees = readers::read_angle(*text, i18n::number_locale());
    if (!degrees) {
        warn_(parent, not_a_number_message(*text));
        return std::nullopt;
    }
    typed_angles_.push_back(*degrees);
    return degrees;
}

void Program::save_picture()
{
    if (!seismoi_)
        return;
    const GiveBackKeys give_back{seismoi_};
    const std::optional<QString> path = ask_path_(seismoi_);
    if (!path)
        return;
    QString caption;
    if (caption_on_save_)
        caption = frames::run_caption(seismoi_->kymatosyn->value(), typed_angles_, seismoi_->apomakrinsi->value(),
                                      seismoi_->exact_fronts->isChecked());
    QString message;
    if (!seismoi_->save_picture(*path, &message, caption))
        //: Shown when saving the picture failed. %1 is the file's path, %2 the reason as the system gives it.
        warn_(seismoi_, tr("The picture was not saved to %1: %2.").arg(*path, message));
}

void Program::set_language(i18n::Language language)
{
    i18n::set_language(language);
    //: The words before the launch angle in the top-left corner of the picture, followed at once by the
    //: angle as a whole number of degrees. Keep the final space.
    sim_.angle_label = tr("Angle= ").toStdString();
}

// ------------------------------------------------------------- lessons ----

void Program::add_lesson_keys(Seismoi* window)
{
    // Keys only: the window keeps the look it was designed with.
    auto* open = new QShortcut(QKeySequence::Open, window);
    QObject::connect(open, &QShortcut::activated, window, [this] { open_lesson_dialog(); });
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), window);
    QObject::connect(save, &QShortcut::activated, window, [this] { save_lesson_dialog(); });
    // A new scale redraws the run with the last ray only.
    QObject::connect(window->apomakrinsi, &QScrollBar::valueChanged, window, [this] {
        if (typed_angles_.size() > 1)
            typed_angles_.erase(typed_angles_.begin(), typed_angles_.end() - 1);
    });
}

QString Program::open_lesson(const QString& path)
{
    const lessons::ReadResult read = lessons::read_file(path);
    if (!read.lesson)
        return read.error;
    if (!read.unknown.isEmpty())
        qWarning("%s: unknown fields ignored: %s", qUtf8Printable(path),
                 qUtf8Printable(read.unknown.join(QStringLiteral(", "))));
    apply_lesson(*read.lesson);
    return {};
}

void Program::apply_lesson(const lessons::Lesson& lesson)
{
    lesson_ = lesson;
    if (const auto language = i18n::from_code(lesson.language); language && *language != i18n::current())
        set_language(*language);
    held_angles_.clear();
    if (lesson.simulation) {
        // While a lesson with questions hides the ray, its rays wait for the
        // reveal: the picture would give the answer away.
        lessons::SimulationState state = *lesson.simulation;
        if (lesson.hides(QStringLiteral("ray")) && !lesson.questions.empty())
            std::swap(held_angles_, state.angles);
        replay_simulation(state);
    }
    if (lesson.explorer)
        replay_explorer(*lesson.explorer);
    // A lesson of the ground lab opens there, with its instructions and
    // questions beside it.
    if (lesson.lab && !lesson.explorer) {
        open_lab();
        lab_->lessons->show_lesson(lesson);
        return;
    }
    // Instructions and questions go in the explorer's side panel: the
    // simulation window keeps its look. The explorer shows the lesson's
    // medium and its last ray, hidden as the lesson hides it.
    if (lesson.instructions.isEmpty() && lesson.questions.empty())
        return;
    if (!explorer_) {
        const lessons::SimulationState s = lesson.simulation.value_or(lessons::SimulationState{});
        open_explorer(s.coefficient, s.angles.empty() ? 0.0 : s.angles.back());
    }
    explorer_->lessons->on_hidden = [this](const QStringList& hidden) {
        if (!hidden.contains(QStringLiteral("ray")))
            release_held_angles();
    };
    explorer_->lessons->show_lesson(lesson);
}

void Program::release_held_angles()
{
    if (held_angles_.empty() || !seismoi_)
        return;
    // Launched as if typed now, after any the students typed since, so
    // that the angles in order still make the picture.
    std::vector<double> held;
    std::swap(held, held_angles_);
    launch_as_typed(held);
}

void Program::launch_as_typed(const std::vector<double>& angles)
{
    // Each angle as if typed: the same reading, the same drawing.
    const Prompt prompt = prompt_;
    for (const double degrees : angles) {
        const QString typed = lessons::number_text(degrees);
        prompt_ = [typed](QWidget*) -> std::optional<QString> { return typed; };
        seismoi_->xana_Click();
    }
    prompt_ = prompt;
}

void Program::replay_simulation(const lessons::SimulationState& state)
{
    // The first run loads the window as the intro's button does.
    if (!seismoi_)
        run_simulation();
    seismoi_->exact_fronts->setChecked(state.exact);
    seismoi_->apomakrinsi->setValue(state.scale);
    // The coefficient scroll bar runs the simulation when it moves; when it
    // stands there already, the run is asked for as it would be.
    if (seismoi_->kymatosyn->value() != state.coefficient)
        seismoi_->kymatosyn->setValue(state.coefficient);
    else
        seismoi_->kymatosyn_Change();
    launch_as_typed(state.angles);
}

void Program::replay_explorer(const lessons::ExplorerState& state)
{
    // Anew, so that nothing of the window before stays.
    if (explorer_)
        delete explorer_.data();
    open_explorer(state.coefficient, state.angle);
    explorer_->apply_lesson_state(state);
}

lessons::Lesson Program::current_lesson() const
{
    lessons::Lesson lesson = lesson_;
    lesson.language = i18n::code(i18n::current());
    lesson.simulation.reset();
    if (seismoi_)
    if (seismoi_) {
        // The rays held back until the reveal are still the lesson's.
        std::vector<double> angles = held_angles_;
        angles.insert(angles.end(), typed_angles_.begin(), typed_angles_.end());
        lesson.simulation = lessons::SimulationState{seismoi_->kymatosyn->value(), seismoi_->apomakrinsi->value(),
                                                     angles, seismoi_->exact_fronts->isChecked()};
    }
    lesson.explorer.reset();
    if (explorer_)
        lesson.explorer = explorer_->lesson_state();
    // The lab's part as it stands, from whichever lab is open.
    if (lab_ && lab_->isVisible())
        lesson.lab = lab_->lessons->current().lab;
    else if (explorer_ && explorer_->lab() && explorer_->lab()->isVisible())
        lesson.lab = explorer_->lab()->lessons->current().lab;
    return lesson;
}

namespace {
std::optional<QString> ask_lesson_file(QWidget* parent, bool save)
{
    //: The file type choice of the lesson dialogs (Ctrl+O, Ctrl+Shift+S); keep the pattern in brackets as it is.
    const QString filter = Program::tr("Lessons (*.tellura)");
    //: Title of the dialog that saves the windows' state as a lesson (Ctrl+Shift+S in the simulation window).
    const QString save_title = Program::tr("Save the lesson");
    //: Title of the dialog that opens a lesson (Ctrl+O in the simulation window).
    const QString open_title = Program::tr("Open a lesson");
    QFileDialog dialog(parent, save ? save_title : open_title, QString(), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("tellura"));
    if (QLocale::system().language() != i18n::number_locale().language())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}
} // namespace

void Program::open_lesson_dialog()
{
    QWidget* parent = seismoi_ ? static_cast<QWidget*>(seismoi_) : eisagogi_.get();
    const GiveBackKeys give_back{parent};
    const std::optional<QString> path =
        ask_lesson_path_ ? ask_lesson_path_(parent, false) : ask_lesson_file(parent, false);
    if (!path)
        return;
    if (const QString problem = open_lesson(*path); !problem.isEmpty()) {
        //: Shown when a lesson file cannot be opened; nothing changed. %1 is the file's name, %2 what is wrong with
        //: it, in English, as one line.
        const QString message = tr("The lesson %1 was not opened: %2").arg(QFileInfo(*path).fileName(), problem);
        if (lesson_warn_)
            lesson_warn_(parent, message);
        else {
            QMessageBox box(QMessageBox::Warning, kTitle, message, QMessageBox::Ok, parent);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
    }
}

void Program::save_lesson_dialog()
{
    QWidget* parent = seismoi_ ? static_cast<QWidget*>(seismoi_) : eisagogi_.get();
    const GiveBackKeys give_back{parent};
    const std::optional<QString> path =
        ask_lesson_path_ ? ask_lesson_path_(parent, true) : ask_lesson_file(parent, true);
    if (!path)
        return;
    QString problem;
    if (!lessons::write_file(*path, current_lesson(), &problem)) {
        //: Shown when saving a lesson failed. %1 is the file's path, %2 the reason as the system gives it.
        const QString message = tr("The lesson was not saved to %1: %2.").arg(*path, problem);
        if (lesson_warn_)
            lesson_warn_(parent, message);
        else
            warn_(parent, message);
    }
}

} // namespace screens
