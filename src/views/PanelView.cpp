#include "views/PanelView.h"
#include "views/SceneView.h"

#include "i18n/Language.h"
#include "painting/Files.h"

#include "frames/Frames.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace views {

PanelView::PanelView(QWidget* parent, QString file_stem) : QWidget(parent), stem_(std::move(file_stem))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ask_path_ = [this](QWidget* parent, const QString& suggested) -> std::optional<QString> {
        //: Title of the dialog that saves a graph of the explorer (Ctrl+S on the graph).
        QFileDialog dialog(parent, tr("Save the graph"), suggested,
                           //: The file type choice of the Save dialog; keep the patterns in brackets as they are.
                           tr("Pictures (*.png *.svg)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Replacing is asked afterwards, once the name is known to be writable.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (QLocale::system().language() != i18n::number_locale().language())
            dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCheckBox* caption_box = caption_ ? add_caption_box(dialog, caption_on_) : nullptr;
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        if (caption_box)
            caption_on_ = caption_box->isChecked();
        return dialog.selectedFiles().first();
    };
    // File names are shown as plain text, never as markup.
    confirm_ = [](QWidget* parent, const QString& path) {
        QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                        //: Asked before a saved graph replaces a file; %1 is the file's name.
                        tr("%1 already exists. Replace it?").arg(QFileInfo(path).fileName()),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    };
    warn_ = [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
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
    const QString caption = caption_ && caption_on_ ? caption_() : QString();
    bool saved = false;
    if (caption.isEmpty() || !draw_) {
        saved = picture_.save(*path, &message);
    } else {
        // Drawn again a band taller, at one device pixel per pixel as a
        // picture without caption is written when the screen has one.
        surface::Picture captioned(width(), height() + frames::kCaptionBand, picture_.raster().requested_ratio());
        frames::draw_with_caption(captioned, width(), height(), caption.toStdString(), draw_);
        saved = captioned.save(*path, &message);
    }
    if (!saved) {
        //: Shown when a graph cannot be saved; %1 is the file's path, %2 the reason.
        warn_(this, tr("The graph was not saved to %1: %2.").arg(*path, message));
        return false;
    }
    return true;
}

QCheckBox* add_caption_box(QFileDialog& dialog, bool checked)
{
    // A desktop's own dialog takes no control of ours.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    //: Tick box under the file name in the dialogs that save a picture.
    auto* box = new QCheckBox(PanelView::tr("Add a caption line that says what made the picture"), &dialog);
    box->setChecked(checked);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    else
        box->hide();
    return box;
}

void PanelView::paintEvent(QPaintEvent*)
{
    render_now();
    {
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), picture_.image());
    }
    if (hasFocus())
        paint_focus_ring(this);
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

void PanelView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && on_release)
        on_release();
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

} // namespace views
