#include "explorer/PanelView.h"

#include "i18n/Language.h"
#include "painting/Files.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace explorer {

PanelView::PanelView(QWidget* parent, QString file_stem) : QWidget(parent), stem_(std::move(file_stem))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ask_path_ = [](QWidget* parent, const QString& suggested) -> std::optional<QString> {
        //: Title of the dialog that saves a graph of the explorer (Ctrl+S on the graph).
        QFileDialog dialog(parent, tr("Save the graph"), suggested,
                           //: The file type choice of the Save dialog; keep the patterns in brackets as they are.
                           tr("Pictures (*.png *.svg)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Replacing is asked afterwards, once the name is known to be writable.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (QLocale::system().language() != i18n::number_locale().language())
            dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    };
    confirm_ = [](QWidget* parent, const QString& path) {
        //: Asked before a saved graph replaces a file; %1 is the file's name.
        return QMessageBox::question(parent, QApplication::applicationDisplayName(),
                                     tr("%1 already exists. Replace it?").arg(QFileInfo(path).fileName())) ==
               QMessageBox::Yes;
    };
    warn_ = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QApplication::applicationDisplayName(), text);
    };
    auto* save_key = new QShortcut(QKeySequence::Save, this);
    save_key->setContext(Qt::WidgetShortcut);
    connect(save_key, &QShortcut::activated, this, [this] { save(); });
}

void PanelView::refresh()
{
    dirty_ = true;
    update();
}

void PanelView::render_now()
{
    const qreal ratio = devicePixelRatioF();
    if (picture_.raster().width() != width() || picture_.raster().height() != height() ||
        picture_.raster().requested_ratio() != ratio) {
        picture_.resize(width(), height(), ratio);
        dirty_ = true;
    }
    if (dirty_ && draw_) {
        picture_.Cls();
        draw_(picture_, width(), height());
        ++draws_;
    }
    dirty_ = false;
}

double PanelView::data_x(double pixel_x) const
{
    const int w = std::max(1, picture_.raster().width());
    return picture_.ScaleLeft() + pixel_x / w * picture_.ScaleWidth();
}

bool PanelView::save()
{
    if (!ask_path_)
        return false;
    const std::optional<QString> path = ask_path_(this, stem_ + QStringLiteral(".png"));
    if (!path)
        return false;
    if (const QString refused = surface::refusal_to_write(*path); !refused.isEmpty()) {
        //: Shown when a graph cannot be saved; %1 is the file's path, %2 the reason.
        warn_(this, tr("The graph was not saved to %1: %2.").arg(*path, refused));
        return false;
    }
    if (QFileInfo::exists(*path) && confirm_ && !confirm_(this, *path))
        return false;
    render_now();
    QString message;
    if (!picture_.save(*path, &message)) {
        //: Shown when a graph cannot be saved; %1 is the file's path, %2 the reason.
        warn_(this, tr("The graph was not saved to %1: %2.").arg(*path, message));
        return false;
    }
    return true;
}

models::PanelLabels PanelView::labels()
{
    models::PanelLabels l;
    //: Graph axis: position along the ground.
    l.distance = tr("Distance along the ground x").toStdString();
    //: Graph axis: time of arrival.
    l.time = tr("Arrival time T").toStdString();
    //: Graph axis when the reduced time is chosen; a number follows.
    l.reduced_time = tr("Reduced time T \u2212 |x \u2212 x0| / v, v = ").toStdString();
    //: Name of a curve: the closed-form solution.
    l.model_names[0] = tr("Exact").toStdString();
    //: Name of a curve: layers of constant speed whose rays refract.
    l.model_names[1] = tr("Refracted layers").toStdString();
    //: Name of a curve: where the run's fronts (straight rays through layers) cross the ground.
    l.model_names[2] = tr("Straight-ray fronts").toStdString();
    //: Stretch of ground that no ray reaches.
    l.shadow = tr("Shadow zone").toStdString();
    //: A number follows.
    l.ray_p = tr("Launched ray: p = ").toStdString();
    //: Printed in the travel-time graph in place of the launched ray's arrival.
    l.ray_never_arrives = tr("The launched ray never reaches the ground").toStdString();
    //: Cursor readout in the graph; a number follows.
    l.cursor_x = tr("x = ").toStdString();
    //: Cursor readout in the graph; a number follows.
    l.cursor_t = tr("T = ").toStdString();
    //: Cursor readout in the graph: the slope of the curve; a number follows.
    l.cursor_slope = tr("dT/dx = ").toStdString();
    //: Cursor readout where a curve has no arrival.
    l.cursor_none = tr("no arrival").toStdString();
    //: Graph axis: wave speed.
    l.speed = tr("Speed").toStdString();
    //: Graph axis: depth below the ground.
    l.depth = tr("Depth").toStdString();
    //: Name of a line: the speed law without layers.
    l.smooth_law = tr("Smooth law").toStdString();
    //: Name of a line: the layers' speeds; the thickness d follows. Keep it short: the graph is narrow.
    l.layers = tr("Layers, d = ").toStdString();
    //: The speed where the launched ray turns; a number follows.
    l.turning_speed = tr("1/p = ").toStdString();
    //: A number follows.
    l.turning_depth = tr("Turning depth = ").toStdString();
    //: After the turning depth when the ray's path does not pass it.
    l.not_on_path = tr(" (off the ray's path)").toStdString();
    //: Printed in the speed-depth graph when the launched ray has no depth where it runs level.
    l.no_turning = tr("The launched ray does not turn").toStdString();
    return l;
}

void PanelView::paintEvent(QPaintEvent*)
{
    render_now();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture_.image());
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 3);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void PanelView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && on_point)
        on_point(event->position());
}

void PanelView::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && on_point)
        on_point(event->position());
}

void PanelView::keyPressEvent(QKeyEvent* event)
{
    if (on_key && on_key(event))
        return;
    QWidget::keyPressEvent(event);
}

void set_description(QWidget* widget, const QString& text)
{
    // Qt tells a screen reader of every description it is given.
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

void PanelView::focusInEvent(QFocusEvent*) { update(); }
void PanelView::focusOutEvent(QFocusEvent*) { update(); }

} // namespace explorer
