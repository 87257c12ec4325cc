#include "painting/Files.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

namespace surface {

namespace {

// A name as shown in a message: control characters and bidirectional
// controls escaped, so that the line stays one line and reads as written.
QString shown(const std::string& native)
{
    const QString name = QFile::decodeName(QByteArray::fromStdString(native));
    QString out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u <= 0x9f))
            out += QStringLiteral("\\x%1").arg(static_cast<unsigned>(u), 2, 16, QLatin1Char('0'));
        else if ((u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069) || u == 0x200e || u == 0x200f ||
                 u == 0x2028 || u == 0x2029 || u == 0x061c)
            out += QStringLiteral("\\u%1").arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string base_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

QString system_reason(int error)
{
    QString text = QString::fromLocal8Bit(std::strerror(error));
    if (!text.isEmpty() && text.size() > 1 && text.at(1).isLower())
        text[0] = text.at(0).toLower();
    return text;
}

// The cause of a failed write, as the user can act on it. Every reason goes
// through the catalogue so that a window shows it in its language; the
// command line installs no catalogue and prints the English.
QString cause(int error, const std::string& folder)
{
    switch (error) {
    case ENOSPC:
        //: Why a file was not written; it follows "… could not be written: " or "… was not saved to <path>: ".
        return QCoreApplication::translate("surface::Files", "no space left on device");
    case EDQUOT:
        //: Why a file was not written: the user's share of the disk is full.
        return QCoreApplication::translate("surface::Files", "the disk quota is used up");
    case EFBIG:
        //: Why a file was not written: the system limits the size of a file.
        return QCoreApplication::translate("surface::Files", "the file would be larger than allowed");
    case EACCES:
    case EPERM:
    case EROFS:
        //: Why a file was not written. %1 is the folder's path in quotes.
        return QCoreApplication::translate("surface::Files", "the folder %1 is not writable").arg(shown(folder));
    case ENOENT:
        //: Why a file was not written. %1 is the folder's path in quotes.
        return QCoreApplication::translate("surface::Files", "the folder %1 does not exist").arg(shown(folder));
    case ENOTDIR:
        //: Why a file was not written: a part of its path is a file. %1 is that path in quotes.
        return QCoreApplication::translate("surface::Files", "%1 is not a folder").arg(shown(folder));
    case ENAMETOOLONG:
        //: Why a file was not written.
        return QCoreApplication::translate("surface::Files", "the file name is too long");
    case EIO:
        //: Why a file was not written: the disk failed.
        return QCoreApplication::translate("surface::Files", "the disk reported an input/output error");
    case ENOMEM:
        //: Why a file was not written.
        return QCoreApplication::translate("surface::Files", "not enough memory");
    default:
        return system_reason(error);
    }
}

QString not_a_file(mode_t mode)
{
    if (S_ISDIR(mode))
        //: Why a file was not written: the chosen name is a folder.
        return QCoreApplication::translate("surface::Files", "it is a folder, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        //: Why a file was not written: the chosen name is a device such as a disk.
        return QCoreApplication::translate("surface::Files", "it is a device, not a regular file");
    if (S_ISFIFO(mode))
        //: Why a file was not written: the chosen name is a named pipe (FIFO).
        return QCoreApplication::translate("surface::Files", "it is a named pipe, not a regular file");
    if (S_ISSOCK(mode))
        //: Why a file was not written: the chosen name is a socket.
        return QCoreApplication::translate("surface::Files", "it is a socket, not a regular file");
    //: Why a file was not written: the chosen name is something other than an ordinary file.
    return QCoreApplication::translate("surface::Files", "it is not a regular file");
}

struct Target {
    std::string path; // what gets replaced: the name, or the file a link points to
    bool exists = false;
    mode_t mode = 0;
};

// Empty when the target may be written; fills target.
QString resolve(const std::string& native, Target& target)
{
    if (native.empty())
        //: Why a file was not written.
        return QCoreApplication::translate("surface::Files", "the file name is empty");
    struct stat st {};
    if (::lstat(native.c_str(), &st) != 0) {
        if (errno == ENOENT) {
            target.path = native;
            return {};
        }
        return cause(errno, folder_of(native));
    }
    target.path = native;
    if (S_ISLNK(st.st_mode)) {
        char* real = ::realpath(native.c_str(), nullptr);
        if (!real)
            //: Why a file was not written: the chosen name is a symbolic link whose target is missing.
            return errno == ENOENT
                       ? QCoreApplication::translate("surface::Files", "it is a link to something that does not exist")
                       : cause(errno, folder_of(native));
        target.path = real;
        std::free(real);
        if (::stat(target.path.c_str(), &st) != 0)
            return cause(errno, folder_of(target.path));
    }
    if (!S_ISREG(st.st_mode))
        return not_a_file(st.st_mode);
    target.exists = true;
    target.mode = st.st_mode & 07777;
    return {};
}

mode_t creation_mask()
{
    // Read rather than set: setting the mask to read it races with threads.
    static const mode_t mask = [] {
        mode_t m = 022;
        if (FILE* f = std::fopen("/proc/self/status", "re")) {
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (std::strncmp(line, "Umask:", 6) == 0) {
                    m = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
                    break;
                }
            std::fclose(f);
        }
        return m;
    }();
    return mask;
}

// ------------------------------------------------------------------ PNG ----

struct PngSink {
    QByteArray* out;
    char message[160];
};

void png_failed(png_structp png, png_const_charp text)
{
    auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", text ? text : "");
    png_longjmp(png, 1);
}

void png_warned(png_structp, png_const_charp) {}

void png_append(png_structp png, png_bytep data, size_t length)
{
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    bool ok = true;
    try {
        sink->out->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok)
        png_error(png, "out of memory");
}

void png_flushed(png_structp) {}

// Only plain data lives here, as setjmp wants.
bool encode_rows(const QImage& image, bool alpha, PngSink* sink)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, png_failed, png_warned);
    if (!png) {
        std::snprintf(sink->message, sizeof sink->message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        if (!sink->message[0])
            std::snprintf(sink->message, sizeof sink->message, "out of memory");
        return false;
    }
    png_set_write_fn(png, sink, png_append, png_flushed);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 6);
    const int width = image.width(), height = image.height();
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                     static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_write_info(png, info);
    // The image's 32-bit pixels are 0xAARRGGBB words: in memory B, G, R, A
    // on a little-endian machine.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    if (!alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    if (alpha)
        png_set_swap_alpha(png);
    else
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

QString refusal_to_write_native(const std::string& native_path)
{
    Target target;
    return resolve(native_path, target);
}

QString refusal_to_write(const QString& path) { return refusal_to_write_native(QFile::encodeName(path).toStdString()); }

bool write_file_atomically_native(const std::string& native_path, const QByteArray& bytes, QString* message)
{
    auto fail = [&](const QString& why) {
        if (message)
            *message = why;
        return false;
    };
    Target target;
    if (const QString refused = resolve(native_path, target); !refused.isEmpty())
        return fail(refused);

    const std::string folder = folder_of(target.path);
    std::string temp = folder + "/." + base_of(target.path).substr(0, 200) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(cause(errno, folder));

    int error = 0;
    const mode_t mode = target.exists ? target.mode : (0666 & ~creation_mask());
    if (::fchmod(fd, mode) != 0)
        error = errno;
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (!error && left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno != EINTR)
                error = errno;
            continue;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temp.c_str(), target.path.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temp.c_str());
        return fail(cause(error, folder));
    }
    return true;
}

bool write_file_atomically(const QString& path, const QByteArray& bytes, QString* message)
{
    return write_file_atomically_native(QFile::encodeName(path).toStdString(), bytes, message);
}

bool encode_png(const QImage& image, QByteArray* png, QString* message)
{
    if (image.isNull()) {
        if (message)
            //: Why a picture was not written: it has no pixels.
            *message = QCoreApplication::translate("surface::Files", "the picture is empty");
        return false;
    }
    const bool alpha = image.hasAlphaChannel();
    const QImage::Format wanted = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage converted;
    if (image.format() != wanted)
        converted = image.convertToFormat(wanted);
    const QImage& rows = converted.isNull() ? image : converted;
    png->clear();
    png->reserve(rows.width() * rows.height() / 8 + 1024);
    PngSink sink{png, {}};
    if (!encode_rows(rows, alpha, &sink)) {
        if (message)
            //: Why a picture was not written. %1 is the PNG library's own reason, in English.
            *message = QCoreApplication::translate("surface::Files", "the picture could not be encoded: %1")
                           .arg(QString::fromLocal8Bit(sink.message));
        return false;
    }
    return true;
}

} // namespace surface
