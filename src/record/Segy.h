// Records as SEG-Y, the format refraction and reflection surveys exchange:
// a 3200-byte text header, a 400-byte binary header, then each trace as a
// 240-byte header and its samples, big-endian. The fields are read and
// written through segyio; the files themselves pass as bytes, so that the
// program's own atomic write keeps them whole and a reader can be tried on
// anything in memory.
#pragma once

#include "record/Record.h"

#include <cstddef>
#include <string>

namespace record {

// The record as a SEG-Y revision 1 file: IEEE 4-byte samples, the receiver
// and source positions in each trace header (group x, source x, with the
// scalar that keeps them exact to four decimals), the sample interval in
// microseconds. Empty, with `error` set, when the record cannot be held:
// an interval that is not a whole number of microseconds from 1 to 65535,
// more than kMaxSamples samples, positions beyond the header's range.
std::string segy_bytes(const Record& record, std::string* error);

struct SegyRead {
    Record record;
    // Whether the headers give the receivers' positions (group x, or the
    // offset from the source); when they do not, the receivers are numbered
    // 1, 2, 3... and the positions must be asked for.
    bool positions_known = false;
    std::string error; // one line naming what is wrong; empty when read
};

// Reads a whole SEG-Y file from memory: big-endian, samples as IBM or IEEE
// floats or 4-, 2- or 1-byte integers, every trace the same length. A file
// that is cut short, or that is not SEG-Y at all, is refused with what gave
// it away; nothing in the bytes can make it read outside them.
SegyRead read_segy(const char* bytes, std::size_t size);

} // namespace record
