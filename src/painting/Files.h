// Writing pictures to disk: PNG encoding, the checks made before a file is
// replaced, and an atomic write whose failures say what really went wrong.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>

namespace surface {

// Why a picture cannot be written to path, as one line in lower case without
// a final stop (for "… could not be written: <reason>"), or an empty string
// when it can: path is a new name or a regular file. A link to a regular file
// stands for that file, which is what gets replaced; a device, a named pipe, a
// folder or a link to one of them is refused. Call it before asking whether
// to replace an existing file.
QString refusal_to_write(const QString& path);
QString refusal_to_write_native(const std::string& native_path);

// Writes bytes whole or not at all: to a temporary file in the same folder,
// flushed to disk, then renamed over the target (or, for a link, over the
// file it points to) with the target's permissions. Nothing is touched when
// refusal_to_write gives a reason. On failure message holds the cause in one
// line, e.g. "no space left on device" or "the folder '/x' is not writable".
bool write_file_atomically(const QString& path, const QByteArray& bytes, QString* message);
bool write_file_atomically_native(const std::string& native_path, const QByteArray& bytes, QString* message);

// The image as PNG: 8 bits per channel, RGB (or RGBA when it has an alpha
// channel), rows unfiltered, zlib level 6. Reads the rows in place. Prints
// nothing; on failure message says why.
bool encode_png(const QImage& image, QByteArray* png, QString* message);

} // namespace surface
