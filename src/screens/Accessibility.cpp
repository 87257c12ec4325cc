#include "screens/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

namespace screens {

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
        const bool by_keyboard =
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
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

} // namespace screens
