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
    after_drawing();
    if (seismoi_)
        seismoi_->pictura->update();
}

void Program::after_drawing()
{
    if (!seismoi_ || !seismoi_->exact_fronts->isChecked())
        return;
    seism1::draw_exact_fronts(sim_, seismoi_->pictura->surface());
    const double degrees = sim_.launch_angle[0] * 180 / sim_.pi;
    seismoi_->exact_readout->setText(exact_readout_text(seism1::exact_ray(degrees, sim_.speed_coef, sim_.x0, sim_.y0)));
}

QString Program::exact_readout_text(const seism1::ExactRay& r)
{
    auto num = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    QString text = QStringLiteral("Exact ray at %1\u00B0\np = cos a / c0 = %2\n").arg(num(r.degrees, 2), num(r.p, 5));
    if (r.straight)
        text += QStringLiteral("a straight line\n");
    else if (r.circle.radius == 0)
        text += QStringLiteral("a vertical line\n");
    else
        text += QStringLiteral("circle: centre (%1, %2)\nradius %3\n")
                    .arg(num(r.circle.cx, 2), num(r.circle.cy, 2), num(r.circle.radius, 2));
    if (r.reaches_ground)
        text += QStringLiteral("meets the ground at x = %1\nat %2\u00B0 to it, after t = %3")
                    .arg(num(r.ground_x, 2), num(r.ground_degrees, 1), num(r.travel_time, 3));
    else
        text += QStringLiteral("does not reach the ground");
    return text;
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
        actions.after_drawing = [this] { after_drawing(); };
        actions.explore = [this] {
            // The current coefficient and the angle of the last ray.
            open_explorer(seismoi_ ? seismoi_->kymatosyn->value() : 25, sim_.launch_angle[0] * 180 / sim_.pi);
        };
        seismoi_ = new Seismoi(sim_, std::move(actions));
        QObject::connect(seismoi_, &QObject::destroyed, [this] { sim_.attach(nowhere_); });
    }
    seismoi_->lay_out_window();
    seismoi_->pictura->sync_size();
    sim_.attach(seismoi_->pictura->surface());
}

int Program::scale_value() { return seismoi_ ? seismoi_->apomakrinsi->value() : 20; }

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
    if (!seismoi_->pictura->surface().save(*path, &message))
        warn_(seismoi_, QStringLiteral("The picture was not saved to %1: %2.").arg(*path, message));
}

} // namespace screens
