// Lessons (.tellura files): reading one with the desktop's rules and its
// words for what is wrong, writing it back in the desktop's one canonical
// form, the copy for students, how far an answer is from the truth, and the
// links that carry a whole lesson. Nothing here touches the page, so that
// Node checks it against the desktop's own command line.
import { readDecimal } from "./route.js";

export const FORMAT = 1;
export const MAX_BYTES = 1024 * 1024;
export const HIDEABLE = ["ray", "fronts", "traveltimes", "ground", "fit"];
export const KINDS = ["point", "curve", "number"];

const COORDINATE_LIMIT = 1e9;
const MAX_ANGLES = 10000, MAX_POINTS = 10000, MAX_QUESTIONS = 200, MAX_LAYERS = 50;
// The record's samples are fewer than this, as the desktop's record has them.
const MAX_SAMPLES = 32767;

const has = (o, k) => Object.prototype.hasOwnProperty.call(o, k);

// The shortest text that reads back as the same double, written as the
// desktop's std::to_chars writes it: fixed or scientific, whichever is
// shorter (fixed on a tie), the exponent with at least two digits.
export function numberText(v) {
  if (Number.isNaN(v)) return "nan";
  if (!Number.isFinite(v)) return v < 0 ? "-inf" : "inf";
  if (v === 0) return Object.is(v, -0) ? "-0" : "0";
  const sign = v < 0 ? "-" : "";
  const [mantissa, exponent] = Math.abs(v).toExponential().split("e");
  const digits = mantissa.replace(".", "");
  const e = Number(exponent);
  const n = digits.length;
  const sci = digits[0] + (n > 1 ? "." + digits.slice(1) : "") + "e" + (e < 0 ? "-" : "+") + String(Math.abs(e)).padStart(2, "0");
  let fixed;
  if (e >= 0) fixed = e + 1 >= n ? digits + "0".repeat(e + 1 - n) : digits.slice(0, e + 1) + "." + digits.slice(e + 1);
  else fixed = "0." + "0".repeat(-e - 1) + digits;
  return sign + (fixed.length <= sci.length ? fixed : sci);
}

// A text inside a message kept to one line: control and direction
// characters written as escapes.
export function oneLine(text) {
  let out = "";
  for (let i = 0; i < text.length; ++i) {
    const c = text.charCodeAt(i);
    const hex = (v, w) => v.toString(16).padStart(w, "0");
    if (c >= 0xd800 && c <= 0xdbff && i + 1 < text.length && text.charCodeAt(i + 1) >= 0xdc00 && text.charCodeAt(i + 1) <= 0xdfff) {
      out += text[i] + text[i + 1];
      ++i;
    } else if (c < 0x20) out += "\\x" + hex(c, 2);
    else if ((c >= 0x7f && c <= 0x9f) || c === 0x061c || c === 0x200e || c === 0x200f || (c >= 0x202a && c <= 0x202e) ||
      (c >= 0x2066 && c <= 0x2069) || c === 0x2028 || c === 0x2029 || (c >= 0xd800 && c <= 0xdfff))
      out += "\\u" + hex(c, 4);
    else out += text[i];
  }
  return out;
}

// A text from the file inside a message: quoted, at most 40 characters.
function quote(text) {
  let shown = text.slice(0, 40);
  if (shown.length === 40 && /[\ud800-\udbff]$/.test(shown)) shown = shown.slice(0, -1);
  if (shown.length < text.length) shown += "\u2026";
  return "\"" + oneLine(shown) + "\"";
}

function jsonType(v) {
  if (v === null) return "null";
  if (typeof v === "boolean") return "true or false";
  if (typeof v === "number") return numberText(v);
  if (typeof v === "string") return "a text";
  if (Array.isArray(v)) return "a list";
  if (typeof v === "object") return "an object";
  return "nothing";
}

// What is wrong with a ground as the command line types it, or "".
export function groundProblem(spec) {
  const layers = spec.split("/");
  if (layers.length > MAX_LAYERS) return `has ${layers.length} layers; at most ${MAX_LAYERS}`;
  for (let i = 0; i < layers.length; ++i) {
    const last = i + 1 === layers.length;
    let layer = layers[i];
    let thickness = null;
    const colon = layer.indexOf(":");
    if (colon >= 0) {
      thickness = readDecimal(layer.slice(colon + 1));
      if (thickness === null || !(thickness > 0)) return `layer ${i + 1}'s thickness is not a number above 0`;
      layer = layer.slice(0, colon);
    }
    if (!last && thickness === null) return `layer ${i + 1} needs a thickness (SPEED:THICKNESS)`;
    if (last && thickness !== null) return "the last layer is a half-space and has no thickness";
    const parts = layer.split(",");
    if (parts.length > 2) return `layer ${i + 1} is not SPEED[,GRADIENT][:THICKNESS]`;
    const speed = readDecimal(parts[0]);
    if (speed === null || !(speed > 0)) return `layer ${i + 1}'s speed is not a number above 0`;
    if (parts.length === 2 && readDecimal(parts[1]) === null) return `layer ${i + 1}'s gradient is not a number`;
  }
  return "";
}

// ------------------------------------------------------------- reading ----

class Refusal extends Error {}

function reader() {
  const unknown = [];
  const fail = (where, message) => { throw new Refusal(where + ": " + message); };
  const field = (path, key) => (path ? path + "." + key : key);
  const noteUnknown = (o, path, known) => {
    for (const key of Object.keys(o))
      if (!known.includes(key)) unknown.push(oneLine(path ? path + "." + key.slice(0, 40) : key.slice(0, 40)));
  };
  const whole = (o, path, key, lo, hi, fallback) => {
    if (!has(o, key)) return fallback;
    const v = o[key];
    const expected = `expected a whole number from ${lo} to ${hi}`;
    if (typeof v !== "number") fail(field(path, key), `${jsonType(v)} is not a number; ${expected}`);
    if (v !== Math.floor(v) || v < lo || v > hi) fail(field(path, key), `${numberText(v)} is out of range; ${expected}`);
    return v;
  };
  const numberValue = (v, where, lo, hi) => {
    const expected = `expected a number from ${numberText(lo)} to ${numberText(hi)}`;
    if (typeof v !== "number") fail(where, `${jsonType(v)} is not a number; ${expected}`);
    if (!(v >= lo && v <= hi)) fail(where, `${numberText(v)} is out of range; ${expected}`);
    return v;
  };
  const number = (o, path, key, lo, hi, fallback) => (has(o, key) ? numberValue(o[key], field(path, key), lo, hi) : fallback);
  const boolean = (o, path, key, fallback) => {
    if (!has(o, key)) return fallback;
    if (typeof o[key] !== "boolean") fail(field(path, key), `${jsonType(o[key])} is not allowed; expected true or false`);
    return o[key];
  };
  const text = (o, path, key, longest, fallback) => {
    if (!has(o, key)) return fallback;
    const v = o[key];
    if (typeof v !== "string") fail(field(path, key), `${jsonType(v)} is not allowed; expected a text`);
    if (v.length > longest) fail(field(path, key), `the text is ${v.length} characters long; at most ${longest}`);
    return v;
  };
  const object = (v, where) => {
    if (v === null || typeof v !== "object" || Array.isArray(v)) fail(where, `${jsonType(v)} is not allowed; expected an object`);
    return v;
  };
  const array = (v, where, longest) => {
    if (!Array.isArray(v)) fail(where, `${jsonType(v)} is not allowed; expected a list`);
    if (v.length > longest) fail(where, `the list has ${v.length} entries; at most ${longest}`);
    return v;
  };
  const point = (v, where) => {
    const a = array(v, where, 2);
    if (a.length !== 2) fail(where, "expected [x, y]: two numbers");
    return [numberValue(a[0], where + "[0]", -COORDINATE_LIMIT, COORDINATE_LIMIT),
      numberValue(a[1], where + "[1]", -COORDINATE_LIMIT, COORDINATE_LIMIT)];
  };
  const points = (v, where) => array(v, where, MAX_POINTS).map((p, i) => point(p, `${where}[${i}]`));
  const answer = (v, where, kind) => {
    if (kind === "point") return { points: [point(v, where)], number: 0 };
    if (kind === "number") return { points: [], number: numberValue(v, where, -COORDINATE_LIMIT, COORDINATE_LIMIT) };
    const ps = points(v, where);
    if (ps.length < 2) fail(where, "a curve needs at least two points");
    for (let i = 1; i < ps.length; ++i)
      if (!(ps[i][0] > ps[i - 1][0])) fail(where, `point ${i}'s x is not above the one before; a curve's x rises from point to point`);
    return { points: ps, number: 0 };
  };
  const question = (v, where, student) => {
    const o = object(v, where);
    noteUnknown(o, where, ["kind", "prompt", "picture", "unit", "truth", "response"]);
    const kind = o.kind;
    if (!KINDS.includes(kind))
      fail(field(where, "kind"), `${typeof kind === "string" ? quote(kind) : jsonType(kind)} is not allowed; expected "point", "curve" or "number"`);
    const q = { kind, prompt: text(o, where, "prompt", 2000, ""), picture: text(o, where, "picture", 20, ""), unit: text(o, where, "unit", 40, "") };
    if (q.picture !== "" && q.picture !== "simulation" && q.picture !== "traveltimes")
      fail(field(where, "picture"), `${quote(q.picture)} is not allowed; expected "simulation" or "traveltimes"`);
    if (has(o, "truth")) {
      if (student) fail(field(where, "truth"), "a student's copy holds no true answer");
      q.truth = answer(o.truth, field(where, "truth"), kind);
    }
    if (has(o, "response")) q.response = answer(o.response, field(where, "response"), kind);
    return q;
  };
  const simulation = (v) => {
    const path = "simulation";
    const o = object(v, path);
    noteUnknown(o, path, ["coefficient", "scale", "angles", "exact"]);
    const s = {
      coefficient: whole(o, path, "coefficient", -10, 30, 25), scale: whole(o, path, "scale", 1, 100, 20),
      exact: boolean(o, path, "exact", false), angles: [],
    };
    if (has(o, "angles"))
      s.angles = array(o.angles, field(path, "angles"), MAX_ANGLES).map((a, i) => numberValue(a, `simulation.angles[${i}]`, -5.7e307, 5.7e307));
    return s;
  };
  const explorer = (v) => {
    const path = "explorer";
    const o = object(v, path);
    noteUnknown(o, path, ["coefficient", "angle", "t", "speed", "view", "shown", "thickness", "probe"]);
    const e = {
      coefficient: whole(o, path, "coefficient", -10, 30, 25), angle: number(o, path, "angle", -180, 180, 0),
      t: number(o, path, "t", 0, 50, 0), speed: number(o, path, "speed", 0.01, 100, 1),
      thickness: number(o, path, "thickness", 0.01, 10, 0.2),
      centre_x: 0, centre_y: -50, pixels_per_unit: 1,
      layered: true, exact: true, fan: false, ray: true, refracted: false, probe: false, probe_t: 3,
    };
    if (has(o, "view")) {
      const at = field(path, "view");
      const w = object(o.view, at);
      noteUnknown(w, at, ["centre_x", "centre_y", "pixels_per_unit"]);
      e.centre_x = number(w, at, "centre_x", -1e6, 1e6, e.centre_x);
      e.centre_y = number(w, at, "centre_y", -1e6, 1e6, e.centre_y);
      e.pixels_per_unit = number(w, at, "pixels_per_unit", 0.005, 400, e.pixels_per_unit);
    }
    if (has(o, "shown")) {
      const at = field(path, "shown");
      const s = object(o.shown, at);
      noteUnknown(s, at, ["layered", "exact", "fan", "ray", "refracted"]);
      for (const k of ["layered", "exact", "fan", "ray", "refracted"]) e[k] = boolean(s, at, k, e[k]);
    }
    if (has(o, "probe") && o.probe !== null) {
      const at = field(path, "probe");
      const p = object(o.probe, at);
      noteUnknown(p, at, ["t"]);
      e.probe = true;
      e.probe_t = number(p, at, "t", 0, 50, e.probe_t);
    }
    return e;
  };
  const lab = (v, groundMayBeMissing) => {
    const path = "lab";
    const o = object(v, path);
    noteUnknown(o, path, ["ground", "source", "receivers", "noise", "seed", "picks", "fits", "record"]);
    const l = {
      ground: text(o, path, "ground", 1000, ""), source_x: -50, source_depth: 50.1, first: -100, last: 100, step: 1,
      noise: 0, seed: 1, picks: [], fits: [],
    };
    if (l.ground === "" && !groundMayBeMissing) fail(field(path, "ground"), "the ground is missing; expected a ground such as \"5:30/8\"");
    if (l.ground !== "") {
      const problem = groundProblem(l.ground);
      if (problem) fail(field(path, "ground"), `${quote(l.ground)} is not a ground: ${problem}`);
    }
    if (has(o, "source")) {
      const at = field(path, "source");
      const s = object(o.source, at);
      noteUnknown(s, at, ["x", "depth"]);
      l.source_x = number(s, at, "x", -1e6, 1e6, l.source_x);
      l.source_depth = number(s, at, "depth", 0, 1e6, l.source_depth);
    }
    if (has(o, "receivers")) {
      const at = field(path, "receivers");
      const r = o.receivers;
      const expected = "expected FIRST:LAST:STEP with FIRST up to LAST, STEP above 0 and at most 100000 receivers, such as \"-100:100:1\"";
      if (typeof r !== "string") fail(at, `${jsonType(r)} is not allowed; ${expected}`);
      const parts = r.split(":");
      const [first, last, step] = parts.length === 3 ? parts.map(readDecimal) : [null, null, null];
      if (first === null || last === null || step === null || first > last || !(step > 0) || (last - first) / step > 100000 ||
        Math.abs(first) > 1e6 || Math.abs(last) > 1e6)
        fail(at, `${quote(r)} is not allowed; ${expected}`);
      Object.assign(l, { first, last, step });
    }
    l.noise = number(o, path, "noise", 0, 10, l.noise);
    l.seed = whole(o, path, "seed", 0, 4294967295, l.seed);
    if (has(o, "picks")) {
      l.picks = points(o.picks, field(path, "picks"));
      l.picks.forEach((p, i) => { if (p[1] < 0) fail(`lab.picks[${i}][1]`, `${numberText(p[1])} is out of range; a time is at least 0`); });
    }
    if (has(o, "fits"))
      l.fits = array(o.fits, field(path, "fits"), 100).map((f, i) => {
        const at = `lab.fits[${i}]`;
        const fo = object(f, at);
        noteUnknown(fo, at, ["ground", "rms"]);
        const fit = { ground: text(fo, at, "ground", 1000, ""), rms: number(fo, at, "rms", 0, 1e9, 0) };
        const problem = groundProblem(fit.ground);
        if (problem) fail(field(at, "ground"), `${quote(fit.ground)} is not a ground: ${problem}`);
        return fit;
      });
    if (has(o, "record")) {
      const at = field(path, "record");
      if (l.ground !== "") fail(at, "a lab with its ground makes its own record; expected one or the other");
      const r = object(o.record, at);
      noteUnknown(r, at, ["frequency", "interval", "duration", "traces"]);
      for (const needed of ["frequency", "interval", "traces"])
        if (!has(r, needed)) fail(field(at, needed), "missing; a record needs its frequency, interval and traces");
      const rec = {
        frequency: number(r, at, "frequency", 1e-9, 1e9, 0), interval: number(r, at, "interval", 1e-9, 1e6, 0),
        duration: number(r, at, "duration", 0, 1e9, 0),
      };
      if (rec.duration / rec.interval >= MAX_SAMPLES)
        fail(field(at, "duration"), `${numberText(rec.duration)} is out of range; a record has at most ${MAX_SAMPLES} samples`);
      rec.traces = array(r.traces, field(at, "traces"), 1000).map((t, i) => {
        const where = `${at}.traces[${i}]`;
        const numbers = array(t, where, 1 + 2 * 64);
        if (numbers.length % 2 !== 1) fail(where, "expected the receiver's x, then a time and an amplitude for each wave");
        // Times and amplitudes up to 1e9, a time at least 0.
        return numbers.map((v, k) => numberValue(v, `${where}[${k}]`, k % 2 === 1 ? 0 : -COORDINATE_LIMIT, COORDINATE_LIMIT));
      });
      l.record = rec;
    }
    return l;
  };
  const lesson = (o) => {
    noteUnknown(o, "", ["format", "language", "title", "instructions", "student", "hidden", "questions", "simulation", "explorer", "lab"]);
    const out = {
      language: text(o, "", "language", 10, "en"), title: text(o, "", "title", 200, ""),
      instructions: text(o, "", "instructions", 100000, ""), student: boolean(o, "", "student", false), hidden: [], questions: [],
    };
    if (out.language !== "en" && out.language !== "el") fail("language", `${quote(out.language)} is not offered; expected "en" or "el"`);
    if (has(o, "hidden")) {
      const named = new Set();
      array(o.hidden, "hidden", 100).forEach((h, i) => {
        if (typeof h !== "string" || !HIDEABLE.includes(h))
          fail(`hidden[${i}]`, `${typeof h === "string" ? quote(h) : jsonType(h)} is not allowed; expected one of ${HIDEABLE.join(", ")}`);
        named.add(h);
      });
      out.hidden = HIDEABLE.filter((h) => named.has(h));
    }
    if (has(o, "questions"))
      out.questions = array(o.questions, "questions", MAX_QUESTIONS).map((q, i) => question(q, `questions[${i}]`, out.student));
    if (has(o, "simulation")) out.simulation = simulation(o.simulation);
    if (has(o, "explorer")) out.explorer = explorer(o.explorer);
    if (has(o, "lab")) out.lab = lab(o.lab, out.student && out.hidden.includes("ground"));
    return out;
  };
  return { lesson, unknown };
}

function sizeText(bytes) {
  return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
}

// A lesson from a file's bytes (a Uint8Array, or a text already decoded):
// {lesson} with the fields nobody knows in `unknown`, sorted, or {error},
// one line saying what is wrong.
export function readLesson(input) {
  const bytes = typeof input === "string" ? new TextEncoder().encode(input) : input;
  if (bytes.length > MAX_BYTES) return { error: `the file is ${sizeText(bytes.length)}; a lesson is at most 1 MB`, unknown: [] };
  const textIn = typeof input === "string" ? input : new TextDecoder().decode(bytes);
  const trimmed = textIn.replace(/^[ \t\r\n]+|[ \t\r\n]+$/g, "");
  if (trimmed === "") return { error: "the file is empty; a lesson is a JSON object", unknown: [] };
  let document;
  try {
    document = JSON.parse(textIn);
  } catch (e) {
    const message = String(e && e.message ? e.message : e);
    const at = /position (\d+)/.exec(message);
    const position = at ? Number(at[1]) : textIn.length;
    const end = textIn.replace(/[ \t\r\n]+$/, "").length;
    const cut = position >= end || /end of JSON input|Unterminated string/i.test(message);
    if (cut && trimmed.startsWith("{"))
      return { error: `the file is truncated: it ends at byte ${bytes.length} before the lesson's JSON is complete`, unknown: [] };
    const reason = message.replace(/ in JSON at position \d+.*$/, "").replace(/^JSON\.parse: /, "");
    const byte = new TextEncoder().encode(textIn.slice(0, position)).length;
    return { error: oneLine(`the file is not JSON: ${reason} at byte ${byte}`), unknown: [] };
  }
  if (document === null || typeof document !== "object" || Array.isArray(document))
    return { error: `the file is JSON but not a lesson: expected an object with "format": ${FORMAT}`, unknown: [] };
  if (!has(document, "format")) return { error: "the file is JSON but not a lesson: it has no \"format\" field", unknown: [] };
  const format = document.format;
  if (typeof format !== "number" || format !== Math.floor(format) || format < 1)
    return { error: `format: ${jsonType(format)} is not allowed; expected a whole number from 1 to ${FORMAT}`, unknown: [] };
  if (format > FORMAT)
    return {
      error: `the lesson is format ${numberText(format)}, newer than this program reads (format ${FORMAT}); open it with a newer Tellura`,
      unknown: [],
    };
  const r = reader();
  try {
    const lesson = r.lesson(document);
    return { lesson, unknown: r.unknown.slice().sort((a, b) => (a < b ? -1 : a > b ? 1 : 0)) };
  } catch (e) {
    if (e instanceof Refusal) return { error: oneLine(e.message), unknown: [] };
    throw e;
  }
}

// ------------------------------------------------------------- writing ----

// A zero without its sign: JSON readers drop it.
const jsonNumber = (v) => numberText(v === 0 ? 0 : v);

function jsonString(text) {
  let out = "\"";
  for (let i = 0; i < text.length; ++i) {
    const c = text.charCodeAt(i);
    if (c === 0x22) out += "\\\"";
    else if (c === 0x5c) out += "\\\\";
    else if (c === 0x0a) out += "\\n";
    else if (c === 0x09) out += "\\t";
    else if (c < 0x20 || c === 0x2028 || c === 0x2029 || (c >= 0xd800 && c <= 0xdfff)) out += "\\u" + c.toString(16).padStart(4, "0");
    else out += text[i];
  }
  return out + "\"";
}

// The desktop's writer: two-space indent, a key and its value on one line,
// points and lists of numbers or short texts inline.
function writer() {
  let out = "";
  const first = []; // per open container: nothing written in it yet
  let afterKey = false;
  const item = () => {
    if (afterKey) {
      afterKey = false;
      return;
    }
    if (first.length) {
      if (!first[first.length - 1]) out += ",";
      first[first.length - 1] = false;
      out += "\n" + "  ".repeat(first.length);
    }
  };
  const w = {
    open(c) { item(); out += c; first.push(true); },
    close(c) {
      const empty = first.pop();
      if (!empty) out += "\n" + "  ".repeat(first.length);
      out += c;
    },
    key(name) { item(); out += jsonString(name) + ": "; afterKey = true; },
    text(v) { item(); out += jsonString(v); },
    number(v) { item(); out += jsonNumber(v); },
    whole(v) { item(); out += String(v); },
    bool(v) { item(); out += v ? "true" : "false"; },
    point(p) { item(); out += "[" + jsonNumber(p[0]) + ", " + jsonNumber(p[1]) + "]"; },
    inline(list) { item(); out += "[" + list.map((v) => (typeof v === "string" ? jsonString(v) : jsonNumber(v))).join(", ") + "]"; },
    get out() { return out; },
  };
  return w;
}

function writeAnswer(w, kind, a) {
  if (kind === "number") w.number(a.number);
  else if (kind === "point") w.point(a.points.length ? a.points[0] : [0, 0]);
  else {
    w.open("[");
    for (const p of a.points) w.point(p);
    w.close("]");
  }
}

// The lesson in the canonical form: the same bytes as the desktop writes.
export function writeLesson(l) {
  const w = writer();
  w.open("{");
  w.key("format"); w.whole(FORMAT);
  w.key("language"); w.text(l.language);
  w.key("title"); w.text(l.title);
  w.key("instructions"); w.text(l.instructions);
  w.key("student"); w.bool(l.student);
  w.key("hidden"); w.inline(HIDEABLE.filter((h) => l.hidden.includes(h)));
  w.key("questions");
  w.open("[");
  for (const q of l.questions) {
    w.open("{");
    w.key("kind"); w.text(q.kind);
    w.key("prompt"); w.text(q.prompt);
    if (q.picture) { w.key("picture"); w.text(q.picture); }
    if (q.unit) { w.key("unit"); w.text(q.unit); }
    if (q.truth && !l.student) { w.key("truth"); writeAnswer(w, q.kind, q.truth); }
    if (q.response) { w.key("response"); writeAnswer(w, q.kind, q.response); }
    w.close("}");
  }
  w.close("]");
  if (l.simulation) {
    const s = l.simulation;
    w.key("simulation");
    w.open("{");
    w.key("coefficient"); w.whole(s.coefficient);
    w.key("scale"); w.whole(s.scale);
    w.key("angles"); w.inline(s.angles);
    w.key("exact"); w.bool(s.exact);
    w.close("}");
  }
  if (l.explorer) {
    const e = l.explorer;
    w.key("explorer");
    w.open("{");
    w.key("coefficient"); w.whole(e.coefficient);
    w.key("angle"); w.number(e.angle);
    w.key("t"); w.number(e.t);
    w.key("speed"); w.number(e.speed);
    w.key("view");
    w.open("{");
    w.key("centre_x"); w.number(e.centre_x);
    w.key("centre_y"); w.number(e.centre_y);
    w.key("pixels_per_unit"); w.number(e.pixels_per_unit);
    w.close("}");
    w.key("shown");
    w.open("{");
    for (const k of ["layered", "exact", "fan", "ray", "refracted"]) { w.key(k); w.bool(e[k]); }
    w.close("}");
    w.key("thickness"); w.number(e.thickness);
    if (e.probe) {
      w.key("probe");
      w.open("{");
      w.key("t"); w.number(e.probe_t);
      w.close("}");
    }
    w.close("}");
  }
  if (l.lab) {
    const b = l.lab;
    const groundShown = !(l.student && l.hidden.includes("ground"));
    const fitsShown = !(l.student && l.hidden.includes("fit"));
    w.key("lab");
    w.open("{");
    if (groundShown && b.ground) { w.key("ground"); w.text(b.ground); }
    w.key("source");
    w.open("{");
    w.key("x"); w.number(b.source_x);
    w.key("depth"); w.number(b.source_depth);
    w.close("}");
    w.key("receivers"); w.text(`${numberText(b.first)}:${numberText(b.last)}:${numberText(b.step)}`);
    w.key("noise"); w.number(b.noise);
    w.key("seed"); w.whole(b.seed);
    w.key("picks");
    w.open("[");
    for (const p of b.picks) w.point(p);
    w.close("]");
    w.key("fits");
    w.open("[");
    if (fitsShown)
      for (const f of b.fits) {
        w.open("{");
        w.key("ground"); w.text(f.ground);
        w.key("rms"); w.number(f.rms);
        w.close("}");
      }
    w.close("]");
    if (b.record && (!groundShown || !b.ground)) {
      const r = b.record;
      w.key("record");
      w.open("{");
      w.key("frequency"); w.number(r.frequency);
      w.key("interval"); w.number(r.interval);
      w.key("duration"); w.number(r.duration);
      w.key("traces");
      w.open("[");
      for (const trace of r.traces) w.inline(trace);
      w.close("]");
      w.close("}");
    }
    w.close("}");
  }
  w.close("}");
  return w.out + "\n";
}

// --------------------------------------------------------- for students ----

// The same lesson without the true answers and without what is hidden of the
// lab's numbers. A hidden ground leaves its record behind: recorded(lab)
// gives it (the core works it out as the desktop does), or null.
export function studentCopy(lesson, recorded) {
  const copy = structuredClone(lesson);
  copy.student = true;
  for (const q of copy.questions) delete q.truth;
  if (copy.lab) {
    if (copy.hidden.includes("ground") && copy.lab.ground) {
      const record = recorded ? recorded(copy.lab) : null;
      if (record) copy.lab.record = record;
      else delete copy.lab.record;
      copy.lab.ground = "";
    }
    if (copy.hidden.includes("fit")) copy.lab.fits = [];
  }
  return copy;
}

// -------------------------------------------------------------- grading ----

// The curve's t at x, straight between its points; null outside it.
function curveAt(curve, x) {
  if (!curve.length || x < curve[0][0] || x > curve[curve.length - 1][0]) return null;
  let k = 0;
  while (k < curve.length && curve[k][0] < x) ++k;
  if (k === 0 || curve[k][0] === x) return curve[k][1];
  const a = curve[k - 1], b = curve[k];
  return a[1] + (b[1] - a[1]) * ((x - a[0]) / (b[0] - a[0]));
}

// How far an answer is from the question's truth: a point's distance, a
// number's difference, a curve's largest difference in t where both reach;
// null without a truth or where nothing can be compared.
export function distance(question, answer) {
  const truth = question.truth;
  if (!truth) return null;
  if (question.kind === "number") return Math.abs(answer.number - truth.number);
  if (question.kind === "point") {
    if (!answer.points.length || !truth.points.length) return null;
    return Math.hypot(answer.points[0][0] - truth.points[0][0], answer.points[0][1] - truth.points[0][1]);
  }
  let largest = null;
  const compare = (at, other, atIsTruth) => {
    for (const p of at) {
      const t = curveAt(other, p[0]);
      if (t !== null) largest = Math.max(largest ?? 0, Math.abs(atIsTruth ? t - p[1] : p[1] - t));
    }
  };
  compare(truth.points, answer.points, true);
  compare(answer.points, truth.points, false);
  return largest;
}

// The teacher's lesson against a student's: [{question, kind, distance}],
// or {error}.
export function grade(key, answers) {
  if (key.student) return { error: "the key is a student's copy and holds no true answers; give the teacher's lesson" };
  if (key.questions.length !== answers.questions.length)
    return { error: `the answers are not for this lesson: it has ${key.questions.length} questions, the answers ${answers.questions.length}` };
  const grades = [];
  for (let i = 0; i < key.questions.length; ++i) {
    const k = key.questions[i], a = answers.questions[i];
    if (k.kind !== a.kind || k.prompt !== a.prompt) return { error: `the answers are not for this lesson: question ${i + 1} differs` };
    grades.push({ question: i + 1, kind: k.kind, distance: a.response ? distance(k, a.response) : null });
  }
  return { grades };
}

// An answer as typed: a decimal point or, as Greek writes it, a comma; a
// minus sign as well as a hyphen. null when it is not a number.
export function readAnswer(text) {
  return readDecimal(String(text).trim().replace(",", ".").replace("\u2212", "-"));
}

// What a view of the page shows of a lesson: the lab when it has one and no
// explorer (as the desktop opens it), else the explorer, else the simulation.
export function lessonView(lesson) {
  if (lesson.lab && !lesson.explorer) return "lab";
  if (lesson.explorer) return "explore";
  return "simulation";
}

// ---------------------------------------------------------------- links ----

function toBase64Url(bytes) {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}
function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) return null;
  const padded = text.replace(/-/g, "+").replace(/_/g, "/") + "===".slice((text.length + 3) % 4);
  try {
    const binary = atob(padded);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  } catch {
    return null;
  }
}

async function through(bytes, stream) {
  const out = new Response(new Blob([bytes]).stream().pipeThrough(stream));
  return new Uint8Array(await out.arrayBuffer());
}

// The lesson's file, compressed (raw deflate) and written in base64url: what
// follows #lesson= in a link.
export async function lessonLinkData(text) {
  return toBase64Url(await through(new TextEncoder().encode(text), new CompressionStream("deflate-raw")));
}

// The file's bytes back from a link's data, at most one byte over the
// limit (so that the reader refuses it as too large); null when the data is
// not a compressed lesson.
export async function lessonFromLinkData(data) {
  const bytes = fromBase64Url(data);
  if (!bytes || bytes.length === 0) return null;
  try {
    const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw")).getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      size += value.length;
      if (size > MAX_BYTES) {
        await reader.cancel();
        break;
      }
    }
    const out = new Uint8Array(size);
    let at = 0;
    for (const c of chunks) {
      out.set(c, at);
      at += c.length;
    }
    return out;
  } catch {
    return null;
  }
}
