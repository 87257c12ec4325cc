#include "screens/Program.h"

#include "painting/Files.h"

#include "readers/AngleText.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>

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
    warn_ = [](QWidget* parent, const QString& message) { QMessageBox::warning(parent, kTitle, message); };
    ask_path_ = [](QWidget* parent) -> std::optional<QString> {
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
        while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            const QString path = dialog.selectedFiles().first();
            if (const QString refused = surface::refusal_to_write(path); !refused.isEmpty()) {
                //: Shown when the chosen name cannot take a picture (a folder, a device, a pipe...). %1 is the
                //: file's path, %2 the reason. The Save dialog opens again afterwards.
                QMessageBox::warning(parent, kTitle, tr("A picture cannot be saved as %1: %2. Choose another name.")
                                                         .arg(path, refused));
                continue;
            }
            //: Asked before a picture replaces a file of the same name. %1 is the file's name.
            if (QFileInfo::exists(path) &&
                QMessageBox::question(parent, kTitle, tr("%1 already exists. Replace it?").arg(QFileInfo(path).fileName()),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
                continue;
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
    foresight_on_ = qEnvironmentVariableIsEmpty("TELLURA_NO_FORESIGHT");
    // Long enough that a drag or a held key is not chased, short enough to
    // be done before the next click of a hand.
    look_ahead_timer_.setSingleShot(true);
    look_ahead_timer_.setInterval(20);
    QObject::connect(&look_ahead_timer_, &QTimer::timeout, [this] { look_ahead(); });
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
    // A run lays out the window first; a run worked out ahead for the
    // picture as it stands then can take its place.
    lay_out_window();
    if (seismoi_) {
        const int value = seismoi_->kymatosyn->value();
        if (value != last_coefficient_value_)
            last_direction_ = value > last_coefficient_value_ ? 1 : -1;
        last_coefficient_value_ = value;
    }
    if (!seismoi_ || !foresight_.take(sim_, seismoi_->picture(), scale_value())) {
        laid_out_ = true;
        sim_.run_simulation();
        laid_out_ = false;
    }
    if (seismoi_)
        seismoi_->run_finished();
}

void Program::set_foresight(bool on)
{
    foresight_on_ = on;
    if (!on) {
        look_ahead_timer_.stop();
        foresight_.drop();
    }
}

void Program::look_ahead()
{
    if (!seismoi_ || !seismoi_->isVisible())
        return;
    const QScrollBar* bar = seismoi_->kymatosyn;
    // While the thumb is dragged every move is a run: none is foreseen.
    if (bar->isSliderDown())
        return;
    std::vector<float> next;
    for (const int direction : {last_direction_, -last_direction_}) {
        const int to = bar->value() + direction * bar->singleStep();
        if (to >= bar->minimum() && to <= bar->maximum())
            next.push_back(seism1::Simulation::coefficient_from_scroll(to));
    }
    foresight_.plan(sim_, seismoi_->picture(), scale_value(), next);
}

void Program::lay_out_window()
{
    if (laid_out_)
        return;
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
        actions.drawn = [this] {
            if (foresight_on_)
                look_ahead_timer_.start();
        };
        seismoi_ = new Seismoi(sim_, std::move(actions));
        QObject::connect(seismoi_, &QObject::destroyed, [this] {
            look_ahead_timer_.stop();
            foresight_.drop();
            sim_.attach(nowhere_);
        });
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
        .arg(shown, example);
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
    QString message;
    if (!seismoi_->save_picture(*path, &message))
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

} // namespace screens
