// How the explorer's boxes refuse what was typed: the text as typed, cut to
// a length that fits a message, and a message a screen reader speaks at once.
#pragma once

#include "readers/OneLine.h"

#include "readers/OneLine.h"

#include <QAccessible>
#include <QLabel>
#include <QString>

namespace explorer {

// What was typed, without surrounding spaces and at most 40 characters,
// escaped as the command line escapes it: a direction override or a line
// break cannot turn the message around or break it.
inline QString typed_for_message(const QString& typed)
{
    QString shown = typed.trimmed();
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("\u2026");
    return readers::one_line(shown);
}

// Shows the refusal in message and announces it as an alert.
inline void show_refusal(QLabel* message, const QString& text)
{
    message->setText(text);
    message->setAccessibleDescription(text);
    message->show();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(message, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace explorer
