/*
 * Sets up the custom controls and the font and label helpers used by the windows. A LineControl
 * keeps its two ends in the form's client pixels, converting each design coordinate through the
 * form's point_to_pixels. After every setter it resizes itself to the box around the ends, so the
 * whole line can paint inside it. Line and shape controls let mouse events pass through and are
 * presented to screen readers as pictures. fit_font_to_box reads the control's current size and
 * font, so it belongs after both are set.
 */
#include "screens/Controls.h"
#include "screens/Accessibility.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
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
    // Converts with y given as 0 and keeps only the x of the result; the stored y of this end is
    // untouched.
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
    // The pad of width plus one keeps a thick pen's edges inside the widget. Example: ends (10,20)
    // and (40,20) at width 3 give pad 4, position (6,16) and size 39×9.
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
    // The ends are stored in the parent's coordinates, so the widget's own position is subtracted
    // to paint in local coordinates.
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
    // One pixel less than the shorter side keeps the antialiased outline from being clipped; the
    // circle is centred along the longer side.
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
    // With the text cleared the style draws only the button itself; the caption is then drawn
    // wrapped inside the contents rectangle, inset by 2 pixels.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 2, -2, -2);
    // A disabled button takes the palette's disabled text colour.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

void WrapButton::keyPressEvent(QKeyEvent* event)
{
    // Only an unmodified Enter or Return counts; animateClick shows the press and then emits
    // clicked.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void HorizontalScrollBar::keyPressEvent(QKeyEvent* event)
{
    const bool left = event->key() == Qt::Key_Left, right = event->key() == Qt::Key_Right;
    if ((left || right) && event->modifiers() == Qt::NoModifier) {
        // In a right-to-left layout the maximum lies to the left, so Right steps towards the
        // minimum there and Left towards the maximum.
        const bool towards_max = right != isRightToLeft();
        triggerAction(towards_max ? SliderSingleStepAdd : SliderSingleStepSub);
        return;
    }
    QScrollBar::keyPressEvent(event);
}

QFont design_font()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // Where that face is missing a plain sans serif stands in, at the same size.
    font.setStyleHint(QFont::SansSerif);
    // The families are tried in this order, which sets the fallbacks when the first face is
    // absent.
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
    // Steps down by a quarter point until every text fits. If no size of 4 points or more fits,
    // the last size tried is kept.
    for (double points = font.pointSizeF(); points >= 4; points -= 0.25) {
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString& text : texts) {
            const QRect needed = metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            // Each text wraps at the box's width, so it is too wide only when a single word cannot
            // be broken to fit.
            fits = fits && needed.width() <= box.width() && needed.height() <= box.height();
        }
        if (fits)
            break;
    }
    label->setFont(font);
}

} // namespace screens
