/*
 * Turns a Record into the bytes of a big-endian SEG-Y file and reads such bytes back into a
 * Record. Writing sizes the whole file first and then fills it in order: the 3200-byte EBCDIC text
 * header, then the binary header, then each trace header followed by its samples. Reading copies
 * the headers out of the caller's bytes, and checks the format code, the extended-header count,
 * the sample count, the interval and the exact file length before decoding any trace. It then
 * takes the receiver positions from group x, from the offsets, or from simple numbering, in that
 * order.
 */
#include "record/Segy.h"

#include <segyio/segy.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace record {

namespace {

constexpr int kText = SEGY_TEXT_HEADER_SIZE;
constexpr int kBinary = SEGY_BINARY_HEADER_SIZE;
constexpr int kTraceHeader = SEGY_TRACE_HEADER_SIZE;
constexpr long kFirstTrace = kText + kBinary;
// The largest value a signed four-byte header field holds; coordinates and offsets are checked or
// clamped against it.
constexpr double kLargest = 2147483647.0;

// Gives the shortest decimal text that reads back as the same double, e.g. 0.001 rather than a
// long expansion, for the text header and the error messages.
std::string shortest(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// The text header is EBCDIC by the standard; the few characters it uses.
char ebcdic(char c)
{
    // Lowercase is folded to uppercase first, so the text header's letters map in three contiguous
    // runs; any character not listed falls to the default.
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'I')
        return static_cast<char>(0xC1 + (c - 'A'));
    if (c >= 'J' && c <= 'R')
        return static_cast<char>(0xD1 + (c - 'J'));
    if (c >= 'S' && c <= 'Z')
        return static_cast<char>(0xE2 + (c - 'S'));
    if (c >= '0' && c <= '9')
        return static_cast<char>(0xF0 + (c - '0'));
    switch (c) {
    case '.':
        return static_cast<char>(0x4B);
    case ',':
        return static_cast<char>(0x6B);
    case '-':
        return static_cast<char>(0x60);
    case '/':
        return static_cast<char>(0x61);
    case ':':
        return static_cast<char>(0x7A);
    case '=':
        return static_cast<char>(0x7E);
    case '(':
        return static_cast<char>(0x4D);
    case ')':
        return static_cast<char>(0x5D);
    default:
        return static_cast<char>(0x40); // space
    }
}

// The power of ten that writes every value as a whole number exactly (to
// four decimals at most), as the header's scalar -10^k, or nothing when a
// value does not fit in four bytes.
std::optional<int> decimals_for(const std::vector<double>& values)
{
    // Holds the largest k whose scaled values were all still in range, the fallback when no k up
    // to 4 is exact. For {12.5, 100}: k = 0 gives 12.5, in range but not whole, so fits = 0; k = 1
    // gives 125 and 1000, both whole, so 1 is returned. For {1/3}, every k is in range and none is
    // exact, so 4 is returned. For {3e9}, k = 0 is already out of range, so fits stays -1.
    int fits = -1;
    for (int k = 0; k <= 4; ++k) {
        const double m = std::pow(10.0, k);
        bool in_range = true, exact = true;
        for (double v : values) {
            const double scaled = v * m;
            in_range = in_range && std::abs(scaled) <= kLargest;
            exact = exact && std::abs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::abs(scaled));
        }
        // A larger k only scales further, so once a value overflows, no later k can fit.
        if (!in_range)
            break;
        fits = k;
        if (exact)
            return k;
    }
    if (fits < 0)
        return std::nullopt;
    return fits;
}

std::int32_t scaled(double v, int decimals)
{
    // With decimals = 2, 12.345 becomes 1235 once rounded; scaled(1, k) is 10^k, which is how the
    // negative header scalars are built.
    return static_cast<std::int32_t>(std::lround(v * std::pow(10.0, decimals)));
}

double unscaled(std::int32_t v, std::int32_t scalar)
{
    // Negating in 64 bits keeps -2147483648 from overflowing. A scalar of -100 divides, so 1235
    // becomes 12.35; a positive scalar multiplies; 0 is taken as 1.
    if (scalar < 0)
        return v / static_cast<double>(-static_cast<std::int64_t>(scalar));
    if (scalar > 0)
        return static_cast<double>(v) * scalar;
    return v;
}

std::int32_t field(const char* header, int which)
{
    // Starts at 0, and the value is returned without the segyio call's status.
    std::int32_t v = 0;
    segy_get_field(header, which, &v);
    return v;
}

std::int32_t bfield(const char* binary, int which)
{
    std::int32_t v = 0;
    segy_get_bfield(binary, which, &v);
    return v;
}

// Numbers traces from 1, as the messages show them to the user.
std::string trace_name(std::size_t i) { return "trace " + std::to_string(i + 1); }

} // namespace

std::string segy_bytes(const Record& record, std::string* error)
{
    // Each refusal returns an empty string, which is the caller's sign of failure; `error` may be
    // null.
    const auto refuse = [&](const std::string& why) {
        if (error)
            *error = why;
        return std::string();
    };
    if (record.traces() < 1 || record.samples < 1)
        return refuse("the record is empty");
    if (record.samples > kMaxSamples)
        return refuse("SEG-Y holds at most " + std::to_string(kMaxSamples) + " samples a trace; the record has " +
                      std::to_string(record.samples));
    // The interval must be whole microseconds: 0.001 s gives 1000 and passes, while 0.0000005
    // gives 0.5, which rounds to 1 and is 0.5 away, so it is refused.
    const double micro = record.interval * 1e6;
    const double whole = std::round(micro);
    if (!(whole >= 1 && whole <= 65535) || std::abs(micro - whole) > 1e-6 * whole)
        return refuse("SEG-Y holds the sample interval in whole microseconds, from 0.000001 to 0.065535; " +
                      shortest(record.interval) + " is not one of them");
    // The first sample's time goes into the header in whole milliseconds: 0.25 s gives 250, while
    // 0.0005 s gives 0.5 and is refused.
    const double delay = record.start * 1e3;
    if (std::abs(delay - std::round(delay)) > 1e-6 || std::abs(delay) > 32767)
        return refuse("SEG-Y holds the first sample's time in whole milliseconds; " + shortest(record.start) +
                      " is not one of them");
    // The source x joins the receivers because source x and group x share one scalar in every
    // trace header, so one power of ten must write them all exactly.
    std::vector<double> positions = record.receivers;
    positions.push_back(record.source_x);
    const auto decimals = decimals_for(positions);
    const auto depth_decimals = decimals_for({record.source_depth});
    if (!decimals || !depth_decimals)
        return refuse("a position is beyond what a SEG-Y header holds (2147483647)");

    // With IEEE samples each trace body is 4 bytes a sample. For 48 traces of 1000 samples the
    // file is 3600 + 48 × (240 + 4000) = 207120 bytes, all zero until filled.
    const int trace_bytes = segy_trsize(SEGY_IEEE_FLOAT_4_BYTE, record.samples);
    std::string out(static_cast<std::size_t>(kFirstTrace) + static_cast<std::size_t>(record.traces()) *
                                                                static_cast<std::size_t>(kTraceHeader + trace_bytes),
                    '\0');

    const std::array<std::string, 6> lines{
        "SYNTHETIC SHOT RECORD WRITTEN BY TELLURA, A TEACHING PROGRAM",
        "SOURCE X " + shortest(record.source_x) + " DEPTH " + shortest(record.source_depth),
        "TRACES " + std::to_string(record.traces()) + " SAMPLES " + std::to_string(record.samples) + " INTERVAL (US) " +
            std::to_string(static_cast<long>(whole)),
        "RECEIVER X IN GROUP X (BYTES 81-84), SCALAR IN BYTES 71-72",
        "SAMPLES IEEE FLOAT, BIG-ENDIAN, SEG-Y REV 1",
        "END TEXTUAL HEADER",
    };
    // The 40 card lines of 80 characters fill the 3200-byte text header. Rows 1 to 5 carry the
    // first five texts, row 40 the closing one, and the rest only their "C" and number. The number
    // is padded to two columns, "C 1" and "C10", and resize pads or cuts each line to exactly 80.
    for (int row = 0; row < 40; ++row) {
        std::string line(1, 'C');
        if (row + 1 < 10)
            line += ' ';
        line += std::to_string(row + 1);
        line += ' ';
        if (row < 5)
            line += lines[static_cast<std::size_t>(row)];
        else if (row == 39)
            line += lines[5];
        line.resize(80, ' ');
        for (int c = 0; c < 80; ++c)
            out[static_cast<std::size_t>(row * 80 + c)] = ebcdic(line[static_cast<std::size_t>(c)]);
    }

    char* binary = out.data() + kText;
    segy_set_bfield(binary, SEGY_BIN_JOB_ID, 1);
    segy_set_bfield(binary, SEGY_BIN_LINE_NUMBER, 1);
    segy_set_bfield(binary, SEGY_BIN_REEL_NUMBER, 1);
    // Held to 32767; the record's own trace count is not limited here.
    segy_set_bfield(binary, SEGY_BIN_TRACES, std::min(record.traces(), 32767));
    segy_set_bfield(binary, SEGY_BIN_INTERVAL, static_cast<std::int32_t>(whole));
    segy_set_bfield(binary, SEGY_BIN_INTERVAL_ORIG, static_cast<std::int32_t>(whole));
    segy_set_bfield(binary, SEGY_BIN_SAMPLES, record.samples);
    segy_set_bfield(binary, SEGY_BIN_SAMPLES_ORIG, record.samples);
    segy_set_bfield(binary, SEGY_BIN_FORMAT, SEGY_IEEE_FLOAT_4_BYTE);
    segy_set_bfield(binary, SEGY_BIN_ENSEMBLE_FOLD, 1);
    segy_set_bfield(binary, SEGY_BIN_SORTING_CODE, 1); // as recorded
    segy_set_bfield(binary, SEGY_BIN_SEGY_REVISION, 0x0100);
    segy_set_bfield(binary, SEGY_BIN_TRACE_FLAG, 1); // every trace the same length
    segy_set_bfield(binary, SEGY_BIN_EXT_HEADERS, 0);

    // A scalar of 1 means the values are stored as they are; otherwise it is -10^k, so with k = 2
    // it is -100 and a reader divides the stored 1235 by 100.
    const std::int32_t scalar = *decimals == 0 ? 1 : -scaled(1, *decimals);
    const std::int32_t depth_scalar = *depth_decimals == 0 ? 1 : -scaled(1, *depth_decimals);
    // One buffer is reused for every trace; it is refilled each time because the byte-order
    // conversion below works in place.
    std::vector<float> samples(static_cast<std::size_t>(record.samples));
    for (int i = 0; i < record.traces(); ++i) {
        // Each trace starts 3600 bytes in, plus i whole traces of header and samples.
        char* header = out.data() + kFirstTrace + static_cast<long>(i) * (kTraceHeader + trace_bytes);
        const double x = record.receivers[static_cast<std::size_t>(i)];
        segy_set_field(header, SEGY_TR_SEQ_LINE, i + 1);
        segy_set_field(header, SEGY_TR_SEQ_FILE, i + 1);
        segy_set_field(header, SEGY_TR_FIELD_RECORD, 1);
        segy_set_field(header, SEGY_TR_NUMBER_ORIG_FIELD, i + 1);
        segy_set_field(header, SEGY_TR_ENERGY_SOURCE_POINT, 1);
        segy_set_field(header, SEGY_TR_ENSEMBLE, 1);
        segy_set_field(header, SEGY_TR_NUM_IN_ENSEMBLE, i + 1);
        segy_set_field(header, SEGY_TR_TRACE_ID, 1); // seismic data
        segy_set_field(header, SEGY_TR_DATA_USE, 1); // production
        // The offset is stored unscaled in whole units, so a fractional distance is rounded and an
        // extreme one is held at the four-byte limit.
        const double offset = std::round(x - record.source_x);
        segy_set_field(header, SEGY_TR_OFFSET, static_cast<std::int32_t>(std::clamp(offset, -kLargest, kLargest)));
        segy_set_field(header, SEGY_TR_ELEV_SCALAR, depth_scalar);
        segy_set_field(header, SEGY_TR_SOURCE_DEPTH, scaled(record.source_depth, *depth_decimals));
        segy_set_field(header, SEGY_TR_SOURCE_GROUP_SCALAR, scalar);
        segy_set_field(header, SEGY_TR_SOURCE_X, scaled(record.source_x, *decimals));
        segy_set_field(header, SEGY_TR_GROUP_X, scaled(x, *decimals));
        segy_set_field(header, SEGY_TR_COORD_UNITS, 1); // length
        segy_set_field(header, SEGY_TR_DELAY_REC_TIME, static_cast<std::int32_t>(std::lround(delay)));
        segy_set_field(header, SEGY_TR_SAMPLE_COUNT, record.samples);
        segy_set_field(header, SEGY_TR_SAMPLE_INTER, static_cast<std::int32_t>(whole));

        std::copy_n(record.trace(i), record.samples, samples.begin());
        // Converts the buffer in place to the file's big-endian IEEE order before it is copied in
        // after the 240-byte trace header.
        segy_from_native(SEGY_IEEE_FLOAT_4_BYTE, record.samples, samples.data());
        std::memcpy(header + kTraceHeader, samples.data(), static_cast<std::size_t>(trace_bytes));
    }
    return out;
}

SegyRead read_segy(const char* bytes, std::size_t size)
{
    SegyRead result;
    // Clears the record on every refusal, so a caller never sees a half-filled one beside an
    // error.
    const auto refuse = [&](const std::string& why) {
        result.error = why;
        result.record = Record();
        return result;
    };
    if (size < static_cast<std::size_t>(kFirstTrace))
        return refuse("too short for SEG-Y: " + std::to_string(size) +
                      " bytes, where the text and binary headers alone take 3600");
    // segyio reads and writes fields in place; the headers are copied so
    // that the caller's bytes stay untouched and aligned reads are safe.
    std::array<char, kBinary> binary{};
    std::memcpy(binary.data(), bytes + kText, kBinary);

    const std::int32_t format = bfield(binary.data(), SEGY_BIN_FORMAT);
    std::size_t width = 0;
    // The format code fixes the bytes per sample, which every later size check depends on.
    switch (format) {
    case SEGY_IBM_FLOAT_4_BYTE:
    case SEGY_SIGNED_INTEGER_4_BYTE:
    case SEGY_IEEE_FLOAT_4_BYTE:
        width = 4;
        break;
    case SEGY_SIGNED_SHORT_2_BYTE:
        width = 2;
        break;
    case SEGY_SIGNED_CHAR_1_BYTE:
        width = 1;
        break;
    default: {
        // A little-endian file shows its format code in the other byte.
        const auto first_byte = static_cast<unsigned char>(binary[SEGY_BIN_FORMAT - kText - 1]);
        const auto second_byte = static_cast<unsigned char>(binary[SEGY_BIN_FORMAT - kText]);
        if (second_byte == 0 && first_byte >= 1 && first_byte <= 8)
            return refuse("a little-endian SEG-Y file, which is not read: write it big-endian, as the standard has it");
        return refuse("not a SEG-Y file: the binary header's sample format is " + std::to_string(format) +
                      ", where SEG-Y has 1, 2, 3, 5 or 8");
    }
    }

    const std::int32_t extended = bfield(binary.data(), SEGY_BIN_EXT_HEADERS);
    // Each extended header is another 3200 bytes; capping the count keeps the offset of the first
    // trace within a few megabytes, far from overflowing size_t.
    if (extended < 0 || extended > 1000)
        return refuse("not a SEG-Y file: the binary header announces " + std::to_string(extended) +
                      " extended text headers");
    const std::size_t first = static_cast<std::size_t>(kFirstTrace) + static_cast<std::size_t>(extended) * kText;
    if (size < first + kTraceHeader)
        return refuse("truncated: the file ends before its first trace (" + std::to_string(size) + " bytes)");
    std::array<char, kTraceHeader> header{};
    std::memcpy(header.data(), bytes + first, kTraceHeader);

    // The binary header is preferred; the first trace header fills in a zero or negative value.
    std::int32_t samples = bfield(binary.data(), SEGY_BIN_SAMPLES);
    if (samples <= 0)
        samples = field(header.data(), SEGY_TR_SAMPLE_COUNT);
    if (samples <= 0)
        return refuse("the headers give no number of samples per trace");
    if (samples > kMaxSamples)
        return refuse("the traces have " + std::to_string(samples) + " samples each; at most " +
                      std::to_string(kMaxSamples) + " are read");
    std::int32_t micro = bfield(binary.data(), SEGY_BIN_INTERVAL);
    if (micro <= 0)
        micro = field(header.data(), SEGY_TR_SAMPLE_INTER);
    if (micro <= 0)
        return refuse("the headers give no sample interval");

    // For 24 traces of 1000 IEEE samples the body must be 24 × 4240 = 101760 bytes; a file one
    // byte short leaves 4239, which is reported as the last trace's size. The length check above
    // guarantees at least 240 body bytes, and every trace is at least 241 bytes, so a body that
    // divides evenly holds at least one trace.
    const std::size_t trace_bytes = kTraceHeader + width * static_cast<std::size_t>(samples);
    const std::size_t body = size - first;
    if (body % trace_bytes != 0)
        return refuse("truncated: the last trace has " + std::to_string(body % trace_bytes) + " of its " +
                      std::to_string(trace_bytes) + " bytes (" + std::to_string(samples) + " samples of " +
                      std::to_string(width) + " bytes and its header)");
    const std::size_t traces = body / trace_bytes;
    if (traces > static_cast<std::size_t>(kMaxTraces))
        return refuse("the file holds " + std::to_string(traces) + " traces; at most " + std::to_string(kMaxTraces) +
                      " are read");

    Record& r = result.record;
    r.samples = samples;
    r.interval = micro / 1e6;
    // The start time and source position come from the first trace header only; the delay is taken
    // as milliseconds.
    r.start = field(header.data(), SEGY_TR_DELAY_REC_TIME) / 1e3;
    const std::int32_t scalar = field(header.data(), SEGY_TR_SOURCE_GROUP_SCALAR);
    r.source_x = unscaled(field(header.data(), SEGY_TR_SOURCE_X), scalar);
    r.source_depth = unscaled(field(header.data(), SEGY_TR_SOURCE_DEPTH), field(header.data(), SEGY_TR_ELEV_SCALAR));
    r.data.resize(traces * static_cast<std::size_t>(samples));

    std::vector<double> group(traces), offsets(traces);
    std::vector<char> raw(width * static_cast<std::size_t>(samples));
    for (std::size_t i = 0; i < traces; ++i) {
        const char* at = bytes + first + i * trace_bytes;
        std::memcpy(header.data(), at, kTraceHeader);
        // A trace that gives 0 for its count is taken to share the file's count; only a different
        // non-zero count is refused.
        const std::int32_t count = field(header.data(), SEGY_TR_SAMPLE_COUNT);
        if (count != 0 && count != samples)
            return refuse(trace_name(i) + " says it has " + std::to_string(count) + " samples where the file has " +
                          std::to_string(samples) + " a trace; traces of different lengths are not read");
        // Each trace's group x uses that trace's own scalar; offsets are kept as stored, without a
        // scalar.
        group[i] = unscaled(field(header.data(), SEGY_TR_GROUP_X), field(header.data(), SEGY_TR_SOURCE_GROUP_SCALAR));
        offsets[i] = field(header.data(), SEGY_TR_OFFSET);

        std::memcpy(raw.data(), at + kTraceHeader, raw.size());
        float* out = r.data.data() + i * static_cast<std::size_t>(samples);
        if (format == SEGY_IBM_FLOAT_4_BYTE || format == SEGY_IEEE_FLOAT_4_BYTE) {
            // IBM or IEEE floats are turned into native floats in the scratch buffer, then copied
            // into the record's trace.
            segy_to_native(format, samples, raw.data());
            std::memcpy(out, raw.data(), raw.size());
        } else {
            // Integers, big-endian whatever the machine.
            for (std::int32_t s = 0; s < samples; ++s) {
                const auto* b =
                    reinterpret_cast<const unsigned char*>(raw.data()) + static_cast<std::size_t>(s) * width;
                std::int64_t v = 0;
                if (width == 4)
                    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) << 24 |
                                                  static_cast<std::uint32_t>(b[1]) << 16 |
                                                  static_cast<std::uint32_t>(b[2]) << 8 | b[3]);
                else if (width == 2)
                    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] << 8 | b[1]));
                else
                    v = static_cast<std::int8_t>(b[0]);
                out[s] = static_cast<float>(v);
            }
        }
        // Float formats can hold infinities or NaNs, which are refused here; integer samples are
        // always finite.
        for (std::int32_t s = 0; s < samples; ++s)
            if (!std::isfinite(out[s]))
                return refuse(trace_name(i) + " holds a sample that is not a finite number (sample " +
                              std::to_string(s + 1) + ")");
    }

    // The receivers from group x; failing that, from the offsets.
    const auto varies = [](const std::vector<double>& v) {
        return std::any_of(v.begin(), v.end(), [&](double x) { return x != v.front(); });
    };
    // Group x is used when it differs between traces, or, with a single trace, when it is
    // non-zero. Constant group x values, such as all 0, carry no positions.
    if (varies(group) || (traces == 1 && group[0] != 0)) {
        r.receivers = group;
        result.positions_known = true;
    } else if (varies(offsets) || (traces == 1 && offsets[0] != 0)) {
        // For example, with group x all 0 and offsets -100, -50 and 50, the receivers are placed
        // at source x minus 100, minus 50, and plus 50.
        r.receivers.resize(traces);
        for (std::size_t i = 0; i < traces; ++i)
            r.receivers[i] = r.source_x + offsets[i];
        result.positions_known = true;
    } else {
        // With neither source of positions, the traces are numbered 1, 2, 3… and positions_known
        // stays false.
        r.receivers.resize(traces);
        for (std::size_t i = 0; i < traces; ++i)
            r.receivers[i] = static_cast<double>(i + 1);
    }
    return result;
}

} // namespace record
