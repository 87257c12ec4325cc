/*
 * Owns the current time t_ in [0, end_] and moves it from four sources: the slider, the buttons,
 * the keys and a playback timer. Every move goes through set_time, which clamps t_ and syncs the
 * slider without echo, then emits time_changed. Playback is a 15 ms QTimer whose ticks advance t_
 * by the elapsed wall time times speed_. playing() is simply whether that timer runs. halt() stops
 * it silently; pause() also emits paused().
 */
#include "views/TimeBar.h"

#include "i18n/Language.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace views {

// Index 2 is the 1× entry, which the constructor selects to match speed_'s default of 1.
const double TimeBar::kSpeeds[5] = {0.25, 0.5, 1, 2, 4};

TimeBar::TimeBar(double end, QWidget* parent) : QWidget(parent), end_(end)
{
    // Gives two decimals, so 2.5 shows as "t = 2.50". It has to be set before retranslate(), which
    // measures captions.
    caption_ = [](double t) { return QStringLiteral("t = %1").arg(i18n::decimal(t, 2)); };
    start_button = new QToolButton(this);
    back_button = new QToolButton(this);
    play_button = new QToolButton(this);
    forward_button = new QToolButton(this);
    end_button = new QToolButton(this);
    for (QToolButton* b : {start_button, back_button, play_button, forward_button, end_button}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumHeight(28);
    }
    slider = new QSlider(Qt::Horizontal, this);
    // One slider position is a hundredth of a unit, so an end of 30 gives the range 0..3000.
    slider->setRange(0, static_cast<int>(std::lround(end * kTimeTicks)));
    slider->setSingleStep(kTimeTicks);
    slider->setPageStep(5 * kTimeTicks);
    slider->setFocusPolicy(Qt::StrongFocus);
    // The filter sends the slider's keys through handle_key first. The arrows then land on whole
    // units instead of moving one slider step from wherever the time is.
    slider->installEventFilter(this);
    time_label = new QLabel(this);
    time_label->setObjectName(QStringLiteral("time_label"));
    speed_label = new QLabel(this);
    speed_box = new QComboBox(this);
    // Each entry's data holds its factor; retranslate() writes the texts.
    for (double s : kSpeeds)
        speed_box->addItem(QString(), s);
    speed_box->setCurrentIndex(2);
    speed_label->setBuddy(speed_box);

    auto* timeline = new QHBoxLayout;
    timeline->addWidget(slider, 1);
    timeline->addWidget(time_label);
    auto* transport = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{start_button, back_button, play_button, forward_button, end_button})
        transport->addWidget(w);
    transport->addStretch(1);
    transport->addWidget(speed_label);
    transport->addWidget(speed_box);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(timeline);
    rows->addLayout(transport);
    // Chains each control to the next, so Tab follows tab_order().
    const QList<QWidget*> order = tab_order();
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Only wakes the tick; tick() measures the real elapsed time, so a late timer still keeps the
    // speed right.
    timer_.setInterval(15);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TimeBar::tick);
    connect(start_button, &QToolButton::clicked, this, &TimeBar::to_start);
    connect(back_button, &QToolButton::clicked, this, [this] { step(-1); });
    connect(play_button, &QToolButton::clicked, this, &TimeBar::toggle_play);
    connect(forward_button, &QToolButton::clicked, this, [this] { step(+1); });
    connect(end_button, &QToolButton::clicked, this, &TimeBar::to_end);
    // Only reached for the user's own slider moves, because time_moved() blocks this signal while
    // it sets the value.
    connect(slider, &QSlider::valueChanged, this, [this](int v) {
        // The student took over the time: playback stops there.
        halt();
        set_time(static_cast<double>(v) / kTimeTicks);
    });
    connect(speed_box, &QComboBox::currentIndexChanged, this,
            [this](int i) { set_speed(speed_box->itemData(i).toDouble()); });
    // Runs last because it needs every widget and caption_.
    retranslate();
}

QList<QWidget*> TimeBar::tab_order() const
{
    return {slider, start_button, back_button, play_button, forward_button, end_button, speed_box};
}

void TimeBar::set_caption(std::function<QString(double)> caption)
{
    caption_ = std::move(caption);
    // Updates the text at once; the label's minimum width is recomputed only by the next
    // retranslate().
    time_label->setText(caption_(t_));
}

void TimeBar::retranslate()
{
    //: Button: go to time 0.
    start_button->setText(tr("|\u25C0"));
    start_button->setToolTip(tr("To the start, t = 0 (Home)"));
    start_button->setAccessibleName(tr("To the start"));
    //: Button: one time unit back.
    back_button->setText(tr("\u25C0 1"));
    back_button->setToolTip(tr("One time unit back (\u2190)"));
    back_button->setAccessibleName(tr("One time unit back"));
    //: Button: one time unit forward.
    forward_button->setText(tr("1 \u25B6"));
    forward_button->setToolTip(tr("One time unit forward (\u2192)"));
    forward_button->setAccessibleName(tr("One time unit forward"));
    //: Button: go to the last time.
    end_button->setText(tr("\u25B6|"));
    //: %1 is the last time of the bar.
    end_button->setToolTip(tr("To the end, t = %1 (End)").arg(i18n::localized(std::to_string(std::lround(end_)))));
    end_button->setAccessibleName(tr("To the end"));
    update_play_button();
    //: Screen reader name of the time slider.
    slider->setAccessibleName(tr("Time"));
    //: %1 is the last time of the bar.
    slider->setToolTip(tr("Time from 0 to %1; \u2190 and \u2192 step one unit")
                           .arg(i18n::localized(std::to_string(std::lround(end_)))));
    //: Screen reader name of the time written beside the time slider.
    time_label->setAccessibleName(tr("Time shown"));
    // Sizes the label from the captions at end_ and just before it, plus 8 pixels of margin, so
    // the label does not resize as the time text changes.
    const int widest = std::max(fontMetrics().horizontalAdvance(caption_(end_)),
                                fontMetrics().horizontalAdvance(caption_(end_ - 0.12)));
    time_label->setMinimumWidth(widest + 8);
    time_label->setText(caption_(t_));
    //: Label of the playback speed list.
    speed_label->setText(tr("&Speed"));
    speed_box->setAccessibleName(tr("Playback speed"));
    speed_box->setToolTip(tr("Time units per second"));
    for (int i = 0; i < speed_box->count(); ++i)
        //: A playback speed such as 0.25× or 2×; %1 is the factor.
        speed_box->setItemText(
            i, tr("%1\u00D7").arg(i18n::localized(QLocale::c().toString(kSpeeds[i], 'g', 3).toStdString())));
    // Sizes the play button for the wider of its two texts, so switching between Play and Pause
    // does not shift the layout.
    play_button->setMinimumWidth(std::max(fontMetrics().horizontalAdvance(tr("\u2016 Pause")),
                                          fontMetrics().horizontalAdvance(tr("\u25B6 Play"))) +
                                 24);
}

void TimeBar::update_play_button()
{
    if (playing()) {
        //: Button while playing: stops time.
        play_button->setText(tr("\u2016 Pause"));
        play_button->setAccessibleName(tr("Pause"));
    } else {
        //: Button while paused: lets time run.
        play_button->setText(tr("\u25B6 Play"));
        play_button->setAccessibleName(tr("Play"));
    }
    play_button->setToolTip(tr("Play or pause (Space)"));
}

void TimeBar::changeEvent(QEvent* event)
{
    // Re-applies every text when the application's language changes.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TimeBar::set_time(double t)
{
    // NaN and infinity leave the time untouched and emit nothing.
    if (!std::isfinite(t))
        return;
    // With an end of 30, set_time(42) lands on 30 and set_time(-1) lands on 0.
    t_ = std::clamp(t, 0.0, end_);
    time_moved();
}

void TimeBar::time_moved()
{
    {
        // Without the blocker, valueChanged would reach the slider lambda, which halts playback on
        // every tick.
        const QSignalBlocker block(slider);
        // Rounds to the nearest hundredth: 2.504 becomes position 250.
        slider->setValue(static_cast<int>(std::lround(t_ * kTimeTicks)));
    }
    time_label->setText(caption_(t_));
    // Emitted on every call, even when the clamped time did not change.
    emit time_changed(t_);
}

void TimeBar::play()
{
    if (playing())
        return;
    // Playing from the end starts over at 0.
    if (t_ >= end_)
        set_time(0);
    // The clock starts here so that the first tick measures from this moment.
    clock_.start();
    timer_.start();
    update_play_button();
    emit playing_changed(true);
}

void TimeBar::pause()
{
    if (!playing())
        return;
    halt();
    // Only a real stop announces itself: pause() while already paused emits nothing.
    emit paused();
}

void TimeBar::halt()
{
    // Nothing keeps running while paused: no timer, no repaint.
    if (!playing())
        return;
    // Stopping the timer is what makes playing() false.
    timer_.stop();
    update_play_button();
    emit playing_changed(false);
}

void TimeBar::toggle_play()
{
    if (playing())
        pause();
    else
        play();
}

void TimeBar::tick()
{
    // restart() returns the milliseconds since the last start or restart. At speed 2, a 15 ms tick
    // adds 0.03 units.
    const double seconds = clock_.restart() / 1000.0;
    const double t = t_ + seconds * speed_;
    if (t >= end_) {
        // Stops before set_time, so the time_changed at the end already sees playing() false.
        halt();
        set_time(end_);
        return;
    }
    set_time(t);
}

void TimeBar::step(int direction)
{
    // Silent stop: a step moves the time at once, so no paused() follows.
    halt();
    // Steps land on whole units: from 3.4 forward to 4, back to 3.
    const double t = direction > 0 ? std::floor(t_ + 1e-9) + 1 : std::ceil(t_ - 1e-9) - 1;
    set_time(t);
}

void TimeBar::to_start()
{
    set_time(0);
    // Playback keeps running from 0. The restart discards the time already elapsed, so the next
    // tick does not jump ahead.
    if (playing())
        clock_.restart();
}

void TimeBar::to_end()
{
    // Halts first so that playback does not keep running past the end.
    halt();
    set_time(end_);
}

void TimeBar::set_speed(double factor)
{
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(factor > 0))
        return;
    speed_ = factor;
    for (int i = 0; i < speed_box->count(); ++i)
        if (speed_box->itemData(i).toDouble() == factor && speed_box->currentIndex() != i) {
            // The blocker keeps currentIndexChanged from calling set_speed again.
            const QSignalBlocker block(speed_box);
            speed_box->setCurrentIndex(i);
        }
}

bool TimeBar::handle_key(QKeyEvent* key)
{
    // Shift and keypad modifiers are ignored, so keypad arrows and Shift+Space still work. Ctrl,
    // Alt or Meta pass the key on.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Space:
        toggle_play();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        step(key->key() == Qt::Key_Right ? +1 : -1);
        return true;
    case Qt::Key_Home:
        to_start();
        return true;
    case Qt::Key_End:
        to_end();
        return true;
    default:
        return false;
    }
}

bool TimeBar::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key, so the slider does not also move by its own step.
    if (watched == slider && event->type() == QEvent::KeyPress && handle_key(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace views
