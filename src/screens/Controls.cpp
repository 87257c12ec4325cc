#include "screens/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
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

QImage* window_image_at_whole_pixels(QWidget* widget, const QPainter& painter, int& ratio, QPoint& offset)
{
    QBackingStore* store = widget->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || !painter.paintEngine() ||
        painter.paintEngine()->paintDevice() != device)
        return nullptr;
    const QTransform to_device = painter.deviceTransform();
    const qreal scale = to_device.m11();
    if (to_device.type() > QTransform::TxScale || to_device.m22() != scale || !(scale >= 1 && scale <= 64) ||
        scale != std::floor(scale) || to_device.dx() != std::floor(to_device.dx()) ||
        to_device.dy() != std::floor(to_device.dy()))
        return nullptr;
    ratio = static_cast<int>(scale);
    offset = QPoint(static_cast<int>(to_device.dx()), static_cast<int>(to_device.dy()));
    return static_cast<QImage*>(device);
}

namespace {
// Hands every scroll bar paint of a ScrollBar to the bar first, with the
// option exactly as Qt built it (which part is pressed or under the mouse is
// Qt's own knowledge). Everything else goes to the usual style.
class KeptLooksStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_ScrollBar) {
            const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            // Styles are handed widgets as const; the bar itself is not.
            auto* bar = qobject_cast<ScrollBar*>(const_cast<QWidget*>(widget));
            if (slider && bar && bar->paint_kept_look(*slider, painter))
                return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

QStyle* kept_looks_style()
{
    static QPointer<KeptLooksStyle> style;
    if (!style) {
        // Its base is a style of the application's own kind, made for it.
        style = new KeptLooksStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}
} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setStyle(kept_looks_style());
    // Once the bar has been still for a moment: a drag or a held arrow
    // paints anew all the time, and its looks would be painted for nothing.
    keep_timer_.setSingleShot(true);
    keep_timer_.setInterval(25);
    connect(&keep_timer_, &QTimer::timeout, this, &ScrollBar::keep_next_looks);
}

bool ScrollBar::paint_kept_look(const QStyleOptionSlider& option, QPainter* painter)
{
    // Only paints into the window count: a grab of the bar, say, is painted
    // by the style and leaves the kept looks as they are.
    QBackingStore* store = backingStore();
    const QPaintEngine* engine = painter->paintEngine();
    if (painting_ahead_ || !store || !engine || engine->paintDevice() != store->paintDevice())
        return false;
    // As the window's picture is copied: straight into its image, at whole
    // device pixels, painted from the bar's corner.
    int ratio = 0;
    QPoint offset;
    const QImage* window = window_image_at_whole_pixels(this, *painter, ratio, offset);
    if (!window || !painter->worldTransform().isIdentity() || option.rect.topLeft() != QPoint(0, 0) ||
        option.rect.isEmpty() || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        shown_.reset();
        return false;
    }
    shown_ = Paint{option,
                   painter->pen(),
                   painter->brush(),
                   painter->font(),
                   painter->renderHints(),
                   painter->layoutDirection(),
                   painter->brushOrigin(),
                   painter->background(),
                   painter->backgroundMode(),
                   window->format(),
                   ratio};
    if (!paints_through_)
        keep_timer_.start();
    for (const Look& look : looks_)
        if (same(look.paint, *shown_)) {
            painter->drawImage(QPoint(0, 0), look.pixels);
            ++kept_looks_shown_;
            return true;
        }
    return false;
}

bool ScrollBar::same(const Paint& a, const Paint& b)
{
    const QStyleOptionSlider &x = a.option, &y = b.option;
    return x.version == y.version && x.type == y.type && x.state == y.state && x.direction == y.direction &&
           x.rect == y.rect && x.fontMetrics == y.fontMetrics && x.palette == y.palette &&
           x.styleObject == y.styleObject && x.subControls == y.subControls &&
           x.activeSubControls == y.activeSubControls && x.orientation == y.orientation &&
           x.minimum == y.minimum && x.maximum == y.maximum && x.tickPosition == y.tickPosition &&
           x.tickInterval == y.tickInterval && x.upsideDown == y.upsideDown &&
           x.sliderPosition == y.sliderPosition && x.sliderValue == y.sliderValue &&
           x.singleStep == y.singleStep && x.pageStep == y.pageStep && x.notchTarget == y.notchTarget &&
           x.dialWrapping == y.dialWrapping && x.keyboardModifiers == y.keyboardModifiers && a.pen == b.pen &&
           a.brush == b.brush && a.font == b.font && a.hints == b.hints && a.direction == b.direction &&
           a.origin == b.origin && a.background == b.background && a.background_mode == b.background_mode &&
           a.format == b.format && a.ratio == b.ratio;
}

// The look `steps` single steps from the one shown, all else equal: what an
// arrow clicked (press and release together) or an arrow key shows.
std::optional<ScrollBar::Paint> ScrollBar::next_step(int steps) const
{
    if (!shown_)
        return std::nullopt;
    const QStyleOptionSlider& now = shown_->option;
    const long long to =
        std::clamp(static_cast<long long>(now.sliderValue) + static_cast<long long>(steps) * singleStep(),
                   static_cast<long long>(now.minimum), static_cast<long long>(now.maximum));
    if (to == now.sliderValue || now.sliderPosition != now.sliderValue)
        return std::nullopt;
    Paint next = *shown_;
    next.option.sliderPosition = next.option.sliderValue = static_cast<int>(to);
    return next;
}

bool ScrollBar::next_looks_kept() const
{
    if (!shown_)
        return false;
    for (const int steps : {1, -1})
        if (const auto next = next_step(steps))
            if (std::none_of(looks_.begin(), looks_.end(), [&](const Look& l) { return same(l.paint, *next); }))
                return false;
    return true;
}

void ScrollBar::keep_next_looks()
{
    if (!isVisible() || paints_through_)
        return;
    std::vector<Look> kept;
    for (const int steps : {1, -1}) {
        const auto next = next_step(steps);
        if (!next)
            continue;
        const auto found =
            std::find_if(looks_.begin(), looks_.end(), [&](const Look& l) { return same(l.paint, *next); });
        if (found != looks_.end()) {
            kept.push_back(std::move(*found));
            continue;
        }
        // Painted on black and on white: a look is kept only where it covers
        // every pixel, so that copying it gives what painting it over
        // whatever lies beneath would.
        QImage pixels[2];
        const QRgb grounds[2] = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
        painting_ahead_ = true;
        for (int i = 0; i < 2; ++i) {
            pixels[i] = QImage(next->option.rect.size() * next->ratio, next->format);
            pixels[i].setDevicePixelRatio(next->ratio);
            pixels[i].fill(grounds[i]);
            QPainter painter(&pixels[i]);
            painter.setPen(next->pen);
            painter.setBrush(next->brush);
            painter.setFont(next->font);
            painter.setRenderHints(next->hints);
            painter.setLayoutDirection(next->direction);
            painter.setBrushOrigin(next->origin);
            painter.setBackground(next->background);
            painter.setBackgroundMode(next->background_mode);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &next->option, &painter, this);
        }
        painting_ahead_ = false;
        if (pixels[0] != pixels[1]) {
            // The style lets what lies beneath show through: no look is kept.
            paints_through_ = true;
            looks_.clear();
            return;
        }
        kept.push_back(Look{*next, std::move(pixels[0])});
    }
    looks_ = std::move(kept);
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
    // The release of a quick click is often read while its press is being
    // handled, and then waits for the next pass of the event loop, after
    // the window's repaint. The repaint waits one pass instead, so that
    // such a click is painted, and sent to the screen, once.
    if (QWidget* top = window(); top && !repaint_held_) {
        repaint_held_ = true;
        top->installEventFilter(this);
    }
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    let_repaint_go();
    setUpdatesEnabled(false);
    QScrollBar::mouseReleaseEvent(event);
    setUpdatesEnabled(true);
}

bool ScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (repaint_held_ && watched == window() && event->type() == QEvent::UpdateRequest) {
        let_repaint_go();
        // Posted now, it is handled in the next pass, after the input
        // already read.
        QCoreApplication::postEvent(watched, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        return true;
    }
    return QScrollBar::eventFilter(watched, event);
}

void ScrollBar::let_repaint_go()
{
    if (!repaint_held_)
        return;
    repaint_held_ = false;
    if (QWidget* top = window())
        top->removeEventFilter(this);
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
