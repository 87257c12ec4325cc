// The record's core without a display: picks and their CSV, the automatic
// picker, the line and gradient fits with their uncertainties, the
// Herglotz-Wiechert inversion, SEG-Y written and read back, and the
// synthetic seismograms' amplitudes and times.
//
// The noise-free picks are computed here from the closed forms of a layer
// over a half-space and of a linear gradient, apart from the ground code.
#include "record/Fits.h"
#include "record/Picks.h"
#include "record/Record.h"
#include "record/Segy.h"
#include "record/Seismograms.h"

#include "ground/Ground.h"
#include "ground/Waves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using record::Pick;

// First arrivals of a surface shot at x = 0 over constant layers, from the
// textbook: the direct wave and each head wave t = x / v_n + intercept.
double layered_first_arrival(const std::vector<double>& v, const std::vector<double>& h, double x)
{
    // Starts from the direct wave, x / v[0]; each deeper layer can only lower this by a head wave
    // that arrives sooner.
    double best = x / v[0];
    // Each layer n below the first is tried as a refractor, with the layers above it giving the
    // intercept and critical distance.
    for (std::size_t n = 1; n < v.size(); ++n) {
        bool fastest = true;
        double intercept = 0, critical = 0;
        for (std::size_t j = 0; j < n; ++j) {
            // s is the sine of the critical angle in layer j for a wave refracting along layer n.
            // A head wave needs every layer above to be slower, so the first layer with s >= 1
            // rules layer n out.
            const double s = v[j] / v[n];
            fastest = fastest && s < 1;
            if (!fastest)
                break;
            // With c the cosine, each layer above adds 2 h cos / v to the intercept and 2 h tan to
            // the critical distance. For v = {5, 8} and h = {30}: s = 0.625, c = 0.7806, intercept
            // = 9.37 and critical distance = 48.0.
            const double c = std::sqrt(1 - s * s);
            intercept += 2 * h[j] * c / v[j];
            critical += 2 * h[j] * s / c;
        }
        // Before the critical distance the head wave does not exist, so it cannot win there even
        // if its line lies lower.
        if (fastest && x >= critical)
            best = std::min(best, x / v[n] + intercept);
    }
    return best;
}

// Takes the picks by value and shifts each time by level times one Gaussian draw. The draws come
// in pick order from a generator started at seed.
std::vector<Pick> with_noise(std::vector<Pick> picks, double level, std::uint64_t seed)
{
    record::Noise noise(seed);
    for (Pick& p : picks)
        p.t += level * noise.gaussian();
    return picks;
}

// Picks from x = 0 to 200 over a layer of speed 5 and thickness 30 on a half-space of speed 8. The
// default step of 5 gives 41 picks. The direct and head waves cross where x / 5 = x / 8 + 9.37, at
// x = 124.9.
std::vector<Pick> layer_over_half_space(double step = 5)
{
    std::vector<Pick> picks;
    for (double x = 0; x <= 200; x += step)
        picks.push_back({x, layered_first_arrival({5, 8}, {30}, x)});
    return picks;
}

// ---- Picks as CSV -----------------------------------------------------------

TEST(PicksCsv, ReadsWhatItWrites)
{
    // Negative x and a time with 17 significant digits: exact equality below holds only if the CSV
    // keeps every bit of each double.
    const std::vector<Pick> picks{{0, 0}, {2.5, 0.1}, {-7, 1e-3}, {100, 12.345678901234567}};
    const record::PicksRead back = record::read_picks(record::picks_csv(picks));
    EXPECT_EQ(back.error, "");
    EXPECT_EQ(back.picks, picks);
}

TEST(PicksCsv, AcceptsWhatSpreadsheetsWrite)
{
    // A header on the first line, CRLF endings, spaces around fields, a blank line, a leading plus
    // sign, an exponent and a bare leading dot must all be accepted.
    const record::PicksRead r = record::read_picks("x,t\r\n 1 , 2\r\n\r\n+3,4e-1\n-5,.5\n");
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.picks, (std::vector<Pick>{{1, 2}, {3, 0.4}, {-5, 0.5}}));
}

// One refused input: the test's name, the CSV text, and the exact error message it must produce.
struct BadPicks {
    const char* name;
    const char* text;
    const char* error;
};

class PicksRefused : public ::testing::TestWithParam<BadPicks> {};

// A refusal must return no picks at all, not the lines that were read before the bad one.
TEST_P(PicksRefused, NamesTheLine)
{
    const record::PicksRead r = record::read_picks(GetParam().text);
    EXPECT_TRUE(r.picks.empty());
    EXPECT_EQ(r.error, GetParam().error);
}

// Lines are counted from 1, with the header included. A header is allowed only on the first line.
// A control character is echoed as '?'. Duplicates are found by value, so "1" and "1.0" count as
// the same receiver.
INSTANTIATE_TEST_SUITE_P(
    Table, PicksRefused,
    ::testing::Values(
        BadPicks{"Empty", "", "there are no picks: expected lines of x,t"},
        BadPicks{"HeaderOnly", "x,t\n", "there are no picks: expected lines of x,t"},
        BadPicks{"OneField", "x,t\n1,2\n3\n", "line 3: '3' is not a pick; expected x,t as two decimal numbers"},
        BadPicks{"ThreeFields", "1,2,3\n", "line 1: '1,2,3' is not a pick; expected x,t as two decimal numbers"},
        BadPicks{"NotANumber", "1,abc\n", "line 1: '1,abc' is not a pick; expected x,t as two decimal numbers"},
        BadPicks{"Infinity", "1,inf\n", "line 1: '1,inf' is not a pick; expected x,t as two decimal numbers"},
        BadPicks{"NaN", "nan,1\n", "line 1: 'nan,1' is not a pick; expected x,t as two decimal numbers"},
        BadPicks{"TooLarge", "1,1e400\n", "line 1: '1,1e400' is not a pick; expected x,t as two decimal numbers"},
        BadPicks{"LateHeader", "1,2\nx,t\n", "line 2: 'x,t' is not a pick; expected x,t as two decimal numbers"},
        BadPicks{"Control", "1,\x01\n", "line 1: '1,?' is not a pick; expected x,t as two decimal numbers"},
        BadPicks{"Twice", "1,2\n1.0,3\n", "line 2: the receiver at x = 1 is picked twice"}),
    [](const auto& info) { return info.param.name; });

// ---- The automatic picker -----------------------------------------------------

TEST(Picker, FindsTheWaveletsPeakWithinOneSample)
{
    // With f = 12 and dt = 0.004, one wavelet period is 1 / (12 * 0.004) = 20.8 samples.
    const double dt = 0.004, f = 12;
    for (const record::PickMethod method : {record::PickMethod::StaLta, record::PickMethod::Energy}) {
        for (const double arrival : {0.7, 1.234, 2.5}) {
            record::Record r;
            r.receivers = {0};
            r.interval = dt;
            r.samples = 1000;
            // One trace with two events 0.6 apart, the later one with the larger second number.
            // The picker must take the first event, not the stronger one.
            record::synthesize(r, {{{arrival, 1.0}, {arrival + 0.6, 2.5}}}, f);
            record::add_noise(r, 0.02, 7);
            record::PickerSettings s;
            s.method = method;
            // The two methods are scored on different scales, so each gets its own threshold.
            s.threshold = method == record::PickMethod::Energy ? 0.05 : 5;
            // settle is one wavelet period in samples, truncated from 20.8 to 20.
            s.settle = static_cast<int>(1 / (f * dt));
            const auto t = record::pick_trace(r.trace(0), r.samples, 0, dt, s);
            ASSERT_TRUE(t.has_value());
            // The tolerance is just over one sample, so a pick one sample away from the true
            // arrival still passes.
            EXPECT_NEAR(*t, arrival, dt * 1.01) << (method == record::PickMethod::Energy ? "energy" : "sta/lta");
        }
    }
}

TEST(Picker, SilenceHasNoPick)
{
    const std::vector<float> silent(500, 0.0f);
    // 500 zero samples with default settings: no onset stands out, so there must be no pick.
    EXPECT_FALSE(record::pick_trace(silent.data(), 500, 0, 0.01, {}).has_value());
}

// ---- Fitting lines -------------------------------------------------------------

TEST(FitLines, NoiseFreeLayerOverHalfSpace)
{
    // Noise-free picks from layer_over_half_space: the fit should find the two speeds and the one
    // thickness the picks were built from.
    const record::LinesFit fit = record::fit_lines(layer_over_half_space(), 2);
    ASSERT_EQ(fit.error, "");
    ASSERT_EQ(fit.speeds.size(), 2u);
    // The tolerances are one part in ten thousand of each true value.
    EXPECT_NEAR(fit.speeds[0].value, 5, 5e-3 * 0.1);
    EXPECT_NEAR(fit.speeds[1].value, 8, 8e-3 * 0.1);
    ASSERT_EQ(fit.thicknesses.size(), 1u);
    EXPECT_NEAR(fit.thicknesses[0].value, 30, 30e-3 * 0.1);
    // The crossover at 124.9 lies between the picks at 120 and 125.
    ASSERT_EQ(fit.breakpoints.size(), 1u);
    // Exact equality: the breakpoint is placed halfway between the last pick on one line and the
    // first on the next, (120 + 125) / 2.
    EXPECT_EQ(fit.breakpoints[0], 122.5);
}

TEST(FitLines, ThreeLayersFromTheTextbookSum)
{
    // Speeds 4, 6 and 9 under layers 20 and 30 thick, picked every 4 from 0 to 400, which gives
    // 101 picks.
    const std::vector<double> v{4, 6, 9}, h{20, 30};
    std::vector<Pick> picks;
    for (double x = 0; x <= 400; x += 4)
        picks.push_back({x, layered_first_arrival(v, h, x)});
    const record::LinesFit fit = record::fit_lines(picks, 3);
    ASSERT_EQ(fit.error, "");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(fit.speeds[i].value, v[i], 1e-9 * v[i]);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(fit.thicknesses[i].value, h[i], 1e-9 * h[i]);
}

// With noise, the mean over seeds is close and the reported errors mean
// what they say: +/- 2 standard errors hold the truth in most seeds.
TEST(FitLines, NoisyPicksAndTheirUncertainties)
{
    // The order is speed of the top layer, speed of the half-space, then thickness.
    const double truth[3] = {5, 8, 30};
    double sum[3] = {0, 0, 0};
    int covered[3] = {0, 0, 0};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const record::LinesFit fit = record::fit_lines(with_noise(layer_over_half_space(), 0.05, seed), 2);
        ASSERT_EQ(fit.error, "") << seed;
        const record::Estimate got[3] = {fit.speeds[0], fit.speeds[1], fit.thicknesses[0]};
        for (int q = 0; q < 3; ++q) {
            sum[q] += got[q].value;
            // The comparison counts 1 when the estimate lies within two of its reported standard
            // errors of the truth.
            covered[q] += std::abs(got[q].value - truth[q]) <= 2 * got[q].error;
        }
    }
    for (int q = 0; q < 3; ++q) {
        EXPECT_NEAR(sum[q] / 20, truth[q], 0.02 * truth[q]) << q;
        // 17 of the 20 seeds is 85 %, below the roughly 95 % that two standard errors should
        // cover.
        EXPECT_GE(covered[q], 17) << q;
    }
}

TEST(FitLines, RefusesTooFewPicks)
{
    // Five picks are below the six needed for two lines of three picks each.
    EXPECT_EQ(record::fit_lines({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, 2).error,
              "2 lines need at least 6 picks, 3 on each; there are 5");
    EXPECT_EQ(record::fit_lines(layer_over_half_space(), 4).error, "the number of lines must be 2 or 3");
    // Six picks at one x give no spread in distance to fit; any error message is accepted.
    std::vector<Pick> one_place;
    for (int i = 0; i < 6; ++i)
        one_place.push_back({10, double(i)});
    EXPECT_FALSE(record::fit_lines(one_place, 2).error.empty());
}

// ---- Fitting a gradient -----------------------------------------------------------

// The lesson's ground, 14.5 at the surface growing by 0.25, and its source.
std::vector<Pick> lesson_picks()
{
    // Receivers at every integer x from -100 to 100, 201 picks in all.
    std::vector<Pick> picks;
    for (int x = -100; x <= 100; ++x) {
        // The closed form: t = acosh(1 + k^2 R^2 / (2 v_s v_0)) / k.
        const double k = 0.25, v0 = 14.5, vs = v0 + k * 50.1;
        // R^2 is the squared straight distance from the buried source to the surface receiver at
        // x.
        const double r2 = (x + 50.0) * (x + 50.0) + 50.1 * 50.1;
        picks.push_back({double(x), std::acosh(1 + k * k * r2 / (2 * vs * v0)) / k});
    }
    return picks;
}

TEST(FitGradient, NoiseFreeLessonGround)
{
    // The source position, x = -50 at depth 50.1, is passed in, so only the surface speed and the
    // gradient are estimated.
    const record::GradientFit fit = record::fit_gradient(lesson_picks(), -50, 50.1);
    ASSERT_EQ(fit.error, "");
    EXPECT_NEAR(fit.speed.value, 14.5, 1e-8);
    EXPECT_NEAR(fit.gradient.value, 0.25, 1e-9);
}

// One seed's estimate wanders by its standard error (about 0.6 % for the
// speed, 1.3 % for the gradient with 201 picks): the mean over seeds meets the
// targets, and +/- 2 standard errors hold the truth in most seeds.
TEST(FitGradient, NoisyLessonGround)
{
    double speed = 0, gradient = 0;
    int covered[2] = {0, 0};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const record::GradientFit fit = record::fit_gradient(with_noise(lesson_picks(), 0.05, seed), -50, 50.1);
        ASSERT_EQ(fit.error, "");
        // Each seed adds a twentieth, so after the loop these are the means over the 20 seeds.
        speed += fit.speed.value / 20;
        gradient += fit.gradient.value / 20;
        covered[0] += std::abs(fit.speed.value - 14.5) <= 2 * fit.speed.error;
        covered[1] += std::abs(fit.gradient.value - 0.25) <= 2 * fit.gradient.error;
    }
    // The means must land within 1 % for the speed and 3 % for the gradient.
    EXPECT_NEAR(speed, 14.5, 0.01 * 14.5);
    EXPECT_NEAR(gradient, 0.25, 0.03 * 0.25);
    EXPECT_GE(covered[0], 17);
    EXPECT_GE(covered[1], 17);
}

TEST(FitGradient, OneSpeedThroughout)
{
    std::vector<Pick> picks;
    // A uniform speed of 6 and a source at x = 10, depth 20: each time is the straight distance
    // divided by 6. This tests the fit's zero-gradient limit.
    for (int x = 0; x <= 100; x += 5)
        picks.push_back({double(x), std::hypot(x - 10.0, 20.0) / 6});
    const record::GradientFit fit = record::fit_gradient(picks, 10, 20);
    ASSERT_EQ(fit.error, "");
    EXPECT_NEAR(fit.speed.value, 6, 1e-9);
    EXPECT_NEAR(fit.gradient.value, 0, 1e-9);
}

// ---- Herglotz-Wiechert --------------------------------------------------------------

TEST(HerglotzWiechert, RecoversTheLinearGradient)
{
    const double v0 = 14.5, k = 0.25;
    std::vector<Pick> picks;
    // This closed form is for a source at the surface in a linear gradient. The first receiver is
    // at x = 1, giving 200 picks.
    for (int x = 1; x <= 200; ++x)
        picks.push_back({double(x), 2 / k * std::asinh(k * x / (2 * v0))});
    const record::Inversion inv = record::invert_herglotz_wiechert(picks, 0);
    ASSERT_EQ(inv.error, "");
    // One point is expected for each pick.
    ASSERT_EQ(inv.points.size(), 200u);
    for (const record::SpeedAtDepth& s : inv.points)
        EXPECT_NEAR(s.speed, v0 + k * s.depth, 0.01 * s.speed) << s.depth;
    // The deepest ray, emerging near 200, turns near the closed form's depth.
    const double p = inv.points.back().speed;
    // The deepest point's speed p, by the linear law, belongs at depth (p - v0) / k; its depth
    // must match that within 1 %.
    EXPECT_NEAR(inv.points.back().depth, (p - v0) / k, 0.01 * (p - v0) / k);
}

TEST(HerglotzWiechert, SmoothingTamesNoise)
{
    const double v0 = 14.5, k = 0.25;
    std::vector<Pick> picks;
    for (int x = 1; x <= 200; ++x)
        picks.push_back({double(x), 2 / k * std::asinh(k * x / (2 * v0))});
    // Returns the largest relative speed error below depth 5 after inverting the same noisy picks
    // (level 0.01, seed 3) with the given smoothing.
    const auto worst = [&](double smooth) {
        const record::Inversion inv = record::invert_herglotz_wiechert(with_noise(picks, 0.01, 3), smooth);
        double w = 0;
        for (const record::SpeedAtDepth& s : inv.points)
            if (s.depth > 5)
                w = std::max(w, std::abs(s.speed - (v0 + k * s.depth)) / s.speed);
        return w;
    };
    // Raw noisy slopes wander far; smoothed ones come back within a few per cent.
    EXPECT_GT(worst(0), 0.2);
    // A smoothing of 1e5 must bring every point below depth 5 within 5 % of the gradient.
    EXPECT_LT(worst(1e5), 0.05);
}

// ---- SEG-Y -------------------------------------------------------------------------

record::Record small_record()
{
    // The receivers include a negative and a quarter-metre position. The source is off the origin
    // and buried, so the header fields for positions all carry non-trivial values.
    record::Record r;
    r.receivers = {0, 2.5, 5, 7.5, -12.25};
    r.source_x = -1.5;
    r.source_depth = 3;
    r.interval = 0.002;
    r.samples = 300;
    // One event per trace, with amplitudes of both signs from 1e-3 to 7.
    record::synthesize(r, {{{0.1, 1}}, {{0.2, -0.5}}, {{0.3, 0.25}}, {{0.4, 1e-3}}, {{0.5, 7}}}, 25);
    return r;
}

TEST(Segy, ReadsBackWhatItWrites)
{
    const record::Record r = small_record();
    std::string error;
    // The error comes back through the pointer; the bytes are the return value.
    const std::string bytes = record::segy_bytes(r, &error);
    ASSERT_EQ(error, "");
    // 3600 bytes of text and binary headers, then for each of 5 traces a 240-byte header and 300
    // four-byte samples: 3600 + 5 * 1440 = 10800 bytes.
    EXPECT_EQ(bytes.size(), 3600u + 5u * (240u + 4u * 300u));
    const record::SegyRead back = record::read_segy(bytes.data(), bytes.size());
    ASSERT_EQ(back.error, "");
    EXPECT_TRUE(back.positions_known);
    // Exact equality: positions such as 2.5 and -12.25, the interval and every float sample must
    // come back unchanged.
    EXPECT_EQ(back.record.receivers, r.receivers);
    EXPECT_EQ(back.record.source_x, r.source_x);
    EXPECT_EQ(back.record.source_depth, r.source_depth);
    EXPECT_EQ(back.record.interval, r.interval);
    EXPECT_EQ(back.record.samples, r.samples);
    EXPECT_EQ(back.record.data, r.data);
}

TEST(Segy, RefusesWhatItCannotHold)
{
    record::Record r = small_record();
    std::string error;
    // 1.5 microseconds is not a whole number of microseconds, so nothing is written and an empty
    // string is returned.
    r.interval = 0.0000015;
    EXPECT_EQ(record::segy_bytes(r, &error), "");
    EXPECT_EQ(error, "SEG-Y holds the sample interval in whole microseconds, from 0.000001 to 0.065535; "
                     "1.5e-06 is not one of them");
    // 0.1 is 100000 microseconds, above the 65535 a 16-bit field holds, so this is refused too.
    r.interval = 0.1;
    EXPECT_EQ(record::segy_bytes(r, &error), "");
    r = small_record();
    // 1e12 does not fit the 32-bit signed limit of 2147483647 given in the message.
    r.receivers[1] = 1e12;
    EXPECT_EQ(record::segy_bytes(r, &error), "");
    EXPECT_EQ(error, "a position is beyond what a SEG-Y header holds (2147483647)");
}

// Writes value as a big-endian 16-bit field at byte offset at of a copy of bytes.
std::string put16(std::string bytes, std::size_t at, int value)
{
    bytes[at] = static_cast<char>((value >> 8) & 0xff);
    bytes[at + 1] = static_cast<char>(value & 0xff);
    return bytes;
}

// One way of damaging a written file: the test's name, the change made to the bytes, and the exact
// error the reader must report.
struct Damage {
    const char* name;
    std::function<std::string(std::string)> harm;
    const char* error;
};

class SegyRefused : public ::testing::TestWithParam<Damage> {};

TEST_P(SegyRefused, SaysWhatIsWrong)
{
    std::string error;
    const std::string bytes = GetParam().harm(record::segy_bytes(small_record(), &error));
    const record::SegyRead r = record::read_segy(bytes.data(), bytes.size());
    EXPECT_EQ(r.error, GetParam().error);
    // Whatever the damage, the reader returns no traces alongside the error.
    EXPECT_EQ(r.record.traces(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SegyRefused,
    ::testing::Values(
        Damage{"Empty", [](std::string) { return std::string(); },
               "too short for SEG-Y: 0 bytes, where the text and binary headers alone take 3600"},
        Damage{"HeadersCut", [](std::string b) { return b.substr(0, 3000); },
               "too short for SEG-Y: 3000 bytes, where the text and binary headers alone take 3600"},
        Damage{"NoTraces", [](std::string b) { return b.substr(0, 3600); },
               "truncated: the file ends before its first trace (3600 bytes)"},
        Damage{"LastTraceCut", [](std::string b) { return b.substr(0, b.size() - 100); },
               "truncated: the last trace has 1340 of its 1440 bytes (300 samples of 4 bytes and its header)"},
        Damage{"Text", [](std::string) { return std::string(5000, 'a'); },
               "not a SEG-Y file: the binary header's sample format is 24929, where SEG-Y has 1, 2, 3, 5 or 8"},
        Damage{"LittleEndian",
               [](std::string b) {
                   // Writes format code 5 with its low byte first, at offset 3224 where the format
                   // code is read big-endian. The reader must name the byte order rather than
                   // report an unknown format.
                   b[3224] = 5;
                   b[3225] = 0;
                   return b;
               },
               "a little-endian SEG-Y file, which is not read: write it big-endian, as the standard has it"},
        Damage{"NoSamples", [](std::string b) { return put16(put16(b, 3220, 0), 3600 + 114, 0); },
               "the headers give no number of samples per trace"},
        Damage{"NoInterval", [](std::string b) { return put16(put16(b, 3216, 0), 3600 + 116, 0); },
               "the headers give no sample interval"},
        Damage{"TraceLength", [](std::string b) { return put16(b, 3600 + 1440 + 114, 299); },
               "trace 2 says it has 299 samples where the file has 300 a trace; traces of different lengths are "
               "not read"},
        Damage{"ExtendedHeaders", [](std::string b) { return put16(b, 3504, 30000); },
               "not a SEG-Y file: the binary header announces 30000 extended text headers"},
        Damage{"NotANumber",
               [](std::string b) {
                   // The eleventh sample of the first trace. The bytes 0x7f 0xc0 at the top of a
                   // big-endian IEEE float make it a NaN, and the message counts samples from 1.
                   const std::size_t at = 3600 + 240 + 4 * 10;
                   b[at] = 0x7f;
                   b[at + 1] = static_cast<char>(0xc0);
                   return b;
               },
               "trace 1 holds a sample that is not a finite number (sample 11)"}),
    [](const auto& info) { return info.param.name; });

TEST(Segy, WithoutPositionsTheReceiversAreNumbered)
{
    // With the source and all receivers at 0, the headers carry no positions, and the reader
    // numbers the receivers 1 to 5 instead.
    record::Record r = small_record();
    r.source_x = 0;
    r.receivers.assign(5, 0.0);
    std::string error;
    const std::string bytes = record::segy_bytes(r, &error);
    const record::SegyRead back = record::read_segy(bytes.data(), bytes.size());
    ASSERT_EQ(back.error, "");
    EXPECT_FALSE(back.positions_known);
    EXPECT_EQ(back.record.receivers, (std::vector<double>{1, 2, 3, 4, 5}));
}

TEST(Segy, ReadsIntegerSamples)
{
    std::string error;
    std::string bytes = record::segy_bytes(small_record(), &error);
    // The same file as 2-byte integers: 300 samples of 2 bytes a trace.
    const std::size_t trace = 240 + 600;
    std::string shorter = bytes.substr(0, 3600);
    // Format code 3 marks 2-byte big-endian integer samples in the binary header copied from the
    // float file.
    shorter = put16(shorter, 3224, 3);
    for (int i = 0; i < 5; ++i) {
        // Each trace keeps its own 240-byte header from the float file, so the positions and
        // counts stay valid.
        shorter += bytes.substr(3600 + static_cast<std::size_t>(i) * 1440, 240);
        for (int s = 0; s < 300; ++s) {
            // The samples run from -150 to 149 and are written as big-endian two's complement.
            const int v = s - 150;
            shorter += static_cast<char>((v >> 8) & 0xff);
            shorter += static_cast<char>(v & 0xff);
        }
    }
    ASSERT_EQ(shorter.size(), 3600 + 5 * trace);
    const record::SegyRead back = record::read_segy(shorter.data(), shorter.size());
    ASSERT_EQ(back.error, "");
    // The last trace's first and last samples show that the sign and the order of the bytes are
    // read back correctly.
    EXPECT_EQ(back.record.trace(4)[0], -150.0f);
    EXPECT_EQ(back.record.trace(4)[299], 149.0f);
}

// ---- Seismograms ------------------------------------------------------------------------

ground::Ground ground_of(const char* spec)
{
    // A spec that fails to parse is reported with the text, but the test goes on.
    const ground::Parsed parsed = ground::parse_ground(spec);
    EXPECT_TRUE(parsed.ground.has_value()) << spec;
    return *parsed.ground;
}

// In a uniform ground the direct wave's peak falls as 1 / distance, and
// every trace peaks within a sample of the travel time.
TEST(Seismograms, UniformGroundSpreadsAsOneOverDistance)
{
    for (const double depth : {0.0, 25.0}) {
        // "6" is one speed throughout. The shot is tried at the surface and at depth 25.
        const ground::Waves waves(ground_of("6"), ground::Source{0, depth});
        std::vector<double> receivers;
        for (double x = 10; x <= 200; x += 10)
            receivers.push_back(x);
        record::SeismogramSettings s;
        s.interval = 0.002;
        s.frequency = 10;
        // The farthest path, hypot(200, 25) / 6 = 33.6, still ends well within the duration of 40.
        s.duration = 40;
        const record::Record r = record::seismograms(waves, receivers, s);
        for (int i = 0; i < r.traces(); ++i) {
            const float* trace = r.trace(i);
            // The positive maximum is taken as the wavelet's peak.
            const int peak = static_cast<int>(std::max_element(trace, trace + r.samples) - trace);
            const double distance = std::hypot(receivers[static_cast<std::size_t>(i)], depth);
            // Amplitude times distance must be 1 within 0.01, which is spreading as 1 / distance
            // with unit strength.
            EXPECT_NEAR(trace[peak] * distance, 1.0, 0.01) << depth << ' ' << distance;
            EXPECT_NEAR(r.time(peak), distance / 6, 1.0001 * s.interval);
        }
    }
}

TEST(Seismograms, EveryBranchPeaksAtItsTime)
{
    // From its use in the reflection test below, "5:30/8" is a layer of speed 5 and thickness 30
    // over a half-space of speed 8.
    const ground::Waves waves(ground_of("5:30/8"), ground::Source{0, 0});
    record::SeismogramSettings s;
    s.interval = 0.002;
    s.frequency = 5;
    s.duration = 50;
    s.gain = record::Gain::Trace;
    // Far out, where the head wave, the direct wave and the reflection are
    // apart by more than a wavelet.
    const record::Record r = record::seismograms(waves, {200}, s);
    const float* trace = r.trace(0);
    for (const ground::Arrival& a : waves.arrivals(200)) {
        // Each arrival time is rounded to a sample index, and the largest absolute amplitude is
        // searched for within 20 samples on either side.
        const int at = static_cast<int>(std::lround(a.t / s.interval));
        int best = at - 20;
        for (int i = at - 20; i <= at + 20; ++i)
            if (std::abs(trace[i]) > std::abs(trace[best]))
                best = i;
        // The strongest sample near each arrival must be within one sample of it, whatever its
        // sign.
        EXPECT_LE(std::abs(best - at), 1) << ground::branch_name(a.branch);
    }
}

TEST(Seismograms, ReflectionsFollowTheImpedances)
{
    // Speeds falling downwards flip the reflection; rising keep it.
    for (const auto& [spec, sign] : {std::pair{"5:30/8", 1.0}, std::pair{"8:30/5", -1.0}}) {
        const ground::Waves waves(ground_of(spec), ground::Source{0, 0});
        for (const ground::Arrival& a : waves.arrivals(10))
            if (a.branch.kind == ground::BranchKind::Reflected) {
                // v1 is the top layer's speed and v2 the half-space's, read from the spec's first
                // character.
                const double v1 = spec[0] == '5' ? 5 : 8, v2 = spec[0] == '5' ? 8 : 5;
                // At x = 10 the reflection leaves at an angle with tangent 5 / 30 (half the offset
                // over the depth), and Snell's law gives the sine of the transmitted angle.
                const double c1 = std::cos(std::atan(5.0 / 30)), s2 = v2 / v1 * std::sin(std::atan(5.0 / 30));
                const double c2 = std::sqrt(1 - s2 * s2);
                // For "5:30/8": c1 = 0.9864, c2 = 0.9648, so the coefficient is (7.891 - 4.824) /
                // (7.891 + 4.824) = 0.241, which is positive.
                const double coefficient = (v2 * c1 - v1 * c2) / (v2 * c1 + v1 * c2);
                EXPECT_GT(coefficient * sign, 0);
                // The unfolded path runs 10 across and 60 down and up, 60.83 long, so the expected
                // amplitude is 0.241 / 60.83 = 0.00397.
                EXPECT_NEAR(record::arrival_amplitude(waves, a, 10), coefficient / std::hypot(10.0, 60.0), 1e-9)
                    << spec;
            }
    }
}

// The whole lab: a record, picked automatically, fitted by lines. The head
// wave is weak (below 1 % of the direct wave at 200): noise of that size
// would hide it, as it does in the field.
TEST(Seismograms, AutomaticPicksFitTheGroundBack)
{
    const ground::Waves waves(ground_of("5:30/8"), ground::Source{0, 0});
    std::vector<double> receivers;
    // Receivers every 5 from 10 to 200, 39 traces.
    for (double x = 10; x <= 200; x += 5)
        receivers.push_back(x);
    record::SeismogramSettings s;
    s.interval = 0.01;
    // At frequency 2, one period is 0.5, which is 50 samples of 0.01.
    s.frequency = 2;
    s.duration = 45;
    s.noise = 1e-7;
    s.seed = 2;
    s.gain = record::Gain::Trace;
    const record::Record r = record::seismograms(waves, receivers, s);
    // The picker's settings come from the wavelet frequency and the sample interval.
    const std::vector<Pick> picks = record::pick_record(r, record::picker_for(s.frequency, s.interval));
    ASSERT_EQ(picks.size(), receivers.size());
    int checked = 0;
    for (const Pick& p : picks) {
        // Where a second wave comes within a period of the first, the two
        // are one swing: no picker tells them apart.
        const std::vector<ground::Arrival> all = waves.arrivals(p.x);
        // The arrivals are taken in time order, as the check on all[0] assumes. A pick is skipped
        // when the second arrival is within one period (0.5) of the first.
        if (all.size() > 1 && all[1].t - all[0].t < 1 / s.frequency)
            continue;
        EXPECT_NEAR(p.t, all[0].t, 1.01 * s.interval) << p.x;
        ++checked;
    }
    // At least 30 of the 39 picks must be checked and pass, so few may be skipped.
    EXPECT_GE(checked, 30);
    const record::LinesFit fit = record::fit_lines(picks, 2);
    ASSERT_EQ(fit.error, "");
    EXPECT_NEAR(fit.speeds[0].value, 5, 0.01 * 5);
    EXPECT_NEAR(fit.speeds[1].value, 8, 0.01 * 8);
    // Even with the skipped picks included, the line fit must return the ground within 1 % for the
    // speeds and 2 % for the thickness.
    EXPECT_NEAR(fit.thicknesses[0].value, 30, 0.02 * 30);
}

TEST(Seismograms, NoiseIsTheSameForTheSameSeed)
{
    const ground::Waves waves(ground_of("5:30/8"), ground::Source{0, 0});
    // The remaining settings are filled in from the waves and the two receivers, and then the
    // noise and seed are set.
    record::SeismogramSettings s = record::completed({}, waves, {50, 100});
    s.noise = 0.1;
    s.seed = 4;
    const record::Record a = record::seismograms(waves, {50, 100}, s), b = record::seismograms(waves, {50, 100}, s);
    // The same seed must give identical samples.
    EXPECT_EQ(a.data, b.data);
    s.seed = 5;
    // A different seed must change the samples.
    EXPECT_NE(a.data, record::seismograms(waves, {50, 100}, s).data);
}

} // namespace
