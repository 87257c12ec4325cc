// The command line: any bytes, split at NUL into arguments, read as the
// program reads its own. Whatever parses must lie within the documented
// ranges, and a file name must be exactly the bytes given.
#include "cli/cli.h"

#include <QByteArrayList>
#include <QFile>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArrayList arguments;
    const char* p = reinterpret_cast<const char*>(data);
    const char* end = p + size;
    while (p <= end && arguments.size() < 64) {
        const char* nul = static_cast<const char*>(std::memchr(p, 0, static_cast<std::size_t>(end - p)));
        const char* stop = nul ? nul : end;
        arguments << QByteArray(p, static_cast<qsizetype>(stop - p));
        p = stop + 1;
    }
    const cli::ParseResult r = cli::parse(arguments);
    if (!r.options) {
        if (r.error.isEmpty() || r.error.contains(QLatin1Char('\n')))
            std::abort(); // every refusal says why, in one line
        return 0;
    }
    const cli::Options& o = *r.options;
    if (o.coefficient < -10 || o.coefficient > 30 || o.scale < 1 || o.scale > 100)
        std::abort();
    if (o.rescale && (*o.rescale < 1 || *o.rescale > 100))
        std::abort();
    for (double a : o.angles)
        if (!std::isfinite(a) || !std::isfinite(a * 3.141592653589793))
            std::abort();
    // Long options may be written with one dash or two, and the value glued
    // on with "=" or given as the next argument.
    const QByteArray name = QFile::encodeName(o.output);
    if (!o.output.isEmpty() && !arguments.contains(name) && !arguments.contains("--output=" + name) &&
        !arguments.contains("-output=" + name))
        std::abort();
    if (o.size.width() < 16 || o.size.width() > 8192 || o.size.height() < 16 || o.size.height() > 8192)
        std::abort();
    return 0;
}
