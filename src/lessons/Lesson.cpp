/*
 * Reads a lesson from JSON and writes it back, makes a student's copy of it, and grades a
 * student's answers against the teacher's key. Reading runs read_file, then read, then
 * Reader::lesson, which hands each part to question, simulation, explorer or lab. Each of these
 * checks the fields in place: the first bad field gives the error by its path, and keys it does
 * not know are only collected. Writing runs the Lesson through a Writer, which builds indented
 * JSON one key and one value at a time. student_copy strips the true answers and swaps a hidden
 * ground for the record that recorded() works out from it. grade pairs questions by position and
 * measures each response with distance().
 */
#include "lessons/Lesson.h"

#include "ground/Ground.h"
#include "ground/Waves.h"
#include "record/Seismograms.h"

#include "readers/AngleText.h"
#include "readers/OneLine.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace lessons {

// std::to_chars without a format gives the shortest text that reads back to the same double, fixed
// or scientific, whichever is shorter: 0.1 gives "0.1" and 1e9 gives "1e+09". 64 bytes hold any
// double this way.
QString number_text(double value)
{
    char buf[64];
    // to_chars writes no terminating null, so the length has to come from res.ptr.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf));
}

// These are the same three words that Reader::question accepts for "kind", so a written lesson
// reads back. The empty result comes only from a value outside the three enumerators.
QString kind_name(Kind kind)
{
    switch (kind) {
    case Kind::Point:
        return QStringLiteral("point");
    case Kind::Curve:
        return QStringLiteral("curve");
    case Kind::Number:
        return QStringLiteral("number");
    }
    return {};
}

namespace {

// kCoordinateLimit bounds point coordinates, numeric answers, trace positions and amplitudes. The
// other limits cap how many entries a list in the file may have before the reader builds vectors
// from it.
constexpr double kCoordinateLimit = 1e9; // larger than anything drawn or typed sensibly
constexpr int kMaxAngles = 10000;
constexpr int kMaxPoints = 10000;
constexpr int kMaxQuestions = 200;
constexpr int kMaxLayers = 50;

// ---- the ground as typed: SPEED[,GRADIENT][:THICKNESS] joined by '/' -------

std::optional<double> plain_number(const QString& text)
{
    // Only what the command line's numbers allow: no spaces, a point.
    return readers::read_decimal(text);
}

// Returns an empty text when the spec has the shape SPEED[,GRADIENT][:THICKNESS]/..., and
// otherwise the first problem, with its layer counted from 1. For example "5:30/8" passes (speed
// 5, thickness 30 above a half-space of speed 8), while "5/8" gives "layer 1 needs a thickness".
// Only the text is checked here; nothing is built from it.
QString ground_problem(const QString& spec)
{
    const QStringList layers = spec.split(QLatin1Char('/'));
    // The layer count is checked before any layer is looked at, so an overlong spec is refused
    // without reading its numbers.
    if (layers.size() > kMaxLayers)
        return QStringLiteral("has %1 layers; at most %2").arg(layers.size()).arg(kMaxLayers);
    for (qsizetype i = 0; i < layers.size(); ++i) {
        // Only the last layer is the half-space. Every layer above it must say how thick it is.
        const bool last = i + 1 == layers.size();
        QString layer = layers[i];
        std::optional<double> thickness;
        // Everything after the first colon is taken as the thickness text.
        if (const qsizetype colon = layer.indexOf(QLatin1Char(':')); colon >= 0) {
            thickness = plain_number(layer.mid(colon + 1));
            // The negated comparison also refuses a NaN, along with zero and negative thicknesses.
            if (!thickness || !(*thickness > 0))
                return QStringLiteral("layer %1's thickness is not a number above 0").arg(i + 1);
            // What is left of the layer is SPEED or SPEED,GRADIENT.
            layer = layer.left(colon);
        }
        if (!last && !thickness)
            return QStringLiteral("layer %1 needs a thickness (SPEED:THICKNESS)").arg(i + 1);
        if (last && thickness)
            return QStringLiteral("the last layer is a half-space and has no thickness");
        const QStringList parts = layer.split(QLatin1Char(','));
        // A second comma makes three parts, and that is refused.
        if (parts.size() > 2)
            return QStringLiteral("layer %1 is not SPEED[,GRADIENT][:THICKNESS]").arg(i + 1);
        const auto speed = plain_number(parts[0]);
        if (!speed || !(*speed > 0))
            return QStringLiteral("layer %1's speed is not a number above 0").arg(i + 1);
        // The gradient only has to be a number: zero and negative values are allowed, unlike the
        // speed.
        if (parts.size() == 2 && !plain_number(parts[1]))
            return QStringLiteral("layer %1's gradient is not a number").arg(i + 1);
    }
    return {};
}

// ---- reading ---------------------------------------------------------------

// A text from the file inside a message: quoted, at most 40 characters, on
// one line.
QString quote(const QString& text)
{
    // Lengths here count UTF-16 units, the same as QString::size.
    constexpr qsizetype kShown = 40;
    QString shown = text.left(kShown);
    // When the cut falls between the two halves of a surrogate pair, the lone high half is
    // dropped, so the quote never ends in half a character.
    if (shown.size() == kShown && shown.back().isHighSurrogate())
        shown.chop(1);
    // The ellipsis is added only when something was actually cut off.
    if (shown.size() < text.size())
        shown += QStringLiteral("…");
    return QLatin1Char('"') + readers::one_line(shown) + QLatin1Char('"');
}

// Describes a value for error messages. A number is shown by its own value rather than as "a
// number", so a message reads like "format: 2.5 is not allowed".
QString json_type(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("true or false");
    case QJsonValue::Double:
        return number_text(v.toDouble());
    case QJsonValue::String:
        return QStringLiteral("a text");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

// Reads one object's fields, says what is wrong with the first bad one
// by its path, and lists the fields it does not know.
class Reader {
public:
    // Holds only the first failure. fail() never overwrites it.
    QString error;
    // Dotted paths of the keys that were not recognised. read() sorts them before handing them on.
    QStringList unknown;

    // Always returns false, so a check can end with `return fail(...)` and the false travels up
    // through every caller's &&-chain.
    bool fail(const QString& path, const QString& message)
    {
        if (error.isEmpty())
            error = path + QStringLiteral(": ") + message;
        return false;
    }

    // Every key of o that is not in known is noted as unknown.
    void note_unknown(const QJsonObject& o, const QString& path, std::initializer_list<const char*> known)
    {
        // Keys are cut to 40 characters and joined to their path with a dot. A stray "colour"
        // inside lab.source is noted as "lab.source.colour". Unknown keys never make reading fail.
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool found = false;
            for (const char* k : known)
                found = found || it.key() == QLatin1String(k);
            if (!found)
                unknown << readers::one_line(path.isEmpty() ? it.key().left(40)
                                                            : path + QLatin1Char('.') + it.key().left(40));
        }
    }

    // A missing key returns true and leaves out alone, so whatever value out already held is kept.
    // A value must be a JSON number with no fraction, within [lo, hi]. For example 2.5 fails as
    // "out of range", and "3" written as a text fails as "a text is not a number".
    bool whole(const QJsonObject& o, const QString& path, const char* key, std::int64_t lo, std::int64_t hi,
               std::int64_t& out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        const QString where = field(path, key);
        const QString expected = QStringLiteral("expected a whole number from %1 to %2").arg(lo).arg(hi);
        if (!v.isDouble())
            return fail(where, QStringLiteral("%1 is not a number; %2").arg(json_type(v), expected));
        const double d = v.toDouble();
        // The comparison is done in double before any cast. The bounds used in this file, up to
        // 4294967295, are exact in double, so the cast after it cannot overflow.
        if (d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
            return fail(where, QStringLiteral("%1 is out of range; %2").arg(number_text(d), expected));
        out = static_cast<std::int64_t>(d);
        return true;
    }

    // value starts at out, so a missing key leaves out unchanged. The range was already checked
    // against int bounds, so the narrowing cast is exact.
    bool whole(const QJsonObject& o, const QString& path, const char* key, int lo, int hi, int& out)
    {
        std::int64_t value = out;
        if (!whole(o, path, key, std::int64_t{lo}, std::int64_t{hi}, value))
            return false;
        out = static_cast<int>(value);
        return true;
    }

    // As with whole, a missing key keeps out's current value.
    bool number(const QJsonObject& o, const QString& path, const char* key, double lo, double hi, double& out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        return number_value(v, field(path, key), lo, hi, out);
    }

    // Checks a value already in hand, for array entries that have no key of their own.
    bool number_value(const QJsonValue& v, const QString& where, double lo, double hi, double& out)
    {
        const QString expected =
            QStringLiteral("expected a number from %1 to %2").arg(number_text(lo), number_text(hi));
        if (!v.isDouble())
            return fail(where, QStringLiteral("%1 is not a number; %2").arg(json_type(v), expected));
        const double d = v.toDouble();
        // Written as a negated conjunction, so a NaN fails the range check too.
        if (!(d >= lo && d <= hi))
            return fail(where, QStringLiteral("%1 is out of range; %2").arg(number_text(d), expected));
        out = d;
        return true;
    }

    bool boolean(const QJsonObject& o, const QString& path, const char* key, bool& out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isBool())
            return fail(field(path, key),
                        QStringLiteral("%1 is not allowed; expected true or false").arg(json_type(v)));
        out = v.toBool();
        return true;
    }

    // longest counts UTF-16 units, the same as the reported length.
    bool text(const QJsonObject& o, const QString& path, const char* key, int longest, QString& out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isString())
            return fail(field(path, key), QStringLiteral("%1 is not allowed; expected a text").arg(json_type(v)));
        if (v.toString().size() > longest)
            return fail(
                field(path, key),
                QStringLiteral("the text is %1 characters long; at most %2").arg(v.toString().size()).arg(longest));
        out = v.toString();
        return true;
    }

    bool object(const QJsonValue& v, const QString& where, QJsonObject& out)
    {
        if (!v.isObject())
            return fail(where, QStringLiteral("%1 is not allowed; expected an object").arg(json_type(v)));
        out = v.toObject();
        return true;
    }

    // The length is checked after conversion, so the message can give the real count.
    bool array(const QJsonValue& v, const QString& where, qsizetype longest, QJsonArray& out)
    {
        if (!v.isArray())
            return fail(where, QStringLiteral("%1 is not allowed; expected a list").arg(json_type(v)));
        out = v.toArray();
        if (out.size() > longest)
            return fail(where, QStringLiteral("the list has %1 entries; at most %2").arg(out.size()).arg(longest));
        return true;
    }

    // Asking array() for at most 2 entries makes a three-entry list fail with "the list has 3
    // entries; at most 2". A one-entry list passes that check and then fails on "expected [x, y]".
    // Each coordinate gets its own path, such as "questions[0].truth[1]".
    bool point(const QJsonValue& v, const QString& where, Point& out)
    {
        QJsonArray a;
        if (!array(v, where, 2, a))
            return false;
        if (a.size() != 2)
            return fail(where, QStringLiteral("expected [x, y]: two numbers"));
        return number_value(a[0], where + QStringLiteral("[0]"), -kCoordinateLimit, kCoordinateLimit, out[0]) &&
               number_value(a[1], where + QStringLiteral("[1]"), -kCoordinateLimit, kCoordinateLimit, out[1]);
    }

    // out is cleared first and filled point by point. On failure it keeps the points read before
    // the bad one.
    bool points(const QJsonValue& v, const QString& where, std::vector<Point>& out)
    {
        QJsonArray a;
        if (!array(v, where, kMaxPoints, a))
            return false;
        out.clear();
        for (qsizetype i = 0; i < a.size(); ++i) {
            Point p{};
            if (!point(a[i], QStringLiteral("%1[%2]").arg(where).arg(i), p))
                return false;
            out.push_back(p);
        }
        return true;
    }

    // The JSON shape follows the question's kind: one point, one number, or a list of points. A
    // curve needs at least two points with x strictly rising, which curve_at needs for its binary
    // search and its division. For example [[0,1],[0,2]] fails at point 1.
    bool answer(const QJsonValue& v, const QString& where, Kind kind, Answer& out)
    {
        switch (kind) {
        case Kind::Point:
            out.points.assign(1, Point{});
            return point(v, where, out.points[0]);
        case Kind::Number:
            return number_value(v, where, -kCoordinateLimit, kCoordinateLimit, out.number);
        case Kind::Curve:
            if (!points(v, where, out.points))
                return false;
            if (out.points.size() < 2)
                return fail(where, QStringLiteral("a curve needs at least two points"));
            for (size_t i = 1; i < out.points.size(); ++i)
                if (!(out.points[i][0] > out.points[i - 1][0]))
                    return fail(where, QStringLiteral("point %1's x is not above the one before; a curve's x "
                                                      "rises from point to point")
                                           .arg(i));
            return true;
        }
        // Reached only for a Kind outside the three enumerators.
        return false;
    }

    // The kind is read first because the shapes of truth and response depend on it. A missing or
    // non-text kind fails as well, because the comparison is with whole JSON values.
    bool question(const QJsonValue& v, const QString& where, bool student, Question& out)
    {
        QJsonObject o;
        if (!object(v, where, o))
            return false;
        note_unknown(o, where, {"kind", "prompt", "picture", "unit", "truth", "response"});
        const QJsonValue kind = o.value(QStringLiteral("kind"));
        if (kind == QJsonValue(QStringLiteral("point")))
            out.kind = Kind::Point;
        else if (kind == QJsonValue(QStringLiteral("curve")))
            out.kind = Kind::Curve;
        else if (kind == QJsonValue(QStringLiteral("number")))
            out.kind = Kind::Number;
        else
            return fail(field(where, "kind"), QStringLiteral("%1 is not allowed; expected \"point\", \"curve\" or "
                                                             "\"number\"")
                                                  .arg(kind.isString() ? quote(kind.toString()) : json_type(kind)));
        if (!text(o, where, "prompt", 2000, out.prompt) || !text(o, where, "picture", 20, out.picture) ||
            !text(o, where, "unit", 40, out.unit))
            return false;
        // An empty picture is allowed. Otherwise only the two named pictures pass.
        if (!out.picture.isEmpty() && out.picture != QLatin1String("simulation") &&
            out.picture != QLatin1String("traveltimes"))
            return fail(field(where, "picture"),
                        QStringLiteral("%1 is not allowed; expected \"simulation\" or \"traveltimes\"")
                            .arg(quote(out.picture)));
        // The answer is parsed into a local, so out.truth is set only when the whole answer is
        // valid. A student's copy may not carry a truth at all.
        if (const QJsonValue t = o.value(QStringLiteral("truth")); !t.isUndefined()) {
            if (student)
                return fail(field(where, "truth"), QStringLiteral("a student's copy holds no true answer"));
            Answer a;
            if (!answer(t, field(where, "truth"), out.kind, a))
                return false;
            out.truth = a;
        }
        // A response is accepted in both teacher's and student's files.
        if (const QJsonValue r = o.value(QStringLiteral("response")); !r.isUndefined()) {
            Answer a;
            if (!answer(r, field(where, "response"), out.kind, a))
                return false;
            out.response = a;
        }
        return true;
    }

    bool simulation(const QJsonValue& v, SimulationState& out)
    {
        const QString path = QStringLiteral("simulation");
        QJsonObject o;
        if (!object(v, path, o))
            return false;
        note_unknown(o, path, {"coefficient", "scale", "angles", "exact"});
        // The coefficient must be a whole number from -10 to 30, and the scale a whole number from
        // 1 to 100. Fields that are not given keep their defaults.
        if (!whole(o, path, "coefficient", -10, 30, out.coefficient) || !whole(o, path, "scale", 1, 100, out.scale) ||
            !boolean(o, path, "exact", out.exact))
            return false;
        if (const QJsonValue a = o.value(QStringLiteral("angles")); !a.isUndefined()) {
            QJsonArray angles;
            if (!array(a, field(path, "angles"), kMaxAngles, angles))
                return false;
            for (qsizetype i = 0; i < angles.size(); ++i) {
                double degrees = 0;
                // The largest angle whose radians stay finite, as a typed one.
                if (!number_value(angles[i], QStringLiteral("simulation.angles[%1]").arg(i), -5.7e307, 5.7e307,
                                  degrees))
                    return false;
                out.angles.push_back(degrees);
            }
        }
        return true;
    }

    bool explorer(const QJsonValue& v, ExplorerState& out)
    {
        const QString path = QStringLiteral("explorer");
        QJsonObject o;
        if (!object(v, path, o))
            return false;
        note_unknown(o, path, {"coefficient", "angle", "t", "speed", "view", "shown", "thickness", "probe"});
        // Each numeric field has its own range, for example t from 0 to 50 and speed from 0.01 to
        // 100. The first one out of range stops reading.
        if (!whole(o, path, "coefficient", -10, 30, out.coefficient) ||
            !number(o, path, "angle", -180, 180, out.angle) || !number(o, path, "t", 0, 50, out.t) ||
            !number(o, path, "speed", 0.01, 100, out.speed) || !number(o, path, "thickness", 0.01, 10, out.thickness))
            return false;
        if (const QJsonValue view = o.value(QStringLiteral("view")); !view.isUndefined()) {
            const QString at = field(path, "view");
            QJsonObject w;
            if (!object(view, at, w))
                return false;
            note_unknown(w, at, {"centre_x", "centre_y", "pixels_per_unit"});
            if (!number(w, at, "centre_x", -1e6, 1e6, out.centre_x) ||
                !number(w, at, "centre_y", -1e6, 1e6, out.centre_y) ||
                !number(w, at, "pixels_per_unit", 0.005, 400, out.pixels_per_unit))
                return false;
        }
        if (const QJsonValue shown = o.value(QStringLiteral("shown")); !shown.isUndefined()) {
            const QString at = field(path, "shown");
            QJsonObject s;
            if (!object(shown, at, s))
                return false;
            note_unknown(s, at, {"layered", "exact", "fan", "ray", "refracted"});
            if (!boolean(s, at, "layered", out.layered) || !boolean(s, at, "exact", out.exact) ||
                !boolean(s, at, "fan", out.fan) || !boolean(s, at, "ray", out.ray) ||
                !boolean(s, at, "refracted", out.refracted))
                return false;
        }
        // A null probe counts as no probe. An object turns the probe on even when it has no "t",
        // and then probe_t keeps its default.
        if (const QJsonValue probe = o.value(QStringLiteral("probe")); !probe.isUndefined() && !probe.isNull()) {
            const QString at = field(path, "probe");
            QJsonObject p;
            if (!object(probe, at, p))
                return false;
            note_unknown(p, at, {"t"});
            out.probe = true;
            if (!number(p, at, "t", 0, 50, out.probe_t))
                return false;
        }
        return true;
    }

    // ground_may_be_missing is true only for a student's copy that hides the ground. Everywhere
    // else a lab must name its ground.
    bool lab(const QJsonValue& v, bool ground_may_be_missing, LabState& out)
    {
        const QString path = QStringLiteral("lab");
        QJsonObject o;
        if (!object(v, path, o))
            return false;
        note_unknown(o, path, {"ground", "source", "receivers", "noise", "seed", "picks", "fits", "record"});
        if (!text(o, path, "ground", 1000, out.ground))
            return false;
        if (out.ground.isEmpty() && !ground_may_be_missing)
            return fail(field(path, "ground"), QStringLiteral("the ground is missing; expected a ground such as "
                                                              "\"5:30/8\""));
        // The ground text is checked by ground_problem, so it must have the typed
        // SPEED[,GRADIENT][:THICKNESS] shape.
        if (!out.ground.isEmpty())
            if (const QString problem = ground_problem(out.ground); !problem.isEmpty())
                return fail(field(path, "ground"),
                            QStringLiteral("%1 is not a ground: %2").arg(quote(out.ground), problem));
        if (const QJsonValue source = o.value(QStringLiteral("source")); !source.isUndefined()) {
            const QString at = field(path, "source");
            QJsonObject s;
            if (!object(source, at, s))
                return false;
            note_unknown(s, at, {"x", "depth"});
            if (!number(s, at, "x", -1e6, 1e6, out.source_x) || !number(s, at, "depth", 0, 1e6, out.source_depth))
                return false;
        }
        if (const QJsonValue receivers = o.value(QStringLiteral("receivers")); !receivers.isUndefined()) {
            const QString at = field(path, "receivers");
            const QString expected = QStringLiteral("expected FIRST:LAST:STEP with FIRST up to LAST, STEP above 0 "
                                                    "and at most 100000 receivers, such as \"-100:100:1\"");
            if (!receivers.isString())
                return fail(at, QStringLiteral("%1 is not allowed; %2").arg(json_type(receivers), expected));
            // The receivers are a text "FIRST:LAST:STEP". "-100:100:1" gives 200 steps, that is
            // 201 receivers. FIRST may equal LAST, which gives a single receiver.
            const QStringList parts = receivers.toString().split(QLatin1Char(':'));
            std::optional<double> first, last, step;
            if (parts.size() == 3) {
                first = plain_number(parts[0]);
                last = plain_number(parts[1]);
                step = plain_number(parts[2]);
            }
            // The step count (LAST − FIRST) / STEP is limited to 100000, and both ends to ±1e6.
            // Any other part count leaves all three empty, and that fails.
            if (!first || !last || !step || *first > *last || !(*step > 0) || (*last - *first) / *step > 100000 ||
                std::abs(*first) > 1e6 || std::abs(*last) > 1e6)
                return fail(at, QStringLiteral("%1 is not allowed; %2").arg(quote(receivers.toString()), expected));
            out.first = *first;
            out.last = *last;
            out.step = *step;
        }
        // The seed uses the 64-bit overload because its upper bound, 2^32 − 1, does not fit in an
        // int.
        if (!number(o, path, "noise", 0, 10, out.noise) ||
            !whole(o, path, "seed", std::int64_t{0}, std::int64_t{4294967295}, out.seed))
            return false;
        if (const QJsonValue picks = o.value(QStringLiteral("picks")); !picks.isUndefined()) {
            if (!points(picks, field(path, "picks"), out.picks))
                return false;
            // A pick is (x, time). A negative time is refused by its index, and the message names
            // the path of the time itself.
            for (size_t i = 0; i < out.picks.size(); ++i)
                if (out.picks[i][1] < 0)
                    return fail(
                        QStringLiteral("lab.picks[%1][1]").arg(i),
                        QStringLiteral("%1 is out of range; a time is at least 0").arg(number_text(out.picks[i][1])));
        }
        if (const QJsonValue fits = o.value(QStringLiteral("fits")); !fits.isUndefined()) {
            QJsonArray a;
            if (!array(fits, field(path, "fits"), 100, a))
                return false;
            for (qsizetype i = 0; i < a.size(); ++i) {
                const QString at = QStringLiteral("lab.fits[%1]").arg(i);
                QJsonObject f;
                if (!object(a[i], at, f))
                    return false;
                // Each fit needs a ground of the same typed shape as the lab's own. rms must lie
                // from 0 to 1e9.
                note_unknown(f, at, {"ground", "rms"});
                Fit fit;
                if (!text(f, at, "ground", 1000, fit.ground) || !number(f, at, "rms", 0, 1e9, fit.rms))
                    return false;
                if (const QString problem = ground_problem(fit.ground); !problem.isEmpty())
                    return fail(field(at, "ground"),
                                QStringLiteral("%1 is not a ground: %2").arg(quote(fit.ground), problem));
                out.fits.push_back(fit);
            }
        }
        if (const QJsonValue record = o.value(QStringLiteral("record")); !record.isUndefined()) {
            const QString at = field(path, "record");
            // This check relies on "ground" having been read earlier in this function. A lab
            // carries either a ground, from which the record is made, or a ready record.
            if (!out.ground.isEmpty())
                return fail(at, QStringLiteral("a lab with its ground makes its own record; expected one or the "
                                               "other"));
            QJsonObject r;
            if (!object(record, at, r))
                return false;
            note_unknown(r, at, {"frequency", "interval", "duration", "traces"});
            Recorded rec;
            // "duration" is not in this list. Without it, rec.duration keeps its default.
            for (const char* needed : {"frequency", "interval", "traces"})
                if (!r.contains(QLatin1String(needed)))
                    return fail(field(at, needed), QStringLiteral("missing; a record needs its frequency, interval and traces"));
            if (!number(r, at, "frequency", 1e-9, 1e9, rec.frequency) ||
                !number(r, at, "interval", 1e-9, 1e6, rec.interval) ||
                !number(r, at, "duration", 0, 1e9, rec.duration))
                return false;
            // duration / interval is the sample count. For example a duration of 10 at an interval
            // of 0.001 is 10000 samples, and the limit is record::kMaxSamples.
            if (rec.duration / rec.interval >= record::kMaxSamples)
                return fail(field(at, "duration"),
                            QStringLiteral("%1 is out of range; a record has at most %2 samples")
                                .arg(number_text(rec.duration))
                                .arg(record::kMaxSamples));
            QJsonArray traces;
            if (!array(r.value(QStringLiteral("traces")), field(at, "traces"), 1000, traces))
                return false;
            for (qsizetype i = 0; i < traces.size(); ++i) {
                const QString where = QStringLiteral("%1.traces[%2]").arg(at).arg(i);
                QJsonArray numbers;
                // A trace is the receiver's x followed by up to 64 (time, amplitude) pairs. That
                // is 129 numbers at most, and always an odd count.
                if (!array(traces[i], where, 1 + 2 * 64, numbers))
                    return false;
                if (numbers.size() % 2 != 1)
                    return fail(where, QStringLiteral("expected the receiver's x, then a time and an amplitude for "
                                                      "each wave"));
                std::vector<double> trace;
                for (qsizetype k = 0; k < numbers.size(); ++k) {
                    double v = 0;
                    // Index 0 is x and even indices after it are amplitudes, all within
                    // ±kCoordinateLimit. Odd indices are times, from 0 to 1e9.
                    const double limit = k % 2 == 1 ? 1e9 : kCoordinateLimit;
                    if (!number_value(numbers[k], QStringLiteral("%1[%2]").arg(where).arg(k), k % 2 == 1 ? 0 : -limit,
                                      limit, v))
                        return false;
                    trace.push_back(v);
                }
                rec.traces.push_back(std::move(trace));
            }
            out.record = std::move(rec);
        }
        return true;
    }

    // The order of the reads matters. "student" must be read before the questions, because a
    // student's copy refuses truths. "hidden" must be read before the lab, because hides() looks
    // at out.hidden to decide whether the ground may be missing.
    bool lesson(const QJsonObject& o, Lesson& out)
    {
        note_unknown(o, QString(),
                     {"format", "language", "title", "instructions", "student", "hidden", "questions", "simulation",
                      "explorer", "lab"});
        if (!text(o, QString(), "language", 10, out.language) || !text(o, QString(), "title", 200, out.title) ||
            !text(o, QString(), "instructions", 100000, out.instructions) ||
            !boolean(o, QString(), "student", out.student))
            return false;
        // This check also applies when "language" is absent, so the default has to be one of the
        // two.
        if (out.language != QLatin1String("en") && out.language != QLatin1String("el"))
            return fail(QStringLiteral("language"),
                        QStringLiteral("%1 is not offered; expected \"en\" or \"el\"").arg(quote(out.language)));
        // Each entry must be a text named in kHideable. The set merges duplicates, and the result
        // is added in kHideable's order, so the same choice always comes out in the same order.
        if (const QJsonValue hidden = o.value(QStringLiteral("hidden")); !hidden.isUndefined()) {
            QJsonArray a;
            if (!array(hidden, QStringLiteral("hidden"), 100, a))
                return false;
            std::set<QString> named;
            for (qsizetype i = 0; i < a.size(); ++i) {
                if (!a[i].isString() || !kHideable.contains(a[i].toString()))
                    return fail(QStringLiteral("hidden[%1]").arg(i),
                                QStringLiteral("%1 is not allowed; expected one of %2")
                                    .arg(a[i].isString() ? quote(a[i].toString()) : json_type(a[i]),
                                         kHideable.join(QStringLiteral(", "))));
                named.insert(a[i].toString());
            }
            for (const QString& what : kHideable)
                if (named.count(what))
                    out.hidden << what;
        }
        if (const QJsonValue questions = o.value(QStringLiteral("questions")); !questions.isUndefined()) {
            QJsonArray a;
            if (!array(questions, QStringLiteral("questions"), kMaxQuestions, a))
                return false;
            for (qsizetype i = 0; i < a.size(); ++i) {
                Question q;
                if (!question(a[i], QStringLiteral("questions[%1]").arg(i), out.student, q))
                    return false;
                out.questions.push_back(q);
            }
        }
        if (const QJsonValue v = o.value(QStringLiteral("simulation")); !v.isUndefined()) {
            SimulationState s;
            if (!simulation(v, s))
                return false;
            out.simulation = s;
        }
        if (const QJsonValue v = o.value(QStringLiteral("explorer")); !v.isUndefined()) {
            ExplorerState e;
            if (!explorer(v, e))
                return false;
            out.explorer = e;
        }
        if (const QJsonValue v = o.value(QStringLiteral("lab")); !v.isUndefined()) {
            LabState l;
            if (!lab(v, out.student && out.hides(QStringLiteral("ground")), l))
                return false;
            out.lab = l;
        }
        return true;
    }

private:
    // At the top level the path is empty, so the key stands alone: "language" rather than
    // ".language".
    static QString field(const QString& path, const char* key)
    {
        return path.isEmpty() ? QLatin1String(key) : path + QLatin1Char('.') + QLatin1String(key);
    }
};

// Bytes are shown in units of 1024 × 1024 with one decimal: 1572864 bytes gives "1.5 MB".
QString size_text(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1));
}

} // namespace

// The checks run from the cheapest up: size, blank text, JSON syntax, a top-level object, the
// format number, and only then the fields. Each one gives its own message.
ReadResult read(const QByteArray& bytes)
{
    ReadResult result;
    if (bytes.size() > kMaxBytes) {
        result.error = QStringLiteral("the file is %1; a lesson is at most 1 MB").arg(size_text(bytes.size()));
        return result;
    }
    // A file of only whitespace counts as empty. It is not reported as bad JSON.
    if (bytes.trimmed().isEmpty()) {
        result.error = QStringLiteral("the file is empty; a lesson is a JSON object");
        return result;
    }
    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse_error);
    if (parse_error.error != QJsonParseError::NoError) {
        // Where the text stops before the JSON is whole, it was cut short.
        qsizetype end = bytes.size();
        while (end > 0 && QByteArrayView(" \t\r\n").contains(bytes[end - 1]))
            --end;
        // For example `{"format": 1,` fails at its last byte, so it is reported as truncated with
        // the file's byte count. Text that does not begin with '{' gets the parser's own message
        // instead.
        const bool cut = parse_error.offset >= end || parse_error.error == QJsonParseError::UnterminatedObject ||
                         parse_error.error == QJsonParseError::UnterminatedArray ||
                         parse_error.error == QJsonParseError::UnterminatedString;
        if (cut && bytes.trimmed().startsWith('{'))
            result.error = QStringLiteral("the file is truncated: it ends at byte %1 before the lesson's JSON is "
                                          "complete")
                               .arg(bytes.size());
        else
            result.error = QStringLiteral("the file is not JSON: %1 at byte %2")
                               .arg(parse_error.errorString())
                               .arg(parse_error.offset);
        return result;
    }
    if (!document.isObject()) {
        result.error =
            QStringLiteral("the file is JSON but not a lesson: expected an object with \"format\": %1").arg(kFormat);
        return result;
    }
    const QJsonObject o = document.object();
    const QJsonValue format = o.value(QStringLiteral("format"));
    if (format.isUndefined()) {
        result.error = QStringLiteral("the file is JSON but not a lesson: it has no \"format\" field");
        return result;
    }
    // The format must be a whole number of at least 1. A text or a fraction is named through
    // json_type, so "1" written as a text shows as "a text".
    if (!format.isDouble() || format.toDouble() != std::floor(format.toDouble()) || format.toDouble() < 1) {
        result.error = QStringLiteral("format: %1 is not allowed; expected a whole number from 1 to %2")
                           .arg(json_type(format))
                           .arg(kFormat);
        return result;
    }
    // A whole format above kFormat gets its own message, separate from a malformed one.
    if (format.toDouble() > kFormat) {
        result.error = QStringLiteral("the lesson is format %1, newer than this program reads (format %2); open it "
                                      "with a newer Tellura")
                           .arg(number_text(format.toDouble()))
                           .arg(kFormat);
        return result;
    }
    Reader reader;
    Lesson lesson;
    if (!reader.lesson(o, lesson)) {
        // A path quoted from the file may hold line breaks, and the message is put on one line.
        result.error = readers::one_line(reader.error);
        return result;
    }
    result.lesson = std::move(lesson);
    result.unknown = reader.unknown;
    // Unknown keys are collected in the order the checks reach them. Sorting gives a stable list.
    result.unknown.sort();
    return result;
}

// Existence, folders and oversized regular files are caught from the file's metadata before
// anything is read.
ReadResult read_file(const QString& path)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = QStringLiteral("%1 does not exist").arg(path);
        return result;
    }
    if (info.isDir()) {
        result.error = QStringLiteral("%1 is a folder, not a lesson").arg(path);
        return result;
    }
    if (info.isFile() && info.size() > kMaxBytes) {
        result.error = QStringLiteral("the file is %1; a lesson is at most 1 MB").arg(size_text(info.size()));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1 could not be read: %2").arg(path, file.errorString());
        return result;
    }
    // A pipe or a device has no size to look at first: no more than one
    // byte past the limit is read.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    // At most kMaxBytes + 1 bytes are read, so read() still sees an oversized stream as too large
    // without reading all of it.
    return read(bytes);
}

// ---- writing -----------------------------------------------------------------

namespace {

// A zero is written without its sign: JSON readers drop it.
QByteArray json_number(double value) { return number_text(value == 0 ? 0.0 : value).toLatin1(); }

// Builds indented JSON text. first_ holds one flag per open container, and after_key_ lets a value
// follow its key on the same line. Each key() must be followed by exactly one value, point,
// inline_list or begin_*. For example, an object with one key and an empty list comes out as `{`,
// `  "hidden": []`, `}`.
class Writer {
public:
    // The text built so far. Callers read it once the outermost container is closed.
    QByteArray out;

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }

    // Puts the key on its own line, with a comma when needed, and sets after_key_ so that the next
    // item is written right after the ": ".
    void key(const char* name)
    {
        item();
        string(QLatin1String(name));
        out += ": ";
        after_key_ = true;
    }

    void value(const QString& text)
    {
        item();
        string(text);
    }
    void value(double number)
    {
        item();
        out += json_number(number);
    }
    void value(bool b)
    {
        item();
        out += b ? "true" : "false";
    }
    void value(std::int64_t n)
    {
        item();
        out += QByteArray::number(static_cast<qlonglong>(n));
    }
    // An int is widened and written through QByteArray::number, with no decimals.
    void value(int n) { value(std::int64_t{n}); }

    // [x, y] on one line.
    void point(const Point& p)
    {
        item();
        out += '[' + json_number(p[0]) + ", " + json_number(p[1]) + ']';
    }

    // A list of numbers or of short texts on one line.
    template <typename List> void inline_list(const List& list)
    {
        item();
        out += '[';
        bool first = true;
        for (const auto& v : list) {
            if (!first)
                out += ", ";
            first = false;
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
                string(v);
            else
                out += json_number(v);
        }
        out += ']';
    }

private:
    // true until the first item is written in that container. It decides whether a comma comes
    // first.
    std::vector<bool> first_; // per open container: nothing written in it yet
    bool after_key_ = false;

    // Two spaces per open container.
    void indent() { out += QByteArray(2 * static_cast<int>(first_.size()), ' '); }

    // Starts a value or a key: after a key, in place; otherwise on a line
    // of its own after a comma.
    void item()
    {
        // A value that follows a key goes in place. Any other item starts a new line, preceded by
        // a comma unless it is the container's first item. At the top level, with nothing open,
        // nothing is added.
        if (after_key_) {
            after_key_ = false;
            return;
        }
        if (!first_.empty()) {
            if (!first_.back())
                out += ',';
            first_.back() = false;
            out += '\n';
            indent();
        }
    }

    void open(char c)
    {
        item();
        out += c;
        first_.push_back(true);
    }

    // An empty container closes right after it opened, giving "[]" or "{}". Otherwise the closing
    // sign goes on its own line at the outer indent.
    void close(char c)
    {
        const bool empty = first_.back();
        first_.pop_back();
        if (!empty) {
            out += '\n';
            indent();
        }
        out += c;
    }

    void string(const QString& text)
    {
        out += '"';
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (c == '"')
                out += "\\\"";
            else if (c == '\\')
                out += "\\\\";
            else if (c == '\n')
                out += "\\n";
            else if (c == '\t')
                out += "\\t";
            else if (c < 0x20 || c == 0x2028 || c == 0x2029 || QChar::isSurrogate(c))
                out += QStringLiteral("\\u%1").arg(static_cast<int>(c), 4, 16, QLatin1Char('0')).toLatin1();
            else
                out += QString(ch).toUtf8();
        }
        out += '"';
    }
};

// Mirrors Reader::answer's shapes. A point answer with no points is written as [0, 0].
void write_answer(Writer& w, Kind kind, const Answer& a)
{
    switch (kind) {
    case Kind::Number:
        w.value(a.number);
        break;
    case Kind::Point:
        w.point(a.points.empty() ? Point{} : a.points[0]);
        break;
    case Kind::Curve:
        w.begin_array();
        for (const Point& p : a.points)
            w.point(p);
        w.end_array();
        break;
    }
}

} // namespace

// Keys come in a fixed order, with hidden in kHideable's order. A truth is left out of a student's
// copy even when the Lesson still holds one, and picture, unit and probe appear only when set.
QByteArray write(const Lesson& l)
{
    Writer w;
    w.begin_object();
    w.key("format");
    w.value(kFormat);
    w.key("language");
    w.value(l.language);
    w.key("title");
    w.value(l.title);
    w.key("instructions");
    w.value(l.instructions);
    w.key("student");
    w.value(l.student);
    w.key("hidden");
    QStringList hidden;
    for (const QString& what : kHideable)
        if (l.hidden.contains(what))
            hidden << what;
    w.inline_list(hidden);
    w.key("questions");
    w.begin_array();
    for (const Question& q : l.questions) {
        w.begin_object();
        w.key("kind");
        w.value(kind_name(q.kind));
        w.key("prompt");
        w.value(q.prompt);
        if (!q.picture.isEmpty()) {
            w.key("picture");
            w.value(q.picture);
        }
        if (!q.unit.isEmpty()) {
            w.key("unit");
            w.value(q.unit);
        }
        if (q.truth && !l.student) {
            w.key("truth");
            write_answer(w, q.kind, *q.truth);
        }
        if (q.response) {
            w.key("response");
            write_answer(w, q.kind, *q.response);
        }
        w.end_object();
    }
    w.end_array();
    if (const auto& s = l.simulation) {
        w.key("simulation");
        w.begin_object();
        w.key("coefficient");
        w.value(s->coefficient);
        w.key("scale");
        w.value(s->scale);
        w.key("angles");
        w.inline_list(s->angles);
        w.key("exact");
        w.value(s->exact);
        w.end_object();
    }
    if (const auto& e = l.explorer) {
        w.key("explorer");
        w.begin_object();
        w.key("coefficient");
        w.value(e->coefficient);
        w.key("angle");
        w.value(e->angle);
        w.key("t");
        w.value(e->t);
        w.key("speed");
        w.value(e->speed);
        w.key("view");
        w.begin_object();
        w.key("centre_x");
        w.value(e->centre_x);
        w.key("centre_y");
        w.value(e->centre_y);
        w.key("pixels_per_unit");
        w.value(e->pixels_per_unit);
        w.end_object();
        w.key("shown");
        w.begin_object();
        for (const auto& [name, on] :
             {std::pair{"layered", e->layered}, std::pair{"exact", e->exact}, std::pair{"fan", e->fan},
              std::pair{"ray", e->ray}, std::pair{"refracted", e->refracted}}) {
            w.key(name);
            w.value(on);
        }
        w.end_object();
        w.key("thickness");
        w.value(e->thickness);
        if (e->probe) {
            w.key("probe");
            w.begin_object();
            w.key("t");
            w.value(e->probe_t);
            w.end_object();
        }
        w.end_object();
    }
    if (const auto& b = l.lab) {
        // A student's copy that hides the ground or the fits omits them. The "fits" key is still
        // written, as an empty list.
        const bool ground_shown = !(l.student && l.hides(QStringLiteral("ground")));
        const bool fits_shown = !(l.student && l.hides(QStringLiteral("fit")));
        w.key("lab");
        w.begin_object();
        if (ground_shown && !b->ground.isEmpty()) {
            w.key("ground");
            w.value(b->ground);
        }
        w.key("source");
        w.begin_object();
        w.key("x");
        w.value(b->source_x);
        w.key("depth");
        w.value(b->source_depth);
        w.end_object();
        w.key("receivers");
        // The receivers go back into the same FIRST:LAST:STEP text that lab() reads.
        w.value(number_text(b->first) + QLatin1Char(':') + number_text(b->last) + QLatin1Char(':') +
                number_text(b->step));
        w.key("noise");
        w.value(b->noise);
        w.key("seed");
        w.value(b->seed);
        w.key("picks");
        w.begin_array();
        for (const Point& p : b->picks)
            w.point(p);
        w.end_array();
        w.key("fits");
        w.begin_array();
        if (fits_shown)
            for (const Fit& f : b->fits) {
                w.begin_object();
                w.key("ground");
                w.value(f.ground);
                w.key("rms");
                w.value(f.rms);
                w.end_object();
            }
        w.end_array();
        // A record is written only when no ground is written with it. This matches the reader's
        // rule that a lab has one or the other.
        if (b->record && (!ground_shown || b->ground.isEmpty())) {
            w.key("record");
            w.begin_object();
            w.key("frequency");
            w.value(b->record->frequency);
            w.key("interval");
            w.value(b->record->interval);
            w.key("duration");
            w.value(b->record->duration);
            w.key("traces");
            w.begin_array();
            for (const std::vector<double>& trace : b->record->traces)
                w.inline_list(trace);
            w.end_array();
            w.end_object();
        }
        w.end_object();
    }
    w.end_object();
    // The text ends with a newline after the closing brace.
    w.out += '\n';
    return w.out;
}

// QSaveFile writes to a temporary file and replaces path only on commit(). If any step fails, the
// old file stays as it was and its error text is reported.
bool write_file(const QString& path, const Lesson& lesson, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(write(lesson)) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// What the lab's receivers record of its ground, as the lab makes its
// record: the same receivers, the wavelet and the sampling chosen alike.
std::optional<Recorded> recorded(const LabState& lab)
{
    // std::nullopt when the ground does not parse, or when check(source) returns a problem for
    // this source.
    const ground::Parsed parsed = ground::parse_ground(lab.ground.toStdString());
    if (!parsed.ground)
        return std::nullopt;
    const ground::Source source{lab.source_x, lab.source_depth};
    if (parsed.ground->check(source))
        return std::nullopt;
    const ground::Waves waves(*parsed.ground, source);
    std::vector<double> receivers;
    // n is the step count, rounded. Receivers are spread evenly from first to last, so the last
    // one lands exactly on last even when the step does not divide the span. For example 0:10:3
    // gives n = 3 and receivers at 0, 3.33, 6.67 and 10. A step of 0 or less gives one receiver at
    // first.
    const int n = lab.step > 0 ? static_cast<int>(std::lround((lab.last - lab.first) / lab.step)) : 0;
    for (int i = 0; i <= n; ++i)
        receivers.push_back(n > 0 ? lab.first + (lab.last - lab.first) * i / n : lab.first);
    // The settings are completed from empty ones for these waves and receivers. Frequency,
    // interval and duration all come from that.
    const record::SeismogramSettings s = record::completed({}, waves, receivers);
    Recorded out;
    out.frequency = s.frequency;
    out.interval = s.interval;
    out.duration = s.duration;
    for (double x : receivers) {
        // The same layout that lab() reads: x, then one (time, amplitude) pair per wave.
        std::vector<double> trace{x};
        for (const record::Wave& w : record::waves_at(waves, x, s.frequency)) {
            trace.push_back(w.t);
            trace.push_back(w.amplitude);
        }
        out.traces.push_back(std::move(trace));
    }
    return out;
}

// The copy keeps its responses but loses every truth, and it is marked as a student's.
Lesson student_copy(const Lesson& lesson)
{
    Lesson copy = lesson;
    copy.student = true;
    for (Question& q : copy.questions)
        q.truth.reset();
    if (copy.lab) {
        // The record must be made before the ground is cleared, because it is worked out from that
        // ground. If recorded() fails, the record is left empty and the ground is cleared anyway.
        if (copy.hides(QStringLiteral("ground")) && !copy.lab->ground.isEmpty()) {
            copy.lab->record = recorded(*copy.lab);
            copy.lab->ground.clear();
        }
        if (copy.hides(QStringLiteral("fit")))
            copy.lab->fits.clear();
    }
    return copy;
}

namespace {

// The curve's t at x, straight between its points; nothing outside it.
std::optional<double> curve_at(const std::vector<Point>& curve, double x)
{
    // The t value for x is read off the curve, interpolating linearly between its points. Outside
    // the curve's x range there is no value.
    if (curve.empty() || x < curve.front()[0] || x > curve.back()[0])
        return std::nullopt;
    // lower_bound gives the first point whose x is at or above the query x.
    const auto after =
        std::lower_bound(curve.begin(), curve.end(), x, [](const Point& p, double v) { return p[0] < v; });
    // After the range check, begin can be reached only when x equals the first point's x. For
    // example, with points (0,0) and (10,5), x = 4 takes the interpolation below and gives 0 + 5 ×
    // 0.4 = 2.
    if (after == curve.begin() || (*after)[0] == x)
        return (*after)[1];
    const Point& a = *(after - 1);
    const Point& b = *after;
    return a[1] + (b[1] - a[1]) * ((x - a[0]) / (b[0] - a[0]));
}

} // namespace

// The result is std::nullopt when the question has no truth. A number gets the absolute
// difference, and a point the straight-line distance.
std::optional<double> distance(const Question& question, const Answer& answer)
{
    if (!question.truth)
        return std::nullopt;
    const Answer& truth = *question.truth;
    switch (question.kind) {
    case Kind::Number:
        return std::abs(answer.number - truth.number);
    case Kind::Point:
        if (answer.points.empty() || truth.points.empty())
            return std::nullopt;
        return std::hypot(answer.points[0][0] - truth.points[0][0], answer.points[0][1] - truth.points[0][1]);
    // For a curve, the vertical gap is measured at every point of each curve where the other curve
    // covers that x, and the largest gap is kept. Curves that never overlap in x give
    // std::nullopt. For example, truth (0,0),(10,10) against answer (0,1),(10,9) gives 1.
    case Kind::Curve: {
        std::optional<double> largest;
        auto compare = [&](const std::vector<Point>& at, const std::vector<Point>& other, bool at_is_truth) {
            for (const Point& p : at)
                if (const auto t = curve_at(other, p[0]))
                    largest = std::max(largest.value_or(0.0), std::abs(at_is_truth ? *t - p[1] : p[1] - *t));
        };
        compare(truth.points, answer.points, true);
        compare(answer.points, truth.points, false);
        return largest;
    }
    }
    return std::nullopt;
}

// Questions are paired by position. Every kind and prompt must match, or the whole grading is
// refused with error set. Grades are numbered from 1, and distance is filled in only for questions
// that have a response.
std::optional<std::vector<Grade>> grade(const Lesson& key, const Lesson& answers, QString* error)
{
    auto refuse = [&](const QString& why) -> std::optional<std::vector<Grade>> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (key.student)
        return refuse(QStringLiteral("the key is a student's copy and holds no true answers; give the teacher's "
                                     "lesson"));
    if (key.questions.size() != answers.questions.size())
        return refuse(QStringLiteral("the answers are not for this lesson: it has %1 questions, the answers %2")
                          .arg(key.questions.size())
                          .arg(answers.questions.size()));
    std::vector<Grade> grades;
    for (size_t i = 0; i < key.questions.size(); ++i) {
        const Question& k = key.questions[i];
        const Question& a = answers.questions[i];
        if (k.kind != a.kind || k.prompt != a.prompt)
            return refuse(QStringLiteral("the answers are not for this lesson: question %1 differs").arg(i + 1));
        Grade g;
        g.question = static_cast<int>(i + 1);
        g.kind = k.kind;
        if (a.response)
            g.distance = distance(k, *a.response);
        grades.push_back(g);
    }
    return grades;
}

} // namespace lessons
