// Links that open a view in a given state, and the numbers typed by hand:
// reading them, refusing what is wrong with a reason, and writing the
// address back. Nothing here touches the page, so that it can be checked
// on its own.
import { arg } from "./texts.js";

export const COEFFICIENT = { min: -10, max: 30, design: 25, largeChange: 10 };
export const SCALE = { min: 1, max: 100, design: 20, largeChange: 10 };
export const END_OF_TIME = 50;

// A finite decimal number with a point, optionally signed, with an
// exponent; surrounding spaces are the caller's to trim.
const DECIMAL = /^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$/;
export function readDecimal(text) {
  if (text.length > 1000 || !DECIMAL.test(text)) return null;
  const v = Number(text);
  return Number.isFinite(v) ? v : null;
}

// An angle as typed: a decimal number with a point, surrounding spaces
// allowed; in a language that writes a comma for the decimal point, with a
// comma too.
export function readAngle(text, language) {
  if (text.length > 1000) return null;
  const trimmed = text.trim();
  const v = readDecimal(trimmed);
  if (v !== null) return v;
  const decimalComma = new Intl.NumberFormat(language).format(1.5).includes(",");
  if (decimalComma && /^[+-]?[0-9]*,[0-9]+([eE][+-]?[0-9]+)?$|^[+-]?[0-9]+,$/.test(trimmed))
    return readDecimal(trimmed.replace(",", "."));
  return null;
}

// An angle in degrees brought into -180 to 180, as the explorer takes it.
export function reduceAngle(degrees) {
  if (!Number.isFinite(degrees)) return 0;
  let r = degrees % 360;
  if (r > 180) r -= 360;
  else if (r < -180) r += 360;
  return r === 0 ? 0 : r;
}

// At most 40 characters of a text from outside, as the windows show it.
export function cut(text) {
  const chars = Array.from(String(text));
  return chars.length > 40 ? chars.slice(0, 40).join("") + "\u2026" : chars.join("");
}

// The view and the settings an address's fragment asks for
// (#simulation?coefficient=N&scale=S&angle=A, #explore?...&t=T,
// #lab?ground=SPEC&source-depth=D&source-x=X&t=T). One rule
// for every value: the last one given for a key counts, and every other
// one, like a bad value or a key the view does not take, becomes a problem
// with its reason, in the page's language (tr).
export function readRoute(hash, tr) {
  const text = hash.replace(/^#/, "");
  let decoded;
  try {
    decoded = decodeURIComponent(text);
  } catch {
    decoded = text;
  }
  const question = decoded.indexOf("?");
  const view = (question < 0 ? decoded : decoded.slice(0, question)) || "intro";
  const params = new URLSearchParams(question < 0 ? "" : decoded.slice(question + 1));
  const state = {};
  const problems = [];
  const taken = new Set();
  const ignored = (name, value, why) =>
    problems.push(arg(tr("web::Page", "The link's %1 \u201C%2\u201D was ignored: %3"), cut(name), cut(value), why));
  // The value that counts, or undefined; the key is taken.
  const take = (name) => {
    const values = params.getAll(name);
    if (!taken.has(name)) {
      taken.add(name);
      for (const value of values.slice(0, -1)) ignored(name, value, tr("web::Page", "the link gives it again later"));
    }
    return values.length ? values[values.length - 1] : undefined;
  };
  const whole = (name, range) => {
    const value = take(name);
    if (value === undefined) return;
    const v = /^[+-]?[0-9]{1,9}$/.test(value) ? Number(value) : NaN;
    if (Number.isInteger(v) && v >= range.min && v <= range.max) state[name] = v;
    else ignored(name, value, arg(tr("web::Page", "expected a whole number from %1 to %2"), range.min, range.max));
  };
  const readers = {
    coefficient: () => whole("coefficient", COEFFICIENT),
    scale: () => whole("scale", SCALE),
    angle: () => {
      const value = take("angle");
      if (value === undefined) return;
      const v = readDecimal(value.trim());
      if (v !== null) state.angle = v;
      else ignored("angle", value, tr("web::Page", "expected an angle in degrees as a number, such as -30 or 12.5"));
    },
    t: () => {
      const value = take("t");
      if (value === undefined) return;
      const v = readDecimal(value.trim());
      if (v !== null && v >= 0 && v <= END_OF_TIME) state.t = v;
      else ignored("t", value, arg(tr("web::Page", "expected a time from %1 to %2"), 0, END_OF_TIME));
    },
  };
  const decimal = (name) => {
    const value = take(name);
    if (value === undefined) return;
    const v = readDecimal(value.trim());
    if (v !== null) state[name] = v;
    else ignored(name, value, tr("web::Page", "expected a number, such as 0 or 12.5"));
  };
  // The ground is read by the core, which says what is wrong with it.
  readers.ground = () => {
    const value = take("ground");
    if (value !== undefined) state.ground = value.trim();
  };
  readers["source-depth"] = () => decimal("source-depth");
  readers["source-x"] = () => decimal("source-x");
  return {
    view, state, problems, take,
    // A problem with a value the view itself refused, worded as the others.
    refuse: (name, value, why) => ignored(name, value, why),
    // Reads the keys a view takes into state.
    read: (...names) => names.forEach((name) => readers[name]()),
    // Problems for the keys that nothing took, one for every value.
    leftOver() {
      for (const name of new Set(params.keys()))
        if (!taken.has(name))
          for (const value of params.getAll(name)) ignored(name, value, tr("web::Page", "this view has no such setting"));
    },
  };
}

// The addresses the views keep up to date, so that a copied link opens the
// same state again.
export function simulationAddress(coefficient, scale, angle) {
  let hash = `#simulation?coefficient=${coefficient}&scale=${scale}`;
  if (angle !== null && angle !== undefined) hash += `&angle=${angle}`;
  return hash;
}
export function explorerAddress(coefficient, degrees, t) {
  return `#explore?coefficient=${coefficient}&angle=${degrees}&t=${+t.toFixed(2)}`;
}
export function labAddress(spec, sourceX, sourceDepth, t) {
  return `#lab?ground=${spec}&source-depth=${sourceDepth}&source-x=${sourceX}&t=${+t.toFixed(2)}`;
}
