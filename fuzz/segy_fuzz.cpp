// The SEG-Y reader: any bytes as a file. Whatever it reads must be a whole,
// finite record; whatever it refuses, it says why in one line.
#include "record/Segy.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const record::SegyRead r = record::read_segy(reinterpret_cast<const char*>(data), size);
    if (!r.error.empty()) {
        if (r.error.find('\n') != std::string::npos || r.record.traces() != 0)
            std::abort();
        return 0;
    }
    const record::Record& rec = r.record;
    if (rec.traces() < 1 || rec.samples < 1 || rec.samples > record::kMaxSamples || !(rec.interval > 0) ||
        rec.data.size() != static_cast<std::size_t>(rec.traces()) * static_cast<std::size_t>(rec.samples))
        std::abort();
    for (const float v : rec.data)
        if (!std::isfinite(v))
            std::abort();
    for (const double x : rec.receivers)
        if (!std::isfinite(x))
            std::abort();
    // What was read can be written again, or is refused in one line.
    std::string error;
    const std::string again = record::segy_bytes(rec, &error);
    if (again.empty() == error.empty() || error.find('\n') != std::string::npos)
        std::abort();
    return 0;
}
