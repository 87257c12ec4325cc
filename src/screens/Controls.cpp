#include "screens/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace screens {

LineControl::LineControl(Form* form, QColor colour, int border_width)
    : QWidget(form), form_(form), colour_(colour), width_(border_width)
{
    show_as_graphic(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineControl::set_X1(double x)
{
    p1_.setX(form_->point_to_pixels(x, 0).x());
    update_geometry();
}

void LineControl::set_Y1(double y)
{
    p1_.setY(form_->point_to_pixels(0, y).y());
    update_geometry();
}

void LineControl::set_X2(double x)
{
    p2_.setX(form_->point_to_pixels(x, 0).x());
    update_geometry();
}

void LineControl::set_Y2(double y)
{
    p2_.setY(form_->point_to_pixels(0, y).y());
    update_geometry();
}

void LineControl::set_BorderWidth(int pixels)
{
    width_ = pixels;
    update_geometry();
}

void LineControl::update_geometry()
{
    const int pad = width_ + 1;
    const QRectF box = QRectF(p1_, p2_).normalized();
    setGeometry(static_cast<int>(std::floor(box.left())) - pad, static_cast<int>(std::floor(box.top())) - pad,
                static_cast<int>(std::ceil(box.width())) + 2 * pad + 1,
                static_cast<int>(std::ceil(box.height())) + 2 * pad + 1);
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(colour_);
    pen.setWidth(width_);
    painter.setPen(pen);
    const QPointF origin = pos();
    painter.drawLine(p1_ - origin, p2_ - origin);
}

ShapeControl::ShapeControl(QWidget* parent, QColor fill) : QWidget(parent), fill_(fill)
{
    show_as_graphic(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(fill_);
    const int d = std::min(width(), height()) - 1;
    painter.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
}

WrapButton::WrapButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 2, -2, -2);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

void WrapButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// Qt's own handlers paint through repaint(), which does nothing while updates
// are off; turning them on again asks for the whole bar's paint in a later
// pass of the event loop.
void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    // Far below what an eye tells apart, well above the gap between the
    // press and the release of a quick click.
    constexpr int kShowPressAfterMs = 5;
    setUpdatesEnabled(false);
    QScrollBar::mousePressEvent(event);
    QTimer::singleShot(kShowPressAfterMs, this, [this] { setUpdatesEnabled(true); });
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    setUpdatesEnabled(false);
    QScrollBar::mouseReleaseEvent(event);
    setUpdatesEnabled(true);
}

void HorizontalScrollBar::keyPressEvent(QKeyEvent* event)
{
    const bool left = event->key() == Qt::Key_Left, right = event->key() == Qt::Key_Right;
    if ((left || right) && event->modifiers() == Qt::NoModifier) {
        const bool towards_max = right != isRightToLeft();
        triggerAction(towards_max ? SliderSingleStepAdd : SliderSingleStepSub);
        return;
    }
    QScrollBar::keyPressEvent(event);
}

FocusRing::FocusRing(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    retranslate();
}

void FocusRing::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void FocusRing::retranslate()
{
    //: Screen reader name of the ring drawn around the control that has the keyboard focus.
    set_accessible(this, tr("Keyboard focus"),
                   //: Screen reader description of the focus ring.
                   tr("Marks the control that the keyboard works on."));
}

void FocusRing::watch(QWidget* control) { control->installEventFilter(this); }

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool by_keyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                 reason == Qt::ShortcutFocusReason;
        // Back in an activated window, the ring comes back where it was.
        const bool returning = reason == Qt::ActiveWindowFocusReason && target_ == control;
        if (by_keyboard || returning) {
            target_ = control;
            follow();
            show();
            raise();
        } else {
            target_ = nullptr;
            hide();
        }
        break;
    }
    case QEvent::FocusOut:
        if (control == target_)
            hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (control == target_)
            follow();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::follow()
{
    if (!target_)
        return;
    constexpr int kMargin = 3;
    const QRect around = target_->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    setGeometry(around.intersected(parentWidget()->rect()));
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    // Black outside and white inside: seen on the window's white, on the
    // picture's sky and on its ground alike.
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(r.left(), r.top(), r.width(), 2);
    painter.drawRect(r.left(), r.bottom() - 1, r.width(), 2);
    painter.drawRect(r.left(), r.top(), 2, r.height());
    painter.drawRect(r.right() - 1, r.top(), 2, r.height());
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(2, 2, -3, -3));
}

void set_accessible(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void announce_description(QWidget* control, const QString& description)
{
    // Qt tells a screen reader of every change it is given, so give it only
    // real ones.
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

namespace {
const char* const kGraphic = "tellura_graphic";

QAccessibleInterface* graphic_interface(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(kGraphic).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}
} // namespace

void show_as_graphic(QWidget* control)
{
    static const bool installed = [] {
        QAccessible::installFactory(graphic_interface);
        return true;
    }();
    (void)installed;
    control->setProperty(kGraphic, true);
}

QFont design_font()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // Where that face is missing a plain sans serif stands in, at the same size.
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(13.5);
    return font;
}

QFont default_label_font()
{
    // Narrow enough that the labels' design boxes hold their texts.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(8);
    return font;
}

QLabel* make_label(QWidget* parent, const QString& text, std::optional<QColor> background)
{
    auto* label = new QLabel(text, parent);
    label->setFont(default_label_font());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (background) {
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, *background);
        label->setPalette(p);
    }
    return label;
}

void fit_font_to_box(QWidget* label, const QStringList& texts, int margin)
{
    QFont font = label->font();
    const QRect box(0, 0, label->width() - 2 * margin, label->height() - 2 * margin);
    for (double points = font.pointSizeF(); points >= 4; points -= 0.25) {
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString& text : texts) {
            const QRect needed = metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            fits = fits && needed.width() <= box.width() && needed.height() <= box.height();
        }
        if (fits)
            break;
    }
    label->setFont(font);
}

} // namespace screens
