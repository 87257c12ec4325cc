// The ground lab: a ground of layers typed as the command line writes it (or
// a preset), a source, and every wave it sends: the fronts at t in the
// scene, the travel times of every branch, the speed against depth. The
// pictures are the core's drawing calls (the desktop lab's own drawing
// code) replayed on canvases, and every number is the core's; this file
// keeps the time, the controls, the readout and the address, and, on the
// record section, the picks made with the mouse or the keyboard.
const $ = (id) => document.getElementById(id);
import { createClock } from "./clock.js";
import { language, localized, tr } from "./language.js";
import { CanvasTarget, Replayer, prepareCanvas } from "./replay.js";
import { cut, labAddress, readAngle } from "./route.js";
import { arg, mnemonic } from "./texts.js";

const L = "lab::LabWindow";
const T = (source) => tr(L, source);
const TB = (source) => tr("views::TimeBar", source);
const TICKS = 100; // slider positions per time unit
const ZOOM_STEP = 1.25, PAN_FRACTION = 0.1;
// The pictures' words, in the order the core takes them.
const WORDS = [
  "Distance x", "Depth", "Arrival time T", "Reduced time T \u2212 |x \u2212 xs| / v, v = ", "Speed",
  "km", "s", "km/s", "First arrivals (thick)", "xc", "xx", "ti", "half-space",
  "Direct wave", "Reflected from interface %1", "Head wave along interface %1",
];
// What the lab opens with when a link names no ground: the lesson's.
const LESSON = { ground: "14.5,0.25", sourceX: -50, sourceDepth: 50.1 };

let core = null;
let presets = [];

const lab = {
  isOpen: false,
  spec: "", // the ground as the command line writes it
  state: null, // the core's: {xLo, xHi, km, preset, sourceX, sourceDepth, ...}
  view: null, // {centreX, centreDepth, pixelsPerUnit}; fitted on the first drawing
  size: [1, 1],
  receiver: 0,
  arrivals: [], // the chosen receiver's, as the readout shows them
  marks: [],
  draws: 0,
  // The record section: the trace the keyboard is on, its mark's time, the
  // last fit, what the last command said, and whether the ground is hidden.
  trace: 0,
  mark: 0,
  fit: null,
  note: "",
  hidden: false,
};
const clock = createClock({ end: 50, onTime: shownTime, onPlaying: () => { updatePlayButton(); if (!clock.playing) follow(); } });

// Numbers as the page's language writes them: fixed decimals, or the
// shortest form that reads back the same, as the desktop lab writes them.
const decimal = (v, d) => localized(core.formatFixed(v, d));
const number = (v) => localized(core.formatShortest(v));
const len = (v) => (lab.state.km ? arg(T("%1 km"), number(v)) : number(v));
const tim = (v, d) => {
  const n = d === undefined ? number(v) : decimal(v, d);
  return lab.state.km ? arg(T("%1 s"), n) : n;
};
const spd = (v) => (lab.state.km ? arg(T("%1 km/s"), number(v)) : number(v));
const caption = (t) => arg(T("t = %1%2"), decimal(t, 2), lab.state && lab.state.km ? " s" : "");
function branchName(a) {
  if (a.kind === "direct") return T("Direct wave");
  return arg(T(a.kind === "reflected" ? "Reflected from interface %1" : "Head wave along interface %1"), a.interface);
}
const reduceSpeed = () => {
  const v = Number($("lab-reduce-speed").value);
  return $("lab-reduced").checked && Number.isFinite(v) && v > 0 ? v : null;
};

// ------------------------------------------------------------ ground ----

const REFUSALS = {
  "no-layers": "The ground needs at least one layer.",
  "too-many-layers": "A ground has at most %1 layers.",
  "not-finite": "Layer %1: every number must be finite.",
  thickness: "Layer %1: a thickness must be above 0.",
  "speed-at-top": "Layer %1: the speed at its top must be above 0.",
  "speed-at-base": "Layer %1: its speed would fall to 0 or below before its base.",
  "source-depth": "The source must be at the surface or below it.",
  "speed-at-source": "The speed where the source is must be above 0.",
  syntax: "The ground cannot be read.",
};
function refusalText(r) {
  return arg(T(REFUSALS[r.problem] || REFUSALS.syntax), r.problem === "too-many-layers" ? 50 : r.layer);
}

// Takes a ground and source; a refused one changes nothing and says why.
function setGround(spec, sourceX, sourceDepth) {
  const refusal = core.labSet(spec, sourceX, sourceDepth);
  if (refusal) return refusal;
  const before = lab.state;
  lab.spec = core.labSpec();
  lab.state = core.labState();
  lab.marks = core.labMarks();
  if (!before || before.xLo !== lab.state.xLo || before.xHi !== lab.state.xHi) lab.view = null;
  // A new ground makes a new record, without picks or fits.
  lab.record = core.recInfo();
  lab.trace = 0;
  lab.mark = lab.record.start;
  lab.fit = null;
  lab.note = "";
  showFit();
  setReceiver(lab.receiver, true);
  showControls();
  repaint();
  return null;
}

function showControls() {
  $("lab-ground").value = lab.spec;
  $("lab-source-x").value = number(lab.state.sourceX);
  $("lab-source-depth").value = number(lab.state.sourceDepth);
  $("lab-preset").value = String(lab.state.preset);
  const r = $("lab-receiver");
  r.min = lab.state.xLo;
  r.max = lab.state.xHi;
  r.step = (lab.state.xHi - lab.state.xLo) / (lab.state.receivers - 1) / 10;
  $("lab-profile").setAttribute("aria-description", groundSummary());
}

// The ground in words, layer by layer, as the desktop lab says it.
function groundSummary() {
  const layers = core.labLayers();
  const n = layers.length;
  const parts = layers.map((l, i) => {
    let speed = spd(l.speed);
    if (l.gradient > 0)
      speed = arg(T(lab.state.km ? "%1 growing by %2 km/s per km" : "%1 growing by %2 per unit of depth"), speed, number(l.gradient));
    else if (l.gradient < 0)
      speed = arg(T(lab.state.km ? "%1 falling by %2 km/s per km" : "%1 falling by %2 per unit of depth"), speed, number(-l.gradient));
    if (i + 1 < n) return arg(T("%1 for %2"), speed, len(l.thickness));
    return n > 1 ? arg(T("then %1 below"), speed) : arg(T("%1 everywhere"), speed);
  });
  return n === 1 ? arg(T("One layer: %1"), parts.join(", ")) : arg(T("%1 layers: %2"), n, parts.join(", "));
}

// The typed ground and source, taken when they can be.
function typed() {
  const sx = readNumber($("lab-source-x"));
  const sd = readNumber($("lab-source-depth"));
  if (sx === null || sd === null) return;
  const refusal = setGround($("lab-ground").value.trim(), sx, sd);
  showMessage(refusal ? refusalText(refusal) + " " + T("Nothing was changed.") : "");
  if (!refusal) follow();
}

// A number box as typed, with a point or, in a language that writes one, a
// comma; anything else is refused with a message and gives null.
function readNumber(input) {
  const text = input.value;
  const v = readAngle(text, language);
  if (v !== null) return v;
  const example = decimal(2.5, 1);
  const shown = cut(text.trim());
  showMessage(shown === "" ? arg(T("The box is empty. Type a number, such as 5 or %1. Nothing was changed."), example)
    : arg(T("\u201C%1\u201D is not a number. Type a number, such as 5 or %2. Nothing was changed."), shown, example));
  return null;
}

function showMessage(text) {
  const m = $("lab-message");
  m.textContent = text;
  m.hidden = text === "";
}

// ---------------------------------------------------------- pictures ----

function replay(canvas, draw) {
  const { ctx, w, h, ratio } = prepareCanvas(canvas);
  ctx.fillStyle = "#ffffff";
  ctx.fillRect(0, 0, w, h);
  const { calls, texts } = draw(w, h);
  new Replayer(new CanvasTarget(ctx, w, h), w, h, ratio).replay(calls, texts);
  return [w, h];
}

function paintScene() {
  lab.size = replay($("lab-scene"), (w, h) => {
    if (!lab.view) lab.view = core.labFit(w, h);
    return core.labDrawScene(clock.t, lab.view, w, h, {
      receiver: lab.receiver, rays: $("lab-rays").checked, colour: $("lab-colour").checked, caption: caption(clock.t),
    });
  });
  ++lab.draws;
  $("lab-scene").setAttribute("aria-description",
    arg(T("Source at x = %1, depth %2; time %3."), len(lab.state.sourceX), len(lab.state.sourceDepth), tim(clock.t, 2)) +
    " " + groundSummary() + ".");
}
function paintGraph() {
  replay($("lab-graph"), (w, h) => core.labDrawGraph(w, h, { reduceSpeed: reduceSpeed(), cursor: lab.receiver }));
}
function paintProfile() {
  replay($("lab-profile"), (w, h) => core.labDrawProfile(w, h));
}
function repaint() {
  if (!lab.isOpen) return;
  // The time's unit goes with the ground's.
  showTimeLabel(clock.t);
  paintScene();
  paintGraph();
  paintProfile();
  paintSection();
  updateReadout();
}

// ---------------------------------------------------- record section ----

const R = (source) => tr("lab::RecordPanel", source);
const sectionView = () => ({ timeUp: $("lab-time-up").checked, reduceSpeed: reduceSpeed() });

function paintSection() {
  const canvas = $("lab-section");
  lab.sectionSize = replay(canvas, (w, h) => core.recDraw(w, h, {
    ...sectionView(), gain: Number($("lab-gain").value), now: clock.t, trace: lab.trace,
  }));
  const picks = core.recPicks();
  lab.picks = picks;
  const times = picks.filter((p) => p.t !== null).map((p) => p.t);
  const unit = lab.state.km ? " s" : "";
  let text = times.length === 0 ? arg(R("%1 traces, no first arrivals picked yet"), picks.length)
    : arg(R("%1 traces, first arrivals from %2 to %3"), picks.length, decimal(Math.min(...times), 2) + unit,
      decimal(Math.max(...times), 2) + unit);
  text += ". " + arg(R("Trace %1 at x = %2, mark at %3"), lab.trace + 1, decimal(picks[lab.trace].x, 2), decimal(lab.mark, 3));
  if (picks[lab.trace].t !== null) text += ", " + arg(R("picked at %1"), decimal(picks[lab.trace].t, 3));
  canvas.setAttribute("aria-description", text);
}

function chooseTrace(i) {
  lab.trace = Math.min(lab.record.traces - 1, Math.max(0, i));
  paintSection();
}
function pick(trace, t) {
  core.recPick(trace, t);
  paintSection();
}

// Two significant digits of the error, and the value to the same place.
function withError(e) {
  let d = 3;
  if (e.error > 0 && Number.isFinite(e.error)) d = Math.min(6, Math.max(0, 1 - Math.floor(Math.log10(e.error))));
  return `${decimal(e.value, d)} \u00b1 ${decimal(e.error, d)}`;
}

function showFit() {
  const out = [];
  if (lab.note) out.push(lab.note);
  const fit = lab.fit;
  if (fit && fit.error) out.push(arg(R("No lines fitted: %1"), fit.error));
  else if (fit) {
    const layers = lab.hidden ? [] : core.labLayers();
    const compare = (line, fitted, truth) => {
      if (truth === undefined || !Number.isFinite(truth)) return line;
      return line + "   " + arg(R("(true %1, off by %2 %)"), decimal(truth, 3),
        decimal(truth !== 0 ? (100 * (fitted - truth)) / truth : 0, 1));
    };
    out.push(arg(R("Straight lines (%1), rms misfit %2:"), fit.speeds.length, decimal(fit.rms, 4)));
    fit.speeds.forEach((e, i) => out.push(compare(`v${i + 1} = ${withError(e)}`, e.value, layers[i] && layers[i].speed)));
    fit.thicknesses.forEach((e, i) =>
      out.push(compare(`h${i + 1} = ${withError(e)}`, e.value, i + 1 < layers.length ? layers[i].thickness : undefined)));
    fit.breakpoints.forEach((b, i) => out.push(arg(R("Bend %1 at x = %2"), i + 1, decimal(b, 2))));
  }
  $("lab-fit").textContent = out.join("\n");
  $("lab-fit").hidden = out.length === 0;
}

function setHidden(hidden) {
  lab.hidden = hidden;
  $("view-lab").classList.toggle("lab-hidden", hidden);
  const b = $("lab-hide");
  b.textContent = mnemonic(R(hidden ? "&Reveal" : "&Hide the ground")).plain;
  b.setAttribute("aria-pressed", hidden ? "true" : "false");
  for (const id of ["lab-preset", "lab-ground", "lab-source-x", "lab-source-depth"]) $(id).disabled = hidden;
  showFit();
}

function wireSection() {
  const section = $("lab-section");
  section.addEventListener("keydown", (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const step = lab.record.interval * (e.shiftKey ? 10 : 1);
    // Up moves the mark up the screen: earlier when time runs down.
    const up = $("lab-time-up").checked ? step : -step;
    if (e.key === "ArrowLeft" || e.key === "ArrowRight") chooseTrace(lab.trace + (e.key === "ArrowRight" ? 1 : -1));
    else if (e.key === "ArrowUp" || e.key === "ArrowDown") {
      lab.mark = Math.min(lab.record.end, Math.max(lab.record.start, lab.mark + (e.key === "ArrowUp" ? up : -up)));
      paintSection();
    } else if (e.key === "Enter") pick(lab.trace, lab.mark);
    else if (e.key === "Delete" || e.key === "Backspace") pick(lab.trace, null);
    else return;
    e.preventDefault();
  });
  section.addEventListener("pointerdown", (e) => {
    const box = section.getBoundingClientRect();
    const [w, h] = lab.sectionSize;
    const at = core.recAt(w, h, sectionView(), e.clientX - box.left, e.clientY - box.top);
    lab.trace = at.trace;
    lab.mark = at.t;
    pick(at.trace, at.t);
  });
  for (const id of ["lab-gain", "lab-time-up"]) $(id).addEventListener("change", paintSection);
  $("lab-auto-pick").addEventListener("click", () => {
    const found = core.recAutoPick(0);
    lab.note = arg(R("The automatic picker picked %1 of %2 traces."), found, lab.record.traces);
    showFit();
    paintSection();
  });
  $("lab-fit-lines").addEventListener("click", () => {
    lab.fit = core.recFitLines(Number($("lab-segments").value));
    lab.note = "";
    showFit();
  });
  $("lab-hide").addEventListener("click", () => setHidden(!lab.hidden));
  new ResizeObserver(() => { if (lab.isOpen) paintSection(); }).observe(section);
}

function zoom(factor) {
  const v = lab.view;
  lab.view = { ...v, pixelsPerUnit: Math.min(1e4, Math.max(1e-3, v.pixelsPerUnit * factor)) };
  paintScene();
}
function pan(dx, dy) {
  const v = lab.view;
  lab.view = { centreX: v.centreX - dx / v.pixelsPerUnit, centreDepth: v.centreDepth - dy / v.pixelsPerUnit, pixelsPerUnit: v.pixelsPerUnit };
  paintScene();
}

// ---------------------------------------------------------- receiver ----

function receiverStep() {
  return (lab.state.xHi - lab.state.xLo) / (lab.state.receivers - 1);
}
function setReceiver(x, quiet) {
  if (!Number.isFinite(x)) return;
  lab.receiver = Math.min(lab.state.xHi, Math.max(lab.state.xLo, x));
  $("lab-receiver").value = String(lab.receiver);
  if (quiet) return;
  paintScene();
  paintGraph();
  updateReadout();
}
// The receiver before or after the chosen one, of the row on the surface.
function nextReceiver(direction) {
  const step = receiverStep();
  const i = (lab.receiver - lab.state.xLo) / step;
  const k = direction > 0 ? Math.floor(i + 1e-9) + 1 : Math.ceil(i - 1e-9) - 1;
  setReceiver(lab.state.xLo + k * step);
}

function updateReadout() {
  const v = reduceSpeed();
  lab.arrivals = core.labArrivals(lab.receiver, v);
  const lines = [];
  if (lab.arrivals.length === 0) lines.push(arg(T("Receiver at x = %1: no wave arrives."), len(lab.receiver)));
  else
    lines.push(arg(T("Receiver at x = %1, first to last: %2."), len(lab.receiver),
      lab.arrivals.map((a) => arg(T("%1 at %2"), branchName(a), tim(a.t, 3))).join("; ")));
  for (const m of lab.marks) {
    if (m.head)
      lines.push(arg(T("Interface %1 at depth %2: critical distance %3, crossover distance %4, intercept time %5."),
        m.interface, len(m.depth), Number.isFinite(m.critical) ? len(m.critical) : T("none"),
        Number.isFinite(m.crossover) ? len(m.crossover) : T("none (never first)"),
        Number.isFinite(m.intercept) ? tim(m.intercept) : T("none")));
    else
      lines.push(arg(T("Interface %1 at depth %2: no head wave, the speed below is not faster than every speed above; " +
        "the travel times do not show this layer."), m.interface, len(m.depth)));
  }
  $("lab-readout").textContent = lines.join("\n");
  $("lab-graph").setAttribute("aria-description", lines.join(" "));
}

// ------------------------------------------------------------- time ----

function showTimeLabel(t) {
  $("lab-time").value = Math.round(t * TICKS);
  $("lab-time").setAttribute("aria-valuetext", caption(t));
  $("lab-time-label").textContent = caption(t);
}
function shownTime(t) {
  showTimeLabel(t);
  if (!lab.isOpen) return;
  paintScene();
  paintSection();
  if (!clock.playing) follow();
}

function updatePlayButton() {
  const b = $("lab-play");
  b.textContent = TB(clock.playing ? "\u2016 Pause" : "\u25B6 Play");
  b.setAttribute("aria-label", TB(clock.playing ? "Pause" : "Play"));
  b.setAttribute("aria-pressed", clock.playing ? "true" : "false");
}

// -------------------------------------------------------- the address ----

function follow() {
  // A lesson's link stays in the address while the lesson is open.
  if (!lab.isOpen || !lab.state || location.hash.startsWith("#lesson=")) return;
  const hash = labAddress(lab.spec, lab.state.sourceX, lab.state.sourceDepth, clock.t);
  if (decodeURIComponent(location.hash) !== hash) history.replaceState(null, "", hash);
}

// ------------------------------------------------------------ opening ----

// Opens the lab in the state a link gives ({ground, "source-x",
// "source-depth", t}, each optional); a ground or source the core refuses
// goes to refuse(name, value, why), and the lesson's is shown.
export function open(state, refuse) {
  clock.pause();
  lab.isOpen = true;
  $("view-lab").hidden = false;
  lab.lessonLocked = false;
  $("lab-hide").disabled = false;
  $("view-lab").classList.remove("lesson-fit-hidden");
  setHidden(false);
  const spec = state.ground ?? LESSON.ground;
  const sourceX = state["source-x"] ?? (state.ground === undefined ? LESSON.sourceX : 0);
  const sourceDepth = state["source-depth"] ?? (state.ground === undefined ? LESSON.sourceDepth : 0);
  lab.view = null;
  lab.state = null;
  lab.receiver = sourceX + 40;
  const refusal = setGround(spec, sourceX, sourceDepth);
  if (refusal) {
    if (refusal.problem === "source-depth" || refusal.problem === "speed-at-source")
      refuse("source-depth", String(sourceDepth), refusalText(refusal));
    else refuse("ground", spec, refusalText(refusal));
    lab.receiver = LESSON.sourceX + 40;
    setGround(LESSON.ground, LESSON.sourceX, LESSON.sourceDepth);
  }
  showMessage("");
  updatePlayButton();
  clock.set(state.t ?? 0);
  follow();
  $("lab-scene").focus();
}

export function close() {
  clock.pause();
  lab.isOpen = false;
  $("view-lab").hidden = true;
}

// The ground's x under a point of the scene, for a lesson's question.
export function sceneX(clientX) {
  const box = $("lab-scene").getBoundingClientRect();
  return lab.view.centreX + (clientX - box.left - lab.size[0] / 2) / lab.view.pixelsPerUnit;
}

// A lesson's lab after open(): its receivers, noise and picks; a student's
// copy's record in place of the ground's own; what it hides hidden, and a
// copy without its ground cannot be revealed here. Returns how many picks
// fell on no receiver of the lab.
export function applyLesson(l, { hidden, fitHidden, student }) {
  if (student && l.record) core.labStudentRecord(l);
  else core.labReceivers(l.first, l.last, l.noise, l.seed);
  lab.state = core.labState();
  lab.marks = core.labMarks();
  lab.view = null;
  lab.record = core.recInfo();
  lab.trace = 0;
  lab.mark = lab.record.start;
  lab.fit = null;
  lab.note = "";
  const xs = core.recPicks().map((p) => p.x);
  let missed = 0;
  for (const [x, t] of l.picks) {
    const i = xs.findIndex((r) => Math.abs(r - x) <= 1e-9 * Math.max(1, Math.abs(x)));
    if (i < 0) ++missed;
    else core.recPick(i, t);
  }
  lab.receiver = Math.min(lab.state.xHi, Math.max(lab.state.xLo, lab.receiver));
  showControls();
  setHidden(hidden);
  lab.lessonLocked = student && hidden;
  $("lab-hide").disabled = lab.lessonLocked;
  $("view-lab").classList.toggle("lesson-fit-hidden", fitHidden);
  repaint();
  return missed;
}
// The lesson's Reveal: the ground and the fits shown.
export function revealLesson() {
  $("view-lab").classList.remove("lesson-fit-hidden");
  if (lab.lessonLocked) return;
  $("lab-hide").disabled = false;
  if (lab.isOpen) setHidden(false);
}

// ------------------------------------------------------------- wiring ----

// Keys of the time: Space plays or pauses, the arrows step, Home and End go
// to the ends. In the scene +, -, 0 and Shift or the up and down arrows move
// the view; [ and ] choose a receiver, R shows its rays.
function timeKey(e, inScene) {
  if (e.ctrlKey || e.altKey || e.metaKey) return false;
  const [w, h] = lab.size;
  switch (e.key) {
    case " ":
      clock.toggle();
      return true;
    case "ArrowLeft":
    case "ArrowRight":
      if (inScene && e.shiftKey) pan((e.key === "ArrowLeft" ? 1 : -1) * PAN_FRACTION * w, 0);
      else clock.step(e.key === "ArrowRight" ? 1 : -1);
      return true;
    case "Home":
      clock.toStart();
      return true;
    case "End":
      clock.toEnd();
      return true;
  }
  if (!inScene) return false;
  switch (e.key) {
    case "ArrowUp":
      pan(0, PAN_FRACTION * h);
      return true;
    case "ArrowDown":
      pan(0, -PAN_FRACTION * h);
      return true;
    case "+":
    case "=":
      zoom(ZOOM_STEP);
      return true;
    case "-":
    case "_":
      zoom(1 / ZOOM_STEP);
      return true;
    case "0":
      lab.view = null;
      paintScene();
      return true;
    case "[":
    case "]":
      nextReceiver(e.key === "]" ? 1 : -1);
      return true;
    case "r":
    case "R":
      $("lab-rays").checked = !$("lab-rays").checked;
      paintScene();
      return true;
  }
  return false;
}

function wire() {
  const scene = $("lab-scene");
  scene.addEventListener("keydown", (e) => { if (timeKey(e, true)) e.preventDefault(); });
  scene.addEventListener("wheel", (e) => {
    e.preventDefault();
    const notches = -e.deltaY / 100;
    if (notches) zoom(Math.pow(1.15, notches));
  }, { passive: false });
  let dragFrom = null;
  scene.addEventListener("pointerdown", (e) => {
    dragFrom = [e.clientX, e.clientY];
    scene.setPointerCapture(e.pointerId);
  });
  scene.addEventListener("pointermove", (e) => {
    if (!dragFrom) return;
    const by = [e.clientX - dragFrom[0], e.clientY - dragFrom[1]];
    dragFrom = [e.clientX, e.clientY];
    if (by[0] || by[1]) pan(by[0], by[1]);
  });
  scene.addEventListener("pointerup", () => { dragFrom = null; });

  const slider = $("lab-time");
  slider.addEventListener("input", () => {
    clock.pause();
    clock.set(Number(slider.value) / TICKS);
  });
  slider.addEventListener("keydown", (e) => {
    if (e.key === "PageUp" || e.key === "PageDown") {
      e.preventDefault();
      clock.pause();
      clock.set(clock.t + (e.key === "PageUp" ? 5 : -5));
    } else if (timeKey(e, false)) e.preventDefault();
  });
  $("lab-start").addEventListener("click", clock.toStart);
  $("lab-back").addEventListener("click", () => clock.step(-1));
  $("lab-play").addEventListener("click", clock.toggle);
  $("lab-forward").addEventListener("click", () => clock.step(1));
  $("lab-end").addEventListener("click", clock.toEnd);
  $("lab-speed").addEventListener("change", () => { clock.speed = Number($("lab-speed").value); });

  $("lab-preset").addEventListener("change", () => {
    const p = presets[Number($("lab-preset").value)];
    if (!p) return;
    $("lab-ground").value = p.spec;
    $("lab-source-x").value = number(p.sourceX);
    $("lab-source-depth").value = number(p.sourceDepth);
    lab.receiver = p.sourceX + 40;
    typed();
  });
  for (const id of ["lab-ground", "lab-source-x", "lab-source-depth"]) {
    $(id).addEventListener("change", typed);
    $(id).addEventListener("keydown", (e) => {
      if (e.key === "Enter") {
        e.preventDefault();
        typed();
      }
    });
  }
  $("lab-rays").addEventListener("change", paintScene);
  $("lab-colour").addEventListener("change", paintScene);
  $("lab-receiver").addEventListener("change", () => setReceiver(Number($("lab-receiver").value)));
  for (const id of ["lab-reduced", "lab-reduce-speed"])
    $(id).addEventListener("change", () => {
      paintGraph();
      paintSection();
      updateReadout();
    });

  const graph = $("lab-graph");
  const graphX = (e) => core.labGraphX(e.clientX - graph.getBoundingClientRect().left);
  graph.addEventListener("pointerdown", (e) => setReceiver(graphX(e)));
  graph.addEventListener("pointermove", (e) => { if (e.buttons) setReceiver(graphX(e)); });
  graph.addEventListener("keydown", (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const by = e.shiftKey ? receiverStep() : receiverStep() / 10;
    if (e.key === "ArrowLeft") setReceiver(lab.receiver - by);
    else if (e.key === "ArrowRight") setReceiver(lab.receiver + by);
    else return;
    e.preventDefault();
  });

  // Keys that the control with the focus does not use.
  document.addEventListener("keydown", (e) => {
    if (!lab.isOpen || e.defaultPrevented || e.ctrlKey || e.altKey || e.metaKey) return;
    if (document.querySelector("dialog[open]")) return;
    const el = document.activeElement;
    const tag = el ? el.tagName : "";
    const typing = tag === "INPUT" || tag === "SELECT" || tag === "TEXTAREA";
    if (e.key === " " && !typing && tag !== "BUTTON" && tag !== "A") {
      e.preventDefault();
      clock.toggle();
    } else if ((e.key === "Home" || e.key === "End") && !typing && el !== graph) {
      e.preventDefault();
      if (e.key === "Home") clock.toStart();
      else clock.toEnd();
    }
  });

  new ResizeObserver(() => { if (lab.isOpen) { paintScene(); paintGraph(); } }).observe(scene);
  new ResizeObserver(() => { if (lab.isOpen) paintGraph(); }).observe(graph);
  new ResizeObserver(() => { if (lab.isOpen) paintProfile(); }).observe($("lab-profile"));
}

function fillPresets() {
  const select = $("lab-preset");
  const own = document.createElement("option");
  own.value = "-1";
  own.textContent = tr("web::Lab", "A ground of your own");
  select.appendChild(own);
  presets.forEach((p, i) => {
    const option = document.createElement("option");
    option.value = String(i);
    option.textContent = mnemonic(T(p.name)).plain;
    select.appendChild(option);
  });
}

// Once the core is there: the pictures' words, the presets, the texts, the
// handlers.
export function start(c) {
  core = c;
  core.labWords(WORDS.map(T), localized("1.5") !== "1.5");
  core.recWords([R("Distance x"), R("Time T"), R("T \u2212 |x|/v")]);
  presets = core.labPresets();
  fillPresets();
  for (const o of $("lab-speed").options) o.textContent = arg(TB("%1\u00D7"), localized(o.value));
  updatePlayButton();
  setHidden(false);
  wire();
  wireSection();
}

// For tests and measurements: the lab's state and commands.
export const forTests = {
  state: lab, clock, setReceiver, repaint, setHidden, get core() { return core; },
};
