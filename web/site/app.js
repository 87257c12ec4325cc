// The page: the intro and simulation views, their controls and handlers, the
// drawing area, and the links that open a lesson in a given state. All the
// computing and drawing decisions are the simulation core's; this file only
// asks for them and shows the result.
const $ = (id) => document.getElementById(id);
import TelluraCore from "tellura-core";
import wrapCore from "./core.js";
import * as explorer from "./explorer.js";
import * as lab from "./lab.js";
import * as lessons from "./lessonview.js";
import { language, languageIgnored, languages, localized, tr } from "./language.js";
import { CanvasTarget, Op, Replayer, STRIDE } from "./replay.js";
import {
  COEFFICIENT, SCALE, cut, readAngle as readAngleIn, readRoute, reduceAngle, simulationAddress,
} from "./route.js";
import { arg, mnemonic } from "./texts.js";


const SCALE_PREFIX_LOAD = "Scale\u03A7 ";
const SCALE_PREFIX_CHANGE = "\u03BA\u03BB\u03AF\u03BC\u03B1\u03BA\u03B1 \u03A7 ";
// Beyond this many kept calls the picture so far is kept as pixels instead.
const MOST_KEPT_CALLS = 250000;

let core = null;

// ------------------------------------------------------------ texts ----

function applyTexts() {
  document.documentElement.lang = language;
  // Access keys already given in each view: the desktop's windows and docks
  // may share a letter that one page view cannot; the first keeps it.
  const given = new Map();
  for (const el of document.querySelectorAll("[data-text]")) {
    const [context, source] = splitKey(el.dataset.text);
    // The desktop's mnemonics become access keys (Alt and the letter).
    const { plain, key } = mnemonic(tr(context, source));
    el.textContent = plain;
    const target = el.htmlFor ? document.getElementById(el.htmlFor) : el.closest("label") ? el.closest("label").querySelector("input") : null;
    if (!key || !target) continue;
    const view = target.closest(".view") || document.body;
    if (!given.has(view)) given.set(view, new Set());
    if (given.get(view).has(key)) continue;
    given.get(view).add(key);
    target.accessKey = key;
  }
  // Captions that only picture what the button's name says ("◀ 1" for
  // one unit back): shown by the style sheet, not read out as a second name.
  for (const el of document.querySelectorAll("[data-caption]")) {
    const [context, source] = splitKey(el.dataset.caption);
    el.dataset.shown = tr(context, source);
  }
  for (const el of document.querySelectorAll("[data-aria]")) {
    const [context, source] = splitKey(el.dataset.aria);
    el.setAttribute("aria-label", tr(context, source));
  }
  for (const el of document.querySelectorAll("[data-title]")) {
    const [context, source] = splitKey(el.dataset.title);
    // A number the desktop fills in at run time (the end of time) is
    // given beside the key.
    el.title = el.dataset.arg === undefined ? tr(context, source) : tr(context, source).replace("%1", el.dataset.arg);
  }
  // The desktop's dialogs carry this title in every language.
  document.title = "Tellura_P";
}
function splitKey(key) {
  const bar = key.indexOf("|");
  return [key.slice(0, bar), key.slice(bar + 1)];
}

// The chooser offers every language the page has texts for, each named in
// itself; choosing one opens the same view again in it.
const LANGUAGE_NAMES = { en: "English", el: "\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC" };
function fillLanguages() {
  const select = $("language");
  for (const code of languages) {
    const option = document.createElement("option");
    option.value = code;
    option.lang = code;
    option.textContent = LANGUAGE_NAMES[code] || code;
    select.appendChild(option);
  }
  select.value = language;
  select.addEventListener("change", () => {
    const query = new URLSearchParams(location.search);
    query.set("lang", select.value);
    location.assign("?" + query.toString() + location.hash);
  });
}

// Offline use once the page was opened from a web server; from a file
// there is nothing to register, and the page works as it is.
function registerOffline() {
  if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol)) return;
  navigator.serviceWorker.register("service-worker.js").catch(() => {});
}

// ----------------------------------------------------------- notices ----

function notify(message) {
  $("notice-text").textContent = message;
  $("notice").hidden = false;
}
function message(text) {
  return new Promise((resolve) => {
    const dialog = $("message-dialog");
    $("message-text").textContent = text;
    dialog.addEventListener("close", () => resolve(), { once: true });
    dialog.showModal();
  });
}

// -------------------------------------------------------- the picture ----

// The drawing area keeps what is drawn on it: the calls since the last
// clearing, replayed whenever its size or pixel density changes.
const picture = {
  canvas: null,
  width: 1, height: 1, ratio: 1,
  replayer: null,
  chunks: [],
  kept: 0,
  start: [0, 0, 1, 1], // the mapping in force before the first kept chunk
  base: null, // the picture before the kept calls, as pixels

  attach(canvas) {
    this.canvas = canvas;
    new ResizeObserver(() => this.fit()).observe(canvas);
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", () => this.fit(), { once: true });
  },

  // A fresh area, as in a window loaded anew.
  reset() {
    this.chunks = [];
    this.kept = 0;
    this.base = null;
    this.start = [0, 0, 1, 1];
    this.fit(true);
  },

  context() {
    const ctx = this.canvas.getContext("2d", { alpha: false });
    ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
    return ctx;
  },

  // Follows the element's size and the screen's density; repaints all.
  fit(force) {
    const box = this.canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width)), height = Math.max(1, Math.round(box.height));
    const ratio = window.devicePixelRatio || 1;
    if (!force && width === this.width && height === this.height && ratio === this.ratio) return;
    this.width = width;
    this.height = height;
    this.ratio = ratio;
    this.canvas.width = Math.round(width * ratio);
    this.canvas.height = Math.round(height * ratio);
    const ctx = this.context();
    ctx.fillStyle = "#ffffff";
    ctx.fillRect(0, 0, width, height);
    if (this.base) ctx.drawImage(this.base, 0, 0, width, height);
    this.replayer = new Replayer(new CanvasTarget(ctx, width, height), width, height, ratio);
    this.setMapping(this.replayer, this.start);
    for (const chunk of this.chunks) this.replayer.replay(chunk.calls, chunk.texts);
  },

  setMapping(replayer, m) {
    [replayer.left, replayer.top, replayer.scaleWidth, replayer.scaleHeight] = m;
  },
  mapping() {
    const r = this.replayer;
    return [r.left, r.top, r.scaleWidth, r.scaleHeight];
  },

  // Draws what the core drew since the last time, and keeps it.
  paint() {
    const chunk = core.takeCalls();
    const S = STRIDE;
    const n = chunk.calls.length / S;
    if (n === 0) return;
    const mappingBefore = this.mapping();
    this.replayer.replay(chunk.calls, chunk.texts);
    // Whatever came before the last clearing no longer shows.
    let kept = chunk;
    for (let k = n - 1; k >= 0; --k) {
      if (chunk.calls[k * S] !== Op.Cls) continue;
      const before = chunk.calls.subarray(0, k * S);
      let prints = 0;
      for (let j = 0; j < k; ++j) if (before[j * S] === Op.Print) ++prints;
      // The mapping in force at the clearing: the last Scale before it.
      this.start = mappingBefore;
      for (let j = k - 1; j >= 0; --j)
        if (before[j * S] === Op.Scale) {
          const o = j * S;
          this.start = [before[o + 1], before[o + 2], Math.fround(before[o + 3] - before[o + 1]), Math.fround(before[o + 4] - before[o + 2])];
          break;
        }
      this.chunks = [];
      this.kept = 0;
      this.base = null;
      kept = { calls: chunk.calls.subarray(k * S), texts: chunk.texts.slice(prints) };
      break;
    }
    this.chunks.push(kept);
    this.kept += kept.calls.length / S;
    if (this.kept > MOST_KEPT_CALLS) {
      const copy = document.createElement("canvas");
      copy.width = this.canvas.width;
      copy.height = this.canvas.height;
      copy.getContext("2d").drawImage(this.canvas, 0, 0);
      this.base = copy;
      this.start = this.mapping();
      this.chunks = [];
      this.kept = 0;
    }
  },

  png() {
    return new Promise((resolve) => this.canvas.toBlob(resolve, "image/png"));
  },

  // The SVG comes from the core's own writer, the desktop's, from the calls
  // the core kept.
  svg() {
    return core.svg(this.width, this.height);
  },
};

function download(blob, name) {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// ------------------------------------------------------------- intro ----

function drawSketch() {
  const svg = $("intro-sketch");
  const ns = "http://www.w3.org/2000/svg";
  // Window units: y = 0 at the bottom edge, 100 at the top.
  const line = (x1, y1, x2, y2, colour, width) => {
    const l = document.createElementNS(ns, "line");
    l.setAttribute("x1", x1);
    l.setAttribute("y1", 100 - y1);
    l.setAttribute("x2", x2);
    l.setAttribute("y2", 100 - y2);
    l.setAttribute("stroke", colour);
    l.setAttribute("stroke-width", width);
    svg.appendChild(l);
  };
  for (let i = 0; i < 26; ++i) line(0, Math.fround(i * 2.4), 90, Math.fround(i * 2.4), "#000", i === 25 ? 3 : 1);
  line(15, 35, 35, 35, "#ff0000", 3);
  line(31, 38, 35, 35, "#ff0000", 3);
  line(31, 31, 35, 35, "#ff0000", 3);
}

// -------------------------------------------------------- simulation ----

const sim = {
  loaded: false,
  scalePrefix: SCALE_PREFIX_LOAD,
  angle: null, // the last angle typed since the last run, for the address

  // Loads the window afresh: the controls' design values, a blank area.
  load(coefficient, scale) {
    $("kymatosyn").value = coefficient;
    $("apomakrinsi").value = scale;
    $("exact-fronts").checked = false;
    $("exact-readout").hidden = true;
    this.scalePrefix = SCALE_PREFIX_LOAD;
    core.newArea();
    this.loaded = true;
    this.formLoad();
  },

  formLoad() {
    core.setCoefficient(this.coefficient());
    this.writeCoefficientLabel();
    this.writeScaleLabel();
  },

  coefficient() { return Number($("kymatosyn").value); },
  scale() { return Number($("apomakrinsi").value); },

  writeCoefficientLabel() {
    const text = tr("screens::Seismoi", "coefficient for change of speed=") + localized(core.formatCoefficient(this.coefficient()));
    $("label2").textContent = text;
    $("kymatosyn").setAttribute("aria-valuetext", text);
  },
  writeScaleLabel() {
    const text = tr("screens::Seismoi", this.scalePrefix) + localized(core.formatScale(this.scale()));
    $("label1").textContent = text;
    $("apomakrinsi").setAttribute("aria-valuetext", text);
  },

  show() {
    $("view-intro").hidden = true;
    $("view-simulation").hidden = false;
    picture.fit();
  },

  // A run: the fronts, the ray at 0, the labels; then what the user asked
  // to see over it.
  run() {
    core.setScale(this.scale());
    core.run();
    this.angle = null;
    this.afterDrawing();
  },

  launch(degrees) {
    core.launch(degrees);
    this.angle = degrees;
    this.afterDrawing();
  },

  afterDrawing() {
    if ($("exact-fronts").checked) {
      core.drawExactFronts();
      $("exact-readout").textContent = exactReadoutText(core.exactLastRay());
    }
    picture.paint();
    this.describe();
    followAddress();
  },

  describe() {
    const c = localized(core.formatCoefficient(this.coefficient()));
    const s = localized(core.formatScale(this.scale()));
    const degrees = localized(core.formatWhole(this.angle === null ? 0 : this.angle));
    $("pictura").setAttribute("aria-label", arg(tr("web::Page", "Drawing area: coefficient %1, scale %2, last ray at %3 degrees"), c, s, degrees));
  },

  // --- handlers, named as on the desktop ---
  kymatosyn_Change() {
    core.setCoefficient(this.coefficient());
    this.writeCoefficientLabel();
    this.run();
  },
  apomakrinsi_Change() {
    this.scalePrefix = SCALE_PREFIX_CHANGE;
    this.writeScaleLabel();
    core.setScale(this.scale());
    core.redrawScaled();
    this.afterDrawing();
  },
  async xana_Click() {
    const text = await askAngle();
    if (text === null) return; // cancelled: nothing changes
    const degrees = readAngle(text);
    if (degrees === null) {
      await message(notANumberMessage(text));
      $("xana").focus();
      return;
    }
    this.launch(degrees);
    $("xana").focus();
  },
  Command1_Click() {
    // A page cannot end the browser: the simulation window goes, and the
    // intro is shown again, as when the simulation window is closed.
    this.loaded = false;
    $("view-simulation").hidden = true;
    showIntro();
    history.replaceState(null, "", location.pathname + location.search);
  },
  exact_fronts_Toggled() {
    const on = $("exact-fronts").checked;
    $("exact-readout").hidden = !on;
    // Turning it on shows the overlay at once; turning it off leaves the
    // picture until the next run or redraw.
    if (on) this.afterDrawing();
  },
};

// Starts the simulation as the intro's button does, loading the window
// first when it is not loaded.
function startSimulation(state) {
  if (!sim.loaded) sim.load(state.coefficient ?? COEFFICIENT.design, state.scale ?? SCALE.design);
  sim.show();
  sim.run();
  if (state.angle !== undefined && state.angle !== null) sim.launch(state.angle);
}

// The explorer with the simulation's coefficient and the angle of its last
// ray, as the desktop's explore button opens it; a new entry in the
// browser's history, so that Back returns to the simulation.
function exploreFromSimulation() {
  // The angle as typed (the desktop converts it to radians and back, which
  // may leave a last-bit difference that would clutter the link).
  const degrees = sim.angle === null ? 0 : sim.angle;
  location.hash = `#explore?coefficient=${sim.coefficient()}&angle=${reduceAngle(degrees)}&t=0`;
}

// Back from another view: the simulation as it was left, or anew in the
// given state when it was never loaded.
function showSimulation(state) {
  explorer.close();
  if (sim.loaded) {
    sim.show();
    followAddress();
    $("explore-button").focus();
  } else startSimulation(state || {});
}

function showIntro() {
  $("view-simulation").hidden = true;
  $("view-intro").hidden = false;
  $("intro-start").focus();
}

function exactReadoutText(r) {
  const num = (v, d) => localized(Number.isFinite(v) ? v.toFixed(d) : String(v).replace("Infinity", "inf"));
  const t = (s) => tr("screens::Seismoi", s);
  let text = arg(t("Exact ray at %1\u00B0"), num(r.degrees, 2)) + "\n" + arg(t("p = cos a / c0 = %1"), num(r.p, 5)) + "\n";
  if (r.straight) text += t("a straight line") + "\n";
  else if (r.circle.radius === 0) text += t("a vertical line") + "\n";
  else text += arg(t("circle: centre (%1, %2)\nradius %3"), num(r.circle.cx, 2), num(r.circle.cy, 2), num(r.circle.radius, 2)) + "\n";
  if (r.reachesGround)
    text += arg(t("meets the ground at x = %1\nat %2\u00B0 to it, after t = %3"), num(r.groundX, 2), num(r.groundDegrees, 1), num(r.travelTime, 3));
  else text += t("does not reach the ground");
  return text;
}

// --------------------------------------------------------- the angle ----

function askAngle() {
  return new Promise((resolve) => {
    const dialog = $("angle-dialog");
    const input = $("angle-input");
    input.value = "-30";
    dialog.returnValue = "";
    dialog.addEventListener("close", () => resolve(dialog.returnValue === "ok" ? input.value : null), { once: true });
    dialog.showModal();
    input.select();
  });
}

// An angle as typed, in the page's language.
const readAngle = (text) => readAngleIn(text, language);

function notANumberMessage(text) {
  let shown = text.trim();
  // An example with a fraction, written as the language writes it.
  const example = new Intl.NumberFormat(language, { minimumFractionDigits: 1 }).format(12.5);
  if (shown === "") return arg(tr("screens::Program", "The answer is empty. Type an angle in degrees, such as -30 or %1."), example);
  shown = cut(shown);
  return arg(tr("screens::Program", "\u201C%1\u201D is not an angle. Type an angle in degrees as a number, such as -30 or %2. Nothing was drawn."), shown, example);
}

// --------------------------------------------------------- the address ----

function followAddress() {
  // A lesson's link stays in the address while the lesson is open.
  if (!sim.loaded || location.hash.startsWith("#lesson=")) return;
  const hash = simulationAddress(sim.coefficient(), sim.scale(), sim.angle);
  if (location.hash !== hash) history.replaceState(null, "", hash);
}

// What the address's ?lang= asked that was not taken, said once, when the
// page first follows its link.
let languageNotices = true;

function applyRoute() {
  if (location.hash.startsWith("#lesson=")) {
    lessons.openLink(location.hash.slice("#lesson=".length));
    return;
  }
  const route = readRoute(location.hash, tr);
  const notices = [];
  if (languageNotices) {
    languageNotices = false;
    for (const { text, again } of languageIgnored)
      notices.push(arg(tr("web::Page", "The link's %1 \u201C%2\u201D was ignored: %3"), "lang", cut(text),
        again ? tr("web::Page", "the link gives it again later")
              : tr("web::Page", "no such language; the page is shown in English")));
  }
  // Whatever view was open goes; the one asked for comes.
  if (route.view !== "explore") explorer.close();
  if (route.view !== "lab") lab.close();
  if (route.view === "simulation") {
    route.read("coefficient", "scale", "angle");
    sim.loaded = false;
    startSimulation(route.state);
  } else if (route.view === "explore") {
    $("view-intro").hidden = true;
    $("view-simulation").hidden = true;
    route.read("coefficient", "angle", "t");
    explorer.open(route.state);
  } else if (route.view === "lab") {
    $("view-intro").hidden = true;
    $("view-simulation").hidden = true;
    route.read("ground", "source-depth", "source-x", "t");
    lab.open(route.state, route.refuse);
  } else {
    if (route.view !== "intro")
      route.problems.push(arg(tr("web::Page", "The link asks for a view this page does not have (\u201C%1\u201D); the intro is shown instead."), cut(route.view)));
    else if (route.take("angle") !== undefined) route.problems.push(tr("web::Page", "The link's angle was ignored: it needs the simulation view."));
    showIntro();
  }
  route.leftOver();
  notices.push(...route.problems);
  if (notices.length) notify(notices.join(" "));
}

// ----------------------------------------------------------- lessons ----

// A lesson's simulation: the window loaded anew, a run, then each angle as
// if typed.
function openSimulation(s) {
  explorer.close();
  lab.close();
  $("view-intro").hidden = true;
  sim.loaded = false;
  sim.load(s.coefficient, s.scale);
  $("exact-fronts").checked = s.exact;
  $("exact-readout").hidden = !s.exact;
  sim.show();
  sim.run();
  for (const degrees of s.angles) sim.launch(degrees);
}

// Only the view a lesson opens is shown.
function showView(view) {
  $("view-intro").hidden = true;
  $("view-simulation").hidden = true;
  if (view !== "explore") explorer.close();
  if (view !== "lab") lab.close();
}

// ----------------------------------------------------------- wiring ----

// Scroll bars: a step of 1 on the arrow keys, of 10 on Page Up and Page
// Down, the ends on Home and End; a drag counts when the thumb is let go.
function scrollBar(input, range, vertical, onChange) {
  input.addEventListener("change", onChange);
  input.addEventListener("keydown", (e) => {
    const steps = {
      ArrowUp: vertical ? -1 : 1, ArrowDown: vertical ? 1 : -1, ArrowLeft: -1, ArrowRight: 1,
      PageUp: -range.largeChange, PageDown: range.largeChange,
    };
    let v = Number(input.value);
    if (e.key in steps) v += steps[e.key];
    else if (e.key === "Home") v = range.min;
    else if (e.key === "End") v = range.max;
    else return;
    e.preventDefault();
    v = Math.min(range.max, Math.max(range.min, v));
    if (v === Number(input.value)) return;
    input.value = v;
    onChange();
  });
}

function wire() {
  $("intro-start").addEventListener("click", () => startSimulation({}));
  scrollBar($("kymatosyn"), COEFFICIENT, true, () => sim.kymatosyn_Change());
  scrollBar($("apomakrinsi"), SCALE, false, () => sim.apomakrinsi_Change());
  $("xana").addEventListener("click", () => sim.xana_Click());
  $("end").addEventListener("click", () => sim.Command1_Click());
  $("exact-fronts").addEventListener("change", () => sim.exact_fronts_Toggled());
  $("explore-button").addEventListener("click", () => exploreFromSimulation());
  $("angle-cancel").addEventListener("click", () => $("angle-dialog").close("cancel"));
  $("notice-dismiss").addEventListener("click", () => ($("notice").hidden = true));
  const savePng = async () => download(await picture.png(), "tellura.png");
  const saveSvg = () => download(new Blob([picture.svg()], { type: "image/svg+xml" }), "tellura.svg");
  $("save-png").addEventListener("click", savePng);
  $("save-svg").addEventListener("click", saveSvg);
  document.addEventListener("keydown", (e) => {
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === "s" && !$("view-simulation").hidden) {
      e.preventDefault();
      if (e.shiftKey) saveSvg();
      else savePng();
    }
    if ((e.ctrlKey || e.metaKey) && !e.shiftKey && e.key.toLowerCase() === "e" && !$("view-simulation").hidden) {
      e.preventDefault();
      exploreFromSimulation();
    }
  });
  window.addEventListener("hashchange", applyRoute);
  picture.attach($("pictura"));
}

async function start() {
  fillLanguages();
  applyTexts();
  drawSketch();
  try {
    core = wrapCore(await TelluraCore());
    core.setAngleLabel(tr("screens::Program", "Angle= "));
  } catch (e) {
    notify(arg(tr("web::Page", "The simulation could not be started in this browser: %1"), e && e.message ? e.message : String(e)));
    return;
  }
  wire();
  explorer.start(core, { showSimulation });
  lab.start(core);
  lessons.start(core, { notify, openSimulation, showView });
  applyRoute();
  performance.mark("tellura-interactive");
  document.body.dataset.ready = "true";
  // Only now, so that keeping the copy never slows the first start.
  registerOffline();
}

// For tests and measurements only (nothing in the page reads it): the state
// the page shows and the explorer's commands.
window.telluraPage = Object.freeze({
  sim, picture, get core() { return core; }, readAngle, notANumberMessage, explorer: explorer.forTests,
  lab: lab.forTests, lesson: lessons.forTests,
});
start();
