#include "screens/Program.h"

#include "readers/AngleText.h"

#include <QApplication>
#include <QFileDialog>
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
        const QString text = QInputDialog::getText(parent, kTitle, QStringLiteral("Give Inclination Angle"),
                                                   QLineEdit::Normal, QStringLiteral("-30"), &ok);
        if (!ok)
            return std::nullopt;
        return text;
    };
    warn_ = [](QWidget* parent, const QString& message) { QMessageBox::warning(parent, kTitle, message); };
    ask_path_ = [](QWidget* parent) -> std::optional<QString> {
        const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save the picture"),
                                                          QStringLiteral("tellura.png"),
                                                          QStringLiteral("Pictures (*.png *.svg)"));
        if (path.isEmpty())
            return std::nullopt;
        return path;
    };
    end_program_ = [] {
        // Every window goes at once; nothing is asked.
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    };
    init_resources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tellura.svg")));
    eisagogi_ = std::make_unique<Eisagogi>([this] { run_simulation(); });
}

Program::~Program()
{
    if (explorer_)
        delete explorer_.data();
    if (seismoi_)
        delete seismoi_.data();
}

void Program::open_explorer(int coefficient_scroll, double degrees)
{
    if (!explorer_)
        explorer_ = new explorer::ExplorerWindow(coefficient_scroll, degrees);
    explorer_->show();
    explorer_->raise();
    explorer_->activateWindow();
}

void Program::run_simulation()
{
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
        QObject::connect(seismoi_, &QObject::destroyed, [this] { sim_.attach(nowhere_); });
    }
    seismoi_->lay_out_window();
    sim_.attach(seismoi_->picture());
}

int Program::scale_value() { return seismoi_ ? seismoi_->scale_value() : 20; }

QString Program::not_a_number_message(const QString& text)
{
    QString shown = text.trimmed();
    if (shown.isEmpty())
        return QStringLiteral("The answer is empty. Type an angle in degrees, such as -30 or 12.5.");
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("…");
    return QStringLiteral("\u201C%1\u201D is not an angle. Type an angle in degrees as a number, such as -30 "
                          "or 12.5. Nothing was drawn.")
        .arg(shown);
}

std::optional<double> Program::ask_angle()
{
    QWidget* parent = seismoi_ ? static_cast<QWidget*>(seismoi_) : eisagogi_.get();
    const std::optional<QString> text = prompt_(parent);
    if (!text)
        return std::nullopt; // cancelled: nothing changes
    const std::optional<double> degrees = readers::read_angle(*text);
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
    const std::optional<QString> path = ask_path_(seismoi_);
    if (!path)
        return;
    QString message;
    if (!seismoi_->save_picture(*path, &message))
        warn_(seismoi_, QStringLiteral("The picture was not saved to %1: %2.").arg(*path, message));
}

} // namespace screens
