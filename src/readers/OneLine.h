// Text that someone typed or passed, made safe to show inside a sentence:
// it stays on one line, drives no terminal and cannot turn the sentence
// around it right to left.
#pragma once

#include <QString>

namespace readers {

// Control characters become \xHH, direction marks and overrides, line and
// paragraph separators and lone surrogates \uHHHH; a byte that was not
// UTF-8, kept as U+DC80 + (byte - 0x80), becomes \xHH again. Everything else,
// pairs of surrogates included, stays as it is.
QString one_line(const QString& text);

} // namespace readers
